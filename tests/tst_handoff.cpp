// Opening of the main window, the hand-off of an ended attempt to its report
// and the next reset, the Settings, Quit and About handlers. These tests let
// the real timers run.

#include "tests/testmain.h"
#include "tests/tst_enginefixture.h"

#include "dialogs/aboutwindow.h"

#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>
#include <typeinfo>

using namespace EngineFixture;

class tst_Handoff : public QObject
{
    Q_OBJECT

private:
    MainWindow *window = nullptr;
    void fullSpeedSynchroscopeOn(double rpm);
    // Marks that no reset may undo: the tick never touches a limit lamp or Label14
    // at turning gear.
    void setMarks();
    void verifyMarks();
    // The state the open handler leaves: tick running at 500 ms, report delay off,
    // nominal bus, heavy instability, turning gear.
    void checkJustOpened();

private slots:
    void initTestCase();
    void init()
    {
        steadyAttempt(window);
    }
    void cleanup()
    {
        if (window)
            stopTimers(window);
        QTRY_VERIFY2(strayWindows().isEmpty(), qPrintable(strayWindows().join(u", ")));
    }

    void openingAgain();
    void closingGivesOneReportThenOneReset();
    void overspeedDuringTheClosingReport();
    void tripGivesOneReportWhileTicksGoOn();
    void tripAfterClosing_data();
    void tripAfterClosing();
    void overspeedLimit_data();
    void overspeedLimit();
    void settingsButton();
    void aboutTwiceIsOneWindow();
    void menuHandlersNeedTheMainWindow();
    void quitStopsTheTick(); // last: it runs the application's event loop to its end
};

void tst_Handoff::checkJustOpened()
{
    QVERIFY(window->UpdateTimer()->Enabled());
    QCOMPARE(window->UpdateTimer()->Period(), 500);
    QVERIFY(!window->DelayTimer()->Enabled());
    QCOMPARE(window->runningSpeed, 3000.0);
    QCOMPARE(window->RunningVolt, 21.0);
    QCOMPARE(window->values, 0.0);
    QCOMPARE(window->FregInstab, 3);
    QCOMPARE(window->VoltInstab, 3);
    QCOMPARE(window->TurbMode, QStringLiteral("TURNING"));
}

void tst_Handoff::initTestCase()
{
    window = MainWindow::instance();
    // Straight after start-up, before the first tick.
    QVERIFY(window->isVisible());
    checkJustOpened();
    SettingsWindow *settings = SettingsWindow::existing();
    QVERIFY(settings);
    QVERIFY(!settings->isVisible()); // made, not shown
    QVERIFY(settings->FreqButton4()->isChecked());
    QVERIFY(settings->VoltButton4()->isChecked());

    window->UpdateTimer()->setEnabled(false);
    tick(window);
    QVERIFY(sameBits(window->runningSpeed, window->RunSpeedRefL3.at(0)));
    QVERIFY(sameBits(window->RunningVolt, 21.46652332));
}

void tst_Handoff::fullSpeedSynchroscopeOn(double rpm)
{
    holdSpeed(window, rpm);
    window->TurbMode = QStringLiteral("FSNL");
    window->Rectangle1()->setFillColor(LampOff());
    tick(window, 2);
    QTest::mouseClick(window->SyncOnButton(), Qt::LeftButton);
    QVERIFY(window->CBCloseButton()->isEnabled());
}

void tst_Handoff::setMarks()
{
    window->Rectangle7()->setFillColor(LampLit());
    window->Label14()->setText(QStringLiteral("mark"));
}

void tst_Handoff::verifyMarks()
{
    QCOMPARE(lampOf(window->Rectangle7()), Lamp::Lit);
    QCOMPARE(window->Label14()->text(), QStringLiteral("mark"));
}

void tst_Handoff::openingAgain()
{
    window->runningSpeed = 2990;
    window->RunningVolt = 20;
    window->values = 45;
    window->FregInstab = 1;
    window->VoltInstab = 0;
    window->TurbMode = QStringLiteral("FSNL");
    window->DelayTimer()->setEnabled(true);

    window->Event_Open();
    checkJustOpened();
    QVERIFY(!SettingsWindow::existing()->isVisible());
}

void tst_Handoff::closingGivesOneReportThenOneReset()
{
    ReportWatcher reports(400);
    window->FregInstab = 2;
    window->VoltInstab = 1;
    fullSpeedSynchroscopeOn(2999);
    tick(window, 2);
    const double phase = window->SyncClockPos;

    // Ticks go on, faster than real, until and while the report is open.
    window->UpdateTimer()->setPeriod(50);
    window->UpdateTimer()->setEnabled(true);
    QTest::mouseClick(window->CBCloseButton(), Qt::LeftButton);
    const qint64 closedAt = reports.elapsed();
    const double resultSpeed = window->ResultSpeed, resultVolt = window->ResultVolt;
    QCOMPARE(window->ResultPhase, phase);

    // The report runs its own event loop inside the wait: when the wait sees
    // it, the report has been shown, closed, and the plant reset.
    QTRY_COMPARE_WITH_TIMEOUT(reports.shown, 1, 4000);
    const qint64 delay = reports.lastShownAt - closedAt;
    QVERIFY2(delay >= 1950 && delay < 3000, qPrintable(QString::number(delay)));
    QVERIFY(!window->DelayTimer()->Enabled());
    QCOMPARE(reports.lastResultOther, QString());
    QCOMPARE(reports.lampsWhileOpen, QStringLiteral("..L..L."));
    QCOMPARE(reports.modeAtClose, QStringLiteral("SYNC")); // no reset under the report
    QCOMPARE(window->TurbMode, QStringLiteral("TURNING"));
    QCOMPARE(reports.lampsAtClose, QStringLiteral("..L..L."));
    QCOMPARE(window->UpdateTimer()->Period(), 500);
    QCOMPARE(window->ResultSpeed, resultSpeed);
    QCOMPARE(window->ResultVolt, resultVolt);
    QCOMPARE(window->ResultPhase, phase);
    QCOMPARE(window->FregInstab, 2); // the levels carry over
    QCOMPARE(window->VoltInstab, 1);

    setMarks();
    window->UpdateTimer()->setPeriod(50);
    QTest::qWait(2500);
    QCOMPARE(reports.shown, 1);
    QCOMPARE(reports.mostOpen, 1);
    verifyMarks();
    QVERIFY(!window->DelayTimer()->Enabled());
}

void tst_Handoff::overspeedDuringTheClosingReport()
{
    ReportWatcher reports(0);
    reports.whileOpen = [this](ResultWindow *) {
        holdSpeed(window, 3400);
        tick(window, 5);
    };
    fullSpeedSynchroscopeOn(2999);
    window->CBCloseButton_Action(window->CBCloseButton());
    window->DelayTimer_Action(window->DelayTimer()); // as if its two seconds were up
    QCOMPARE(reports.shown, 1);
    QCOMPARE(reports.lastResultOther, QString());
    QCOMPARE(reports.lampsAtClose, QStringLiteral("..L..L."));
    QCOMPARE(window->TurbMode, QStringLiteral("TURNING"));
    QVERIFY(std::fabs(window->PV - 35) < 0.001);
    QCOMPARE(window->ResultOther, QString());
}

void tst_Handoff::tripGivesOneReportWhileTicksGoOn()
{
    ReportWatcher reports(600);
    window->FregInstab = 3;
    window->VoltInstab = 2;
    holdSpeed(window, 3400);
    window->TurbMode = QStringLiteral("FSNL");
    window->UpdateTimer()->setPeriod(20); // some thirty ticks while the report is open
    window->UpdateTimer()->setEnabled(true);

    QTRY_COMPARE(reports.shown, 1);
    QCOMPARE(reports.lastResultOther, QStringLiteral("Turbine Overspeed TRIP - try again"));
    QCOMPARE(reports.lampsWhileOpen, QStringLiteral("......L"));
    QTRY_COMPARE(window->TurbMode, QStringLiteral("TURNING"));
    QCOMPARE(reports.lampsAtClose, QStringLiteral("......L"));
    QCOMPARE(window->ResultOther, QString());
    QCOMPARE(window->UpdateTimer()->Period(), 500);
    QVERIFY(window->UpdateTimer()->Enabled()); // the trip never stops the tick
    QCOMPARE(window->FregInstab, 3);
    QCOMPARE(window->VoltInstab, 2);

    setMarks();
    window->UpdateTimer()->setPeriod(20);
    QTest::qWait(1000);
    QCOMPARE(reports.shown, 1);
    QCOMPARE(reports.mostOpen, 1);
    verifyMarks();
    QVERIFY(std::fabs(window->PV - 35) < 0.0001);
}

void tst_Handoff::tripAfterClosing_data()
{
    QTest::addColumn<int>("holdMs");
    QTest::newRow("trip report closed before the closing's report is due") << 300;
    QTest::newRow("closing's report falls due under the trip report") << 2600;
}

// The closing ended the attempt, but the turbine trips before its report: the
// trip is reported, and that one report ends the attempt.
void tst_Handoff::tripAfterClosing()
{
    QFETCH(int, holdMs);
    ReportWatcher reports(holdMs);
    fullSpeedSynchroscopeOn(2999);
    QTest::mouseClick(window->CBCloseButton(), Qt::LeftButton);
    QVERIFY(window->DelayTimer()->Enabled());
    QElapsedTimer sinceClose;
    sinceClose.start();

    holdSpeed(window, 3400);
    window->UpdateTimer()->setPeriod(20);
    window->UpdateTimer()->setEnabled(true);
    QTRY_COMPARE(reports.shown, 1);
    QCOMPARE(reports.lastResultOther, QStringLiteral("Turbine Overspeed TRIP - try again"));
    QTRY_COMPARE_WITH_TIMEOUT(window->TurbMode, QStringLiteral("TURNING"), holdMs + 2000);
    QCOMPARE(reports.lampsAtClose, QStringLiteral("......L")); // nothing reset the plant under it
    setMarks();

    QTest::qWait(std::max<qint64>(0, 2600 - sinceClose.elapsed()));
    QCOMPARE(reports.shown, 1);
    QCOMPARE(reports.mostOpen, 1);
    verifyMarks();
    QVERIFY(!window->DelayTimer()->Enabled());
}

void tst_Handoff::overspeedLimit_data()
{
    QTest::addColumn<double>("rpm");
    QTest::addColumn<int>("reportsShown");
    QTest::newRow("3300 rpm holds") << 3300.0 << 0;
    QTest::newRow("3300.5 rpm trips") << 3300.5 << 1;
}

void tst_Handoff::overspeedLimit()
{
    QFETCH(double, rpm);
    QFETCH(int, reportsShown);
    ReportWatcher reports(0);
    holdSpeed(window, rpm);
    window->TurbMode = QStringLiteral("FSNL");
    tick(window);
    QCOMPARE(reports.shown, reportsShown);
    QCOMPARE(window->TurbMode, reportsShown ? QStringLiteral("TURNING") : QStringLiteral("FSNL"));
    if (!reportsShown)
        QVERIFY2(window->incomingSpeed == 3300, qPrintable(QString::number(window->incomingSpeed, 'g', 17)));
}

void tst_Handoff::settingsButton()
{
    holdSpeed(window, 2990);
    window->TurbMode = QStringLiteral("FSNL");
    window->FregInstab = 2;
    bool wasShownModal = false;
    QTimer::singleShot(200, this, [&wasShownModal] {
        SettingsWindow *settings = SettingsWindow::existing();
        QVERIFY(settings);
        wasShownModal = settings->isVisible() && settings->isModal();
        settings->Close();
    });
    QTest::mouseClick(window->SettingButton(), Qt::LeftButton);
    QVERIFY(wasShownModal);
    QCOMPARE(window->TurbMode, QStringLiteral("FSNL")); // no reset
    QCOMPARE(window->FregInstab, 2);
}

void tst_Handoff::aboutTwiceIsOneWindow()
{
    auto aboutWindows = [] {
        int count = 0;
        for (QWidget *widget : QApplication::topLevelWidgets())
            count += qobject_cast<AboutWindow *>(widget) != nullptr;
        return count;
    };
    const bool tickRunning = window->UpdateTimer()->Enabled();
    const double pv = window->PV;

    QAction *item = window->HelpAboutValmora();
    QVERIFY(item);
    item->trigger();
    AboutWindow *about = AboutWindow::existing();
    QVERIFY(about);
    QVERIFY(about->isVisible());
    QVERIFY(!about->parentWidget());
    QVERIFY(!about->isModal());
    QVERIFY(window->HelpAboutValmora_Action());
    QCOMPARE(AboutWindow::existing(), about);
    QCOMPARE(aboutWindows(), 1);
    QCOMPARE(window->UpdateTimer()->Enabled(), tickRunning);
    QCOMPARE(window->PV, pv);

    about->Close();
    QTRY_COMPARE(aboutWindows(), 0);
    QVERIFY(!AboutWindow::existing());
    item->trigger();
    QVERIFY(AboutWindow::existing());
    QCOMPARE(aboutWindows(), 1);
    AboutWindow::existing()->Close();
    QTRY_COMPARE(aboutWindows(), 0);
}

void tst_Handoff::menuHandlersNeedTheMainWindow()
{
    QObject notAWindow;
    QVERIFY_THROWS_EXCEPTION(std::bad_cast, window->AddMenuHandlers(&notAWindow));
}

void tst_Handoff::quitStopsTheTick()
{
    window->UpdateTimer()->setEnabled(true);
    // Connected after the button's own handler, so it sees the state "Quit" leaves
    // before the application starts closing its windows.
    bool tickStoppedByQuit = false;
    connect(window->QuitButton(), &QPushButton::clicked, this,
            [this, &tickStoppedByQuit] { tickStoppedByQuit = !window->UpdateTimer()->Enabled(); });
    QPointer<MainWindow> guard = window;
    QTimer::singleShot(0, this, [this] { QTest::mouseClick(window->QuitButton(), Qt::LeftButton); });
    QTimer::singleShot(5000, qApp, [] { QCoreApplication::exit(1); }); // a quit that never came
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(tickStoppedByQuit);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guard); // quitting closed the panel too
    window = nullptr;
}

VALMORA_TEST_MAIN(tst_Handoff)
#include "tst_handoff.moc"
