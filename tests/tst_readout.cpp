#include "tests/testmain.h"

#include "app/canvas.h"
#include "app/mainwindow.h"
#include "instruments/readoutdigits.h"
#include "instruments/readoutimages.h"

#include <QImage>

#include <cmath>
#include <limits>

namespace {

// Pictures written the way the read-out looks: "_" blank, "-" minus, "7" a
// plain digit, "7." a digit with its point lit.
int pictureNamed(const QString &name)
{
    if (name == QLatin1String("_"))
        return DigitPicture::Blank;
    if (name == QLatin1String("-"))
        return DigitPicture::Minus;
    const int digit = name.at(0).digitValue();
    return name.endsWith(QLatin1Char('.')) ? DigitPicture::Pointed(digit) : DigitPicture::Plain(digit);
}

QStringList positionsOf(const QString &readout)
{
    return readout.split(QLatin1Char(' '));
}

// Lit segments of a picture, lettered a (top) to g (middle).
QString litSegments(int picture)
{
    static const char *const digits[10] = {
        "abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg",
    };
    if (picture == DigitPicture::Blank)
        return QString();
    if (picture == DigitPicture::Minus)
        return QStringLiteral("g");
    return QString::fromLatin1(digits[(picture - 2) % 10]);
}

bool hasPoint(int picture)
{
    return picture >= DigitPicture::Pointed(0);
}

// A pixel well inside each segment, and inside the point, of a 38 x 62 digit canvas.
struct Spot
{
    char segment;
    QPoint at;
};
const Spot SegmentSpots[] = {
    {'a', {18, 7}}, {'b', {29, 18}}, {'c', {28, 44}}, {'d', {16, 55}},
    {'e', {7, 43}}, {'f', {8, 19}}, {'g', {19, 31}},
};
const QPoint PointSpot(35, 55);
// Inside the upper and lower counters of the figure, where nothing is drawn.
const QPoint EmptySpots[] = {{19, 18}, {18, 42}};

const QRgb Behind = qRgb(0, 0, 255); // what a transparent part lets through
const QRgb Lit = qRgb(252, 49, 7);
const QRgb Unlit = qRgb(16, 16, 16);

// Channel by channel within `tolerance`. The read-out averages its pictures
// down with its own arithmetic, the same on every processor, and draws them
// over an opaque ground, so every pixel stays opaque and nothing goes through
// Qt's unpremultiply. The spots lie in flat parts of the artwork and come out
// exact; the default 12 leaves room for redrawn artwork and for a spot a pixel
// nearer an edge at the other ratio, far below what tells lit from unlit (33
// levels of green, 236 of red) or the lit point from the blue ground.
bool near(QRgb a, QRgb b, int tolerance = 12)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

QString describe(QRgb c)
{
    return QStringLiteral("(%1, %2, %3, alpha %4)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).arg(qAlpha(c));
}

// The canvas's own paint only (no controls placed on it), over a blue ground.
QImage paintOf(QWidget *canvas, qreal ratio)
{
    QImage image(canvas->size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Behind);
    canvas->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

// The colour at a logical pixel; at ratio 2 the physical pixel nearest its centre.
QRgb colourAt(const QImage &image, QPoint logical)
{
    const int ratio = qRound(image.devicePixelRatio());
    return image.pixel(logical * ratio + QPoint(ratio / 2, ratio / 2));
}

// Checks that the painted digit canvas shows the given picture.
void verifyShows(const QImage &painted, int picture, const QString &where)
{
    const QString lit = litSegments(picture);
    for (const Spot &spot : SegmentSpots) {
        const bool on = lit.contains(QLatin1Char(spot.segment));
        const QRgb seen = colourAt(painted, spot.at);
        QVERIFY2(near(seen, on ? Lit : Unlit),
                 qPrintable(QStringLiteral("%1: segment %2 should be %3, is %4")
                                .arg(where, QChar::fromLatin1(spot.segment), on ? "lit" : "unlit", describe(seen))));
    }
    const QRgb point = colourAt(painted, PointSpot);
    QVERIFY2(near(point, hasPoint(picture) ? Lit : Behind),
             qPrintable(QStringLiteral("%1: decimal point %2").arg(where, describe(point))));
    for (const QPoint &empty : EmptySpots)
        QVERIFY2(colourAt(painted, empty) == Behind, qPrintable(where + QStringLiteral(": counter not transparent")));
}

} // namespace

class TestReadout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void choosesPicture_data();
    void choosesPicture();
    void anySpeedGetsAPicture_data();
    void anySpeedGetsAPicture();

    void digitPaintDrawsChosenPicture_data();
    void digitPaintDrawsChosenPicture();
    void digitPaintFollowsPV();
    void bezelPaintFillsCanvas_data();
    void bezelPaintFillsCanvas();
};

void TestReadout::initTestCase()
{
    QVERIFY(!MainWindow::existing());
}

void TestReadout::cleanup()
{
    if (MainWindow *window = MainWindow::existing()) {
        window->close();
        window->deleteLater();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!MainWindow::existing());
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *window : windows) {
        QVERIFY2(!qobject_cast<const MainWindow *>(window), "a main window outlived its test");
        QVERIFY2(!window->isVisible(), qPrintable(window->objectName() + QStringLiteral(" left open")));
    }
}

void TestReadout::choosesPicture_data()
{
    QTest::addColumn<double>("pv");
    QTest::addColumn<QString>("readout");

    QTest::newRow("0 rpm: 0.00") << 0.0 << "_ _ 0 0. 0";
    QTest::newRow("5.3 rpm: 0.53") << 5.3 << "_ _ 0 5. 3";
    QTest::newRow("turning gear 35 rpm: 3.50") << 35.0 << "_ _ 3 5. 0";
    QTest::newRow("105 rpm: 10.50") << 105.0 << "_ 1 0 5. 0";
    QTest::newRow("523.7 rpm: 52.37") << 523.7 << "_ 5 2 3. 7";
    QTest::newRow("2999.96 rpm rounds: 300.00") << 2999.96 << "3 0 0 0. 0";
    QTest::newRow("3000 rpm: 300.00") << 3000.0 << "3 0 0 0. 0";
    QTest::newRow("3300 rpm: 330.00") << 3300.0 << "3 3 0 0. 0";
    QTest::newRow("-5.3 rpm: -0.53") << -5.3 << "_ - 0 5. 3";
    QTest::newRow("-523.7 rpm: -52.37") << -523.7 << "- 5 2 3. 7";
    QTest::newRow("-1000 rpm: -100.00, no room for the sign") << -1000.0 << "1 0 0 0. 0";
    QTest::newRow("999.96 rpm gains a digit: 100.00") << 999.96 << "1 0 0 0. 0";
    QTest::newRow("10000 rpm: 1000.00, counted from the right") << 10000.0 << "0 0 0 0. 0";
}

void TestReadout::choosesPicture()
{
    QFETCH(double, pv);
    QFETCH(QString, readout);
    const QStringList expected = positionsOf(readout);
    for (int position = 0; position < 5; ++position)
        QVERIFY2(digitPictureFor(position, pv) == pictureNamed(expected[position]),
                 qPrintable(QStringLiteral("position %1 of \"%2\": picture %3, expected \"%4\"")
                                .arg(position)
                                .arg(readoutText(pv))
                                .arg(digitPictureFor(position, pv))
                                .arg(expected[position])));
}

void TestReadout::anySpeedGetsAPicture_data()
{
    QTest::addColumn<double>("pv");
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
    QTest::newRow("minus infinite") << -std::numeric_limits<double>::infinity();
    QTest::newRow("huge") << 1e300;
    QTest::newRow("huge negative") << -1e300;
}

void TestReadout::anySpeedGetsAPicture()
{
    QFETCH(double, pv);
    for (int position = 0; position < 5; ++position) {
        const int picture = digitPictureFor(position, pv);
        QVERIFY2(picture >= 0 && picture < 22, qPrintable(QStringLiteral("position %1: %2").arg(position).arg(picture)));
        QCOMPARE(hasPoint(picture), position == 3);
    }
}

void TestReadout::digitPaintDrawsChosenPicture_data()
{
    QTest::addColumn<double>("pv");
    QTest::addColumn<QString>("readout");
    QTest::addColumn<qreal>("ratio");

    for (const qreal ratio : {1.0, 2.0}) {
        const QByteArray at = " at ratio " + QByteArray::number(ratio);
        QTest::newRow("all eights" + at) << 8888.8 << "8 8 8 8. 8" << ratio;
        QTest::newRow("all ones" + at) << 1111.1 << "1 1 1 1. 1" << ratio;
        QTest::newRow("turning gear" + at) << 35.0 << "_ _ 3 5. 0" << ratio;
        QTest::newRow("negative" + at) << -523.7 << "- 5 2 3. 7" << ratio;
    }
}

void TestReadout::digitPaintDrawsChosenPicture()
{
    QFETCH(double, pv);
    QFETCH(QString, readout);
    QFETCH(qreal, ratio);

    MainWindow *window = MainWindow::instance();
    window->PV = pv;
    const QStringList expected = positionsOf(readout);
    for (int position = 0; position < 5; ++position) {
        const QImage painted = paintOf(window->Digit(position), ratio);
        QCOMPARE(painted.size(), QSize(38, 62) * ratio);
        verifyShows(painted, pictureNamed(expected[position]), QStringLiteral("position %1").arg(position));
        if (QTest::currentTestFailed())
            return;
    }
}

void TestReadout::digitPaintFollowsPV()
{
    MainWindow *window = MainWindow::instance();
    Canvas *digit = window->Digit(2);
    window->PV = 35;
    verifyShows(paintOf(digit, 1), DigitPicture::Plain(3), QStringLiteral("35 rpm"));
    window->PV = 2999.96;
    verifyShows(paintOf(digit, 1), DigitPicture::Plain(0), QStringLiteral("2999.96 rpm"));
    window->PV = -1000;
    verifyShows(paintOf(digit, 1), DigitPicture::Plain(0), QStringLiteral("-1000 rpm"));
    verifyShows(paintOf(window->Digit(0), 1), DigitPicture::Plain(1), QStringLiteral("-1000 rpm, leading"));
}

void TestReadout::bezelPaintFillsCanvas_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << 1.0;
    QTest::newRow("ratio 2") << 2.0;
}

void TestReadout::bezelPaintFillsCanvas()
{
    QFETCH(qreal, ratio);
    Canvas *gauge = MainWindow::instance()->CanvasGauge();
    QCOMPARE(gauge->size(), QSize(270, 161));
    const QImage painted = paintOf(gauge, ratio);

    // The window, about x 37 to 233 and y 34 to 127 of the canvas: black (0, 0,
    // 0) as drawn; the frame beside it is 23 levels or more in every channel.
    for (const QPoint at : {QPoint(38, 35), QPoint(232, 35), QPoint(38, 126), QPoint(232, 126), QPoint(135, 80)})
        QVERIFY2(near(colourAt(painted, at), qRgb(0, 0, 0), 10),
                 qPrintable(QStringLiteral("window at (%1, %2): %3").arg(at.x()).arg(at.y()).arg(describe(colourAt(painted, at)))));
    // Its edges: the frame lies just outside them.
    for (const QPoint at : {QPoint(34, 80), QPoint(236, 80), QPoint(135, 31), QPoint(135, 130)})
        QVERIFY2(!near(colourAt(painted, at), qRgb(0, 0, 0), 8),
                 qPrintable(QStringLiteral("frame at (%1, %2) is black").arg(at.x()).arg(at.y())));

    // Dark charcoal frame all round, right to the canvas's edges.
    for (const QPoint at : {QPoint(3, 80), QPoint(266, 80), QPoint(135, 150), QPoint(135, 10)}) {
        const QRgb c = colourAt(painted, at);
        QVERIFY2(qRed(c) >= 20 && qRed(c) <= 100 && std::abs(qRed(c) - qBlue(c)) <= 10,
                 qPrintable(QStringLiteral("frame at (%1, %2): %3").arg(at.x()).arg(at.y()).arg(describe(c))));
    }

    // The rounded corners let the ground through; the rest is covered.
    for (const QPoint at : {QPoint(0, 0), QPoint(269, 0), QPoint(0, 160), QPoint(269, 160)})
        QCOMPARE(colourAt(painted, at), Behind);
    const QRect covered = QRect(0, 0, 270, 161).adjusted(17, 17, -17, -17);
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x) {
            const QPoint logical(int(x / ratio), int(y / ratio));
            const bool cornerZone = !(logical.x() >= covered.left() && logical.x() <= covered.right())
                && !(logical.y() >= covered.top() && logical.y() <= covered.bottom());
            if (!cornerZone && qBlue(painted.pixel(x, y)) > qRed(painted.pixel(x, y)) + 20)
                QFAIL(qPrintable(QStringLiteral("uncovered pixel (%1, %2)").arg(x).arg(y)));
        }
}

VALMORA_TEST_MAIN(TestReadout)
#include "tst_readout.moc"
