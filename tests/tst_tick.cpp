// The 500 ms simulation tick: bus, run-up, controller, lamps, read-outs and
// the synchroscope. The tick is called by hand; its timer stays stopped.

#include "tests/testmain.h"
#include "tests/tst_enginefixture.h"

#include <cmath>

using namespace EngineFixture;

class tst_Tick : public QObject
{
    Q_OBJECT

private:
    MainWindow *window = nullptr;
    // Running at full speed, excited, synchroscope off, bus steady at 3000 rpm / 21 kV.
    void fullSpeed(double rpm);

private slots:
    // One window serves all tests; init puts it back into a steady attempt before each test, and
    // cleanup stops its timers and fails if any stray windows are still around.
    void initTestCase() { window = quietWindow(); }
    void init()
    {
        steadyAttempt(window);
    }
    void cleanup()
    {
        stopTimers(window);
        QVERIFY2(strayWindows().isEmpty(), qPrintable(strayWindows().join(u", ")));
    }

    void runUp_data();
    void runUp();
    void phasesOfAnAttempt();
    void closedBreakerRepeatsBusValues();
    void boundarySpeeds_data();
    void boundarySpeeds();
    void fallingBackBelowFullSpeed();
    void synchroscopeOnWithoutReadOut();
    void synchroscope_data();
    void synchroscope();
    void busAtLevelZero();
    void cursorsWrapAt108_data();
    void cursorsWrapAt108();
    void levelChangeMidAttempt();
};

// Sets the lamps the way earlier ticks would have left them, so a test can start in the middle of
// an attempt instead of running the whole run-up.
void tst_Tick::fullSpeed(double rpm)
{
    holdSpeed(window, rpm);
    window->TurbMode = QStringLiteral("FSNL");
    window->Rectangle1()->setFillColor(LampOff());
    window->Rectangle3()->setFillColor(LampLit());
}

void tst_Tick::runUp_data()
{
    QTest::addColumn<int>("target");
    // 41 rows, one for each run-up target from 2950 to 2990 inclusive.
    for (int target = 2950; target <= 2990; ++target)
        QTest::addRow("target %d", target) << target;
}

void tst_Tick::runUp()
{
    QFETCH(int, target);
    window->FregInstab = 3; // the bus does not drive the turbine
    window->VoltInstab = 3;
    // Only the target is set here; the run-up itself starts from the button click.
    window->RunUpTarget = target;
    QTest::mouseClick(window->TurbineRunUpButton(), Qt::LeftButton);
    QCOMPARE(window->TurbMode, QStringLiteral("RUNUP"));
    // The run-up starts with the set point at 105 and raises it from there.
    QCOMPARE(window->SP, 105.0);

    // Where the set point stops: 2955, or the first 2955 + 5m not below the target.
    double finalSP = 2955;
    // The set point moves in steps of 5 from 2955: target 2950 stops at 2955, 2961 at 2965, 2990
    // at 2990.
    while (finalSP < target)
        finalSP += 5;

    // Each counter records the 1-based tick on which its event first happened; 0 means it has not
    // happened yet.
    int at2955 = 0, aboveFull = 0, aboveTarget = 0;
    for (int i = 1; i <= 400; ++i) {
        // Read before the tick, so the run-up branch below only checks ticks that started below
        // full speed.
        const bool wasBelowFull = !(window->PV > 2900);
        tick(window);
        if (!at2955 && window->SP == 2955)
            at2955 = i;
        // No tick in any row may carry the speed past 2995, whatever the target.
        if (window->PV > 2995)
            QFAIL(qPrintable(QStringLiteral("PV %1 above 2995 on tick %2").arg(window->PV).arg(i)));

        // Full speed means strictly above 2900; on that first tick the mode switches to FSNL, but
        // the read-outs and excitation buttons wait one more tick.
        if (!aboveFull && window->PV > 2900) {
            aboveFull = i;
            QCOMPARE(window->SP, finalSP); // the set point has finished rising
            QCOMPARE(window->TurbMode, QStringLiteral("FSNL"));
            // The first tick above full speed lights "Excitation ON" after its read-out.
            QCOMPARE(window->Label24()->text(), QStringLiteral("--"));
            QCOMPARE(stepLamps(window), QStringLiteral("..L...."));
            QVERIFY(window->SyncOnButton()->isEnabled());
            QVERIFY(!window->ExcitButtonUP()->isEnabled());
            QVERIFY(!window->SpeedButtonUP()->isEnabled());
        } else if (aboveFull && i == aboveFull + 1) {
            QCOMPARE(window->Label24()->text(), StringFormat(window->incomingSpeed / 60, QStringLiteral("#.00")));
            QCOMPARE(window->Label14()->text(), StringFormat(window->incomingVolt, QStringLiteral("#.0")));
            QVERIFY(window->ExcitButtonUP()->isEnabled());
            QVERIFY(window->ExcitButtonDOWN()->isEnabled());
        } else if (!aboveFull && wasBelowFull && window->PV > 40) {
            QCOMPARE(window->TurbMode, QStringLiteral("RUNUP"));
            QCOMPARE(stepLamps(window), QStringLiteral(".L....."));
            QVERIFY(!window->SpeedButtonUP()->isEnabled());
            QVERIFY(!window->SyncOnButton()->isEnabled());
            QCOMPARE(window->Label24()->text(), QStringLiteral("--"));
        }

        // The margin is 10 below the target: for target 2970 the speed buttons come on once PV
        // passes 2960.
        if (!aboveTarget && window->PV > target - 10) {
            aboveTarget = i;
            QCOMPARE(stepLamps(window), QStringLiteral("..LL..."));
            QVERIFY(window->SpeedButtonUP()->isEnabled());
            QVERIFY(window->SpeedButtonDOWN()->isEnabled());
        }
    }
    // The set point reaches 2955 on tick 57 for every target; the two ranges below allow for
    // higher targets taking longer.
    QCOMPARE(at2955, 57);
    QVERIFY2(aboveFull >= 64 && aboveFull <= 67, qPrintable(QString::number(aboveFull)));
    QVERIFY2(aboveTarget >= 81 && aboveTarget <= 86, qPrintable(QString::number(aboveTarget)));
    // After 400 ticks the speed must have settled on the last set point, within 0.01.
    QVERIFY(std::fabs(window->PV - finalSP) < 0.01); // settled on the set point
    QCOMPARE(window->TurbMode, QStringLiteral("FSNL"));
}

// One whole attempt through the tick's phases, with the operator's buttons.
void tst_Tick::phasesOfAnAttempt()
{
    // 2996 rpm is 4 rpm below the 3000 rpm bus, which gives both the 49.93 read-out and the
    // synchroscope step checked below.
    fullSpeed(2996);
    tick(window);
    QCOMPARE(stepLamps(window), QStringLiteral("..L.L.."));
    QVERIFY(window->SpeedButtonUP()->isEnabled());
    QVERIFY(window->SyncOnButton()->isEnabled());
    QVERIFY(window->ExcitButtonUP()->isEnabled());
    // 2996 / 60 = 49.933, shown with two decimals.
    QCOMPARE(window->Label24()->text(), QStringLiteral("49.93"));

    QTest::mouseClick(window->SyncOnButton(), Qt::LeftButton);
    QVERIFY(window->SyncON);
    // Seeded so the next tick shows which steps still write the label and enable the button while
    // the synchroscope is on.
    window->Label24()->setText(QStringLiteral("kept"));
    window->ExcitButtonUP()->setEnabled(false);
    tick(window);
    // Synchroscope on: step 10 no longer reads out or enables, steps 11 and 12 still do.
    QVERIFY(!window->ExcitButtonUP()->isEnabled());
    QVERIFY(window->SyncOffButton()->isEnabled());
    QVERIFY(!window->SyncOnButton()->isEnabled());
    QCOMPARE(window->Label24()->text(), QStringLiteral("49.93"));
    QVERIFY(std::fabs(window->SyncClockPos - 320) < 1e-6); // 4 rpm slow: 40 degrees down a tick

    // Closing the breaker switches the mode to SYNC right away, before any tick.
    QTest::mouseClick(window->CBCloseButton(), Qt::LeftButton);
    QCOMPARE(window->TurbMode, QStringLiteral("SYNC"));
    window->DelayTimer()->setEnabled(false); // the hand-off has tests of its own
    tick(window);
    QCOMPARE(stepLamps(window), QStringLiteral("..L..L."));
    QCOMPARE(window->TurbMode, QStringLiteral("SYNC"));
    QCOMPARE(window->SyncON, false);
    // With the breaker closed the tick turns the synchroscope off and puts its angle back to zero.
    QCOMPARE(window->SyncClockPos, 0.0);
    for (QPushButton *button : {window->SpeedButtonUP(), window->SpeedButtonDOWN(), window->SyncOnButton(),
                                window->SyncOffButton(), window->CBCloseButton()})
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));
}

// With the breaker closed, 40 ticks at levels 1 and 2 keep showing the bus values and leave
// Label15 and SpeedDiff as they were.
void tst_Tick::closedBreakerRepeatsBusValues()
{
    fullSpeed(2980);
    window->FregInstab = 1;
    window->VoltInstab = 2;
    window->TurbMode = QStringLiteral("SYNC");
    // A non-zero angle, so the tick's reset to zero can be seen.
    window->SyncClockPos = 200;
    window->Rectangle4()->setFillColor(LampLit());
    window->Label15()->setText(QStringLiteral("kept"));
    window->SpeedDiff = 77;
    for (int i = 0; i < 40; ++i) {
        tick(window);
        QCOMPARE(window->Label24()->text(), StringFormat(window->runningSpeed / 60, QStringLiteral("#.00")));
        QCOMPARE(window->Label14()->text(), StringFormat(window->RunningVolt, QStringLiteral("#.0")));
        QCOMPARE(window->Label15()->text(), QStringLiteral("kept"));
        QCOMPARE(window->SyncClockPos, 0.0);
        QCOMPARE(window->SpeedDiff, 77.0); // not updated with the breaker closed
        QCOMPARE(stepLamps(window), QStringLiteral("..L..L."));
        QCOMPARE(window->TurbMode, QStringLiteral("SYNC"));
    }
}

void tst_Tick::boundarySpeeds_data()
{
    QTest::addColumn<double>("rpm");
    QTest::addColumn<bool>("syncOn");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("lamps");
    QTest::addColumn<bool>("onEnabled");

    // Exactly 2900 is neither run-up nor full speed; exactly 40 changes no lamp.
    QTest::newRow("40 rpm") << 40.0 << true << "TURNING" << "L......" << false;
    QTest::newRow("40.5 rpm") << 40.5 << true << "TURNING" << ".L....." << false;
    QTest::newRow("2900 rpm") << 2900.0 << true << "TURNING" << "L......" << false;
    // Above 2900 with the synchroscope off, the On button is enabled; in the next row it is
    // already on, so the button stays off.
    QTest::newRow("2900.5 rpm, synchroscope off") << 2900.5 << false << "FSNL" << "L.L...." << true;
    QTest::newRow("2900.5 rpm, synchroscope on") << 2900.5 << true << "FSNL" << "L......" << false;
}

void tst_Tick::boundarySpeeds()
{
    QFETCH(double, rpm);
    QFETCH(bool, syncOn);
    QFETCH(QString, mode);
    QFETCH(QString, lamps);
    QFETCH(bool, onEnabled);

    // holdSpeed keeps PV at exactly this value through the tick; the exact check below depends on
    // it.
    holdSpeed(window, rpm);
    window->SyncON = syncOn;
    // Enabled before the tick, so each row shows whether the tick turns these buttons off below
    // full speed.
    window->SyncOffButton()->setEnabled(true);
    window->SpeedButtonUP()->setEnabled(true);
    window->SpeedButtonDOWN()->setEnabled(true);
    tick(window);
    QVERIFY2(window->PV == rpm, qPrintable(QString::number(window->PV, 'g', 17)));
    QCOMPARE(window->TurbMode, mode);
    QCOMPARE(stepLamps(window), lamps);
    QCOMPARE(window->SyncOnButton()->isEnabled(), onEnabled);
    // Strictly above 2900: the 2900 row counts as below full speed.
    const bool fullSpeed = rpm > 2900;
    QCOMPARE(window->SyncON, fullSpeed && syncOn);
    QCOMPARE(window->SyncOffButton()->isEnabled(), fullSpeed);
    QCOMPARE(window->SpeedButtonUP()->isEnabled(), fullSpeed);
    QCOMPARE(window->SpeedButtonDOWN()->isEnabled(), fullSpeed);
}

void tst_Tick::fallingBackBelowFullSpeed()
{
    fullSpeed(2960);
    // Target 2970 puts the speed-button margin at 2960; 2960 itself is not above it.
    window->RunUpTarget = 2970;
    tick(window, 2);
    QVERIFY(window->SyncOnButton()->isEnabled());
    QTest::mouseClick(window->SyncOnButton(), Qt::LeftButton);

    // Falling below full speed keeps the FSNL mode but switches the synchroscope off and disables
    // all four buttons.
    holdSpeed(window, 2800); // the trainee has lowered the set point far
    tick(window);
    QCOMPARE(window->TurbMode, QStringLiteral("FSNL"));
    QCOMPARE(window->SyncON, false);
    QCOMPARE(stepLamps(window), QStringLiteral(".LL...."));
    for (QPushButton *button : {window->SpeedButtonUP(), window->SpeedButtonDOWN(), window->SyncOnButton(), window->SyncOffButton()})
        QVERIFY2(!button->isEnabled(), qPrintable(button->objectName()));

    // Back above full speed, but not above the target margin: speed buttons stay off.
    holdSpeed(window, 2950);
    // 2950 is back above 2900, so On returns, but it is not above 2960, so the speed buttons stay
    // off.
    tick(window);
    QVERIFY(window->SyncOnButton()->isEnabled());
    QVERIFY(!window->SpeedButtonUP()->isEnabled());
    // 2961 passes the 2960 margin, which brings the speed buttons back.
    holdSpeed(window, 2961);
    tick(window);
    QVERIFY(window->SpeedButtonUP()->isEnabled());
}

void tst_Tick::synchroscopeOnWithoutReadOut()
{
    fullSpeed(2950);
    window->RunUpTarget = 2990;
    // Calls the slot directly instead of clicking; its effect is the same synchroscope-on state.
    window->SyncOnButton_Action(window->SyncOnButton());
    window->Label24()->setText(QStringLiteral("a"));
    window->Label14()->setText(QStringLiteral("b"));
    window->Label15()->setText(QStringLiteral("c"));
    // 2950 is below the 2980 margin of target 2990, and with the synchroscope on, three ticks
    // write none of the three labels.
    tick(window, 3);
    QCOMPARE(window->Label24()->text(), QStringLiteral("a"));
    QCOMPARE(window->Label14()->text(), QStringLiteral("b"));
    QCOMPARE(window->Label15()->text(), QStringLiteral("c"));
}

// With the synchroscope on, the angle moves (generator − 3000) × 10 degrees a tick, at most 100:
// 2980 rpm asks for −200, so it goes 260, 160, 60, then −40 wraps to 320. With it off, the angle
// is pulled toward 0 to 360 by at most six turns (2160) a tick: −2200 becomes −40, then 320.
void tst_Tick::synchroscope_data()
{
    QTest::addColumn<double>("generator");
    QTest::addColumn<bool>("on");
    QTest::addColumn<double>("startAngle");
    QTest::addColumn<QVector<double>>("angles"); // after each tick

    QTest::newRow("2999 rpm: 10 down a tick") << 2999.0 << true << 0.0 << QVector<double>{350, 340, 330};
    QTest::newRow("3001 rpm: 10 up a tick") << 3001.0 << true << 0.0 << QVector<double>{10, 20, 30};
    QTest::newRow("2980 rpm: 100 down at most") << 2980.0 << true << 0.0 << QVector<double>{260, 160, 60, 320};
    // Here 3250 gives +340 a tick, and the angle grows past 360 with no wrap.
    QTest::newRow("3250 rpm: leaves the dial") << 3250.0 << true << 0.0 << QVector<double>{340, 680, 1020, 1360};
    QTest::newRow("off: 360 stays") << 2990.0 << false << 360.0 << QVector<double>{360, 360};
    QTest::newRow("off: six turns up at most") << 2990.0 << false << -2200.0 << QVector<double>{-40, 320};
    QTest::newRow("off: six turns down at most") << 2990.0 << false << 2600.0 << QVector<double>{440, 80};
    QTest::newRow("off: -0.5 wraps") << 2990.0 << false << -0.5 << QVector<double>{359.5};
}

void tst_Tick::synchroscope()
{
    QFETCH(double, generator);
    QFETCH(bool, on);
    QFETCH(double, startAngle);
    QFETCH(QVector<double>, angles);

    fullSpeed(generator);
    if (on)
        window->SyncOnButton_Action(window->SyncOnButton());
    window->SyncClockPos = startAngle;
    for (int i = 0; i < angles.size(); ++i) {
        tick(window);
        QVERIFY(std::fabs(window->incomingSpeed - generator) < 1e-9);
        QVERIFY2(std::fabs(window->SyncClockPos - angles.at(i)) < 1e-6,
                 qPrintable(QStringLiteral("tick %1: %2").arg(i + 1).arg(window->SyncClockPos, 0, 'g', 17)));
        // SpeedDiff is the bus speed minus the generator speed, times 10; for 2980 rpm that is
        // 200.
        QVERIFY(std::fabs(window->SpeedDiff - (3000 - generator) * 10) < 1e-6);
    }
    // A closing takes the angle as the tick left it.
    window->CBCloseButton_Action(window->CBCloseButton());
    window->DelayTimer()->setEnabled(false);
    // ResultPhase takes the angle exactly as the last tick left it, with no further step.
    QVERIFY(std::fabs(window->ResultPhase - angles.last()) < 1e-6);
}

void tst_Tick::busAtLevelZero()
{
    window->RunningSpeedPos = 17;
    window->RunningVoltPos = 33;
    window->runningSpeed = 1;
    window->RunningVolt = 1;
    // At level 0 five ticks fix the bus at 3000 rpm and 21 kV and leave both cursors where they
    // were set.
    tick(window, 5);
    QCOMPARE(window->runningSpeed, 3000.0);
    QCOMPARE(window->RunningVolt, 21.0);
    QCOMPARE(window->RunningSpeedPos, 17);
    QCOMPARE(window->RunningVoltPos, 33);
    // 3000 / 60 = 50, shown with two decimals.
    QCOMPARE(window->Label19()->text(), QStringLiteral("50.00"));
    QCOMPARE(window->Label12()->text(), QStringLiteral("21.0"));
}

void tst_Tick::cursorsWrapAt108_data()
{
    QTest::addColumn<int>("level");
    QTest::newRow("light") << 1;
    QTest::newRow("medium") << 2;
    QTest::newRow("heavy") << 3;
}

void tst_Tick::cursorsWrapAt108()
{
    QFETCH(int, level);
    window->FregInstab = level;
    window->VoltInstab = level;
    // Picks the tables for the level under test; both groups run at the same level here.
    const QVector<double> &speed = level == 1 ? window->RunSpeedRefL1 : level == 2 ? window->RunSpeedRefL2 : window->RunSpeedRefL3;
    const QVector<double> &volt = level == 1 ? window->RunVoltRefL1 : level == 2 ? window->RunVoltRefL2 : window->RunVoltRefL3;
    // Start positions the test expects after init: the speed cursor at 0, the voltage cursor at 6.
    int speedCursor = 0, voltCursor = 6;
    for (int i = 0; i < 250; ++i) {
        tick(window);
        // sameBits requires bit-identical doubles, so the bus value must be taken from the table
        // unchanged.
        QVERIFY(sameBits(window->runningSpeed, speed.at(speedCursor)));
        QVERIFY(sameBits(window->RunningVolt, volt.at(voltCursor)));
        QCOMPARE(window->Label19()->text(), StringFormat(window->runningSpeed / 60, QStringLiteral("#.00")));
        QCOMPARE(window->Label12()->text(), StringFormat(window->RunningVolt, QStringLiteral("#.0")));
        // After index 108 a cursor returns to 0, so the tables are read at indices 0 to 108; 250
        // ticks wrap each cursor at least twice.
        speedCursor = speedCursor == 108 ? 0 : speedCursor + 1;
        voltCursor = voltCursor == 108 ? 0 : voltCursor + 1;
        QCOMPARE(window->RunningSpeedPos, speedCursor);
        QCOMPARE(window->RunningVoltPos, voltCursor);
    }
}

void tst_Tick::levelChangeMidAttempt()
{
    window->FregInstab = 1;
    window->VoltInstab = 1;
    tick(window, 10);
    // Ten ticks move the speed cursor from 0 to 10, so the last value used was entry 9.
    QVERIFY(sameBits(window->runningSpeed, window->RunSpeedRefL1.at(9)));
    window->FregInstab = 3; // as the settings window stores it
    window->VoltInstab = 0;
    tick(window);
    // The new level reads its own table at the same cursor, entry 10, without restarting the
    // cursor.
    QVERIFY(sameBits(window->runningSpeed, window->RunSpeedRefL3.at(10)));
    QCOMPARE(window->RunningVolt, 21.0);
    // At voltage level 0 the bus holds 21 kV and its cursor stays at 16, that is 6 plus ten ticks.
    QCOMPARE(window->RunningVoltPos, 16); // stands still at level 0
    window->VoltInstab = 2;
    tick(window);
    // Level 2 resumes at the cursor where level 0 left it, entry 16.
    QVERIFY(sameBits(window->RunningVolt, window->RunVoltRefL2.at(16)));
    QCOMPARE(window->TurbMode, QStringLiteral("TURNING")); // no reset
}

VALMORA_TEST_MAIN(tst_Tick)
#include "tst_tick.moc"
