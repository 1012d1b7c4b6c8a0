#include "app/mainwindow.h"

#include "app/canvas.h"
#include "app/windowtimer.h"
#include "dialogs/resultwindow.h"
#include "dialogs/settingswindow.h"

#include <QApplication>
#include <QRadioButton>
#include <QScopedValueRollback>

void MainWindow::Event_Open()
{
    UpdateTimer()->setEnabled(false);
    DelayTimer()->setEnabled(false);

    runningSpeed = 3000;
    RunningVolt = 21;

    // The first attempt runs with heavy instability on both quantities. The
    // settings window is made here but not shown; the levels are stored here
    // too, so they hold whether or not selecting an option reports it.
    SettingsWindow *settings = SettingsWindow::instance();
    settings->FreqButton4()->setChecked(true);
    settings->VoltButton4()->setChecked(true);
    FregInstab = 3;
    VoltInstab = 3;

    Initialise();

    values = 0;
    out()->setBackdrop(Render(1, values));
}

void MainWindow::DelayTimer_Action(WindowTimer *)
{
    DelayTimer()->setEnabled(false);
    // A trip after "CLOSE" has already reported and ended this attempt.
    if (!closingPending || reportOpen())
        return;
    closingPending = false;
    {
        const QScopedValueRollback<bool> open(closingReportOpen, true);
        ResultWindow::instance()->ShowModalWithin(this);
    }
    Initialise();
}

void MainWindow::QuitButton_Action(QPushButton *)
{
    UpdateTimer()->setEnabled(false);
    QApplication::quit();
}

void MainWindow::SettingButton_Action(QPushButton *)
{
    SettingsWindow::instance()->ShowModalWithin(this);
}
