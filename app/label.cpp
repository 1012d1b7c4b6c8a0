/*
 * Places a one-line label on its designed box, growing the box evenly about its centre when a line
 * of the font would not fit, and refits it on every font change. A grown opaque label paints its
 * background over the designed box only, and mouse presses are reported in designed-box
 * coordinates.
 */
#include "app/label.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

Label::Label(int index, QWidget *parent)
    : QLabel(parent), index(index)
{
    setAutoFillBackground(opaque);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
}

void Label::setTransparent(bool on)
{
    opaque = !on;
    // A grown label fills its designed box itself (paintEvent).
    setAutoFillBackground(opaque && !grown());
    update();
}

void Label::setDesignedGeometry(const QRect &box)
{
    designed = box;
    fitDesignedBox();
}

void Label::fitDesignedBox()
{
    if (!designed.isValid())
        return;
    const QMargins margins = contentsMargins();
    const int line = fontMetrics().height() + margins.top() + margins.bottom() + 2 * margin();
    // Half the shortfall, rounded up: a 28 px line in a 20 px box gives (8 + 1) / 2 = 4, so the
    // label spans 28 px; a shortfall of 7 also gives 4, one pixel more than needed.
    const int grow = (qMax(0, line - designed.height()) + 1) / 2;
    setGeometry(designed.adjusted(0, -grow, 0, grow));
    // Reapplies the background fill, since grown() may have just changed.
    setTransparent(!opaque);
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitDesignedBox();
}

void Label::paintEvent(QPaintEvent *event)
{
    if (opaque && grown()) {
        QPainter painter(this);
        painter.fillRect(designedBox(), palette().brush(backgroundRole()));
    }
    QLabel::paintEvent(event);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    QPoint at = event->position().toPoint();
    if (designed.isValid())
        at += geometry().topLeft() - designed.topLeft();
    if (mouseDown && mouseDown(this, at.x(), at.y()))
        event->accept();
    else
        event->ignore();
}
