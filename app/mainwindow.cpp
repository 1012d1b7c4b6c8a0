#include "app/mainwindow.h"

#include "app/bevelbutton.h"
#include "app/canvas.h"
#include "app/label.h"
#include "app/mainmenubar.h"
#include "app/mainwindowlayout.h"
#include "app/rectangle.h"
#include "app/windowtimer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>

#include <algorithm>

namespace {

QString controlKey(const QString &name, int index)
{
    return index < 0 ? name : QStringLiteral("%1(%2)").arg(name).arg(index);
}

const ControlRow *rowNamed(const char *name)
{
    for (int i = 0; i < MainWindowControlCount; ++i)
        if (qstrcmp(MainWindowControls[i].name, name) == 0)
            return &MainWindowControls[i];
    return nullptr;
}

QObject *makeControl(const ControlRow &row, QWidget *container)
{
    switch (row.kind) {
    case ControlKind::Timer:
        if (qstrcmp(row.name, "UpdateTimer") == 0)
            return new wrapper_UpdateTimer;
        return new wrapper_DelayTimer;
    case ControlKind::Rectangle:
        return new Rectangle(container);
    case ControlKind::Label:
        return new Label(row.index, container);
    case ControlKind::GroupBox:
        return new QGroupBox(container);
    case ControlKind::PushButton:
        return new QPushButton(container);
    case ControlKind::BevelButton:
        return new BevelButton(container);
    case ControlKind::Canvas:
        return new Canvas(row.index, container);
    }
    return nullptr;
}

void applyDesign(const ControlRow &row, QObject *control, const QPoint &containerOrigin)
{
    control->setObjectName(QString::fromLatin1(row.name));
    const ControlStyle &style = row.style;

    if (auto *timer = qobject_cast<WindowTimer *>(control)) {
        timer->setPeriod(style.period);
        return;
    }

    auto *widget = static_cast<QWidget *>(control);
    widget->setGeometry(QRect(QPoint(row.left, row.top) - containerOrigin, QSize(row.width, row.height)));

    if (style.bold || style.pointSize > 0) {
        QFont font = widget->font();
        font.setBold(style.bold);
        if (style.pointSize > 0)
            font.setPointSize(style.pointSize);
        widget->setFont(font);
    }

    const QString text = QString::fromUtf8(row.text);
    switch (row.kind) {
    case ControlKind::Rectangle: {
        auto *lamp = static_cast<Rectangle *>(control);
        lamp->setFillColor(QColor::fromRgb(style.fill));
        lamp->setBorderThickness(style.border);
        break;
    }
    case ControlKind::Label: {
        auto *label = static_cast<Label *>(control);
        label->setText(text);
        label->setAlignment(style.align);
        label->setTransparent(style.transparent);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, QColor::fromRgb(style.textColor));
        label->setPalette(palette);
        break;
    }
    case ControlKind::GroupBox:
        static_cast<QGroupBox *>(control)->setTitle(text);
        break;
    case ControlKind::PushButton:
    case ControlKind::BevelButton: {
        auto *button = static_cast<QPushButton *>(control);
        button->setText(text);
        button->setAutoDefault(false);
        button->setDefault(false);
        break;
    }
    case ControlKind::Canvas:
    case ControlKind::Timer:
        break;
    }
}

} // namespace

MainWindow::MainWindow()
{
    setAttribute(Qt::WA_DeleteOnClose);
    clientArea = new QWidget(this);
    clientArea->setObjectName(QStringLiteral("clientArea"));
    clientArea->setFixedSize(MainWindowDesign::ClientWidth, MainWindowDesign::ClientHeight);
    setCentralWidget(clientArea);

    CreateControls();
    Layout();
    AddMenuHandlers(this);
}

MainWindow::~MainWindow()
{
    // The menu bar belongs to the application for the whole run: take it back
    // before the window deletes its children.
    if (auto *bar = qobject_cast<MainMenuBar *>(menuWidget())) {
        layout()->setMenuBar(nullptr);
        bar->hide();
        bar->setParent(nullptr);
    }
}

void MainWindow::raiseOpen()
{
    for (int i = 0; i < MainWindowControlCount; ++i) {
        const ControlRow &row = MainWindowControls[i];
        if (row.kind == ControlKind::Canvas)
            static_cast<Canvas *>(ControlByNameIndex(QString::fromLatin1(row.name), row.index))->raiseOpen();
    }
    Event_Open();
    show();
}

void MainWindow::Layout()
{
    setMenuBar(MainMenuBar::instance());
    setWindowTitle(QString::fromLatin1(MainWindowDesign::Title));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::CreateControls()
{
    CreateControls0();
    CreateControls1();
    CreateControls2();

    // Focus moves through each container's controls in their design order.
    std::vector<const ControlRow *> rows;
    for (int i = 0; i < MainWindowControlCount; ++i)
        rows.push_back(&MainWindowControls[i]);
    QWidget *previous = nullptr;
    auto visit = [&](auto &self, const char *container) -> void {
        std::vector<const ControlRow *> children;
        for (const ControlRow *row : rows)
            if (row->kind != ControlKind::Timer && qstrcmp(row->placedOn, container) == 0)
                children.push_back(row);
        std::stable_sort(children.begin(), children.end(),
                         [](const ControlRow *a, const ControlRow *b) { return a->tab < b->tab; });
        for (const ControlRow *row : children) {
            auto *widget = static_cast<QWidget *>(ControlByNameIndex(QString::fromLatin1(row->name), row->index));
            if (widget->focusPolicy() & Qt::TabFocus) {
                if (previous)
                    QWidget::setTabOrder(previous, widget);
                previous = widget;
            }
            if (row->index < 0)
                self(self, row->name);
        }
    };
    visit(visit, "");
}

void MainWindow::CreateControls0() { createControls(0, 30); }
void MainWindow::CreateControls1() { createControls(30, 60); }
void MainWindow::CreateControls2() { createControls(60, MainWindowControlCount); }

void MainWindow::createControls(int firstRow, int endRow)
{
    for (int i = firstRow; i < endRow; ++i) {
        const ControlRow &row = MainWindowControls[i];
        QWidget *container = clientArea;
        QPoint origin;
        if (*row.placedOn) {
            container = qobject_cast<QWidget *>(ControlByName(QString::fromLatin1(row.placedOn)));
            const ControlRow *containerRow = rowNamed(row.placedOn);
            origin = QPoint(containerRow->left, containerRow->top);
        }
        QObject *control = makeControl(row, container);
        addControl(row, control);
        applyDesign(row, control, origin);
        if (row.bind)
            row.bind(this, control);
    }
}

void MainWindow::addControl(const ControlRow &row, QObject *control)
{
    if (auto *timer = qobject_cast<WindowTimer *>(control)) {
        timer->setParent(this);
        timer->SetWindow(this);
    }
    controls.insert(controlKey(QString::fromLatin1(row.name), row.index), control);
}

QObject *MainWindow::ControlByName(const QString &name) const
{
    return controls.value(name);
}

QObject *MainWindow::ControlByNameIndex(const QString &name, int index) const
{
    return controls.value(controlKey(name, index));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    // Closing the panel ends the program, as "Quit" does, even while the
    // parentless about window is still open.
    UpdateTimer()->setEnabled(false);
    emit Closed();
    QCoreApplication::quit();
}

#define CONTROL(Type, Name) \
    Type *MainWindow::Name() const { return static_cast<Type *>(ControlByName(QStringLiteral(#Name))); }

CONTROL(WindowTimer, UpdateTimer)
CONTROL(Rectangle, Rectangle1)
CONTROL(Label, StepLabel)
CONTROL(QGroupBox, GroupBox1)
CONTROL(QPushButton, SyncOnButton)
CONTROL(QPushButton, SyncOffButton)
CONTROL(Rectangle, Rectangle2)
CONTROL(Label, StepLabel1)
CONTROL(Rectangle, Rectangle3)
CONTROL(Label, StepLabel2)
CONTROL(Rectangle, Rectangle4)
CONTROL(Label, StepLabel3)
CONTROL(Rectangle, Rectangle5)
CONTROL(Label, StepLabel4)
CONTROL(Rectangle, Rectangle6)
CONTROL(Label, StepLabel5)
CONTROL(QGroupBox, GroupBox3)
CONTROL(BevelButton, TurbineRunUpButton)
CONTROL(QGroupBox, GroupBox6)
CONTROL(Label, Label12)
CONTROL(Label, Label13)
CONTROL(Label, Label14)
CONTROL(Label, Label11)
CONTROL(Label, Label20)
CONTROL(QGroupBox, GroupBox4)
CONTROL(Label, Label15)
CONTROL(Label, Label18)
CONTROL(QPushButton, TapButtonDOWN)
CONTROL(QPushButton, TapButtonUP)
CONTROL(Label, Label21)
CONTROL(Label, Label19)
CONTROL(Label, Label22)
CONTROL(Label, Label23)
CONTROL(Label, Label24)
CONTROL(QGroupBox, GroupBox7)
CONTROL(Label, Label9)
CONTROL(QPushButton, SpeedButtonDOWN)
CONTROL(QPushButton, SpeedButtonUP)
CONTROL(QGroupBox, GroupBox2)
CONTROL(QPushButton, CBCloseButton)
CONTROL(BevelButton, CBOpenButton)
CONTROL(Canvas, CanvasGauge)
CONTROL(Label, Label27)
CONTROL(Canvas, out)
CONTROL(QGroupBox, GroupBox5)
CONTROL(Rectangle, Rectangle7)
CONTROL(Label, Label16)
CONTROL(Rectangle, Rectangle8)
CONTROL(Label, Label17)
CONTROL(QPushButton, ExcitButtonDOWN)
CONTROL(QPushButton, ExcitButtonUP)
CONTROL(WindowTimer, DelayTimer)
CONTROL(QPushButton, QuitButton)
CONTROL(QPushButton, SettingButton)
CONTROL(Rectangle, Rectangle9)
CONTROL(Label, StepLabel6)

#undef CONTROL

Canvas *MainWindow::Gauge(int index) const
{
    return static_cast<Canvas *>(ControlByNameIndex(QStringLiteral("Gauge"), index));
}

Canvas *MainWindow::Digit(int index) const
{
    return static_cast<Canvas *>(ControlByNameIndex(QStringLiteral("Digit"), index));
}
