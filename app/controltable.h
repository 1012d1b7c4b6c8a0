#pragma once

#include "app/canvas.h"
#include "app/label.h"

#include <QHash>
#include <QRadioButton>
#include <QRgb>
#include <QString>
#include <QTimer>

#include <span>
#include <type_traits>
#include <vector>

class WindowTimer;

// How a window is built from its table of controls.
//
// A window's design is one array of ControlRow, one row a control, in creation
// order: a container's row comes before the rows placed on it. The window owns a
// ControlTable, calls create() with its rows (all at once or in runs) and then
// chainFocus() once. For each row, create() makes a control of the row's kind on
// its container (the client area, a group box, rectangle or canvas, or a page of
// a page panel), moves the row's window coordinates into that container, applies
// the text and style, registers the control for lookup by name (array members by
// name and index) and lets the row's bind attach the window's handler.

enum class ControlKind { Timer, Rectangle, Label, GroupBox, PushButton, BevelButton, RadioButton, Canvas, PagePanel };

// The design of a control beyond its place and text. Each table names the
// styles it uses; a field a kind does not have is ignored.
struct ControlStyle
{
    QRgb fill = 0;                       // rectangles: the design fill colour
    int border = 0;                      // rectangles: black border thickness
    bool bold = false;
    int pointSize = 0;                   // 0: the system font's default size
    Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter; // labels
    QRgb textColor = qRgb(0, 0, 0);      // labels
    bool underline = false;
    bool transparent = false;            // labels only; every other kind is transparent
    bool isDefault = false;              // push buttons: the one Return presses
    int pages = 0;                       // page panels: how many pages
    int period = 0;                      // timers: the design period, ms
    WindowTimer *(*makeTimer)() = nullptr; // timers: a class of the window's own, else a plain WindowTimer
};

struct ControlRow
{
    const char *name;
    int index;                           // control-array member index, or -1
    ControlKind kind;
    const char *placedOn;                // container's name, "" for the window itself
    int page;                            // page of a page-panel container, or -1
    int left, top, width, height;
    const char *text;
    ControlStyle style;
    int tab;                             // focus order among the container's controls
    void (*bind)(QWidget *window, QObject *control); // binds the handler, or null
};

// The controls of one window, made from its table and looked up by name.
class ControlTable
{
public:
    // Timers belong to window, controls placed on "" to clientArea.
    ControlTable(QWidget *window, QWidget *clientArea) : window(window), clientArea(clientArea) {}
    ControlTable(const ControlTable &) = delete;
    ControlTable &operator=(const ControlTable &) = delete;

    // Makes the rows' controls in order; a container's row comes before its contents.
    void create(std::span<const ControlRow> rows);
    // Focus runs through the window's containers in tab order, depth first,
    // each container's controls in their own tab order.
    void chainFocus() const;

    // A control by name, or a control-array member by name and index; null if none.
    QObject *find(const QString &name, int index = -1) const;

private:
    const ControlRow *rowNamed(const char *name) const;

    QWidget *const window;
    QWidget *const clientArea;
    std::vector<const ControlRow *> made;   // in creation order
    QHash<QString, QObject *> byName;       // array members under "Name(index)"
};

// Handler binders for the bind column: each attaches a handler of the window's
// own class to one control's event; the handler receives the control.
namespace ControlHandler {

template <class> struct Traits;
template <class C, class R, class Arg, class... Rest>
struct Traits<R (C::*)(Arg *, Rest...)>
{
    using Window = C;
    using Control = Arg;
};

// A timer's tick, a button's click, or an option becoming selected, also when
// selected in code.
template <auto Handler>
void action(QWidget *window, QObject *object)
{
    using Control = typename Traits<decltype(Handler)>::Control;
    auto *self = static_cast<typename Traits<decltype(Handler)>::Window *>(window);
    auto *control = static_cast<Control *>(object);
    auto call = [self, control] { (self->*Handler)(control); };
    if constexpr (std::is_base_of_v<QTimer, Control>) {
        QObject::connect(control, &QTimer::timeout, self, call);
    } else if constexpr (std::is_base_of_v<QRadioButton, Control>) {
        QObject::connect(control, &QRadioButton::toggled, self, [call](bool selected) {
            if (selected)
                call();
        });
    } else {
        QObject::connect(control, &QAbstractButton::clicked, self, call);
    }
}

template <auto Handler>
void paint(QWidget *window, QObject *object)
{
    using Window = typename Traits<decltype(Handler)>::Window;
    QObject::connect(static_cast<Canvas *>(object), &Canvas::Paint, static_cast<Window *>(window), Handler);
}

template <auto Handler>
void open(QWidget *window, QObject *object)
{
    using Window = typename Traits<decltype(Handler)>::Window;
    QObject::connect(static_cast<Canvas *>(object), &Canvas::Open, static_cast<Window *>(window), Handler);
}

template <auto Handler>
void mouseDown(QWidget *window, QObject *object)
{
    auto *self = static_cast<typename Traits<decltype(Handler)>::Window *>(window);
    static_cast<Label *>(object)->setMouseDownHandler(
        [self](Label *sender, int x, int y) { return (self->*Handler)(sender, x, y); });
}

} // namespace ControlHandler
