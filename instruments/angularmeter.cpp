#include "instruments/angularmeter.h"

#include "instruments/metertext.h"

#include <QPainter>
#include <QPainterPath>
#include <QVarLengthArray>
#include <QtMath>

#include <cmath>

namespace {

// Tick lengths, pointing inward from the scale radius.
constexpr double TickLength[3] = {10, 6, 3};
constexpr double LabelInset = 20;
constexpr double LabelPoints = 10;

QRectF circle(const QPointF &center, double r)
{
    return QRectF(center.x() - r, center.y() - r, 2 * r, 2 * r);
}

// Between two radii and two angles (clockwise from 12 o'clock); a full turn
// or more is a whole ring, and an inner radius of 0 a pie.
QPainterPath annularSector(const QPointF &center, double r0, double r1, double from, double to)
{
    QPainterPath path;
    if (r1 <= r0)
        return path;
    const double sweep = to - from;
    if (std::abs(sweep) >= 360) {
        path.addEllipse(circle(center, r1));
        if (r0 > 0)
            path.addEllipse(circle(center, r0));
        path.setFillRule(Qt::OddEvenFill);
        return path;
    }
    // Qt counts counter-clockwise from 3 o'clock.
    const double qtFrom = 90 - from;
    if (r0 > 0) {
        path.arcMoveTo(circle(center, r1), qtFrom);
        path.arcTo(circle(center, r1), qtFrom, -sweep);
        path.arcTo(circle(center, r0), qtFrom - sweep, sweep);
    } else {
        path.moveTo(center);
        path.arcTo(circle(center, r1), qtFrom, -sweep);
    }
    path.closeSubpath();
    return path;
}

void fillShape(QPainter &painter, const QPainterPath &path, const QBrush &fill, const QBrush &edge, bool hasEdge)
{
    painter.save();
    painter.setPen(hasEdge ? QPen(edge, 1) : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawPath(path);
    painter.restore();
}

// A whole ring in one solid colour is put straight into the picture's pixels:
// each pixel is covered by how far its centre lies inside both circles, within
// half a pixel either way. That is as smooth as the path rasterizer and several
// times cheaper than rasterizing two full circles. Answers false, having drawn
// nothing, where the picture or the painter's transform does not allow it.
bool fillRingDirectly(QPainter &painter, const QPointF &center, double r0, double r1, const QBrush &fill)
{
    const QTransform t = painter.deviceTransform();
    QPaintDevice *device = painter.device();
    if (fill.style() != Qt::SolidPattern || t.type() > QTransform::TxScale || !device
        || device->devType() != QInternal::Image || qAbs(t.m11()) != qAbs(t.m22()))
        return false;
    QImage &picture = *static_cast<QImage *>(device);
    if (picture.format() != QImage::Format_ARGB32_Premultiplied && picture.format() != QImage::Format_RGB32)
        return false;

    const double scale = qAbs(t.m11());
    const QPointF c = t.map(center);
    const double inner = r0 * scale;
    const double outer = r1 * scale;
    const QRgb color = qPremultiply(fill.color().rgba());
    // Squared distances: beyond the edges nothing is covered, between the full lines everything.
    auto squared = [](double r) { return r > 0 ? r * r : -1.0; };
    const double outerEdge2 = squared(outer + 0.5);
    const double innerEdge2 = squared(inner - 0.5);
    const double outerFull2 = squared(outer - 0.5);
    const double innerFull2 = squared(inner + 0.5);
    const int top = qMax(0, int(std::floor(c.y() - outer - 1)));
    const int bottom = qMin(picture.height() - 1, int(std::ceil(c.y() + outer + 1)));
    for (int y = top; y <= bottom; ++y) {
        const double dy = y + 0.5 - c.y();
        const double reachOut = outerEdge2 - dy * dy;
        if (reachOut <= 0)
            continue;
        const double xOut = std::sqrt(reachOut);
        const double reachIn = innerEdge2 - dy * dy;
        const double xIn = reachIn > 0 ? std::sqrt(reachIn) : 0;
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        // The ring's runs on this row: left and right of the hole, or one across where the row misses it.
        const int runCount = xIn > 0 ? 2 : 1;
        const double runs[2][2] = {{c.x() - xOut, xIn > 0 ? c.x() - xIn : c.x() + xOut}, {c.x() + xIn, c.x() + xOut}};
        for (int i = 0; i < runCount; ++i) {
            const int x0 = qMax(0, int(std::floor(runs[i][0])));
            const int x1 = qMin(picture.width() - 1, int(std::ceil(runs[i][1])));
            for (int x = x0; x <= x1; ++x) {
                const double dx = x + 0.5 - c.x();
                const double d2 = dx * dx + dy * dy;
                if (d2 >= outerEdge2 || d2 <= innerEdge2)
                    continue;
                if (d2 <= outerFull2 && d2 >= innerFull2 && qAlpha(color) == 255) {
                    row[x] = color;
                    continue;
                }
                const double d = std::sqrt(d2);
                const double coverage = qBound(0.0, qMin(outer - d, d - inner) + 0.5, 1.0);
                const int a = qRound(coverage * 256);
                const QRgb source = a >= 256 ? color : qRgba(qRed(color) * a >> 8, qGreen(color) * a >> 8,
                                                            qBlue(color) * a >> 8, qAlpha(color) * a >> 8);
                const int keep = 255 - qAlpha(source);
                const QRgb under = row[x];
                row[x] = qRgba(qRed(source) + qRed(under) * keep / 255, qGreen(source) + qGreen(under) * keep / 255,
                               qBlue(source) + qBlue(under) * keep / 255, qAlpha(source) + qAlpha(under) * keep / 255);
            }
        }
    }
    return true;
}

} // namespace

AngularMeter::AngularMeter(int width, int height, int bgColor, int edgeColor, int raisedEffect)
    : MeterBase(width, height, bgColor, edgeColor, raisedEffect)
{
    center = QPointF(width / 2.0, height / 2.0);
    radius = qMin(width, height) / 2.0 * 0.9;
}

void AngularMeter::setMeter(int cx, int cy, int radius, double startAngle, double endAngle)
{
    center = QPointF(cx, cy);
    this->radius = qMax(radius, 0);
    this->startAngle = startAngle;
    this->endAngle = endAngle;
}

void AngularMeter::addRing(int startRadius, int endRadius, int fillColor, int edgeColor)
{
    rings.append({startRadius, endRadius, fillColor, edgeColor});
}

void AngularMeter::addZone(double startValue, double endValue, int fillColor, int edgeColor)
{
    zones.append({startValue, endValue, fillColor, edgeColor});
}

void AngularMeter::addPointer(double value, int fillColor, int edgeColor, int pointerType)
{
    pointers.append({value, fillColor, edgeColor, pointerType});
}

double AngularMeter::angleOf(double value) const
{
    return startAngle + scaleFraction(value) * (endAngle - startAngle);
}

QPointF AngularMeter::pointAt(double angle, double r) const
{
    const double a = qDegreesToRadians(angle);
    return QPointF(center.x() + r * std::sin(a), center.y() - r * std::cos(a));
}

qsizetype AngularMeter::faceRing() const
{
    // A whole pixel to spare, so that the frame's smoothed outline blends over the ring's colour.
    const qreal reach = outlineReach(center) + 1;
    for (qsizetype i = rings.size() - 1; i >= 0; --i) {
        const Ring &ring = rings[i];
        if (ring.startRadius <= 0 && ring.endRadius >= reach && isOpaque(ring.fillColor)
            && (ring.edgeColor == MeterColor::SameAsFill || ring.endRadius - 1 >= reach))
            return i;
    }
    return -1;
}

int AngularMeter::faceColor() const
{
    const qsizetype face = faceRing();
    return face < 0 ? MeterBase::faceColor() : rings[face].fillColor;
}

void AngularMeter::drawMeter(QPainter &painter) const
{
    const qreal reach = outlineReach(center);
    for (qsizetype i = faceRing() + 1; i < rings.size(); ++i) {
        const Ring &ring = rings[i];
        if (ring.startRadius >= reach)
            continue; // wholly outside the chart's outline
        fillShape(painter, annularSector(center, ring.startRadius, ring.endRadius, 0, 360), brush(ring.fillColor),
                  brush(ring.edgeColor), ring.edgeColor != MeterColor::SameAsFill);
    }

    for (const Zone &zone : zones) {
        const double inner = qMax(0.0, radius - TickLength[Major]);
        const bool wholeRing = std::abs(angleOf(zone.endValue) - angleOf(zone.startValue)) >= 360;
        if (wholeRing && zone.edgeColor == MeterColor::SameAsFill
            && fillRingDirectly(painter, center, inner, radius, brush(zone.fillColor)))
            continue;
        fillShape(painter, annularSector(center, inner, radius, angleOf(zone.startValue), angleOf(zone.endValue)),
                  brush(zone.fillColor), brush(zone.edgeColor), zone.edgeColor != MeterColor::SameAsFill);
    }

    drawScale(painter);
}

void AngularMeter::drawScale(QPainter &painter) const
{
    const QBrush line = brush(MeterColor::Line);
    painter.save();
    if (axisWidth > 0) {
        const double r = radius - axisWidth / 2.0;
        painter.setPen(QPen(line, axisWidth, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        const double sweep = endAngle - startAngle;
        if (std::abs(sweep) >= 360)
            painter.drawEllipse(circle(center, r));
        else
            painter.drawArc(circle(center, r), qRound((90 - startAngle) * 16), qRound(-sweep * 16));
    }

    const QFont labelFont = fontFor(QStringLiteral("arialbd.ttf"), LabelPoints);
    // Slanted ticks are gathered by width and drawn together: one call draws a
    // whole level of a scale, where one call a tick costs more than its pixels.
    QVarLengthArray<QLineF, 128> slanted[3];
    int slantedWidth[3] = {0, 0, 0};
    for (const Tick &tick : ticks()) {
        const double angle = angleOf(tick.value);
        // Past a full turn ticks land on earlier ones (on a 0..360 dial the last on the
        // first): each angle, and its label, is drawn once.
        if (std::abs(angle - startAngle) >= 360 - 1e-9)
            continue;

        const int width = tickWidth(tick.level);
        if (width > 0) {
            const double a = qDegreesToRadians(angle);
            const QPointF along(std::sin(a), -std::cos(a));
            const QPointF outer = center + along * radius;
            const QPointF inner = center + along * (radius - TickLength[tick.level]);
            // A tick straight up, down or across is a bar on whole device pixels.
            if (std::abs(along.x()) < 1e-9 || std::abs(along.y()) < 1e-9) {
                const QPointF halfWidth = std::abs(along.x()) < 1e-9 ? QPointF(width / 2.0, 0) : QPointF(0, width / 2.0);
                fillRectangle(painter, onDevicePixels(painter, QRectF(outer - halfWidth, inner + halfWidth)), line);
            } else {
                slanted[tick.level].append(QLineF(outer, inner));
                slantedWidth[tick.level] = width;
            }
        }

        if (tick.level == Major) {
            const MeterText label = MeterText::of(tickLabel(tick.value), labelFont);
            const QPointF at = pointAt(angle, radius - LabelInset);
            // Centred on its point.
            const QPointF baseline(at.x() - label.advance() / 2, at.y() + (label.ascent() - label.descent()) / 2);
            painter.setPen(QPen(brush(MeterColor::Text), 1));
            label.draw(painter, baseline);
        }
    }
    for (int level = Major; level <= Micro; ++level) {
        if (slanted[level].isEmpty())
            continue;
        painter.setPen(QPen(line, slantedWidth[level], Qt::SolidLine, Qt::FlatCap));
        painter.drawLines(slanted[level].constData(), int(slanted[level].size()));
    }
    painter.restore();
}

void AngularMeter::drawPointers(QPainter &painter) const
{
    if (pointers.isEmpty())
        return;

    // Type 6 proportions: tail 0.15 R behind the centre, tip at 0.95 R, 4 px wide
    // at the tail for R 90 and 3 px for R 60.
    const double tail = 0.15 * radius;
    const double tip = 0.95 * radius;
    const double halfWidth = (1 + radius / 30) / 2;

    painter.save();
    for (const Pointer &pointer : pointers) {
        const double angle = angleOf(pointer.value);
        if (!std::isfinite(angle))
            continue;
        const double a = qDegreesToRadians(angle);
        const QPointF across(std::cos(a) * halfWidth, std::sin(a) * halfWidth);
        const QPointF tailCenter = pointAt(angle + 180, tail);
        QPolygonF needle;
        needle << tailCenter + across << pointAt(angle, tip) << tailCenter - across;

        const bool hasEdge = pointer.edgeColor != MeterColor::SameAsFill;
        painter.setPen(hasEdge ? QPen(brush(pointer.edgeColor), 1, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin)
                               : QPen(Qt::NoPen));
        painter.setBrush(brush(pointer.fillColor));
        painter.drawPolygon(needle);
    }

    // The cap over the pointers' pivot: grey disc, black centre.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x88, 0x88, 0x88));
    painter.drawEllipse(circle(center, 0.09 * radius));
    painter.setBrush(brush(MeterColor::Line));
    painter.drawEllipse(circle(center, 0.045 * radius));
    painter.restore();
}
