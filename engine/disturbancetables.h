#pragma once

#include <QVector>

// The bus's disturbance tables: 110 entries each, one entry a tick. Levels 1 to 3
// of the frequency instability swing the bus speed (rpm), those of the voltage
// instability the bus voltage (kV). Every entry is the double nearest to its
// exact decimal value.
QVector<double> SpeedDisturbanceTable(int level);
QVector<double> VoltDisturbanceTable(int level);
