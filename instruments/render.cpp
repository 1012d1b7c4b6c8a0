/*
 * Renders meters at the window's current device pixel ratio and sets up the canvases that show
 * them.
 */
#include "app/canvas.h"
#include "app/mainwindow.h"

#include "instruments/meterpictures.h"

QImage MainWindow::Render(int meterKind, double value)
{
    return RenderMeter(meterKind, value, devicePixelRatioF());
}

void MainWindow::out_Open(Canvas *sender)
{
    sender->DoubleBuffer = false;
    sender->EraseBackground = false;
    sender->setTransparent(false);
}
