#include "engine/disturbancetables.h"

#include <QtGlobal>

#include <cmath>

namespace {

constexpr int Entries = 110;
constexpr int LastRead = 108;   // the tick never reads the last entry
constexpr int SwingLength = 36; // samples in one swing of the bus

// Every entry is summed exactly in whole counts of 1e-10 and divided only once,
// so that it comes out as the double nearest to its decimal value.
constexpr qint64 CountsPerUnit = 10'000'000'000;

double fromCounts(qint64 counts)
{
    return double(counts) / 1e10;
}

// sin θm with θm = m × 3.142 / 18: ten-degree steps with π as 3.142.
long double sinTheta(int m)
{
    return std::sin(m * 3.142L / 18.0L);
}

// 2 sin θm to six decimals, in counts of 1e-6.
qint64 speedSample(int m)
{
    if (m == 0)
        return 0;
    if (m == 25)
        return -1'879'780; // the swing's one hand-set sample, -1.87978
    return std::llround(2.0L * sinTheta(m) * 1e6L);
}

// 0.5 sin θm to eight decimals, in counts of 1e-8.
qint64 voltSample(int m)
{
    if (m == 0)
        return 0;
    return std::llround(0.5L * sinTheta(m) * 1e8L);
}

int sampleNumber(int k)
{
    return k == 0 ? 0 : (k - 1) % SwingLength + 1;
}

} // namespace

QVector<double> SpeedDisturbanceTable(int level)
{
    Q_ASSERT(level >= 1 && level <= 3);
    QVector<double> table(Entries);
    const qint64 nominal = 3000 * CountsPerUnit;
    for (int k = 0; k <= LastRead; ++k) {
        const qint64 s = speedSample(sampleNumber(k)) * 10'000; // 1e-6 in counts
        qint64 counts = nominal;
        switch (level) {
        case 1:
            counts += s / 2;
            break;
        case 2:
            counts += s;
            break;
        default: {
            // A slow drift of 0.04357 rpm an entry, up to entry 54 and back down.
            const qint64 drift = qint64(435'700'000) * (k <= 54 ? k : LastRead - k);
            counts += s + drift;
            break;
        }
        }
        table[k] = fromCounts(counts);
    }
    table[Entries - 1] = 3000;
    return table;
}

QVector<double> VoltDisturbanceTable(int level)
{
    Q_ASSERT(level >= 1 && level <= 3);
    QVector<double> table(Entries);
    qint64 last = 0;
    for (int k = 0; k <= LastRead; ++k) {
        // Entries 36 and 72 end a swing on the sample 0, not on the 36th sample.
        const qint64 d = (k == 36 || k == 72) ? 0 : voltSample(sampleNumber(k)) * 100; // 1e-8 in counts
        qint64 counts = 0;
        switch (level) {
        case 1:
            counts = 208 * CountsPerUnit / 10 + d / 4;
            break;
        case 2:
            counts = 216 * CountsPerUnit / 10 + d / 2;
            break;
        default:
            // Level 2 sunk by 0.32 kV, sinking 0.005 kV an entry to entry 67,
            // then rising 0.008 kV an entry.
            counts = 216 * CountsPerUnit / 10 + d / 2;
            if (k <= 67)
                counts += -32 * CountsPerUnit / 100 - 50'000'000 * qint64(k);
            else
                counts += -655 * CountsPerUnit / 1000 + 80'000'000 * qint64(k - 67);
            break;
        }
        table[k] = fromCounts(counts);
        last = counts;
    }
    table[Entries - 1] = fromCounts(level == 3 ? last + 80'000'000 : last);
    return table;
}
