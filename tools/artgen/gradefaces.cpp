#include "tools/artgen/gradefaces.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <span>

namespace {

// The disc, in the coordinates of its own top-left corner.
constexpr double DiscSize = 156;
constexpr double DiscRadius = DiscSize / 2;

struct Face
{
    QSize pictureSize;
    QPointF discTopLeft;
};

const Face Faces[5] = {
    {{198, 180}, {20, 6}},
    {{200, 188}, {22, 14}},
    {{196, 182}, {20, 8}},
    {{188, 180}, {16, 8}},
    {{208, 182}, {26, 8}},
};

// A colour ramp: colours at increasing positions, straight lines between them.
struct Stop
{
    double at;
    QColor color;
};

QColor rampColor(std::span<const Stop> ramp, double at)
{
    if (at <= ramp.front().at)
        return ramp.front().color;
    for (size_t i = 1; i < ramp.size(); ++i) {
        if (at > ramp[i].at)
            continue;
        const Stop &a = ramp[i - 1];
        const Stop &b = ramp[i];
        const double t = (at - a.at) / (b.at - a.at);
        return QColor::fromRgbF(a.color.redF() + t * (b.color.redF() - a.color.redF()),
                                a.color.greenF() + t * (b.color.greenF() - a.color.greenF()),
                                a.color.blueF() + t * (b.color.blueF() - a.color.blueF()));
    }
    return ramp.back().color;
}

// Down the vertical centre line, by pixel row: a thin orange rim, the cream
// highlight of the light from above, then yellow deepening to orange below.
const Stop CentreLine[] = {
    {0, {232, 156, 85}},   {4, {252, 236, 188}},  {12, {255, 254, 219}}, {24, {255, 252, 181}},
    {48, {255, 246, 93}},  {78, {254, 209, 58}},  {120, {253, 168, 55}}, {138, {242, 137, 39}},
    {155, {203, 97, 30}},
};

// The same column without the highlight: the ball's own colour, which the
// sides darken.
const Stop Body[] = {
    {0, {255, 246, 93}},   {48, {255, 246, 93}},  {78, {254, 209, 58}},  {120, {253, 168, 55}},
    {138, {242, 137, 39}}, {155, {203, 97, 30}},
};

// Across the middle row, by distance from the centre line as a fraction of the
// half-width: 0.788 and 0.891 are the pixels 16 and 8 in from the edge.
const Stop Across[] = {
    {0, {254, 212, 58}},     {0.45, {254, 210, 57}},  {0.788, {253, 161, 46}},
    {0.891, {238, 134, 37}}, {1.0, {214, 108, 32}},
};

double smoothStep(double from, double to, double x)
{
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

// The glossy shading as a square texture: the centre line's colours, turning
// towards the darkened body colour on either side so that the highlight stays
// a blob near the top and the rim is orange all round.
QImage discShading()
{
    const int extent = int(DiscSize);
    QImage shading(extent, extent, QImage::Format_ARGB32);
    const QColor across0 = Across[0].color;
    for (int row = 0; row < shading.height(); ++row) {
        const double dy = row + 0.5 - DiscRadius;
        const double halfWidth = std::sqrt(std::max(DiscRadius * DiscRadius - dy * dy, 1.0));
        const QColor centre = rampColor(CentreLine, row);
        const QColor body = rampColor(Body, row);
        auto *line = reinterpret_cast<QRgb *>(shading.scanLine(row));
        for (int column = 0; column < shading.width(); ++column) {
            const double u = std::min(std::abs(column + 0.5 - DiscRadius) / halfWidth, 1.0);
            const QColor edge = rampColor(Across, u);
            const double side[3] = {body.redF() * edge.redF() / across0.redF(),
                                    body.greenF() * edge.greenF() / across0.greenF(),
                                    body.blueF() * edge.blueF() / across0.blueF()};
            const double mid[3] = {centre.redF(), centre.greenF(), centre.blueF()};
            const double w = smoothStep(0.25, 0.75, u);
            int out[3];
            for (int c = 0; c < 3; ++c)
                out[c] = std::clamp(int(std::lround(255 * (mid[c] + w * (side[c] - mid[c])))), 0, 255);
            line[column] = qRgb(out[0], out[1], out[2]);
        }
    }
    return shading;
}

// The features' colours: dark brown, a deeper shade under their upper rim and
// a light lip where the light catches their lower rim.
const QColor Brown(110, 58, 20);
const QColor DeepShade(62, 27, 10, 210);
const QColor LipLight(255, 250, 215, 150);
constexpr double ShadeDepth = 2.0;
constexpr double LipOffset = 1.5;

// Fills a feature as if pressed into the surface, lit from above.
void pressIn(QPainter &p, const QPainterPath &shape, const QBrush &fill = Brown)
{
    p.fillPath(shape.translated(0, LipOffset).subtracted(shape), LipLight);
    p.fillPath(shape, fill);
    p.fillPath(shape.subtracted(shape.translated(0, ShadeDepth)), DeepShade);
}

QPainterPath stroked(const QPainterPath &line, double width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(line).simplified();
}

QPainterPath mirrored(const QPainterPath &path)
{
    return QTransform(-1, 0, 0, 1, DiscSize, 0).map(path);
}

// An eye closed in a smile: a thick arch opening downward, from its left foot
// to its right foot (the feet are the centres of the round ends).
void drawSmilingEyes(QPainter &p, double leftFoot, double rightFoot, double top, double feet)
{
    constexpr double Stroke = 9;
    const double crown = top + Stroke / 2;
    const double feetY = feet - Stroke / 2;
    // A cubic's middle lies a quarter of the way from its ends to its controls.
    const double controlY = (crown - 0.25 * feetY) / 0.75;
    QPainterPath arch;
    arch.moveTo(leftFoot, feetY);
    arch.cubicTo(leftFoot, controlY, rightFoot, controlY, rightFoot, feetY);
    const QPainterPath eye = stroked(arch, Stroke);
    pressIn(p, eye);
    pressIn(p, mirrored(eye));
}

QLinearGradient toothShading(double left, double right, const QColor &middle, const QColor &ends)
{
    QLinearGradient shade(left, 0, right, 0);
    shade.setColorAt(0, ends);
    shade.setColorAt(0.3, middle);
    shade.setColorAt(0.7, middle);
    shade.setColorAt(1, ends);
    return shade;
}

void drawGrade1(QPainter &p)
{
    drawSmilingEyes(p, 47.5, 63.5, 51, 78);

    // A wide open grin: almost straight above, deeply curved below.
    QPainterPath mouth;
    mouth.moveTo(24, 90);
    mouth.quadTo(78, 88.5, 132, 90);
    mouth.cubicTo(131, 122, 106, 138, 78, 138);
    mouth.cubicTo(50, 138, 25, 122, 24, 90);
    pressIn(p, mouth);

    QPainterPath opening;
    opening.moveTo(29, 95);
    opening.quadTo(78, 93.5, 127, 95);
    opening.cubicTo(126, 120, 104, 133, 78, 133);
    opening.cubicTo(52, 133, 30, 120, 29, 95);
    p.fillPath(opening, DeepShade.darker(115));

    QPainterPath upperBand;
    upperBand.addRect(0, 95, DiscSize, 18);
    p.fillPath(opening.intersected(upperBand),
               toothShading(29, 125, QColor(244, 245, 245), QColor(196, 200, 203)));

    // The lower row, narrower, below a thin dark parting.
    QPainterPath lowerBand;
    lowerBand.addRoundedRect(QRectF(38, 114, 78, 30), 6, 6);
    p.fillPath(opening.intersected(lowerBand),
               toothShading(38, 116, QColor(201, 206, 208), QColor(172, 178, 182)));
}

void drawGrade2(QPainter &p)
{
    // Soft blushes on the cheeks, under everything else.
    const QColor Blush(253, 126, 38);
    for (const QPointF centre : {QPointF(28, 86), QPointF(124, 86)}) {
        QRadialGradient glow(centre, 20);
        glow.setColorAt(0, Blush);
        glow.setColorAt(0.3, Blush);
        QColor faded = Blush;
        faded.setAlpha(130);
        glow.setColorAt(0.65, faded);
        faded.setAlpha(0);
        glow.setColorAt(1, faded);
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawEllipse(centre, 20, 20);
    }

    drawSmilingEyes(p, 45.5, 63.5, 50, 78);

    // A closed crescent smile, 9 pixels thick in the middle, tips turned up.
    QPainterPath smile;
    smile.moveTo(40, 100);
    smile.quadTo(78, 141, 116, 100);
    smile.quadTo(78, 127, 40, 100);
    smile.closeSubpath();
    pressIn(p, smile.united(stroked(smile, 2)));
}

void drawGrade3(QPainter &p)
{
    // Large eyeballs with the pupils at their very top: looking upward.
    QLinearGradient ball(0, 50, 0, 105);
    ball.setColorAt(0, QColor(236, 236, 235));
    ball.setColorAt(0.45, QColor(231, 231, 230));
    ball.setColorAt(0.6, QColor(225, 225, 224));
    ball.setColorAt(0.75, QColor(211, 211, 209));
    ball.setColorAt(0.9, QColor(190, 189, 187));
    ball.setColorAt(1, QColor(172, 171, 168));
    const QRectF leftEye(16, 50, 53, 55);
    for (const QRectF eye : {leftEye, QRectF(DiscSize - leftEye.right(), 50, 53, 55)}) {
        QPainterPath outline;
        outline.addEllipse(eye);
        p.fillPath(outline.translated(0, LipOffset).subtracted(outline), LipLight);
        p.setPen(QPen(QColor(110, 100, 80), 1.5));
        p.setBrush(ball);
        p.drawEllipse(eye.adjusted(0.75, 0.75, -0.75, -0.75));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(42, 60), 8, 8);
    p.drawEllipse(QPointF(114, 60), 8, 8);

    QPainterPath mouth;
    mouth.addRoundedRect(QRectF(61, 123, 34, 8), 4, 4);
    pressIn(p, mouth);
}

void drawGrade4(QPainter &p)
{
    QPainterPath eye;
    eye.addEllipse(QRectF(46, 50, 18, 22));
    pressIn(p, eye);
    pressIn(p, mirrored(eye));

    // A slight frown, highest just right of the middle and hanging lower on
    // the left: deliberately lopsided.
    QPainterPath frown;
    frown.moveTo(46.5, 110.5);
    frown.cubicTo(53, 101.5, 68, 98.5, 82, 98.5);
    frown.quadTo(100, 98.5, 109.5, 103);
    pressIn(p, stroked(frown, 5));
}

void drawGrade5(QPainter &p)
{
    // Brows raised at their inner ends.
    QPainterPath leftBrow;
    leftBrow.moveTo(36.5, 30.5);
    leftBrow.quadTo(45, 18, 62.5, 17.5);
    QPainterPath rightBrow;
    rightBrow.moveTo(118.5, 30.5);
    rightBrow.quadTo(110, 18, 91.5, 17.5);
    pressIn(p, stroked(leftBrow, 5));
    pressIn(p, stroked(rightBrow, 5));

    // Eyes squeezed shut: chevrons pointing at each other.
    QPainterPath leftEye;
    leftEye.moveTo(35.5, 43.5);
    leftEye.lineTo(62.5, 59.5);
    leftEye.lineTo(35.5, 75.5);
    QPainterPath rightEye;
    rightEye.moveTo(118.5, 43.5);
    rightEye.lineTo(91.5, 59.5);
    rightEye.lineTo(118.5, 75.5);
    pressIn(p, stroked(leftEye, 7));
    pressIn(p, stroked(rightEye, 7));

    // A wide open mouth with a dark rim, a brown inside and the upper teeth.
    QPainterPath mouth;
    mouth.moveTo(31, 84);
    mouth.quadTo(77.5, 82, 124, 84);
    mouth.cubicTo(123, 113, 100, 127, 77.5, 127);
    mouth.cubicTo(55, 127, 32, 113, 31, 84);
    pressIn(p, mouth);

    QPainterPath inside;
    inside.moveTo(34.5, 87);
    inside.quadTo(77.5, 85.5, 120.5, 87);
    inside.cubicTo(119.5, 110, 99, 123.5, 77.5, 123.5);
    inside.cubicTo(56, 123.5, 35.5, 110, 34.5, 87);
    p.fillPath(inside, QColor(137, 74, 23));

    QLinearGradient enamel(0, 88, 0, 96);
    enamel.setColorAt(0, QColor(222, 225, 228));
    enamel.setColorAt(0.45, QColor(218, 221, 224));
    enamel.setColorAt(1, QColor(179, 183, 188));
    QPainterPath teeth;
    teeth.addRoundedRect(QRectF(54, 88, 48, 8), 2.5, 2.5);
    p.fillPath(teeth, enamel);
}

} // namespace

QImage drawGradeFace(int grade)
{
    const Face &face = Faces[grade - 1];
    QImage picture(face.pictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);

    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(face.discTopLeft);

    p.setPen(Qt::NoPen);
    p.setBrush(discShading());
    p.drawEllipse(QRectF(0, 0, DiscSize, DiscSize));

    switch (grade) {
    case 1: drawGrade1(p); break;
    case 2: drawGrade2(p); break;
    case 3: drawGrade3(p); break;
    case 4: drawGrade4(p); break;
    case 5: drawGrade5(p); break;
    }
    return picture;
}
