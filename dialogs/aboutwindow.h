#pragma once

#include "app/dialogwindow.h"
#include "app/implicitinstance.h"

// Title, version, copyright and build date beside a synchroscope picture,
// and two web links.
class AboutWindow : public DialogWindow, public ImplicitInstance<AboutWindow>
{
    Q_OBJECT

public:
    AboutWindow();

protected:
    void Event_Open() override;
};
