#include "tests/testmain.h"

#include "instruments/readoutimages.h"

#include <QImage>

#include <cmath>

// Checks the committed read-out pictures themselves: their encoding, and that
// what they show matches the drawing the read-out relies on.

namespace {

// Qt reads an 8-bit RGBA PNG as straight ARGB32 (encoding() checks it), so the
// conversion changes nothing: every check sees the file's own values, never an
// unpremultiply, which Qt computes differently on different processors.
QImage decode(const char *base64)
{
    return QImage::fromData(QByteArray::fromBase64(QByteArray(base64)), "PNG").convertToFormat(QImage::Format_ARGB32);
}

QString describe(QRgb c)
{
    return QStringLiteral("(%1, %2, %3, alpha %4)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).arg(qAlpha(c));
}

// ---- Digit pictures ----

const QRgb Lit = qRgb(252, 49, 7);
const QRgb Unlit = qRgb(16, 16, 16);

// A point well inside each segment of the 460 x 769 picture.
struct SegmentSpot
{
    char segment;
    QPoint at;
};
const SegmentSpot SegmentSpots[] = {
    {'a', {222, 88}}, {'b', {361, 225}}, {'c', {348, 552}}, {'d', {200, 684}},
    {'e', {96, 535}}, {'f', {106, 239}}, {'g', {230, 384}},
};

// Between neighbouring segments (midway across each gap), in the figure's two
// counters, and in the margins round it: nothing is drawn there.
const QPoint EmptySpots[] = {
    {334, 98},  // a | b
    {124, 116}, // a | f
    {337, 361}, // b | g
    {336, 418}, // g | c
    {392, 393}, // b | c
    {122, 358}, // f | g
    {118, 413}, // g | e
    {66, 389},  // f | e
    {311, 677}, // c | d
    {102, 658}, // d | e
    {230, 230}, {222, 530},                                    // counters
    {230, 20}, {230, 750}, {15, 384}, {445, 384}, {5, 5}, {455, 5}, {5, 760}, // margins
};

const QPoint PointCentre(428, 685);

const char *const DigitSegments[10] = {
    "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg",
};

// Sub-pixel x of a segment's outer edge on row y, from the coverage between x
// (outside) and x + width (inside; width < 0 scans leftwards from the right).
double edgeAt(const QImage &image, int y, int outside, int inside)
{
    double covered = 0;
    const int step = inside > outside ? 1 : -1;
    for (int x = outside; x != inside; x += step)
        covered += qAlpha(image.pixel(x, y)) / 255.0;
    return inside - step * covered;
}

// ---- Bezel ----

struct Mean
{
    double red = 0, green = 0, blue = 0, spread = 0;
};

Mean meanOf(const QImage &image, const QRect &area)
{
    Mean m;
    double squares = 0;
    const int n = area.width() * area.height();
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            m.red += qRed(c);
            m.green += qGreen(c);
            m.blue += qBlue(c);
            squares += double(qRed(c)) * qRed(c);
        }
    m.red /= n;
    m.green /= n;
    m.blue /= n;
    m.spread = std::sqrt(std::max(0.0, squares / n - m.red * m.red));
    return m;
}

QString describe(const Mean &m)
{
    return QStringLiteral("(%1, %2, %3)").arg(m.red, 0, 'f', 1).arg(m.green, 0, 'f', 1).arg(m.blue, 0, 'f', 1);
}

} // namespace

class TestReadoutArtwork : public QObject
{
    Q_OBJECT

private slots:
    void encoding_data();
    void encoding();

    void digitPicture_data();
    void digitPicture();
    void figureSizeAndSlant();

    void bezelWindow();
    void bezelShape();
    void bezelShading_data();
    void bezelShading();
    void bezelEdges();
};

void TestReadoutArtwork::encoding_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QSize>("size");
    QTest::newRow("bezel") << QByteArray(BezelImage) << QSize(330, 212);
    for (int i = 0; i < 22; ++i)
        QTest::addRow("digit picture %d", i) << QByteArray(DigitImage[i]) << QSize(460, 769);
}

void TestReadoutArtwork::encoding()
{
    QFETCH(QByteArray, text);
    QFETCH(QSize, size);

    // Standard Base64 in lines of 76 characters, separated by line feeds.
    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const bool last = i == lines.size() - 1;
        QVERIFY2(last ? lines[i].size() <= 76 && !lines[i].isEmpty() : lines[i].size() == 76,
                 qPrintable(QStringLiteral("line %1 has %2 characters").arg(i).arg(lines[i].size())));
        for (const char c : lines[i])
            QVERIFY(std::isalnum(static_cast<unsigned char>(c)) || c == '+' || c == '/' || c == '=');
    }

    // A PNG of 8-bit RGBA, not interlaced.
    const QByteArray png = QByteArray::fromBase64(lines.join(), QByteArray::AbortOnBase64DecodingErrors);
    QVERIFY(png.size() > 33);
    QCOMPARE(png.left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(int(quint8(png[24])), 8); // bit depth
    QCOMPARE(int(quint8(png[25])), 6); // colour type: truecolour with alpha
    QCOMPARE(int(quint8(png[28])), 0); // no interlace

    const QImage image = QImage::fromData(png, "PNG");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(image.format(), QImage::Format_ARGB32);
}

void TestReadoutArtwork::digitPicture_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("lit");
    QTest::addColumn<bool>("point");

    QTest::newRow("blank") << DigitPicture::Blank << "" << false;
    QTest::newRow("minus") << DigitPicture::Minus << "g" << false;
    for (int digit = 0; digit < 10; ++digit)
        QTest::addRow("plain %d", digit) << DigitPicture::Plain(digit) << DigitSegments[digit] << false;
    for (int digit = 0; digit < 10; ++digit)
        QTest::addRow("pointed %d", digit) << DigitPicture::Pointed(digit) << DigitSegments[digit] << true;
}

void TestReadoutArtwork::digitPicture()
{
    QFETCH(int, index);
    QFETCH(QString, lit);
    QFETCH(bool, point);
    const QImage image = decode(DigitImage[index]);

    // Every segment is there, lit or unlit, opaque right through its middle.
    for (const SegmentSpot &spot : SegmentSpots) {
        const QRgb expected = lit.contains(QLatin1Char(spot.segment)) ? Lit : Unlit;
        for (int dy = -8; dy <= 8; dy += 4)
            for (int dx = -8; dx <= 8; dx += 4) {
                const QRgb seen = image.pixel(spot.at + QPoint(dx, dy));
                QVERIFY2(seen == expected,
                         qPrintable(QStringLiteral("segment %1 near (%2, %3): %4, expected %5")
                                        .arg(QChar::fromLatin1(spot.segment))
                                        .arg(spot.at.x() + dx)
                                        .arg(spot.at.y() + dy)
                                        .arg(describe(seen), describe(expected))));
            }
    }

    for (const QPoint &empty : EmptySpots)
        QVERIFY2(qAlpha(image.pixel(empty)) == 0,
                 qPrintable(QStringLiteral("(%1, %2): %3").arg(empty.x()).arg(empty.y()).arg(describe(image.pixel(empty)))));

    // The decimal point: lit in the pointed pictures; nothing at all in the others.
    for (const QPoint offset : {QPoint(0, 0), QPoint(-25, 0), QPoint(25, 0), QPoint(0, -25), QPoint(0, 25)}) {
        const QRgb seen = image.pixel(PointCentre + offset);
        QVERIFY2(point ? seen == Lit : qAlpha(seen) == 0,
                 qPrintable(QStringLiteral("point at offset (%1, %2): %3").arg(offset.x()).arg(offset.y()).arg(describe(seen))));
    }
}

void TestReadoutArtwork::figureSizeAndSlant()
{
    const QImage eight = decode(DigitImage[DigitPicture::Plain(8)]);
    const QImage pointed = decode(DigitImage[DigitPicture::Pointed(8)]);

    // Bounds of the figure (the point left out).
    QRect bounds;
    for (int y = 0; y < eight.height(); ++y)
        for (int x = 0; x < eight.width(); ++x)
            if (qAlpha(eight.pixel(x, y)) >= 128)
                bounds |= QRect(x, y, 1, 1);
    QVERIFY2(std::abs(bounds.width() - 356) <= 6 && std::abs(bounds.height() - 665) <= 6,
             qPrintable(QStringLiteral("figure %1 x %2").arg(bounds.width()).arg(bounds.height())));
    QVERIFY2(std::abs(bounds.top() - 52) <= 4 && std::abs(eight.height() - 1 - bounds.bottom() - 52) <= 4,
             qPrintable(QStringLiteral("figure from y %1 to %2").arg(bounds.top()).arg(bounds.bottom())));

    // The point: about 63 across, touching the right edge, level with the bottom bar.
    QRect point;
    for (int y = 0; y < pointed.height(); ++y)
        for (int x = 0; x < pointed.width(); ++x)
            if (qAlpha(pointed.pixel(x, y)) >= 128 && qAlpha(eight.pixel(x, y)) == 0)
                point |= QRect(x, y, 1, 1);
    QVERIFY2(std::abs(point.width() - 63) <= 3 && std::abs(point.height() - 63) <= 3,
             qPrintable(QStringLiteral("point %1 x %2").arg(point.width()).arg(point.height())));
    QCOMPARE(point.right(), pointed.width() - 1);
    QVERIFY(std::abs(point.center().y() - 685) <= 3);

    // The four side bars lean right: their outer edges between 1.5 and 4 degrees.
    struct Edge
    {
        const char *bar;
        int top, bottom;      // rows to measure on
        int outside, inside;  // a column outside the bar and one inside it
    };
    const Edge edges[] = {
        {"f", 150, 320, 30, 90},
        {"e", 450, 620, 30, 90},
        {"b", 150, 340, 430, 370},
        {"c", 460, 620, 430, 360},
    };
    for (const Edge &e : edges) {
        const double lean = edgeAt(eight, e.top, e.outside, e.inside) - edgeAt(eight, e.bottom, e.outside, e.inside);
        const double degrees = qRadiansToDegrees(std::atan2(lean, e.bottom - e.top));
        QVERIFY2(degrees >= 1.5 && degrees <= 4,
                 qPrintable(QStringLiteral("bar %1 leans %2 degrees").arg(QLatin1String(e.bar)).arg(degrees)));
    }
}

void TestReadoutArtwork::bezelWindow()
{
    const QImage bezel = decode(BezelImage);
    // Opaque black from x 45 to 285 and y 45 to 167, sharp-cornered.
    const QRect window(QPoint(45, 45), QPoint(285, 167));
    for (int y = window.top(); y <= window.bottom(); ++y)
        for (int x = window.left(); x <= window.right(); ++x)
            if (bezel.pixel(x, y) != qRgb(0, 0, 0))
                QFAIL(qPrintable(QStringLiteral("window (%1, %2): %3").arg(x).arg(y).arg(describe(bezel.pixel(x, y)))));
    for (const QPoint outside : {QPoint(44, 44), QPoint(286, 44), QPoint(44, 168), QPoint(286, 168), QPoint(165, 44),
                                 QPoint(165, 168), QPoint(44, 106), QPoint(286, 106)}) {
        const QRgb c = bezel.pixel(outside);
        QVERIFY2(qAlpha(c) == 255 && qRed(c) >= 15,
                 qPrintable(QStringLiteral("just outside the window (%1, %2): %3").arg(outside.x()).arg(outside.y()).arg(describe(c))));
    }
}

void TestReadoutArtwork::bezelShape()
{
    const QImage bezel = decode(BezelImage);
    // Rounded outer corners: clear outside the curve, anti-aliased along it.
    for (const QPoint corner : {QPoint(0, 0), QPoint(329, 0), QPoint(0, 211), QPoint(329, 211), QPoint(2, 2), QPoint(327, 209)})
        QVERIFY2(qAlpha(bezel.pixel(corner)) == 0, qPrintable(QStringLiteral("corner (%1, %2)").arg(corner.x()).arg(corner.y())));
    int partial = 0;
    for (int i = 0; i < 20; ++i) {
        const int alpha = qAlpha(bezel.pixel(i, 0));
        partial += alpha > 0 && alpha < 255;
    }
    QVERIFY2(partial > 0, "the corner's curve is not anti-aliased");
    // The radius is about 20: the straight edges start there.
    QCOMPARE(qAlpha(bezel.pixel(24, 0)), 255);
    QCOMPARE(qAlpha(bezel.pixel(0, 24)), 255);
    QVERIFY(qAlpha(bezel.pixel(14, 0)) < 255);
    // Everything away from the four corners is opaque.
    for (int y = 0; y < bezel.height(); ++y)
        for (int x = 0; x < bezel.width(); ++x) {
            const bool inCorner = (x < 20 || x > 309) && (y < 20 || y > 191);
            if (!inCorner && qAlpha(bezel.pixel(x, y)) != 255)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) not opaque").arg(x).arg(y)));
        }
}

void TestReadoutArtwork::bezelShading_data()
{
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<int>("tolerance");

    // Means over each band: the grain averages out, and they come within 0.1
    // of the designed shades. The tolerances leave room for a redrawn picture
    // (10 on the 3 px rims, whose mean moves most if an edge shifts by part of
    // a pixel), and each is under half the gap to the next band's shade.
    QTest::newRow("frame, left side") << QRect(9, 60, 22, 90) << QColor(40, 40, 36) << 5;
    QTest::newRow("frame, right side") << QRect(300, 60, 22, 90) << QColor(40, 40, 36) << 5;
    QTest::newRow("frame, bottom band") << QRect(60, 190, 210, 15) << QColor(40, 40, 36) << 5;
    QTest::newRow("top strip") << QRect(40, 4, 250, 16) << QColor(60, 60, 55) << 6;
    QTest::newRow("light rim, top") << QRect(40, 0, 250, 3) << QColor(90, 90, 85) << 10;
    QTest::newRow("light rim, right") << QRect(327, 40, 3, 130) << QColor(90, 90, 85) << 10;
    QTest::newRow("border, top") << QRect(60, 35, 210, 8) << QColor(28, 27, 24) << 5;
    QTest::newRow("border, right") << QRect(288, 60, 8, 90) << QColor(28, 27, 24) << 5;
    QTest::newRow("border, bottom") << QRect(60, 170, 210, 11) << QColor(62, 63, 58) << 6;
}

void TestReadoutArtwork::bezelShading()
{
    QFETCH(QRect, area);
    QFETCH(QColor, expected);
    QFETCH(int, tolerance);
    const Mean m = meanOf(decode(BezelImage), area);
    QVERIFY2(std::abs(m.red - expected.red()) <= tolerance && std::abs(m.green - expected.green()) <= tolerance
                 && std::abs(m.blue - expected.blue()) <= tolerance,
             qPrintable(QStringLiteral("mean %1").arg(describe(m))));
}

void TestReadoutArtwork::bezelEdges()
{
    const QImage bezel = decode(BezelImage);
    auto red = [&](const QRect &area) { return meanOf(bezel, area).red; };

    // Warm tint and fine grain on the frame.
    const Mean frame = meanOf(bezel, QRect(9, 60, 22, 90));
    QVERIFY2(frame.blue < frame.red - 2, qPrintable(describe(frame)));
    QVERIFY2(frame.spread >= 0.5 && frame.spread <= 5, qPrintable(QString::number(frame.spread)));

    // The rim is much fainter along the left and bottom than along the top and right.
    QVERIFY(red(QRect(0, 40, 3, 130)) < red(QRect(327, 40, 3, 130)) - 20);
    QVERIFY(red(QRect(40, 209, 250, 3)) < red(QRect(40, 0, 250, 3)) - 20);

    // Grooves: darker than the frame on either side.
    struct Groove
    {
        const char *where;
        QRect groove, before, after;
    };
    const Groove grooves[] = {
        {"top", QRect(40, 21, 250, 2), QRect(40, 18, 250, 2), QRect(40, 25, 250, 2)},
        {"bottom", QRect(60, 187, 210, 2), QRect(60, 184, 210, 2), QRect(60, 191, 210, 2)},
        {"left", QRect(5, 40, 2, 130), QRect(3, 40, 1, 130), QRect(9, 40, 2, 130)},
        {"right", QRect(324, 40, 1, 130), QRect(321, 40, 2, 130), QRect(325, 40, 2, 130)},
    };
    for (const Groove &g : grooves)
        QVERIFY2(red(g.groove) < red(g.before) - 8 && red(g.groove) < red(g.after) - 8, g.where);

    // The sloped border: darkest at top and right, lighter at left, lightest at the bottom.
    const double top = red(QRect(60, 35, 210, 8));
    const double right = red(QRect(288, 60, 8, 90));
    const double left = red(QRect(35, 60, 8, 90));
    const double bottom = red(QRect(60, 170, 210, 11));
    QVERIFY2(top < left - 5 && right < left - 5 && left < bottom - 5,
             qPrintable(QStringLiteral("top %1, right %2, left %3, bottom %4").arg(top).arg(right).arg(left).arg(bottom)));
    // Mitred: along the top-left diagonal the top shade is above the line, the left shade below it.
    QVERIFY(std::abs(qRed(bezel.pixel(40, 37)) - top) < std::abs(qRed(bezel.pixel(40, 37)) - left));
    QVERIFY(std::abs(qRed(bezel.pixel(37, 40)) - left) < std::abs(qRed(bezel.pixel(37, 40)) - top));
}

VALMORA_TEST_MAIN(TestReadoutArtwork)
#include "tst_readoutartwork.moc"
