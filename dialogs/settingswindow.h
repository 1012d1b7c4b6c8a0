#pragma once

#include "app/implicitinstance.h"
#include "dialogs/secondarywindow.h"

class QGroupBox;

// The two instability levels of the bus; each choice takes effect at once.
class SettingsWindow : public SecondaryWindow, public ImplicitInstance<SettingsWindow>
{
    Q_OBJECT

public:
    SettingsWindow();

    QPushButton *PushButton1() const;
    QGroupBox *GroupBox1() const;
    QRadioButton *VoltButton1() const;
    QRadioButton *VoltButton2() const;
    QRadioButton *VoltButton3() const;
    QRadioButton *VoltButton4() const;
    QGroupBox *GroupBox2() const;
    QRadioButton *FreqButton1() const;
    QRadioButton *FreqButton2() const;
    QRadioButton *FreqButton3() const;
    QRadioButton *FreqButton4() const;

    static constexpr auto PushButton1_Action = &SecondaryWindow::OKAction;
    // Each stores its option's level in the main window, and nothing else.
    void VoltButton1_Action(QRadioButton *sender);
    void VoltButton2_Action(QRadioButton *sender);
    void VoltButton3_Action(QRadioButton *sender);
    void VoltButton4_Action(QRadioButton *sender);
    void FreqButton1_Action(QRadioButton *sender);
    void FreqButton2_Action(QRadioButton *sender);
    void FreqButton3_Action(QRadioButton *sender);
    void FreqButton4_Action(QRadioButton *sender);

protected:
    void CreateControls0() override;
    void Event_Open() override;
};
