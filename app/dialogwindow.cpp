#include "app/dialogwindow.h"

DialogWindow::DialogWindow(const QString &title, int width, int height)
    : QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(title);
    setFixedSize(width, height);
    setSizeGripEnabled(false);
}

void DialogWindow::ShowModalWithin(QWidget *parent)
{
    if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    setWindowModality(Qt::WindowModal);
    exec();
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
    QDialog::done(result);
    emit Closed();
}
