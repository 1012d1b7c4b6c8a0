// Labels built from a control table whose designed box is too short for their text.

#include "app/controltable.h"
#include "app/label.h"
#include "tests/testmain.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// A window whose own background differs from a label's, so that a label's fill shows.
class Backdrop : public QWidget
{
public:
    static inline const QColor Colour{200, 40, 40};

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Colour); }
};

using K = ControlKind;
constexpr ControlStyle Banner{.bold = true, .pointSize = 18, .align = Qt::AlignCenter};
constexpr ControlStyle Plain{};

// clang-format off
constexpr ControlRow Rows[] = {
    {"Tall",  -1, K::Label, "", -1, 10, 30, 260, 20, "Gypsy Jug", Banner, 0, nullptr},
    {"Plain", -1, K::Label, "", -1, 10, 90, 260, 20, "Plain",     Plain,  1, nullptr},
};
// clang-format on

const QRect TallDesign(10, 30, 260, 20);
const QRect PlainDesign(10, 90, 260, 20);

bool isInk(const QColor &c) { return c.lightness() < 100 && c.red() < 120; }

} // namespace

class tst_LabelGeometry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tooShortBoxGrowsAboutItsCentre();
    void textDrawnWholeAndOnlyTheDesignedBoxFilled();
    void fontChangesRefit();
    void pressesInDesignedCoordinates();

private:
    Label *label(const char *name) const { return static_cast<Label *>(table->find(QString::fromLatin1(name))); }

    Backdrop *window = nullptr;
    ControlTable *table = nullptr;
};

void tst_LabelGeometry::init()
{
    window = new Backdrop;
    window->resize(280, 130);
    table = new ControlTable(window, window);
    table->create(Rows);
    window->show();
}

void tst_LabelGeometry::cleanup()
{
    delete table;
    delete window;
}

void tst_LabelGeometry::tooShortBoxGrowsAboutItsCentre()
{
    Label *tall = label("Tall");
    const int line = tall->fontMetrics().height();
    QVERIFY2(line > TallDesign.height(), qPrintable(QString::number(line)));

    // The design and the font stay; the box grows evenly, just enough for a line.
    QCOMPARE(tall->designedGeometry(), TallDesign);
    QCOMPARE(tall->font().pointSize(), 18);
    QVERIFY(tall->font().bold());
    QCOMPARE(tall->geometry().center(), TallDesign.center());
    QCOMPARE(tall->width(), TallDesign.width());
    QVERIFY2(tall->height() == line || tall->height() == line + 1, qPrintable(QString::number(tall->height())));

    // A label whose text fits keeps its designed box exactly.
    QCOMPARE(label("Plain")->geometry(), PlainDesign);
    QVERIFY(!label("Plain")->Transparent() && label("Plain")->autoFillBackground());
}

void tst_LabelGeometry::textDrawnWholeAndOnlyTheDesignedBoxFilled()
{
    Label *tall = label("Tall");
    const QImage shot = window->grab().toImage();
    const QRect box = tall->geometry();

    QRect ink;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (isInk(shot.pixelColor(x, y)))
                ink |= QRect(x, y, 1, 1);
    // The descenders reach below the designed box, and all of the text lies inside the label.
    QVERIFY(!ink.isEmpty());
    QVERIFY2(ink.bottom() >= TallDesign.bottom() + 2, qPrintable(QString::number(ink.bottom())));
    QVERIFY2(ink.top() > box.top() && ink.bottom() < box.bottom(),
             qPrintable(QStringLiteral("%1..%2 in %3..%4").arg(ink.top()).arg(ink.bottom()).arg(box.top()).arg(box.bottom())));

    // The label's background covers its designed box, not the rows it grew by:
    // there the window shows, under the descenders.
    const QColor fill = tall->palette().color(tall->backgroundRole());
    QCOMPARE(shot.pixelColor(TallDesign.center()), fill);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        if (TallDesign.contains(TallDesign.left(), y))
            continue;
        for (int x = box.left(); x <= box.right(); ++x)
            QVERIFY2(shot.pixelColor(x, y) != fill, qPrintable(QStringLiteral("fill at %1, %2").arg(x).arg(y)));
        QCOMPARE(shot.pixelColor(box.left(), y), Backdrop::Colour);
    }
}

void tst_LabelGeometry::fontChangesRefit()
{
    Label *tall = label("Tall");
    QFont font = tall->font();
    font.setPointSize(8);
    tall->setFont(font);
    QCOMPARE(tall->geometry(), TallDesign);
    QVERIFY(tall->autoFillBackground());

    font.setPointSize(24);
    tall->setFont(font);
    QCOMPARE(tall->geometry().center(), TallDesign.center());
    QVERIFY(tall->height() >= tall->fontMetrics().height());
    QVERIFY(!tall->Transparent());
}

void tst_LabelGeometry::pressesInDesignedCoordinates()
{
    Label *tall = label("Tall");
    QPoint received(-1, -1);
    tall->setMouseDownHandler([&](Label *, int x, int y) {
        received = QPoint(x, y);
        return true;
    });
    // A press 3 px into the designed box, which starts below the grown label's top.
    const QPoint inDesign(5, 3);
    const QPoint inLabel = inDesign + (TallDesign.topLeft() - tall->pos());
    QTest::mousePress(tall, Qt::LeftButton, Qt::NoModifier, inLabel);
    QCOMPARE(received, inDesign);
}

VALMORA_TEST_MAIN(tst_LabelGeometry)

#include "tst_labelgeometry.moc"
