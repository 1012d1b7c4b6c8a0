/*
 * Puts the plant back to the start of an attempt: turning gear, nominal bus, random tap and
 * excitation, lamps and buttons as at rest, fresh disturbance tables and a preset controller.
 * Event_Open, the closing report and the overspeed trip each call it, and it restarts the tick.
 */
#include "app/mainwindow.h"

#include "app/bevelbutton.h"
#include "app/canvas.h"
#include "app/label.h"
#include "app/lampcolors.h"
#include "app/numbertext.h"
#include "app/randomnumbers.h"
#include "app/rectangle.h"
#include "app/windowtimer.h"
#include "engine/disturbancetables.h"

#include <QPushButton>

void MainWindow::Initialise()
{
    TurbMode = QStringLiteral("TURNING");

    // Event_Open stops this timer, so the tick resumes only once this runs.
    UpdateTimer()->setPeriod(500);
    UpdateTimer()->setEnabled(true);

    SyncON = false;
    SpeedDiff = 0;
    runningSpeed = 3000;
    RunningVolt = 21;

    Random random;
    TapPos = random.InRange(1, 13);
    ExcitPos = random.InRange(1, 20);

    Rectangle7()->setFillColor(LampOff());
    Rectangle8()->setFillColor(LampOff());

    // Computed now, but Label14 shows 0 until Rectangle3 lights and generatorReadOut writes the
    // live value.
    incomingVolt = generatorVoltage();
    SyncClockPos = 0;

    Label15()->setText(PlainText(TapPos));
    Label14()->setText(PlainText(0.0));

    SyncOffButton()->setEnabled(false);
    SyncOnButton()->setEnabled(false);
    TurbineRunUpButton()->setEnabled(true);
    CBCloseButton()->setEnabled(false);
    CBOpenButton()->setEnabled(false);
    ExcitButtonUP()->setEnabled(false);
    ExcitButtonDOWN()->setEnabled(false);

    // The tick swaps Rectangle1 for Rectangle2 once PV passes 40.
    Rectangle1()->setFillColor(LampLit());
    Rectangle2()->setFillColor(LampOff());
    Rectangle3()->setFillColor(LampOff());
    Rectangle4()->setFillColor(LampOff());
    Rectangle5()->setFillColor(LampOff());
    Rectangle6()->setFillColor(LampOff());
    Rectangle9()->setFillColor(LampOff());

    RunSpeedRefL1 = SpeedDisturbanceTable(1);
    RunSpeedRefL2 = SpeedDisturbanceTable(2);
    RunSpeedRefL3 = SpeedDisturbanceTable(3);
    RunVoltRefL1 = VoltDisturbanceTable(1);
    RunVoltRefL2 = VoltDisturbanceTable(2);
    RunVoltRefL3 = VoltDisturbanceTable(3);
    RunningSpeedPos = 0;
    // Speed starts at entry 0 and voltage at entry 6; followBus wraps each cursor after entry 108.
    RunningVoltPos = 6;

    blankReadOut();

    // The turning-gear equilibrium: with these values the controller holds the
    // turbine at 35 rpm until "START".
    preerror = 0.00013;
    error = 0.00013;
    SP = 35;
    PV = 34.999999;
    integral = 874.9999;
    Dt = 5;
    derivative = 0;
    output = 17.49999;
    Kp = 1.2;
    Ki = 0.02;
    Kd = 6;

    // The tick's run-up steps SP by 5 up to this target; with 2970, run-up is complete once PV
    // exceeds 2960.
    RunUpTarget = SharedRandom().InRange(2950, 2990);
    ResultOther.clear();

    // A new attempt: a closing of the last one, if still waiting, is void.
    closingPending = false;
}
