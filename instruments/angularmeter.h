#pragma once

#include "instruments/meterbase.h"

#include <QList>

// A round meter. Angles are degrees clockwise from 12 o'clock.
class AngularMeter : public MeterBase
{
public:
    AngularMeter(int width, int height, int bgColor = MeterColor::Background,
                 int edgeColor = MeterColor::Transparent, int raisedEffect = 0);

    void setMeter(int cx, int cy, int radius, double startAngle, double endAngle);

    // A disc when startRadius is 0; parts beyond the picture are simply not seen.
    void addRing(int startRadius, int endRadius, int fillColor, int edgeColor = MeterColor::SameAsFill);
    // A band under the ticks, from the scale radius inward by a major tick's length.
    void addZone(double startValue, double endValue, int fillColor, int edgeColor = MeterColor::SameAsFill);

    using MeterBase::addPointer;
    // Type 6: a thin triangle, widest at its tail behind the centre, with a cap.
    // It is the only shape drawn; other types draw as it.
    void addPointer(double value, int fillColor, int edgeColor, int pointerType);

protected:
    int faceColor() const override;
    void drawMeter(QPainter &painter) const override;
    void drawPointers(QPainter &painter) const override;

private:
    struct Ring
    {
        int startRadius;
        int endRadius;
        int fillColor;
        int edgeColor;
    };
    struct Zone
    {
        double startValue;
        double endValue;
        int fillColor;
        int edgeColor;
    };

    // The last ring that hides the whole chart face, or -1: it is painted as the
    // background and the rings under it are not drawn at all.
    qsizetype faceRing() const;
    double angleOf(double value) const;
    QPointF pointAt(double angle, double radius) const;
    void drawScale(QPainter &painter) const;

    QPointF center = {100, 100};
    double radius = 90;
    double startAngle = 0;
    double endAngle = 360;
    QList<Ring> rings;
    QList<Zone> zones;
};
