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

// Counts the paint events of the canvas (with anything inside it) and of the
// window beneath it, while it lives.
class PaintCounter : public QObject
{
public:
    PaintCounter(QWidget *window, QWidget *canvas)
        : window(window), canvas(canvas)
    {
        qApp->installEventFilter(this);
    }
    ~PaintCounter() override { qApp->removeEventFilter(this); }

    int onCanvas = 0;
    int beneath = 0;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            if (object == window)
                ++beneath;
            else if (object == canvas || canvas->isAncestorOf(qobject_cast<QWidget *>(object)))
                ++onCanvas;
        }
        return false;
    }

private:
    QWidget *window;
    QWidget *canvas;
};

} // namespace

void tst_Canvas::repaintsOnlyForAChangedPicture_data()
{
    QTest::addColumn<QImage>("next");
    QTest::addColumn<bool>("repainted");
    QTest::addColumn<bool>("beneathRepainted");

    QImage changedPixel = solid({50, 165}, Qt::blue);
    changedPixel.setPixel(49, 164, qRgb(0, 0, 254));
    QImage sharper = solid({100, 330}, Qt::blue);
    sharper.setDevicePixelRatio(2);
    const QImage seeThrough = solid({50, 165}, QColor(0, 0, 255, 128), QImage::Format_ARGB32_Premultiplied);

    // An opaque picture over the old one's place hides the window beneath: only it is repainted.
    QTest::newRow("the same picture drawn anew") << solid({50, 165}, Qt::blue) << false << false;
    QTest::newRow("one pixel different") << changedPixel << true << false;
    QTest::newRow("the same size at another pixel ratio") << sharper << true << false;
    QTest::newRow("a larger picture") << solid({60, 165}, Qt::blue) << true << false;
    QTest::newRow("a smaller picture") << solid({40, 165}, Qt::blue) << true << true;
    QTest::newRow("a see-through picture") << seeThrough << true << true;
    QTest::newRow("no picture") << QImage() << true << true;
}

void tst_Canvas::repaintsOnlyForAChangedPicture()
{
    QFETCH(QImage, next);
    QFETCH(bool, repainted);
    QFETCH(bool, beneathRepainted);

    canvas->setBackdrop(solid({50, 165}, Qt::blue));
    onScreen();
    PaintCounter counter(window, canvas);
    canvas->setBackdrop(next);
    onScreen();
    QCOMPARE(counter.onCanvas > 0, repainted);
    QCOMPARE(counter.beneath > 0, beneathRepainted);
    // Whatever was painted, the canvas holds the picture it was given last.
    QCOMPARE(canvas->Backdrop().size(), next.size());
    QCOMPARE(canvas->Backdrop().devicePixelRatio(), next.devicePixelRatio());
}

VALMORA_TEST_MAIN(tst_Canvas)
#include "tst_canvas.moc"
