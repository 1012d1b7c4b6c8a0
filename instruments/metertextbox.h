#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>

class MeterChart;
class QPainter;

// A text placed on a chart by its reference point. It has no box of its own
// until setBackground() gives it one.
class MeterTextBox
{
public:
    MeterTextBox(const QPointF &point, const QString &text, const QFont &font, int fontColor, int alignment,
                 double angle, bool vertical);

    // Same bevel rules as the chart's border: edge SameAsFill draws no outline.
    void setBackground(int colorvalue, int edgeColor = -1, int raisedEffect = 0);

    const QString &text() const { return boxText; }
    // The box in chart coordinates, before any rotation.
    QRectF boxRect() const;

    void draw(QPainter &painter, const MeterChart &chart) const;

private:
    QString shownText() const;

    QPointF point;
    QString boxText;
    QFont font;
    int fontColor;
    int alignment;
    double angle;
    bool vertical;
    bool hasBackground = false;
    int fillColor = 0;
    int edgeColor = -1;
    int raisedEffect = 0;
};
