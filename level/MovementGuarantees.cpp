/*
 * Checks a level data string against the movement promises by reading it twice: as tiles into a
 * MovementModel, and as objects whose pixel points become cells. A failed model, a missing start
 * or a start off the floor ends the check with that one sentence alone, since there is nothing to
 * explore from. Otherwise one exploration from the start judges the exit, then each pickup and
 * slime in record order.
 */
#include "level/MovementGuarantees.h"

#include <cstring>
#include <optional>

#include "level/LevelGeometry.h"
#include "level/LevelMap.h"
#include "level/MovementModel.h"
#include "level/ObjectKinds.h"
#include "level/PlacedObject.h"

namespace
{
struct PlacedPoint
{
    std::string code;
    MovementModel::Cell cell;
};

// The cell under a point of the map; points left of or above the map land
// outside the interior, like the border.
int CellOf(int pixel)
{
    // Division truncates toward zero, so without this test a point a few pixels left of the map
    // would land in column 0 rather than -1.
    return pixel < 0 ? -1 : pixel / kCellSize;
}

// Only PlacedObject instances count; fields 0 and 1 are the x and y of every kind, in pixels.
std::vector<PlacedPoint> PointsOf(const char* levelData)
{
    LevelMap map;
    map.ParseLevelData(levelData);
    std::vector<PlacedPoint> points;
    for (const auto& object : map.GetObjects())
        if (const auto* placed = dynamic_cast<const PlacedObject*>(object.get()))
            points.push_back({placed->GetKind().code, {CellOf(placed->GetInteger(0)), CellOf(placed->GetInteger(1))}});
    return points;
}

std::string Where(const MovementModel::Cell& cell)
{
    return "cell (" + std::to_string(cell.column) + ", " + std::to_string(cell.row) + ")";
}

// Returns the first match only, so a second start or exit is never checked.
std::optional<MovementModel::Cell> FirstOf(const std::vector<PlacedPoint>& points, const char* code)
{
    for (const PlacedPoint& point : points)
        if (point.code == code)
            return point.cell;
    return std::nullopt;
}

bool IsPickedUp(const std::string& code)
{
    return code == "0" || code == "12" || code == "8";
}
} // namespace

std::vector<std::string> CheckMovementGuarantees(const char* levelData)
{
    const std::optional<MovementModel> model = MovementModel::FromTiles(levelData);
    if (!model)
        return {"the level has fewer than 713 tile characters"};
    const std::vector<PlacedPoint> points = PointsOf(levelData);
    const std::optional<MovementModel::Cell> start = FirstOf(points, "5");
    if (!start)
        return {"the level has no start"};
    if (!model->IsStanding(*start))
        return {"the start at " + Where(*start) + " does not stand on a floor"};

    std::vector<std::string> faults;
    const MovementModel::Reach reach = model->Explore(*start);
    const std::optional<MovementModel::Cell> exit = FirstOf(points, "1^");
    if (!exit)
        faults.push_back("the level has no exit");
    else if (!model->IsStanding(*exit) || !reach.IsReached(*exit))
        faults.push_back("the exit at " + Where(*exit) + " cannot be reached from the start");
    for (const PlacedPoint& point : points)
    {
        // Touched, not reached: a pickup hanging in the air counts when a jump or fall passes
        // through its cell.
        if (IsPickedUp(point.code) && !reach.IsTouched(point.cell))
            faults.push_back("the object " + point.code + " at " + Where(point.cell) + " cannot be picked up");
        if (point.code == "3" && !model->IsStanding(point.cell))
            faults.push_back("the slime at " + Where(point.cell) + " does not stand on a floor");
    }
    return faults;
}
