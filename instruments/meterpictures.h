#pragma once

#include <QImage>

// The panel's meter pictures, drawn afresh on every call: kind 1 the
// synchroscope dial, 2 the voltmeter, 3 the frequency meter, 6 the tap dial.
// Any other kind gives a null image. The value goes to the pointer as it is.
QImage RenderMeter(int meterKind, double value, qreal devicePixelRatio = 1.0);
