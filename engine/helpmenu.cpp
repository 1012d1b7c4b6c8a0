#include "app/mainwindow.h"

#include "app/mainmenubar.h"
#include "dialogs/aboutwindow.h"

namespace {

// The item of that name anywhere in the window's menu bar.
QAction *lookUp(const QWidget *menuBar, const QString &name)
{
    return qobject_cast<const MainMenuBar *>(menuBar)->item(name);
}

} // namespace

QAction *MainWindow::Help() const
{
    return lookUp(menuWidget(), QStringLiteral("Help"));
}

QAction *MainWindow::HelpAboutValmora() const
{
    return lookUp(menuWidget(), QStringLiteral("HelpAboutValmora"));
}

QAction *MainWindow::FileMenu() const
{
    return lookUp(menuWidget(), QStringLiteral("FileMenu"));
}

QuitMenuItem *MainWindow::FileQuit() const
{
    return static_cast<QuitMenuItem *>(lookUp(menuWidget(), QStringLiteral("FileQuit")));
}

// Binds the About item of the window's menu bar to the window's handler. A
// target of another class throws std::bad_cast.
void MainWindow::AddMenuHandlers(QObject *target)
{
    MainWindow &window = dynamic_cast<MainWindow &>(*target);
    QAction *about = lookUp(window.menuWidget(), QStringLiteral("HelpAboutValmora"));
    connect(about, &QAction::triggered, &window, &MainWindow::HelpAboutValmora_Action, Qt::UniqueConnection);
}

// Shown without a parent and not modal: the simulation goes on meanwhile.
bool MainWindow::HelpAboutValmora_Action()
{
    AboutWindow::instance()->Show();
    return true;
}
