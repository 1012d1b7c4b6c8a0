/*
 * Wraps a system-seeded QRandomGenerator to draw inclusive integer ranges, with one instance
 * shared by the whole run.
 */
#include "app/randomnumbers.h"

Random::Random()
    : generator(QRandomGenerator::securelySeeded())
{
}

int Random::InRange(int lo, int hi)
{
    // bounded excludes its upper end, hence hi + 1.
    return generator.bounded(lo, hi + 1);
}

Random &SharedRandom()
{
    static Random shared;
    return shared;
}
