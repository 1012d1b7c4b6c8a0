#include "instruments/meterchart.h"

#include "instruments/metertextbox.h"

#include <QHash>
#include <QLinearGradient>
#include <QMutex>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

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
QBrush metalBrush(const Metal &metal, const QRectF &chart)
{
    const qreal a = qDegreesToRadians(qreal(metal.angle));
    const QPointF direction(std::sin(a), std::cos(a));
    const qreal half = (std::abs(chart.width() * direction.x()) + std::abs(chart.height() * direction.y())) / 2;
    QLinearGradient gradient(chart.center() - direction * half, chart.center() + direction * half);

    const QColor base = plainColor(metal.base);
    auto lighter = [&base](qreal f) {
        return QColor(qRound(base.red() + f * (255 - base.red())), qRound(base.green() + f * (255 - base.green())),
                      qRound(base.blue() + f * (255 - base.blue())), base.alpha());
    };
    gradient.setColorAt(0.0, lighter(0.0));
    gradient.setColorAt(0.18, lighter(0.50));
    gradient.setColorAt(0.5, lighter(0.76));
    gradient.setColorAt(0.82, lighter(0.50));
    gradient.setColorAt(1.0, lighter(0.0));
    return QBrush(gradient);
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
    } else if ((v & MetalMarkMask) == MetalMark) {
        Metal metal;
        if (metalAt(v & MetalIndexMask, &metal))
            return metalBrush(metal, chartRect());
    }
    return QBrush(Qt::transparent);
}

QFont MeterChart::fontFor(const QString &fontFile, double points)
{
    const QString name = fontFile.trimmed().toLower();
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(name == QLatin1String("arialbd.ttf") || name == QLatin1String("arialbi.ttf"));
    font.setItalic(name == QLatin1String("ariali.ttf") || name == QLatin1String("arialbi.ttf"));
    // Points at 96 dpi, as pixels: the same picture on every screen.
    font.setPixelSize(qMax(1, qRound(points * 4.0 / 3.0)));
    return font;
}

QPainterPath MeterChart::roundedOutline(const QRectF &rect, const std::array<qreal, 4> &radii)
{
    QPainterPath path;
    const qreal limit = qMin(rect.width(), rect.height()) / 2;
    const qreal tl = qMin(radii[0], limit), tr = qMin(radii[1], limit);
    const qreal br = qMin(radii[2], limit), bl = qMin(radii[3], limit);
    if (tl <= 0 && tr <= 0 && br <= 0 && bl <= 0) {
        path.addRect(rect);
        return path;
    }
    path.moveTo(rect.left() + tl, rect.top());
    path.lineTo(rect.right() - tr, rect.top());
    if (tr > 0)
        path.arcTo(QRectF(rect.right() - 2 * tr, rect.top(), 2 * tr, 2 * tr), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - br);
    if (br > 0)
        path.arcTo(QRectF(rect.right() - 2 * br, rect.bottom() - 2 * br, 2 * br, 2 * br), 0, -90);
    path.lineTo(rect.left() + bl, rect.bottom());
    if (bl > 0)
        path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bl, 2 * bl, 2 * bl), 270, -90);
    path.lineTo(rect.left(), rect.top() + tl);
    if (tl > 0)
        path.arcTo(QRectF(rect.left(), rect.top(), 2 * tl, 2 * tl), 180, -90);
    path.closeSubpath();
    return path;
}

void MeterChart::drawEdgeAndBevel(QPainter &painter, const QBrush &edge, bool hasEdge, int raisedEffect,
                                  const QRectF &rect, const std::array<qreal, 4> &radii)
{
    auto inset = [&](qreal d) {
        std::array<qreal, 4> r;
        for (size_t i = 0; i < r.size(); ++i)
            r[i] = qMax<qreal>(radii[i] - d, 0);
        return roundedOutline(rect.adjusted(d, d, -d, -d), r);
    };
    auto band = [&](qreal outer, qreal inner) {
        QPainterPath path = inset(outer);
        path.addPath(inset(inner));
        path.setFillRule(Qt::OddEvenFill);
        return path;
    };

    painter.save();
    painter.setPen(Qt::NoPen);
    if (hasEdge)
        painter.fillPath(band(0, 1), edge);

    const int bevel = qAbs(raisedEffect);
    if (bevel > 0 && rect.width() > 2 + 2 * bevel && rect.height() > 2 + 2 * bevel) {
        // The top and left sides against the bottom and right ones, split at 45 degrees in the corners.
        const qreal d = qMin(rect.width(), rect.height()) / 2;
        QPolygonF topLeft;
        topLeft << rect.topLeft() << rect.topRight() << QPointF(rect.right() - d, rect.top() + d)
                << QPointF(rect.left() + d, rect.bottom() - d) << rect.bottomLeft();
        QPainterPath topLeftHalf;
        topLeftHalf.addPolygon(topLeft);
        topLeftHalf.closeSubpath();

        QPainterPath bottomRightHalf;
        bottomRightHalf.addRect(rect);
        bottomRightHalf.addPath(topLeftHalf);
        bottomRightHalf.setFillRule(Qt::OddEvenFill);

        const QColor light(255, 255, 255, 159);
        const QColor dark(0, 0, 0, 161);
        const QPainterPath ring = band(1, 1 + bevel);
        painter.save();
        painter.setClipPath(topLeftHalf);
        painter.fillPath(ring, raisedEffect > 0 ? light : dark);
        painter.setClipPath(bottomRightHalf);
        painter.fillPath(ring, raisedEffect > 0 ? dark : light);
        painter.restore();
    }
    painter.restore();
}

void MeterChart::drawFrame(QPainter &painter) const
{
    const QRectF rect = chartRect();
    const QPainterPath outline = roundedOutline(rect, cornerRadii);
    painter.save();
    painter.setPen(Qt::NoPen);
    if (!outline.isEmpty() && (cornerRadii[0] > 0 || cornerRadii[1] > 0 || cornerRadii[2] > 0 || cornerRadii[3] > 0)) {
        QPainterPath outside;
        outside.addRect(rect);
        outside.addPath(outline);
        outside.setFillRule(Qt::OddEvenFill);
        painter.fillPath(outside, brush(extColor));
    }
    drawEdgeAndBevel(painter, brush(edgeColor), edgeColor != MeterColor::SameAsFill, raisedEffect, rect,
                     cornerRadii);
    painter.restore();
}

QImage MeterChart::makeChartPicture(qreal devicePixelRatio) const
{
    const qreal ratio = devicePixelRatio > 0 && std::isfinite(devicePixelRatio) ? devicePixelRatio : 1.0;
    QImage picture(qMax(1, qCeil(chartWidth * ratio - 1e-6)), qMax(1, qCeil(chartHeight * ratio - 1e-6)),
                   QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);

    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.fillRect(chartRect(), brush(bgColor));
    drawMeter(painter);
    for (const auto &text : texts)
        text->draw(painter, *this);
    drawPointers(painter);
    drawFrame(painter);
    painter.end();
    return picture;
}
