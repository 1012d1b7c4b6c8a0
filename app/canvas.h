#pragma once

#include <QImage>
#include <QWidget>

class QPainter;

// A drawing surface: shows its backdrop picture and lets its window paint on it.
// Members of a control array carry their index; other canvases have -1.
class Canvas : public QWidget
{
    Q_OBJECT

public:
    explicit Canvas(int index = -1, QWidget *parent = nullptr);

    int Index() const { return index; }

    const QImage &Backdrop() const { return backdrop; }
    void setBackdrop(const QImage &picture);

    bool DoubleBuffer = false;
    bool EraseBackground = true;
    bool Transparent() const { return transparent; }
    void setTransparent(bool on);

    // Asks for a repaint of the canvas and the controls placed on it, erasing
    // what was there. The paint follows from the event loop, so a handler that
    // refreshes does not wait for the drawing.
    void Refresh(bool eraseBackground = true);

    // Raised once by the window when it opens, before the window's own open handler.
    void raiseOpen() { emit Open(this); }

signals:
    void Paint(Canvas *sender, QPainter &g);
    void Open(Canvas *sender);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    class BackdropView;

    bool backdropStandsAlone() const;
    void updateOpaqueness();

    const int index;
    QImage backdrop;
    BackdropView *view = nullptr;
    bool transparent = true;
};
