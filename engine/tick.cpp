#include "app/mainwindow.h"

void MainWindow::UpdateTimer_Action(WindowTimer *)
{
}
