#include "tests/testmain.h"

#include "tests/pixelreference.h"

#include "app/canvas.h"
#include "app/mainwindow.h"
#include "instruments/meterpictures.h"

#include <QImage>
#include <QRect>
#include <QtMath>

#include <cmath>
#include <functional>

namespace {

enum Kind { Synchroscope = 1, Voltmeter = 2, FrequencyMeter = 3, TapDial = 6 };

using PixelTest = std::function<bool(const QColor &)>;

// The pixel under a point given in the picture's logical coordinates.
QColor pixelAt(const QImage &picture, const QPointF &logical)
{
    const qreal ratio = picture.devicePixelRatio();
    const QPoint p(int(std::floor(logical.x() * ratio)), int(std::floor(logical.y() * ratio)));
    return picture.pixelColor(p);
}

// Whether any pixel within a logical pixel of the point passes.
bool anyNear(const QImage &picture, const QPointF &logical, const PixelTest &test)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (test(pixelAt(picture, logical + QPointF(dx, dy))))
                return true;
    return false;
}

int countIn(const QImage &picture, const QRect &logical, const PixelTest &test)
{
    int count = 0;
    for (int y = logical.top(); y <= logical.bottom(); ++y)
        for (int x = logical.left(); x <= logical.right(); ++x)
            count += test(pixelAt(picture, QPointF(x + 0.5, y + 0.5))) ? 1 : 0;
    return count;
}

// Clockwise from 12 o'clock.
QPointF polar(const QPointF &center, double degrees, double radius)
{
    const double a = qDegreesToRadians(degrees);
    return center + QPointF(radius * std::sin(a), -radius * std::cos(a));
}

// #333399 at 75% over the pale metal blue: clearly blue, far darker in red.
bool isSynchroscopeNeedle(const QColor &c) { return c.red() < 150 && c.blue() > c.red() + 40; }
bool isDark(const QColor &c) { return c.lightness() < 140; }
bool isNavy(const QColor &c) { return c.red() < 60 && c.green() < 60 && c.blue() > 90; }
bool isBlack(const QColor &c) { return c.red() < 40 && c.green() < 40 && c.blue() < 40; }
bool isWhiteish(const QColor &c) { return c.lightness() > 200; }
// A crisp line's pixels are black or the light face around it, never the grey of a half-covered pixel.
bool isFace(const QColor &c) { return c.lightness() > 150; }

// The ink in a rectangle of device pixels, as a rectangle of device pixels.
QRect inkIn(const QImage &picture, const QRect &device, const PixelTest &test)
{
    QRect ink;
    for (int y = device.top(); y <= device.bottom(); ++y)
        for (int x = device.left(); x <= device.right(); ++x)
            if (test(picture.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// Crossing a straight tick of the given width along a line of device pixels: every
// pixel is black or face, and the black ones are the tick's whole width, side by
// side. Returns what is wrong, or nothing.
QString crispCrossing(const QImage &picture, const QPoint &from, const QPoint &step, int count, int width)
{
    const int expected = qRound(width * picture.devicePixelRatio());
    int first = -1, black = 0;
    for (int i = 0; i < count; ++i) {
        const QPoint p = from + step * i;
        const QColor c = picture.pixelColor(p);
        if (!isBlack(c) && !isFace(c))
            return QStringLiteral("%1 at device %2, %3").arg(c.name()).arg(p.x()).arg(p.y());
        if (isBlack(c)) {
            if (first < 0)
                first = i;
            if (i != first + black)
                return QStringLiteral("tick split at device %1, %2").arg(p.x()).arg(p.y());
            ++black;
        }
    }
    if (black != expected)
        return QStringLiteral("%1 black pixels from device %2, %3, not %4").arg(black).arg(from.x()).arg(from.y()).arg(expected);
    return QString();
}

} // namespace

class TestRender : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void pictureSize_data();
    void pictureSize();
    void otherKindsGiveNothing_data();
    void otherKindsGiveNothing();
    void picturesAreRebuiltEqual();

    void synchroscopeNeedle_data();
    void synchroscopeNeedle();
    void synchroscopeDial();
    void tapDialNeedle_data();
    void tapDialNeedle();
    void tapDialFace();

    void linearPointer_data();
    void linearPointer();
    void linearMeterFaces_data();
    void linearMeterFaces();
    void valueTextFollowsValue();
    void linearLabelsInsideTheFrame_data();
    void linearLabelsInsideTheFrame();
    void linearTicksOnWholePixels_data();
    void linearTicksOnWholePixels();
    void angularTicksOnWholePixels_data();
    void angularTicksOnWholePixels();

    void frame_data();
    void frame();
    void doubleRatioDrawsTheSamePicture_data();
    void doubleRatioDrawsTheSamePicture();

    void outOpenPreparesCanvas();
};

void TestRender::cleanup()
{
    if (MainWindow *window = MainWindow::existing()) {
        window->close();
        delete window;
    }
}

void TestRender::pictureSize_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("size");

    const struct { const char *name; int kind; QSize size; } kinds[] = {
        {"synchroscope", Synchroscope, {200, 200}},
        {"voltmeter", Voltmeter, {50, 165}},
        {"frequency meter", FrequencyMeter, {50, 165}},
        {"tap dial", TapDial, {140, 125}},
    };
    for (const auto &k : kinds)
        for (qreal ratio : {1.0, 2.0, 3.0})
            QTest::addRow("%s @%gx", k.name, ratio) << k.kind << ratio << k.size;
}

void TestRender::pictureSize()
{
    QFETCH(int, kind);
    QFETCH(qreal, ratio);
    QFETCH(QSize, size);

    const QImage picture = RenderMeter(kind, 20, ratio);
    QVERIFY(!picture.isNull());
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(size));
    QCOMPARE(picture.devicePixelRatio(), ratio);
    QCOMPARE(picture.size(), size * ratio);
    // Every meter's face is opaque, and the picture says so: the panel shows
    // such a picture on its own, without repainting what lies beneath it.
    QVERIFY(!picture.hasAlphaChannel());
}

void TestRender::otherKindsGiveNothing_data()
{
    QTest::addColumn<int>("kind");
    for (int kind : {0, 4, 5, 7, -1, -6})
        QTest::addRow("kind %d", kind) << kind;
}

void TestRender::otherKindsGiveNothing()
{
    QFETCH(int, kind);
    QVERIFY(RenderMeter(kind, 20).isNull());
    QVERIFY(RenderMeter(kind, 20, 2).isNull());
}

void TestRender::picturesAreRebuiltEqual()
{
    for (int kind : {Synchroscope, Voltmeter, FrequencyMeter, TapDial})
        QCOMPARE(RenderMeter(kind, 7.25), RenderMeter(kind, 7.25));

    // The angle reaches the pointer unchanged; on a full-turn dial that is the same as wrapping it.
    QCOMPARE(RenderMeter(Synchroscope, 360), RenderMeter(Synchroscope, 0));
    QVERIFY(RenderMeter(Synchroscope, 359) != RenderMeter(Synchroscope, 0));
}

void TestRender::synchroscopeNeedle_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("angle");
    QTest::addColumn<qreal>("ratio");

    const struct { double value; double angle; } rows[] = {
        {0, 0}, {90, 90}, {180, 180}, {359, 359}, {360, 0}, {450, 90}, {-90, 270}, {225, 225},
    };
    for (const auto &r : rows)
        for (qreal ratio : {1.0, 2.0})
            QTest::addRow("%g @%gx", r.value, ratio) << r.value << r.angle << ratio;
}

void TestRender::synchroscopeNeedle()
{
    QFETCH(double, value);
    QFETCH(double, angle);
    QFETCH(qreal, ratio);

    const QImage picture = RenderMeter(Synchroscope, value, ratio);
    const QPointF center(100, 100);
    for (double r : {25.0, 35.0, 45.0}) {
        QVERIFY2(anyNear(picture, polar(center, angle, r), isSynchroscopeNeedle),
                 qPrintable(QStringLiteral("no needle at radius %1").arg(r)));
        for (double away : {90.0, 180.0, 270.0})
            QVERIFY2(!anyNear(picture, polar(center, angle + away, r), isSynchroscopeNeedle),
                     qPrintable(QStringLiteral("needle-coloured pixel %1 degrees away at radius %2").arg(away).arg(r)));
    }
}

void TestRender::synchroscopeDial()
{
    const QImage picture = RenderMeter(Synchroscope, 0);
    const QPointF center(100, 100);

    // The zone is a light-green band under the ticks (80 to 90 px), not a disc.
    for (double angle : {97.5, 187.5, 277.5, 52.5})
        QCOMPARE(pixelAt(picture, polar(center, angle, 84)), QColor(0x99, 0xFF, 0x99));
    for (double angle : {97.5, 277.5}) {
        const QColor inside = pixelAt(picture, polar(center, angle, 70));
        const QColor outside = pixelAt(picture, polar(center, angle, 95));
        // The metal-blue ring shows inside and outside the band.
        for (const QColor &c : {inside, outside}) {
            QVERIFY2(c.blue() > c.red() + 15 && c.red() == c.green() && c.red() > 140,
                     qPrintable(c.name()));
        }
    }

    // Ticks: major at 12 o'clock from 80 px out, minor every 15 degrees from 84, micro every 3 from 87.
    const auto tickAt = [&](double angle, double from, double to) {
        for (double r = from; r <= to; r += 0.5)
            if (isDark(pixelAt(picture, polar(center, angle, r))))
                return true;
        return false;
    };
    QVERIFY(tickAt(0, 81, 83));
    for (double angle : {15.0, 45.0, 75.0, 240.0}) {
        QVERIFY2(tickAt(angle, 84.5, 86), qPrintable(QString::number(angle)));
        QVERIFY2(!tickAt(angle, 81, 83), qPrintable(QString::number(angle)));
    }
    for (double angle : {3.0, 6.0, 48.0, 51.0, 303.0}) {
        QVERIFY2(tickAt(angle, 87.5, 89), qPrintable(QString::number(angle)));
        QVERIFY2(!tickAt(angle, 84.5, 86), qPrintable(QString::number(angle)));
    }
    for (double angle : {1.5, 46.5, 49.5, 301.5})
        QVERIFY2(!tickAt(angle, 84.5, 89), qPrintable(QString::number(angle)));

    // One label, "0", at the top: a single digit's width of ink, not "360" over it.
    QRect ink;
    for (int y = 20; y < 42; ++y)
        for (int x = 75; x < 125; ++x)
            if (isDark(pixelAt(picture, QPointF(x + 0.5, y + 0.5))))
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.width() <= 10, qPrintable(QString::number(ink.width())));
    QVERIFY(qAbs(ink.center().x() - 100) <= 2);

    // "SYNCHROSCOPE" in 9 pt is centred on (100, 125).
    QRect title;
    for (int y = 115; y < 145; ++y)
        for (int x = 40; x < 160; ++x)
            if (isDark(pixelAt(picture, QPointF(x + 0.5, y + 0.5))))
                title |= QRect(x, y, 1, 1);
    QVERIFY2(title.width() > 80 && title.width() < 115, qPrintable(QString::number(title.width())));
    QVERIFY2(title.height() >= 8 && title.height() <= 11, qPrintable(QString::number(title.height())));
    QVERIFY2(qAbs(title.center().x() - 100) <= 2, qPrintable(QString::number(title.center().x())));
    QVERIFY2(qAbs(title.center().y() - 125) <= 2, qPrintable(QString::number(title.center().y())));
}

void TestRender::tapDialNeedle_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("angle");
    QTest::addColumn<qreal>("ratio");

    const struct { double value; double angle; } rows[] = {{1, -120}, {7, 0}, {13, 120}, {4, -60}};
    for (const auto &r : rows)
        for (qreal ratio : {1.0, 2.0})
            QTest::addRow("tap %g @%gx", r.value, ratio) << r.value << r.angle << ratio;
}

void TestRender::tapDialNeedle()
{
    QFETCH(double, value);
    QFETCH(double, angle);
    QFETCH(qreal, ratio);

    const QImage picture = RenderMeter(TapDial, value, ratio);
    const QPointF center(70, 70);
    for (double r : {18.0, 25.0, 32.0}) {
        QVERIFY2(anyNear(picture, polar(center, angle, r), isDark),
                 qPrintable(QStringLiteral("no needle at radius %1").arg(r)));
        // Further out the tick labels begin.
        for (double other : {-120.0, 0.0, 120.0})
            if (other != angle && r < 30)
                QVERIFY2(!anyNear(picture, polar(center, other, r), isDark),
                         qPrintable(QStringLiteral("dark pixel at %1 degrees, radius %2").arg(other).arg(r)));
    }
    // A bluish fill inside the black outline, near the tail where the needle is widest.
    const QColor fill = pixelAt(picture, polar(center, angle, 9));
    QVERIFY2(fill.blue() > fill.red() + 20, qPrintable(fill.name()));
}

void TestRender::tapDialFace()
{
    const QImage picture = RenderMeter(TapDial, 7);
    const QPointF center(70, 70);

    // A 1 px arc at radius 60 from -120 to 120 degrees, with a 10 px tick at every tap.
    for (double angle : {-105.0, -45.0, 55.0, 110.0})
        QVERIFY2(anyNear(picture, polar(center, angle, 59.5), isDark), qPrintable(QString::number(angle)));
    QVERIFY(!anyNear(picture, polar(center, 140, 59.5), isDark));
    QVERIFY(!anyNear(picture, polar(center, -140, 59.5), isDark));
    for (int tap = 1; tap <= 13; ++tap) {
        const double angle = -120 + (tap - 1) * 20.0;
        QVERIFY2(anyNear(picture, polar(center, angle, 54), isDark), qPrintable(QString::number(tap)));
        QVERIFY2(!anyNear(picture, polar(center, angle + 10, 54), isDark), qPrintable(QString::number(tap)));
        // Every tap carries its label inside the arc.
        const QPoint label = polar(center, angle, 40).toPoint();
        QVERIFY2(countIn(picture, QRect(label - QPoint(6, 6), QSize(13, 13)), isDark) > 5,
                 qPrintable(QString::number(tap)));
    }

    // "TAP pos" in 12 pt, centred on (70, 105).
    QVERIFY(countIn(picture, QRect(45, 97, 50, 16), isDark) > 120);
    QRect ink;
    for (int y = 101; y <= 110; ++y)
        for (int x = 28; x <= 112; ++x)
            if (isDark(pixelAt(picture, QPointF(x + 0.5, y + 0.5))))
                ink |= QRect(x, y, 1, 1);
    QVERIFY2(ink.width() > 50 && ink.width() < 75, qPrintable(QString::number(ink.width())));
    QVERIFY2(qAbs(ink.center().x() - 70) <= 2, qPrintable(QString::number(ink.center().x())));
}

void TestRender::linearPointer_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("y");
    QTest::addColumn<qreal>("ratio");

    // Meter area 30..130 from the upper limit down to the lower; the pointer stops at the ends.
    const struct { const char *name; int kind; double value; double y; } rows[] = {
        {"kV 21.3", Voltmeter, 21.3, 72.5},
        {"kV 19", Voltmeter, 19, 130},
        {"kV 23", Voltmeter, 23, 30},
        {"kV 20", Voltmeter, 20, 105},
        {"kV 0 rests at the bottom", Voltmeter, 0, 130},
        {"kV 40 rests at the top", Voltmeter, 40, 30},
        {"Hz 50", FrequencyMeter, 50, 80},
        {"Hz 49.5", FrequencyMeter, 49.5, 105},
        {"Hz 50.8", FrequencyMeter, 50.8, 40},
        {"Hz 0 rests at the bottom", FrequencyMeter, 0, 130},
    };
    for (const auto &r : rows)
        for (qreal ratio : {1.0, 2.0})
            QTest::addRow("%s @%gx", r.name, ratio) << r.kind << r.value << r.y << ratio;
}

void TestRender::linearPointer()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(double, y);
    QFETCH(qreal, ratio);

    const QImage picture = RenderMeter(kind, value, ratio);
    // The pencil lies between the meter area (right edge 40) and its rail, and its tip enters the area.
    QVERIFY(isNavy(pixelAt(picture, QPointF(43, y))));
    QVERIFY(isNavy(pixelAt(picture, QPointF(38, y))));
    QVERIFY(!isNavy(pixelAt(picture, QPointF(33, y))));
    for (double off : {-8.0, 8.0})
        QVERIFY2(!isNavy(pixelAt(picture, QPointF(43, y + off))), qPrintable(QString::number(off)));
    // The rail: 2 px black at x 45..46, right of the pencil and clear of the bevel,
    // past both ends of the meter area.
    for (double railY : {28.0, 80.0, 132.0}) {
        QVERIFY(isBlack(pixelAt(picture, QPointF(45.5, railY))));
        QVERIFY(isBlack(pixelAt(picture, QPointF(46.5, railY))));
        QVERIFY(!isBlack(pixelAt(picture, QPointF(44.5, railY))));
    }
    QVERIFY(!isBlack(pixelAt(picture, QPointF(46.5, 135))));
}

void TestRender::linearMeterFaces_data()
{
    QTest::addColumn<int>("kind");
    QTest::addRow("voltmeter") << int(Voltmeter);
    QTest::addRow("frequency meter") << int(FrequencyMeter);
}

void TestRender::linearMeterFaces()
{
    QFETCH(int, kind);

    // The pointer stands between the two top ticks, out of the way.
    const double value = kind == Voltmeter ? 22.75 : 50.875;
    const QImage picture = RenderMeter(kind, value);

    // The pale-yellow zone fills the meter area between the ticks; the silver shows around it.
    for (const QPointF &p : {QPointF(28, 36), QPointF(38, 124), QPointF(26, 61)})
        QCOMPARE(pixelAt(picture, p), QColor(0xFF, 0xFF, 0x66));
    QVERIFY(pixelAt(picture, QPointF(32, 27)) != QColor(0xFF, 0xFF, 0x66));
    QVERIFY(pixelAt(picture, QPointF(32, 133)) != QColor(0xFF, 0xFF, 0x66));

    // A major tick across the meter every 0.5: nine for kV, five for Hz.
    const int intervals = kind == Voltmeter ? 8 : 4;
    for (int i = 0; i <= intervals; ++i) {
        const double y = 130 - 100.0 / intervals * i;
        QVERIFY2(isBlack(pixelAt(picture, QPointF(26, y))), qPrintable(QString::number(i)));
        QVERIFY2(isBlack(pixelAt(picture, QPointF(39, y))), qPrintable(QString::number(i)));
        if (i < intervals)
            QVERIFY(!isBlack(pixelAt(picture, QPointF(32, y - 50.0 / intervals))));
    }
    // Labels on the left of the area.
    QVERIFY(countIn(picture, QRect(4, 75, 19, 10), isDark) > 10);

    // The title: dark-blue text on a flat #9999FF box hanging from (25, 5).
    const auto titleBox = [](const QColor &c) { return c == QColor(0x99, 0x99, 0xFF); };
    QVERIFY(countIn(picture, QRect(10, 5, 30, 16), titleBox) > 80);
    QCOMPARE(countIn(picture, QRect(10, 0, 30, 5), titleBox), 0);
    QVERIFY(countIn(picture, QRect(10, 5, 30, 16), isNavy) > 5);
    QVERIFY(pixelAt(picture, QPointF(25, 5.5)) == QColor(0x99, 0x99, 0xFF));

    // The value text: white on a black box standing on (25, 160).
    QVERIFY(countIn(picture, QRect(10, 143, 30, 16), isBlack) > 150);
    QVERIFY(countIn(picture, QRect(10, 143, 30, 16), isWhiteish) > 10);
    QVERIFY(isBlack(pixelAt(picture, QPointF(15, 159.5))));
    QVERIFY(isBlack(pixelAt(picture, QPointF(35, 159.5))));
    QVERIFY(!isBlack(pixelAt(picture, QPointF(25, 160.5))));
}

void TestRender::valueTextFollowsValue()
{
    // The two bar meters' titles differ ("kV", "Hz") and nothing else above the scale.
    const QRect titleBox(5, 0, 40, 24);
    QVERIFY(RenderMeter(Voltmeter, 0).copy(titleBox) != RenderMeter(FrequencyMeter, 0).copy(titleBox));

    const QRect valueBox(5, 140, 40, 20);
    for (int kind : {Voltmeter, FrequencyMeter}) {
        const QImage a = RenderMeter(kind, 21.3).copy(valueBox);
        const QImage b = RenderMeter(kind, 21.304).copy(valueBox);   // the same two decimals
        const QImage c = RenderMeter(kind, 21.306).copy(valueBox);   // rounds to another text
        QCOMPARE(a, b);
        QVERIFY(a != c);
        // Values far off the scale still show their own text.
        QVERIFY(RenderMeter(kind, 0).copy(valueBox) != RenderMeter(kind, 90).copy(valueBox));
    }
}

namespace {

void addLinearKindAndRatioRows()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : {1.0, 2.0}) {
        QTest::addRow("voltmeter @%gx", ratio) << int(Voltmeter) << ratio;
        QTest::addRow("frequency meter @%gx", ratio) << int(FrequencyMeter) << ratio;
    }
}

// The meters' major ticks, top (upper limit) first, at their designed heights.
QList<double> linearTickHeights(int kind)
{
    const int intervals = kind == Voltmeter ? 8 : 4;
    QList<double> heights;
    for (int i = intervals; i >= 0; --i)
        heights << 130 - 100.0 / intervals * i;
    return heights;
}

} // namespace

void TestRender::linearLabelsInsideTheFrame_data()
{
    addLinearKindAndRatioRows();
}

void TestRender::linearLabelsInsideTheFrame()
{
    QFETCH(int, kind);
    QFETCH(qreal, ratio);

    const QImage picture = RenderMeter(kind, kind == Voltmeter ? 22.75 : 50.875, ratio);
    const int r = qRound(ratio);

    // Left of x 4 lies only the edge, the bevel and a clear column: every row
    // beside the scale looks like a row below it, where nothing is drawn. They
    // match exactly; 24 levels of lightness pass only the faint fringe of a
    // glyph's anti-aliasing, not a stroke of the black labels, which is 83
    // levels darker than the bevel and over 200 darker than the clear column.
    const int clearRow = 137 * r;
    for (int y = 20 * r; y < 140 * r; ++y)
        for (int x = 0; x < 4 * r; ++x) {
            const QColor c = picture.pixelColor(x, y), plain = picture.pixelColor(x, clearRow);
            QVERIFY2(qAbs(c.lightness() - plain.lightness()) < 24,
                     qPrintable(QStringLiteral("ink at device %1, %2: %3 over %4").arg(x).arg(y).arg(c.name(), plain.name())));
        }

    // Each label is whole inside that, right-aligned before the meter area and
    // centred on its tick; one size for all (the same digit height), and no
    // smaller than the widest label needs.
    int leftmost = 25 * r;
    int digitHeight = -1;
    for (double tickY : linearTickHeights(kind)) {
        // From the first column inside the bevel: a label that crossed x 4 shows there.
        const QRect band(3 * r, qRound((tickY - 6) * ratio), 22 * r, 12 * r);
        const QRect ink = inkIn(picture, band, isDark);
        QVERIFY2(!ink.isEmpty(), qPrintable(QString::number(tickY)));
        QVERIFY2(ink.left() >= 4 * r, qPrintable(QString::number(ink.left())));
        QVERIFY2(ink.right() < 22 * r && ink.right() >= 19 * r, qPrintable(QString::number(ink.right())));
        QVERIFY2(qAbs((ink.top() + ink.bottom() + 1) / 2.0 - tickY * ratio) <= 1.5 * ratio,
                 qPrintable(QStringLiteral("%1: %2..%3").arg(tickY).arg(ink.top()).arg(ink.bottom())));
        // Round digits overshoot flat ones by a pixel.
        if (digitHeight < 0)
            digitHeight = ink.height();
        QVERIFY2(qAbs(ink.height() - digitHeight) <= 1, qPrintable(QStringLiteral("%1 against %2").arg(ink.height()).arg(digitHeight)));
        leftmost = qMin(leftmost, ink.left());
    }
    QVERIFY2(leftmost < 6 * r, qPrintable(QString::number(leftmost)));
}

void TestRender::linearTicksOnWholePixels_data()
{
    addLinearKindAndRatioRows();
}

void TestRender::linearTicksOnWholePixels()
{
    QFETCH(int, kind);
    QFETCH(qreal, ratio);

    // The pointer's tip ends at x 35, right of where the ticks are crossed.
    const QImage picture = RenderMeter(kind, kind == Voltmeter ? 22.75 : 50.875, ratio);
    const int r = qRound(ratio);
    for (double tickY : linearTickHeights(kind)) {
        // Down through the tick at its scale end and along the meter area.
        for (int x : {25, 30, 34}) {
            const QString wrong = crispCrossing(picture, QPoint(x * r, qRound((tickY - 4) * ratio)), QPoint(0, 1), 8 * r, 2);
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("tick at %1: %2").arg(tickY).arg(wrong)));
        }
    }
}

void TestRender::angularTicksOnWholePixels_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("radius");  // where the tick is crossed
    QTest::addColumn<int>("width");
    QTest::addColumn<qreal>("ratio");

    // The ticks that point straight up, down or across.
    const struct { const char *name; int kind; double angle; double radius; int width; } rows[] = {
        {"synchroscope major at 0", Synchroscope, 0, 82, 2},
        {"synchroscope minor at 90", Synchroscope, 90, 86, 1},
        {"synchroscope minor at 180", Synchroscope, 180, 86, 1},
        {"synchroscope minor at 270", Synchroscope, 270, 86, 1},
        {"tap 7 straight up", TapDial, 0, 55, 1},
    };
    for (const auto &row : rows)
        for (qreal ratio : {1.0, 2.0})
            QTest::addRow("%s @%gx", row.name, ratio) << row.kind << row.angle << row.radius << row.width << ratio;
}

void TestRender::angularTicksOnWholePixels()
{
    QFETCH(int, kind);
    QFETCH(double, angle);
    QFETCH(double, radius);
    QFETCH(int, width);
    QFETCH(qreal, ratio);

    // The needles point elsewhere.
    const QImage picture = RenderMeter(kind, kind == Synchroscope ? 45 : 4, ratio);
    const QPointF center = kind == Synchroscope ? QPointF(100, 100) : QPointF(70, 70);
    const QPointF on = polar(center, angle, radius);
    const bool upright = std::abs(std::sin(qDegreesToRadians(angle))) < 1e-9;
    // Across the tick: along the row for an upright tick, down the column for a level one.
    const QPointF start = on - (upright ? QPointF(5, 0) : QPointF(0, 5));
    const QPoint from(qFloor(start.x() * ratio), qFloor(start.y() * ratio));
    const QString wrong = crispCrossing(picture, from, upright ? QPoint(1, 0) : QPoint(0, 1), qRound(10 * ratio), width);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
}

void TestRender::frame_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("rounded");
    QTest::addColumn<bool>("raised");
    QTest::addRow("synchroscope") << int(Synchroscope) << true << false;
    QTest::addRow("voltmeter") << int(Voltmeter) << false << false;
    QTest::addRow("frequency meter") << int(FrequencyMeter) << false << false;
    QTest::addRow("tap dial") << int(TapDial) << true << true;
}

void TestRender::frame()
{
    QFETCH(int, kind);
    QFETCH(bool, rounded);
    QFETCH(bool, raised);

    const QImage picture = RenderMeter(kind, 1);
    const QSize size = picture.deviceIndependentSize().toSize();
    const int w = size.width(), h = size.height();

    for (const QPoint &corner : {QPoint(0, 0), QPoint(1, 1), QPoint(w - 1, 0), QPoint(w - 2, h - 2), QPoint(0, h - 1)}) {
        const QColor c = picture.pixelColor(corner);
        if (rounded)
            QCOMPARE(c, QColor(Qt::white));
        else if (corner.x() == 0 || corner.y() == 0)
            QVERIFY2(isBlack(c), qPrintable(c.name()));   // the 1 px black edge
    }
    // The black edge line along the straight sides.
    QVERIFY(isBlack(picture.pixelColor(w / 2, 0)));
    QVERIFY(isBlack(picture.pixelColor(0, h / 2)));
    QVERIFY(isBlack(picture.pixelColor(w - 1, h / 2)));

    // The bevel inside it: sunken is dark at the top and left, raised the other way round.
    const int top = picture.pixelColor(w / 2, 1).lightness();
    const int bottom = picture.pixelColor(w / 2, h - 2).lightness();
    const int left = picture.pixelColor(1, h / 2).lightness();
    const int right = picture.pixelColor(w - 2, h / 2).lightness();
    if (raised) {
        QVERIFY2(top > bottom + 60 && left > right + 60, qPrintable(QStringLiteral("%1 %2").arg(top).arg(bottom)));
    } else {
        QVERIFY2(bottom > top + 60 && right > left + 60, qPrintable(QStringLiteral("%1 %2").arg(top).arg(bottom)));
    }

    // The silver background is lighter in the middle than near the sides (kinds without a ring).
    if (kind != Synchroscope) {
        const int y = kind == TapDial ? 118 : 138;
        const QColor middle = picture.pixelColor(w / 2, y);
        const QColor side = picture.pixelColor(4, y);
        QVERIFY2(middle.red() == middle.blue() && middle.lightness() > side.lightness() + 10,
                 qPrintable(middle.name() + ' ' + side.name()));
    }
}

void TestRender::doubleRatioDrawsTheSamePicture_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("tolerance");

    // The mean difference per channel that the two sizes may leave between
    // them (alpha adds none: both are opaque): text is hinted to whole pixels
    // at each size and every slanted edge is anti-aliased on its own pixel
    // grid, and Qt picks its rasterizing and blending code by processor.
    // Measured 0.97, 4.8, 1.3 and 2.9; each tolerance is below half of what
    // the same picture one pixel off gives (5.5, 16, 13.5 and 12), so a
    // misplaced or unscaled drawing fails.
    QTest::addRow("synchroscope") << int(Synchroscope) << 135.0 << 2.5;
    QTest::addRow("voltmeter") << int(Voltmeter) << 21.3 << 7.5;
    QTest::addRow("frequency meter") << int(FrequencyMeter) << 50.4 << 5.0;
    QTest::addRow("tap dial") << int(TapDial) << 9.0 << 5.0;
}

void TestRender::doubleRatioDrawsTheSamePicture()
{
    QFETCH(int, kind);
    QFETCH(double, value);
    QFETCH(double, tolerance);

    const QImage single = RenderMeter(kind, value, 1);
    const QImage twice = RenderMeter(kind, value, 2);
    QCOMPARE(twice.size(), single.size() * 2);

    // Averaged back down by the test's own arithmetic (not QImage::scaled,
    // whose smooth path Qt picks by processor), the sharp picture matches the
    // plain one but for edge pixels. Every meter picture is opaque, so its
    // pixels read the same straight or premultiplied.
    QVERIFY(!single.hasAlphaChannel() && !twice.hasAlphaChannel());
    const double mean = meanDifference(single, areaAverage(twice, single.size()));
    QVERIFY2(mean < tolerance, qPrintable(QString::number(mean)));
}

void TestRender::outOpenPreparesCanvas()
{
    MainWindow *window = MainWindow::instance();
    Canvas *out = window->out();
    QVERIFY(out);
    // Opening the window ran the handler already.
    QCOMPARE(out->DoubleBuffer, false);
    QCOMPARE(out->EraseBackground, false);
    QCOMPARE(out->Transparent(), false);

    Canvas canvas;
    canvas.DoubleBuffer = true;
    canvas.EraseBackground = true;
    canvas.setTransparent(true);
    window->out_Open(&canvas);
    QCOMPARE(canvas.DoubleBuffer, false);
    QCOMPARE(canvas.EraseBackground, false);
    QCOMPARE(canvas.Transparent(), false);

    // The window's own Render draws at its screen's ratio.
    const QImage picture = window->Render(Synchroscope, 90);
    QCOMPARE(picture.deviceIndependentSize(), QSizeF(200, 200));
    QCOMPARE(picture.devicePixelRatio(), window->devicePixelRatioF());
    QVERIFY(window->Render(7, 90).isNull());
}

VALMORA_TEST_MAIN(TestRender)

#include "tst_render.moc"
