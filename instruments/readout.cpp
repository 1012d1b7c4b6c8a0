#include "app/canvas.h"
#include "app/mainwindow.h"
#include "instruments/readoutdigits.h"
#include "instruments/readoutimages.h"

#include <QByteArray>
#include <QPainter>

namespace {

// Nothing is kept between paints: each one decodes the picture it draws.
QImage decodePicture(const char *base64)
{
    // fromBase64 skips the line feeds between the text's lines.
    return QImage::fromData(QByteArray::fromBase64(QByteArray(base64)), "PNG");
}

// Draws the whole picture stretched over the whole canvas. The painter's own
// filter samples only a few source pixels per target pixel, which leaves the
// big digit pictures jagged when they shrink to a tenth; so the picture is
// first averaged down to the device pixels it will cover (twice as many on a
// high-density screen), and that copy is drawn.
void drawStretched(QPainter &g, const Canvas *canvas, const QImage &picture)
{
    const QRectF target(0, 0, canvas->width(), canvas->height());
    const QTransform toDevice = g.deviceTransform();
    QImage source = picture;
    if (toDevice.type() <= QTransform::TxScale) {
        const QSize devicePixels = QSizeF(target.width() * qAbs(toDevice.m11()),
                                          target.height() * qAbs(toDevice.m22())).toSize();
        source = picture.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    g.save();
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(target, source, QRectF(source.rect()));
    g.restore();
}

} // namespace

void MainWindow::CanvasGauge_Paint(Canvas *sender, QPainter &g)
{
    drawStretched(g, sender, decodePicture(BezelImage));
}

void MainWindow::Digit_Paint(Canvas *sender, QPainter &g)
{
    drawStretched(g, sender, decodePicture(DigitImage[digitPictureFor(sender->Index(), PV)]));
}
