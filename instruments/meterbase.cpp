/*
 * The scale shared by both meters: setScale and setLineWidth store limits, increments and widths,
 * ticks() expands them into one value-ordered list that the drawing code walks, scaleFraction maps
 * a value onto 0 to 1 of the scale, and tickLabel formats the labels.
 */
#include "instruments/meterbase.h"

#include <algorithm>
#include <cmath>

namespace {

// A scale with more ticks than this on one level would be a solid block.
constexpr double MaxTicksPerLevel = 10000;

// True when offset lies within 1e-6 steps of a whole multiple: offset 30 with increment 10 is 3
// steps.
bool isMultiple(double offset, double increment)
{
    if (increment <= 0)
        return false;
    const double steps = offset / increment;
    return std::abs(steps - std::round(steps)) < 1e-6;
}

} // namespace

void MeterBase::setScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc,
                         double microTickInc)
{
    this->lowerLimit = lowerLimit;
    this->upperLimit = upperLimit;
    tickIncrements[Major] = majorTickInc;
    tickIncrements[Minor] = minorTickInc;
    tickIncrements[Micro] = microTickInc;
}

void MeterBase::setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth, int microTickWidth)
{
    this->axisWidth = axisWidth;
    tickWidths[Major] = majorTickWidth;
    tickWidths[Minor] = minorTickWidth;
    tickWidths[Micro] = microTickWidth;
}

void MeterBase::addPointer(double value, int fillColor, int edgeColor)
{
    pointers.append({value, fillColor, edgeColor, 0});
}

QList<MeterBase::Tick> MeterBase::ticks() const
{
    QList<Tick> result;
    const double span = upperLimit - lowerLimit;
    if (!std::isfinite(span) || span <= 0)
        return result;

    for (int level = Major; level <= Micro; ++level) {
        const double increment = tickIncrements[level];
        if (!(increment > 0) || span / increment > MaxTicksPerLevel)
            continue;
        // The 1e-9 slack keeps a quotient such as 9.9999999999 from dropping the last tick; i runs
        // to count inclusive, so both limits get ticks.
        const int count = int(std::floor(span / increment + 1e-9));
        for (int i = 0; i <= count; ++i) {
            // Multiplying rather than summing keeps rounding from piling up along the scale.
            const double offset = i * increment;
            bool covered = false;
            // Major 10, minor 5: offset 10 is already a major tick and is skipped, offset 5 stays.
            for (int higher = Major; higher < level; ++higher)
                covered = covered || (tickIncrements[higher] > 0 && isMultiple(offset, tickIncrements[higher]));
            if (!covered)
                result.append({lowerLimit + offset, TickLevel(level)});
        }
    }
    std::stable_sort(result.begin(), result.end(), [](const Tick &a, const Tick &b) { return a.value < b.value; });
    return result;
}

double MeterBase::scaleFraction(double value) const
{
    const double span = upperLimit - lowerLimit;
    // A zero or non-finite span puts every value at 0 instead of dividing by zero.
    if (span == 0 || !std::isfinite(span))
        return 0;
    return (value - lowerLimit) / span;
}

QString MeterBase::tickLabel(double value)
{
    // Increments like 0.1 add up to values like 0.30000000000000004.
    double shown = std::round(value * 1e9) / 1e9;
    if (shown == 0)
        shown = 0; // no "-0"
    return QString::number(shown, 'g', 12);
}

int MeterBase::tickWidth(TickLevel level) const
{
    // A negative width counts as 0, and a width of 0 draws no tick.
    return qMax(0, tickWidths[level]);
}
