#include "tests/testmain.h"

#include "tests/pixelreference.h"

#include "app/embeddedpicture.h"
#include "dialogs/dialogimages.h"
#include "instruments/readoutimages.h"
#include "tools/artgen/dialogart.h"
#include "tools/artgen/pngwriter.h"
#include "tools/artgen/readoutart.h"

#include <QPainter>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cmath>

// The program's own PNG reader: every embedded picture it decodes is the
// artwork generator's drawing, damaged or unexpected files are refused with a
// reason, and averaging down weighs each pixel by the area it covers.

namespace {

using EmbeddedPicture::decode;

// ---- Building PNG files ----

QByteArray bigEndian(quint32 value)
{
    const char bytes[4] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
    return QByteArray(bytes, 4);
}

QByteArray header(quint32 width, quint32 height, int bitDepth = 8, int colourType = 6, int interlace = 0)
{
    return bigEndian(width) + bigEndian(height) + char(bitDepth) + char(colourType) + char(0) + char(0) + char(interlace);
}

// Raw rows of a picture, each with filter type 0, as RGBA bytes.
QByteArray rowsOf(const QImage &picture)
{
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    QByteArray rows;
    for (int y = 0; y < rgba.height(); ++y)
        rows += char(0) + QByteArray(reinterpret_cast<const char *>(rgba.constScanLine(y)), 4 * rgba.width());
    return rows;
}

QByteArray fileOf(const QList<QByteArray> &chunks)
{
    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    for (const QByteArray &chunk : chunks)
        png += chunk;
    return png;
}

// As the program keeps them: Base64 in lines of 76 characters.
QByteArray embedded(const QByteArray &png)
{
    const QByteArray base64 = png.toBase64();
    QByteArray text;
    for (qsizetype at = 0; at < base64.size(); at += 76)
        text += (at ? "\n" : "") + base64.mid(at, 76);
    return text;
}

// A 4 x 2 picture with opaque, half-covering and clear pixels; the clear one
// has a colour of its own, which must not show anywhere.
QImage smallPicture()
{
    QImage picture(4, 2, QImage::Format_ARGB32);
    const QRgb pixels[8] = {
        qRgba(200, 0, 0, 255), qRgba(0, 100, 0, 255), qRgba(255, 0, 0, 0),     qRgba(10, 20, 30, 128),
        qRgba(0, 0, 240, 255), qRgba(90, 90, 90, 255), qRgba(255, 255, 0, 64), qRgba(1, 2, 3, 255),
    };
    for (int i = 0; i < 8; ++i)
        picture.setPixel(i % 4, i / 4, pixels[i]);
    return picture;
}

QByteArray smallPng()
{
    const QImage picture = smallPicture();
    return fileOf({pngChunk("IHDR", header(4, 2)), pngChunk("IDAT", zlibCompressed(rowsOf(picture))), pngChunk("IEND", {})});
}

// A copy of `png` with the byte at `at` (from the end when negative) changed.
QByteArray withByteFlipped(QByteArray png, qsizetype at)
{
    if (at < 0)
        at += png.size();
    png[at] = char(png[at] ^ 0x01);
    return png;
}

// The artwork as its PNG stores it: straight colour, by the writer's own rounding.
QImage straightPicture(const QImage &premultiplied)
{
    QImage straight(premultiplied.size(), QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        const auto *from = reinterpret_cast<const QRgb *>(premultiplied.constScanLine(y));
        auto *to = reinterpret_cast<QRgb *>(straight.scanLine(y));
        for (int x = 0; x < straight.width(); ++x)
            to[x] = straightColour(from[x]);
    }
    return straight;
}

QString describe(QRgb c)
{
    return QStringLiteral("(%1, %2, %3, %4)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).arg(qAlpha(c));
}

// The first pixel where two pictures of one size differ, or an empty text.
QString firstDifference(const QImage &actual, const QImage &expected, int tolerance = 0)
{
    if (actual.size() != expected.size() || actual.format() != expected.format())
        return QStringLiteral("size or format differs");
    for (int y = 0; y < actual.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(actual.constScanLine(y));
        const auto *e = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < actual.width(); ++x) {
            const int worst = std::max({std::abs(qRed(a[x]) - qRed(e[x])), std::abs(qGreen(a[x]) - qGreen(e[x])),
                                        std::abs(qBlue(a[x]) - qBlue(e[x])), std::abs(qAlpha(a[x]) - qAlpha(e[x]))});
            if (worst > tolerance)
                return QStringLiteral("(%1, %2) is %3, expected %4").arg(x).arg(y).arg(describe(a[x]), describe(e[x]));
        }
    }
    return QString();
}

// A picture of noise, a third of it clear (with colours of their own), a third
// opaque and the rest partly covering, in runs so that whole groups of clear
// and of opaque pixels occur as in the digits.
QImage noisePicture(QSize size, quint32 seed)
{
    QRandomGenerator random(seed);
    QImage picture(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        int kind = 0;
        for (int x = 0; x < size.width(); ++x) {
            if (random.bounded(6) == 0)
                kind = random.bounded(3);
            const int alpha = kind == 0 ? 0 : kind == 1 ? 255 : int(random.bounded(1, 255));
            picture.setPixel(x, y, qRgba(random.bounded(256), random.bounded(256), random.bounded(256), alpha));
        }
    }
    return picture;
}

} // namespace

class TestEmbeddedPicture : public QObject
{
    Q_OBJECT

private slots:
    void everyPictureIsItsArtwork_data();
    void everyPictureIsItsArtwork();
    void writesStraightColourExactly_data();
    void writesStraightColourExactly();

    void readsEquivalentLayouts_data();
    void readsEquivalentLayouts();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();

    void averagesByCoverage_data();
    void averagesByCoverage();
    void averageMatchesAreaIntegral_data();
    void averageMatchesAreaIntegral();
    void averagedPictureMatchesSmoothScaling_data();
    void averagedPictureMatchesSmoothScaling();

    void drawsAveragedPictureOnDevicePixels_data();
    void drawsAveragedPictureOnDevicePixels();
    void paintReportsBrokenPicture();
};

void TestEmbeddedPicture::everyPictureIsItsArtwork_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QImage>("drawn");
    QTest::addColumn<int>("dotsPerInch");

    auto embeddedText = [](const Artwork &art) -> const char * {
        if (art.name == QLatin1String("BezelImage"))
            return BezelImage;
        if (art.name == QLatin1String("DigitImage"))
            return DigitImage[art.index];
        if (art.name == QLatin1String("GradeFaceImage"))
            return GradeFaceImage[art.index];
        if (art.name == QLatin1String("AboutSynchroscopeImage"))
            return AboutSynchroscopeImage;
        return nullptr;
    };
    int pictures = 0;
    for (const ArtworkFile &file : {readoutArtwork(), dialogArtwork()}) {
        for (const Artwork &art : file.pictures) {
            const char *text = embeddedText(art);
            QVERIFY2(text, qPrintable(art.name));
            const QString name = art.index < 0 ? art.name : QStringLiteral("%1[%2]").arg(art.name).arg(art.index);
            QTest::newRow(qPrintable(name)) << QByteArray(text) << art.image << art.dotsPerInch;
            ++pictures;
        }
    }
    QCOMPARE(pictures, 1 + 22 + 5 + 1);
}

void TestEmbeddedPicture::everyPictureIsItsArtwork()
{
    QFETCH(QByteArray, text);
    QFETCH(QImage, drawn);
    QFETCH(int, dotsPerInch);

    const EmbeddedPicture::Decoded decoded = decode(text.constData());
    QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
    QCOMPARE(decoded.image.format(), QImage::Format_ARGB32);
    QCOMPARE(drawn.format(), QImage::Format_ARGB32_Premultiplied);
    const QString difference = firstDifference(decoded.image, straightPicture(drawn));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(decoded.image.dotsPerMeterX(), qRound(dotsPerInch / 0.0254));
    QCOMPARE(decoded.image.dotsPerMeterY(), qRound(dotsPerInch / 0.0254));
}

void TestEmbeddedPicture::writesStraightColourExactly_data()
{
    QTest::addColumn<int>("alpha");
    for (int alpha = 0; alpha <= 255; ++alpha)
        QTest::addRow("alpha %d", alpha) << alpha;
}

// Every premultiplied level a colour channel can have under this alpha, written
// as artgen writes its pictures and read back by Qt's own PNG reader: each
// straight level is the nearest to c * 255 / alpha (halves up), so the same
// picture gives the same file on every processor, and premultiplying it again
// gives back exactly the level drawn.
void TestEmbeddedPicture::writesStraightColourExactly()
{
    QFETCH(int, alpha);
    QImage drawn(alpha + 1, 1, QImage::Format_ARGB32_Premultiplied);
    auto *levels = reinterpret_cast<QRgb *>(drawn.scanLine(0));
    for (int c = 0; c <= alpha; ++c) // the three channels differ, so that a swap shows
        levels[c] = qRgba(c, alpha - c, c / 2, alpha);

    const QImage read = QImage::fromData(writePng(drawn, 72), "PNG");
    QCOMPARE(read.format(), QImage::Format_ARGB32);
    QCOMPARE(read.size(), drawn.size());
    for (int x = 0; x <= alpha; ++x) {
        const QRgb want = levels[x];
        const QRgb got = read.pixel(x, 0);
        QCOMPARE(qAlpha(got), alpha);
        const int premultiplied[3] = {qRed(want), qGreen(want), qBlue(want)};
        const int straight[3] = {qRed(got), qGreen(got), qBlue(got)};
        for (int i = 0; i < 3; ++i) {
            const int c = premultiplied[i];
            const int s = straight[i];
            const QByteArray where = QStringLiteral("level %1 under alpha %2 came out %3").arg(c).arg(alpha).arg(s).toLatin1();
            if (alpha == 0) {
                QVERIFY2(s == 0, where.constData()); // clear pixels are written black
                continue;
            }
            // Nearest: s * alpha lies within half an alpha of c * 255, and on
            // an exact half the higher level is taken.
            const int error = 2 * (s * alpha - 255 * c); // twice (s - c * 255 / alpha) * alpha
            QVERIFY2(error > -alpha && error <= alpha, where.constData());
            QVERIFY2((s * alpha * 2 + 255) / 510 == c, where.constData()); // premultiplied again, rounded
        }
    }
}

void TestEmbeddedPicture::readsEquivalentLayouts_data()
{
    QTest::addColumn<QByteArray>("text");

    const QByteArray ihdr = pngChunk("IHDR", header(4, 2));
    const QByteArray data = zlibCompressed(rowsOf(smallPicture()));
    const QByteArray iend = pngChunk("IEND", {});
    const QByteArray text = pngChunk("tEXt", QByteArray("Comment\0made by hand", 20));

    QTest::newRow("as artgen writes it") << embedded(writePng(smallPicture(), 72));
    QTest::newRow("no pHYs") << embedded(smallPng());
    QTest::newRow("image data in three IDATs, one empty")
        << embedded(fileOf({ihdr, pngChunk("IDAT", data.left(5)), pngChunk("IDAT", {}), pngChunk("IDAT", data.mid(5)), iend}));
    QTest::newRow("ancillary chunks before and after the data")
        << embedded(fileOf({ihdr, text, pngChunk("IDAT", data), pngChunk("zzZz", "anything"), iend}));
    QTest::newRow("Base64 in one line") << smallPng().toBase64();
}

void TestEmbeddedPicture::readsEquivalentLayouts()
{
    QFETCH(QByteArray, text);
    const EmbeddedPicture::Decoded decoded = decode(text.constData());
    QVERIFY2(decoded.error.isEmpty(), qPrintable(decoded.error));
    const QString difference = firstDifference(decoded.image, smallPicture());
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestEmbeddedPicture::refusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason"); // a word the error must contain

    const QByteArray png = smallPng();
    const QByteArray rows = rowsOf(smallPicture());
    const QByteArray ihdr = pngChunk("IHDR", header(4, 2));
    const QByteArray data = zlibCompressed(rows);
    const QByteArray iend = pngChunk("IEND", {});
    auto withData = [&](const QByteArray &zlib, const QByteArray &head = header(4, 2)) {
        return embedded(fileOf({pngChunk("IHDR", head), pngChunk("IDAT", zlib), iend}));
    };
    const qsizetype dataAt = 8 + ihdr.size() + 8; // the first byte of the image data

    // The file's structure.
    QTest::newRow("empty") << QByteArray() << "signature";
    QTest::newRow("bad signature") << embedded(withByteFlipped(png, 1)) << "signature";
    QTest::newRow("IHDR's CRC wrong") << embedded(withByteFlipped(png, 8 + ihdr.size() - 1)) << "CRC";
    QTest::newRow("image data damaged (its CRC)") << embedded(withByteFlipped(png, dataAt + 3)) << "CRC";
    QTest::newRow("ancillary chunk's CRC wrong")
        << embedded(fileOf({ihdr, withByteFlipped(pngChunk("tEXt", "a\0b"), -1), pngChunk("IDAT", data), iend})) << "CRC";
    QTest::newRow("cut off inside the image data") << embedded(png.left(dataAt + 4)) << "past the end";
    QTest::newRow("cut off inside a chunk header") << embedded(png.left(png.size() - 6)) << "inside a chunk header";
    QTest::newRow("no IEND") << embedded(png.left(png.size() - iend.size())) << "without an IEND";
    QTest::newRow("bytes after IEND") << embedded(png + "x") << "follow IEND";
    QTest::newRow("IHDR not first") << embedded(fileOf({pngChunk("pHYs", QByteArray(9, 1)), ihdr, pngChunk("IDAT", data), iend}))
                                    << "not IHDR";
    QTest::newRow("second IHDR") << embedded(fileOf({ihdr, ihdr, pngChunk("IDAT", data), iend})) << "second IHDR";
    QTest::newRow("IHDR too short") << embedded(fileOf({pngChunk("IHDR", header(4, 2).left(12)), pngChunk("IDAT", data), iend}))
                                    << "13";
    QTest::newRow("no image data") << embedded(fileOf({ihdr, iend})) << "no IDAT";
    QTest::newRow("IDATs apart") << embedded(fileOf({ihdr, pngChunk("IDAT", data.left(5)), pngChunk("tEXt", "a\0b"),
                                                     pngChunk("IDAT", data.mid(5)), iend}))
                                 << "one after another";
    QTest::newRow("unknown critical chunk") << embedded(fileOf({ihdr, pngChunk("PLTE", QByteArray(3, 0)), pngChunk("IDAT", data), iend}))
                                            << "critical chunk PLTE";

    // The one form of picture this reader takes.
    QTest::newRow("16 bits a channel") << withData(data, header(4, 2, 16)) << "bit depth";
    QTest::newRow("RGB without alpha") << withData(data, header(4, 2, 8, 2)) << "colour type";
    QTest::newRow("palette") << withData(data, header(4, 2, 8, 3)) << "colour type";
    QTest::newRow("interlaced") << withData(data, header(4, 2, 8, 6, 1)) << "interlace";
    QTest::newRow("no width") << withData(data, header(0, 2)) << "out of range";
    QTest::newRow("far too large for its data") << withData(data, header(8000, 8000)) << "cannot hold";

    // The image data.
    QByteArray filtered = rows;
    filtered[1 + 4 * 4] = 1; // the second row's filter byte: "sub"
    QTest::newRow("a row with filter type 1") << withData(zlibCompressed(filtered)) << "filter type 1";
    QTest::newRow("Adler-32 wrong") << withData(withByteFlipped(data, -1)) << "Adler-32";
    QTest::newRow("no Adler-32") << withData(data.left(data.size() - 4)) << "without its Adler-32";
    QTest::newRow("bytes after the zlib stream") << withData(data + "zz") << "follow the zlib stream";
    QTest::newRow("not a zlib header") << withData(withByteFlipped(data, 1)) << "zlib header";
    QTest::newRow("deflate data damaged") << withData(data.left(2) + QByteArray(40, char(0xff))) << "corrupt";
    QTest::newRow("a row short") << withData(zlibCompressed(rows.left(rows.size() - 1))) << "inflates to";
    QTest::newRow("a row too many") << withData(zlibCompressed(rows + rows.left(17))) << "more than";

    // The Base64 text.
    QByteArray badCharacter = embedded(png);
    badCharacter[10] = '*';
    QTest::newRow("a character outside Base64") << badCharacter << "character *";
    QTest::newRow("text ends inside a group") << embedded(png).chopped(1) << "ends inside";
    QTest::newRow("text after the padding") << QByteArray("QQ==AAAA") << "padding";
    QTest::newRow("padding too early") << QByteArray("Q===") << "padding";
}

void TestEmbeddedPicture::refusesBrokenFiles()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);

    // Both the whole picture and the averaged one.
    for (const QSize fit : {QSize(), QSize(2, 1)}) {
        const EmbeddedPicture::Decoded decoded = decode(text.constData(), fit);
        QVERIFY2(decoded.image.isNull(), "a picture came out");
        QVERIFY2(decoded.error.contains(reason), qPrintable(decoded.error));
    }
}

void TestEmbeddedPicture::averagesByCoverage_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QImage>("expected"); // premultiplied

    // A line of pixels, across or down.
    auto line = [](std::initializer_list<QRgb> pixels, bool down, QImage::Format format) {
        const int n = int(pixels.size());
        QImage image(down ? 1 : n, down ? n : 1, format);
        int i = 0;
        for (const QRgb p : pixels) {
            reinterpret_cast<QRgb *>(image.scanLine(down ? i : 0))[down ? 0 : i] = p;
            ++i;
        }
        return image;
    };
    auto row = [&](std::initializer_list<QRgb> pixels, bool down = false) { return line(pixels, down, QImage::Format_ARGB32); };
    auto premultiplied = [&](std::initializer_list<QRgb> pixels, bool down = false) {
        return line(pixels, down, QImage::Format_ARGB32_Premultiplied);
    };

    QTest::newRow("two into one")
        << row({qRgb(200, 0, 0), qRgb(0, 100, 0)}) << premultiplied({qRgba(100, 50, 0, 255)});
    // A clear pixel's own colour (red here) must not bleed into the mean.
    QTest::newRow("a clear pixel adds no colour")
        << row({qRgba(255, 0, 0, 0), qRgb(0, 0, 200), qRgb(0, 0, 200), qRgb(0, 0, 200)})
        << premultiplied({qRgba(0, 0, 150, 191)});
    QTest::newRow("half covered pixels count by their alpha")
        << row({qRgba(200, 200, 200, 102), qRgba(0, 0, 0, 0)}) << premultiplied({qRgba(40, 40, 40, 51)});
    // Three into two: the middle pixel is cut in half between them.
    QTest::newRow("three into two, across")
        << row({qRgb(240, 0, 0), qRgb(0, 240, 0), qRgb(0, 0, 240)})
        << premultiplied({qRgba(160, 80, 0, 255), qRgba(0, 80, 160, 255)});
    QTest::newRow("three into two, down")
        << row({qRgb(240, 0, 0), qRgb(0, 240, 0), qRgb(0, 0, 240)}, true)
        << premultiplied({qRgba(160, 80, 0, 255), qRgba(0, 80, 160, 255)}, true);
    QTest::newRow("same size: each pixel as it is, premultiplied")
        << row({qRgb(1, 2, 3), qRgba(255, 255, 255, 0), qRgba(100, 50, 250, 51)})
        << premultiplied({qRgba(1, 2, 3, 255), 0, qRgba(20, 10, 50, 51)});
}

void TestEmbeddedPicture::averagesByCoverage()
{
    QFETCH(QImage, picture);
    QFETCH(QImage, expected);
    const EmbeddedPicture::Decoded averaged = EmbeddedPicture::decodePng(writePng(picture, 72), expected.size());
    QVERIFY2(averaged.error.isEmpty(), qPrintable(averaged.error));
    const QString difference = firstDifference(averaged.image, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestEmbeddedPicture::averageMatchesAreaIntegral_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QSize>("size");

    QTest::newRow("37 x 23 to 10 x 7") << noisePicture({37, 23}, 1) << QSize(10, 7);
    QTest::newRow("64 x 40 to 63 x 39, just smaller") << noisePicture({64, 40}, 2) << QSize(63, 39);
    QTest::newRow("45 x 30 narrower only") << noisePicture({45, 30}, 3) << QSize(16, 30);
    QTest::newRow("45 x 30 shorter only") << noisePicture({45, 30}, 4) << QSize(45, 11);
    QTest::newRow("100 x 60 to one pixel") << noisePicture({100, 60}, 5) << QSize(1, 1);
    QTest::newRow("33 x 17 kept") << noisePicture({33, 17}, 6) << QSize(33, 17);
}

void TestEmbeddedPicture::averageMatchesAreaIntegral()
{
    QFETCH(QImage, picture);
    QFETCH(QSize, size);
    const EmbeddedPicture::Decoded averaged = EmbeddedPicture::decodePng(writePng(picture, 72), size);
    QVERIFY2(averaged.error.isEmpty(), qPrintable(averaged.error));
    // The program sums in single precision, the reference in double: a sum
    // that lands within a rounding of a half level may round either way, so
    // one level apart, never more.
    const QString difference = firstDifference(averaged.image, areaAverage(picture, size), 1);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestEmbeddedPicture::averagedPictureMatchesSmoothScaling_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QSize>("size");

    for (const int ratio : {1, 2}) {
        const QSize digit = QSize(38, 62) * ratio;
        QTest::addRow("plain 8 at ratio %d", ratio) << QByteArray(DigitImage[DigitPicture::Plain(8)]) << digit;
        QTest::addRow("pointed 3 at ratio %d", ratio) << QByteArray(DigitImage[DigitPicture::Pointed(3)]) << digit;
        QTest::addRow("minus at ratio %d", ratio) << QByteArray(DigitImage[DigitPicture::Minus]) << digit;
    }
    QTest::newRow("bezel at ratio 1") << QByteArray(BezelImage) << QSize(270, 161);
}

// Qt's smooth scaling averages areas too, independently of ours. Its fixed-point
// weights round otherwise, and it picks its arithmetic by processor, so the two
// may part by up to 2 levels; a row or column of the result shifted, swapped
// channels or a missing premultiply part them by tens of levels along every
// digit's edges.
void TestEmbeddedPicture::averagedPictureMatchesSmoothScaling()
{
    QFETCH(QByteArray, text);
    QFETCH(QSize, size);
    const QImage whole = decode(text.constData()).image;
    const QImage reference = whole.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                 .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QString difference = firstDifference(decode(text.constData(), size).image, reference, 2);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestEmbeddedPicture::drawsAveragedPictureOnDevicePixels_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

// Drawn at an offset within a larger device, the averaged picture lands on its
// device pixels unchanged: no second filtering, no shift.
void TestEmbeddedPicture::drawsAveragedPictureOnDevicePixels()
{
    QFETCH(qreal, ratio);
    const char *text = DigitImage[DigitPicture::Pointed(8)];
    QImage device(QSize(60, 80) * ratio, QImage::Format_ARGB32_Premultiplied);
    device.setDevicePixelRatio(ratio);
    device.fill(Qt::transparent);
    {
        QPainter g(&device);
        g.translate(7, 9);
        EmbeddedPicture::drawStretched(g, QRectF(0, 0, 38, 62), text, "DigitImage");
    }
    const QImage averaged = decode(text, QSize(38, 62) * ratio).image;
    const QImage landed = device.copy(QRect(QPoint(7, 9) * ratio, averaged.size()));
    const QString difference = firstDifference(landed, averaged);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    // Nothing outside it.
    const QRect covered(QPoint(7, 9) * ratio, averaged.size());
    for (int y = 0; y < device.height(); ++y)
        for (int x = 0; x < device.width(); ++x)
            if (!covered.contains(x, y) && device.pixel(x, y) != 0)
                QFAIL(qPrintable(QStringLiteral("(%1, %2) painted outside the target").arg(x).arg(y)));
}

void TestEmbeddedPicture::paintReportsBrokenPicture()
{
    const QByteArray broken = embedded(withByteFlipped(smallPng(), 20));

    QImage device(40, 30, QImage::Format_ARGB32_Premultiplied);
    device.fill(Qt::white);
    const QImage before = device;
    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("DigitImage\\[7\\].*CRC")));
    {
        QPainter g(&device);
        EmbeddedPicture::drawStretched(g, QRectF(0, 0, 40, 30), broken.constData(), "DigitImage", 7);
    }
    QCOMPARE(device, before);

    QTest::ignoreMessage(QtCriticalMsg, QRegularExpression(QStringLiteral("AboutSynchroscopeImage: .*CRC")));
    QVERIFY(EmbeddedPicture::decodeForPaint(broken.constData(), "AboutSynchroscopeImage").isNull());
}

VALMORA_TEST_MAIN(TestEmbeddedPicture)
#include "tst_embeddedpicture.moc"
