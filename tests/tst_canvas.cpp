// What a canvas leaves on screen when its backdrop changes: each repaint covers
// only what the old and the new picture cover, and a canvas that skips the
// controls beneath it must paint every one of its pixels itself.

#include "app/canvas.h"
#include "tests/testmain.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

constexpr QRgb Beneath = qRgb(200, 30, 30);
constexpr QRgb Windowed = qRgb(30, 200, 30); // the canvas's own background when not transparent

QImage solid(QSize size, QColor color, QImage::Format format = QImage::Format_RGB32)
{
    QImage picture(size, format);
    picture.fill(color);
    return picture;
}

} // namespace

class tst_Canvas : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void screenAfterBackdropChange_data();
    void screenAfterBackdropChange();
    void repaintsOnlyForAChangedPicture_data();
    void repaintsOnlyForAChangedPicture();

private:
    // What the window shows on screen now, as its backing store holds it.
    QImage onScreen();

    QWidget *window = nullptr;
    Canvas *canvas = nullptr;
};

void tst_Canvas::init()
{
    window = new QWidget;
    window->setFixedSize(100, 200);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Beneath);
    window->setPalette(palette);
    window->setAutoFillBackground(true);

    canvas = new Canvas(-1, window);
    canvas->setGeometry(10, 10, 65, 165);
    QPalette own = canvas->palette();
    own.setColor(QPalette::Window, Windowed);
    canvas->setPalette(own);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
}

void tst_Canvas::cleanup()
{
    delete window;
    window = nullptr;
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->metaObject()->className()));
}

QImage tst_Canvas::onScreen()
{
    QCoreApplication::processEvents();
    return window->screen()->grabWindow(window->winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

void tst_Canvas::screenAfterBackdropChange_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QImage>("first");
    QTest::addColumn<QImage>("second");

    const QImage tall = solid({50, 165}, Qt::blue);
    const QImage small = solid({30, 60}, Qt::yellow);
    const QImage covering = solid({65, 165}, Qt::blue);
    const QImage seeThrough = solid({65, 165}, QColor(0, 0, 0, 0), QImage::Format_ARGB32_Premultiplied);

    QTest::newRow("transparent, smaller picture after a larger one") << true << tall << small;
    QTest::newRow("transparent, see-through picture after a covering one") << true << covering << seeThrough;
    QTest::newRow("transparent, no picture after a covering one") << true << covering << QImage();
    QTest::newRow("opaque, smaller picture after a larger one") << false << tall << small;
    QTest::newRow("opaque, see-through picture after a covering one") << false << covering << seeThrough;
}

void tst_Canvas::screenAfterBackdropChange()
{
    QFETCH(bool, transparent);
    QFETCH(QImage, first);
    QFETCH(QImage, second);

    canvas->setTransparent(transparent);
    canvas->setBackdrop(first);
    onScreen();
    canvas->setBackdrop(second);
    const QImage shot = onScreen();

    // Every canvas pixel shows the second picture where it is opaque, else what
    // lies beneath: the window (transparent canvas) or the canvas's own background.
    const QRgb background = transparent ? Beneath : Windowed;
    for (int y = 0; y < canvas->height(); ++y) {
        for (int x = 0; x < canvas->width(); ++x) {
            const bool onPicture = x < second.width() && y < second.height() && qAlpha(second.pixel(x, y)) == 255;
            const QRgb expected = onPicture ? second.pixel(x, y) : background;
            const QRgb seen = shot.pixel(canvas->x() + x, canvas->y() + y);
            if (qRgb(qRed(seen), qGreen(seen), qBlue(seen)) != qRgb(qRed(expected), qGreen(expected), qBlue(expected)))
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is #%3, expected #%4")
                                     .arg(x).arg(y).arg(seen & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                     .arg(expected & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
        }
    }
}

namespace {

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        return false;
    }
};

} // namespace

void tst_Canvas::repaintsOnlyForAChangedPicture_data()
{
    QTest::addColumn<QImage>("next");
    QTest::addColumn<int>("paints");

    QImage changedPixel = solid({50, 165}, Qt::blue);
    changedPixel.setPixel(49, 164, qRgb(0, 0, 254));
    QImage sharper = solid({100, 330}, Qt::blue);
    sharper.setDevicePixelRatio(2);

    QTest::newRow("the same picture drawn anew") << solid({50, 165}, Qt::blue) << 0;
    QTest::newRow("one pixel different") << changedPixel << 1;
    QTest::newRow("another size") << solid({40, 165}, Qt::blue) << 1;
    QTest::newRow("the same size at another pixel ratio") << sharper << 1;
    QTest::newRow("no picture") << QImage() << 1;
}

void tst_Canvas::repaintsOnlyForAChangedPicture()
{
    QFETCH(QImage, next);
    QFETCH(int, paints);

    canvas->setBackdrop(solid({50, 165}, Qt::blue));
    onScreen();
    PaintCounter counter(canvas);
    canvas->setBackdrop(next);
    onScreen();
    QCOMPARE(counter.count, paints);
    // Whatever was painted, the canvas holds the picture it was given last.
    QCOMPARE(canvas->Backdrop().size(), next.size());
    QCOMPARE(canvas->Backdrop().devicePixelRatio(), next.devicePixelRatio());
}

VALMORA_TEST_MAIN(tst_Canvas)
#include "tst_canvas.moc"
