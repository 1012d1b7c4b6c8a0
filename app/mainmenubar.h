#pragma once

#include <QAction>
#include <QMenuBar>

// A menu item that quits the application by itself when chosen.
class QuitMenuItem : public QAction
{
    Q_OBJECT

public:
    explicit QuitMenuItem(QObject *parent = nullptr);
};

// The program's one menu bar: File > Exit and Help > About Valmora.
// A single instance serves the application object and the main window.
class MainMenuBar : public QMenuBar
{
    Q_OBJECT

public:
    static MainMenuBar *instance();
    ~MainMenuBar() override;

    // The menu item of that name anywhere in the bar, or null.
    QAction *item(const QString &name) const;

private:
    MainMenuBar();
    void Untitled0();
    void Untitled1();
    QMenu *appendMenu(const QString &name, const QString &text);
    void appendItem(QMenu *menu, QAction *item, const QString &name, const QString &text);
};
