#pragma once

#include <cstdint>

// Repeatable pseudo-random numbers, the same on every platform, so that the
// painted sheets never change unless the drawing code does.
class Dice
{
public:
    explicit Dice(uint32_t seed);
    double Between(double low, double high);
    int Pick(int count); // 0 .. count - 1
    bool Flip() { return Pick(2) == 1; }

private:
    uint32_t m_state;
};
