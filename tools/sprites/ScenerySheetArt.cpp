/*
 * Paints the scenery sheet: three bands of three rows with eight columns each, band 0 plants, 1
 * rocks and 2 bones. Every cell runs its column's drawing with a Dice seeded from the cell's
 * position, outlines the result and places it with the palette of its band row, so the three rows
 * of a band show the same eight drawings varied and recoloured. Drawings paint role characters and
 * BandRowPalette turns them into colours, so a row's palette must hold every role its band's
 * drawings use; the plant rows, for instance, define no r, j or R.
 */
#include "tools/sprites/ScenerySheetArt.h"

#include <string>

#include "tools/sprites/BoneArt.h"
#include "tools/sprites/Palette.h"
#include "tools/sprites/PlantArt.h"
#include "tools/sprites/RockArt.h"

namespace
{
constexpr int kBands = 3;
constexpr int kRowsPerBand = 3;

// Every shape is painted in colour roles; each row of a band gives the roles
// its own colours. Roles: a/h/A main colour with its light and dark shade;
// f/F and i second colour and its centre; u/U, v/w and t/T third to fifth
// colours (caps, spots, heads); r/j/R rock, wood or root with shades.
Palette BandRowPalette(int band, int row)
{
    // 'k' is the outline role shared by all nine rows; each case extends this base with its own
    // row's roles.
    const Palette base{{'k', wxColour(30, 26, 42)}};
    // The index counts rows down the whole sheet: band 1, row 2 gives 5, the amber row of the rock
    // band.
    switch (band * kRowsPerBand + row)
    {
    case 0: // moss and plants in spring
        return base.With({{'a', wxColour(86, 196, 64)},
                          {'h', wxColour(176, 238, 110)},
                          {'A', wxColour(34, 124, 52)},
                          {'f', wxColour(242, 60, 72)},
                          {'F', wxColour(150, 24, 52)},
                          {'i', wxColour(255, 226, 70)},
                          {'u', wxColour(226, 48, 48)},
                          {'U', wxColour(136, 22, 36)},
                          {'v', wxColour(252, 246, 228)},
                          {'w', wxColour(214, 190, 150)},
                          {'t', wxColour(150, 92, 44)},
                          {'T', wxColour(96, 56, 26)}});
    case 1: // glowing cave plants
        return base.With({{'a', wxColour(40, 176, 164)},
                          {'h', wxColour(120, 244, 222)},
                          {'A', wxColour(18, 100, 112)},
                          {'f', wxColour(96, 224, 255)},
                          {'F', wxColour(30, 120, 206)},
                          {'i', wxColour(236, 255, 255)},
                          {'u', wxColour(84, 112, 244)},
                          {'U', wxColour(40, 48, 160)},
                          {'v', wxColour(176, 242, 255)},
                          {'w', wxColour(110, 176, 210)},
                          {'t', wxColour(176, 96, 230)},
                          {'T', wxColour(100, 40, 150)}});
    case 2: // autumn
        return base.With({{'a', wxColour(230, 142, 40)},
                          {'h', wxColour(255, 204, 92)},
                          {'A', wxColour(156, 72, 28)},
                          {'f', wxColour(206, 74, 206)},
                          {'F', wxColour(122, 32, 134)},
                          {'i', wxColour(255, 222, 80)},
                          {'u', wxColour(160, 100, 52)},
                          {'U', wxColour(96, 56, 28)},
                          {'v', wxColour(240, 218, 172)},
                          {'w', wxColour(190, 160, 110)},
                          {'t', wxColour(120, 72, 34)},
                          {'T', wxColour(72, 42, 20)}});
    case 3: // blue crystals, grey-brown rock
        return base.With({{'a', wxColour(80, 220, 250)},
                          {'h', wxColour(214, 252, 255)},
                          {'A', wxColour(30, 128, 200)},
                          {'r', wxColour(152, 130, 106)},
                          {'j', wxColour(198, 178, 150)},
                          {'R', wxColour(96, 78, 62)}});
    case 4: // pink crystals, red rock
        return base.With({{'a', wxColour(232, 84, 222)},
                          {'h', wxColour(255, 186, 250)},
                          {'A', wxColour(140, 30, 160)},
                          {'r', wxColour(166, 98, 72)},
                          {'j', wxColour(214, 148, 112)},
                          {'R', wxColour(102, 52, 40)}});
    case 5: // amber crystals, sandstone
        return base.With({{'a', wxColour(255, 188, 48)},
                          {'h', wxColour(255, 242, 164)},
                          {'A', wxColour(204, 108, 20)},
                          {'r', wxColour(184, 150, 92)},
                          {'j', wxColour(228, 206, 150)},
                          {'R', wxColour(128, 96, 54)}});
    case 6: // white bones, brown roots
        return base.With({{'a', wxColour(240, 232, 206)},
                          {'h', wxColour(255, 255, 248)},
                          {'A', wxColour(190, 174, 134)},
                          {'r', wxColour(146, 92, 50)},
                          {'j', wxColour(196, 136, 82)},
                          {'R', wxColour(90, 54, 28)}});
    case 7: // mossy bones, olive roots
        return base.With({{'a', wxColour(196, 216, 164)},
                          {'h', wxColour(230, 244, 206)},
                          {'A', wxColour(128, 156, 100)},
                          {'r', wxColour(128, 114, 58)},
                          {'j', wxColour(176, 164, 92)},
                          {'R', wxColour(74, 64, 30)}});
    // Index 8, the last bone row, lands here, as would any larger index.
    default: // yellowed bones, red roots
        return base.With({{'a', wxColour(238, 200, 128)},
                          {'h', wxColour(255, 236, 188)},
                          {'A', wxColour(178, 136, 76)},
                          {'r', wxColour(172, 62, 50)},
                          {'j', wxColour(224, 112, 90)},
                          {'R', wxColour(108, 30, 30)}});
    }
}

} // namespace

SpriteSheet DrawScenerySheet()
{
    // The position in this array is the band index, which also chooses the palettes and the cell
    // rows.
    const SceneryBand bands[kBands] = {PlantDrawings(), RockDrawings(), BoneDrawings()};
    // Eight cells across and nine down.
    SpriteSheet sheet(kSceneryColumns * kCellSize, kBands * kRowsPerBand * kCellSize);
    for (int band = 0; band < kBands; ++band)
        for (int row = 0; row < kRowsPerBand; ++row)
        {
            // The three rows of a band vary each drawing and recolour it.
            const Palette palette = BandRowPalette(band, row);
            for (int column = 0; column < kSceneryColumns; ++column)
            {
                const int cellRow = band * kRowsPerBand + row;
                // Seeds number the cells from 1 in reading order: band 1, row 2, column 3 is cell
                // row 5 and gets 5 * 8 + 3 + 1 = 44, so every cell has its own seed and the rows
                // of a band differ.
                Dice dice(static_cast<uint32_t>(cellRow * kSceneryColumns + column + 1));
                // This outline round the whole drawing reaches pieces that never went through
                // Layer, such as the rock that Boulder returns straight from Lump.
                const PixelMap cell = bands[band][column](dice).Outlined(kOutline);
                // The name holds band, row and column, so each rectangle's name is distinct and an
                // error from Place points to its cell.
                const SheetRect rect{"scenery band " + std::to_string(band) + " row " +
                                         std::to_string(row) + " column " + std::to_string(column),
                                     column * kCellSize, cellRow * kCellSize, kCellSize, kCellSize};
                // Place throws if the cell is not kCellSize square, leaves the sheet or overlaps a
                // cell placed before it.
                sheet.Place(rect, cell, palette);
            }
        }
    return sheet;
}
