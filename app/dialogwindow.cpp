#include "app/dialogwindow.h"

#include <QCloseEvent>
#include <QCoreApplication>

DialogWindow::DialogWindow(const QString &title, int width, int height)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setFixedSize(width, height);
    setSizeGripEnabled(false);

    // Qt asks every window to close before it quits and gives up quitting when
    // one refuses; watch for that so this window can step aside.
    QCoreApplication::instance()->installEventFilter(this);
}

void DialogWindow::ShowModalWithin(QWidget *parent)
{
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    setWindowModality(Qt::WindowModal);
    exec(); // deletes the window (WA_DeleteOnClose) before it returns
}

void DialogWindow::Show()
{
    show();
    raise();
    activateWindow();
}

void DialogWindow::Close()
{
    done(QDialog::Accepted);
}

void DialogWindow::reject()
{
    // Escape and close requests end up here; only Close() shuts the window.
}

void DialogWindow::done(int result)
{
    if (closed)
        return;
    closed = true;
    QDialog::done(result);
    emit Closed();
}

void DialogWindow::closeEvent(QCloseEvent *event)
{
    if (closed)
        event->accept();
    else
        event->ignore();
}

bool DialogWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit)
        Close();
    return QDialog::eventFilter(watched, event);
}
