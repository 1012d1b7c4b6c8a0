// The main window's panel as built from its layout table.

#include "app/bevelbutton.h"
#include "app/canvas.h"
#include "app/label.h"
#include "app/mainwindow.h"
#include "app/mainwindowlayout.h"
#include "app/rectangle.h"
#include "app/windowtimer.h"
#include "tests/testmain.h"

#include <QGroupBox>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>

namespace {

// Resolves a layout row to its live object by passing the row's name and index unchanged to
// ControlByNameIndex, so the lookup is the same one the window offers to its own code.
QObject *controlOf(const MainWindow &window, const ControlRow &row)
{
    return window.ControlByNameIndex(QString::fromLatin1(row.name), row.index);
}

// Builds the data-row tag for control(): the bare name when the row's index is negative, otherwise
// "name(index)", so a row named X with index 3 is tagged "X(3)" and the members of a control array
// get distinct tags.
QString rowTag(const ControlRow &row)
{
    return row.index < 0 ? QString::fromLatin1(row.name) : QStringLiteral("%1(%2)").arg(row.name).arg(row.index);
}

} // namespace

// Every slot gets a freshly built and shown MainWindow from init(), which cleanup() destroys, so
// no test sees another test's fill colours, focus or clicks.
class tst_MainWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowDesign();
    void control_data();
    void control();
    void panelGeometry();
    void kindsInAll();
    void arrays();
    void creationOrder();
    void tabOrder();
    void returnAndEscapePressNothing();
    void lampFillReadsBackAsOneColour();
    void opaqueLabelsPaintBehindTheirText();

private:
    // Owned by the test: created in init(), deleted and reset to null in cleanup().
    MainWindow *window = nullptr;
};

void tst_MainWindowLayout::init()
{
    window = new MainWindow;
    window->show();
}

void tst_MainWindowLayout::cleanup()
{
    delete window;
    window = nullptr;
    // Deferred deletions are flushed first so that any widget scheduled with deleteLater during
    // the test is really gone before the visibility check below counts it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Any top-level widget still alive must be hidden; the failure message names the class of the
    // one that was left showing.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!w->isVisible(), qPrintable(w->metaObject()->className()));
}

// The client area is fixed at 938 x 978 and sits just under the menu bar; because the minimum and
// maximum sizes are equal, a resize to 1200 x 1200 must leave that size unchanged.
void tst_MainWindowLayout::windowDesign()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Valmora"));
    QCOMPARE(window->centralWidget()->size(), QSize(938, 978));
    QCOMPARE(window->centralWidget()->y(), window->menuBar()->height());
    // Fixed size: nothing to resize, and no maximise button.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    window->resize(1200, 1200);
    QCOMPARE(window->centralWidget()->size(), QSize(938, 978));
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(!window->centralWidget()->autoFillBackground());
}

void tst_MainWindowLayout::control_data()
{
    // One data row per entry of MainWindowControls. The row carries only the table position, so
    // control() reads the row's design from the table itself.
    QTest::addColumn<int>("row");
    for (int i = 0; i < MainWindowControlCount; ++i)
        QTest::newRow(qPrintable(rowTag(MainWindowControls[i]))) << i;
}

void tst_MainWindowLayout::control()
{
    QFETCH(int, row);
    const ControlRow &design = MainWindowControls[row];
    QObject *object = controlOf(*window, design);
    QVERIFY(object);
    QCOMPARE(object->objectName(), QString::fromLatin1(design.name));

    if (design.kind == ControlKind::Timer) {
        auto *timer = qobject_cast<WindowTimer *>(object);
        QVERIFY(timer);
        QCOMPARE(timer->Period(), design.style.period);
        QVERIFY(!timer->isSingleShot());
        return;
    }

    auto *widget = qobject_cast<QWidget *>(object);
    QVERIFY(widget);
    // Each widget's origin is mapped into the central widget, so controls placed on a group box or
    // canvas are compared in the same window-relative coordinates the table uses.
    const QRect inWindow(widget->mapTo(window->centralWidget(), QPoint(0, 0)), widget->size());
    const QRect designed(design.left, design.top, design.width, design.height);
    auto *label = qobject_cast<Label *>(widget);
    // Only labels can outgrow their design. For any other widget line is 0, so the else branch
    // demands the exact designed rectangle.
    const int line = label ? label->fontMetrics().height() : 0;
    if (line > design.height) {
        // Too short for a line of its font (the 18 pt units): the label keeps its
        // designed box and centre but grows, evenly, just enough to draw it whole.
        QCOMPARE(label->designedGeometry(), designed.translated(-widget->parentWidget()->mapTo(window->centralWidget(), QPoint(0, 0))));
        QCOMPARE(inWindow.center(), designed.center());
        QCOMPARE(inWindow.width(), design.width);
        // One extra row is allowed. Growing evenly about a fixed integer centre cannot always add
        // an odd number of rows and hit the line height exactly.
        QVERIFY2(inWindow.height() == line || inWindow.height() == line + 1, qPrintable(QString::number(line)));
    } else {
        QCOMPARE(inWindow, designed);
    }
    // Every control, grown labels included, must lie inside the 938 x 978 client area.
    QVERIFY(QRect(0, 0, 938, 978).contains(inWindow));
    QVERIFY(widget->isVisible());
    QVERIFY(widget->isEnabled());

    QWidget *container = widget->parentWidget();
    // When placedOn has a first character, the parent must carry that object name and wholly
    // contain the child in its own coordinates. Otherwise the parent must be the central widget
    // itself.
    if (*design.placedOn) {
        QCOMPARE(container->objectName(), QString::fromLatin1(design.placedOn));
        QVERIFY(container->rect().contains(widget->geometry()));
    } else {
        QCOMPARE(container, window->centralWidget());
    }

    const QString text = QString::fromUtf8(design.text);
    switch (design.kind) {
    case ControlKind::Rectangle: {
        auto *lamp = qobject_cast<Rectangle *>(object);
        QVERIFY(lamp);
        // The lamp's fill is compared with the style's fill value turned into a QColor, and its
        // border with the style's border thickness.
        QCOMPARE(lamp->FillColor(), QColor::fromRgb(design.style.fill));
        QCOMPARE(lamp->BorderThickness(), design.style.border);
        QCOMPARE(lamp->focusPolicy(), Qt::NoFocus);
        break;
    }
    case ControlKind::Label: {
        auto *label = qobject_cast<Label *>(object);
        QVERIFY(label);
        QCOMPARE(label->text(), text);
        QCOMPARE(label->alignment(), design.style.align);
        QCOMPARE(label->Transparent(), design.style.transparent);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor::fromRgb(design.style.textColor));
        QCOMPARE(label->font().bold(), design.style.bold);
        QVERIFY(!label->font().italic() && !label->font().underline());
        // A zero pointSize in the style means the label keeps the application's default point
        // size.
        if (design.style.pointSize)
            QCOMPARE(label->font().pointSize(), design.style.pointSize);
        else
            QCOMPARE(label->font().pointSize(), QApplication::font().pointSize());
        QCOMPARE(label->textInteractionFlags(), Qt::NoTextInteraction);
        QVERIFY(!label->wordWrap());
        break;
    }
    case ControlKind::GroupBox:
        QVERIFY(qobject_cast<QGroupBox *>(object));
        QCOMPARE(static_cast<QGroupBox *>(object)->title(), text);
        break;
    case ControlKind::PushButton:
    case ControlKind::BevelButton: {
        auto *button = qobject_cast<QPushButton *>(object);
        QVERIFY(button);
        // Both kinds must cast to QPushButton. Only BevelButton rows may also cast to BevelButton,
        // so a plain push button row that built the subclass, or the reverse, fails here.
        QCOMPARE(bool(qobject_cast<BevelButton *>(object)), design.kind == ControlKind::BevelButton);
        QCOMPARE(button->text(), text);
        // No button is default or auto-default, which returnAndEscapePressNothing relies on when
        // it presses Return and Enter.
        QVERIFY(!button->isDefault());
        QVERIFY(!button->autoDefault());
        QVERIFY(button->icon().isNull());
        QVERIFY(button->focusPolicy() & Qt::TabFocus);
        break;
    }
    case ControlKind::Canvas: {
        auto *canvas = qobject_cast<Canvas *>(object);
        QVERIFY(canvas);
        QCOMPARE(canvas->Index(), design.index);
        QCOMPARE(canvas->focusPolicy(), Qt::NoFocus);
        QVERIFY(!canvas->DoubleBuffer);
        break;
    }
    // Timer rows returned earlier. This case only keeps the switch covering every kind.
    case ControlKind::Timer:
        break;
    case ControlKind::RadioButton:
    case ControlKind::PagePanel:
        QFAIL("the main window has no option buttons or page panels");
    }
}

void tst_MainWindowLayout::panelGeometry()
{
    // The trip lamp ends on the client area's bottom edge; nothing reaches past x 918.
    QCOMPARE(window->Rectangle9()->mapTo(window->centralWidget(), QPoint(0, 0)).y() + window->Rectangle9()->height(), 978);
    int rightmost = 0;
    // The point (width, 0) is one past a widget's last column, so 918 is the exclusive right edge
    // of the rightmost control, nested children included.
    for (QWidget *w : window->centralWidget()->findChildren<QWidget *>())
        rightmost = std::max(rightmost, w->mapTo(window->centralWidget(), QPoint(w->width(), 0)).x());
    QCOMPARE(rightmost, 918);

    // The digits stand left to right in index order, 37 px apart, overlapping by one column.
    const int lefts[] = {469, 506, 543, 580, 617};
    // The digits are children of CanvasGauge but are checked in central-widget coordinates, all
    // with their top at y 290.
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(window->Digit(i)->mapTo(window->centralWidget(), QPoint(0, 0)), QPoint(lefts[i], 290));
        QCOMPARE(window->Digit(i)->parentWidget(), window->CanvasGauge());
    }
}

void tst_MainWindowLayout::kindsInAll()
{
    QHash<ControlKind, int> counts;
    for (int i = 0; i < MainWindowControlCount; ++i)
        ++counts[MainWindowControls[i].kind];
    // The seven counts below add up to 66 (2 + 9 + 23 + 7 + 11 + 2 + 12), so the table holds no
    // row of any other kind.
    QCOMPARE(MainWindowControlCount, 66);
    QCOMPARE(counts[ControlKind::Timer], 2);
    QCOMPARE(counts[ControlKind::Rectangle], 9);
    QCOMPARE(counts[ControlKind::Label], 23);
    QCOMPARE(counts[ControlKind::GroupBox], 7);
    QCOMPARE(counts[ControlKind::PushButton], 11);
    QCOMPARE(counts[ControlKind::BevelButton], 2);
    QCOMPARE(counts[ControlKind::Canvas], 12);
    // These widget counts show that each Canvas row and each Label row produced exactly one widget
    // under the central widget.
    QCOMPARE(window->centralWidget()->findChildren<Canvas *>().size(), 12);
    QCOMPARE(window->centralWidget()->findChildren<Label *>().size(), 23);
}

void tst_MainWindowLayout::arrays()
{
    // The Gauge array has a hole: indexes 0 to 3 and 5 exist, 4 returns null, and 5 lives in
    // GroupBox4 rather than with the others.
    for (int index : {0, 1, 2, 3, 5}) {
        QVERIFY(window->Gauge(index));
        QCOMPARE(window->Gauge(index)->Index(), index);
    }
    QCOMPARE(window->Gauge(4), nullptr);
    QCOMPARE(window->Gauge(5)->parentWidget(), window->GroupBox4());
    for (int index = 0; index < 5; ++index)
        QCOMPARE(window->Digit(index)->Index(), index);
    QCOMPARE(window->Digit(5), nullptr);
    // Controls that are not array members report the index -1.
    QCOMPARE(window->CanvasGauge()->Index(), -1);
    QCOMPARE(window->out()->Index(), -1);
}

void tst_MainWindowLayout::creationOrder()
{
    // children() lists widgets in the order they were parented, unless they were restacked, so
    // these lists show the order of creation. For example, digit 1 is built before digit 0.
    auto indexesOn = [](QWidget *container) {
        QList<int> order;
        for (QObject *child : container->children())
            if (auto *canvas = qobject_cast<Canvas *>(child))
                order << canvas->Index();
        return order;
    };
    QCOMPARE(indexesOn(window->CanvasGauge()), (QList<int>{1, 0, 2, 3, 4}));
    // Gauge(5) sits in the tap group box and comes first; the other four follow in the panel.
    QCOMPARE(indexesOn(window->GroupBox6()).mid(0, 4), (QList<int>{1, 0, 3, 2}));
}

void tst_MainWindowLayout::tabOrder()
{
    // Focus runs through the containers in design order, each container's
    // controls in their own order.
    const QStringList expected = {
        "SyncOnButton", "SyncOffButton", "TurbineRunUpButton",
        "TapButtonDOWN", "TapButtonUP",
        "SpeedButtonDOWN", "SpeedButtonUP",
        "CBCloseButton", "CBOpenButton",
        "ExcitButtonDOWN", "ExcitButtonUP",
        "QuitButton", "SettingButton",
    };
    // The walk starts at the first expected name and follows nextInFocusChain. It keeps only
    // tab-focusable widgets inside the central widget, which leaves out the menu bar.
    QWidget *first = window->findChild<QWidget *>(expected.first());
    QStringList actual;
    QWidget *w = first;
    do {
        if (w->focusPolicy() & Qt::TabFocus && window->centralWidget()->isAncestorOf(w))
            actual << w->objectName();
        w = w->nextInFocusChain();
    } while (w != first && actual.size() < expected.size());
    QCOMPARE(actual, expected);
}

void tst_MainWindowLayout::returnAndEscapePressNothing()
{
    // A spy on every push button records any click that Escape, Return or Enter might trigger
    // while SyncOnButton has the focus.
    QList<QSignalSpy *> spies;
    for (QPushButton *button : window->findChildren<QPushButton *>())
        spies << new QSignalSpy(button, &QPushButton::clicked);
    window->activateWindow();
    window->SyncOnButton()->setFocus();
    QTest::keyClick(window, Qt::Key_Escape);
    QTest::keyClick(window->centralWidget(), Qt::Key_Return);
    QTest::keyClick(window->centralWidget(), Qt::Key_Enter);
    for (QSignalSpy *spy : spies)
        QCOMPARE(spy->size(), 0);
    qDeleteAll(spies);
    // Escape must not close or hide the window either.
    QVERIFY(window->isVisible());
}

void tst_MainWindowLayout::lampFillReadsBackAsOneColour()
{
    Rectangle *lamp = window->Rectangle3();
    lamp->setFillColor(QColor(255, 0, 0));
    QCOMPARE(lamp->FillColor(), QColor(255, 0, 0));
    QVERIFY(lamp->FillColor() != QColor(255, 0, 0, 254)); // transparency is part of the value
    QVERIFY(lamp->FillColor() != QColor(16, 255, 105));

    // The grab shows that the stored fill is what is painted: a pixel 5 px inside the lamp is pure
    // red.
    const QImage shot = lamp->grab().toImage();
    QCOMPARE(QColor(shot.pixel(5, 5)), QColor(255, 0, 0));
    const QImage limit = window->Rectangle7()->grab().toImage();
    QCOMPARE(QColor(limit.pixel(0, 0)), QColor(Qt::black)); // its 1 px border
    QCOMPARE(QColor(limit.pixel(3, 3)), QColor(Qt::white));
}

void tst_MainWindowLayout::opaqueLabelsPaintBehindTheirText()
{
    // A step caption hides its lamp behind it; the read-out caption lets the bezel show through.
    window->Rectangle1()->setFillColor(QColor(255, 0, 0));
    // The grab renders Rectangle1 together with any children it has. An opaque caption painted
    // over it therefore shows its own background, not the red fill, one pixel inside the caption's
    // corner.
    const QImage lamp = window->Rectangle1()->grab().toImage();
    const QPoint insideCaption = window->StepLabel()->geometry().topLeft() + QPoint(1, 1);
    QVERIFY(QColor(lamp.pixel(insideCaption)) != QColor(255, 0, 0));
    QVERIFY(window->Label27()->Transparent());
}

VALMORA_TEST_MAIN(tst_MainWindowLayout)
#include "tst_mainwindowlayout.moc"
