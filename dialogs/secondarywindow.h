#pragma once

#include "app/controltable.h"
#include "app/dialogwindow.h"

#include <QPushButton>

// A secondary window's design: the title and the fixed size of its client area.
struct DialogDesign
{
    const char *title;
    int width, height;
};

// The report, settings and about windows: built from a table of controls, each
// closed by its "OK" button.
class SecondaryWindow : public DialogWindow
{
    Q_OBJECT

public:
    // The OK action of all three windows: closes the window that owns the button.
    void OKAction(QPushButton *button);

protected:
    explicit SecondaryWindow(const DialogDesign &design);

    // The control-creation hook of all three windows; builds the window's own controls.
    void CreateControls();
    virtual void CreateControls0() = 0;

    // Builds the window's whole table; focus follows each container's tab column.
    void createControls(std::span<const ControlRow> rows);

    template <class T>
    T *control(const char *name) const { return qobject_cast<T *>(controls.find(QLatin1String(name))); }
    Label *labelMember(const char *name, int index) const;

private:
    ControlTable controls{this, this};
};
