#pragma once

#include "instruments/meterbase.h"

#include <QList>

class MeterTextBox;

// A vertical bar meter: the scale on one side of the meter area (axisPos 4,
// left, or 6, right), pointers on the other side pointing at it.
class LinearMeter : public MeterBase
{
public:
    enum AxisSide { Left = 4, Right = 6 };

    LinearMeter(int width, int height, int bgColor = MeterColor::Background,
                int edgeColor = MeterColor::Transparent, int raisedEffect = 0);

    // Values rise bottom to top unless isReversed. Any axisPos but 6 puts the scale on the left.
    void setMeter(int leftX, int topY, int width, int height, int axisPos = Left, bool isReversed = false);

    // Fills the meter area between the values; the label, centred on the zone, is its text box.
    MeterTextBox *addZone(double startValue, double endValue, int colorvalue, const QString &label = QString());

protected:
    void drawMeter(QPainter &painter) const override;
    void drawPointers(QPainter &painter) const override;

private:
    struct Zone
    {
        double startValue;
        double endValue;
        int color;
    };

    // The labels' font: the designed size, or as much smaller as keeps the
    // widest label's ink clear of the frame. The same for every label.
    QFont labelFont(const QList<Tick> &scale) const;
    // Vertical position of a value; pointers stop at the scale's ends.
    double positionOf(double value, bool clamped) const;

    QRectF area = {0, 0, 20, 100};
    bool scaleOnRight = false;
    bool isReversed = false;
    QList<Zone> zones;
};
