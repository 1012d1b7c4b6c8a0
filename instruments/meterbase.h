#pragma once

#include "instruments/meterchart.h"

#include <QList>

// What angular and linear meters share: a scale with three levels of ticks,
// their line widths, and the pointers.
class MeterBase : public MeterChart
{
public:
    using MeterChart::MeterChart;

    // An increment of 0 switches that level of ticks off.
    void setScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc = 0,
                  double microTickInc = 0);
    void setLineWidth(int axisWidth, int majorTickWidth = 1, int minorTickWidth = 1, int microTickWidth = 1);

    void addPointer(double value, int fillColor = MeterColor::Line, int edgeColor = MeterColor::SameAsFill);

protected:
    enum TickLevel { Major, Minor, Micro };
    struct Tick
    {
        double value;
        TickLevel level;
    };
    struct Pointer
    {
        double value;
        int fillColor;
        int edgeColor;
        int type;
    };

    // In rising order; where levels meet, only the highest level's tick.
    QList<Tick> ticks() const;
    // Where a value lies on the scale: 0 at the lower limit, 1 at the upper.
    double scaleFraction(double value) const;
    // A label needs no more decimals than its value has ("19", "19.5").
    static QString tickLabel(double value);

    int tickWidth(TickLevel level) const;

    double lowerLimit = 0;
    double upperLimit = 100;
    double tickIncrements[3] = {10, 0, 0};
    int axisWidth = 1;
    int tickWidths[3] = {1, 1, 1};
    QList<Pointer> pointers;
};
