#include "app/canvas.h"

#include <QPainter>

Canvas::Canvas(int index, QWidget *parent)
    : QWidget(parent), index(index)
{
    setFocusPolicy(Qt::NoFocus);
}

void Canvas::setBackdrop(const QImage &picture)
{
    backdrop = picture;
    update();
}

void Canvas::setTransparent(bool on)
{
    transparent = on;
    update();
}

void Canvas::Refresh(bool)
{
    // Every paint redraws the whole canvas, so there is never a stale background to keep.
    update();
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
