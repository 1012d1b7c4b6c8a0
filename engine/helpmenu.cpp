#include "app/mainwindow.h"

#include "app/mainmenubar.h"

QAction *MainWindow::Help() const
{
    return MainMenuBar::instance()->item(QStringLiteral("Help"));
}

QAction *MainWindow::HelpAboutValmora() const
{
    return MainMenuBar::instance()->item(QStringLiteral("HelpAboutValmora"));
}

QAction *MainWindow::FileMenu() const
{
    return MainMenuBar::instance()->item(QStringLiteral("FileMenu"));
}

QuitMenuItem *MainWindow::FileQuit() const
{
    return static_cast<QuitMenuItem *>(MainMenuBar::instance()->item(QStringLiteral("FileQuit")));
}

void MainWindow::AddMenuHandlers(QObject *)
{
}

bool MainWindow::HelpAboutValmora_Action()
{
    return true;
}
