#include "tools/artgen/readoutart.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>

namespace {

// ---------------------------------------------------------------------------
// Digits
// ---------------------------------------------------------------------------

constexpr QSize DigitSize(460, 769);
constexpr QRgb Lit = qRgb(252, 49, 7);
constexpr QRgb Unlit = qRgb(16, 16, 16);

// One segment of the figure: its corners in order around it, in picture pixels.
// At the figure's four outer corners the segment's end is rounded: the outline
// runs as a curve through the corners roundFrom, ..., roundTo (counting on past
// the last corner to the first where needed).
struct Segment
{
    char letter;
    QList<QPointF> corners;
    int roundFrom = -1;
    int roundTo = -1;
};

// The slant is in the corners: the side bars lean right by 1.5 to 4 degrees.
// e's lower outer corner sits a pixel further left and f's upper outer corner a
// pixel further left than first sketched, to keep those two bars in that range.
const Segment Segments[] = {
    {'a', {{89, 85}, {116, 63}, {155, 52}, {348, 58}, {301, 126}, {176, 127}}, 0, 2},
    {'b', {{318, 142}, {369, 68}, {393, 88}, {408, 118}, {396, 358}, {379, 375}, {310, 327}}, 1, 3},
    {'c', {{305, 441}, {389, 412}, {397, 424}, {397, 441}, {388, 636}, {380, 672}, {369, 687}, {342, 705}, {300, 638}, {298, 626}}, 4, 7},
    {'d', {{66, 689}, {151, 648}, {279, 647}, {323, 716}, {114, 715}, {89, 707}}, 4, 0},
    {'e', {{58, 423}, {80, 408}, {146, 440}, {139, 626}, {54, 669}, {52, 639}}},
    {'f', {{73, 107}, {157, 145}, {146, 328}, {81, 370}, {57, 350}}},
    {'g', {{95, 388}, {166, 345}, {294, 346}, {367, 396}, {284, 424}, {153, 417}}},
};

// Lit segments of the digits 0 to 9.
const char *const DigitSegments[10] = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg",
};

// The decimal point, beside the bottom bar, touching the right edge.
const QRectF DecimalPoint(396, 654, 64, 63);

qreal length(QPointF v)
{
    return std::hypot(v.x(), v.y());
}

qreal angleBetween(QPointF u, QPointF v)
{
    const qreal cosine = QPointF::dotProduct(u, v) / (length(u) * length(v));
    return std::acos(std::clamp(cosine, -1.0, 1.0));
}

// The outline of a segment. A rounded run is a cubic Hermite curve through its
// corners. Where the run starts or ends nearly in line with the straight edge
// beside it (the bar's outer side), the curve leaves along that edge so the bar
// flows into its rounded end; otherwise it meets the edge at a corner (the
// mitre cut towards the neighbouring segment).
QPainterPath outline(const Segment &segment)
{
    const QList<QPointF> &c = segment.corners;
    const int n = int(c.size());
    QPainterPath path;
    if (segment.roundFrom < 0) {
        path.addPolygon(QPolygonF(c));
        path.closeSubpath();
        return path;
    }

    auto corner = [&](int i) { return c[((i % n) + n) % n]; };
    const int spans = ((segment.roundTo - segment.roundFrom) % n + n) % n;
    QList<QPointF> run;
    for (int k = 0; k <= spans; ++k)
        run.append(corner(segment.roundFrom + k));

    const QPointF firstChord = run[1] - run[0];
    const QPointF lastChord = run[spans] - run[spans - 1];
    QList<QPointF> tangent(run.size());
    tangent[0] = firstChord;
    tangent[spans] = lastChord;
    for (int k = 1; k < spans; ++k)
        tangent[k] = (run[k + 1] - run[k - 1]) / 2;

    constexpr qreal InLine = std::numbers::pi / 4;
    const QPointF edgeIn = run[0] - corner(segment.roundFrom - 1);
    const QPointF edgeOut = corner(segment.roundTo + 1) - run[spans];
    const bool smoothStart = angleBetween(edgeIn, firstChord) < InLine;
    const bool smoothEnd = angleBetween(lastChord, edgeOut) < InLine;
    if (smoothStart)
        tangent[0] = edgeIn / length(edgeIn) * length(firstChord);
    if (smoothEnd)
        tangent[spans] = edgeOut / length(edgeOut) * length(lastChord);
    // A corner end bends like a parabola into the next tangent.
    if (!smoothStart)
        tangent[0] = 2 * firstChord - tangent[1];
    if (!smoothEnd)
        tangent[spans] = 2 * lastChord - tangent[spans - 1];

    path.moveTo(run[spans]);
    for (int k = 1; k < n - spans; ++k)
        path.lineTo(corner(segment.roundTo + k));
    path.lineTo(run[0]);
    for (int k = 0; k < spans; ++k)
        path.cubicTo(run[k] + tangent[k] / 3, run[k + 1] - tangent[k + 1] / 3, run[k + 1]);
    path.closeSubpath();
    return path;
}

// All seven segments, those named in `lit` lit, the others unlit; the decimal
// point only when asked for. Everything else stays transparent.
QImage drawDigit(const char *lit, bool point)
{
    QImage image(DigitSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Segment &segment : Segments) {
        painter.setBrush(QColor(std::strchr(lit, segment.letter) ? Lit : Unlit));
        painter.drawPath(outline(segment));
    }
    if (point) {
        painter.setBrush(QColor(Lit));
        painter.drawEllipse(DecimalPoint);
    }
    return image;
}

// ---------------------------------------------------------------------------
// Bezel
// ---------------------------------------------------------------------------

constexpr QSize BezelSize(330, 212);
constexpr qreal CornerRadius = 20;
constexpr QRect Window(45, 45, 241, 123); // x 45..285, y 45..167

constexpr QRgb FrameColour = qRgb(40, 40, 36);
constexpr QRgb TopStripColour = qRgb(60, 60, 55);
constexpr QRgb GrooveColour = qRgb(18, 18, 16);
constexpr QRgb RimLight = qRgb(90, 90, 85); // top and right: lit from above right
constexpr QRgb RimFaint = qRgb(50, 50, 46); // left and bottom
constexpr qreal RimWidth = 3;

// The dark groove that runs round the frame, parallel to its outer edge.
constexpr QRect Grooves[] = {
    {5, 21, 320, 2},  // top, y 21..22
    {5, 187, 320, 2}, // bottom, y 187..188
    {5, 21, 2, 168},  // left, x 5..6
    {324, 21, 1, 168}, // right, x 324
};

// The sloped border round the window: four mitred bands from its outer edge to
// the window, darkest where the light from above right cannot reach.
constexpr QRectF BorderOuter(QPointF(33, 33), QPointF(298, 183));
constexpr QRgb BorderTop = qRgb(28, 27, 24);
constexpr QRgb BorderRight = qRgb(28, 27, 24);
constexpr QRgb BorderLeft = qRgb(44, 44, 40);
constexpr QRgb BorderBottom = qRgb(62, 63, 58);

// A fixed seed, so that every run draws the same grain.
constexpr unsigned GrainSeed = 20240517;
constexpr int GrainSpread = 3; // +- per channel

QPainterPath bezelShape(qreal inset)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), BezelSize).adjusted(inset, inset, -inset, -inset),
                        CornerRadius - inset, CornerRadius - inset);
    return path;
}

void drawRim(QPainter &painter)
{
    const QPainterPath ring = bezelShape(0).subtracted(bezelShape(RimWidth));
    // The split runs inwards from the top-left and bottom-right corners.
    const qreal w = BezelSize.width(), h = BezelSize.height();
    QPainterPath topRight;
    topRight.addPolygon(QPolygonF({{0, 0}, {w, 0}, {w, h}, {w - 60, h - 60}, {60, 60}}));
    topRight.closeSubpath();
    painter.fillPath(ring.intersected(topRight), QColor(RimLight));
    painter.fillPath(ring.subtracted(topRight), QColor(RimFaint));
}

void drawBorder(QPainter &painter)
{
    const QRectF o = BorderOuter;
    const QRectF i = QRectF(Window);
    auto band = [&](QPointF a, QPointF b, QPointF c, QPointF d, QRgb colour) {
        painter.setBrush(QColor(colour));
        painter.drawPolygon(QPolygonF({a, b, c, d}));
    };
    band(o.topLeft(), o.topRight(), i.topRight(), i.topLeft(), BorderTop);
    band(o.topRight(), o.bottomRight(), i.bottomRight(), i.topRight(), BorderRight);
    band(o.bottomRight(), o.bottomLeft(), i.bottomLeft(), i.bottomRight(), BorderBottom);
    band(o.bottomLeft(), o.topLeft(), i.topLeft(), i.bottomLeft(), BorderLeft);
}

// Fine grain: the same small offset on all three channels keeps the tint.
void addGrain(QImage &image)
{
    std::mt19937 random(GrainSeed);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int offset = int(random() % (2 * GrainSpread + 1)) - GrainSpread;
            const QRgb p = line[x];
            line[x] = qRgb(std::clamp(qRed(p) + offset, 0, 255), std::clamp(qGreen(p) + offset, 0, 255),
                           std::clamp(qBlue(p) + offset, 0, 255));
        }
    }
}

QImage drawBezel()
{
    QImage image(BezelSize, QImage::Format_RGB32);
    image.fill(FrameColour);
    {
        QPainter painter(&image);
        painter.fillRect(0, 0, BezelSize.width(), Grooves[0].top(), QColor(TopStripColour));
        for (const QRect &groove : Grooves)
            painter.fillRect(groove, QColor(GrooveColour));
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        drawRim(painter);
        drawBorder(painter);
    }
    addGrain(image);

    // Cut the rounded outline: keep only what lies inside it. The mask covers
    // the whole picture, so that the corners outside the curve clear as well.
    QImage bezel(BezelSize, QImage::Format_ARGB32_Premultiplied);
    bezel.fill(Qt::transparent);
    QPainter painter(&bezel);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(bezelShape(0), Qt::black);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.drawImage(0, 0, image);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.fillRect(Window, Qt::black);
    return bezel;
}

} // namespace

ArtworkFile readoutArtwork()
{
    ArtworkFile file{QStringLiteral("instruments/readoutimages.cpp"), QStringLiteral("instruments/readoutimages.h"), {}};
    file.pictures.append({QStringLiteral("BezelImage"), -1, drawBezel(), 72});

    // In the order of DigitPicture: blank, minus, plain 0 to 9, pointed 0 to 9.
    QList<QImage> digits{drawDigit("", false), drawDigit("g", false)};
    for (const char *lit : DigitSegments)
        digits.append(drawDigit(lit, false));
    for (const char *lit : DigitSegments)
        digits.append(drawDigit(lit, true));
    for (int i = 0; i < digits.size(); ++i)
        file.pictures.append({QStringLiteral("DigitImage"), i, digits[i], 72});
    return file;
}
