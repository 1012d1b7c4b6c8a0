#include "app/label.h"

#include <QMouseEvent>

Label::Label(int index, QWidget *parent)
    : QLabel(parent), index(index)
{
    setAutoFillBackground(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::NoFocus);
}

void Label::mousePressEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    if (mouseDown && mouseDown(this, at.x(), at.y()))
        event->accept();
    else
        event->ignore();
}
