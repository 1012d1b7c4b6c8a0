/*
 * Base of the table-built dialogs: a subclass builds its controls through the CreateControls hook,
 * and an OK button bound to OKAction closes the window.
 */
#include "dialogs/secondarywindow.h"

SecondaryWindow::SecondaryWindow(const DialogDesign &design)
    : DialogWindow(QString::fromUtf8(design.title), design.width, design.height)
{
}

void SecondaryWindow::OKAction(QPushButton *)
{
    Close();
}

void SecondaryWindow::CreateControls()
{
    CreateControls0();
}

void SecondaryWindow::createControls(std::span<const ControlRow> rows)
{
    controls.create(rows);
    // Chained only after every row exists, so the tab order can reach each control.
    controls.chainFocus();
}

Label *SecondaryWindow::labelMember(const char *name, int index) const
{
    return qobject_cast<Label *>(controls.find(QLatin1String(name), index));
}
