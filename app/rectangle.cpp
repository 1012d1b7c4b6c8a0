/*
 * Paints a widget in one solid colour with an optional black frame drawn inside its edges,
 * repainting whenever the colour or the thickness is set.
 */
#include "app/rectangle.h"

#include <QPainter>

Rectangle::Rectangle(QWidget *parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
}

void Rectangle::setFillColor(const QColor &color)
{
    // Setting the same colour again skips the repaint; the thickness setter has no such check.
    if (fill == color)
        return;
    fill = color;
    update();
}

void Rectangle::setBorderThickness(int pixels)
{
    borderThickness = pixels;
    update();
}

void Rectangle::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), fill);
    if (borderThickness > 0) {
        const int t = borderThickness;
        painter.fillRect(0, 0, width(), t, Qt::black);
        painter.fillRect(0, height() - t, width(), t, Qt::black);
        painter.fillRect(0, 0, t, height(), Qt::black);
        painter.fillRect(width() - t, 0, t, height(), Qt::black);
    }
}
