#pragma once

#include <QColor>
#include <QWidget>

// A filled rectangle; the panel's lamps. Its fill colour is read back as
// one whole colour value, so a lamp's colour doubles as state.
class Rectangle : public QWidget
{
    Q_OBJECT

public:
    explicit Rectangle(QWidget *parent = nullptr);

    QColor FillColor() const { return fill; }
    void setFillColor(const QColor &color);

    int BorderThickness() const { return borderThickness; }
    void setBorderThickness(int pixels);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor fill = Qt::white;
    int borderThickness = 0;
};
