#pragma once

#include <QRandomGenerator>

// A pseudo-random generator of whole numbers, seeded from the system.
class Random
{
public:
    Random();

    // A whole number from lo to hi, both ends included.
    int InRange(int lo, int hi);

private:
    QRandomGenerator generator;
};

// The generator shared by the whole run, made on its first use.
Random &SharedRandom();
