#pragma once

#include "app/dialogwindow.h"
#include "app/implicitinstance.h"

class QRadioButton;

// The two instability levels of the bus; each choice takes effect at once.
class SettingsWindow : public DialogWindow, public ImplicitInstance<SettingsWindow>
{
    Q_OBJECT

public:
    SettingsWindow();

    QRadioButton *VoltButton4() const;
    QRadioButton *FreqButton4() const;

protected:
    void Event_Open() override;
};
