#pragma once

#include <QDialog>

// A small fixed window with no title-bar buttons that closes only through its
// own code (its "OK" button): Escape and close requests leave it open. Quitting
// the application is the one exception, so an open dialog never keeps the
// program running.
class DialogWindow : public QDialog
{
    Q_OBJECT

public:
    DialogWindow(const QString &title, int width, int height);

    // Shows the window modal within parent and returns once it has closed.
    // The window is gone by then.
    void ShowModalWithin(QWidget *parent);
    // Shows the window without a parent, not modal.
    void Show();
    // Closes the window for good; it is deleted soon after.
    void Close();

    void raiseOpen() { Event_Open(); }

    void reject() override;

signals:
    // Raised once, when the window closes for good.
    void Closed();

protected:
    virtual void Event_Open() {}
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool closed = false;
};
