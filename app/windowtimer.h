#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

// A repeating timer owned by a window. It keeps its window only through a weak
// reference, so it never keeps a closed window alive.
class WindowTimer : public QTimer
{
    Q_OBJECT

public:
    explicit WindowTimer(QObject *parent = nullptr);

    int Index = -1; // timers belong to no control array

    void SetWindow(QWidget *owner) { ownerWindow = owner; }
    QWidget *Window() const { return ownerWindow.data(); }

    int Period() const { return interval(); }
    void setPeriod(int milliseconds) { setInterval(milliseconds); }

    bool Enabled() const { return isActive(); }
    void setEnabled(bool on);

private:
    QPointer<QWidget> ownerWindow;
};

// The main window's two timers: the simulation tick and the report delay.
class wrapper_UpdateTimer : public WindowTimer
{
    Q_OBJECT
public:
    using WindowTimer::WindowTimer;
};

class wrapper_DelayTimer : public WindowTimer
{
    Q_OBJECT
public:
    using WindowTimer::WindowTimer;
};
