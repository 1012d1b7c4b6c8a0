/*
 * Exercises the settings dialog against one shared main window. Each test writes the main window's
 * two instability levels, gets the single dialog through instance(), drives its radio buttons, OK
 * button and keyboard with QTest, then checks the dialog's widgets and the levels stored back on
 * the main window. Because the main window is built once and reused, every test sets the levels it
 * relies on before opening. cleanup closes whatever dialog a test left and checks none remains, so
 * instance() builds a fresh dialog in the next test.
 */
#include "tests/dialogfixture.h"
#include "tests/testmain.h"

#include "app/mainwindow.h"
#include "app/windowtimer.h"
#include "dialogs/settingswindow.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTimer>

namespace {

// The main-window state an option must leave alone, besides the other level.
struct PlantState
{
    // Snapshot of the plant values an option click must not touch; comparing two snapshots shows
    // whether a click wrote anywhere besides its own level.
    double runningSpeed, RunningVolt, PV, SP, incomingVolt;
    int RunningSpeedPos, RunningVoltPos, TapPos, ExcitPos;
    QString TurbMode;

    // Fields are filled by aggregate initialisation, so this list must follow the member order
    // declared above or values land in the wrong fields.
    static PlantState of(const MainWindow *m)
    {
        return {m->runningSpeed, m->RunningVolt, m->PV, m->SP, m->incomingVolt,
                m->RunningSpeedPos, m->RunningVoltPos, m->TapPos, m->ExcitPos, m->TurbMode};
    }
    // The defaulted comparison is member by member and compares the doubles exactly, so even a
    // tiny change to any plant value fails the check.
    bool operator==(const PlantState &) const = default;
};

} // namespace

class tst_SettingsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void opensShowingTheLevelsInForce_data();
    void opensShowingTheLevelsInForce();
    void optionStoresItsLevelAtOnce_data();
    void optionStoresItsLevelAtOnce();
    void lastChoiceWinsAndOKChangesNothing();
    void selectingInCodeStoresTheLevel();
    void freshWindowAfterOK();

    void layoutInWindowCoordinates_data();
    void layoutInWindowCoordinates();
    void closeRequestsLeaveItOpen_data();
    void closeRequestsLeaveItOpen();
    void returnPressesOK();
    void modalWithinMainWindowUntilOK();

private:
    SettingsWindow *openWith(int frequencyLevel, int voltageLevel);
    QList<QRadioButton *> options(SettingsWindow *w, const char *prefix) const;
    // Created once in initTestCase and kept for every test; tests write its level fields directly
    // instead of building a new main window.
    MainWindow *main = nullptr;
};

void tst_SettingsWindow::initTestCase()
{
    main = stillPanelWithoutDialogs();
}

void tst_SettingsWindow::cleanup()
{
    closeAndCheckNoneLeft(SettingsWindow::existing(), main);
}

// Writes both levels before calling instance() and Show(), so the dialog is built and shown from
// the values the test chose.
SettingsWindow *tst_SettingsWindow::openWith(int frequencyLevel, int voltageLevel)
{
    main->FregInstab = frequencyLevel;
    main->VoltInstab = voltageLevel;
    SettingsWindow *w = SettingsWindow::instance();
    w->Show();
    return w;
}

// Looks up prefix1 to prefix4, so index 0 to 3 lines up with levels 0 to 3; a name that is not
// found leaves nullptr at its index, keeping the rest aligned.
QList<QRadioButton *> tst_SettingsWindow::options(SettingsWindow *w, const char *prefix) const
{
    QList<QRadioButton *> list;
    for (int n = 1; n <= 4; ++n)
        list.append(w->findChild<QRadioButton *>(QString::fromLatin1(prefix) + QString::number(n)));
    return list;
}

// Across the four rows each level appears once per column, and only the "none, none" row gives
// both groups the same level.
void tst_SettingsWindow::opensShowingTheLevelsInForce_data()
{
    QTest::addColumn<int>("frequency");
    QTest::addColumn<int>("voltage");
    QTest::newRow("light, heavy") << 1 << 3;
    QTest::newRow("none, none") << 0 << 0;
    QTest::newRow("heavy, medium") << 3 << 2;
    QTest::newRow("medium, light") << 2 << 1;
}

void tst_SettingsWindow::opensShowingTheLevelsInForce()
{
    QFETCH(int, frequency);
    QFETCH(int, voltage);

    SettingsWindow *w = openWith(frequency, voltage);

    const QList<QRadioButton *> freq = options(w, "FreqButton");
    const QList<QRadioButton *> volt = options(w, "VoltButton");
    // Exactly one button per group is checked, the one whose index equals the stored level; for
    // frequency 2 only FreqButton3 is checked.
    for (int level = 0; level < 4; ++level) {
        QCOMPARE(freq[level]->isChecked(), level == frequency);
        QCOMPARE(volt[level]->isChecked(), level == voltage);
    }
    // Frequency options belong to GroupBox2 and voltage options to GroupBox1, so the box numbers
    // do not follow the order of the groups on screen or in the data.
    QCOMPARE(freq[frequency]->parentWidget(), w->GroupBox2());
    QCOMPARE(volt[voltage]->parentWidget(), w->GroupBox1());
    // Opening shows the levels; it never changes them.
    QCOMPARE(main->FregInstab, frequency);
    QCOMPARE(main->VoltInstab, voltage);
}

// The level column is always the button's number minus one, and the caption is the text the button
// must show.
void tst_SettingsWindow::optionStoresItsLevelAtOnce_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("voltage"); // else frequency
    QTest::addColumn<int>("level");

    QTest::newRow("VoltButton1") << "VoltButton1" << "None (Easy)" << true << 0;
    QTest::newRow("VoltButton2") << "VoltButton2" << "Light" << true << 1;
    QTest::newRow("VoltButton3") << "VoltButton3" << "Medium" << true << 2;
    QTest::newRow("VoltButton4") << "VoltButton4" << "Heavy (Difficult)" << true << 3;
    QTest::newRow("FreqButton1") << "FreqButton1" << "None (Easy)" << false << 0;
    QTest::newRow("FreqButton2") << "FreqButton2" << "Light" << false << 1;
    QTest::newRow("FreqButton3") << "FreqButton3" << "Medium" << false << 2;
    QTest::newRow("FreqButton4") << "FreqButton4" << "Heavy (Difficult)" << false << 3;
}

void tst_SettingsWindow::optionStoresItsLevelAtOnce()
{
    QFETCH(QString, option);
    QFETCH(QString, caption);
    QFETCH(bool, voltage);
    QFETCH(int, level);

    // Both groups start elsewhere, and apart from each other.
    const int before = (level + 1) % 4;
    // For level 3 this gives before 0 and otherBefore 1: the clicked group never already holds the
    // target level, and the other group holds a third value, so a click that wrote into the wrong
    // group would show.
    const int otherBefore = (level + 2) % 4;
    // For a voltage row the frequency level takes otherBefore; for a frequency row the roles swap.
    SettingsWindow *w = voltage ? openWith(otherBefore, before) : openWith(before, otherBefore);
    // Non-default values, so a click that reset the plant would change the snapshot.
    main->RunningSpeedPos = 17;
    main->RunningVoltPos = 23;
    main->TurbMode = QStringLiteral("FSNL");
    const PlantState plant = PlantState::of(main);

    auto *button = w->findChild<QRadioButton *>(option);
    QVERIFY(button);
    QCOMPARE(button->text(), caption);
    QTest::mouseClick(button, Qt::LeftButton);

    QVERIFY(button->isChecked());
    QCOMPARE(voltage ? main->VoltInstab : main->FregInstab, level);
    QCOMPARE(voltage ? main->FregInstab : main->VoltInstab, otherBefore);
    QVERIFY(PlantState::of(main) == plant);
    QVERIFY(w->isVisible());

    // Choosing it again changes nothing.
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(voltage ? main->VoltInstab : main->FregInstab, level);
}

void tst_SettingsWindow::lastChoiceWinsAndOKChangesNothing()
{
    // Both groups start at 3, so each click below is a real change; the last click per group
    // decides: VoltButton1 gives 0 and FreqButton3 gives 2.
    SettingsWindow *w = openWith(3, 3);
    QTest::mouseClick(w->findChild<QRadioButton *>("VoltButton3"), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QRadioButton *>("VoltButton1"), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QRadioButton *>("FreqButton2"), Qt::LeftButton);
    QTest::mouseClick(w->findChild<QRadioButton *>("FreqButton3"), Qt::LeftButton);
    QCOMPARE(main->VoltInstab, 0);
    QCOMPARE(main->FregInstab, 2);

    // One choice per group: the platform deselects the rest.
    QCOMPARE(w->findChild<QRadioButton *>("VoltButton3")->isChecked(), false);
    QCOMPARE(w->findChild<QRadioButton *>("FreqButton2")->isChecked(), false);

    // OK closes and removes the dialog, so existing() turns null, while both levels keep the
    // values the clicks already stored.
    QTest::mouseClick(w->PushButton1(), Qt::LeftButton);
    QCOMPARE(SettingsWindow::existing(), nullptr);
    QCOMPARE(main->VoltInstab, 0);
    QCOMPARE(main->FregInstab, 2);
}

void tst_SettingsWindow::selectingInCodeStoresTheLevel()
{
    // As the main window does at start-up: the window made here is not shown.
    main->FregInstab = 0;
    main->VoltInstab = 0;
    // No click and no showing: checking a button from code is enough to store its level, and
    // instance() builds the dialog here because none exists.
    SettingsWindow::instance()->FreqButton4()->setChecked(true);
    QCOMPARE(main->FregInstab, 3);
    QCOMPARE(main->VoltInstab, 0);
    SettingsWindow::instance()->VoltButton4()->setChecked(true);
    QCOMPARE(main->VoltInstab, 3);
    // existing() returns the dialog instance() built, which still has not been shown.
    QVERIFY(!SettingsWindow::existing()->isVisible());
}

void tst_SettingsWindow::freshWindowAfterOK()
{
    // QPointer becomes null once the dialog is deleted, which lets the test see the deferred
    // deletion happen.
    QPointer<SettingsWindow> first = openWith(1, 1);
    QCOMPARE(SettingsWindow::instance(), first.data());
    QTest::mouseClick(first->findChild<QRadioButton *>("VoltButton3"), Qt::LeftButton);
    QTest::mouseClick(first->PushButton1(), Qt::LeftButton);
    // OK deletes the dialog later; flushing the DeferredDelete events makes that happen before the
    // pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(first.isNull());

    // The new dialog reads the levels again: voltage 2 from the click checks VoltButton3, and
    // frequency 1 from openWith checks FreqButton2.
    SettingsWindow *second = SettingsWindow::instance();
    QVERIFY(second->findChild<QRadioButton *>("VoltButton3")->isChecked());
    QVERIFY(second->findChild<QRadioButton *>("FreqButton2")->isChecked());
}

void tst_SettingsWindow::layoutInWindowCoordinates_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    // Expected rectangles are in the dialog's own coordinates, so buttons inside a group box are
    // checked at their place in the window, not inside the box.
    QTest::newRow("PushButton1") << "PushButton1" << QRect(274, 202, 80, 20);
    QTest::newRow("GroupBox2") << "GroupBox2" << QRect(197, 20, 157, 170);
    QTest::newRow("VoltButton1 in GroupBox1") << "VoltButton1" << QRect(40, 56, 100, 20);
    QTest::newRow("VoltButton4 in GroupBox1") << "VoltButton4" << QRect(40, 152, 126, 20);
    QTest::newRow("FreqButton4 in GroupBox2") << "FreqButton4" << QRect(217, 152, 128, 20);
}

void tst_SettingsWindow::layoutInWindowCoordinates()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    SettingsWindow *w = openWith(0, 0);
    QCOMPARE(w->size(), QSize(374, 242));
    QCOMPARE(w->windowTitle(), QStringLiteral("Settings"));
    QCOMPARE(w->GroupBox1()->title(), QStringLiteral("Voltage instability"));
    QCOMPARE(w->GroupBox2()->title(), QStringLiteral("Frequency instability"));
    auto *control = w->findChild<QWidget *>(name);
    QVERIFY(control);
    // mapTo adds the offsets of every parent between the control and the dialog, turning the
    // control's origin into window coordinates.
    QCOMPARE(QRect(control->mapTo(w, QPoint(0, 0)), control->size()), geometry);
}

void tst_SettingsWindow::closeRequestsLeaveItOpen_data()
{
    // The rows come from a shared helper, so this dialog faces the same set of close requests as
    // the others.
    addCloseRequestRows();
}

void tst_SettingsWindow::closeRequestsLeaveItOpen()
{
    QFETCH(CloseRequest, request);

    // Levels 2 and 2 are arbitrary; the helper checks that each request leaves the dialog open.
    checkCloseRefused(openWith(2, 2), request);
}

void tst_SettingsWindow::returnPressesOK()
{
    main->FregInstab = 2;
    main->VoltInstab = 2;
    QPointer<SettingsWindow> w = SettingsWindow::instance();
    // Checked before showing: a shown dialog also makes a focused push button its default.
    QVERIFY(w->PushButton1()->isDefault());
    // Show comes after the default check so that check cannot pass only because showing set a
    // default.
    w->Show();
    // Return presses "OK" even while an option has the focus.
    w->findChild<QRadioButton *>("VoltButton3")->setFocus();
    QSignalSpy pressed(w->PushButton1(), &QPushButton::clicked);
    // The key goes to the dialog while a radio button holds the focus; the spy counts one click on
    // the default button.
    QTest::keyClick(w, Qt::Key_Return);
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(SettingsWindow::existing(), nullptr);
    // Flushes the deferred deletion so the QPointer check below sees the dialog gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w.isNull());
    // VoltButton3 only had the focus and was never clicked, so the voltage level stays 2.
    QCOMPARE(main->VoltInstab, 2);
}

void tst_SettingsWindow::modalWithinMainWindowUntilOK()
{
    main->FregInstab = 3;
    main->VoltInstab = 3;
    QPointer<SettingsWindow> w = SettingsWindow::instance();
    bool wasModal = false;
    // ShowModalWithin blocks until the dialog closes, so this zero-delay timer runs inside its
    // modal loop, once the dialog is up.
    QTimer::singleShot(0, w, [&] {
        wasModal = w->isVisible() && w->parentWidget() == main && QApplication::activeModalWidget() == w;
        // A choice made while the window is shown counts before "OK".
        QTest::mouseClick(w->findChild<QRadioButton *>("FreqButton1"), Qt::LeftButton);
        QCOMPARE(main->FregInstab, 0);
        QTest::keyClick(w, Qt::Key_Return);
    });
    // If Return fails to close the dialog, this watchdog closes it after 5 s so the modal call
    // cannot hang the test run.
    QTimer watchdog;
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, w, [&] { w->Close(); });
    watchdog.start(5000);

    w->ShowModalWithin(main);

    // A watchdog that is still running means the loop ended through Return, not through the
    // timeout.
    QVERIFY(watchdog.isActive());
    QVERIFY(wasModal);
    // By the time ShowModalWithin returns the dialog has been deleted, not just hidden.
    QVERIFY(w.isNull());
    QCOMPARE(main->FregInstab, 0);
    // Only frequency was changed inside the loop (3 to 0); voltage keeps the 3 set before opening.
    QCOMPARE(main->VoltInstab, 3);
}

VALMORA_TEST_MAIN(tst_SettingsWindow)
#include "tst_settingswindow.moc"
