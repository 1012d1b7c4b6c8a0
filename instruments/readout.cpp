#include "app/canvas.h"
#include "app/embeddedpicture.h"
#include "app/mainwindow.h"
#include "instruments/readoutdigits.h"
#include "instruments/readoutimages.h"

#include <QPainter>

// Nothing is kept between paints: each one decodes the picture it draws,
// averaged straight down to the device pixels of its canvas.

void MainWindow::CanvasGauge_Paint(Canvas *sender, QPainter &g)
{
    EmbeddedPicture::drawStretched(g, QRectF(0, 0, sender->width(), sender->height()), BezelImage, "BezelImage");
}

void MainWindow::Digit_Paint(Canvas *sender, QPainter &g)
{
    const int picture = digitPictureFor(sender->Index(), PV);
    EmbeddedPicture::drawStretched(g, QRectF(0, 0, sender->width(), sender->height()), DigitImage[picture], "DigitImage", picture);
}
