/*
 * Describes the main window as data: each row gives a control's kind, the control it is placed on,
 * its geometry, design text, style, tab position and the MainWindow member that handles its event.
 * Each "placed on" name belongs to an earlier row, and left and top are window coordinates, not
 * offsets in the parent: StepLabel1 at 197 sits 55 below Rectangle2's top of 142, as StepLabel
 * sits 55 below Rectangle1 at 0. Gauge and Digit rows share a name and are told apart by idx; all
 * other rows have -1, and page is -1 on every row. Tab values are numbered within each parent, not
 * across the window.
 */
#include "app/mainwindowlayout.h"

#include "app/bevelbutton.h"
#include "app/mainwindow.h"
#include "app/windowtimer.h"

#include <QPushButton>

namespace {

using namespace ControlHandler;
using K = ControlKind;
// Only Rectangle1, the top lamp of the left-hand column, is given Red; every other lamp in that
// column is given Green.
constexpr QRgb Red = qRgb(255, 0, 0);
// Lamp(Green) fills six rows, Rectangle2 to Rectangle6 and Rectangle9. The column's lamps are 174
// wide and step down by 142 (130 high plus a 12 pixel gap) from top 0 to 852; Rectangle9 is only
// 126 high, so it ends at 852 + 126 = 978, the client height.
constexpr QRgb Green = qRgb(16, 255, 105);
// Used only through LimitLamp, so the two limit lamps in the excitation group are given white
// rather than the step lamps' red or green.
constexpr QRgb White = qRgb(255, 255, 255);
// Designated initializers leave every ControlStyle member not named here at its default, so Plain
// sets nothing but centred alignment. It is the style of most rows, from group boxes and buttons
// to the canvases.
constexpr ControlStyle Plain{.align = Qt::AlignCenter};
// A function rather than a constant so each lamp row can name its own colour; being constexpr, a
// call such as Lamp(Red) can sit in the constant table. It sets only fill, leaving align at
// ControlStyle's default, unlike Plain.
constexpr ControlStyle Lamp(QRgb fill) { return {.fill = fill}; }
// Used by Rectangle7 and Rectangle8, the Upper and Lower LIMIT lamps: each 100 by 39 at left 289,
// with its label starting 9 pixels in, at 298.
constexpr ControlStyle LimitLamp{.fill = White, .border = 1};
// Bold 18 point and centred; only the two unit labels use it, kV (Label20) at left 292 and Hz
// (Label21) at left 797, both 43 by 20 at top 297.
constexpr ControlStyle Unit{.bold = true, .pointSize = 18, .align = Qt::AlignCenter};
// Flags for the two axes combine with |, so the text is also centred vertically. Only Label15 uses
// it, so its text starts at its own left edge, beside the right-aligned Tap Position: caption.
constexpr ControlStyle LeftAligned{.align = Qt::AlignLeft | Qt::AlignVCenter};
// Used by Label18 and Label9, whose text thus ends at their right edge; both end 12 pixels before
// the control to their right: Label18 at 235 + 70 = 305 before Label15 at 317, Label9 at 757 + 64
// = 821 before the speed buttons at 833.
constexpr ControlStyle RightAligned{.align = Qt::AlignRight | Qt::AlignVCenter};
// Only Label27 uses it; it lies on CanvasGauge at top 383, below the Digit canvases, which end at
// 290 + 62 = 352, and with transparent set it leaves CanvasGauge's own painting around its white
// text. The five digits step 37 apart from left 469 while each is 38 wide, so neighbours overlap
// by one pixel, and left-to-right order follows idx, not row order.
constexpr ControlStyle Caption{.align = Qt::AlignCenter, .textColor = qRgb(255, 255, 255), .transparent = true};
// The window's two timers are each a class of its own.
template <class Timer>
constexpr ControlStyle Repeating(int period)
{
    // The lambda captures nothing, so it fits in a constexpr style; each call makes a fresh Timer
    // with no parent object, and Timer must derive from WindowTimer for the pointer to convert.
    // UpdateTimer's row asks for 25 ms, 40 ticks a second, and DelayTimer's for 1000 ms; both rows
    // have no parent control and zero geometry.
    return {.period = period, .makeTimer = []() -> WindowTimer * { return new Timer; }};
}

} // namespace

// clang-format off
const ControlRow MainWindowControls[] = {
//   control              idx  kind            placed on     page    L    T    W    H  design text              style           tab  event -> handler
    {"UpdateTimer",        -1, K::Timer,       "",             -1,   0,   0,   0,   0, "",                      Repeating<wrapper_UpdateTimer>(25),  0, action<&MainWindow::UpdateTimer_Action>},
    {"Rectangle1",         -1, K::Rectangle,   "",             -1,   0,   0, 174, 130, "",                      Lamp(Red),        8, nullptr},
    {"StepLabel",          -1, K::Label,       "Rectangle1",   -1,  10,  55, 154,  20, "Turning gear ON",       Plain,            0, nullptr},
    {"GroupBox1",          -1, K::GroupBox,    "",             -1, 206, 112, 133,  73, "Synchroscope",          Plain,           15, nullptr},
    {"SyncOnButton",       -1, K::PushButton,  "GroupBox1",    -1, 215, 145,  52,  20, "ON",                    Plain,            0, action<&MainWindow::SyncOnButton_Action>},
    {"SyncOffButton",      -1, K::PushButton,  "GroupBox1",    -1, 279, 145,  50,  20, "OFF",                   Plain,            1, action<&MainWindow::SyncOffButton_Action>},
    {"Rectangle2",         -1, K::Rectangle,   "",             -1,   0, 142, 174, 130, "",                      Lamp(Green),     17, nullptr},
    {"StepLabel1",         -1, K::Label,       "Rectangle2",   -1,  10, 197, 154,  20, "Run to Speed",          Plain,            0, nullptr},
    {"Rectangle3",         -1, K::Rectangle,   "",             -1,   0, 284, 174, 130, "",                      Lamp(Green),     18, nullptr},
    {"StepLabel2",         -1, K::Label,       "Rectangle3",   -1,  10, 339, 154,  20, "Excitation ON",         Plain,            0, nullptr},
    {"Rectangle4",         -1, K::Rectangle,   "",             -1,   0, 426, 174, 130, "",                      Lamp(Green),     19, nullptr},
    {"StepLabel3",         -1, K::Label,       "Rectangle4",   -1,  10, 481, 154,  20, "AUTO runup Comp",       Plain,            0, nullptr},
    {"Rectangle5",         -1, K::Rectangle,   "",             -1,   0, 568, 174, 130, "",                      Lamp(Green),     20, nullptr},
    {"StepLabel4",         -1, K::Label,       "Rectangle5",   -1,  10, 623, 154,  20, "FSNL",                  Plain,            0, nullptr},
    {"Rectangle6",         -1, K::Rectangle,   "",             -1,   0, 710, 174, 130, "",                      Lamp(Green),     21, nullptr},
    {"StepLabel5",         -1, K::Label,       "Rectangle6",   -1,  10, 760, 154,  20, "CB CLOSED",             Plain,            0, nullptr},
    {"GroupBox3",          -1, K::GroupBox,    "",             -1, 206,   7, 133,  93, "Turbine Controller",    Plain,           25, nullptr},
    {"TurbineRunUpButton", -1, K::BevelButton, "GroupBox3",    -1, 216,  31, 113,  56, "START",                 Plain,            0, action<&MainWindow::TurbineRunUpButton_Action>},
    {"GroupBox6",          -1, K::GroupBox,    "",             -1, 206, 197, 712, 728, "Synchroscope Panel",    Plain,           35, nullptr},
    {"Label12",            -1, K::Label,       "GroupBox6",    -1, 254, 233,  51,  20, "Untitled",              Plain,            0, nullptr},
    {"Label13",            -1, K::Label,       "GroupBox6",    -1, 320, 265,  42,  20, "Gen",                   Plain,            1, nullptr},
    {"Label14",            -1, K::Label,       "GroupBox6",    -1, 320, 233,  52,  20, "Untitled",              Plain,            2, nullptr},
    {"Label11",            -1, K::Label,       "GroupBox6",    -1, 254, 265,  54,  20, "Bus",                   Plain,            3, nullptr},
    {"Label20",            -1, K::Label,       "GroupBox6",    -1, 292, 297,  43,  20, "kV",                    Unit,             4, nullptr},
    {"GroupBox4",          -1, K::GroupBox,    "GroupBox6",    -1, 226, 660, 171, 242, "Gen Trans OLTC",        Plain,            5, nullptr},
    {"Label15",            -1, K::Label,       "GroupBox4",    -1, 317, 850,  19,  20, "Untitled",              LeftAligned,      1, nullptr},
    {"Label18",            -1, K::Label,       "GroupBox4",    -1, 235, 850,  70,  20, "Tap Position:",         RightAligned,     2, nullptr},
    {"TapButtonDOWN",      -1, K::PushButton,  "GroupBox4",    -1, 345, 862,  43,  20, "DEC",                   Plain,            3, action<&MainWindow::TapButtonDOWN_Action>},
    {"TapButtonUP",        -1, K::PushButton,  "GroupBox4",    -1, 345, 840,  43,  20, "INC",                   Plain,            4, action<&MainWindow::TapButtonUP_Action>},
    {"Gauge",               5, K::Canvas,      "GroupBox4",    -1, 239, 696, 145, 130, "",                      Plain,            5, nullptr},
    {"Label21",            -1, K::Label,       "GroupBox6",    -1, 797, 297,  43,  20, "Hz",                    Unit,            10, nullptr},
    {"Label19",            -1, K::Label,       "GroupBox6",    -1, 747, 233,  65,  20, "Untitled",              Plain,           11, nullptr},
    {"Label22",            -1, K::Label,       "GroupBox6",    -1, 825, 265,  42,  20, "Gen",                   Plain,           12, nullptr},
    {"Label23",            -1, K::Label,       "GroupBox6",    -1, 759, 265,  54,  20, "Bus",                   Plain,           13, nullptr},
    {"Label24",            -1, K::Label,       "GroupBox6",    -1, 817, 233,  65,  20, "Untitled",              Plain,           18, nullptr},
    {"GroupBox7",          -1, K::GroupBox,    "GroupBox6",    -1, 737, 514, 161,  80, "Turbine Speed Control", Plain,           19, nullptr},
    {"Label9",             -1, K::Label,       "GroupBox7",    -1, 757, 550,  64,  20, "Speed SP",              RightAligned,     3, nullptr},
    {"SpeedButtonDOWN",    -1, K::PushButton,  "GroupBox7",    -1, 833, 562,  44,  20, "DEC",                   Plain,            4, action<&MainWindow::SpeedButtonDOWN_Action>},
    {"SpeedButtonUP",      -1, K::PushButton,  "GroupBox7",    -1, 833, 539,  44,  20, "INC",                   Plain,            5, action<&MainWindow::SpeedButtonUP_Action>},
    {"GroupBox2",          -1, K::GroupBox,    "GroupBox6",    -1, 456, 660, 442, 245, "Gen Circuit Breaker (CB)", Plain,           20, nullptr},
    {"CBCloseButton",      -1, K::PushButton,  "GroupBox2",    -1, 476, 716, 193, 150, "CLOSE",                 Plain,            2, action<&MainWindow::CBCloseButton_Action>},
    {"CBOpenButton",       -1, K::BevelButton, "GroupBox2",    -1, 685, 716, 193, 150, "OPEN",                  Plain,            3, action<&MainWindow::CBOpenButton_Action>},
    {"Gauge",               1, K::Canvas,      "GroupBox6",    -1, 320, 329,  65, 165, "",                      Plain,           26, nullptr},
    {"Gauge",               0, K::Canvas,      "GroupBox6",    -1, 243, 329,  65, 165, "",                      Plain,           27, nullptr},
    {"Gauge",               3, K::Canvas,      "GroupBox6",    -1, 824, 329,  65, 165, "",                      Plain,           28, nullptr},
    {"Gauge",               2, K::Canvas,      "GroupBox6",    -1, 747, 329,  65, 165, "",                      Plain,           29, nullptr},
    {"CanvasGauge",        -1, K::Canvas,      "GroupBox6",    -1, 427, 244, 270, 161, "",                      Plain,           30, paint<&MainWindow::CanvasGauge_Paint>},
    {"Digit",               1, K::Canvas,      "CanvasGauge",  -1, 506, 290,  38,  62, "",                      Plain,            0, paint<&MainWindow::Digit_Paint>},
    {"Digit",               0, K::Canvas,      "CanvasGauge",  -1, 469, 290,  38,  62, "",                      Plain,            1, paint<&MainWindow::Digit_Paint>},
    {"Digit",               2, K::Canvas,      "CanvasGauge",  -1, 543, 290,  38,  62, "",                      Plain,            2, paint<&MainWindow::Digit_Paint>},
    {"Digit",               3, K::Canvas,      "CanvasGauge",  -1, 580, 290,  38,  62, "",                      Plain,            3, paint<&MainWindow::Digit_Paint>},
    {"Digit",               4, K::Canvas,      "CanvasGauge",  -1, 617, 290,  38,  62, "",                      Plain,            4, paint<&MainWindow::Digit_Paint>},
    {"Label27",            -1, K::Label,       "CanvasGauge",  -1, 496, 383, 131,  20, "Turbine Speed (rpm)",   Caption,          5, nullptr},
    {"out",                -1, K::Canvas,      "GroupBox6",    -1, 459, 432, 210, 210, "",                      Plain,           31, open<&MainWindow::out_Open>},
    {"GroupBox5",          -1, K::GroupBox,    "GroupBox6",    -1, 226, 514, 171, 129, "Excitation Raise/Lower", Plain,           32, nullptr},
    {"Rectangle7",         -1, K::Rectangle,   "GroupBox5",    -1, 289, 550, 100,  39, "",                      LimitLamp,        2, nullptr},
    {"Label16",            -1, K::Label,       "Rectangle7",   -1, 298, 558,  85,  21, "Upper LIMIT",           Plain,            0, nullptr},
    {"Rectangle8",         -1, K::Rectangle,   "GroupBox5",    -1, 289, 594, 100,  39, "",                      LimitLamp,        3, nullptr},
    {"Label17",            -1, K::Label,       "Rectangle8",   -1, 298, 603,  84,  20, "Lower LIMIT",           Plain,            0, nullptr},
    {"ExcitButtonDOWN",    -1, K::PushButton,  "GroupBox5",    -1, 233, 594,  44,  20, "DEC",                   Plain,            4, action<&MainWindow::ExcitButtonDOWN_Action>},
    {"ExcitButtonUP",      -1, K::PushButton,  "GroupBox5",    -1, 233, 571,  44,  20, "INC",                   Plain,            5, action<&MainWindow::ExcitButtonUP_Action>},
    {"DelayTimer",         -1, K::Timer,       "",             -1,   0,   0,   0,   0, "",                      Repeating<wrapper_DelayTimer>(1000),  0, action<&MainWindow::DelayTimer_Action>},
    {"QuitButton",         -1, K::PushButton,  "",             -1, 838, 937,  80,  20, "Quit",                  Plain,           37, action<&MainWindow::QuitButton_Action>},
    {"SettingButton",      -1, K::PushButton,  "",             -1, 724, 937,  80,  20, "Settings",              Plain,           48, action<&MainWindow::SettingButton_Action>},
    {"Rectangle9",         -1, K::Rectangle,   "",             -1,   0, 852, 174, 126, "",                      Lamp(Green),     62, nullptr},
    {"StepLabel6",         -1, K::Label,       "Rectangle9",   -1,  10, 905, 154,  20, "Turbine TRIP",          Plain,            0, nullptr},
};
// clang-format on

const int MainWindowControlCount = int(std::size(MainWindowControls));
