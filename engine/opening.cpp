#include "app/mainwindow.h"

#include "app/windowtimer.h"

#include <QApplication>

void MainWindow::Event_Open()
{
    UpdateTimer()->setEnabled(false);
    DelayTimer()->setEnabled(false);
}

void MainWindow::DelayTimer_Action(WindowTimer *)
{
}

void MainWindow::QuitButton_Action(QPushButton *)
{
    UpdateTimer()->setEnabled(false);
    QApplication::quit();
}

void MainWindow::SettingButton_Action(QPushButton *)
{
}
