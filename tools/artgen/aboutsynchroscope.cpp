/*
 * Paints a 200 × 199 synchroscope picture onto a transparent image and returns it. The public
 * drawing function turns on antialiasing and calls the helpers in a fixed back-to-front order, so
 * later layers cover earlier ones: bezel, screws, dial, lamp, arrows, words, needle, then the
 * boss, which hides the needle's foot. All helpers share the layout constants and the dial centre;
 * onDial turns an angle clockwise from twelve o'clock into a point. Helpers that change pen or
 * brush save and restore the painter, so no helper depends on another's settings.
 */
#include "tools/artgen/aboutsynchroscope.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

constexpr QSize PictureSize(200, 199);
// Centre for every round element and for onDial; the picture's odd height leaves it slightly above
// the middle.
constexpr QPointF DialCentre(100, 100);

constexpr QRectF BezelRect(4, 4, 192, 193);
constexpr double BezelRadius = 16;
const QColor BezelColor(18, 19, 22);

constexpr double ScrewRadius = 6.5;
// One screw per bezel corner, set inside the rounded corners.
constexpr QPointF ScrewCentres[] = {{25, 23}, {177, 23}, {24, 175}, {177, 175}};

// The ring fills the gap between the dial edge at 84.5 and the outer edge at 94.
constexpr double DialRadius = 84.5;
constexpr double RingOuterRadius = 94;

constexpr double BossRadius = 28;
const QColor BossColor(158, 162, 173);
constexpr double KnobRadius = 9;
const QColor KnobColor(186, 190, 202);
constexpr double SlotTiltDegrees = 12; // clockwise from vertical

// The foot at y 73 is within the boss, whose top edge is at 100 − 28 = 72, so the boss drawn later
// covers the foot.
constexpr double NeedleFootY = 73;
constexpr double NeedleTipY = 28;
constexpr double NeedleFootWidth = 10;
constexpr double NeedleTipWidth = 2;

// Between y 17 and 27, just inside the dial's top edge at 100 − 84.5 = 15.5.
constexpr double LampTopY = 17;
constexpr double LampBottomY = 27;
constexpr double LampTopWidth = 5;
constexpr double LampBottomWidth = 2;

constexpr double ArrowRadius = 64;
constexpr double ArrowStartDegrees = 6.3;  // from twelve o'clock
constexpr double ArrowHeadBaseDegrees = 36.5;
// The arrowhead spans the arc from its base at 36.5 degrees to its tip at 45.
constexpr double ArrowTipDegrees = 45;
constexpr double ArrowHeadHalfWidth = 5;

const QColor WordRed(192, 3, 14);
// Boxes the words are stretched to fill exactly, in picture coordinates.
constexpr QRectF SlowRect(42, 70, 32, 9);
constexpr QRectF FastRect(127, 70, 27, 9);
constexpr QRectF NameRect(58, 141, 81, 9);

// Screen y grows downward, so the cosine term is negated: radius 64 at 90 degrees gives (164,
// 100), at 0 degrees (100, 36).
QPointF onDial(double radius, double degreesFromTwelve)
{
    const double a = degreesFromTwelve * std::numbers::pi / 180;
    return DialCentre + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

QRectF circleRect(QPointF centre, double radius)
{
    return {centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius};
}

void drawBezel(QPainter &p)
{
    p.save();
    p.setPen(QPen(QColor(34, 35, 40), 1));
    p.setBrush(BezelColor);
    // Moving each edge in by half a pixel keeps the 1-pixel outline inside BezelRect.
    p.drawRoundedRect(BezelRect.adjusted(0.5, 0.5, -0.5, -0.5), BezelRadius, BezelRadius);
    p.restore();
}

// Cross-head screws, barely lighter than the bezel, caught by the light on
// their upper half.
void drawScrews(QPainter &p)
{
    p.save();
    for (const QPointF centre : ScrewCentres) {
        // The gradient centre is shifted up and left, so the lighter colour sits toward the upper
        // left of each screw.
        QRadialGradient dome(centre + QPointF(-1.5, -2), ScrewRadius * 1.3);
        dome.setColorAt(0, QColor(42, 43, 48));
        dome.setColorAt(1, QColor(24, 25, 29));
        p.setPen(QPen(QColor(58, 60, 66), 0.8));
        p.setBrush(dome);
        p.drawEllipse(centre, ScrewRadius - 0.4, ScrewRadius - 0.4);

        p.setPen(QPen(QColor(10, 10, 12), 1.4, Qt::SolidLine, Qt::FlatCap));
        // Cross arms stop 2 px short of the rim.
        const double arm = ScrewRadius - 2;
        p.drawLine(centre - QPointF(arm, 0), centre + QPointF(arm, 0));
        p.drawLine(centre - QPointF(0, arm), centre + QPointF(0, arm));

        p.setPen(Qt::NoPen);
        p.setBrush(QColor(215, 218, 225, 190));
        p.drawEllipse(centre + QPointF(-3, -2.6), 1.0, 1.0);
        p.drawEllipse(centre + QPointF(2.4, -3.4), 0.8, 0.8);
    }
    p.restore();
}

// The white dial in its glossy dark grey ring.
void drawDial(QPainter &p)
{
    p.save();
    QPainterPath ring;
    // The path's default odd-even fill turns the inner circle into a hole, so only the ring
    // between the two radii is painted.
    ring.addEllipse(circleRect(DialCentre, RingOuterRadius));
    ring.addEllipse(circleRect(DialCentre, DialRadius));
    QLinearGradient gloss(0, DialCentre.y() - RingOuterRadius, 0, DialCentre.y() + RingOuterRadius);
    gloss.setColorAt(0, QColor(104, 106, 112));
    gloss.setColorAt(0.5, QColor(52, 53, 58));
    gloss.setColorAt(1, QColor(78, 80, 86));
    p.fillPath(ring, gloss);

    QLinearGradient highlight(0, DialCentre.y() - RingOuterRadius, 0, DialCentre.y() + RingOuterRadius);
    highlight.setColorAt(0, QColor(220, 222, 228, 210));
    highlight.setColorAt(0.5, QColor(150, 152, 158, 90));
    highlight.setColorAt(1, QColor(200, 202, 208, 170));
    p.setPen(QPen(QBrush(highlight), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(DialCentre, RingOuterRadius - 1.6, RingOuterRadius - 1.6);

    p.setPen(QPen(QColor(30, 31, 35), 0.8));
    p.setBrush(Qt::white);
    // The white dial is drawn after the ring and covers the centre with its own outline.
    p.drawEllipse(DialCentre, DialRadius, DialRadius);
    p.restore();
}

// Green lamp at twelve o'clock, lit when the machines are in phase.
void drawLamp(QPainter &p)
{
    p.save();
    const double x = DialCentre.x();
    // A trapezoid 5 px wide at the top and 2 px at the bottom.
    const QPointF wedge[] = {{x - LampTopWidth / 2, LampTopY},
                             {x + LampTopWidth / 2, LampTopY},
                             {x + LampBottomWidth / 2, LampBottomY},
                             {x - LampBottomWidth / 2, LampBottomY}};
    QLinearGradient glow(x - LampTopWidth / 2, 0, x + LampTopWidth / 2, 0);
    glow.setColorAt(0, QColor(153, 255, 82));
    glow.setColorAt(0.5, QColor(132, 255, 52));
    glow.setColorAt(1, QColor(153, 255, 82));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawPolygon(wedge, 4);
    p.restore();
}

// The direction arrows: one curving away on each side of twelve o'clock.
void drawArrows(QPainter &p)
{
    p.save();
    for (const double side : {-1.0, 1.0}) {
        QPainterPath shaft;
        const int steps = 24;
        for (int i = 0; i <= steps; ++i) {
            // The shaft runs from 6.3 to 37.5 degrees, one past the head base, so its end lies
            // under the head with no gap; 24 segments approximate the arc.
            const double at = ArrowStartDegrees + (ArrowHeadBaseDegrees + 1 - ArrowStartDegrees) * i / steps;
            // side −1 mirrors the arrow to the left of twelve o'clock.
            const QPointF point = onDial(ArrowRadius, side * at);
            i == 0 ? shaft.moveTo(point) : shaft.lineTo(point);
        }
        p.setPen(QPen(Qt::black, 2.4, Qt::SolidLine, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(shaft);

        const QPointF base = onDial(ArrowRadius, side * ArrowHeadBaseDegrees);
        // Dividing by the radius gives the outward unit vector, so the head's base points lie on
        // the radial line through the base, 5 px either side of the arc.
        const QPointF outward = (base - DialCentre) / ArrowRadius;
        const QPointF head[] = {onDial(ArrowRadius, side * ArrowTipDegrees),
                                base + ArrowHeadHalfWidth * outward,
                                base - ArrowHeadHalfWidth * outward};
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPolygon(head, 3);
    }
    p.restore();
}

// Capitals in a plain sans-serif, fitted exactly to their box.
void drawWord(QPainter &p, const QString &word, const QRectF &box, const QColor &color)
{
    QFont font(QStringLiteral("Liberation Sans"));
    // The outline is built at 100 px and only then scaled to the box.
    font.setPixelSize(100);
    QPainterPath text;
    text.addText(0, 0, font, word);
    // The bounds of the glyph outlines rather than the font metrics, so the ink itself touches all
    // four sides of the box.
    const QRectF bounds = text.boundingRect();
    QTransform fit;
    fit.translate(box.left(), box.top());
    // Separate x and y scale factors: the word is stretched to the box's shape rather than keeping
    // its own proportions.
    fit.scale(box.width() / bounds.width(), box.height() / bounds.height());
    fit.translate(-bounds.left(), -bounds.top());
    p.fillPath(fit.map(text), color);
}

void drawWords(QPainter &p)
{
    drawWord(p, QStringLiteral("SLOW"), SlowRect, WordRed);
    drawWord(p, QStringLiteral("FAST"), FastRect, WordRed);
    drawWord(p, QStringLiteral("SYNCHROSCOPE"), NameRect, Qt::black);
}

// Black needle at twelve o'clock; its foot goes under the boss.
void drawNeedle(QPainter &p)
{
    p.save();
    const double x = DialCentre.x();
    const QPointF needle[] = {{x - NeedleFootWidth / 2, NeedleFootY},
                              {x + NeedleFootWidth / 2, NeedleFootY},
                              {x + NeedleTipWidth / 2, NeedleTipY},
                              {x - NeedleTipWidth / 2, NeedleTipY}};
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(needle, 4);
    // The highlight stops short of the tip, where the needle is too thin for it.
    p.setPen(QPen(QColor(118, 120, 124), 0.7));
    // The highlight runs from y 70 to 40, ending 12 px before the tip.
    p.drawLine(QPointF(x, NeedleFootY - 3), QPointF(x, NeedleTipY + 12));
    p.restore();
}

// The centre boss and the knob in its middle, with a screwdriver slot.
void drawBoss(QPainter &p)
{
    p.save();
    p.setPen(QPen(QColor(104, 108, 118), 1.2));
    p.setBrush(BossColor);
    // Shrinking the radius by 0.6 keeps the 1.2 px outline within BossRadius.
    p.drawEllipse(DialCentre, BossRadius - 0.6, BossRadius - 0.6);

    p.setPen(QPen(QColor(62, 64, 72), 1.0));
    p.setBrush(KnobColor);
    p.drawEllipse(DialCentre, KnobRadius - 0.5, KnobRadius - 0.5);

    const double a = SlotTiltDegrees * std::numbers::pi / 180;
    // Half the slot: 7 px long and turned 12 degrees clockwise from vertical; the line runs from
    // centre − half to centre + half.
    const QPointF half(std::sin(a) * (KnobRadius - 2), -std::cos(a) * (KnobRadius - 2));
    p.setPen(QPen(QColor(62, 64, 72), 1.8, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(DialCentre - half, DialCentre + half);
    p.restore();
}

} // namespace

QImage drawAboutSynchroscope()
{
    // Starts fully transparent, so the corners outside the rounded bezel stay clear.
    QImage picture(PictureSize, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    drawBezel(p);
    drawScrews(p);
    drawDial(p);
    drawLamp(p);
    drawArrows(p);
    drawWords(p);
    drawNeedle(p);
    drawBoss(p);
    return picture;
}
