#pragma once

#include <optional>
#include <string_view>
#include <vector>

// How the player gets around a level: the movement model that the bundled
// generator promises its levels satisfy, for tests and level checks to hold
// a level against.
//
// The player fills one cell, and a cell is open when its tile is the empty
// one ("0"). The player stands in an open cell whose cell below is not open:
// a wall of any shape, or the border. From where it stands it walks one cell
// sideways, or jumps: straight up through at most jumpHeight open cells,
// then sideways through at most jumpReach open cells at that height, and it
// may stop anywhere along the way. After a walk or a jump it falls straight
// down until it stands. A cell is touched when the player's body passes
// through it on the way.
class MovementModel
{
public:
    static constexpr int kDefaultJumpHeight = 3;
    static constexpr int kDefaultJumpReach = 3;

    // A cell of the map grid: the interior is columns 1 to 31 and rows 1 to
    // 23; everything around it is border.
    struct Cell
    {
        int column;
        int row;
        bool operator==(const Cell& other) const { return column == other.column && row == other.row; }
    };

    // What the player can get to from one start.
    class Reach
    {
    public:
        // The standing cells that the player gets to, the start's own
        // standing cell included.
        bool IsReached(Cell cell) const;
        // The cells that the player's body passes through.
        bool IsTouched(Cell cell) const;
        std::vector<Cell> ReachedCells() const;

    private:
        friend class MovementModel;
        std::vector<bool> m_reached;
        std::vector<bool> m_touched;
    };

    // open holds one flag per interior cell, in the order of a level data
    // string's tiles: column by column, each column from the top down. Any
    // flags missing at the end count as not open.
    explicit MovementModel(std::vector<bool> open, int jumpHeight = kDefaultJumpHeight,
                           int jumpReach = kDefaultJumpReach);

    // The model of a level data string's tile section: its first 713 bytes,
    // each a tile character. Nothing when it has fewer tile characters there.
    static std::optional<MovementModel> FromTiles(std::string_view levelData, int jumpHeight = kDefaultJumpHeight,
                                                  int jumpReach = kDefaultJumpReach);

    // False for every cell outside the interior.
    bool IsOpen(Cell cell) const;
    bool IsStanding(Cell cell) const;
    // Every standing cell, in the order of the tiles.
    std::vector<Cell> StandingCells() const;

    // Everything the player can do when it starts in start: it first falls
    // from there until it stands. Nothing is reached from a cell that is not
    // open.
    Reach Explore(Cell start) const;

    int JumpHeight() const { return m_jumpHeight; }
    int JumpReach() const { return m_jumpReach; }

private:
    // Falls from an open cell until standing, touching every cell on the
    // way; returns the cell where the player then stands.
    Cell Fall(Cell from, Reach& reach) const;
    // Every standing cell that one walk or jump from stand ends on.
    std::vector<Cell> MovesFrom(Cell stand, Reach& reach) const;

    std::vector<bool> m_open;
    int m_jumpHeight;
    int m_jumpReach;
};
