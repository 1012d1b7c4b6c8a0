#include "app/mainwindow.h"

void MainWindow::TurbineRunUpButton_Action(BevelButton *) {}
void MainWindow::SyncOnButton_Action(QPushButton *) {}
void MainWindow::SyncOffButton_Action(QPushButton *) {}
void MainWindow::SpeedButtonUP_Action(QPushButton *) {}
void MainWindow::SpeedButtonDOWN_Action(QPushButton *) {}
void MainWindow::ExcitButtonUP_Action(QPushButton *) {}
void MainWindow::ExcitButtonDOWN_Action(QPushButton *) {}
void MainWindow::TapButtonUP_Action(QPushButton *) {}
void MainWindow::TapButtonDOWN_Action(QPushButton *) {}
void MainWindow::CBCloseButton_Action(QPushButton *) {}
void MainWindow::CBOpenButton_Action(BevelButton *) {}
