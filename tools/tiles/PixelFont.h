#pragma once

#include <string>

class wxImage;

// A tiny built-in font of 5 x 7 pixel glyphs for the tile characters and the
// digits. Text drawn with the system's fonts depends on the fonts installed
// and their hinting, so a picture that the tests compare pixel by pixel
// draws its labels with this instead.
class PixelFont
{
public:
    static constexpr int kGlyphWidth = 5;
    static constexpr int kGlyphHeight = 7;
    // Blank columns between two glyphs, before scaling.
    static constexpr int kGlyphSpacing = 1;

    // True when the font has a glyph for c.
    static bool HasGlyph(char c);

    // Width in pixels of text drawn at scale.
    static int TextWidth(const std::string& text, int scale);

    // Paints text into image with its top-left corner at (x, y), each glyph
    // pixel as a scale x scale square. Throws for a character without a
    // glyph, so that a label can never go missing unnoticed.
    static void Draw(wxImage& image, int x, int y, const std::string& text, int scale, unsigned char red,
                     unsigned char green, unsigned char blue);
};
