// The application object, its menu bar, the build stamp, the shared random
// generators and the window-owned timers.

#include "app/buildstamp.h"
#include "app/datetext.h"
#include "app/mainmenubar.h"
#include "app/mainwindow.h"
#include "app/marivel.h"
#include "app/randomnumbers.h"
#include "app/windowtimer.h"
#include "tests/testmain.h"

#include <QMenu>
#include <QTimeZone>

#include "app/label.h"
#include <QSignalSpy>

// Slots run in the order declared; implicitInstance relies on cleanup() leaving no main window
// behind.
class tst_AppShell : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void versionData();
    void buildTimestamp();
    void dateFromTotalSeconds();
    void applicationObjectIsStable();

    void menuTree();
    void menuBarIsSharedAndOutlivesTheWindow();

    void freshWindowStateIsEmpty();
    void implicitInstance();

    void inRangeIncludesBothEnds_data();
    void inRangeIncludesBothEnds();

    void timerKeepsItsWindowWeakly();
    void timerPeriodAndEnabled();
};

void tst_AppShell::cleanup()
{
    // Closes every main window, then delivers the deferred deletes so existing() can be checked as
    // null.
    for (QWidget *w : QApplication::topLevelWidgets())
        if (qobject_cast<MainWindow *>(w))
            w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!MainWindow::existing());
    // Any window still visible fails with its object name.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
}

void tst_AppShell::versionData()
{
    Marivel *app = ApplicationObject();
    QVERIFY(app);
    QCOMPARE(app->MajorVersion, 2);
    QCOMPARE(app->MinorVersion, 2);
    QCOMPARE(app->BugVersion, 1);
    QCOMPARE(app->NonReleaseVersion, 0);
    QCOMPARE(app->StageCode, 3);
    QVERIFY(!app->LongVersion.isEmpty());
    QVERIFY(app->LongVersion.size() < 20);
    QCOMPARE(app->Copyright(), app->LongVersion);
    QVERIFY(app->ShortVersion.isEmpty());
    QVERIFY(app->PackageInfo.isEmpty());
}

void tst_AppShell::buildTimestamp()
{
    const QDateTime first = ApplicationObject()->BuildTimestamp();
    const QDateTime second = ApplicationObject()->BuildTimestamp();
    // Two calls give equal values, both built from the seconds count stamped at build time.
    QCOMPARE(first, second);
    QCOMPARE(first, DateFromTotalSeconds(BuildSecondsSince1904));
    // Stamped when this test was built: not in the future, and not before the project began.
    QVERIFY(first <= QDateTime::currentDateTimeUtc());
    // The stamp cannot be later than now, nor earlier than the fixed lower bound below.
    QVERIFY(first > QDateTime(QDate(2025, 1, 1), QTime(0, 0), QTimeZone::utc()));
}

void tst_AppShell::dateFromTotalSeconds()
{
    // 3836644026 seconds counted from the start of 1904 is 2025-07-29 14:27:06 UTC.
    const QDateTime date = DateFromTotalSeconds(3836644026);
    QCOMPARE(date.toUTC(), QDateTime(QDate(2025, 7, 29), QTime(14, 27, 6), QTimeZone::utc()));
    QCOMPARE(DateFromTotalSeconds(0).date(), QDate(1904, 1, 1));

    const QString text = AbbreviatedDate(date);
    QVERIFY2(text.contains(QLatin1String("29")) && text.contains(QLatin1String("2025")), qPrintable(text));
    // The abbreviated form keeps day and year but drops the 14:27 time.
    QVERIFY2(!text.contains(QLatin1String("14")) && !text.contains(QLatin1Char(':')), qPrintable(text));
}

void tst_AppShell::applicationObjectIsStable()
{
    QCOMPARE(ApplicationObject(), ApplicationObject());
    // The program's object is the one Qt knows as the application instance.
    QCOMPARE(static_cast<QObject *>(ApplicationObject()), QCoreApplication::instance());
}

void tst_AppShell::menuTree()
{
    MainMenuBar *bar = ApplicationObject()->MenuBar();
    QVERIFY(bar);
    QCOMPARE(bar, MainMenuBar::instance());

    const QList<QAction *> menus = bar->actions();
    QCOMPARE(menus.size(), 2);
    QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
    QCOMPARE(menus[0]->objectName(), QStringLiteral("FileMenu"));
    QCOMPARE(menus[1]->text(), QStringLiteral("Help"));
    QCOMPARE(menus[1]->objectName(), QStringLiteral("Help"));

    const QList<QAction *> fileItems = menus[0]->menu()->actions();
    QCOMPARE(fileItems.size(), 1);
    QCOMPARE(fileItems[0]->objectName(), QStringLiteral("FileQuit"));
    QCOMPARE(fileItems[0]->text(), QStringLiteral("E&xit"));
    // Only Exit is a QuitMenuItem; the About item below is a plain action.
    QVERIFY(qobject_cast<QuitMenuItem *>(fileItems[0]));

    const QList<QAction *> helpItems = menus[1]->menu()->actions();
    QCOMPARE(helpItems.size(), 1);
    QCOMPARE(helpItems[0]->objectName(), QStringLiteral("HelpAboutValmora"));
    QCOMPARE(helpItems[0]->text(), QStringLiteral("About Valmora"));
    QVERIFY(!qobject_cast<QuitMenuItem *>(helpItems[0]));

    // No item has a shortcut, and all are visible and enabled.
    for (QAction *item : {menus[0], menus[1], fileItems[0], helpItems[0]}) {
        QVERIFY(item->shortcut().isEmpty());
        QVERIFY(item->isVisible());
        QVERIFY(item->isEnabled());
    }
}

void tst_AppShell::menuBarIsSharedAndOutlivesTheWindow()
{
    MainWindow *window = MainWindow::instance();
    // The window shows the application's bar, not one of its own.
    QCOMPARE(window->menuBar(), static_cast<QMenuBar *>(ApplicationObject()->MenuBar()));
    QCOMPARE(window->FileQuit(), ApplicationObject()->MenuBar()->item(QStringLiteral("FileQuit")));

    // Held by a QPointer so its deletion with the window would show as null.
    QPointer<MainMenuBar> bar = ApplicationObject()->MenuBar();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!MainWindow::existing());
    QVERIFY(bar);
    QCOMPARE(bar->actions().size(), 2);

    MainWindow *next = MainWindow::instance();
    // A new main window takes up the same bar again.
    QCOMPARE(next->menuBar(), static_cast<QMenuBar *>(bar.data()));
}

void tst_AppShell::freshWindowStateIsEmpty()
{
    // Built but not opened: every property as declared, nothing set yet.
    MainWindow window;
    QCOMPARE(window.TurbMode, QString());
    QCOMPARE(window.ResultOther, QString());
    QCOMPARE(window.SyncON, false);
    QCOMPARE(window.TapPos, 0);
    QCOMPARE(window.ExcitPos, 0);
    QCOMPARE(window.RunUpTarget, 0);
    QCOMPARE(window.FregInstab, 0);
    QCOMPARE(window.VoltInstab, 0);
    for (double v : {window.PV, window.SP, window.Kp, window.Ki, window.Kd, window.Dt, window.integral,
                     window.runningSpeed, window.RunningVolt, window.incomingSpeed, window.incomingVolt,
                     window.SyncClockPos, window.ResultSpeed, window.ResultVolt, window.ResultPhase})
        QCOMPARE(v, 0.0);
    for (const QVector<double> *table : {&window.RunSpeedRefL1, &window.RunSpeedRefL2, &window.RunSpeedRefL3,
                                         &window.RunVoltRefL1, &window.RunVoltRefL2, &window.RunVoltRefL3})
        QVERIFY(table->isEmpty());
    // Labels start with the placeholder text before anything fills them.
    QCOMPARE(window.Label12()->text(), QStringLiteral("Untitled"));
    QCOMPARE(window.Label19()->text(), QStringLiteral("Untitled"));
}

void tst_AppShell::implicitInstance()
{
    QVERIFY(!MainWindow::existing());
    MainWindow *first = MainWindow::instance();
    // instance() makes the window and also shows it.
    QVERIFY(first->isVisible());
    QCOMPARE(MainWindow::instance(), first);
    QCOMPARE(MainWindow::existing(), first);

    first->close();
    QVERIFY(!MainWindow::existing()); // gone at once, before the deferred delete
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    MainWindow *second = MainWindow::instance();
    QVERIFY(second->isVisible());
    QCOMPARE(MainWindow::instance(), second);
}

void tst_AppShell::inRangeIncludesBothEnds_data()
{
    QTest::addColumn<int>("lo");
    QTest::addColumn<int>("hi");
    QTest::addColumn<bool>("shared");
    QTest::newRow("tap, new generator") << 1 << 13 << false;
    QTest::newRow("excitation, new generator") << 1 << 20 << false;
    // The only row drawing from the shared generator.
    QTest::newRow("run-up target, shared generator") << 2950 << 2990 << true;
}

void tst_AppShell::inRangeIncludesBothEnds()
{
    QFETCH(int, lo);
    QFETCH(int, hi);
    QFETCH(bool, shared);
    QSet<int> seen;
    Random local;
    Random &generator = shared ? SharedRandom() : local;
    // 20000 draws; for 2950 to 2990 all 41 values, both ends included, must appear, so seen
    // reaches 41.
    for (int i = 0; i < 20000; ++i) {
        const int n = generator.InRange(lo, hi);
        QVERIFY(n >= lo && n <= hi);
        seen.insert(n);
    }
    QCOMPARE(seen.size(), hi - lo + 1);
    // Each call returns the same generator object.
    QCOMPARE(&SharedRandom(), &SharedRandom());
}

void tst_AppShell::timerKeepsItsWindowWeakly()
{
    wrapper_UpdateTimer timer;
    QCOMPARE(timer.Window(), nullptr);
    {
        QWidget owner;
        // The timer refers to its window weakly: once owner is destroyed below, Window() returns
        // null.
        timer.SetWindow(&owner);
        QCOMPARE(timer.Window(), &owner);
    }
    QCOMPARE(timer.Window(), nullptr);

    MainWindow window;
    QCOMPARE(window.UpdateTimer()->Window(), &window);
    QCOMPARE(window.DelayTimer()->Window(), &window);
    QVERIFY(qobject_cast<wrapper_UpdateTimer *>(window.UpdateTimer()));
    QVERIFY(qobject_cast<wrapper_DelayTimer *>(window.DelayTimer()));
    // A main window gives its update timer 25 and its delay timer 1000.
    QCOMPARE(window.UpdateTimer()->Period(), 25);
    QCOMPARE(window.DelayTimer()->Period(), 1000);
}

void tst_AppShell::timerPeriodAndEnabled()
{
    wrapper_DelayTimer timer;
    QSignalSpy fired(&timer, &QTimer::timeout);
    timer.setPeriod(20);
    timer.setEnabled(true);
    QVERIFY(timer.Enabled());
    // With a 20 ms period, three timeouts within 2 seconds show it repeats.
    QTRY_VERIFY_WITH_TIMEOUT(fired.size() >= 3, 2000); // repeats until disabled
    timer.setEnabled(false);
    QVERIFY(!timer.Enabled());
    const qsizetype count = fired.size();
    // 80 ms is four periods: not one timeout may arrive once disabled.
    QTest::qWait(80);
    QCOMPARE(fired.size(), count);
}

VALMORA_TEST_MAIN(tst_AppShell)
#include "tst_appshell.moc"
