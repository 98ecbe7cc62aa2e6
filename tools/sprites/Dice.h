#pragma once

#include <cstdint>

// Repeatable pseudo-random numbers, the same on every platform, so that the
// painted sheets never change unless the drawing code does. Roll once per
// statement: the order in which a call's arguments are evaluated is up to the
// compiler, so two rolls in one argument list paint different sheets with
// different compilers. Rolls that look out of order in the drawings keep the
// order in which the committed sheets were painted.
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
