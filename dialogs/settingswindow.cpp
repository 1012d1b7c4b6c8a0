/*
 * Builds the settings window from its table: OK, plus two group boxes of four radio buttons each,
 * one for voltage instability and one for frequency instability. Each option's action writes a
 * level from 0 to 3 into the main window's VoltInstab or FregInstab as soon as it is chosen. There
 * is therefore no apply step, and OK only closes the window. Event_Open reads both levels back and
 * checks the matching buttons.
 */
#include "dialogs/settingswindow.h"

#include "app/mainwindow.h"

#include <QGroupBox>

namespace {

using K = ControlKind;
using W = SettingsWindow;
using namespace ControlHandler;
constexpr ControlStyle Plain{};
constexpr ControlStyle DefaultButton{.isDefault = true};

constexpr DialogDesign Design{"Settings", 374, 242};

// Keyboard focus: "OK", then the voltage options, then the frequency options.
// clang-format off
constexpr ControlRow Controls[] = {
//   control       idx  kind            placed on   page    L    T    W    H  caption                  style         tab  event -> handler
    {"PushButton1", -1, K::PushButton,  "",           -1, 274, 202,  80,  20, "OK",                    DefaultButton,  0, action<W::PushButton1_Action>},
    {"GroupBox1",   -1, K::GroupBox,    "",           -1,  20,  20, 157, 170, "Voltage instability",   Plain,          1, nullptr},
    {"VoltButton1", -1, K::RadioButton, "GroupBox1",  -1,  40,  56, 100,  20, "None (Easy)",           Plain,          0, action<&W::VoltButton1_Action>},
    {"VoltButton2", -1, K::RadioButton, "GroupBox1",  -1,  40,  88, 100,  20, "Light",                 Plain,          1, action<&W::VoltButton2_Action>},
    {"VoltButton3", -1, K::RadioButton, "GroupBox1",  -1,  40, 120, 100,  20, "Medium",                Plain,          2, action<&W::VoltButton3_Action>},
    {"VoltButton4", -1, K::RadioButton, "GroupBox1",  -1,  40, 152, 126,  20, "Heavy (Difficult)",     Plain,          3, action<&W::VoltButton4_Action>},
    {"GroupBox2",   -1, K::GroupBox,    "",           -1, 197,  20, 157, 170, "Frequency instability", Plain,          2, nullptr},
    {"FreqButton1", -1, K::RadioButton, "GroupBox2",  -1, 217,  56, 100,  20, "None (Easy)",           Plain,          0, action<&W::FreqButton1_Action>},
    {"FreqButton2", -1, K::RadioButton, "GroupBox2",  -1, 217,  88, 100,  20, "Light",                 Plain,          1, action<&W::FreqButton2_Action>},
    {"FreqButton3", -1, K::RadioButton, "GroupBox2",  -1, 217, 120, 100,  20, "Medium",                Plain,          2, action<&W::FreqButton3_Action>},
    {"FreqButton4", -1, K::RadioButton, "GroupBox2",  -1, 217, 152, 128,  20, "Heavy (Difficult)",     Plain,          3, action<&W::FreqButton4_Action>},
};
// clang-format on

} // namespace

SettingsWindow::SettingsWindow()
    : SecondaryWindow(Design)
{
    // Built in this constructor so that the virtual CreateControls0 reaches this class's override.
    CreateControls();
}

void SettingsWindow::CreateControls0()
{
    createControls(Controls);
}

void SettingsWindow::Event_Open()
{
    // Show the levels in force, frequency first. Selecting an option in code runs
    // its action, which stores the level the main window already holds.
    MainWindow *main = MainWindow::instance();
    QRadioButton *const frequency[] = {FreqButton1(), FreqButton2(), FreqButton3(), FreqButton4()};
    // The range test guards the array index. A level outside 0 to 3 checks nothing, which leaves
    // that group as it was from an earlier open. The buttons are placed on their group box, so
    // checking one clears its siblings.
    if (main->FregInstab >= 0 && main->FregInstab < 4)
        frequency[main->FregInstab]->setChecked(true);

    QRadioButton *const voltage[] = {VoltButton1(), VoltButton2(), VoltButton3(), VoltButton4()};
    if (main->VoltInstab >= 0 && main->VoltInstab < 4)
        voltage[main->VoltInstab]->setChecked(true);
}

// Levels follow table order, from None at 0 to Heavy at 3. Example: choosing Medium under voltage
// instability sets VoltInstab to 2, and it is in force at once.
void SettingsWindow::VoltButton1_Action(QRadioButton *) { MainWindow::instance()->VoltInstab = 0; }
void SettingsWindow::VoltButton2_Action(QRadioButton *) { MainWindow::instance()->VoltInstab = 1; }
void SettingsWindow::VoltButton3_Action(QRadioButton *) { MainWindow::instance()->VoltInstab = 2; }
void SettingsWindow::VoltButton4_Action(QRadioButton *) { MainWindow::instance()->VoltInstab = 3; }
// Frequency uses the same 0 to 3 scale, stored in FregInstab as the main window spells it.
void SettingsWindow::FreqButton1_Action(QRadioButton *) { MainWindow::instance()->FregInstab = 0; }
void SettingsWindow::FreqButton2_Action(QRadioButton *) { MainWindow::instance()->FregInstab = 1; }
void SettingsWindow::FreqButton3_Action(QRadioButton *) { MainWindow::instance()->FregInstab = 2; }
void SettingsWindow::FreqButton4_Action(QRadioButton *) { MainWindow::instance()->FregInstab = 3; }

// Each name must match the control column of Controls exactly. qobject_cast yields null if the
// control found is not of the type asked for.
QPushButton *SettingsWindow::PushButton1() const { return control<QPushButton>("PushButton1"); }
QGroupBox *SettingsWindow::GroupBox1() const { return control<QGroupBox>("GroupBox1"); }
QRadioButton *SettingsWindow::VoltButton1() const { return control<QRadioButton>("VoltButton1"); }
QRadioButton *SettingsWindow::VoltButton2() const { return control<QRadioButton>("VoltButton2"); }
QRadioButton *SettingsWindow::VoltButton3() const { return control<QRadioButton>("VoltButton3"); }
QRadioButton *SettingsWindow::VoltButton4() const { return control<QRadioButton>("VoltButton4"); }
QGroupBox *SettingsWindow::GroupBox2() const { return control<QGroupBox>("GroupBox2"); }
QRadioButton *SettingsWindow::FreqButton1() const { return control<QRadioButton>("FreqButton1"); }
QRadioButton *SettingsWindow::FreqButton2() const { return control<QRadioButton>("FreqButton2"); }
QRadioButton *SettingsWindow::FreqButton3() const { return control<QRadioButton>("FreqButton3"); }
QRadioButton *SettingsWindow::FreqButton4() const { return control<QRadioButton>("FreqButton4"); }
