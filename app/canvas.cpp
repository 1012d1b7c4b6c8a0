#include "app/canvas.h"

#include <QMetaMethod>
#include <QPainter>

namespace {

QRect logicalRect(const QImage &picture)
{
    return picture.isNull() ? QRect() : QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize());
}

} // namespace

// Shows the canvas's backdrop as a child of the picture's size that paints
// every one of its pixels. A new picture then repaints only this child: not
// the canvas, and not the controls that a transparent canvas lets show through.
class Canvas::BackdropView : public QWidget
{
public:
    explicit BackdropView(Canvas *canvas)
        : QWidget(canvas), canvas(canvas)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), canvas->Backdrop()); // logical size from the picture's pixel ratio
    }

private:
    Canvas *const canvas;
};

Canvas::Canvas(int index, QWidget *parent)
    : QWidget(parent), index(index)
{
    setFocusPolicy(Qt::NoFocus);
}

// Only an opaque picture with nothing painted over it can stand as a child of
// its own; anything else the canvas paints itself.
bool Canvas::backdropStandsAlone() const
{
    return !backdrop.isNull() && !backdrop.hasAlphaChannel() && !isSignalConnected(QMetaMethod::fromSignal(&Canvas::Paint));
}

void Canvas::setBackdrop(const QImage &picture)
{
    // A picture alike to the last, pixel for pixel, changes nothing on screen;
    // comparing costs far less than repainting.
    const bool alike = picture.devicePixelRatio() == backdrop.devicePixelRatio() && picture == backdrop;
    const QRect before = logicalRect(backdrop);
    const QRect after = logicalRect(picture);
    const bool viewed = view && !view->isHidden();
    backdrop = picture;
    if (alike)
        return;
    updateOpaqueness();

    if (!backdropStandsAlone()) {
        if (view)
            view->hide();
        update(before | after);
        return;
    }
    if (!view) {
        view = new BackdropView(this);
        view->lower(); // under any control placed on the canvas
    }
    view->setGeometry(after);
    view->show();
    view->update();
    // What the old picture covered and the new one does not is the canvas's own again.
    update(viewed ? QRegion(before).subtracted(after) : QRegion(before));
}

void Canvas::setTransparent(bool on)
{
    transparent = on;
    updateOpaqueness();
    update();
}

// A canvas that covers every one of its pixels itself spares Qt from painting
// the controls beneath it first, which a transparent canvas needs.
void Canvas::updateOpaqueness()
{
    const bool backdropCovers = !backdrop.hasAlphaChannel() && logicalRect(backdrop).contains(rect());
    setAttribute(Qt::WA_OpaquePaintEvent, !transparent || backdropCovers);
}

void Canvas::Refresh(bool)
{
    // Every paint redraws the whole canvas, so there is never a stale background to keep.
    update();
}

void Canvas::resizeEvent(QResizeEvent *)
{
    updateOpaqueness();
}

void Canvas::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!transparent)
        painter.fillRect(rect(), palette().window());
    if (!backdrop.isNull() && (!view || view->isHidden()))
        painter.drawImage(QPointF(0, 0), backdrop); // logical size from the picture's pixel ratio
    emit Paint(this, painter);
}
