#include "app/mainwindowlayout.h"

#include "app/bevelbutton.h"
#include "app/canvas.h"
#include "app/mainwindow.h"
#include "app/windowtimer.h"

#include <QPushButton>

namespace {

template <class> struct HandlerArg;
template <class Arg> struct HandlerArg<void (MainWindow::*)(Arg *)> { using type = Arg; };

// Binds a button's or a timer's action to the handler, which receives the control.
template <auto Handler>
void action(MainWindow *window, QObject *object)
{
    using Control = typename HandlerArg<decltype(Handler)>::type;
    auto *control = static_cast<Control *>(object);
    auto call = [window, control] { (window->*Handler)(control); };
    if constexpr (std::is_base_of_v<QTimer, Control>)
        QObject::connect(control, &QTimer::timeout, window, call);
    else
        QObject::connect(control, &QAbstractButton::clicked, window, call);
}

template <auto Handler>
void paint(MainWindow *window, QObject *object)
{
    QObject::connect(static_cast<Canvas *>(object), &Canvas::Paint, window, Handler);
}

template <auto Handler>
void open(MainWindow *window, QObject *object)
{
    QObject::connect(static_cast<Canvas *>(object), &Canvas::Open, window, Handler);
}

using K = ControlKind;
constexpr QRgb Red = qRgb(255, 0, 0);
constexpr QRgb Green = qRgb(16, 255, 105);
constexpr QRgb White = qRgb(255, 255, 255);
constexpr ControlStyle Plain{};
constexpr ControlStyle Lamp(QRgb fill) { return {.fill = fill}; }
constexpr ControlStyle LimitLamp{.fill = White, .border = 1};
constexpr ControlStyle Unit{.bold = true, .pointSize = 18};
constexpr ControlStyle LeftAligned{.align = Qt::AlignLeft | Qt::AlignVCenter};
constexpr ControlStyle RightAligned{.align = Qt::AlignRight | Qt::AlignVCenter};
constexpr ControlStyle Caption{.textColor = qRgb(255, 255, 255), .transparent = true};
constexpr ControlStyle Repeating(int period) { return {.period = period}; }

} // namespace

// clang-format off
const ControlRow MainWindowControls[] = {
//   control               idx kind            placed on      L    T    W    H   design text              style           tab  event -> handler
    {"UpdateTimer",        -1, K::Timer,       "",            0,   0,   0,   0,  "",                      Repeating(25),   0, action<&MainWindow::UpdateTimer_Action>},
    {"Rectangle1",         -1, K::Rectangle,   "",            0,   0, 174, 130,  "",                      Lamp(Red),       8, nullptr},
    {"StepLabel",          -1, K::Label,       "Rectangle1", 10,  55, 154,  20,  "Turning gear ON",       Plain,           0, nullptr},
    {"GroupBox1",          -1, K::GroupBox,    "",          206, 112, 133,  73,  "Synchroscope",          Plain,          15, nullptr},
    {"SyncOnButton",       -1, K::PushButton,  "GroupBox1", 215, 145,  52,  20,  "ON",                    Plain,           0, action<&MainWindow::SyncOnButton_Action>},
    {"SyncOffButton",      -1, K::PushButton,  "GroupBox1", 279, 145,  50,  20,  "OFF",                   Plain,           1, action<&MainWindow::SyncOffButton_Action>},
    {"Rectangle2",         -1, K::Rectangle,   "",            0, 142, 174, 130,  "",                      Lamp(Green),    17, nullptr},
    {"StepLabel1",         -1, K::Label,       "Rectangle2", 10, 197, 154,  20,  "Run to Speed",          Plain,           0, nullptr},
    {"Rectangle3",         -1, K::Rectangle,   "",            0, 284, 174, 130,  "",                      Lamp(Green),    18, nullptr},
    {"StepLabel2",         -1, K::Label,       "Rectangle3", 10, 339, 154,  20,  "Excitation ON",         Plain,           0, nullptr},
    {"Rectangle4",         -1, K::Rectangle,   "",            0, 426, 174, 130,  "",                      Lamp(Green),    19, nullptr},
    {"StepLabel3",         -1, K::Label,       "Rectangle4", 10, 481, 154,  20,  "AUTO runup Comp",       Plain,           0, nullptr},
    {"Rectangle5",         -1, K::Rectangle,   "",            0, 568, 174, 130,  "",                      Lamp(Green),    20, nullptr},
    {"StepLabel4",         -1, K::Label,       "Rectangle5", 10, 623, 154,  20,  "FSNL",                  Plain,           0, nullptr},
    {"Rectangle6",         -1, K::Rectangle,   "",            0, 710, 174, 130,  "",                      Lamp(Green),    21, nullptr},
    {"StepLabel5",         -1, K::Label,       "Rectangle6", 10, 760, 154,  20,  "CB CLOSED",             Plain,           0, nullptr},
    {"GroupBox3",          -1, K::GroupBox,    "",          206,   7, 133,  93,  "Turbine Controller",    Plain,          25, nullptr},
    {"TurbineRunUpButton", -1, K::BevelButton, "GroupBox3", 216,  31, 113,  56,  "START",                 Plain,           0, action<&MainWindow::TurbineRunUpButton_Action>},
    {"GroupBox6",          -1, K::GroupBox,    "",          206, 197, 712, 728,  "Synchroscope Panel",    Plain,          35, nullptr},
    {"Label12",            -1, K::Label,       "GroupBox6", 254, 233,  51,  20,  "Untitled",              Plain,           0, nullptr},
    {"Label13",            -1, K::Label,       "GroupBox6", 320, 265,  42,  20,  "Gen",                   Plain,           1, nullptr},
    {"Label14",            -1, K::Label,       "GroupBox6", 320, 233,  52,  20,  "Untitled",              Plain,           2, nullptr},
    {"Label11",            -1, K::Label,       "GroupBox6", 254, 265,  54,  20,  "Bus",                   Plain,           3, nullptr},
    {"Label20",            -1, K::Label,       "GroupBox6", 292, 297,  43,  20,  "kV",                    Unit,            4, nullptr},
    {"GroupBox4",          -1, K::GroupBox,    "GroupBox6", 226, 660, 171, 242,  "Gen Trans OLTC",        Plain,           5, nullptr},
    {"Label15",            -1, K::Label,       "GroupBox4", 317, 850,  19,  20,  "Untitled",              LeftAligned,     1, nullptr},
    {"Label18",            -1, K::Label,       "GroupBox4", 235, 850,  70,  20,  "Tap Position:",         RightAligned,    2, nullptr},
    {"TapButtonDOWN",      -1, K::PushButton,  "GroupBox4", 345, 862,  43,  20,  "DEC",                   Plain,           3, action<&MainWindow::TapButtonDOWN_Action>},
    {"TapButtonUP",        -1, K::PushButton,  "GroupBox4", 345, 840,  43,  20,  "INC",                   Plain,           4, action<&MainWindow::TapButtonUP_Action>},
    {"Gauge",               5, K::Canvas,      "GroupBox4", 239, 696, 145, 130,  "",                      Plain,           5, nullptr},
    {"Label21",            -1, K::Label,       "GroupBox6", 797, 297,  43,  20,  "Hz",                    Unit,           10, nullptr},
    {"Label19",            -1, K::Label,       "GroupBox6", 747, 233,  65,  20,  "Untitled",              Plain,          11, nullptr},
    {"Label22",            -1, K::Label,       "GroupBox6", 825, 265,  42,  20,  "Gen",                   Plain,          12, nullptr},
    {"Label23",            -1, K::Label,       "GroupBox6", 759, 265,  54,  20,  "Bus",                   Plain,          13, nullptr},
    {"Label24",            -1, K::Label,       "GroupBox6", 817, 233,  65,  20,  "Untitled",              Plain,          18, nullptr},
    {"GroupBox7",          -1, K::GroupBox,    "GroupBox6", 737, 514, 161,  80,  "Turbine Speed Control", Plain,          19, nullptr},
    {"Label9",             -1, K::Label,       "GroupBox7", 757, 550,  64,  20,  "Speed SP",              RightAligned,    3, nullptr},
    {"SpeedButtonDOWN",    -1, K::PushButton,  "GroupBox7", 833, 562,  44,  20,  "DEC",                   Plain,           4, action<&MainWindow::SpeedButtonDOWN_Action>},
    {"SpeedButtonUP",      -1, K::PushButton,  "GroupBox7", 833, 539,  44,  20,  "INC",                   Plain,           5, action<&MainWindow::SpeedButtonUP_Action>},
    {"GroupBox2",          -1, K::GroupBox,    "GroupBox6", 456, 660, 442, 245,  "Gen Circuit Breaker (CB)", Plain,        20, nullptr},
    {"CBCloseButton",      -1, K::PushButton,  "GroupBox2", 476, 716, 193, 150,  "CLOSE",                 Plain,           2, action<&MainWindow::CBCloseButton_Action>},
    {"CBOpenButton",       -1, K::BevelButton, "GroupBox2", 685, 716, 193, 150,  "OPEN",                  Plain,           3, action<&MainWindow::CBOpenButton_Action>},
    {"Gauge",               1, K::Canvas,      "GroupBox6", 320, 329,  65, 165,  "",                      Plain,          26, nullptr},
    {"Gauge",               0, K::Canvas,      "GroupBox6", 243, 329,  65, 165,  "",                      Plain,          27, nullptr},
    {"Gauge",               3, K::Canvas,      "GroupBox6", 824, 329,  65, 165,  "",                      Plain,          28, nullptr},
    {"Gauge",               2, K::Canvas,      "GroupBox6", 747, 329,  65, 165,  "",                      Plain,          29, nullptr},
    {"CanvasGauge",        -1, K::Canvas,      "GroupBox6", 427, 244, 270, 161,  "",                      Plain,          30, paint<&MainWindow::CanvasGauge_Paint>},
    {"Digit",               1, K::Canvas,      "CanvasGauge", 506, 290, 38, 62,  "",                      Plain,           0, paint<&MainWindow::Digit_Paint>},
    {"Digit",               0, K::Canvas,      "CanvasGauge", 469, 290, 38, 62,  "",                      Plain,           1, paint<&MainWindow::Digit_Paint>},
    {"Digit",               2, K::Canvas,      "CanvasGauge", 543, 290, 38, 62,  "",                      Plain,           2, paint<&MainWindow::Digit_Paint>},
    {"Digit",               3, K::Canvas,      "CanvasGauge", 580, 290, 38, 62,  "",                      Plain,           3, paint<&MainWindow::Digit_Paint>},
    {"Digit",               4, K::Canvas,      "CanvasGauge", 617, 290, 38, 62,  "",                      Plain,           4, paint<&MainWindow::Digit_Paint>},
    {"Label27",            -1, K::Label,       "CanvasGauge", 496, 383, 131, 20, "Turbine Speed (rpm)",   Caption,         5, nullptr},
    {"out",                -1, K::Canvas,      "GroupBox6", 459, 432, 210, 210,  "",                      Plain,          31, open<&MainWindow::out_Open>},
    {"GroupBox5",          -1, K::GroupBox,    "GroupBox6", 226, 514, 171, 129,  "Excitation Raise/Lower", Plain,         32, nullptr},
    {"Rectangle7",         -1, K::Rectangle,   "GroupBox5", 289, 550, 100,  39,  "",                      LimitLamp,       2, nullptr},
    {"Label16",            -1, K::Label,       "Rectangle7", 298, 558, 85,  21,  "Upper LIMIT",           Plain,           0, nullptr},
    {"Rectangle8",         -1, K::Rectangle,   "GroupBox5", 289, 594, 100,  39,  "",                      LimitLamp,       3, nullptr},
    {"Label17",            -1, K::Label,       "Rectangle8", 298, 603, 84,  20,  "Lower LIMIT",           Plain,           0, nullptr},
    {"ExcitButtonDOWN",    -1, K::PushButton,  "GroupBox5", 233, 594,  44,  20,  "DEC",                   Plain,           4, action<&MainWindow::ExcitButtonDOWN_Action>},
    {"ExcitButtonUP",      -1, K::PushButton,  "GroupBox5", 233, 571,  44,  20,  "INC",                   Plain,           5, action<&MainWindow::ExcitButtonUP_Action>},
    {"DelayTimer",         -1, K::Timer,       "",            0,   0,   0,   0,  "",                      Repeating(1000), 0, action<&MainWindow::DelayTimer_Action>},
    {"QuitButton",         -1, K::PushButton,  "",          838, 937,  80,  20,  "Quit",                  Plain,          37, action<&MainWindow::QuitButton_Action>},
    {"SettingButton",      -1, K::PushButton,  "",          724, 937,  80,  20,  "Settings",              Plain,          48, action<&MainWindow::SettingButton_Action>},
    {"Rectangle9",         -1, K::Rectangle,   "",            0, 852, 174, 126,  "",                      Lamp(Green),    62, nullptr},
    {"StepLabel6",         -1, K::Label,       "Rectangle9", 10, 905, 154,  20,  "Turbine TRIP",          Plain,           0, nullptr},
};
// clang-format on

const int MainWindowControlCount = int(std::size(MainWindowControls));
