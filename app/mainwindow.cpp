/*
 * Builds the simulator panel from the MainWindowControls table and gives typed access to its
 * controls by name. Construction creates the controls in three slices of that table and chains
 * their focus. It then attaches the shared menu bar and fixes the window's size. raiseOpen() must
 * follow to run the open handlers and show the window. Closing the window stops the update timer,
 * signals Closed and quits the application, and the destructor hands the menu bar back so that it
 * outlives the window.
 */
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

namespace {

std::span<const ControlRow> tableRows(int first, int end)
{
    // Covers rows first to end - 1, since end is exclusive; the three slices below therefore cover
    // every row exactly once and need the table to have at least 60 rows.
    return {MainWindowControls + first, MainWindowControls + end};
}

} // namespace

MainWindow::MainWindow()
{
    // The window is deleted once closed, which clears the implicit instance's pointer, so the next
    // instance() builds a fresh window.
    setAttribute(Qt::WA_DeleteOnClose);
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
    // Only canvas rows have open handlers here; they run in table order, before the window's own
    // Event_Open.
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
    // Together with the fixed-size client area, this pins the window to its designed size; the
    // flags above leave out a maximize button.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::CreateControls()
{
    CreateControls0();
    CreateControls1();
    CreateControls2();
    controls.chainFocus();
}

void MainWindow::CreateControls0() { controls.create(tableRows(0, 30)); }
void MainWindow::CreateControls1() { controls.create(tableRows(30, 60)); }
void MainWindow::CreateControls2() { controls.create(tableRows(60, MainWindowControlCount)); }

QObject *MainWindow::ControlByName(const QString &name) const
{
    return controls.find(name);
}

QObject *MainWindow::ControlByNameIndex(const QString &name, int index) const
{
    return controls.find(name, index);
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    QMainWindow::closeEvent(event);
    // A close refused by the base class leaves the window and its timers running.
    if (!event->isAccepted())
        return;
    // Closing the panel ends the program, as "Quit" does, even while the
    // parentless about window is still open.
    UpdateTimer()->setEnabled(false);
    emit Closed();
    QCoreApplication::quit();
}

// Each accessor looks its control up by the stringified accessor name; the cast relies on the
// table giving that name a control of the stated type.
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
    // Control-array members share one name and are told apart by their index.
    return static_cast<Canvas *>(ControlByNameIndex(QStringLiteral("Gauge"), index));
}

Canvas *MainWindow::Digit(int index) const
{
    return static_cast<Canvas *>(ControlByNameIndex(QStringLiteral("Digit"), index));
}
