#pragma once

#include "app/canvas.h"
#include "app/dialogwindow.h"
#include "app/label.h"

#include <QPushButton>
#include <QRadioButton>
#include <QRgb>

#include <span>
#include <type_traits>

class SecondaryWindow;

// A secondary window's design: the title and the fixed size of its client area.
struct DialogDesign
{
    const char *title;
    int width, height;
};

enum class DialogControlKind { PushButton, Label, Canvas, PagePanel, GroupBox, RadioButton };

struct DialogControlStyle
{
    bool bold = false;
    int pointSize = 0;                   // 0: the system font's default size
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;
    QRgb textColor = qRgb(0, 0, 0);
    bool underline = false;
    bool isDefault = false;              // push buttons: the one Return presses
    int pages = 0;                       // page panels: how many pages
};

// One control of a secondary window. Positions are window coordinates, also for
// a control placed on a group box or on a page of a page panel. Keyboard focus
// follows the order of the rows.
struct DialogControlRow
{
    const char *name;
    int index;                           // control-array member index, or -1
    DialogControlKind kind;
    const char *placedOn;                // container's name, "" for the window itself
    int page;                            // page of a page-panel container, or -1
    int left, top, width, height;
    const char *text;
    DialogControlStyle style;
    void (*bind)(SecondaryWindow *window, QObject *control); // binds the handler, or null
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

    void createControls(std::span<const DialogControlRow> rows);

    template <class T>
    T *control(const char *name) const { return findChild<T *>(QLatin1String(name)); }
    Label *labelMember(const char *name, int index) const;
};

// Handler binders for the control tables: each attaches a window's handler to one
// control's event; the handler receives the control.
namespace DialogHandler {

template <class> struct Traits;
template <class C, class R, class Arg, class... Rest>
struct Traits<R (C::*)(Arg *, Rest...)>
{
    using Window = C;
    using Control = Arg;
};

// A push button's click, or an option becoming selected, also when selected in code.
template <auto Handler>
void action(SecondaryWindow *window, QObject *object)
{
    using Window = typename Traits<decltype(Handler)>::Window;
    using Control = typename Traits<decltype(Handler)>::Control;
    auto *self = static_cast<Window *>(window);
    auto *control = static_cast<Control *>(object);
    if constexpr (std::is_same_v<Control, QRadioButton>) {
        QObject::connect(control, &QRadioButton::toggled, self, [self, control](bool selected) {
            if (selected)
                (self->*Handler)(control);
        });
    } else {
        QObject::connect(control, &QAbstractButton::clicked, self, [self, control] { (self->*Handler)(control); });
    }
}

template <auto Handler>
void paint(SecondaryWindow *window, QObject *object)
{
    using Window = typename Traits<decltype(Handler)>::Window;
    QObject::connect(static_cast<Canvas *>(object), &Canvas::Paint, static_cast<Window *>(window), Handler);
}

template <auto Handler>
void mouseDown(SecondaryWindow *window, QObject *object)
{
    using Window = typename Traits<decltype(Handler)>::Window;
    auto *self = static_cast<Window *>(window);
    static_cast<Label *>(object)->setMouseDownHandler(
        [self](Label *sender, int x, int y) { return (self->*Handler)(sender, x, y); });
}

} // namespace DialogHandler
