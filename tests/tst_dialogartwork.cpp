#include "dialogs/dialogimages.h"
#include "tests/testmain.h"

#include <QImage>
#include <QPoint>
#include <QSize>

#include <cmath>
#include <cstdlib>

namespace {

QByteArray pngBytes(const char *base64)
{
    return QByteArray::fromBase64(QByteArray(base64));
}

QImage decode(const char *base64)
{
    return QImage::fromData(pngBytes(base64), "PNG");
}

struct FaceLayout
{
    QSize size;
    QPoint discTopLeft;
};

const FaceLayout Layouts[5] = {
    {{198, 180}, {20, 6}}, {{200, 188}, {22, 14}}, {{196, 182}, {20, 8}},
    {{188, 180}, {16, 8}}, {{208, 182}, {26, 8}},
};

constexpr int Disc = 156;

QColor facePixel(int grade, int x, int y)
{
    const QImage face = decode(GradeFaceImage[grade - 1]);
    const QPoint at = Layouts[grade - 1].discTopLeft + QPoint(x, y);
    return face.pixelColor(at);
}

bool near(const QColor &actual, const QColor &expected, int tolerance)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance
        && std::abs(actual.alpha() - expected.alpha()) <= tolerance;
}

QByteArray describe(const QColor &c)
{
    return QByteArray("RGBA ") + QByteArray::number(c.red()) + ", " + QByteArray::number(c.green()) + ", "
         + QByteArray::number(c.blue()) + ", " + QByteArray::number(c.alpha());
}

// The features' dark brown, from the deepest shade to the ordinary one.
bool isDarkBrown(const QColor &c)
{
    return c.alpha() == 255 && c.red() >= 50 && c.red() <= 130 && c.green() >= 20 && c.green() <= 75
        && c.blue() <= 40 && c.red() > c.green() && c.green() > c.blue();
}

// The disc's own yellow to orange, with no feature on it.
bool isDiscSurface(const QColor &c)
{
    return c.alpha() == 255 && c.red() >= 200 && c.green() >= 90 && c.red() > c.blue();
}

int brightness(const QColor &c)
{
    return (c.red() + c.green() + c.blue()) / 3;
}

} // namespace

class DialogArtworkTest : public QObject
{
    Q_OBJECT

private slots:
    void pictureFormat_data();
    void pictureFormat();

    void faceDiscOutline_data();
    void faceDiscOutline();
    void faceShading_data();
    void faceShading();
    void faceFeatures_data();
    void faceFeatures();
    void faceTeethShadeTowardsTheirEnds();
    void grade3EyeballsDarkenDownwards();
    void grade4MouthIsLopsided();
    void facesDiffer();

    void synchroscopeColours_data();
    void synchroscopeColours();
    void synchroscopeTransparentOutsideBezel();
    void synchroscopeWords();
    void synchroscopeNeedle();
};

void DialogArtworkTest::pictureFormat_data()
{
    QTest::addColumn<QByteArray>("png");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dotsPerInch");
    for (int grade = 1; grade <= 5; ++grade)
        QTest::addRow("face %d", grade) << pngBytes(GradeFaceImage[grade - 1]) << Layouts[grade - 1].size << 144;
    QTest::newRow("synchroscope") << pngBytes(AboutSynchroscopeImage) << QSize(200, 199) << 240;
}

void DialogArtworkTest::pictureFormat()
{
    QFETCH(QByteArray, png);
    QFETCH(QSize, size);
    QFETCH(int, dotsPerInch);

    // The PNG header itself: 8 bits a channel, colour type 6 (RGBA).
    QVERIFY(png.startsWith("\x89PNG\r\n\x1a\n"));
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(int(png.at(24)), 8);
    QCOMPARE(int(png.at(25)), 6);

    const QImage image = QImage::fromData(png, "PNG");
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    // Read as straight ARGB32, as decode() hands it to the checks below: the
    // file's own values, with no unpremultiply (which Qt computes differently
    // on different processors) between them and the test.
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    QVERIFY(std::abs(image.dotsPerMeterX() - dotsPerMeter) <= 1);
    QVERIFY(std::abs(image.dotsPerMeterY() - dotsPerMeter) <= 1);
}

void DialogArtworkTest::faceDiscOutline_data()
{
    QTest::addColumn<int>("grade");
    for (int grade = 1; grade <= 5; ++grade)
        QTest::addRow("grade %d", grade) << grade;
}

// Everything outside the 156-pixel disc is fully transparent, everything well
// inside it opaque, and the disc reaches its stated edges.
void DialogArtworkTest::faceDiscOutline()
{
    QFETCH(int, grade);
    const QImage face = decode(GradeFaceImage[grade - 1]);
    const QPoint topLeft = Layouts[grade - 1].discTopLeft;
    const QPointF centre = QPointF(topLeft) + QPointF(Disc / 2.0, Disc / 2.0);

    for (int y = 0; y < face.height(); ++y) {
        for (int x = 0; x < face.width(); ++x) {
            const double distance = std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y());
            const int alpha = face.pixelColor(x, y).alpha();
            if (distance > Disc / 2.0 + 0.75 && alpha != 0)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 outside the disc has alpha %3").arg(x).arg(y).arg(alpha)));
            if (distance < Disc / 2.0 - 1.0 && alpha != 255)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 inside the disc has alpha %3").arg(x).arg(y).arg(alpha)));
        }
    }

    const int middle = Disc / 2;
    QVERIFY(face.pixelColor(topLeft + QPoint(0, middle)).alpha() > 200);
    QCOMPARE(face.pixelColor(topLeft + QPoint(-1, middle)).alpha(), 0);
    QVERIFY(face.pixelColor(topLeft + QPoint(Disc - 1, middle)).alpha() > 200);
    QCOMPARE(face.pixelColor(topLeft + QPoint(Disc, middle)).alpha(), 0);
    QVERIFY(face.pixelColor(topLeft + QPoint(middle, 0)).alpha() > 200);
    QCOMPARE(face.pixelColor(topLeft + QPoint(middle, -1)).alpha(), 0);
    QVERIFY(face.pixelColor(topLeft + QPoint(middle, Disc - 1)).alpha() > 200);
    QCOMPARE(face.pixelColor(topLeft + QPoint(middle, Disc)).alpha(), 0);

    for (const QPoint corner : {QPoint(0, 0), QPoint(face.width() - 1, 0), QPoint(0, face.height() - 1),
                                QPoint(face.width() - 1, face.height() - 1)})
        QCOMPARE(face.pixelColor(corner), QColor(Qt::transparent));
}

void DialogArtworkTest::faceShading_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");

    struct Point
    {
        const char *what;
        QPoint at;
        QColor color;
        int exceptInGrades; // bit per grade whose features cover the point
    };
    const Point points[] = {
        {"top rim", {78, 0}, {232, 156, 85}, 0},
        {"highlight", {78, 12}, {255, 254, 219}, 0},
        {"pale yellow", {78, 24}, {255, 252, 181}, 0},
        {"bright yellow", {78, 48}, {255, 246, 93}, 0},
        {"centre", {78, 78}, {254, 209, 58}, 0},
        {"light orange", {78, 120}, {253, 168, 55}, 1 << 1 | 1 << 2 | 1 << 5},
        {"orange", {78, 138}, {242, 137, 39}, 1 << 1},
        {"bottom", {78, 155}, {203, 97, 30}, 0},
        {"16 in from the left", {16, 78}, {253, 161, 46}, 1 << 2 | 1 << 3},
        {"8 in from the left", {8, 78}, {238, 134, 37}, 0},
        {"16 in from the right", {Disc - 1 - 16, 78}, {253, 161, 46}, 1 << 2 | 1 << 3},
        {"8 in from the right", {Disc - 1 - 8, 78}, {238, 134, 37}, 0},
    };
    for (int grade = 1; grade <= 5; ++grade) {
        for (const Point &point : points) {
            if (point.exceptInGrades & (1 << grade))
                continue;
            QTest::addRow("grade %d %s", grade, point.what) << grade << point.at << point.color;
        }
    }
}

void DialogArtworkTest::faceShading()
{
    QFETCH(int, grade);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    const QColor actual = facePixel(grade, at.x(), at.y());
    // The top and bottom rows are the anti-aliased edge: their colour counts,
    // their coverage not quite.
    QColor opaque = actual;
    opaque.setAlpha(255);
    QVERIFY2(actual.alpha() > 240, describe(actual));
    // A smooth blend between designed shades, sampled at a point: within 2 as
    // drawn; 6 leaves room for a redrawn picture, while neighbouring points
    // along each line differ by 27 levels or more.
    QVERIFY2(near(opaque, expected, 6), describe(actual));
}

void DialogArtworkTest::faceFeatures_data()
{
    QTest::addColumn<int>("grade");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected"); // invalid: any of the features' dark browns

    const QColor brown;
    QTest::newRow("1 left eye crown") << 1 << QPoint(55, 56) << brown;
    QTest::newRow("1 right eye crown") << 1 << QPoint(100, 56) << brown;
    QTest::newRow("1 left eye outer foot") << 1 << QPoint(47, 73) << brown;
    QTest::newRow("1 mouth rim above the teeth") << 1 << QPoint(78, 92) << brown;
    QTest::newRow("1 mouth rim below the teeth") << 1 << QPoint(78, 135) << brown;
    QTest::newRow("1 mouth corner") << 1 << QPoint(27, 93) << brown;
    QTest::newRow("1 upper teeth") << 1 << QPoint(78, 103) << QColor(244, 245, 245);
    QTest::newRow("1 lower teeth") << 1 << QPoint(78, 123) << QColor(201, 206, 208);
    QTest::newRow("1 parting of the teeth") << 1 << QPoint(78, 113) << brown;

    QTest::newRow("2 left eye crown") << 2 << QPoint(54, 55) << brown;
    QTest::newRow("2 right eye crown") << 2 << QPoint(101, 55) << brown;
    QTest::newRow("2 left blush") << 2 << QPoint(28, 86) << QColor(253, 126, 38);
    QTest::newRow("2 right blush") << 2 << QPoint(124, 86) << QColor(253, 126, 38);
    QTest::newRow("2 smile middle") << 2 << QPoint(78, 117) << brown;
    QTest::newRow("2 smile left tip") << 2 << QPoint(41, 100) << brown;
    QTest::newRow("2 smile right tip") << 2 << QPoint(114, 100) << brown;

    QTest::newRow("3 left eyeball") << 3 << QPoint(42, 78) << QColor(230, 230, 229);
    QTest::newRow("3 right eyeball") << 3 << QPoint(113, 78) << QColor(230, 230, 229);
    QTest::newRow("3 left pupil") << 3 << QPoint(42, 60) << QColor(0, 0, 0);
    QTest::newRow("3 left pupil top") << 3 << QPoint(42, 53) << QColor(0, 0, 0);
    QTest::newRow("3 right pupil") << 3 << QPoint(114, 60) << QColor(0, 0, 0);
    QTest::newRow("3 mouth") << 3 << QPoint(78, 127) << brown;
    QTest::newRow("3 mouth left end") << 3 << QPoint(63, 127) << brown;

    QTest::newRow("4 left eye") << 4 << QPoint(55, 61) << brown;
    QTest::newRow("4 right eye") << 4 << QPoint(100, 61) << brown;
    QTest::newRow("4 mouth peak") << 4 << QPoint(82, 98) << brown;
    QTest::newRow("4 mouth left end") << 4 << QPoint(47, 110) << brown;
    QTest::newRow("4 mouth right end") << 4 << QPoint(109, 103) << brown;

    QTest::newRow("5 left brow inner end") << 5 << QPoint(62, 17) << brown;
    QTest::newRow("5 left brow outer end") << 5 << QPoint(37, 30) << brown;
    QTest::newRow("5 right brow inner end") << 5 << QPoint(92, 17) << brown;
    QTest::newRow("5 right brow outer end") << 5 << QPoint(118, 30) << brown;
    QTest::newRow("5 left eye tip") << 5 << QPoint(62, 59) << brown;
    QTest::newRow("5 right eye tip") << 5 << QPoint(92, 59) << brown;
    QTest::newRow("5 mouth rim") << 5 << QPoint(78, 84) << brown;
    QTest::newRow("5 mouth inside") << 5 << QPoint(78, 112) << QColor(137, 74, 23);
    QTest::newRow("5 mouth inside left") << 5 << QPoint(50, 100) << QColor(137, 74, 23);
    QTest::newRow("5 teeth top") << 5 << QPoint(78, 88) << QColor(222, 225, 228);
}

void DialogArtworkTest::faceFeatures()
{
    QFETCH(int, grade);
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    const QColor actual = facePixel(grade, at.x(), at.y());
    // Flat or gently shaded features: within 2 as drawn; 8 leaves room for a
    // redrawn picture, under half the gap between each and what surrounds it
    // (the open mouth against the brown rim round it: 27 levels of red).
    if (expected.isValid())
        QVERIFY2(near(actual, expected, 8), describe(actual));
    else
        QVERIFY2(isDarkBrown(actual), describe(actual));
}

// White in the middle of each row, greying towards the corners of the mouth.
void DialogArtworkTest::faceTeethShadeTowardsTheirEnds()
{
    const QColor middle = facePixel(1, 78, 103);
    const QColor end = facePixel(1, 31, 103);
    QVERIFY2(brightness(end) < brightness(middle) - 20, describe(end));
    QVERIFY2(brightness(end) > 150, describe(end)); // still a tooth

    const QColor top = facePixel(5, 78, 88);
    const QColor bottom = facePixel(5, 78, 95);
    QVERIFY2(brightness(bottom) < brightness(top) - 15, describe(bottom));
    QVERIFY2(brightness(bottom) >= 160, describe(bottom));
    // Below the band the open mouth is brown again (within 8, as in faceFeatures).
    QVERIFY2(near(facePixel(5, 78, 100), QColor(137, 74, 23), 8), describe(facePixel(5, 78, 100)));
}

void DialogArtworkTest::grade3EyeballsDarkenDownwards()
{
    const QColor upper = facePixel(3, 42, 78);
    const QColor lower = facePixel(3, 42, 100);
    QVERIFY2(brightness(lower) < brightness(upper) - 25, describe(lower));
    QVERIFY2(std::abs(lower.red() - lower.blue()) < 15, describe(lower)); // grey, not tinted
    // Below the pupils the eyeball is not black: the eyes look up.
    QVERIFY2(brightness(facePixel(3, 42, 72)) > 200, describe(facePixel(3, 42, 72)));
}

// The frown is not mirror-symmetric: highest just right of the middle, its
// left end hanging lower than its right.
void DialogArtworkTest::grade4MouthIsLopsided()
{
    auto topOfMouth = [](int x) {
        for (int y = 85; y < 120; ++y)
            if (isDarkBrown(facePixel(4, x, y)))
                return y;
        return -1;
    };
    auto bottomOfMouth = [](int x) {
        for (int y = 120; y > 85; --y)
            if (isDarkBrown(facePixel(4, x, y)))
                return y;
        return -1;
    };
    const int peak = topOfMouth(82);
    QVERIFY2(peak >= 95 && peak <= 97, QByteArray::number(peak));
    QVERIFY(topOfMouth(64) > peak + 1);
    QVERIFY(topOfMouth(100) > peak);

    const int leftEnd = bottomOfMouth(46);
    const int rightEnd = bottomOfMouth(110);
    QVERIFY2(leftEnd >= 110 && leftEnd <= 113, QByteArray::number(leftEnd));
    QVERIFY2(rightEnd >= 103 && rightEnd <= 107, QByteArray::number(rightEnd));
    const QColor mirror = facePixel(4, Disc - 1 - 47, 110);
    QVERIFY2(isDiscSurface(mirror), describe(mirror));
}

void DialogArtworkTest::facesDiffer()
{
    QImage discs[5];
    for (int grade = 1; grade <= 5; ++grade)
        discs[grade - 1] = decode(GradeFaceImage[grade - 1]).copy(QRect(Layouts[grade - 1].discTopLeft, QSize(Disc, Disc)));
    for (int a = 0; a < 5; ++a) {
        for (int b = a + 1; b < 5; ++b) {
            int differing = 0;
            for (int y = 0; y < Disc; ++y)
                for (int x = 0; x < Disc; ++x)
                    differing += discs[a].pixel(x, y) != discs[b].pixel(x, y);
            QVERIFY2(differing > 500, qPrintable(QStringLiteral("grades %1 and %2").arg(a + 1).arg(b + 1)));
        }
    }
}

void DialogArtworkTest::synchroscopeColours_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("expected");
    QTest::addColumn<int>("tolerance");

    // Flat fills come out as drawn; their tolerances leave room for a redrawn
    // picture: 8 on the bezel's near-black, far from the ring's greys; 2 on
    // the dial's white; 10 on the boss and knob, whose greys are 28 levels
    // apart. The lamp is a 5 px glow from (132, 255, 52) in its middle to
    // (153, 255, 82) at its sides, hence 25; the dial's white is over 170 away.
    const QColor bezel(18, 19, 22);
    QTest::newRow("bezel left") << QPoint(5, 100) << bezel << 8;
    QTest::newRow("bezel top left") << QPoint(10, 40) << bezel << 8;
    QTest::newRow("bezel bottom") << QPoint(120, 195) << bezel << 8;
    QTest::newRow("bezel right") << QPoint(194, 60) << bezel << 8;
    QTest::newRow("bezel corner") << QPoint(10, 10) << bezel << 8;
    QTest::newRow("dial left") << QPoint(30, 100) << QColor(Qt::white) << 2;
    QTest::newRow("dial right") << QPoint(170, 100) << QColor(Qt::white) << 2;
    QTest::newRow("dial bottom") << QPoint(100, 170) << QColor(Qt::white) << 2;
    QTest::newRow("dial beside needle") << QPoint(88, 50) << QColor(Qt::white) << 2;
    QTest::newRow("boss below knob") << QPoint(100, 118) << QColor(158, 162, 173) << 10;
    QTest::newRow("boss left") << QPoint(80, 100) << QColor(158, 162, 173) << 10;
    QTest::newRow("knob left") << QPoint(95, 101) << QColor(186, 190, 202) << 10;
    QTest::newRow("knob right") << QPoint(105, 100) << QColor(186, 190, 202) << 10;
    QTest::newRow("lamp") << QPoint(100, 21) << QColor(132, 255, 52) << 25;
    QTest::newRow("lamp top") << QPoint(99, 18) << QColor(145, 255, 70) << 25;
}

void DialogArtworkTest::synchroscopeColours()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, expected);
    QFETCH(int, tolerance);
    const QColor actual = decode(AboutSynchroscopeImage).pixelColor(at);
    QVERIFY2(near(actual, expected, tolerance), describe(actual));
}

void DialogArtworkTest::synchroscopeTransparentOutsideBezel()
{
    const QImage picture = decode(AboutSynchroscopeImage);
    const QRect bezel(4, 4, 192, 193);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool outside = !bezel.adjusted(-1, -1, 1, 1).contains(x, y);
            if (outside && picture.pixelColor(x, y).alpha() != 0)
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 outside the bezel is not transparent").arg(x).arg(y)));
        }
    }
    // The rounded corners leave the picture's corners clear.
    for (const QPoint corner : {QPoint(6, 6), QPoint(193, 6), QPoint(6, 194), QPoint(193, 194)})
        QCOMPARE(picture.pixelColor(corner).alpha(), 0);
    // The ring comes within about 2 pixels of the bezel's edge and is grey.
    for (const QPoint ring : {QPoint(100, 8), QPoint(8, 100), QPoint(191, 100), QPoint(100, 191)}) {
        const QColor c = picture.pixelColor(ring);
        QVERIFY2(brightness(c) > 35 && brightness(c) < 160 && std::abs(c.red() - c.blue()) < 20, describe(c));
    }
    // Screws: opaque, dark, but not the bezel's flat colour throughout.
    for (const QPoint screw : {QPoint(25, 23), QPoint(177, 23), QPoint(24, 175), QPoint(177, 175)}) {
        int lighter = 0;
        for (int dy = -6; dy <= 6; ++dy)
            for (int dx = -6; dx <= 6; ++dx)
                lighter += brightness(picture.pixelColor(screw + QPoint(dx, dy))) > 35;
        QVERIFY(lighter > 10);
        QVERIFY(brightness(picture.pixelColor(screw + QPoint(3, 3))) < 70);
    }
}

void DialogArtworkTest::synchroscopeWords()
{
    const QImage picture = decode(AboutSynchroscopeImage);
    auto count = [&](const QRect &area, auto &&test) {
        int n = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                n += test(picture.pixelColor(x, y));
        return n;
    };
    const auto red = [](const QColor &c) { return c.red() > 150 && c.green() < 70 && c.blue() < 70; };
    const auto black = [](const QColor &c) { return c.alpha() == 255 && brightness(c) < 60; };

    const QRect slow(42, 70, 32, 9);
    const QRect fast(127, 70, 27, 9);
    QVERIFY(count(slow, red) > 30);
    QVERIFY(count(fast, red) > 30);
    // The words keep to their places: no red just above or below them.
    QCOMPARE(count(slow.translated(0, 11), red), 0);
    QCOMPARE(count(fast.translated(0, -11), red), 0);
    QCOMPARE(count(QRect(0, 0, 200, 199), red), count(slow.adjusted(-1, -1, 1, 1), red) + count(fast.adjusted(-1, -1, 1, 1), red));

    const QRect name(58, 141, 81, 9);
    QVERIFY(count(name, black) > 80);
    QCOMPARE(count(name.translated(0, 11), black), 0);
}

void DialogArtworkTest::synchroscopeNeedle()
{
    const QImage picture = decode(AboutSynchroscopeImage);
    for (int y = 30; y <= 70; ++y) {
        int darkest = 255;
        for (int x = 97; x <= 103; ++x)
            darkest = std::min(darkest, brightness(picture.pixelColor(x, y)));
        QVERIFY2(darkest < 30, qPrintable(QStringLiteral("no black needle at y %1").arg(y)));
        // Upright: white on both sides at a few pixels' distance, below the
        // arrows' starts.
        if (y >= 40) {
            QCOMPARE(picture.pixelColor(92, y), QColor(Qt::white));
            QCOMPARE(picture.pixelColor(108, y), QColor(Qt::white));
        }
    }
    // It widens from tip to foot.
    auto width = [&](int y) {
        int n = 0;
        for (int x = 90; x <= 110; ++x)
            n += brightness(picture.pixelColor(x, y)) < 128;
        return n;
    };
    QVERIFY(width(68) >= 8);
    QVERIFY(width(31) <= 4);
}

#include "tst_dialogartwork.moc"

VALMORA_TEST_MAIN(DialogArtworkTest)
