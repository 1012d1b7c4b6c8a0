#include "app/mainwindow.h"

#include "app/bevelbutton.h"
#include "app/label.h"
#include "app/lampcolors.h"
#include "app/numbertext.h"
#include "app/rectangle.h"
#include "app/windowtimer.h"

#include <QPushButton>

void MainWindow::TurbineRunUpButton_Action(BevelButton *)
{
    TurbMode = QStringLiteral("RUNUP");
    SP = 105;
    TurbineRunUpButton()->setEnabled(false);
}

void MainWindow::SyncOnButton_Action(QPushButton *)
{
    SyncON = true;
    SyncClockPos = 0;
    SyncOnButton()->setEnabled(false);
    SyncOffButton()->setEnabled(true);
    CBCloseButton()->setEnabled(true);
}

void MainWindow::SyncOffButton_Action(QPushButton *)
{
    SyncON = false;
    SyncClockPos = 0;
    SyncOffButton()->setEnabled(false);
    SyncOnButton()->setEnabled(true);
}

// Clicks in quick succession move the set point in growing steps: each click
// adds to a counter that the tick lets decay.
void MainWindow::SpeedButtonUP_Action(QPushButton *)
{
    TESTsp = 1.6 + TESTsp;
    SP = 0.35 * TESTsp + SP;
}

void MainWindow::SpeedButtonDOWN_Action(QPushButton *)
{
    if (!(incomingSpeed > 2900))
        return;
    TESTdownsp = 1.3 + TESTdownsp;
    SP = SP - 0.25 * TESTdownsp;
}

void MainWindow::ExcitButtonUP_Action(QPushButton *)
{
    if (ExcitPos < 20) {
        ExcitPos = ExcitPos + 1;
        Rectangle8()->setFillColor(LampOff());
        incomingVolt = generatorVoltage();
        Label14()->setText(PlainText(incomingVolt));
    }
    if (ExcitPos == 20)
        Rectangle7()->setFillColor(LampLit());
}

void MainWindow::ExcitButtonDOWN_Action(QPushButton *)
{
    if (ExcitPos > 1) {
        ExcitPos = ExcitPos - 1;
        Rectangle7()->setFillColor(LampOff());
        incomingVolt = generatorVoltage();
        Label14()->setText(PlainText(incomingVolt));
    }
    if (ExcitPos == 1)
        Rectangle8()->setFillColor(LampLit());
}

// Before the generator is excited the tap still moves, but the voltage read-out
// stays at 0.
void MainWindow::TapButtonUP_Action(QPushButton *)
{
    if (!(TapPos < 13))
        return;
    TapPos = TapPos + 1;
    incomingVolt = generatorVoltage();
    Label14()->setText(excitationLampLit() ? PlainText(incomingVolt) : PlainText(0));
    Label15()->setText(PlainText(TapPos));
}

void MainWindow::TapButtonDOWN_Action(QPushButton *)
{
    if (!(TapPos > 1))
        return;
    TapPos = TapPos - 1;
    incomingVolt = generatorVoltage();
    Label14()->setText(excitationLampLit() ? PlainText(incomingVolt) : PlainText(0));
    Label15()->setText(PlainText(TapPos));
}

// Ends the attempt: the result is taken now and reported two seconds later.
void MainWindow::CBCloseButton_Action(QPushButton *)
{
    CBCloseButton()->setEnabled(false);
    ResultSpeed = runningSpeed - incomingSpeed;
    ResultVolt = RunningVolt - incomingVolt;
    ResultPhase = SyncClockPos;
    SyncClockPos = 0;
    TurbMode = QStringLiteral("SYNC");
    closingPending = true;
    DelayTimer()->setPeriod(2000);
    DelayTimer()->setEnabled(true);
}

// The breaker is never opened again once closed.
void MainWindow::CBOpenButton_Action(BevelButton *)
{
}
