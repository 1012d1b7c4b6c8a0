#include "dialogs/settingswindow.h"

#include <QRadioButton>

SettingsWindow::SettingsWindow()
    : DialogWindow(QStringLiteral("Settings"), 374, 242)
{
}

QRadioButton *SettingsWindow::VoltButton4() const
{
    return findChild<QRadioButton *>(QStringLiteral("VoltButton4"));
}

QRadioButton *SettingsWindow::FreqButton4() const
{
    return findChild<QRadioButton *>(QStringLiteral("FreqButton4"));
}

void SettingsWindow::Event_Open()
{
}
