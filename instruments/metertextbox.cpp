/*
 * Places one chart text by a keypad-style reference point and draws it, optionally over a bevelled
 * box. boxRect() sizes the box from the cached MeterText metrics of each shown line plus margins,
 * then offsets it by the alignment. draw() recomputes that box on every call, rotates about the
 * reference point, fills and bevels the box through MeterChart's static helpers, then draws the
 * text.
 */
#include "instruments/metertextbox.h"

#include "instruments/meterchart.h"
#include "instruments/metertext.h"

#include <QPainter>
#include <QStringList>

#include <cmath>

MeterTextBox::MeterTextBox(const QPointF &point, const QString &text, const QFont &font, int fontColor,
                           int alignment, double angle, bool vertical)
    : point(point), boxText(text), font(font), fontColor(fontColor), alignment(alignment), angle(angle),
      vertical(vertical)
{
}

void MeterTextBox::setBackground(int colorvalue, int edgeColor, int raisedEffect)
{
    hasBackground = true;
    fillColor = colorvalue;
    this->edgeColor = edgeColor;
    this->raisedEffect = raisedEffect;
}

QString MeterTextBox::shownText() const
{
    if (!vertical)
        return boxText;
    // Vertical text: one character a line.
    QStringList lines;
    for (const QChar c : boxText)
        lines << QString(c);
    return lines.join(QLatin1Char('\n'));
}

QRectF MeterTextBox::boxRect() const
{
    // Empty text still splits into one empty line, so the box keeps one line's height plus its
    // margins.
    const QStringList lines = shownText().split(QLatin1Char('\n'));
    qreal textWidth = 0;
    qreal textHeight = 0;
    qreal charWidth = 0;
    for (const QString &line : lines) {
        const MeterText laidOut = MeterText::of(line, font);
        textWidth = qMax(textWidth, laidOut.advance());
        textHeight += laidOut.lineHeight();
        charWidth = laidOut.averageCharWidth();
    }

    // Margins: half a character left and right, a quarter of the font height above and below.
    const qreal width = std::ceil(textWidth + charWidth);
    const qreal height = std::ceil(textHeight + font.pixelSize() / 2.0);

    qreal left = point.x();
    // Alignments 1, 4 and 7, and any value outside 1..9, keep the left edge at the point. For
    // example, width 36 at alignment 2 from x 25 gives left 7.
    switch (alignment) {
    case 2: case 5: case 8: left -= width / 2; break;
    case 3: case 6: case 9: left -= width; break;
    default: break;
    }
    qreal top = point.y();
    // In the same way, 7, 8, 9 and unknown values keep the top at the point.
    switch (alignment) {
    case 4: case 5: case 6: top -= height / 2; break;
    case 1: case 2: case 3: top -= height; break;
    default: break;
    }
    // Whole pixels keep the box's outline and bevel sharp.
    return QRectF(std::round(left), std::round(top), width, height);
}

void MeterTextBox::draw(QPainter &painter, const MeterChart &chart) const
{
    if (boxText.isEmpty() && !hasBackground)
        return;

    const QRectF box = boxRect();
    // save() and restore() keep the rotation, font and pen from reaching later drawings such as
    // the pointers.
    painter.save();
    if (angle != 0) {
        // Counter-clockwise about the reference point.
        painter.translate(point);
        painter.rotate(-angle);
        painter.translate(-point);
    }

    if (hasBackground) {
        const std::array<qreal, 4> square = {0, 0, 0, 0};
        MeterChart::fillRectangle(painter, box, chart.brush(fillColor));
        // The corners are square, and the edge line is skipped when the edge colour is SameAsFill.
        MeterChart::drawEdgeAndBevel(painter, chart.brush(edgeColor), edgeColor != MeterColor::SameAsFill,
                                     raisedEffect, box, square);
    }

    if (!boxText.isEmpty()) {
        painter.setFont(font);
        painter.setPen(QPen(chart.brush(fontColor), 1));
        if (vertical) {
            // Several lines need Qt's own layout, because a cached MeterText holds a single line.
            painter.drawText(box, Qt::AlignCenter, shownText());
        } else {
            // One line, centred in the box, drawn from its baseline.
            const MeterText laidOut = MeterText::of(boxText, font);
            // This centres the span from ascent to descent: ascent 10, descent 3 and centre y 20
            // give a baseline at 23.5, so the glyphs span 13.5 to 26.5.
            laidOut.draw(painter, QPointF(box.center().x() - laidOut.advance() / 2,
                                          box.center().y() + (laidOut.ascent() - laidOut.descent()) / 2));
        }
    }
    painter.restore();
}
