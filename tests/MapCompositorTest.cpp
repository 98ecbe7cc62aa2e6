#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"
#include "level/LevelMap.h"
#include "render/MapRenderer.h"
#include "tests/LevelMapTestAccess.h"
#include "tests/SheetDirectory.h"
#include "tests/TestSupport.h"

namespace
{
const wxColour kBackground(202, 202, 208);
const wxColour kDarkest(122, 122, 136);
const wxColour kRed(255, 0, 0);
const wxColour kBlue(0, 0, 255);
const wxColour kGreen(0, 160, 0);
const wxColour kYellow(255, 255, 0);

// Copies one 24 x 24 block of a sprite sheet to a cell of the map, through
// the sheet's mask, and notes its name in a log when it is asked to draw.
class BlockObject : public LevelObject
{
public:
    BlockObject(std::string name, std::vector<std::string>* log, int sheetIndex, int sourceX,
                int column, int row, bool result = true)
        : m_name(std::move(name)), m_log(log), m_sheetIndex(sheetIndex), m_sourceX(sourceX),
          m_column(column), m_row(row), m_result(result)
    {
    }

    int GetSheetIndex() const override { return m_sheetIndex; }

    bool Draw(wxDC& target, wxDC& sheet) const override
    {
        m_log->push_back(m_name);
        const bool blitted = target.Blit(m_column * kCellSize, m_row * kCellSize, kCellSize, kCellSize,
                                         &sheet, m_sourceX, 0, wxCOPY, true);
        return blitted && m_result;
    }

    void Parse(const char*, int) override {}

private:
    std::string m_name;
    std::vector<std::string>* m_log;
    int m_sheetIndex;
    int m_sourceX;
    int m_column;
    int m_row;
    bool m_result;
};

// A level data string without objects whose tile section gives each
// interior cell the value that tile names.
std::string LevelData(const std::function<int(int column, int row)>& tile)
{
    std::string data;
    for (int column = kFirstInteriorColumn; column <= kLastInteriorColumn; ++column)
        for (int row = kFirstInteriorRow; row <= kLastInteriorRow; ++row)
            data += kTileAlphabet[tile(column, row)];
    return data + kObjectSectionMark;
}

// An overlay text that puts the given character into each given cell and a
// blank into every other interior cell.
struct PlacedText
{
    char character;
    int column, row;
};

std::string OverlayText(const std::vector<PlacedText>& placed)
{
    std::string text(kInteriorCellCount, ' ');
    for (const PlacedText& p : placed)
        text[(p.column - kFirstInteriorColumn) * (kLastInteriorRow - kFirstInteriorRow + 1)
             + p.row - kFirstInteriorRow] = p.character;
    return text;
}

// The map as it would appear in the window: a 792 x 600 bitmap cleared to
// the background colour, then rendered into. prepare may change the
// device context's text settings first.
struct Rendered
{
    wxImage image;
    bool result = false;
};

Rendered Render(const MapRenderer& renderer, const LevelMap& map,
                const std::function<void(wxDC&)>& prepare = nullptr)
{
    wxBitmap bitmap(kMapWidth, kMapHeight, 24);
    Rendered rendered;
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kBackground));
        dc.Clear();
        if (prepare)
            prepare(dc);
        rendered.result = renderer.Render(map, dc);
    }
    rendered.image = bitmap.ConvertToImage();
    return rendered;
}

wxColour Pixel(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

// Where a text's top-left corner goes to be centred on its cell.
wxPoint TextOrigin(const wxSize& extent, int column, int row)
{
    return wxPoint(column * kCellSize + kCellSize / 2 - extent.x / 2,
                   row * kCellSize + kCellSize / 2 - extent.y / 2);
}

using CellPixelTest = std::function<bool(int x, int y, const wxColour&)>;

// Counts the pixels of a cell for which holds(x, y, colour) is true, with x
// and y counted from the cell's top-left corner.
int CountInCell(const wxImage& image, int column, int row, const CellPixelTest& holds)
{
    int count = 0;
    for (int y = 0; y < kCellSize; ++y)
        for (int x = 0; x < kCellSize; ++x)
            count += holds(x, y, Pixel(image, column * kCellSize + x, row * kCellSize + y));
    return count;
}

// The same for pixels that are wrong, reporting the first few.
int CountWrongInCell(const wxImage& image, int column, int row, const CellPixelTest& wrong)
{
    int reported = 0;
    return CountInCell(image, column, row, [&](int x, int y, const wxColour& colour) {
        const bool isWrong = wrong(x, y, colour);
        if (isWrong && ++reported <= 3)
            ADD_FAILURE() << "cell " << column << "," << row << " pixel " << x << "," << y;
        return isWrong;
    });
}

// A map with its atlas built and two three-colour sprite sheets loaded:
// sheet 0 red and blue, sheet 1 green and yellow.
class MapCompositor : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(renderer.BuildTileAtlas());
        SheetDirectory directory;
        directory.WriteSheet("objects1.png", MakeThreeColourSheet(kRed, kBlue));
        directory.WriteSheet("objects2.png", MakeThreeColourSheet(kGreen, kYellow));
        ASSERT_TRUE(renderer.LoadSpriteSheets());
    }

    void AddBlock(const std::string& name, int sheetIndex, int sourceX, int column, int row, bool result = true)
    {
        LevelMapTestAccess::AddObject(
            map, std::make_unique<BlockObject>(name, &drawn, sheetIndex, sourceX, column, row, result));
    }

    // The atlas's own colour at a pixel of a tile, without its mask.
    wxColour AtlasPixel(int tile, int x, int y) const
    {
        if (!m_atlasPixels.IsOk())
        {
            const wxBitmap& atlas = renderer.GetTileAtlas();
            wxBitmap copy = atlas.GetSubBitmap(wxRect(0, 0, atlas.GetWidth(), atlas.GetHeight()));
            copy.SetMask(nullptr);
            m_atlasPixels = copy.ConvertToImage();
        }
        return Pixel(m_atlasPixels, x, tile * kCellSize + y);
    }

    MapRenderer renderer;
    LevelMap map;
    std::vector<std::string> drawn;

private:
    mutable wxImage m_atlasPixels;
};
} // namespace

TEST_F(MapCompositor, FreshMapIsRingOfSolidTilesAroundBackground)
{
    const Rendered rendered = Render(renderer, map);
    EXPECT_TRUE(rendered.result);
    for (int row = 0; row < kGridRows; ++row)
    {
        for (int column = 0; column < kGridColumns; ++column)
        {
            const bool border = IsBorderCell(column, row);
            const wxColour expected = border ? kDarkest : kBackground;
            EXPECT_EQ(CountWrongInCell(rendered.image, column, row,
                                       [&](int, int, const wxColour& c) { return c != expected; }),
                      0);
        }
    }
}

// A tile covers what lies under it except where it holds the background
// colour; an empty cell shows the object whole. Objects are drawn in list
// order from the sheet they name, through the sheet's mask.
TEST_F(MapCompositor, ObjectsShowThroughTheTransparentPixelsOfTilesAbove)
{
    struct Case
    {
        int column, row, tile;
    };
    const Case cases[] = {
        {3, 2, 8},       // only columns 0..11 stay transparent
        {5, 2, 0},       // the light notch and the lightest partial shades
        {7, 2, 1},
        {9, 2, 13},
        {11, 2, 21},
        {13, 2, 32},     // nothing of the object shows
        {15, 2, kEmptyCell},
    };
    // Parsing empties the object list, so the objects come after.
    map.ParseLevelData(LevelData([&](int column, int row) {
        for (const Case& c : cases)
            if (c.column == column && c.row == row)
                return c.tile;
        return static_cast<int>(kEmptyCell);
    }).c_str());
    for (const Case& c : cases)
        AddBlock("red block", 0, kSheetSolidX, c.column, c.row);

    const Rendered rendered = Render(renderer, map);
    EXPECT_TRUE(rendered.result);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "tile " << c.tile);
        EXPECT_EQ(CountWrongInCell(rendered.image, c.column, c.row,
                                   [&](int x, int y, const wxColour& shown) {
                                       if (c.tile == kEmptyCell)
                                           return shown != kRed;
                                       const wxColour own = AtlasPixel(c.tile, x, y);
                                       return shown != (own == kBackground ? kRed : own);
                                   }),
                  0);
    }
    EXPECT_EQ(Pixel(rendered.image, 3 * kCellSize + 11, 2 * kCellSize), kRed);
    EXPECT_EQ(Pixel(rendered.image, 3 * kCellSize + 12, 2 * kCellSize), kDarkest);
}

TEST_F(MapCompositor, ObjectsDrawInListOrderFromTheirOwnSheet)
{
    // Sheet 1's half block is yellow over its key colour: the red block
    // drawn first shows through its lower half.
    AddBlock("red block", 0, kSheetSolidX, 4, 4);
    AddBlock("yellow half", 1, kSheetHalfX, 4, 4);
    // Sheet 0's key block is wholly transparent.
    AddBlock("green block", 1, kSheetSolidX, 6, 4);
    AddBlock("key block", 0, kSheetKeyX, 6, 4);

    const Rendered rendered = Render(renderer, map);
    EXPECT_TRUE(rendered.result);
    EXPECT_EQ(drawn, (std::vector<std::string>{"red block", "yellow half", "green block", "key block"}));
    EXPECT_EQ(CountWrongInCell(rendered.image, 4, 4,
                               [](int, int y, const wxColour& c) { return c != (y < 12 ? kYellow : kRed); }),
              0);
    EXPECT_EQ(CountWrongInCell(rendered.image, 6, 4, [](int, int, const wxColour& c) { return c != kGreen; }), 0);
}

TEST_F(MapCompositor, FailingObjectStopsTheRenderBeforeTilesAndTexts)
{
    map.ParseLevelData(LevelData([](int, int) { return 32; }).c_str());
    AddBlock("before", 0, kSheetSolidX, 2, 2);
    AddBlock("failing", 1, kSheetSolidX, 4, 2, false);
    AddBlock("after", 0, kSheetSolidX, 6, 2);
    map.SetOverlayText(std::string(kInteriorCellCount, 'W').c_str());

    const Rendered rendered = Render(renderer, map);
    EXPECT_FALSE(rendered.result);
    EXPECT_EQ(drawn, (std::vector<std::string>{"before", "failing"}));
    // The failing object's own blit went through before it reported failure.
    for (int row = 0; row < kGridRows; ++row)
    {
        for (int column = 0; column < kGridColumns; ++column)
        {
            const bool isBefore = column == 2 && row == 2;
            const bool isFailing = column == 4 && row == 2;
            const wxColour expected = isBefore ? kRed : isFailing ? kGreen : kBackground;
            EXPECT_EQ(CountWrongInCell(rendered.image, column, row,
                                       [&](int, int, const wxColour& c) { return c != expected; }),
                      0);
        }
    }
}

// Without an atlas no tile can be drawn: the render stops at the first cell
// that has one, with objects drawn and no text, and raises no toolkit
// assertion. An object whose sheet did not load is passed over.
TEST(MapCompositorWithoutBitmaps, StopsAtTheFirstTileAndSkipsObjectsOfMissingSheets)
{
    const MapRenderer renderer;
    LevelMap map;
    std::vector<std::string> drawn;
    LevelMapTestAccess::AddObject(map, std::make_unique<BlockObject>("unloaded", &drawn, 0, 0, 2, 2));
    map.SetOverlayText(std::string(kInteriorCellCount, 'W').c_str());

    const Rendered rendered = Render(renderer, map);
    EXPECT_FALSE(rendered.result);
    EXPECT_TRUE(drawn.empty());
    for (int row = 0; row < kGridRows; ++row)
        for (int column = 0; column < kGridColumns; ++column)
            EXPECT_EQ(CountWrongInCell(rendered.image, column, row,
                                       [](int, int, const wxColour& c) { return c != kBackground; }),
                      0);
}

// Each text is drawn from x + 12 - w/2, y + 12 - h/2 with its measured
// size w x h, in empty cells too: its ink lies inside that box, and the
// render matches drawing the text there by hand.
TEST_F(MapCompositor, TextsAreCentredOnTheirCellsByMeasuredExtent)
{
    const std::vector<PlacedText> placed = {
        {'A', 2, 3}, {'W', 10, 5}, {'i', 31, 23}, {'g', 1, 1}, {'7', 16, 12},
    };
    for (const PlacedText& p : placed)
        ASSERT_EQ(map.GetTile(p.column, p.row), kEmptyCell) << "texts show in empty cells too";
    map.SetOverlayText(OverlayText(placed).c_str());
    const Rendered rendered = Render(renderer, map);
    EXPECT_TRUE(rendered.result);

    wxBitmap byHand(kMapWidth, kMapHeight, 24);
    std::vector<wxRect> boxes;
    {
        wxMemoryDC dc(byHand);
        dc.SetBackground(wxBrush(kBackground));
        dc.Clear();
        for (const PlacedText& p : placed)
        {
            const wxString text(p.character);
            const wxSize extent = dc.GetTextExtent(text);
            boxes.emplace_back(TextOrigin(extent, p.column, p.row), extent);
            dc.DrawText(text, boxes.back().GetPosition());
        }
        // The border tiles, so that the whole picture can be compared.
        wxMemoryDC atlas;
        atlas.SelectObjectAsSource(renderer.GetTileAtlas());
        for (int row = 0; row < kGridRows; ++row)
            for (int column = 0; column < kGridColumns; ++column)
                if (map.GetTile(column, row) == kBorderCell)
                    dc.Blit(column * kCellSize, row * kCellSize, kCellSize, kCellSize, &atlas, 0,
                            kBorderCell * kCellSize, wxCOPY, true);
    }
    EXPECT_EQ(boxes[0], wxRect(56, 76, 9, 17)) << "'A' measures 9 x 17 in the default font";

    const wxImage expected = byHand.ConvertToImage();
    int different = 0;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            different += Pixel(rendered.image, x, y) != Pixel(expected, x, y);
    EXPECT_EQ(different, 0);

    std::vector<int> inkInBox(placed.size(), 0);
    int inkOutside = 0;
    for (int y = kCellSize; y < kMapHeight - kCellSize; ++y)
    {
        for (int x = kCellSize; x < kMapWidth - kCellSize; ++x)
        {
            if (Pixel(rendered.image, x, y) == kBackground)
                continue;
            bool inside = false;
            for (size_t i = 0; i < boxes.size(); ++i)
                if (boxes[i].Contains(x, y))
                {
                    ++inkInBox[i];
                    inside = true;
                }
            inkOutside += !inside;
        }
    }
    EXPECT_EQ(inkOutside, 0);
    for (size_t i = 0; i < placed.size(); ++i)
        EXPECT_GT(inkInBox[i], 0) << "text '" << placed[i].character << "'";
}

// In a font large enough for a text to reach out of its cell, the tiles of
// later cells (right and below) cover it, while it lies over the tiles of
// earlier cells (left and above).
TEST_F(MapCompositor, LaterTilesCoverTextReachingIntoThem)
{
    const int column = 5, row = 5;
    map.ParseLevelData(LevelData([&](int c, int r) {
        const bool neighbour = (c == column && (r == row - 1 || r == row + 1))
                               || (r == row && (c == column - 1 || c == column + 1));
        return neighbour ? 32 : static_cast<int>(kEmptyCell);
    }).c_str());
    map.SetOverlayText(OverlayText({{'W', column, row}}).c_str());
    const wxFont large(wxFontInfo(40).Bold());

    // Where the text alone leaves ink, drawn as the compositor places it.
    wxBitmap alone(kMapWidth, kMapHeight, 24);
    {
        wxMemoryDC dc(alone);
        dc.SetBackground(wxBrush(kBackground));
        dc.Clear();
        dc.SetFont(large);
        dc.DrawText("W", TextOrigin(dc.GetTextExtent("W"), column, row));
    }
    const wxImage ink = alone.ConvertToImage();
    const auto hasInk = [&](int c, int r, int x, int y) {
        return Pixel(ink, c * kCellSize + x, r * kCellSize + y) != kBackground;
    };
    const auto isInk = [](int, int, const wxColour& colour) { return colour != kBackground; };

    const Rendered rendered = Render(renderer, map, [&](wxDC& dc) { dc.SetFont(large); });
    EXPECT_TRUE(rendered.result);

    struct Case
    {
        const char* name;
        int column, row;
        bool later;
    };
    const Case cases[] = {
        {"above", column, row - 1, false},
        {"left", column - 1, row, false},
        {"right", column + 1, row, true},
        {"below", column, row + 1, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_GT(CountInCell(ink, c.column, c.row, isInk), 0) << "the text should reach into this cell";

        if (c.later)
        {
            EXPECT_EQ(CountWrongInCell(rendered.image, c.column, c.row,
                                       [](int, int, const wxColour& shown) { return shown != kDarkest; }),
                      0);
            continue;
        }
        int marked = 0;
        EXPECT_EQ(CountWrongInCell(rendered.image, c.column, c.row,
                                   [&](int x, int y, const wxColour& shown) {
                                       if (shown == kDarkest)
                                           return false;
                                       ++marked;
                                       return !hasInk(c.column, c.row, x, y);
                                   }),
                  0);
        EXPECT_GT(marked, 0) << "the text lies over this tile";
    }
}

namespace
{
// The compositor's rules written out the plain way, one call per step, for
// comparing whole pictures: objects, then each cell's tile and text.
void DrawStraightforwardly(const MapRenderer& renderer, const LevelMap& map, wxDC& dc)
{
    wxMemoryDC atlas, sheet0, sheet1;
    atlas.SelectObjectAsSource(renderer.GetTileAtlas());
    sheet0.SelectObjectAsSource(renderer.GetSpriteSheet(0));
    sheet1.SelectObjectAsSource(renderer.GetSpriteSheet(1));
    for (const auto& object : map.GetObjects())
        object->Draw(dc, object->GetSheetIndex() == 0 ? sheet0 : sheet1);
    for (int row = 0; row < kGridRows; ++row)
    {
        for (int column = 0; column < kGridColumns; ++column)
        {
            const int x = column * kCellSize, y = row * kCellSize;
            const int value = map.GetTile(column, row);
            if (value < kEmptyCell)
                dc.Blit(x, y, kCellSize, kCellSize, &atlas, 0, value * kCellSize, wxCOPY, true);
            const wxString& text = map.GetOverlayText(column, row);
            const wxSize extent = dc.GetTextExtent(text);
            dc.DrawText(text, x + kCellSize / 2 - extent.x / 2, y + kCellSize / 2 - extent.y / 2);
        }
    }
}
} // namespace

// A whole level with objects, every kind of tile and a text in every cell
// (blanks, repeats and Latin-1 letters among them), under several text
// settings of the target, renders exactly as the plain drawing does.
TEST_F(MapCompositor, FullLevelMatchesStraightforwardDrawing)
{
    map.ParseLevelData(LevelData([](int column, int row) { return (column * 7 + row * 3) % 34; }).c_str());
    AddBlock("red", 0, kSheetSolidX, 3, 3);
    AddBlock("yellow half", 1, kSheetHalfX, 10, 7);
    AddBlock("green", 1, kSheetSolidX, 20, 15);
    std::string overlay;
    for (int i = 0; i < kInteriorCellCount; ++i)
        overlay += "ab  W#\xE9.i 1g@"[i % 13];
    map.SetOverlayText(overlay.c_str());

    struct Case
    {
        const char* name;
        std::function<void(wxDC&)> prepare;
    };
    const Case cases[] = {
        {"fresh device context", [](wxDC&) {}},
        {"solid text background, so that blanks leave a box",
         [](wxDC& dc) {
             dc.SetBackgroundMode(wxBRUSHSTYLE_SOLID);
             dc.SetTextBackground(wxColour(0, 128, 255));
         }},
        {"large coloured font",
         [](wxDC& dc) {
             dc.SetFont(wxFont(wxFontInfo(30).Italic()));
             dc.SetTextForeground(wxColour(200, 30, 30));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Rendered rendered = Render(renderer, map, c.prepare);
        EXPECT_TRUE(rendered.result);

        wxBitmap plain(kMapWidth, kMapHeight, 24);
        {
            wxMemoryDC dc(plain);
            dc.SetBackground(wxBrush(kBackground));
            dc.Clear();
            c.prepare(dc);
            DrawStraightforwardly(renderer, map, dc);
        }
        const wxImage expected = plain.ConvertToImage();
        int different = 0;
        for (int y = 0; y < kMapHeight; ++y)
            for (int x = 0; x < kMapWidth; ++x)
                if (Pixel(rendered.image, x, y) != Pixel(expected, x, y) && ++different <= 3)
                    ADD_FAILURE() << "pixel " << x << "," << y;
        EXPECT_EQ(different, 0);
    }
}

namespace
{
// The number of pixels where two pictures differ, reporting the first few.
int CountDifferences(const wxImage& shown, const wxImage& expected)
{
    int different = 0;
    for (int y = 0; y < kMapHeight; ++y)
        for (int x = 0; x < kMapWidth; ++x)
            if (Pixel(shown, x, y) != Pixel(expected, x, y) && ++different <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y;
    return different;
}

wxImage DrawnStraightforwardly(const MapRenderer& renderer, const LevelMap& map,
                               const std::function<void(wxDC&)>& prepare)
{
    wxBitmap plain(kMapWidth, kMapHeight, 24);
    {
        wxMemoryDC dc(plain);
        dc.SetBackground(wxBrush(kBackground));
        dc.Clear();
        prepare(dc);
        DrawStraightforwardly(renderer, map, dc);
    }
    return plain.ConvertToImage();
}

// Every character but NUL (which ends the text), control characters and
// Latin-1 included, one per interior cell starting at first.
std::string EveryCharacter(int first)
{
    std::string text;
    for (int i = 0; i < kInteriorCellCount; ++i)
        text += static_cast<char>(1 + (first + i) % 0xFF);
    return text;
}
} // namespace

// The compositor copies cells it has finished before from a cache instead
// of drawing their tiles and texts step by step. Each model here is drawn
// by one renderer twice (the cache cold, then warm) and must come out
// exactly as the plain drawing does: where objects lie under tiles, where
// texts reach past their cells, for every tile under every kind of text,
// and after the cache has filled up and started afresh.
TEST_F(MapCompositor, CachedCellsMatchStraightforwardDrawing)
{
    const auto everyTile = [](int column, int row) { return (column * 7 + row * 3) % 34; };
    const auto defaultText = [](wxDC&) {};
    struct Case
    {
        const char* name;
        std::function<int(int, int)> tile; // null: the map as created
        std::string overlay;               // empty: no overlay set
        bool objects;
        std::function<void(wxDC&)> prepare;
    };
    const Case cases[] = {
        {"initial map", nullptr, "", false, defaultText},
        {"full level without overlay", everyTile, "", true, defaultText},
        {"blank overlay", everyTile, std::string(kInteriorCellCount, ' '), true, defaultText},
        {"every character over every tile", everyTile, EveryCharacter(0), true, defaultText},
        // Different pairs of tile and text again: together with the case
        // above, more cells than the cache holds.
        {"every character, shifted", everyTile, EveryCharacter(97), true, defaultText},
        {"objects under tiles and texts", [](int c, int r) { return (c + r) % 2 ? 8 : kEmptyCell; },
         std::string(kInteriorCellCount, 'M'), true, defaultText},
        {"wide letters reach past their cells, narrow ones stay",
         [](int c, int r) { return (c * r) % 3 ? 32 : (c % 2 ? 13 : kEmptyCell); }, "WiMl@.|W#\xC6\xE6j", true,
         [](wxDC& dc) { dc.SetFont(wxFont(wxFontInfo(17))); }},
        {"large bold texts cover their neighbours", everyTile, "Wg", true,
         [](wxDC& dc) { dc.SetFont(wxFont(wxFontInfo(40).Bold())); }},
        {"coloured underlined texts", everyTile, "ab\xE9_g", false,
         [](wxDC& dc) {
             dc.SetFont(wxFont(wxFontInfo(11).Underlined()));
             dc.SetTextForeground(wxColour(200, 30, 30));
         }},
    };

    // Records whose sprites straddle cell boundaries: a start, a gem and a
    // switch with its gate bar.
    const std::string records = "5,60,490!0,250,130!9,300,200,1,0,4,5,0,1,1";
    std::vector<std::string> log;
    // One renderer for all the cases, so that each starts from the cache
    // the previous ones left.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        LevelMap model;
        if (c.tile)
            model.ParseLevelData((LevelData(c.tile) + (c.objects ? records : "")).c_str());
        if (!c.overlay.empty())
        {
            std::string repeated;
            while (repeated.size() < static_cast<size_t>(kInteriorCellCount))
                repeated += c.overlay;
            model.SetOverlayText(repeated.c_str());
        }
        if (c.objects)
        {
            // Blocks under tiles with texts over them.
            LevelMapTestAccess::AddObject(model, std::make_unique<BlockObject>("red", &log, 0, kSheetSolidX, 3, 3));
            LevelMapTestAccess::AddObject(model,
                                          std::make_unique<BlockObject>("half", &log, 1, kSheetHalfX, 10, 7));
            LevelMapTestAccess::AddObject(model, std::make_unique<BlockObject>("green", &log, 1, kSheetSolidX, 20, 15));
        }
        const wxImage expected = DrawnStraightforwardly(renderer, model, c.prepare);
        for (const char* pass : {"cold cache", "warm cache"})
        {
            SCOPED_TRACE(pass);
            const Rendered rendered = Render(renderer, model, c.prepare);
            EXPECT_TRUE(rendered.result);
            EXPECT_EQ(CountDifferences(rendered.image, expected), 0);
        }
    }
}
