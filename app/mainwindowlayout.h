#pragma once

#include <QColor>
#include <QRgb>
#include <Qt>

class MainWindow;
class QObject;

// One control of the main window's design. Positions are window coordinates,
// also for a control placed on another control.
enum class ControlKind { Timer, Rectangle, Label, GroupBox, PushButton, BevelButton, Canvas };

struct ControlStyle
{
    QRgb fill = 0;                       // rectangles: the design fill colour
    int border = 0;                      // rectangles: black border thickness
    bool bold = false;
    int pointSize = 0;                   // 0: the system font's default size
    Qt::Alignment align = Qt::AlignCenter;
    QRgb textColor = 0xFF000000;
    bool transparent = false;            // labels only; every other kind is transparent
    int period = 0;                      // timers: the design period, ms
};

struct ControlRow
{
    const char *name;
    int index;                           // control-array member index, or -1
    ControlKind kind;
    const char *placedOn;                // container's name, "" for the window itself
    int left, top, width, height;
    const char *text;
    ControlStyle style;
    int tab;                             // focus order among the container's controls
    void (*bind)(MainWindow *window, QObject *control); // binds the handler, or null
};

// The 66 controls in creation order; CreateControls0 makes rows 0-29,
// CreateControls1 rows 30-59 and CreateControls2 rows 60-65.
extern const ControlRow MainWindowControls[];
extern const int MainWindowControlCount;

// The window's design.
namespace MainWindowDesign {
inline constexpr int ClientWidth = 938;
inline constexpr int ClientHeight = 978;
inline constexpr const char *Title = "Valmora";
}
