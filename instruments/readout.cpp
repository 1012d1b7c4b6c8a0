#include "app/canvas.h"
#include "app/mainwindow.h"

void MainWindow::CanvasGauge_Paint(Canvas *, QPainter &)
{
}

void MainWindow::Digit_Paint(Canvas *, QPainter &)
{
}
