/*
 * Checks level objects: which kind a record's type code creates, which fields Parse reads from a
 * record of a given length, and which sheet pieces Draw copies onto a target. A synthetic sheet
 * encodes each pixel's own coordinates in red and green, so ExpectedPicture can rebuild the exact
 * target from a list of destination rectangles and source corners, and FirstDifference reports the
 * first pixel that disagrees. DrawObject and ParseRecord give every case the same path: create
 * from the record, parse with the given length, then draw onto a fresh white target.
 */
#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "level/LevelGeometry.h"
#include "level/LevelObject.h"
#include "level/ObjectKinds.h"
#include "tests/ObjectDescription.h"
#include "tests/TestSupport.h"

namespace
{
// The test sheet is 256 pixels square and every pixel names its own place:
// red is its x, green its y. A copied piece therefore shows on the target
// exactly which source rectangle it came from. Its blue is never the blue
// of the transparent key, so the sheet's mask hides nothing.
constexpr int kSheetSize = 256;
// Any blue other than the key's blue would do; the same value is written into the expected
// picture.
constexpr unsigned char kSheetBlue = 77;
constexpr int kTargetSize = 256;
const unsigned char kTargetBackground[3] = {255, 255, 255};

// One piece that an object should have drawn: where it lands on the target
// and the top-left pixel of the sheet rectangle it was copied from.
struct Piece
{
    wxRect destination;
    wxPoint source;
};

wxColour KeyColour()
{
    return wxColour(kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
}

// A sheet keyed like the real ones, either of coordinate pixels or all key.
wxBitmap MakeSheet(bool allKey)
{
    wxImage image(kSheetSize, kSheetSize);
    for (int y = 0; y < kSheetSize; ++y)
    {
        for (int x = 0; x < kSheetSize; ++x)
        {
            if (allKey)
                image.SetRGB(x, y, kBackgroundRed, kBackgroundGreen, kBackgroundBlue);
            else
                image.SetRGB(x, y, x, y, kSheetBlue);
        }
    }
    // The 24-bit bitmap gets a mask of the key colour, the way the real sheets are keyed.
    wxBitmap sheet(image, 24);
    sheet.SetMask(new wxMask(sheet, KeyColour()));
    return sheet;
}

wxBitmap MakeTarget()
{
    // A 24-bit target cleared to white, so that pixels no piece covers compare equal to
    // kTargetBackground.
    wxBitmap target(kTargetSize, kTargetSize, 24);
    wxMemoryDC dc(target);
    dc.SetBackground(wxBrush(wxColour(kTargetBackground[0], kTargetBackground[1], kTargetBackground[2])));
    dc.Clear();
    return target;
}

// What the target should look like after the pieces were copied in order.
wxImage ExpectedPicture(const std::vector<Piece>& pieces)
{
    wxImage image(kTargetSize, kTargetSize);
    image.SetRGB(wxRect(0, 0, kTargetSize, kTargetSize), kTargetBackground[0], kTargetBackground[1],
                 kTargetBackground[2]);
    for (const Piece& piece : pieces)
    {
        // Destinations may start at negative coordinates (a "code only" record places pieces at
        // -9, -10); the intersection keeps only what lands on the target, and the source offset is
        // taken from the unclipped destination corner.
        const wxRect visible = piece.destination.Intersect(wxRect(0, 0, kTargetSize, kTargetSize));
        for (int y = visible.GetTop(); y <= visible.GetBottom(); ++y)
            for (int x = visible.GetLeft(); x <= visible.GetRight(); ++x)
                image.SetRGB(x, y, piece.source.x + x - piece.destination.x,
                             piece.source.y + y - piece.destination.y, kSheetBlue);
    }
    return image;
}

// The first pixel where the two pictures differ, as text; empty when none.
std::string FirstDifference(const wxImage& actual, const wxImage& expected)
{
    for (int y = 0; y < kTargetSize; ++y)
    {
        for (int x = 0; x < kTargetSize; ++x)
        {
            const int got[3] = {actual.GetRed(x, y), actual.GetGreen(x, y), actual.GetBlue(x, y)};
            const int want[3] = {expected.GetRed(x, y), expected.GetGreen(x, y), expected.GetBlue(x, y)};
            // The channels are held as ints, so memcmp compares all three at once.
            if (std::memcmp(got, want, sizeof got) != 0)
            {
                std::ostringstream text;
                text << "pixel (" << x << ", " << y << ") is (" << got[0] << ", " << got[1] << ", " << got[2]
                     << "), expected (" << want[0] << ", " << want[1] << ", " << want[2] << ")";
                return text.str();
            }
        }
    }
    return "";
}

// Draws object onto a fresh target from sheet; gives back the picture.
wxImage DrawObject(const LevelObject& object, const wxBitmap& sheet, bool& result)
{
    wxBitmap target = MakeTarget();
    {
        wxMemoryDC targetDC(target);
        wxMemoryDC sheetDC;
        sheetDC.SelectObjectAsSource(sheet);
        result = object.Draw(targetDC, sheetDC);
    }
    return target.ConvertToImage();
}

std::unique_ptr<LevelObject> ParseRecord(const std::string& text, int length)
{
    // Parse is called only when the code chose a kind; a null result is passed back to the caller
    // as it is.
    std::unique_ptr<LevelObject> object = CreateLevelObject(text.c_str());
    if (object)
        object->Parse(text.c_str(), length);
    return object;
}
} // namespace

TEST(LevelObjects, TypeCodeChoosesKindAndSheet)
{
    struct Case
    {
        const char* record;
        const char* kind;
        int sheet;
    };
    // One- and two-byte codes: "1" alone and "1x" select nothing, while "10", "11", "12" and "1^"
    // do; "0x" and "5abc" still select by their first byte. Only kind 6 draws from sheet 1.
    const Case cases[] = {
        {"0,1,2", "0", 0}, {"0x", "0", 0}, {"10,1,2", "10", 0}, {"11,1,2", "11", 0},
        {"12,1,2", "12", 0}, {"1^1,2", "1^", 0}, {"2,1,2", "2", 0}, {"3,1,2", "3", 0},
        {"5,1,2", "5", 0}, {"5abc", "5", 0}, {"6,1,2", "6", 1}, {"8,1,2", "8", 0},
        {"9,1,2", "9", 0}, {"1", "none", 0}, {"1x", "none", 0}, {"13,1,2", "none", 0},
        {"1!5,1,2", "none", 0}, {"4,1,2", "none", 0}, {"7,1,2", "none", 0}, {"x", "none", 0},
        {"", "none", 0}, {"!", "none", 0}, {"\x80", "none", 0}, {"^", "none", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "'" << c.record << "'");
        const std::unique_ptr<LevelObject> object = CreateLevelObject(c.record);
        EXPECT_EQ(KindOf(object.get()), c.kind);
        if (object)
        {
            EXPECT_EQ(object->GetSheetIndex(), c.sheet);
        }
    }
}

TEST(LevelObjects, RecordsGiveFieldsAndDrawnPieces)
{
    struct Case
    {
        const char* name;
        std::string text;   // the record, maybe followed by bytes that are not part of it
        int length;         // the record's length; -1 for the whole text
        std::string fields; // what the object holds after Parse
        std::vector<Piece> pieces;
    };
    // The drawn pieces sit around the object's point with a fixed offset per kind; for the start
    // object, 100 - 9 = 91 and 200 - 10 = 190 for an 18 by 20 piece from the sheet's corner. In
    // "5, 100,200" the blank ends the first number, so m_x is 0 and 100 lands in m_y. 4294967396
    // is 2^32 + 100. For pickups the source is x = 19 * (cell / 2) and y = 46 + 19 * (cell % 2);
    // cell -1 gives 0 and 46 - 19 = 27. For scenery x = 24 * column and y = 72 * band + 24 * row,
    // so band 1 row 2 column 3 reads from (72, 120).
    const Case cases[] = {
        {"start", "5,100,200", -1, "5: m_x=100 m_y=200", {{{91, 190, 18, 20}, {0, 0}}}},
        {"any separator byte", "5;100;200", -1, "5: m_x=100 m_y=200", {{{91, 190, 18, 20}, {0, 0}}}},
        {"a blank is not skipped", "5, 100,200", -1, "5: m_x=0 m_y=100", {{{-9, 90, 18, 20}, {0, 0}}}},
        {"digits wrap modulo 2^32", "5,4294967396,200", -1, "5: m_x=100 m_y=200", {{{91, 190, 18, 20}, {0, 0}}}},
        {"exit: number right behind the caret", "1^100,200", -1, "1^: m_x=100 m_y=200",
         {{{90, 190, 20, 20}, {12, 84}}}},
        {"exit with a separator", "1^,100,200", -1, "1^: m_x=0 m_y=100", {{{-10, 90, 20, 20}, {12, 84}}}},
        {"gem", "0,50,60", -1, "0: m_x=50 m_y=60", {{{47, 57, 7, 7}, {18, 0}}}},
        {"creature 10", "10,50,60", -1, "10: m_x=50 m_y=60", {{{43, 54, 14, 13}, {24, 24}}}},
        {"creature 3", "3,50,60", -1, "3: m_x=50 m_y=60", {{{43, 54, 14, 13}, {0, 33}}}},
        {"key", "12,50,60", -1, "12: m_x=50 m_y=60", {{{46, 56, 8, 8}, {18, 8}}}},
        {"turret and its marker", "11,10,20,30,40", -1, "11: m_x=10 m_y=20 m_x2=30 m_y2=40",
         {{{-3, 8, 26, 25}, {0, 106}}, {{23, 36, 13, 8}, {26, 123}}}},
        {"platform", "2,10,20,1.5,-0.25", -1, "2: m_x=10 m_y=20 m_decimal1=1.5 m_decimal2=-0.25",
         {{{2, 14, 16, 6}, {16, 38}}}},
        {"an exponent counts but the cursor stops at 'e'", "2,10,20,1e3,4", -1,
         "2: m_x=10 m_y=20 m_decimal1=1000 m_decimal2=3", {{{2, 14, 16, 6}, {16, 38}}}},
        {"scenery band 1 row 2 column 3", "6,100,120,3,1,2,3", -1,
         "6: m_x=100 m_y=120 m_value3=3 m_sheetBand=1 m_sheetRow=2 m_sheetColumn=3",
         {{{88, 105, 24, 24}, {72, 120}}}},
        {"scenery band 0", "6,30,40,9,0,1,0", -1,
         "6: m_x=30 m_y=40 m_value3=9 m_sheetBand=0 m_sheetRow=1 m_sheetColumn=0", {{{18, 25, 24, 24}, {0, 24}}}},
        {"pickup 0", "8,100,100,0", -1, "8: m_x=100 m_y=100 m_sheetCell=0", {{{91, 91, 19, 19}, {0, 46}}}},
        {"pickup 1", "8,100,100,1", -1, "8: m_x=100 m_y=100 m_sheetCell=1", {{{91, 91, 19, 19}, {0, 65}}}},
        {"pickup 2", "8,100,100,2", -1, "8: m_x=100 m_y=100 m_sheetCell=2", {{{91, 91, 19, 19}, {19, 46}}}},
        {"pickup 3", "8,100,100,3", -1, "8: m_x=100 m_y=100 m_sheetCell=3", {{{91, 91, 19, 19}, {19, 65}}}},
        {"pickup -1: division truncates toward zero", "8,100,100,-1", -1, "8: m_x=100 m_y=100 m_sheetCell=-1",
         {{{91, 91, 19, 19}, {0, 27}}}},
        {"switch and vertical bar", "9,50,60,0,4,4,5,7,0,0", -1,
         "9: m_x=50 m_y=60 m_horizontal=0 m_value4=4"
         " m_cellColumn=4 m_cellRow=5 m_value7=7 m_columnOffset=0 m_rowOffset=0",
         {{{46, 56, 8, 8}, {0, 98}}, {{118, 119, 5, 26}, {38, 58}}}},
        {"switch and horizontal bar", "9,50,60,1,4,4,5,7,0,0", -1,
         "9: m_x=50 m_y=60 m_horizontal=1 m_value4=4"
         " m_cellColumn=4 m_cellRow=5 m_value7=7 m_columnOffset=0 m_rowOffset=0",
         {{{46, 56, 8, 8}, {0, 98}}, {{96, 142, 24, 5}, {40, 126}}}},
        {"vertical bar moved by the column offset only", "9,50,60,0,4,2,3,7,1,1", -1,
         "9: m_x=50 m_y=60 m_horizontal=0 m_value4=4"
         " m_cellColumn=2 m_cellRow=3 m_value7=7 m_columnOffset=1 m_rowOffset=1",
         {{{46, 56, 8, 8}, {0, 98}}, {{94, 71, 5, 26}, {38, 58}}}},
        {"any nonzero m_horizontal; bar moved by the row offset only", "9,50,60,-2,4,2,3,7,1,1", -1,
         "9: m_x=50 m_y=60 m_horizontal=-2 m_value4=4"
         " m_cellColumn=2 m_cellRow=3 m_value7=7 m_columnOffset=1 m_rowOffset=1",
         {{{46, 56, 8, 8}, {0, 98}}, {{48, 118, 24, 5}, {40, 126}}}},
        // Fields whose text lies beyond the record's end are 0.
        {"truncated turret", "11,10,20", -1, "11: m_x=10 m_y=20 m_x2=0 m_y2=0",
         {{{-3, 8, 26, 25}, {0, 106}}, {{-7, -4, 13, 8}, {26, 123}}}},
        {"code only", "5", -1, "5: m_x=0 m_y=0", {{{-9, -10, 18, 20}, {0, 0}}}},
        {"exit code only", "1^", -1, "1^: m_x=0 m_y=0", {{{-10, -10, 20, 20}, {12, 84}}}},
        {"platform without decimals", "2,10", -1, "2: m_x=10 m_y=0 m_decimal1=0 m_decimal2=0",
         {{{2, -6, 16, 6}, {16, 38}}}},
        {"record ends on a separator", "8,100,100,", -1, "8: m_x=100 m_y=100 m_sheetCell=0",
         {{{91, 91, 19, 19}, {0, 46}}}},
        // The next record's bytes, the "!" included, must not leak in.
        {"turret followed by a record", "11,10,20!5,1,2", 8, "11: m_x=10 m_y=20 m_x2=0 m_y2=0",
         {{{-3, 8, 26, 25}, {0, 106}}, {{-7, -4, 13, 8}, {26, 123}}}},
        {"digits right behind the record", "5,100,2009", 9, "5: m_x=100 m_y=200", {{{91, 190, 18, 20}, {0, 0}}}},
        {"atof sees only the record", "2,1,2,1.5e3", 9, "2: m_x=1 m_y=2 m_decimal1=1.5 m_decimal2=0",
         {{{-7, -4, 16, 6}, {16, 38}}}},
        {"a length beyond the string's end", std::string("5,100,200\0" "9", 11), 11, "5: m_x=100 m_y=200",
         {{{91, 190, 18, 20}, {0, 0}}}},
    };
    // Every case draws from the same coordinate sheet, so each piece's source can be checked pixel
    // by pixel.
    const wxBitmap sheet = MakeSheet(false);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // With -1 the whole text is the record; otherwise only the first length bytes belong to
        // it, and any later bytes must not change the fields.
        const int length = c.length < 0 ? static_cast<int>(c.text.size()) : c.length;
        const std::unique_ptr<LevelObject> object = ParseRecord(c.text, length);
        // Every record here has a code that selects a kind.
        ASSERT_TRUE(object);
        EXPECT_EQ(DescribeObject(*object), c.fields);

        bool drawn = false;
        const wxImage picture = DrawObject(*object, sheet, drawn);
        EXPECT_TRUE(drawn);
        // For the switch with column 4 and row 5, the vertical bar lands at 118 = 4 * 24 + 22 and
        // 119 = 5 * 24 - 1; an offset of 1 moves the vertical bar 24 pixels along x only and the
        // horizontal bar 24 pixels along y only.
        EXPECT_EQ(FirstDifference(picture, ExpectedPicture(c.pieces)), "");
    }
}

TEST(LevelObjects, PiecesAreCopiedThroughTheSheetMask)
{
    // Every pixel of this sheet is the key colour, so the mask hides all of it.
    const wxBitmap keyedOut = MakeSheet(true);
    for (const char* record : {"5,100,200", "11,10,20,30,40", "9,50,60,1,4,4,5,7,0,0", "6,100,120,3,1,2,3"})
    {
        SCOPED_TRACE(record);
        const std::unique_ptr<LevelObject> object = ParseRecord(record, static_cast<int>(std::strlen(record)));
        bool drawn = false;
        const wxImage picture = DrawObject(*object, keyedOut, drawn);
        EXPECT_TRUE(drawn);
        // Draw still reports success, yet the target must stay plain white.
        EXPECT_EQ(FirstDifference(picture, ExpectedPicture({})), "");
    }
}

TEST(LevelObjects, FailedBlitEndsTheDraw)
{
    // A source DC without a bitmap makes every blit assert and fail, so a
    // second attempted piece would show as a second assertion.
    for (const char* record : {"11,10,20,30,40", "9,50,60,0,4,4,5,7,0,0", "5,100,200", "6,100,120,3,1,2,3"})
    {
        SCOPED_TRACE(record);
        const std::unique_ptr<LevelObject> object = ParseRecord(record, static_cast<int>(std::strlen(record)));
        wxBitmap target = MakeTarget();
        {
            wxMemoryDC targetDC(target);
            wxMemoryDC noSheet;
            ExpectToolkitAssertion expectFailure;
            // Draw returns false, exactly one assertion is counted, so no piece after the first
            // was attempted, and the target is left white.
            EXPECT_FALSE(object->Draw(targetDC, noSheet));
            EXPECT_EQ(expectFailure.Count(), 1);
        }
        EXPECT_EQ(FirstDifference(target.ConvertToImage(), ExpectedPicture({})), "");
    }
}
