#include "app/mainwindow.h"

void MainWindow::Initialise()
{
}
