#include "dialogs/aboutwindow.h"

AboutWindow::AboutWindow()
    : DialogWindow(QStringLiteral("About Valmora"), 600, 290)
{
}

void AboutWindow::Event_Open()
{
}
