#pragma once

#include <initializer_list>
#include <map>
#include <utility>

#include <wx/colour.h>

// Maps the characters of a PixelMap to colours. No entry may be the map
// background colour: that colour is the sheets' transparent key, and a
// sprite pixel in it would vanish on the map.
class Palette
{
public:
    using Entry = std::pair<const char, wxColour>;

    Palette(std::initializer_list<Entry> entries);

    // A copy in which the given characters take other colours.
    Palette With(std::initializer_list<Entry> overrides) const;

    // Throws for a character without a colour.
    const wxColour& ColourOf(char c) const;

private:
    void Add(char c, const wxColour& colour);

    std::map<char, wxColour> m_colours;
};

// The transparent key of both sheets, which is the map background colour.
wxColour SheetKeyColour();
