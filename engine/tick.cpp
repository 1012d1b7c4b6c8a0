#include "app/mainwindow.h"

#include "app/canvas.h"
#include "app/label.h"
#include "app/lampcolors.h"
#include "app/numbertext.h"
#include "app/rectangle.h"
#include "app/windowtimer.h"
#include "dialogs/resultwindow.h"

#include <QPushButton>
#include <QScopedValueRollback>

namespace {

constexpr double NominalSpeed = 3000;
constexpr double NominalVolt = 21;
constexpr int LastCursor = 108;
constexpr double FullSpeed = 2900;
constexpr double FsnlLampSpeed = 2995;
constexpr double OverspeedLimit = 3300;
constexpr double AngleFactor = 10;
constexpr double StepLimit = 100;

// Level 0 holds the bus at its nominal value; levels 1 to 3 step through their
// table. The three tables of a quantity share one cursor.
void followBus(int level, double nominal, double &value, int &cursor,
               const QVector<double> &level1, const QVector<double> &level2, const QVector<double> &level3)
{
    const QVector<double> *table = nullptr;
    switch (level) {
    case 0:
        value = nominal;
        return;
    case 1:
        table = &level1;
        break;
    case 2:
        table = &level2;
        break;
    case 3:
        table = &level3;
        break;
    default:
        return;
    }
    value = table->at(cursor);
    if (++cursor > LastCursor)
        cursor = 0;
}

} // namespace

double MainWindow::generatorVoltage() const
{
    return (24.5 - TapPos * 0.5) + ExcitPos * 0.04;
}

// The lit "Excitation ON" lamp is what says the generator's values are live.
bool MainWindow::excitationLampLit() const
{
    return Rectangle3()->FillColor() == LampLit();
}

void MainWindow::generatorReadOut(bool enableExcitation)
{
    Label24()->setText(StringFormat(incomingSpeed / 60, QStringLiteral("#.00")));
    Gauge(1)->setBackdrop(Render(2, incomingVolt));
    Gauge(3)->setBackdrop(Render(3, incomingSpeed / 60));
    incomingVolt = generatorVoltage();
    if (enableExcitation) {
        ExcitButtonUP()->setEnabled(true);
        ExcitButtonDOWN()->setEnabled(true);
    }
    Label14()->setText(StringFormat(incomingVolt, QStringLiteral("#.0")));
    Label15()->setText(PlainText(TapPos));
}

void MainWindow::blankReadOut()
{
    Label24()->setText(QStringLiteral("--"));
    Gauge(1)->setBackdrop(Render(2, 0));
    Gauge(3)->setBackdrop(Render(3, 0));
}

void MainWindow::lampGatedReadOut(bool enableExcitation)
{
    if (excitationLampLit())
        generatorReadOut(enableExcitation);
    else
        blankReadOut();
}

void MainWindow::UpdateTimer_Action(WindowTimer *)
{
    // While the trip report is open the plant stands still: its lamps stay as the
    // trip left them and no second trip can be raised on top of the first.
    if (tripReportOpen)
        return;

    const bool sync = TurbMode == QLatin1String("SYNC");

    // 1. Click-acceleration counters decay.
    TESTsp = TESTsp > 0 ? TESTsp - 1 : 0;
    TESTdownsp = TESTdownsp > 0 ? TESTdownsp - 1 : 0;

    // 2, 3. The bus.
    followBus(FregInstab, NominalSpeed, runningSpeed, RunningSpeedPos, RunSpeedRefL1, RunSpeedRefL2, RunSpeedRefL3);
    followBus(VoltInstab, NominalVolt, RunningVolt, RunningVoltPos, RunVoltRefL1, RunVoltRefL2, RunVoltRefL3);

    // 4. Automatic run-up.
    if (TurbMode == QLatin1String("RUNUP")) {
        if (SP < 2920)
            SP += 50;
        else if (SP < 2950)
            SP += 10;
        else if (SP < double(RunUpTarget))
            SP += 5;
    }

    // 5. Bus read-outs.
    Label19()->setText(StringFormat(runningSpeed / 60, QStringLiteral("#.00")));
    Label12()->setText(StringFormat(RunningVolt, QStringLiteral("#.0")));

    // 6. Speed controller.
    preerror = error;
    error = SP - PV;
    integral = error * Dt + integral;
    derivative = (error - preerror) / Dt;
    output = error * Kp + integral * Ki + derivative * Kd;
    PV = PV + output * 0.2 - PV * 0.1;

    // 7. With the breaker closed the generator shows the bus's values.
    if (sync) {
        Label24()->setText(StringFormat(runningSpeed / 60, QStringLiteral("#.00")));
        Label14()->setText(StringFormat(RunningVolt, QStringLiteral("#.0")));
    }

    // 8.
    incomingSpeed = PV;

    // 9. Run-up lamps.
    if (PV < FullSpeed && PV > 40) {
        Rectangle1()->setFillColor(LampOff());
        Rectangle2()->setFillColor(LampLit());
    }

    // 10. Full speed.
    if (PV > FullSpeed && !sync) {
        TurbMode = QStringLiteral("FSNL");
        if (!SyncON) {
            SyncOnButton()->setEnabled(true);
            lampGatedReadOut(true);
            Rectangle2()->setFillColor(LampOff());
            Rectangle3()->setFillColor(LampLit());
        }
    } else {
        SpeedButtonUP()->setEnabled(false);
        SpeedButtonDOWN()->setEnabled(false);
        SyncON = false;
        SyncOnButton()->setEnabled(false);
        SyncOffButton()->setEnabled(false);
    }

    // 11. Run-up complete.
    if (PV > double(RunUpTarget - 10) && !sync) {
        SpeedButtonUP()->setEnabled(true);
        SpeedButtonDOWN()->setEnabled(true);
        Rectangle4()->setFillColor(LampLit());
        lampGatedReadOut();
    }

    // 12. FSNL lamp.
    if (PV > FsnlLampSpeed && !sync) {
        Rectangle4()->setFillColor(LampOff());
        Rectangle5()->setFillColor(LampLit());
        lampGatedReadOut();
    }

    // 13. Synchroscope.
    if (sync) {
        SyncClockPos = 0;
        Rectangle4()->setFillColor(LampOff());
        Rectangle5()->setFillColor(LampOff());
        Rectangle6()->setFillColor(LampLit());
        TurbMode = QStringLiteral("SYNC");
    } else {
        SpeedDiff = (runningSpeed - incomingSpeed) * AngleFactor;
        if (SyncON) {
            if (SpeedDiff < StepLimit)
                SyncClockPos = SyncClockPos - SpeedDiff;
            else
                SyncClockPos = SyncClockPos - StepLimit;
        }
        // Six corrections each way and no remainder: a very fast generator
        // leaves the dial's range, and the dial and the closing see that angle.
        for (int i = 0; i < 6; ++i)
            if (SyncClockPos < 0)
                SyncClockPos += 360;
        for (int i = 0; i < 6; ++i)
            if (SyncClockPos > 360)
                SyncClockPos -= 360;
    }

    // 14. Meters.
    out()->setBackdrop(Render(1, SyncClockPos));
    Gauge(0)->setBackdrop(Render(2, RunningVolt));
    Gauge(2)->setBackdrop(Render(3, runningSpeed / 60));
    Gauge(5)->setBackdrop(Render(6, TapPos));
    CanvasGauge()->Refresh(true);

    // 15. Overspeed trip. Over an open closing report it is not raised: that
    // attempt already has its report, and the reset follows it.
    if (incomingSpeed > OverspeedLimit && !closingReportOpen) {
        Rectangle1()->setFillColor(LampOff());
        Rectangle2()->setFillColor(LampOff());
        Rectangle3()->setFillColor(LampOff());
        Rectangle4()->setFillColor(LampOff());
        Rectangle5()->setFillColor(LampOff());
        Rectangle6()->setFillColor(LampOff());
        Rectangle9()->setFillColor(LampLit());
        ResultOther = QStringLiteral("Turbine Overspeed TRIP - try again");
        {
            const QScopedValueRollback<bool> open(tripReportOpen, true);
            ResultWindow::instance()->ShowModalWithin(this);
        }
        Initialise();
    }
}
