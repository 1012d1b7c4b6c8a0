#pragma once

#include "app/controltable.h"
#include "app/implicitinstance.h"

#include <QImage>
#include <QMainWindow>
#include <QString>
#include <QVector>

class BevelButton;
class Canvas;
class Label;
class QAction;
class QGroupBox;
class QPainter;
class QPushButton;
class QuitMenuItem;
class Rectangle;
class WindowTimer;

// The simulator's one main window: the whole panel, and the whole simulation
// state as its properties. The behaviour lives in instruments/ and engine/.
class MainWindow : public QMainWindow, public ImplicitInstance<MainWindow>
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // The open main window, or a new one (built, opened and shown) when none is open.
    using ImplicitInstance<MainWindow>::instance;

    // Runs the controls' open handlers and then the window's own; shows the window.
    void raiseOpen();

    // --- Simulation state (declaration order as designed) ---
    double incomingSpeed = 0;   // generator speed, rpm: a copy of PV made by every tick
    double runningSpeed = 0;    // bus speed, rpm
    double Kp = 0;              // speed controller gains
    double Ki = 0;
    double Kd = 0;
    double PV = 0;              // turbine speed, rpm: the controller's process value
    double SP = 0;              // speed set point, rpm
    double error = 0;
    double integral = 0;
    double derivative = 0;
    double output = 0;
    double preerror = 0;
    double Dt = 0;              // controller time step
    QString TurbMode;           // "TURNING", "RUNUP", "FSNL" or "SYNC"
    double SpeedDiff = 0;       // synchroscope step of the tick before its limit, degrees
    bool SyncON = false;
    double SyncClockPos = 0;    // synchroscope angle, degrees
    double RunningVolt = 0;     // bus voltage, kV
    double incomingVolt = 0;    // generator voltage, kV
    int TapPos = 0;             // transformer tap, 1 to 13
    double ResultSpeed = 0;     // at closing: bus minus generator speed, rpm
    double ResultVolt = 0;      // at closing: bus minus generator voltage, kV
    double ResultPhase = 0;     // at closing: synchroscope angle, degrees
    int ExcitPos = 0;           // excitation, 1 to 20
    int RunningSpeedPos = 0;    // cursor into the bus-speed table, 0 to 108
    QVector<double> RunSpeedRefL3;
    QVector<double> RunVoltRefL1;
    int RunningVoltPos = 0;     // cursor into the bus-voltage table, 0 to 108
    int VoltInstab = 0;         // voltage instability level, 0 to 3
    int FregInstab = 0;         // frequency instability level, 0 to 3
    double values = 0;          // angle of the first synchroscope picture, degrees
    double TESTsp = 0;          // click-acceleration counters of the speed buttons
    double TESTdownsp = 0;
    QVector<double> RunSpeedRefL2;
    QVector<double> RunSpeedRefL1;
    QVector<double> RunVoltRefL2;
    QVector<double> RunVoltRefL3;
    int RunUpTarget = 0;        // where the automatic run-up stops, rpm
    QString ResultOther;        // the trip message of the attempt, or ""

    // --- Window hooks ---
    void Layout();
    void CreateControls();
    void CreateControls0();
    void CreateControls1();
    void CreateControls2();

    // --- Control accessors ---
    WindowTimer *UpdateTimer() const;
    Rectangle *Rectangle1() const;
    Label *StepLabel() const;
    QGroupBox *GroupBox1() const;
    QPushButton *SyncOnButton() const;
    QPushButton *SyncOffButton() const;
    Rectangle *Rectangle2() const;
    Label *StepLabel1() const;
    Rectangle *Rectangle3() const;
    Label *StepLabel2() const;
    Rectangle *Rectangle4() const;
    Label *StepLabel3() const;
    Rectangle *Rectangle5() const;
    Label *StepLabel4() const;
    Rectangle *Rectangle6() const;
    Label *StepLabel5() const;
    QGroupBox *GroupBox3() const;
    BevelButton *TurbineRunUpButton() const;
    QGroupBox *GroupBox6() const;
    Label *Label12() const;
    Label *Label13() const;
    Label *Label14() const;
    Label *Label11() const;
    Label *Label20() const;
    QGroupBox *GroupBox4() const;
    Label *Label15() const;
    Label *Label18() const;
    QPushButton *TapButtonDOWN() const;
    QPushButton *TapButtonUP() const;
    Canvas *Gauge(int index) const;
    Label *Label21() const;
    Label *Label19() const;
    Label *Label22() const;
    Label *Label23() const;
    Label *Label24() const;
    QGroupBox *GroupBox7() const;
    Label *Label9() const;
    QPushButton *SpeedButtonDOWN() const;
    QPushButton *SpeedButtonUP() const;
    QGroupBox *GroupBox2() const;
    QPushButton *CBCloseButton() const;
    BevelButton *CBOpenButton() const;
    Canvas *CanvasGauge() const;
    Canvas *Digit(int index) const;
    Label *Label27() const;
    Canvas *out() const;
    QGroupBox *GroupBox5() const;
    Rectangle *Rectangle7() const;
    Label *Label16() const;
    Rectangle *Rectangle8() const;
    Label *Label17() const;
    QPushButton *ExcitButtonDOWN() const;
    QPushButton *ExcitButtonUP() const;
    WindowTimer *DelayTimer() const;
    QPushButton *QuitButton() const;
    QPushButton *SettingButton() const;
    Rectangle *Rectangle9() const;
    Label *StepLabel6() const;

    // Looks a control up by name, or a control-array member by name and index.
    QObject *ControlByName(const QString &name) const;
    QObject *ControlByNameIndex(const QString &name, int index) const;

    // --- Handlers (engine/ and instruments/) ---
    void UpdateTimer_Action(WindowTimer *sender);
    void SyncOnButton_Action(QPushButton *sender);
    void SyncOffButton_Action(QPushButton *sender);
    void TurbineRunUpButton_Action(BevelButton *sender);
    void TapButtonDOWN_Action(QPushButton *sender);
    void TapButtonUP_Action(QPushButton *sender);
    void SpeedButtonDOWN_Action(QPushButton *sender);
    void SpeedButtonUP_Action(QPushButton *sender);
    void CBCloseButton_Action(QPushButton *sender);
    void CBOpenButton_Action(BevelButton *sender);
    void CanvasGauge_Paint(Canvas *sender, QPainter &g);
    void Digit_Paint(Canvas *sender, QPainter &g);
    void out_Open(Canvas *sender);
    void ExcitButtonDOWN_Action(QPushButton *sender);
    void ExcitButtonUP_Action(QPushButton *sender);
    void DelayTimer_Action(WindowTimer *sender);
    void QuitButton_Action(QPushButton *sender);
    void SettingButton_Action(QPushButton *sender);

    // --- Menu ---
    QAction *Help() const;
    QAction *HelpAboutValmora() const;
    QAction *FileMenu() const;
    QuitMenuItem *FileQuit() const;
    void AddMenuHandlers(QObject *target);
    bool HelpAboutValmora_Action();

    void Event_Open();
    void Initialise();
    QImage Render(int meterKind, double value);

signals:
    void Closed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *clientArea = new QWidget(this);
    ControlTable controls{this, clientArea};

    // --- Engine bookkeeping (engine/) ---
    // The timers keep firing while a report runs its own event loop; these keep
    // every ended attempt to one report and one reset.
    bool tripReportOpen = false;    // no tick runs while the trip report is open
    bool closingReportOpen = false; // the closing's report is open: no trip report over it
    bool closingPending = false;    // "CLOSE" pressed and its report not yet due
    bool reportOpen() const { return tripReportOpen || closingReportOpen; }
    double generatorVoltage() const;
    bool excitationLampLit() const;
    void generatorReadOut(bool enableExcitation);
    void blankReadOut();
    void lampGatedReadOut(bool enableExcitation = false);
};
