/*
 * A map from pixel characters to colours that refuses the sheets' transparent key colour; every
 * colour, whether from the constructor or from With, goes through Add.
 */
#include "tools/sprites/Palette.h"

#include <stdexcept>
#include <string>

#include "level/LevelGeometry.h"

wxColour SheetKeyColour()
{
    return wxColour(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
}

Palette::Palette(std::initializer_list<Entry> entries)
{
    for (const Entry& entry : entries)
        Add(entry.first, entry.second);
}

Palette Palette::With(std::initializer_list<Entry> overrides) const
{
    // With works on a copy, so the original palette is left unchanged.
    Palette copy = *this;
    for (const Entry& entry : overrides)
        copy.Add(entry.first, entry.second);
    return copy;
}

const wxColour& Palette::ColourOf(char c) const
{
    const auto found = m_colours.find(c);
    if (found == m_colours.end())
        throw std::runtime_error(std::string("no colour for the pixel character '") + c + "'");
    return found->second;
}

void Palette::Add(char c, const wxColour& colour)
{
    // Because overrides pass through this check too, With can never bring in the key colour.
    if (colour == SheetKeyColour())
        throw std::runtime_error(std::string("the pixel character '") + c +
                                 "' would be painted in the transparent key colour");
    // Assignment means a repeated character keeps the last colour given.
    m_colours[c] = colour;
}
