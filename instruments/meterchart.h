#pragma once

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

#include <array>
#include <memory>
#include <vector>

class MeterTextBox;
class QPainter;

// Colour values are ints 0xAARRGGBB, AA being the transparency (00 opaque,
// FF invisible). Invisible values double as names for colours that only the
// chart can resolve: the palette entries and the metal brushes.
namespace MeterColor {
inline constexpr int SameAsFill = -1;              // as an edge colour: no visible outline
inline constexpr int Transparent = int(0xFF000000u);
inline constexpr int Background = int(0xFFFF0000u); // palette: white
inline constexpr int Line = int(0xFFFF0001u);       // palette: black
inline constexpr int Text = int(0xFFFF0002u);       // palette: black
}

// A chart drawn with QPainter: its calls only record what to draw, and
// makeChartPicture() draws it all, in a fixed order: background; the meter's
// rings, zones and scale; the text boxes; the pointers; then the outside of
// the rounded corners, the edge line and the bevel.
class MeterChart
{
public:
    MeterChart(int width, int height, int bgColor = MeterColor::Background,
               int edgeColor = MeterColor::Transparent, int raisedEffect = 0);
    virtual ~MeterChart();

    MeterChart(const MeterChart &) = delete;
    MeterChart &operator=(const MeterChart &) = delete;

    int width() const { return chartWidth; }
    int height() const { return chartHeight; }

    // Corner radii top-left, top-right, bottom-right, bottom-left; -1 repeats r1.
    void setRoundedFrame(int extColor = 0x00FFFFFF, int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1);

    // The box belongs to the chart; alignment 1..9 names the point of the box
    // placed at (x, y), laid out as on a numeric keypad (7 top-left, 8 top-centre,
    // 5 centre, 2 bottom-centre, 3 bottom-right).
    MeterTextBox *addText(int x, int y, const QString &text, const QString &font = QString(),
                          double fontSize = 8, int fontColor = MeterColor::Text, int alignment = 7,
                          double angle = 0, bool vertical = false);

    // A format of decimal digits ("2") gives that many decimals.
    QString formatValue(double value, const QString &format) const;

    // The picture is width x height logical pixels, drawn at the given ratio.
    QImage makeChartPicture(qreal devicePixelRatio = 1.0) const;

    // Metallic colours: a brush lighter in the middle of the chart than at its
    // edges, across the whole chart at the given angle (90: left to right).
    static int silverColor(int angle = 90);
    static int metalColor(int c, int angle = 90);

    // Resolves a colour value, palette entries and metal colours included.
    QBrush brush(int color) const;
    static bool isOpaque(int color);
    QRectF chartRect() const { return QRectF(0, 0, chartWidth, chartHeight); }

    // "arialbd.ttf" and its kin, in points at 96 dpi.
    static QFont fontFor(const QString &fontFile, double points);

    // An edge line (none for SameAsFill) and a bevel |raisedEffect| wide inside
    // it around a rounded rectangle; raised lights the top and left.
    static void drawEdgeAndBevel(QPainter &painter, const QBrush &edge, bool hasEdge, int raisedEffect,
                                 const QRectF &rect, const std::array<qreal, 4> &radii);

    // An axis-aligned shape moved onto whole device pixels, so that it draws
    // crisp at any ratio: its width and height rounded to whole pixels (at least
    // one), placed as near its old centre as whole pixels allow. Unchanged
    // under a rotation.
    static QRectF onDevicePixels(const QPainter &painter, const QRectF &rect);
    // A point on the nearest device pixel corner, e.g. a text baseline.
    static QPointF onDevicePixels(const QPainter &painter, const QPointF &point);
    // Fills an axis-aligned rectangle. One that lies on whole device pixels is
    // filled without antialiasing: the same pixels, by a far cheaper path.
    static void fillRectangle(QPainter &painter, const QRectF &rect, const QBrush &brush);

protected:
    // The colour that fills the whole chart before the meter is drawn. A meter
    // whose first shapes hide the background may name their colour instead.
    virtual int faceColor() const { return bgColor; }
    // How far the edge line and bevel reach in from the chart's sides.
    int frameWidth() const { return 1 + qAbs(raisedEffect); }
    // How far the chart's outline reaches from a point: anything beyond is hidden.
    qreal outlineReach(const QPointF &from) const;

    MeterTextBox *addTextAt(const QPointF &point, const QString &text, const QString &font, double fontSize,
                            int fontColor, int alignment, double angle = 0, bool vertical = false);

    // Rings, zones and the scale: everything under the text boxes.
    virtual void drawMeter(QPainter &painter) const = 0;
    // Pointers: over the text boxes.
    virtual void drawPointers(QPainter &painter) const = 0;

private:
    QImage drawPicture(qreal devicePixelRatio) const;
    void fillFace(QImage &picture) const;
    void drawFrame(QPainter &painter) const;

    int chartWidth;
    int chartHeight;
    int bgColor;
    int edgeColor;
    int raisedEffect;
    int extColor = MeterColor::Transparent;
    std::array<qreal, 4> cornerRadii = {0, 0, 0, 0};
    std::vector<std::unique_ptr<MeterTextBox>> texts;
};
