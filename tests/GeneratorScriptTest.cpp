/*
 * Runs the bundled generator through ScriptHost with a recording display and checks the levels it
 * shows. Generate writes a wrapper script for each run and keeps the shown levels, names, overlays
 * and error text in a GeneratorRun; the hundred seeds under Generate New Level are run once per
 * process and shared by most tests. Each final level is checked twice: as text by FormProblem and
 * Records, and as a model through LevelMap, MovementModel and a breadth-first search over open
 * cells. Wall joins are judged against edge shading read once from the synthesised tile atlas.
 */
#include <algorithm>
#include <cctype>
#include <cstring>
#include <deque>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/string.h>

#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"
#include "level/LevelMap.h"
#include "level/MovementModel.h"
#include "level/ObjectKinds.h"
#include "level/PlacedObject.h"
#include "level/SpriteSheetLayout.h"
#include "render/TileAtlas.h"
#include "script/ScriptHost.h"
#include "tests/RecordingDisplay.h"
#include "tests/TestSupport.h"

// The bundled generator, lua/generator.lua, run for real in the script host
// over many seeds, and its levels held against what it promises: well-formed
// level data, one connected cave, a level that the player can get through
// under the movement model, objects out of the rock, smooth walls whose
// tiles meet, a level of its own for every seed and the same level again for
// the same seed. A small script sets the seed and turns the pacing off, then
// runs the real file.

namespace
{
using Cell = MovementModel::Cell;

// A hundred seeds are run, and at least 95 of their tile layouts must differ, so up to five
// repeats are tolerated.
constexpr int kSeedCount = 100;
constexpr int kLeastDifferentLayouts = 95;
// Slow runs use seeds 1 to 10 and must yield between 15 and 60 stages each, the returned level not
// counted.
constexpr int kSlowSeedCount = 10;
constexpr int kLeastSlowYields = 15;
constexpr int kMostSlowYields = 60;
// Open cells must make up 35 to 60 percent of the interior.
constexpr double kLeastOpenShare = 0.35;
constexpr double kMostOpenShare = 0.60;
// The four pickups: health, speed, shield and bonus.
constexpr int kPickupKinds = 4;

// Records, besides what RecordingDisplay keeps, the overlay text that was
// in force when each level was shown.
class StageRecorder : public RecordingDisplay
{
public:
    // One entry per level shown, in step with levels: the overlay last set when that level came.
    std::vector<std::string> overlayShownWith;

    bool ApplyLevelData(const char* levelData) override
    {
        // overlays, kept by the base class, lists each overlay set so far; its last entry is the
        // one in force, and "" stands for none yet.
        overlayShownWith.push_back(overlays.empty() ? "" : overlays.back());
        // The base class still records the level itself.
        return RecordingDisplay::ApplyLevelData(levelData);
    }
};

// One run of the generator: its seed, its error text and everything it showed.
struct GeneratorRun
{
    int seed = 0;
    std::string error;
    StageRecorder display;

    // The last level shown; empty when none was.
    std::string Final() const { return display.levels.empty() ? std::string() : display.levels.back(); }
};

// An AssertionResult puts the script's error text into the failure message; a run that showed no
// level fails as well, even without an error.
testing::AssertionResult Succeeded(const GeneratorRun& run)
{
    if (!run.error.empty())
        return testing::AssertionFailure() << run.error;
    if (run.display.levels.empty())
        return testing::AssertionFailure() << "no level shown";
    return testing::AssertionSuccess();
}

// A fresh temporary directory, host and fake clock for every call, so runs share no state.
GeneratorRun Generate(int seed, bool slowly)
{
    TempDir dir;
    const std::string wrapper = dir.File("seeded_generator.lua");
    // The source directory is joined into the Lua string at compile time, so it must hold no quote
    // or backslash; SEED and NO_PACING are set as globals before the real file runs.
    WriteFileBytes(wrapper, "SEED = " + std::to_string(seed) + "\nNO_PACING = true\ndofile(\"" VELLMORA_SOURCE_DIR
                                                                "/lua/generator.lua\")\n");
    GeneratorRun run;
    run.seed = seed;
    FakeScriptClock clock;
    ScriptHost host(clock);
    // Run only follows a successful Load; either way the host's error text is kept, and Succeeded
    // takes an empty one as success.
    if (host.Load(wrapper.c_str(), &run.display))
    {
        // Feedback speed 1 is what Generate Slowly uses.
        if (slowly)
            host.SetFeedbackSpeed(1);
        host.Run(&run.display);
    }
    run.error = wxString(host.GetErrorText()).utf8_string();
    return run;
}

// The runs of seeds 1 to 100 under "Generate New Level", made once per test
// process.
const std::vector<GeneratorRun>& RunsOfManySeeds()
{
    // A function-local static is made on first use only, so the hundred runs are paid for once
    // however many tests read them.
    static const std::vector<GeneratorRun> runs = [] {
        std::vector<GeneratorRun> made;
        for (int seed = 1; seed <= kSeedCount; ++seed)
            made.push_back(Generate(seed, false));
        return made;
    }();
    return runs;
}

// Splits the object section, everything after the tiles and their '|', at kRecordSeparator; empty
// when nothing follows the '|'.
std::vector<std::string> Records(const std::string& data)
{
    std::vector<std::string> records;
    const std::size_t objects = kInteriorCellCount + 1;
    if (data.size() <= objects)
        return records;
    std::size_t start = objects;
    for (;;)
    {
        // With no separator left, end is npos and substr clamps the length, so the last record
        // runs to the end; with '!' as separator, "…|a!b" gives "a" then "b", and a trailing
        // separator gives a final empty record.
        const std::size_t end = data.find(kRecordSeparator, start);
        records.push_back(data.substr(start, end - start));
        if (end == std::string::npos)
            return records;
        start = end + 1;
    }
}

// What is wrong with the form of a level data string; empty when nothing.
std::string FormProblem(const std::string& data)
{
    // The string must hold every tile plus the mark after them.
    if (data.size() <= static_cast<std::size_t>(kInteriorCellCount))
        return "it ends inside its tiles";
    for (int index = 0; index < kInteriorCellCount; ++index)
        if (data[index] == '\0' || std::strchr(kTileAlphabet, data[index]) == nullptr)
            return "byte " + std::to_string(index) + " is no tile character";
    if (data[kInteriorCellCount] != kObjectSectionMark)
        return "no '|' after the tiles";
    // Integer fields allow a sign but no point; decimal fields allow an optional fraction.
    const std::regex integer("-?[0-9]+");
    const std::regex decimal("-?[0-9]+(\\.[0-9]+)?");
    for (const std::string& record : Records(data))
    {
        // The kind is found from the record's leading code; a record matching no kind is a
        // problem.
        const ObjectKind* kind = FindObjectKind(record.c_str());
        if (kind == nullptr)
            return "record of no kind: '" + record + "'";
        const std::size_t codeLength = std::strlen(kind->code);
        const std::size_t prefix = static_cast<std::size_t>(kind->prefixLength);
        // When the prefix reaches past the code, the byte right after the code must be ','.
        if (record.size() < prefix || (prefix > codeLength && record[codeLength] != ','))
            return "no separator after the code: '" + record + "'";
        std::vector<std::string> fields;
        // Fields start after the prefix and are split at every comma; the text after the last
        // comma is the final field, so "a,b" gives two fields and a trailing comma an empty last
        // one.
        std::size_t start = prefix;
        for (std::size_t comma; (comma = record.find(',', start)) != std::string::npos; start = comma + 1)
            fields.push_back(record.substr(start, comma - start));
        fields.push_back(record.substr(start));
        if (fields.size() != kind->fields.size())
            return "wrong number of fields: '" + record + "'";
        for (std::size_t field = 0; field < fields.size(); ++field)
        {
            const bool isInteger = kind->fields[field].type == FieldType::Integer;
            if (!std::regex_match(fields[field], isInteger ? integer : decimal))
                return "malformed field " + std::string(kind->fields[field].name) + ": '" + record + "'";
        }
    }
    return "";
}

// A generated level read back into the model, with its objects by kind.
struct Level
{
    // value() assumes FromTiles accepted the tiles; the map then parses the same string for its
    // tiles and objects.
    explicit Level(const std::string& data) : model(MovementModel::FromTiles(data).value())
    {
        map.ParseLevelData(data.c_str());
    }

    // Cells off the grid count as shut, which keeps every search inside it; open means an empty
    // tile.
    bool IsOpen(Cell cell) const
    {
        return cell.column >= 0 && cell.column < kGridColumns && cell.row >= 0 && cell.row < kGridRows
            && map.GetTile(cell.column, cell.row) == kEmptyCell;
    }

    // Objects that are not PlacedObject are skipped; kinds are matched by name.
    std::vector<const PlacedObject*> OfKind(const char* name) const
    {
        std::vector<const PlacedObject*> found;
        for (const auto& object : map.GetObjects())
        {
            const auto* placed = dynamic_cast<const PlacedObject*>(object.get());
            if (placed != nullptr && std::strcmp(placed->GetKind().name, name) == 0)
                found.push_back(placed);
        }
        return found;
    }

    LevelMap map;
    MovementModel model;
};

int Field(const PlacedObject& object, const char* name)
{
    return object.GetInteger(object.GetKind().FieldIndex(name));
}

// Pixels to cells by integer division: x equal to 2 * kCellSize + 3 lies in column 2.
Cell CellOfPoint(int x, int y)
{
    return {x / kCellSize, y / kCellSize};
}

Cell CellOf(const PlacedObject& object)
{
    return CellOfPoint(Field(object, "m_x"), Field(object, "m_y"));
}

std::string Describe(Cell cell)
{
    return std::to_string(cell.column) + "," + std::to_string(cell.row);
}

// Steps through open cells, side by side, from start to every open cell;
// -1 where the way is shut.
std::vector<int> OpenDistances(const Level& level, Cell start)
{
    // Indexed by CellIndex over the whole grid; -1 marks a cell not yet reached.
    std::vector<int> distance(kCellCount, -1);
    std::deque<Cell> pending{start};
    // The start gets 0 even when it is not open itself.
    distance[CellIndex(start.column, start.row)] = 0;
    const Cell steps[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    while (!pending.empty())
    {
        const Cell cell = pending.front();
        pending.pop_front();
        for (const Cell& step : steps)
        {
            const Cell next{cell.column + step.column, cell.row + step.row};
            // IsOpen also rejects cells off the grid, so CellIndex only sees valid cells; in
            // breadth-first order the first distance a cell gets is its shortest.
            if (level.IsOpen(next) && distance[CellIndex(next.column, next.row)] < 0)
            {
                distance[CellIndex(next.column, next.row)] = distance[CellIndex(cell.column, cell.row)] + 1;
                pending.push_back(next);
            }
        }
    }
    return distance;
}

// Column-major, the same order as the data string, so the first entry is the smallest open row of
// the first column that has an open cell.
std::vector<Cell> OpenCells(const Level& level)
{
    std::vector<Cell> cells;
    for (int column = kFirstInteriorColumn; column <= kLastInteriorColumn; ++column)
        for (int row = kFirstInteriorRow; row <= kLastInteriorRow; ++row)
            if (level.IsOpen({column, row}))
                cells.push_back({column, row});
    return cells;
}

// Which halves of each side of an atlas tile are dark, read from the atlas
// itself: the outermost pixels of each half, dark when most of them are
// at least half covered. Sides in the order top, right, bottom, left; the
// top and bottom read from left to right, the sides from top to bottom.
using TileEdges = std::vector<std::pair<bool, bool>>;

// Looks at half a side: half pixels from (fromX, fromY) in the tile, stepping by (stepX, stepY);
// tiles are stacked down the atlas, kCellSize rows each.
bool MostlyDark(const wxImage& atlas, int tile, int fromX, int fromY, int stepX, int stepY)
{
    // The shade ramp loses 5 of red per step; half covered is step 8.
    const int halfShadeRed = kBackgroundRed - 5 * (kShadeCount - 1) / 2;
    int dark = 0;
    const int half = kCellSize / 2;
    for (int n = 0; n < half; ++n)
    {
        const int x = fromX + n * stepX;
        const int y = tile * kCellSize + fromY + n * stepY;
        // The background shade is transparent, and reads back in the
        // mask's colour, whatever that is.
        if (!atlas.IsTransparent(x, y) && atlas.GetRed(x, y) <= halfShadeRed)
            ++dark;
    }
    // Dark only when more than half of the pixels are; an even split counts as light.
    return 2 * dark > half;
}

// Each side's two halves begin at 0 and at half along it; the right and bottom sides use the last
// pixel column or row.
TileEdges EdgesOf(const wxImage& atlas, int tile)
{
    const int last = kCellSize - 1;
    const int half = kCellSize / 2;
    return {
        {MostlyDark(atlas, tile, 0, 0, 1, 0), MostlyDark(atlas, tile, half, 0, 1, 0)},
        {MostlyDark(atlas, tile, last, 0, 0, 1), MostlyDark(atlas, tile, last, half, 0, 1)},
        {MostlyDark(atlas, tile, 0, last, 1, 0), MostlyDark(atlas, tile, half, last, 1, 0)},
        {MostlyDark(atlas, tile, 0, 0, 0, 1), MostlyDark(atlas, tile, 0, half, 0, 1)},
    };
}

const std::vector<TileEdges>& AtlasEdges()
{
    // Made once; a failed synthesis is recorded in whichever test asks first. Indexed by tile
    // number, as GetTile returns them.
    static const std::vector<TileEdges> edges = [] {
        wxBitmap bitmap;
        EXPECT_TRUE(SynthesiseTileAtlas(bitmap));
        const wxImage atlas = bitmap.ConvertToImage();
        std::vector<TileEdges> made;
        for (int tile = 0; tile < kAtlasTileCount; ++tile)
            made.push_back(EdgesOf(atlas, tile));
        return made;
    }();
    return edges;
}
} // namespace

// Every seed shows one level whose text is well formed, whose tiles the map holds as written, and
// whose records each became an object.
TEST(GeneratorScript, ShowsOneWellFormedLevelPerRun)
{
    for (const GeneratorRun& run : RunsOfManySeeds())
    {
        SCOPED_TRACE(testing::Message() << "seed " << run.seed);
        // An ASSERT inside the loop stops the whole test at the first failing seed.
        ASSERT_TRUE(Succeeded(run));
        // Without FEEDBACK_SPEED the script yields nothing: the only level
        // shown is the one it returns.
        ASSERT_EQ(run.display.levels.size(), 1u);
        EXPECT_EQ(FormProblem(run.Final()), "");

        // The model holds every tile as written, and an object per record.
        const Level level(run.Final());
        for (int index = 0; index < kInteriorCellCount; ++index)
        {
            // Column-major, as in the data string.
            const int column = kFirstInteriorColumn + index / (kLastInteriorRow - kFirstInteriorRow + 1);
            const int row = kFirstInteriorRow + index % (kLastInteriorRow - kFirstInteriorRow + 1);
            EXPECT_EQ(kTileAlphabet[level.map.GetTile(column, row)], run.Final()[index]) << Describe({column, row});
        }
        EXPECT_EQ(level.map.GetObjects().size(), Records(run.Final()).size());
    }
}

// The open cells form one region, all reached from the first, and cover between kLeastOpenShare
// and kMostOpenShare of the interior.
TEST(GeneratorScript, CaveIsOneConnectedRegionWithinTheOpenLimits)
{
    for (const GeneratorRun& run : RunsOfManySeeds())
    {
        SCOPED_TRACE(testing::Message() << "seed " << run.seed);
        ASSERT_TRUE(Succeeded(run));
        const Level level(run.Final());
        const std::vector<Cell> open = OpenCells(level);
        ASSERT_FALSE(open.empty());
        const std::vector<int> distance = OpenDistances(level, open.front());
        for (const Cell& cell : open)
            EXPECT_GE(distance[CellIndex(cell.column, cell.row)], 0) << "cut off: " << Describe(cell);
        const double share = static_cast<double>(open.size()) / kInteriorCellCount;
        EXPECT_GE(share, kLeastOpenShare);
        EXPECT_LE(share, kMostOpenShare);
    }
}

// Exactly one start and one exit, both standing places; from the start the movement model reaches
// the exit and touches every gem, key and pickup, and every slime is on a standing cell.
TEST(GeneratorScript, PlayerReachesTheExitAndTouchesEveryItem)
{
    for (const GeneratorRun& run : RunsOfManySeeds())
    {
        SCOPED_TRACE(testing::Message() << "seed " << run.seed);
        ASSERT_TRUE(Succeeded(run));
        const Level level(run.Final());
        const auto starts = level.OfKind("start");
        const auto exits = level.OfKind("exit");
        ASSERT_EQ(starts.size(), 1u);
        ASSERT_EQ(exits.size(), 1u);
        const Cell start = CellOf(*starts.front());
        ASSERT_TRUE(level.model.IsStanding(start)) << Describe(start);

        // Explored once from the start, then queried for each object.
        const MovementModel::Reach reach = level.model.Explore(start);
        const Cell exit = CellOf(*exits.front());
        EXPECT_TRUE(level.model.IsStanding(exit)) << Describe(exit);
        EXPECT_TRUE(reach.IsReached(exit)) << Describe(exit);
        for (const char* item : {"gem", "key", "pickup"})
        {
            EXPECT_FALSE(level.OfKind(item).empty()) << item;
            for (const PlacedObject* object : level.OfKind(item))
                EXPECT_TRUE(reach.IsTouched(CellOf(*object))) << item << " at " << Describe(CellOf(*object));
        }
        for (const PlacedObject* slime : level.OfKind("slime"))
            EXPECT_TRUE(level.model.IsStanding(CellOf(*slime))) << Describe(CellOf(*slime));
    }
}

// The start and exit lie, along open cells, at least half the longest shortest path between any
// two open cells apart.
TEST(GeneratorScript, StartAndExitLieHalfTheLongestPathApart)
{
    for (const GeneratorRun& run : RunsOfManySeeds())
    {
        SCOPED_TRACE(testing::Message() << "seed " << run.seed);
        ASSERT_TRUE(Succeeded(run));
        const Level level(run.Final());
        int longest = 0;
        // A search from every open cell, so the cost grows with the square of the open cells.
        for (const Cell& from : OpenCells(level))
            for (int steps : OpenDistances(level, from))
                longest = std::max(longest, steps);
        const Cell start = CellOf(*level.OfKind("start").at(0));
        const Cell exit = CellOf(*level.OfKind("exit").at(0));
        // -1 when the exit is cut off, which fails the check below.
        const int apart = OpenDistances(level, start)[CellIndex(exit.column, exit.row)];
        EXPECT_GE(2 * apart, longest) << "start " << Describe(start) << ", exit " << Describe(exit);
    }
}

TEST(GeneratorScript, NoObjectLiesInsideAWall)
{
    // Loaded from the working directory; its size gives how many columns and bands of scenery
    // sprites exist, each band kSceneryBandRows sprites high.
    wxImage scenerySheet;
    ASSERT_TRUE(scenerySheet.LoadFile("objects2.png"));
    const int sceneryColumns = scenerySheet.GetWidth() / kScenerySprite.width;
    const int sceneryBands = scenerySheet.GetHeight() / (kScenerySprite.height * kSceneryBandRows);

    for (const GeneratorRun& run : RunsOfManySeeds())
    {
        SCOPED_TRACE(testing::Message() << "seed " << run.seed);
        ASSERT_TRUE(Succeeded(run));
        const Level level(run.Final());
        for (const auto& object : level.map.GetObjects())
        {
            const auto& placed = dynamic_cast<const PlacedObject&>(*object);
            SCOPED_TRACE(placed.GetKind().name);
            EXPECT_TRUE(level.IsOpen(CellOf(placed))) << Describe(CellOf(placed));
        }
        for (const PlacedObject* turret : level.OfKind("turret"))
            EXPECT_TRUE(level.IsOpen(CellOfPoint(Field(*turret, "m_x2"), Field(*turret, "m_y2"))));
        for (const PlacedObject* gate : level.OfKind("switch and gate"))
        {
            // The bar lies on the boundary between two cells, and both are
            // open: it stands across a passage.
            const bool horizontal = Field(*gate, "m_horizontal") != 0;
            // A horizontal bar lies between near and the cell below it, a vertical one between
            // near and the cell to its right; the offsets choose which cell is near.
            const Cell near{Field(*gate, "m_cellColumn") + (horizontal ? 0 : Field(*gate, "m_columnOffset")),
                            Field(*gate, "m_cellRow") + (horizontal ? Field(*gate, "m_rowOffset") : 0)};
            const Cell far{near.column + (horizontal ? 0 : 1), near.row + (horizontal ? 1 : 0)};
            EXPECT_TRUE(level.IsOpen(near) && level.IsOpen(far)) << Describe(near) << " " << Describe(far);
        }
        for (const PlacedObject* scenery : level.OfKind("scenery"))
        {
            // The picture stands on its point, which lies on a floor.
            const Cell cell = CellOf(*scenery);
            EXPECT_TRUE(level.model.IsStanding(cell)) << Describe(cell);
            // The point lies on the bottom pixel row of its cell.
            EXPECT_EQ(Field(*scenery, "m_y") % kCellSize, kCellSize - 1) << Describe(cell);
            EXPECT_GE(Field(*scenery, "m_sheetBand"), 0);
            EXPECT_LT(Field(*scenery, "m_sheetBand"), sceneryBands);
            EXPECT_GE(Field(*scenery, "m_sheetRow"), 0);
            EXPECT_LT(Field(*scenery, "m_sheetRow"), kSceneryBandRows);
            EXPECT_GE(Field(*scenery, "m_sheetColumn"), 0);
            EXPECT_LT(Field(*scenery, "m_sheetColumn"), sceneryColumns);
        }
        for (const PlacedObject* pickup : level.OfKind("pickup"))
        {
            EXPECT_GE(Field(*pickup, "m_sheetCell"), 0);
            EXPECT_LT(Field(*pickup, "m_sheetCell"), kPickupKinds);
        }
    }
}

TEST(GeneratorScript, WallTilesMeetTheirNeighbours)
{
    const std::vector<TileEdges>& edges = AtlasEdges();
    // Neighbours in the order of the sides: above, right, below, left.
    const Cell sides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    for (const GeneratorRun& run : RunsOfManySeeds())
    {
        SCOPED_TRACE(testing::Message() << "seed " << run.seed);
        ASSERT_TRUE(Succeeded(run));
        const Level level(run.Final());
        for (int column = kFirstInteriorColumn; column <= kLastInteriorColumn; ++column)
        {
            for (int row = kFirstInteriorRow; row <= kLastInteriorRow; ++row)
            {
                const int tile = level.map.GetTile(column, row);
                if (tile == kEmptyCell)
                    continue;
                for (int side = 0; side < 4; ++side)
                {
                    const Cell next{column + sides[side].column, row + sides[side].row};
                    // Interior cells at the edge have border cells as neighbours, still on the
                    // grid.
                    const int neighbour = level.map.GetTile(next.column, next.row);
                    // Where two walls meet, each shows rock exactly where
                    // the other does; against open air anything goes.
                    if (neighbour == kEmptyCell)
                        continue;
                    // (side + 2) % 4 is the facing side: top meets the neighbour's bottom, right
                    // meets its left. Both sides of a facing pair are read in the same direction,
                    // so their halves line up one to one.
                    EXPECT_EQ(edges[tile][side], edges[neighbour][(side + 2) % 4])
                        << kTileAlphabet[tile] << " at " << Describe({column, row}) << " against "
                        << kTileAlphabet[neighbour] << " at " << Describe(next);
                }
            }
        }
    }
}

// The seeds give mostly different layouts, and one seed run twice gives the same level and names.
TEST(GeneratorScript, SeedsGiveDifferentLayoutsAndOneSeedTheSameLevel)
{
    std::set<std::string> layouts;
    for (const GeneratorRun& run : RunsOfManySeeds())
    {
        ASSERT_TRUE(Succeeded(run)) << "seed " << run.seed;
        // Only the tile part is compared; objects may differ on an equal layout.
        layouts.insert(run.Final().substr(0, kInteriorCellCount));
    }
    EXPECT_GE(layouts.size(), static_cast<std::size_t>(kLeastDifferentLayouts));

    // Seeds outside the shared hundred as well; two fresh runs of each must agree.
    for (int seed : {1, 48213, 99999})
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const GeneratorRun first = Generate(seed, false);
        const GeneratorRun again = Generate(seed, false);
        ASSERT_TRUE(Succeeded(first));
        EXPECT_EQ(again.Final(), first.Final());
        EXPECT_EQ(again.display.names, first.display.names);
    }
}

// Names never hold the entry's field marks, the last one ends with the seed, and the author is
// never set.
TEST(GeneratorScript, NamesTheLevelWithItsSeedAndLeavesTheAuthor)
{
    for (const GeneratorRun& run : RunsOfManySeeds())
    {
        SCOPED_TRACE(testing::Message() << "seed " << run.seed);
        ASSERT_TRUE(Succeeded(run));
        ASSERT_FALSE(run.display.names.empty());
        // "#" and "$" separate the fields of a userlevels.txt entry.
        for (const std::string& name : run.display.names)
            EXPECT_EQ(name.find_first_of("#$"), std::string::npos) << name;
        const std::string seedMark = "(seed " + std::to_string(run.seed) + ")";
        const std::string& name = run.display.names.back();
        // Longer than the mark plus one, so at least two characters come before it.
        EXPECT_GT(name.size(), seedMark.size() + 1);
        EXPECT_EQ(name.substr(name.size() - seedMark.size()), seedMark);
        EXPECT_TRUE(run.display.authors.empty());
    }
}

// Slow runs yield a bounded number of well-formed stages whose overlays show letters, digits and
// marks, and end on the same level as a run without stages.
TEST(GeneratorScript, SlowRunShowsEveryStageAndEndsWithoutOverlay)
{
    for (int seed = 1; seed <= kSlowSeedCount; ++seed)
    {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const GeneratorRun run = Generate(seed, true);
        ASSERT_TRUE(Succeeded(run));
        const std::vector<std::string>& levels = run.display.levels;
        // Every display but the last comes from a yield.
        const int yields = static_cast<int>(levels.size()) - 1;
        EXPECT_GE(yields, kLeastSlowYields);
        EXPECT_LE(yields, kMostSlowYields);
        for (const std::string& level : levels)
            EXPECT_EQ(FormProblem(level), "");

        // The stages explain themselves in overlay texts of one character
        // per interior cell: region letters, distance digits, and marks of
        // where the player gets to.
        bool letters = false, digits = false, marks = false;
        for (const std::string& overlay : run.display.overlayShownWith)
        {
            if (overlay.empty())
                continue;
            EXPECT_EQ(overlay.size(), static_cast<std::size_t>(kInteriorCellCount));
            // An all-blank overlay passes both all_of tests, so it is kept from counting as
            // letters or digits.
            const bool blank = overlay.find_first_not_of(' ') == std::string::npos;
            letters = letters || (!blank && std::all_of(overlay.begin(), overlay.end(), [](char c) {
                                      return c == ' ' || (c >= 'A' && c <= 'Z');
                                  }));
            digits = digits || (!blank && std::all_of(overlay.begin(), overlay.end(), [](char c) {
                                     return c == ' ' || (c >= '0' && c <= '9');
                                 }));
            // A mark is any character that is neither a space nor a letter or digit.
            marks = marks || std::any_of(overlay.begin(), overlay.end(), [](char c) {
                        return c != ' ' && !std::isalnum(static_cast<unsigned char>(c));
                    });
        }
        EXPECT_TRUE(letters);
        EXPECT_TRUE(digits);
        EXPECT_TRUE(marks);
        // The returned level is shown with no overlay in force.
        EXPECT_EQ(run.display.overlayShownWith.back(), "");
        EXPECT_TRUE(run.display.authors.empty());

        // Showing the work does not change the work.
        EXPECT_EQ(run.Final(), Generate(seed, false).Final());
    }
}
