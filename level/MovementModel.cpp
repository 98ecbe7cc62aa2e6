/*
 * Turns a level's tile section into open flags and searches it for where the player can go.
 * Explore runs a breadth-first search over standing cells; MovesFrom lists where each walk and
 * jump from one of them ends, and Fall settles every move onto a floor. Reach holds two flag
 * vectors indexed like the tiles. Touched cells are marked as a side effect of listing moves, so
 * they include moves whose ends were already reached.
 */
#include "level/MovementModel.h"

#include <cstring>
#include <deque>
#include <utility>

#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"

namespace
{
constexpr int kInteriorRows = kLastInteriorRow - kFirstInteriorRow + 1;
constexpr char kEmptyTileCharacter = kTileAlphabet[kEmptyCell];
constexpr int kSideways[] = {-1, 1};

bool IsInterior(MovementModel::Cell cell)
{
    return cell.column >= kFirstInteriorColumn && cell.column <= kLastInteriorColumn
        && cell.row >= kFirstInteriorRow && cell.row <= kLastInteriorRow;
}

// The position of an interior cell among the tiles of a level data string.
int TileIndex(MovementModel::Cell cell)
{
    // With 23 interior rows starting at row 1, cell (2, 1) is index 23; CellOfTile maps it back.
    return (cell.column - kFirstInteriorColumn) * kInteriorRows + (cell.row - kFirstInteriorRow);
}

MovementModel::Cell CellOfTile(int index)
{
    return {kFirstInteriorColumn + index / kInteriorRows, kFirstInteriorRow + index % kInteriorRows};
}

MovementModel::Cell Above(MovementModel::Cell cell, int rows = 1)
{
    return {cell.column, cell.row - rows};
}

MovementModel::Cell Below(MovementModel::Cell cell)
{
    return {cell.column, cell.row + 1};
}

MovementModel::Cell Beside(MovementModel::Cell cell, int columns)
{
    return {cell.column + columns, cell.row};
}
} // namespace

bool MovementModel::Reach::IsReached(Cell cell) const
{
    return IsInterior(cell) && m_reached[TileIndex(cell)];
}

bool MovementModel::Reach::IsTouched(Cell cell) const
{
    return IsInterior(cell) && m_touched[TileIndex(cell)];
}

std::vector<MovementModel::Cell> MovementModel::Reach::ReachedCells() const
{
    std::vector<Cell> cells;
    for (int index = 0; index < kInteriorCellCount; ++index)
        if (m_reached[index])
            cells.push_back(CellOfTile(index));
    return cells;
}

MovementModel::MovementModel(std::vector<bool> open, int jumpHeight, int jumpReach)
    : m_open(std::move(open)), m_jumpHeight(jumpHeight), m_jumpReach(jumpReach)
{
    // Pads a short vector with closed cells and cuts a long one, so every index below
    // kInteriorCellCount is valid.
    m_open.resize(kInteriorCellCount, false);
}

std::optional<MovementModel> MovementModel::FromTiles(std::string_view levelData, int jumpHeight, int jumpReach)
{
    if (levelData.size() < static_cast<std::size_t>(kInteriorCellCount))
        return std::nullopt;
    std::vector<bool> open(kInteriorCellCount);
    for (int index = 0; index < kInteriorCellCount; ++index)
    {
        const char tile = levelData[index];
        // strchr would also find the alphabet's terminating NUL.
        if (tile == '\0' || std::strchr(kTileAlphabet, tile) == nullptr)
            return std::nullopt;
        // Any other tile of the alphabet counts as a wall; bytes after the tile section, such as
        // object records, are never read.
        open[index] = tile == kEmptyTileCharacter;
    }
    return MovementModel(std::move(open), jumpHeight, jumpReach);
}

bool MovementModel::IsOpen(Cell cell) const
{
    return IsInterior(cell) && m_open[TileIndex(cell)];
}

bool MovementModel::IsStanding(Cell cell) const
{
    // Below the bottom interior row lies border, which is never open, so every open cell of that
    // row stands.
    return IsOpen(cell) && !IsOpen(Below(cell));
}

std::vector<MovementModel::Cell> MovementModel::StandingCells() const
{
    std::vector<Cell> cells;
    for (int index = 0; index < kInteriorCellCount; ++index)
        if (IsStanding(CellOfTile(index)))
            cells.push_back(CellOfTile(index));
    return cells;
}

// from must be open: each step down happens only while the cell below is open, so every index
// stays in the interior and the loop ends at the border at the latest.
MovementModel::Cell MovementModel::Fall(Cell from, Reach& reach) const
{
    Cell cell = from;
    reach.m_touched[TileIndex(cell)] = true;
    while (!IsStanding(cell))
    {
        cell = Below(cell);
        reach.m_touched[TileIndex(cell)] = true;
    }
    return cell;
}

std::vector<MovementModel::Cell> MovementModel::MovesFrom(Cell stand, Reach& reach) const
{
    std::vector<Cell> ends;
    // Walks left, then right; ends may repeat, and Explore drops the repeats.
    for (int side : kSideways)
        if (IsOpen(Beside(stand, side)))
            ends.push_back(Fall(Beside(stand, side), reach));

    for (int rise = 1; rise <= m_jumpHeight; ++rise)
    {
        const Cell top = Above(stand, rise);
        // A closed cell above caps the jump: no higher rise is tried.
        if (!IsOpen(top))
            break;
        reach.m_touched[TileIndex(top)] = true;
        // Stopping at the top of the jump lands back where it began; only a
        // flight sideways can end somewhere new.
        for (int side : kSideways)
        {
            for (int step = 1; step <= m_jumpReach; ++step)
            {
                const Cell flight = Beside(top, side * step);
                if (!IsOpen(flight))
                    break;
                // With the default height and reach of 3, one cell yields up to 18 jump ends plus
                // 2 walk ends.
                ends.push_back(Fall(flight, reach));
            }
        }
    }
    return ends;
}

MovementModel::Reach MovementModel::Explore(Cell start) const
{
    Reach reach;
    reach.m_reached.assign(kInteriorCellCount, false);
    reach.m_touched.assign(kInteriorCellCount, false);
    if (!IsOpen(start))
        return reach;

    // A breadth-first search over the standing cells.
    std::deque<Cell> pending;
    const Cell first = Fall(start, reach);
    reach.m_reached[TileIndex(first)] = true;
    pending.push_back(first);
    while (!pending.empty())
    {
        const Cell stand = pending.front();
        pending.pop_front();
        for (const Cell& end : MovesFrom(stand, reach))
        {
            // Marking on enqueue puts each standing cell in the queue once, so the search ends
            // after at most kInteriorCellCount cells.
            if (!reach.m_reached[TileIndex(end)])
            {
                reach.m_reached[TileIndex(end)] = true;
                pending.push_back(end);
            }
        }
    }
    return reach;
}
