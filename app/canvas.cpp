#include "app/canvas.h"

#include <QPainter>

Canvas::Canvas(int index, QWidget *parent)
    : QWidget(parent), index(index)
{
    setFocusPolicy(Qt::NoFocus);
}

namespace {

QRect logicalRect(const QImage &picture)
{
    return picture.isNull() ? QRect() : QRect(QPoint(0, 0), picture.deviceIndependentSize().toSize());
}

} // namespace

void Canvas::setBackdrop(const QImage &picture)
{
    // A picture alike to the last, pixel for pixel, changes nothing on screen;
    // comparing costs far less than repainting. Otherwise only what the old
    // and the new picture cover changes.
    const bool alike = picture.devicePixelRatio() == backdrop.devicePixelRatio() && picture == backdrop;
    const QRect changed = logicalRect(backdrop) | logicalRect(picture);
    backdrop = picture;
    if (alike)
        return;
    updateOpaqueness();
    update(changed);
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
    if (!backdrop.isNull())
        painter.drawImage(QPointF(0, 0), backdrop); // logical size from the picture's pixel ratio
    emit Paint(this, painter);
}
