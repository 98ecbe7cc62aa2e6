/*
 * Deterministic pseudo-random rolls from a single 32-bit xorshift state.
 */
#include "tools/sprites/Dice.h"

#include <algorithm>

Dice::Dice(uint32_t seed) : m_state(seed * 2654435761u + 0x9e3779b9u)
{
    // An all-zero state would stay zero under xorshift, so it is replaced.
    if (m_state == 0)
        m_state = 1;
}

double Dice::Between(double low, double high)
{
    // xorshift32
    m_state ^= m_state << 13;
    m_state ^= m_state >> 17;
    m_state ^= m_state << 5;
    // Results lie in [low, high) in 100000 even steps.
    return low + (high - low) * (m_state % 100000) / 100000.0;
}

int Dice::Pick(int count)
{
    // min keeps the result at or below count - 1 even if the scaling rounds up to count.
    return std::min(count - 1, static_cast<int>(Between(0, count)));
}
