#include "dialogs/resultwindow.h"

ResultWindow::ResultWindow()
    : DialogWindow(QStringLiteral("Synchronisation Attempt Report"), 468, 410)
{
}

void ResultWindow::Event_Open()
{
}
