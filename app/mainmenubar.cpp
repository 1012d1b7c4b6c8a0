/*
 * Builds the application's single menu bar on first request, naming every menu and item so that
 * they can be looked up by object name. If the bar is ever deleted, the next request builds a new
 * one.
 */
#include "app/mainmenubar.h"

#include <QApplication>
#include <QPointer>

namespace {
QPointer<MainMenuBar> theMenuBar;
}

QuitMenuItem::QuitMenuItem(QObject *parent)
    : QAction(parent)
{
    // Queued, so the quit happens from the event loop after the triggered signal's direct handlers
    // have returned.
    connect(this, &QAction::triggered, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

MainMenuBar *MainMenuBar::instance()
{
    if (!theMenuBar)
        theMenuBar = new MainMenuBar;
    return theMenuBar;
}

MainMenuBar::MainMenuBar()
{
    setNativeMenuBar(false);
    Untitled0();
    Untitled1();
}

MainMenuBar::~MainMenuBar() = default;

void MainMenuBar::Untitled0()
{
    QMenu *file = appendMenu(QStringLiteral("FileMenu"), QStringLiteral("&File"));
    appendItem(file, new QuitMenuItem(file), QStringLiteral("FileQuit"), QStringLiteral("E&xit"));
}

void MainMenuBar::Untitled1()
{
    QMenu *help = appendMenu(QStringLiteral("Help"), QStringLiteral("Help"));
    appendItem(help, new QAction(help), QStringLiteral("HelpAboutValmora"), QStringLiteral("About Valmora"));
}

QMenu *MainMenuBar::appendMenu(const QString &name, const QString &text)
{
    auto *menu = new QMenu(text, this);
    menu->setObjectName(name);
    // The menu's own action gets the same name, so item() finds menus as well as their entries.
    menu->menuAction()->setObjectName(name);
    addMenu(menu);
    return menu;
}

void MainMenuBar::appendItem(QMenu *menu, QAction *item, const QString &name, const QString &text)
{
    item->setObjectName(name);
    item->setText(text);
    item->setVisible(true);
    item->setShortcut(QKeySequence());
    menu->addAction(item);
}

QAction *MainMenuBar::item(const QString &name) const
{
    // findChild searches recursively, so it reaches the actions parented to the menus, which are
    // themselves children of the bar.
    return findChild<QAction *>(name);
}
