// The trainee's buttons: start, synchroscope, speed, excitation, tap, breaker;
// and a long seeded run of random presses and ticks.

#include "tests/testmain.h"
#include "tests/tst_enginefixture.h"

#include <QRandomGenerator>
#include <QScopeGuard>

#include <cmath>

using namespace EngineFixture;

// One MainWindow serves the whole test case. Before each test, init() restores a steady attempt
// and clears both speed-button counters, and cleanup() stops the timers and checks that no stray
// top-level window remains.
class tst_OperatorControls : public QObject
{
    Q_OBJECT

private:
    MainWindow *window = nullptr;
    void fullSpeed(double rpm);
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

private slots:
    // A single window from quietWindow() is reused by every test, so each test depends on init()
    // to put it back into a known state.
    void initTestCase() { window = quietWindow(); }
    void init()
    {
        steadyAttempt(window);
        // The raise and lower counters carry press history from one click to the next, so they are
        // zeroed to make each test's first click a single press.
        window->TESTsp = 0;
        window->TESTdownsp = 0;
    }
    void cleanup()
    {
        stopTimers(window);
        // Any window left open, such as a report, fails the test, and the message lists the
        // windows.
        QVERIFY2(strayWindows().isEmpty(), qPrintable(strayWindows().join(u", ")));
    }

    void start();
    void synchroscopeButtons();
    void speedSteps_data();
    void speedSteps();
    void counterDecay();
    void fiveQuickRaises();
    void lowerNeedsFullSpeed_data();
    void lowerNeedsFullSpeed();
    void tap_data();
    void tap();
    void excitation_data();
    void excitation();
    void closeRecordsTheResult();
    void closeRightAfterOnOrOff_data();
    void closeRightAfterOnOrOff();
    void openDoesNothing();

    void randomOperator_data();
    void randomOperator();
};

// Puts the turbine at the given speed in FSNL mode with a run-up target of 2950 and Rectangle1
// off. Two ticks then leave Rectangle3 lit and the speed raise button enabled, which the tests
// below rely on.
void tst_OperatorControls::fullSpeed(double rpm)
{
    holdSpeed(window, rpm);
    window->TurbMode = QStringLiteral("FSNL");
    window->RunUpTarget = 2950;
    window->Rectangle1()->setFillColor(LampOff()); // as the run-up leaves it
    tick(window, 2); // excited, with every full-speed button enabled
    QCOMPARE(lampOf(window->Rectangle3()), Lamp::Lit);
    QVERIFY(window->SpeedButtonUP()->isEnabled());
}

void tst_OperatorControls::start()
{
    QVERIFY(window->TurbineRunUpButton()->isEnabled());
    // A run-up press sets the mode to RUNUP and the set point to 105, and disables the button. One
    // tick then takes the set point to 155 and PV above 35.
    click(window->TurbineRunUpButton());
    QCOMPARE(window->TurbMode, QStringLiteral("RUNUP"));
    QCOMPARE(window->SP, 105.0);
    QVERIFY(!window->TurbineRunUpButton()->isEnabled());
    tick(window);
    QCOMPARE(window->SP, 155.0);
    QVERIFY(window->PV > 35);
}

void tst_OperatorControls::synchroscopeButtons()
{
    fullSpeed(2990);
    // The clock is set away from zero so the next check shows that pressing ON resets it to 0.
    window->SyncClockPos = 77;
    click(window->SyncOnButton());
    QVERIFY(window->SyncON);
    QCOMPARE(window->SyncClockPos, 0.0);
    QVERIFY(!window->SyncOnButton()->isEnabled());
    QVERIFY(window->SyncOffButton()->isEnabled());
    QVERIFY(window->CBCloseButton()->isEnabled());

    tick(window);
    // At 2990 rpm one tick moves the synchroscope clock from 0 to 260.
    QVERIFY(std::fabs(window->SyncClockPos - 260) < 1e-6);
    click(window->SyncOffButton());
    QVERIFY(!window->SyncON);
    QCOMPARE(window->SyncClockPos, 0.0);
    QVERIFY(window->SyncOnButton()->isEnabled());
    QVERIFY(!window->SyncOffButton()->isEnabled());
    QVERIFY(window->CBCloseButton()->isEnabled()); // "OFF" leaves the breaker ready
    tick(window, 3);
    // With the synchroscope off, ticks leave the clock at 0.
    QCOMPARE(window->SyncClockPos, 0.0);
}

void tst_OperatorControls::speedSteps_data()
{
    QTest::addColumn<bool>("raise");
    QTest::addColumn<int>("ticksBetween"); // -1: a single click
    QTest::addColumn<double>("step");      // of the last click, rpm
    QTest::addColumn<double>("counter");   // after the last click

    // In every raise row the step is 0.35 times the counter (0.56 = 0.35 x 1.6, 1.12 = 0.35 x
    // 3.2). In every lower row it is 0.25 times the counter (0.325 = 0.25 x 1.3).
    QTest::newRow("INC single") << true << -1 << 0.56 << 1.6;
    QTest::newRow("INC again at once") << true << 0 << 1.12 << 3.2;
    // The counter falls by 1 per tick, so a raise a tick later finds 1.6 - 1 = 0.6, adds 1.6 and
    // reaches 2.2. Two ticks later it finds -0.4 and reaches 1.2.
    QTest::newRow("INC again a tick later") << true << 1 << 0.77 << 2.2;
    QTest::newRow("INC again two ticks later") << true << 2 << 0.42 << 1.2;
    // By the third tick the counter has returned to 0, so the press acts like a single one.
    QTest::newRow("INC again three ticks later") << true << 3 << 0.56 << 1.6;
    QTest::newRow("INC again ten ticks later") << true << 10 << 0.56 << 1.6;
    QTest::newRow("DEC single") << false << -1 << -0.325 << 1.3;
    QTest::newRow("DEC again at once") << false << 0 << -0.65 << 2.6;
    QTest::newRow("DEC again a tick later") << false << 1 << -0.4 << 1.6;
    QTest::newRow("DEC again two ticks later") << false << 2 << -0.15 << 0.6;
    QTest::newRow("DEC again three ticks later") << false << 3 << -0.325 << 1.3;
}

void tst_OperatorControls::speedSteps()
{
    QFETCH(bool, raise);
    QFETCH(int, ticksBetween);
    QFETCH(double, step);
    QFETCH(double, counter);

    fullSpeed(2990);
    QPushButton *button = raise ? window->SpeedButtonUP() : window->SpeedButtonDOWN();
    QVERIFY(button->isEnabled());
    // A ticksBetween of -1 means only the measured click. A value of 0 means a first click
    // immediately before the measured one.
    if (ticksBetween >= 0) {
        click(button);
        tick(window, ticksBetween);
    }
    const double before = window->SP;
    click(button);
    // On failure the message prints the actual step with 17 significant digits.
    QVERIFY2(std::fabs(window->SP - before - step) < 1e-9, qPrintable(QString::number(window->SP - before, 'g', 17)));
    QVERIFY(std::fabs((raise ? window->TESTsp : window->TESTdownsp) - counter) < 1e-9);
    // Each button drives only its own counter, so the other one must stay at 0.
    QCOMPARE(raise ? window->TESTdownsp : window->TESTsp, 0.0); // the other button's counter
}

void tst_OperatorControls::counterDecay()
{
    fullSpeed(2990);
    click(window->SpeedButtonUP());
    click(window->SpeedButtonDOWN());
    // Raise goes 1.6 to 0.6 to -0.4, then is held at 0. Lower goes 1.3 to 0.3 to -0.7, then 0. The
    // counter drops by 1 per tick and is cleared once it has gone below zero.
    const double up[] = {0.6, -0.4, 0, 0};
    const double down[] = {0.3, -0.7, 0, 0};
    for (int i = 0; i < 4; ++i) {
        tick(window);
        QVERIFY2(std::fabs(window->TESTsp - up[i]) < 1e-9, qPrintable(QString::number(window->TESTsp)));
        QVERIFY2(std::fabs(window->TESTdownsp - down[i]) < 1e-9, qPrintable(QString::number(window->TESTdownsp)));
    }
}

void tst_OperatorControls::fiveQuickRaises()
{
    fullSpeed(2990);
    const double before = window->SP;
    for (int i = 0; i < 5; ++i)
        click(window->SpeedButtonUP());
    // Back-to-back raises see counters of 1.6, 3.2, 4.8, 6.4 and 8.0, so the steps 0.56 + 1.12 +
    // 1.68 + 2.24 + 2.8 add up to 8.4.
    QVERIFY(std::fabs(window->SP - before - 8.4) < 1e-9);
}

void tst_OperatorControls::lowerNeedsFullSpeed_data()
{
    QTest::addColumn<double>("generator");
    QTest::addColumn<bool>("acts");
    QTest::newRow("at 2900") << 2900.0 << false;
    QTest::newRow("just above 2900") << 2900.001 << true;
    QTest::newRow("turning gear") << 35.0 << false;
}

// The lower button has a guard of its own; the raise button has none.
void tst_OperatorControls::lowerNeedsFullSpeed()
{
    QFETCH(double, generator);
    QFETCH(bool, acts);
    window->incomingSpeed = generator;
    window->SP = 2950;
    // The action handlers are called directly, so the buttons' enabled state plays no part. The
    // lower step applies only when incomingSpeed is strictly above 2900.
    window->SpeedButtonDOWN_Action(window->SpeedButtonDOWN());
    QCOMPARE(window->SP, acts ? 2950 - 0.325 : 2950.0);
    QCOMPARE(window->TESTdownsp, acts ? 1.3 : 0.0);
    window->SpeedButtonUP_Action(window->SpeedButtonUP());
    // The raise step applies even at 35 rpm.
    QVERIFY(window->SP > (acts ? 2950 - 0.325 : 2950.0));
}

void tst_OperatorControls::tap_data()
{
    QTest::addColumn<int>("startTap");
    QTest::addColumn<bool>("excited");
    QTest::addColumn<bool>("raise");
    QTest::addColumn<int>("endTap");

    QTest::newRow("INC 7 to 8, not excited") << 7 << false << true << 8;
    QTest::newRow("INC 7 to 8, excited") << 7 << true << true << 8;
    QTest::newRow("INC 12 to 13") << 12 << true << true << 13;
    QTest::newRow("INC at 13") << 13 << true << true << 13;
    QTest::newRow("DEC 2 to 1, not excited") << 2 << false << false << 1;
    QTest::newRow("DEC at 1") << 1 << false << false << 1;
    QTest::newRow("DEC 8 to 7, excited") << 8 << true << false << 7;
}

void tst_OperatorControls::tap()
{
    QFETCH(int, startTap);
    QFETCH(bool, excited);
    QFETCH(bool, raise);
    QFETCH(int, endTap);

    window->TapPos = startTap;
    window->ExcitPos = 10;
    window->incomingVolt = -1; // only a moving tap recomputes it
    // Rectangle3's fill stands for "excited", and Rectangle7 starts lit. The two labels get marker
    // texts that show whether a press rewrote them.
    window->Rectangle3()->setFillColor(excited ? LampLit() : LampOff());
    window->Rectangle7()->setFillColor(LampLit());
    window->Label14()->setText(QStringLiteral("volts"));
    window->Label15()->setText(QStringLiteral("tap"));

    QPushButton *button = raise ? window->TapButtonUP() : window->TapButtonDOWN();
    QVERIFY(button->isEnabled());
    click(button);

    QCOMPARE(window->TapPos, endTap);
    QCOMPARE(lampOf(window->Rectangle7()), Lamp::Lit);
    QCOMPARE(lampOf(window->Rectangle8()), Lamp::Off);
    // At a limit (13 going up, 1 going down) the press changes nothing: the voltage and both
    // labels keep their markers.
    if (endTap == startTap) {
        QCOMPARE(window->incomingVolt, -1.0);
        QCOMPARE(window->Label14()->text(), QStringLiteral("volts"));
        QCOMPARE(window->Label15()->text(), QStringLiteral("tap"));
        return;
    }
    // The voltage must equal (24.5 - tap x 0.5) + excitation x 0.04 bit for bit. For tap 8 and
    // excitation 10 that is 20.5 + 0.4. The label shows "0" instead of the value when not excited.
    QVERIFY(sameBits(window->incomingVolt, (24.5 - endTap * 0.5) + 10 * 0.04));
    QCOMPARE(window->Label14()->text(), excited ? PlainText(window->incomingVolt) : QStringLiteral("0"));
    QCOMPARE(window->Label15()->text(), QString::number(endTap));
}

void tst_OperatorControls::excitation_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("presses"); // '+' INC, '-' DEC
    QTest::addColumn<int>("end");
    QTest::addColumn<bool>("upperLit");
    QTest::addColumn<bool>("lowerLit");

    // Excitation stays between 1 and 20. At 20 Rectangle7 is lit, at 1 Rectangle8 is lit, and any
    // position between leaves both off.
    QTest::newRow("19 +") << 19 << "+" << 20 << true << false;
    QTest::newRow("20 + stays") << 20 << "+" << 20 << true << false;
    QTest::newRow("20 + + stays") << 20 << "++" << 20 << true << false;
    QTest::newRow("20 + -") << 20 << "+-" << 19 << false << false;
    QTest::newRow("20 -") << 20 << "-" << 19 << false << false;
    QTest::newRow("2 -") << 2 << "-" << 1 << false << true;
    QTest::newRow("1 - stays") << 1 << "-" << 1 << false << true;
    QTest::newRow("1 - +") << 1 << "-+" << 2 << false << false;
    QTest::newRow("10 + +") << 10 << "++" << 12 << false << false;
    // After the '-' press, which stays at 1, the '+' presses outnumber the 19 steps up to 20, so
    // the sweep also tests the top limit.
    QTest::newRow("full sweep up") << 1 << "-+++++++++++++++++++++" << 20 << true << false;
}

void tst_OperatorControls::excitation()
{
    QFETCH(int, start);
    QFETCH(QString, presses);
    QFETCH(int, end);
    QFETCH(bool, upperLit);
    QFETCH(bool, lowerLit);

    fullSpeed(2990);
    QVERIFY(window->ExcitButtonUP()->isEnabled());
    window->ExcitPos = start;
    window->TapPos = 5;
    window->Label14()->setText(QStringLiteral("volts"));
    for (QChar press : presses)
        click(press == u'+' ? window->ExcitButtonUP() : window->ExcitButtonDOWN());

    QCOMPARE(window->ExcitPos, end);
    QCOMPARE(lampOf(window->Rectangle7()), upperLit ? Lamp::Lit : Lamp::Off);
    QCOMPARE(lampOf(window->Rectangle8()), lowerLit ? Lamp::Lit : Lamp::Off);
    if (end != start) {
        // With tap 5 the voltage is 22 + excitation x 0.04, so for 20 it is 22 + 0.8.
        QVERIFY(sameBits(window->incomingVolt, (24.5 - 5 * 0.5) + end * 0.04));
        QCOMPARE(window->Label14()->text(), PlainText(window->incomingVolt));
    } else if (!presses.contains(u'+') || !presses.contains(u'-')) {
        QCOMPARE(window->Label14()->text(), QStringLiteral("volts"));
    }
}

void tst_OperatorControls::closeRecordsTheResult()
{
    fullSpeed(2998);
    click(window->SyncOnButton());
    // At 2998 rpm, three ticks after ON take the clock to 300.
    tick(window, 3);
    QVERIFY(std::fabs(window->SyncClockPos - 300) < 1e-6);
    window->incomingVolt = 20.7; // 0.3 kV under the bus
    const double phase = window->SyncClockPos;

    // Pressing CLOSE records the speed and voltage results, 2 and 0.3 for these inputs, along with
    // the phase as it was, and resets the clock. It also sets the mode to SYNC, disables CLOSE and
    // starts the 2000 ms DelayTimer.
    click(window->CBCloseButton());
    QVERIFY(std::fabs(window->ResultSpeed - 2) < 1e-9);
    QVERIFY(std::fabs(window->ResultVolt - 0.3) < 1e-9);
    QCOMPARE(window->ResultPhase, phase);
    QCOMPARE(window->SyncClockPos, 0.0);
    QCOMPARE(window->TurbMode, QStringLiteral("SYNC"));
    QVERIFY(!window->CBCloseButton()->isEnabled());
    QVERIFY(window->DelayTimer()->Enabled());
    QCOMPARE(window->DelayTimer()->Period(), 2000);
    QVERIFY(!ResultWindow::existing()); // the report comes two seconds later
}

void tst_OperatorControls::closeRightAfterOnOrOff_data()
{
    QTest::addColumn<bool>("offFirst");
    QTest::newRow("ON, CLOSE") << false;
    QTest::newRow("ON, ticks, OFF, ticks, CLOSE") << true;
}

void tst_OperatorControls::closeRightAfterOnOrOff()
{
    QFETCH(bool, offFirst);
    fullSpeed(2995.5);
    tick(window, 2);
    window->SyncClockPos = 45;
    click(window->SyncOnButton());
    if (offFirst) {
        tick(window, 3);
        QVERIFY(window->SyncClockPos != 0);
        click(window->SyncOffButton());
        tick(window, 3);
    }
    QVERIFY(window->CBCloseButton()->isEnabled());
    click(window->CBCloseButton());
    // The phase recorded is 0 in both cases: right after ON the clock was just reset, and after
    // OFF ticks leave it at 0.
    QCOMPARE(window->ResultPhase, 0.0);
}

void tst_OperatorControls::openDoesNothing()
{
    QVERIFY(!window->CBOpenButton()->isEnabled());
    fullSpeed(2990);
    QVERIFY(!window->CBOpenButton()->isEnabled()); // nothing ever enables it
    const QString mode = window->TurbMode;
    const double sp = window->SP, angle = window->SyncClockPos;
    const QString lamps = stepLamps(window);
    // The OPEN handler is called directly because the button is never enabled. Mode, set point,
    // clock, step lamps and DelayTimer must all be unchanged afterwards.
    window->CBOpenButton_Action(window->CBOpenButton());
    QCOMPARE(window->TurbMode, mode);
    QCOMPARE(window->SP, sp);
    QCOMPARE(window->SyncClockPos, angle);
    QCOMPARE(stepLamps(window), lamps);
    QVERIFY(!window->DelayTimer()->Enabled());
}

void tst_OperatorControls::randomOperator_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed : {1u, 20240607u, 777u})
        QTest::addRow("seed %u", seed) << seed;
    // A fresh seed is added as a fourth row, and its value appears in the row name so a failing
    // run can be repeated with the same seed.
    const quint32 fresh = QRandomGenerator::global()->generate();
    QTest::addRow("seed %u", fresh) << fresh;
}

// Random presses, ticks and timer firings, also while a report is open. The
// invariants: positions in range, lamps only lit or off, and exactly one report,
// followed by a reset, for each ended attempt.
void tst_OperatorControls::randomOperator()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    const QString trip = QStringLiteral("Turbine Overspeed TRIP - try again");

    // The watcher counts reports as they appear and records what the window looked like while each
    // report was open and when it closed.
    ReportWatcher reports;
    bool closingPending = false; // "CLOSE" pressed, report not yet shown
    int trips = 0, closingReports = 0, tripsAfterClosing = 0;
    // While a report is open the callback ticks the window 0 to 3 times and, one time in three,
    // fires the DelayTimer handler.
    reports.whileOpen = [&](ResultWindow *) {
        // The timers go on firing while the report is open.
        for (int i = random.bounded(4); i > 0; --i)
            tick(window);
        if (random.bounded(3) == 0)
            window->DelayTimer_Action(window->DelayTimer());
    };

    QPushButton *const buttons[] = {
        window->TurbineRunUpButton(), window->SyncOnButton(), window->SyncOffButton(), window->SpeedButtonUP(),
        window->SpeedButtonDOWN(), window->ExcitButtonUP(), window->ExcitButtonDOWN(), window->TapButtonUP(),
        window->TapButtonDOWN(), window->CBCloseButton(), window->CBOpenButton()};
    const Rectangle *const lamps[] = {window->Rectangle1(), window->Rectangle2(), window->Rectangle3(),
                                      window->Rectangle4(), window->Rectangle5(), window->Rectangle6(),
                                      window->Rectangle7(), window->Rectangle8(), window->Rectangle9()};

    // Painting is not under test here, and a shown panel repaints on every tick.
    window->hide();
    // The guard shows the window again even if a check ends the test early.
    const auto showAgain = qScopeGuard([this] { window->show(); });

    for (int step = 0; step < 20000; ++step) {
        const int before = reports.shown;
        // Of each 100 choices, 55 tick, 38 press a random button, 4 fire a due DelayTimer, 2
        // change the instability levels and 1 jumps the set point.
        const int choice = random.bounded(100);
        enum { Tick, Press, Delay, Levels } kind;
        if (choice < 55) {
            kind = Tick;
            tick(window);
        } else if (choice < 93) {
            kind = Press;
            QPushButton *button = buttons[random.bounded(int(std::size(buttons)))];
            // Whether the press is a closing is taken before the click, since a successful CLOSE
            // disables the button.
            const bool closes = button == window->CBCloseButton() && button->isEnabled();
            // Bursts on the speed raise button now and then drive the turbine to a trip.
            const int times = button == window->SpeedButtonUP() && random.bounded(4) == 0 ? 1 + random.bounded(30) : 1;
            for (int i = 0; i < times; ++i)
                click(button);
            if (closes)
                closingPending = true;
        } else if (choice < 97) {
            kind = Delay;
            if (window->DelayTimer()->Enabled()) // its two seconds are up
                window->DelayTimer_Action(window->DelayTimer());
        } else if (choice < 99) {
            kind = Levels;
            // Each of the two instability levels is set to a random value from 0 to 3.
            window->FregInstab = random.bounded(4);
            window->VoltInstab = random.bounded(4);
        } else {
            // A long run of raise clicks in one go, so that trips also follow closings.
            kind = Press;
            // The set point jumps by 200 to 499 rpm in a single step.
            window->SP += 200 + random.bounded(300);
        }
        // Whatever the step switched on, UpdateTimer is switched off again, so the simulation
        // advances only by the loop's own ticks.
        window->UpdateTimer()->setEnabled(false);

        const int newReports = reports.shown - before;
        // A step may produce at most one report, and no two reports may ever be open at once.
        QVERIFY2(newReports <= 1, qPrintable(QStringLiteral("step %1: %2 reports").arg(step).arg(newReports)));
        QCOMPARE(reports.mostOpen, newReports > 0 ? 1 : reports.mostOpen);
        if (newReports == 1) {
            // A report whose ResultOther text is the trip message counts as a trip; any other
            // report counts as a closing report.
            const bool tripped = reports.lastResultOther == trip;
            if (tripped) {
                ++trips;
                // A trip that comes while a closing is still waiting for its report counts as a
                // trip after a closing.
                tripsAfterClosing += closingPending;
                // A trip report comes only from a tick, and only the last step lamp is lit both
                // while it is open and when it closes.
                QVERIFY2(kind == Tick, qPrintable(QStringLiteral("step %1").arg(step)));
                QCOMPARE(reports.lampsWhileOpen, QStringLiteral("......L"));
                QCOMPARE(reports.lampsAtClose, QStringLiteral("......L"));
            } else {
                ++closingReports;
                // A closing report comes only from a DelayTimer firing after a CLOSE, with the
                // mode still SYNC when the report closes.
                QVERIFY2(kind == Delay && closingPending, qPrintable(QStringLiteral("step %1").arg(step)));
                QCOMPARE(reports.modeAtClose, QStringLiteral("SYNC"));
            }
            closingPending = false;
            // The report is followed by the reset, and by nothing else.
            QCOMPARE(window->TurbMode, QStringLiteral("TURNING"));
            // The reset leaves only the first step lamp lit, ResultOther empty, and the running
            // positions at 0 and 6.
            QCOMPARE(stepLamps(window), QStringLiteral("L......"));
            QCOMPARE(window->ResultOther, QString());
            QCOMPARE(window->RunningSpeedPos, 0);
            QCOMPARE(window->RunningVoltPos, 6);
        } else if (kind == Delay && closingPending) {
            // Firing a due DelayTimer while a closing is pending must produce that closing's
            // report.
            QFAIL(qPrintable(QStringLiteral("step %1: a closing without its report").arg(step)));
        }
        // Outside press steps, a pending closing with no report yet must still have its DelayTimer
        // enabled.
        if (!window->DelayTimer()->Enabled() && closingPending && newReports == 0 && kind != Press)
            QFAIL(qPrintable(QStringLiteral("step %1: a pending closing lost its timer").arg(step)));

        // After every step the tap stays within 1 to 13, the excitation within 1 to 20, and each
        // lamp reads only as lit or off.
        QVERIFY2(window->TapPos >= 1 && window->TapPos <= 13, qPrintable(QString::number(window->TapPos)));
        QVERIFY2(window->ExcitPos >= 1 && window->ExcitPos <= 20, qPrintable(QString::number(window->ExcitPos)));
        for (const Rectangle *lamp : lamps)
            QVERIFY2(lampOf(lamp) != Lamp::Other, qPrintable(QStringLiteral("step %1").arg(step)));
    }
    // Over the whole run, no more than one report was ever open at a time.
    QCOMPARE(reports.mostOpen, reports.shown > 0 ? 1 : 0);
    qDebug("seed %u: %d trips (%d after a closing), %d closings reported", seed, trips, tripsAfterClosing, closingReports);
    // Each seed's 20000 steps must contain at least one trip, one closing report and one trip
    // after a closing. The set-point jumps make the last of these reachable.
    QVERIFY(trips > 0);
    QVERIFY(closingReports > 0);
    QVERIFY(tripsAfterClosing > 0);
}

VALMORA_TEST_MAIN(tst_OperatorControls)
#include "tst_operatorcontrols.moc"
