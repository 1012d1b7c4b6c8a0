#pragma once

#include "app/implicitinstance.h"
#include "dialogs/secondarywindow.h"

// Title, version, copyright and build date beside a synchroscope picture,
// and two web links.
class AboutWindow : public SecondaryWindow, public ImplicitInstance<AboutWindow>
{
    Q_OBJECT

public:
    AboutWindow();

    QPushButton *PushButton1() const;
    Canvas *Canvas1() const;
    // The lines: 0 title, 1 version, 2 copyright, 3 build date, 4 home page, 6 repository.
    Label *InfoLabel(int index) const;

    static constexpr auto PushButton1_Action = &SecondaryWindow::OKAction;
    void Canvas1_Paint(Canvas *sender, QPainter &g);
    // Opens the page of a link line; never takes the press.
    bool InfoLabel_MouseDown(Label *sender, int x, int y);

protected:
    void CreateControls0() override;
    void Event_Open() override;
};
