#include "instruments/linearmeter.h"

#include "instruments/metertext.h"
#include "instruments/metertextbox.h"

#include <QMutex>
#include <QPainter>

#include <cmath>
#include <vector>

namespace {

constexpr double LabelPoints = 8;
constexpr double LabelGap = 3;        // between a label's end and the meter area
constexpr double LabelClearance = 1;  // between a label's ink and the frame
constexpr int SmallestLabelPixels = 6;
constexpr double RailGap = 6;         // from the meter area to the middle of the pointers' rail
constexpr double RailWidth = 2;
constexpr double RailOverhang = 3;    // past both ends of the meter area
constexpr double PencilThickness = 6;
constexpr double PencilReach = 5;     // how far the tip enters the meter area

// Minor and micro ticks reach part way across the meter from the scale's side.
constexpr double TickReach[3] = {1.0, 0.5, 0.25};

// The label size that fits a scale between its anchor (where labels end, or
// start on the right) and the frame. Every picture of a meter asks the same
// question, so each answer is measured once and kept.
struct LabelFit
{
    double lowerLimit;
    double upperLimit;
    double majorTickInc;
    double anchor;
    double limit;
    int pixelSize;
};

QMutex labelFitLock;
std::vector<LabelFit> labelFits;

} // namespace

LinearMeter::LinearMeter(int width, int height, int bgColor, int edgeColor, int raisedEffect)
    : MeterBase(width, height, bgColor, edgeColor, raisedEffect)
{
    // No scale line; major ticks are 2 px bars across the meter.
    setLineWidth(0, 2, 1, 1);
}

void LinearMeter::setMeter(int leftX, int topY, int width, int height, int axisPos, bool isReversed)
{
    area = QRectF(leftX, topY, qMax(width, 0), qMax(height, 0));
    scaleOnRight = axisPos == Right;
    this->isReversed = isReversed;
}

MeterTextBox *LinearMeter::addZone(double startValue, double endValue, int colorvalue, const QString &label)
{
    zones.append({startValue, endValue, colorvalue});
    // The label is placed by the meter and scale as set so far, as the calls come in.
    const double middle = (positionOf(startValue, true) + positionOf(endValue, true)) / 2;
    return addTextAt(QPointF(area.center().x(), middle), label, QStringLiteral("arial.ttf"), 8, MeterColor::Text, 5);
}

double LinearMeter::positionOf(double value, bool clamped) const
{
    double f = scaleFraction(value);
    if (clamped)
        f = qBound(0.0, f, 1.0);
    return isReversed ? area.top() + f * area.height() : area.bottom() - f * area.height();
}

QFont LinearMeter::labelFont(const QList<Tick> &scale) const
{
    QFont font = fontFor(QStringLiteral("arialbd.ttf"), LabelPoints);
    const double anchor = scaleOnRight ? area.right() + LabelGap : area.left() - LabelGap;
    const double limit = scaleOnRight ? width() - frameWidth() - LabelClearance : frameWidth() + LabelClearance;

    QMutexLocker locker(&labelFitLock);
    for (const LabelFit &fit : labelFits)
        if (fit.lowerLimit == lowerLimit && fit.upperLimit == upperLimit && fit.majorTickInc == tickIncrements[Major]
            && fit.anchor == anchor && fit.limit == limit) {
            font.setPixelSize(fit.pixelSize);
            return font;
        }

    // Down from the designed size, one pixel at a time, until every label's ink clears the frame.
    QStringList labels;
    for (const Tick &tick : scale)
        if (tick.level == Major)
            labels << tickLabel(tick.value);
    for (; font.pixelSize() > SmallestLabelPixels; font.setPixelSize(font.pixelSize() - 1)) {
        const QFontMetricsF metrics(font);
        bool fits = true;
        for (const QString &label : labels) {
            const QRectF ink = metrics.boundingRect(label);
            fits = fits
                && (scaleOnRight ? anchor + ink.right() <= limit
                                 : anchor - metrics.horizontalAdvance(label) + ink.left() >= limit);
        }
        if (fits)
            break;
    }
    if (labelFits.size() >= 64) // only a few scales are ever drawn; never let it grow without end
        labelFits.clear();
    labelFits.push_back({lowerLimit, upperLimit, tickIncrements[Major], anchor, limit, font.pixelSize()});
    return font;
}

void LinearMeter::drawMeter(QPainter &painter) const
{
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const Zone &zone : zones) {
        const double a = positionOf(zone.startValue, true);
        const double b = positionOf(zone.endValue, true);
        fillRectangle(painter, onDevicePixels(painter, QRectF(area.left(), qMin(a, b), area.width(), std::abs(b - a))),
                         brush(zone.color));
    }

    const QBrush line = brush(MeterColor::Line);
    if (axisWidth > 0) {
        const double x = scaleOnRight ? area.right() - axisWidth : area.left();
        fillRectangle(painter, onDevicePixels(painter, QRectF(x, area.top(), axisWidth, area.height())), line);
    }

    const QList<Tick> scale = ticks();
    const QFont labelFont = this->labelFont(scale);
    const QBrush text = brush(MeterColor::Text);
    for (const Tick &tick : scale) {
        // Ticks on whole pixels all look alike; the label centres on the tick as drawn.
        double y = positionOf(tick.value, false);
        const int width = tickWidth(tick.level);
        if (width > 0) {
            const double length = area.width() * TickReach[tick.level];
            const double x = scaleOnRight ? area.right() - length : area.left();
            const QRectF bar = onDevicePixels(painter, QRectF(x, y - width / 2.0, length, width));
            fillRectangle(painter, bar, line);
            y = bar.center().y();
        }
        if (tick.level == Major) {
            const MeterText label = MeterText::of(tickLabel(tick.value), labelFont);
            const double x = scaleOnRight ? area.right() + LabelGap : area.left() - LabelGap - label.advance();
            const double baseline = y + (label.ascent() - label.descent()) / 2;
            painter.setPen(QPen(text, 1));
            label.draw(painter, QPointF(x, onDevicePixels(painter, QPointF(x, baseline)).y()));
            painter.setPen(Qt::NoPen);
        }
    }
    painter.restore();
}

void LinearMeter::drawPointers(QPainter &painter) const
{
    if (pointers.isEmpty())
        return;

    // The pointers ride on a rail on the side away from the scale and point back at it;
    // the pencils' bases sit on the rail's inner side.
    const double side = scaleOnRight ? -1 : 1;
    const double railMiddle = scaleOnRight ? area.left() - RailGap : area.right() + RailGap;
    const QRectF rail = onDevicePixels(painter, QRectF(railMiddle - RailWidth / 2, area.top() - RailOverhang, RailWidth,
                                                       area.height() + 2 * RailOverhang));
    const double baseX = scaleOnRight ? rail.right() : rail.left();
    const double tipX = scaleOnRight ? area.left() + PencilReach : area.right() - PencilReach;
    const double taperX = tipX + side * std::abs(baseX - tipX) / 4;
    const double half = PencilThickness / 2;

    painter.save();
    fillRectangle(painter, rail, brush(MeterColor::Line));
    for (const Pointer &pointer : pointers) {
        const double y = positionOf(pointer.value, true);
        if (!std::isfinite(y))
            continue;
        QPolygonF pencil;
        pencil << QPointF(baseX, y - half) << QPointF(taperX, y - half) << QPointF(tipX, y)
               << QPointF(taperX, y + half) << QPointF(baseX, y + half);
        const bool hasEdge = pointer.edgeColor != MeterColor::SameAsFill;
        painter.setPen(hasEdge ? QPen(brush(pointer.edgeColor), 1) : QPen(Qt::NoPen));
        painter.setBrush(brush(pointer.fillColor));
        painter.drawPolygon(pencil);
    }
    painter.restore();
}
