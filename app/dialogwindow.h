#pragma once

#include <QDialog>

// A small fixed window with no title-bar buttons that closes only through its
// own code (its "OK" button): Escape and the window manager's close request
// leave it open.
class DialogWindow : public QDialog
{
    Q_OBJECT

public:
    DialogWindow(const QString &title, int width, int height);

    // Shows the window modal within parent and returns once it has closed.
    void ShowModalWithin(QWidget *parent);
    // Shows the window without a parent, not modal.
    void Show();
    // Closes the window for good.
    void Close();

    void raiseOpen() { Event_Open(); }

    void reject() override;

signals:
    void Closed();

protected:
    virtual void Event_Open() {}
    void done(int result) override;
};
