#include "instruments/meterchart.h"

#include "instruments/metertextbox.h"

#include <QHash>
#include <QLineF>
#include <QLinearGradient>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Metal colours are names for brushes: 0xFF8xxxxx, an invisible colour to
// anything else, with the index of its (base colour, angle) in this table.
constexpr quint32 MetalMark = 0xFF800000u;
constexpr quint32 MetalMarkMask = 0xFFF00000u;
constexpr quint32 MetalIndexMask = 0x000FFFFFu;

struct Metal
{
    int base;
    int angle;
};

QMutex metalLock;
std::vector<Metal> metals;

bool metalAt(quint32 index, Metal *metal)
{
    QMutexLocker locker(&metalLock);
    if (index >= metals.size())
        return false;
    *metal = metals[index];
    return true;
}

QColor plainColor(int color)
{
    const quint32 v = quint32(color);
    return QColor(int((v >> 16) & 0xFF), int((v >> 8) & 0xFF), int(v & 0xFF), 255 - int(v >> 24));
}

// Brightness across the chart: 0 at both edges, 0.76 in the middle.
constexpr qreal MetalStops[5][2] = {{0.0, 0.0}, {0.18, 0.50}, {0.5, 0.76}, {0.82, 0.50}, {1.0, 0.0}};

QColor metalShade(const QColor &base, qreal f)
{
    return QColor(qRound(base.red() + f * (255 - base.red())), qRound(base.green() + f * (255 - base.green())),
                  qRound(base.blue() + f * (255 - base.blue())), base.alpha());
}

qreal metalBrightness(qreal t)
{
    t = qBound<qreal>(0, t, 1);
    for (int i = 1; i < 5; ++i)
        if (t <= MetalStops[i][0]) {
            const qreal u = (t - MetalStops[i - 1][0]) / (MetalStops[i][0] - MetalStops[i - 1][0]);
            return MetalStops[i - 1][1] + u * (MetalStops[i][1] - MetalStops[i - 1][1]);
        }
    return 0;
}

// The gradient's axis: from its start point along a unit direction, 2 * half long.
struct MetalAxis
{
    QPointF start;
    QPointF direction;
    qreal length;
};

MetalAxis metalAxis(const Metal &metal, const QRectF &chart)
{
    const qreal a = qDegreesToRadians(qreal(metal.angle));
    const QPointF direction(std::sin(a), std::cos(a));
    const qreal half = (std::abs(chart.width() * direction.x()) + std::abs(chart.height() * direction.y())) / 2;
    return {chart.center() - direction * half, direction, 2 * half};
}

QBrush metalBrush(const Metal &metal, const QRectF &chart)
{
    const MetalAxis axis = metalAxis(metal, chart);
    QLinearGradient gradient(axis.start, axis.start + axis.direction * axis.length);
    const QColor base = plainColor(metal.base);
    for (const auto &stop : MetalStops)
        gradient.setColorAt(stop[0], metalShade(base, stop[1]));
    return QBrush(gradient);
}

bool isMetal(quint32 v)
{
    return (v & MetalMarkMask) == MetalMark;
}

} // namespace

MeterChart::MeterChart(int width, int height, int bgColor, int edgeColor, int raisedEffect)
    : chartWidth(qMax(width, 0)), chartHeight(qMax(height, 0)), bgColor(bgColor), edgeColor(edgeColor),
      raisedEffect(raisedEffect)
{
}

MeterChart::~MeterChart() = default;

void MeterChart::setRoundedFrame(int extColor, int r1, int r2, int r3, int r4)
{
    this->extColor = extColor;
    auto radius = [r1](int r) { return qreal(qMax(r < 0 ? r1 : r, 0)); };
    cornerRadii = {radius(r1), radius(r2), radius(r3), radius(r4)};
}

MeterTextBox *MeterChart::addText(int x, int y, const QString &text, const QString &font, double fontSize,
                                  int fontColor, int alignment, double angle, bool vertical)
{
    return addTextAt(QPointF(x, y), text, font, fontSize, fontColor, alignment, angle, vertical);
}

MeterTextBox *MeterChart::addTextAt(const QPointF &point, const QString &text, const QString &font,
                                    double fontSize, int fontColor, int alignment, double angle, bool vertical)
{
    texts.push_back(std::make_unique<MeterTextBox>(point, text, fontFor(font, fontSize), fontColor, alignment,
                                                   angle, vertical));
    return texts.back().get();
}

QString MeterChart::formatValue(double value, const QString &format) const
{
    bool isNumber = false;
    const int decimals = format.trimmed().toInt(&isNumber);
    if (isNumber && decimals >= 0 && decimals <= 15)
        return QString::number(value, 'f', decimals);
    return QString::number(value, 'g', 12);
}

int MeterChart::silverColor(int angle)
{
    return metalColor(0x00DDDDDD, angle);
}

int MeterChart::metalColor(int c, int angle)
{
    QMutexLocker locker(&metalLock);
    for (size_t i = 0; i < metals.size(); ++i)
        if (metals[i].base == c && metals[i].angle == angle)
            return int(MetalMark | quint32(i));
    // Only distinct (colour, angle) pairs take a slot; past the last one the plain colour stands in.
    if (metals.size() > MetalIndexMask)
        return c;
    metals.push_back({c, angle});
    return int(MetalMark | quint32(metals.size() - 1));
}

QBrush MeterChart::brush(int color) const
{
    const quint32 v = quint32(color);
    if ((v >> 24) != 0xFF)
        return QBrush(plainColor(color));

    if ((v & 0xFFFFFF00u) == 0xFFFF0000u) {
        switch (v & 0xFF) {
        case 0: return QBrush(Qt::white);
        case 1:
        case 2: return QBrush(Qt::black);
        default: break;
        }
    } else if (isMetal(v)) {
        Metal metal;
        if (metalAt(v & MetalIndexMask, &metal))
            return metalBrush(metal, chartRect());
    }
    return QBrush(Qt::transparent);
}

bool MeterChart::isOpaque(int color)
{
    const quint32 v = quint32(color);
    if ((v >> 24) != 0xFF)
        return (v >> 24) == 0;
    if ((v & 0xFFFFFF00u) == 0xFFFF0000u)
        return (v & 0xFF) <= 2;
    Metal metal;
    return isMetal(v) && metalAt(v & MetalIndexMask, &metal) && (quint32(metal.base) >> 24) == 0;
}

qreal MeterChart::outlineReach(const QPointF &from) const
{
    const QRectF rect = chartRect();
    const qreal limit = qMin(rect.width(), rect.height()) / 2;
    const QPointF corners[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    const QPointF inward[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    qreal reach = 0;
    for (int k = 0; k < 4; ++k) {
        const qreal r = qBound<qreal>(0, cornerRadii[k], limit);
        const QPointF arcCenter = corners[k] + inward[k] * r;
        reach = qMax(reach, QLineF(from, arcCenter).length() + r);
    }
    return reach;
}

QFont MeterChart::fontFor(const QString &fontFile, double points)
{
    const QString name = fontFile.trimmed().toLower();
    const bool bold = name == QLatin1String("arialbd.ttf") || name == QLatin1String("arialbi.ttf");
    const bool italic = name == QLatin1String("ariali.ttf") || name == QLatin1String("arialbi.ttf");
    // Points at 96 dpi, as pixels: the same picture on every screen.
    const int pixelSize = qMax(1, qRound(points * 4.0 / 3.0));

    // A font resolves its face on first use, and that lookup costs more than
    // drawing a label; a font kept per thread resolves once.
    thread_local QHash<int, QFont> fonts;
    const int key = pixelSize * 4 + (bold ? 2 : 0) + (italic ? 1 : 0);
    auto found = fonts.constFind(key);
    if (found != fonts.constEnd())
        return *found;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setItalic(italic);
    font.setPixelSize(pixelSize);
    fonts.insert(key, font);
    return font;
}

namespace {

// Corners in clockwise order: 0 top-left, 1 top-right, 2 bottom-right, 3 bottom-left.
// Corner k's arc runs clockwise from Qt angle 180 - 90k to 90 - 90k.
struct Corner
{
    QRectF box;      // the arc's circle; empty for a square corner
    QPointF point;   // the square corner
    qreal entry;     // Qt angle where a clockwise walk enters the arc
};

Corner cornerOf(const QRectF &rect, const std::array<qreal, 4> &radii, int k)
{
    const qreal limit = qMin(rect.width(), rect.height()) / 2;
    const qreal r = qBound<qreal>(0, radii[k], limit);
    const QPointF points[4] = {rect.topLeft(), rect.topRight(), rect.bottomRight(), rect.bottomLeft()};
    const QPointF boxOrigin[4] = {rect.topLeft(), QPointF(rect.right() - 2 * r, rect.top()),
                                  QPointF(rect.right() - 2 * r, rect.bottom() - 2 * r),
                                  QPointF(rect.left(), rect.bottom() - 2 * r)};
    return {r > 0 ? QRectF(boxOrigin[k], QSizeF(2 * r, 2 * r)) : QRectF(), points[k], 180.0 - 90 * k};
}

std::array<qreal, 4> shrunk(const std::array<qreal, 4> &radii, qreal d)
{
    std::array<qreal, 4> r;
    for (size_t i = 0; i < r.size(); ++i)
        r[i] = qMax<qreal>(radii[i] - d, 0);
    return r;
}

// One boundary of a band: the chart's rectangle inset by some distance, with
// its corner radii shrunk by as much (a corner whose radius is used up is square).
struct Outline
{
    QRectF rect;
    std::array<qreal, 4> radii;
};

Outline insetOutline(const QRectF &rect, const std::array<qreal, 4> &radii, qreal d)
{
    return {rect.adjusted(d, d, -d, -d), shrunk(radii, d)};
}

// Where a band's corner piece meets its straight side: on the outline's side,
// `extent` from the rectangle's corner. The clockwise walk enters corner k from
// one side and leaves it by the next.
QPointF sidePoint(const QRectF &rect, const Outline &o, int k, bool leaving, qreal extent)
{
    switch (k * 2 + (leaving ? 1 : 0)) {
    case 0: return {o.rect.left(), rect.top() + extent};
    case 1: return {rect.left() + extent, o.rect.top()};
    case 2: return {rect.right() - extent, o.rect.top()};
    case 3: return {o.rect.right(), rect.top() + extent};
    case 4: return {o.rect.right(), rect.bottom() - extent};
    case 5: return {rect.right() - extent, o.rect.bottom()};
    case 6: return {rect.left() + extent, o.rect.bottom()};
    default: return {o.rect.left(), rect.bottom() - extent};
    }
}

// Walks outline o round corner k from fraction f0 to f1 of its arc (0 where a
// clockwise walk enters the corner, 1 where it leaves); backwards when f1 < f0.
void walkCorner(QPainterPath &path, const Outline &o, int k, qreal f0, qreal f1)
{
    const Corner corner = cornerOf(o.rect, o.radii, k);
    if (corner.box.isEmpty())
        path.lineTo(corner.point);
    else
        path.arcTo(corner.box, corner.entry - 90 * f0, -90 * (f1 - f0));
}

// The band between two outlines, clockwise from the middle of corner `from` to
// the middle of corner `to` (all the way round when they are the same corner).
// Its straight sides are plain rectangles; only the corners go through the
// path rasterizer, whose cost grows with the rows a path spans: four small
// corner pieces cost far less than one path around the whole chart.
void fillBand(QPainter &painter, const QRectF &rect, const std::array<qreal, 4> &radii, const Outline &outer,
              const Outline &inner, int from, int to, const QBrush &brush)
{
    // Each corner piece reaches as far along the sides as the wider of its
    // rounding and the band, ending on a device pixel so that it meets its sides cleanly.
    const QTransform toDevice = painter.deviceTransform();
    const qreal ratio = toDevice.type() <= QTransform::TxScale ? qAbs(toDevice.m11()) : 0;
    const qreal limit = qMin(rect.width(), rect.height()) / 2;
    std::array<qreal, 4> extent;
    for (int k = 0; k < 4; ++k) {
        const qreal reach = qMax(qBound<qreal>(0, radii[k], limit), inner.rect.left() - rect.left());
        extent[k] = ratio > 0 ? std::ceil(reach * ratio - 1e-9) / ratio : reach;
    }

    QPainterPath corners;
    for (int k = from, step = 0; step < 5; k = (k + 1) % 4, ++step) {
        const bool first = step == 0;
        const bool last = step > 0 && k == to;
        const qreal f0 = first ? 0.5 : 0;
        const qreal f1 = last ? 0.5 : 1;
        if (f0 == 0) {
            corners.moveTo(sidePoint(rect, outer, k, false, extent[k]));
        } else {
            const Corner start = cornerOf(outer.rect, outer.radii, k);
            if (start.box.isEmpty())
                corners.moveTo(start.point);
            else
                corners.arcMoveTo(start.box, start.entry - 90 * f0);
        }
        walkCorner(corners, outer, k, f0, f1);
        if (f1 == 1) {
            corners.lineTo(sidePoint(rect, outer, k, true, extent[k]));
            corners.lineTo(sidePoint(rect, inner, k, true, extent[k]));
        }
        walkCorner(corners, inner, k, f1, f0);
        if (f0 == 0)
            corners.lineTo(sidePoint(rect, inner, k, false, extent[k]));
        corners.closeSubpath();

        // The side that leads on to the next corner.
        if (!last) {
            const int next = (k + 1) % 4;
            const QPointF a = sidePoint(rect, outer, k, true, extent[k]);
            const QPointF b = sidePoint(rect, inner, next, false, extent[next]);
            const QRectF side = QRectF(a, b).normalized();
            if (!side.isEmpty())
                MeterChart::fillRectangle(painter, side, brush);
        }
        if (last)
            break;
    }
    painter.fillPath(corners, brush);
}

} // namespace

void MeterChart::drawEdgeAndBevel(QPainter &painter, const QBrush &edge, bool hasEdge, int raisedEffect,
                                  const QRectF &rect, const std::array<qreal, 4> &radii)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    if (hasEdge)
        fillBand(painter, rect, radii, insetOutline(rect, radii, 0), insetOutline(rect, radii, 1), 3, 3, edge);

    const int bevel = qAbs(raisedEffect);
    if (bevel > 0 && rect.width() > 2 + 2 * bevel && rect.height() > 2 + 2 * bevel) {
        // Top and left against bottom and right, split in the middle of the corners.
        const QColor light(255, 255, 255, 159);
        const QColor dark(0, 0, 0, 161);
        const Outline outer = insetOutline(rect, radii, 1);
        const Outline inner = insetOutline(rect, radii, 1 + bevel);
        fillBand(painter, rect, radii, outer, inner, 3, 1, raisedEffect > 0 ? light : dark);
        fillBand(painter, rect, radii, outer, inner, 1, 3, raisedEffect > 0 ? dark : light);
    }
    painter.restore();
}

namespace {

// Whole device pixels from a to b (a <= b), keeping the length's rounded size.
std::pair<qreal, qreal> snappedSpan(qreal a, qreal b)
{
    const qreal length = b - a;
    const qreal size = length > 0 ? qMax<qreal>(1, std::round(length)) : 0;
    const qreal start = std::round((a + b - size) / 2);
    return {start, start + size};
}

bool scalesOnly(const QTransform &t)
{
    return t.type() <= QTransform::TxScale;
}

} // namespace

QRectF MeterChart::onDevicePixels(const QPainter &painter, const QRectF &rect)
{
    const QTransform t = painter.deviceTransform();
    if (!scalesOnly(t))
        return rect;
    const QRectF device = t.mapRect(rect.normalized());
    const auto [left, right] = snappedSpan(device.left(), device.right());
    const auto [top, bottom] = snappedSpan(device.top(), device.bottom());
    return t.inverted().mapRect(QRectF(QPointF(left, top), QPointF(right, bottom)));
}

QPointF MeterChart::onDevicePixels(const QPainter &painter, const QPointF &point)
{
    const QTransform t = painter.deviceTransform();
    if (!scalesOnly(t))
        return point;
    const QPointF device = t.map(point);
    return t.inverted().map(QPointF(std::round(device.x()), std::round(device.y())));
}

void MeterChart::fillRectangle(QPainter &painter, const QRectF &rect, const QBrush &brush)
{
    const QTransform t = painter.deviceTransform();
    const QRectF device = t.mapRect(rect);
    auto whole = [](qreal v) { return std::abs(v - std::round(v)) < 1e-6; };
    const bool aligned = scalesOnly(t) && whole(device.left()) && whole(device.top()) && whole(device.right())
        && whole(device.bottom());
    if (!aligned || !painter.testRenderHint(QPainter::Antialiasing)) {
        painter.fillRect(rect, brush);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(rect, brush);
    painter.setRenderHint(QPainter::Antialiasing, true);
}

// Filling the picture's pixels directly keeps the largest fill off the painter,
// which would hand such fills to worker threads: costly for pictures this small.
void MeterChart::fillFace(QImage &picture) const
{
    const int color = faceColor();
    const quint32 v = quint32(color);
    Metal metal;
    if (!isMetal(v) || !metalAt(v & MetalIndexMask, &metal)) {
        picture.fill(brush(color).color());
        return;
    }

    const MetalAxis axis = metalAxis(metal, chartRect());
    const QColor base = plainColor(metal.base);
    const qreal ratio = picture.devicePixelRatio();
    auto shadeAt = [&](int x, int y) {
        const QPointF p((x + 0.5) / ratio, (y + 0.5) / ratio);
        const QPointF d = p - axis.start;
        const qreal t = axis.length > 0 ? (d.x() * axis.direction.x() + d.y() * axis.direction.y()) / axis.length : 0;
        return qPremultiply(metalShade(base, metalBrightness(t)).rgba());
    };

    const int width = picture.width();
    const bool rowsAlike = std::abs(axis.direction.y()) < 1e-9;
    std::vector<QRgb> row(width);
    for (int y = 0; y < picture.height(); ++y) {
        if (y == 0 || !rowsAlike)
            for (int x = 0; x < width; ++x)
                row[x] = shadeAt(x, y);
        std::copy(row.begin(), row.end(), reinterpret_cast<QRgb *>(picture.scanLine(y)));
    }
}

void MeterChart::drawFrame(QPainter &painter) const
{
    const QRectF rect = chartRect();
    painter.save();
    painter.setPen(Qt::NoPen);
    if (cornerRadii[0] > 0 || cornerRadii[1] > 0 || cornerRadii[2] > 0 || cornerRadii[3] > 0) {
        // Outside the rounded corners: between the square rectangle and the rounded one.
        fillBand(painter, rect, cornerRadii, {rect, {0, 0, 0, 0}}, {rect, cornerRadii}, 3, 3, brush(extColor));
    }
    drawEdgeAndBevel(painter, brush(edgeColor), edgeColor != MeterColor::SameAsFill, raisedEffect, rect,
                     cornerRadii);
    painter.restore();
}

QImage MeterChart::makeChartPicture(qreal devicePixelRatio) const
{
    // Qt's raster engine hands each fill of more than about a hundred spans to
    // the global thread pool and waits for it, unless it already runs on one of
    // that pool's threads. For pictures this small the hand-offs cost more than
    // the drawing, so the whole picture is drawn on a pool thread: one hand-off
    // instead of dozens. The caller waits, as for any drawing.
    QThreadPool *pool = QThreadPool::globalInstance();
    if (!pool->contains(QThread::currentThread())) {
        QImage picture;
        QSemaphore done;
        if (pool->tryStart([&] {
                picture = drawPicture(devicePixelRatio);
                done.release();
            })) {
            done.acquire();
            return picture;
        }
    }
    return drawPicture(devicePixelRatio);
}

QImage MeterChart::drawPicture(qreal devicePixelRatio) const
{
    const qreal ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0;
    QImage picture(qMax(1, qCeil(chartWidth * ratio - 1e-6)), qMax(1, qCeil(chartHeight * ratio - 1e-6)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    fillFace(picture);

    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    drawMeter(painter);
    for (const auto &text : texts)
        text->draw(painter, *this);
    drawPointers(painter);
    drawFrame(painter);
    painter.end();
    // Everything is drawn over the face, so an opaque face leaves no pixel
    // see-through: saying so lets the picture be copied rather than blended.
    if (isOpaque(faceColor()))
        picture.reinterpretAsFormat(QImage::Format_RGB32);
    return picture;
}
