#pragma once

// Shared fixture of the engine's tests: drives the real main window with its
// timers stopped, and watches the report windows that the engine opens.

#include "app/bevelbutton.h"
#include "app/canvas.h"
#include "app/label.h"
#include "app/lampcolors.h"
#include "app/mainwindow.h"
#include "app/numbertext.h"
#include "app/rectangle.h"
#include "app/windowtimer.h"
#include "dialogs/resultwindow.h"
#include "dialogs/settingswindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <bit>
#include <functional>

namespace EngineFixture {

// Tests tick by hand: neither timer runs.
inline void stopTimers(MainWindow *window)
{
    window->UpdateTimer()->setEnabled(false);
    window->DelayTimer()->setEnabled(false);
}

// The main window with both timers stopped.
inline MainWindow *quietWindow()
{
    MainWindow *window = MainWindow::instance();
    stopTimers(window);
    return window;
}

// A fresh attempt at turning gear, timers stopped again.
inline void resetQuietly(MainWindow *window)
{
    window->Initialise();
    stopTimers(window);
}

// A fresh attempt on a steady bus: both instability levels 0.
inline void steadyAttempt(MainWindow *window)
{
    resetQuietly(window);
    window->FregInstab = 0;
    window->VoltInstab = 0;
}

// Holds the turbine at exactly rpm: a pure integral controller at rest, whose
// output balances the turbine's loss to the last bit.
inline void holdSpeed(MainWindow *window, double rpm)
{
    window->Kp = 0;
    window->Kd = 0;
    window->Ki = 0.5;
    window->Dt = 5;
    window->SP = rpm;
    window->PV = rpm;
    window->error = 0;
    window->preerror = 0;
    window->integral = rpm;
}

inline void tick(MainWindow *window, int count = 1)
{
    for (int i = 0; i < count; ++i)
        window->UpdateTimer_Action(window->UpdateTimer());
}

enum class Lamp { Lit, Off, Other };

inline Lamp lampOf(const Rectangle *lamp)
{
    if (lamp->FillColor() == LampLit())
        return Lamp::Lit;
    if (lamp->FillColor() == LampOff())
        return Lamp::Off;
    return Lamp::Other;
}

// The seven step lamps as a string of 'L' (lit) and '.' (off), "Turning gear ON"
// first and "Turbine TRIP" last; '?' for any other colour.
inline QString stepLamps(const MainWindow *window)
{
    const Rectangle *lamps[] = {window->Rectangle1(), window->Rectangle2(), window->Rectangle3(), window->Rectangle4(),
                                window->Rectangle5(), window->Rectangle6(), window->Rectangle9()};
    QString text;
    for (const Rectangle *lamp : lamps)
        text += lampOf(lamp) == Lamp::Lit ? QLatin1Char('L') : lampOf(lamp) == Lamp::Off ? QLatin1Char('.') : QLatin1Char('?');
    return text;
}

inline bool sameBits(double a, double b)
{
    return std::bit_cast<quint64>(a) == std::bit_cast<quint64>(b);
}

// Counts the report windows that open, closes each after holdMs, and notes
// whether one ever opened over another.
class ReportWatcher : public QObject
{
public:
    explicit ReportWatcher(int holdMs = 0)
        : hold(holdMs)
    {
        qApp->installEventFilter(this);
        clock.start();
    }
    ~ReportWatcher() override { qApp->removeEventFilter(this); }

    int shown = 0;
    int open = 0;
    int mostOpen = 0;
    qint64 lastShownAt = -1; // ms since the watcher was made
    QString lastResultOther;
    QString lampsWhileOpen;
    QString lampsAtClose;   // after whileOpen has run: nothing may reset the plant under a report
    QString modeAtClose;
    std::function<void(ResultWindow *)> whileOpen; // runs once the report is up, before it closes

    void setHold(int holdMs) { hold = holdMs; }
    qint64 elapsed() const { return clock.elapsed(); }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *report = qobject_cast<ResultWindow *>(object);
        if (!report || !object->isWidgetType())
            return false;
        if (event->type() == QEvent::Show) {
            ++shown;
            lastShownAt = clock.elapsed();
            mostOpen = std::max(mostOpen, ++open);
            if (MainWindow *window = MainWindow::existing()) {
                lastResultOther = window->ResultOther;
                lampsWhileOpen = stepLamps(window);
            }
            QTimer::singleShot(hold, report, [this, report] {
                if (whileOpen)
                    whileOpen(report);
                if (MainWindow *window = MainWindow::existing()) {
                    lampsAtClose = stepLamps(window);
                    modeAtClose = window->TurbMode;
                }
                report->Close();
            });
        } else if (event->type() == QEvent::Hide) {
            --open;
        }
        return false;
    }

private:
    int hold;
    QElapsedTimer clock;
};

// Top-level windows on screen other than the main window.
inline QStringList strayWindows()
{
    QStringList stray;
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget != MainWindow::existing())
            stray << widget->windowTitle();
    return stray;
}

} // namespace EngineFixture
