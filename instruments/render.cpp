#include "app/canvas.h"
#include "app/mainwindow.h"

QImage MainWindow::Render(int, double)
{
    return {};
}

void MainWindow::out_Open(Canvas *)
{
}
