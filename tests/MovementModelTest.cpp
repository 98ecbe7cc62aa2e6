#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "level/LevelGeometry.h"
#include "level/MovementModel.h"

// Small caves drawn in the top-left corner of the map, border included;
// every interior cell outside the drawing is rock. What each character
// says of its cell:
//   #  rock           .  open, nothing expected
//   S  the start      o  a standing cell the player reaches
//   x  an open cell the player does not reach
//   t  an open cell the player's body passes through
//   -  an open cell the player's body never passes through
namespace
{
using Cell = MovementModel::Cell;
using Picture = std::vector<std::string>;

struct Case
{
    const char* name;
    Picture picture;
    int jumpHeight;
    int jumpReach;
};

std::vector<bool> OpenCells(const Picture& picture)
{
    std::vector<bool> open(kInteriorCellCount, false);
    int index = 0;
    for (int column = kFirstInteriorColumn; column <= kLastInteriorColumn; ++column)
    {
        for (int row = kFirstInteriorRow; row <= kLastInteriorRow; ++row, ++index)
        {
            if (row < static_cast<int>(picture.size()) && column < static_cast<int>(picture[row].size()))
                open[index] = picture[row][column] != '#';
        }
    }
    return open;
}

Cell Find(const Picture& picture, char mark)
{
    for (int row = 0; row < static_cast<int>(picture.size()); ++row)
        for (int column = 0; column < static_cast<int>(picture[row].size()); ++column)
            if (picture[row][column] == mark)
                return {column, row};
    ADD_FAILURE() << "no " << mark << " in the picture";
    return {0, 0};
}

// Checks every mark of the picture against what the model says of its cell.
void ExpectMarks(const Picture& picture, const MovementModel::Reach& reach)
{
    for (int row = 0; row < static_cast<int>(picture.size()); ++row)
    {
        for (int column = 0; column < static_cast<int>(picture[row].size()); ++column)
        {
            SCOPED_TRACE(testing::Message() << "cell " << column << "," << row);
            const Cell cell{column, row};
            switch (picture[row][column])
            {
            case 'o':
                EXPECT_TRUE(reach.IsReached(cell));
                break;
            case 'x':
                EXPECT_FALSE(reach.IsReached(cell));
                break;
            case 't':
                EXPECT_TRUE(reach.IsTouched(cell));
                break;
            case '-':
                EXPECT_FALSE(reach.IsTouched(cell));
                break;
            default:
                break;
            }
        }
    }
}
} // namespace

TEST(MovementModel, ReachesWhatTheJumpNumbersAllow)
{
    const Case cases[] = {
        {"a jump of three reaches a ledge three rows up",
         {"####",
          "#-##",
          "#to#",
          "#t##",
          "#t##",
          "#S##",
          "####"},
         3, 3},
        {"a ledge four rows up is out of reach",
         {"####",
          "#-x#",
          "#t##",
          "#t##",
          "#t##",
          "#S##",
          "####"},
         3, 3},
        {"a jump height of four reaches it",
         {"####",
          "#to#",
          "#t##",
          "#t##",
          "#t##",
          "#S##",
          "####"},
         4, 3},
        // The pits below are four rows deep, too deep to climb out of.
        {"a flight of three cells crosses a gap of two",
         {"######",
          "#tttt#",
          "#S..o#",
          "##..##",
          "##..##",
          "##..##",
          "##oo##",
          "######"},
         3, 3},
        {"a gap of three is too wide",
         {"#######",
          "#tttt-#",
          "#S...x#",
          "##...##",
          "##...##",
          "##...##",
          "##ooo##",
          "#######"},
         3, 3},
        {"a reach of two falls short of a gap of two",
         {"######",
          "#ttt-#",
          "#S..x#",
          "##..##",
          "##..##",
          "##..##",
          "##oo##",
          "######"},
         3, 2},
        // Only the fall passes the two cells below the ledge's edge: a jump
        // from the floor goes up three.
        {"a walk off a ledge falls to the floor, through every cell on the way",
         {"####",
          "#S.#",
          "##t#",
          "##t#",
          "##.#",
          "##.#",
          "##.#",
          "##o#",
          "####"},
         3, 3},
        {"a jump passes three rows above every floor it walks to, and none higher",
         {"##########",
          "#--------#",
          "#tttttttt#",
          "#tttttttt#",
          "#tttttttt#",
          "#Sooooooo#",
          "##########"},
         3, 3},
        {"a start in the air falls to the floor first",
         {"####",
          "#S.#",
          "#t.#",
          "#o.#",
          "####"},
         3, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const MovementModel model(OpenCells(c.picture), c.jumpHeight, c.jumpReach);
        ExpectMarks(c.picture, model.Explore(Find(c.picture, 'S')));
    }
}

TEST(MovementModel, StandsAboveAnyWallShapeAndTheBorder)
{
    // An empty level, but for a rounded corner in column 5, row 10.
    std::string tiles(kInteriorCellCount, '0');
    tiles[(5 - 1) * 23 + (10 - 1)] = ';';
    const auto model = MovementModel::FromTiles(tiles + "|");
    ASSERT_TRUE(model.has_value());

    std::vector<Cell> expected;
    for (int column = kFirstInteriorColumn; column <= kLastInteriorColumn; ++column)
    {
        if (column == 5)
            expected.push_back({5, 9});
        expected.push_back({column, kLastInteriorRow});
    }
    EXPECT_EQ(model->StandingCells(), expected);
    EXPECT_FALSE(model->IsOpen({5, 10}));
    EXPECT_FALSE(model->IsOpen({0, 5}));
    EXPECT_FALSE(model->IsOpen({5, kGridRows - 1}));
}

TEST(MovementModel, NeedsAFullTileSection)
{
    const std::string empty(kInteriorCellCount, '0');
    EXPECT_FALSE(MovementModel::FromTiles(empty.substr(1)).has_value());
    EXPECT_FALSE(MovementModel::FromTiles("x" + empty.substr(1)).has_value());
    EXPECT_FALSE(MovementModel::FromTiles(std::string(1, '\0') + empty.substr(1)).has_value());
    EXPECT_TRUE(MovementModel::FromTiles(empty).has_value());
}

TEST(MovementModel, ReachesNothingFromRock)
{
    const MovementModel model(OpenCells({"###", "#S#", "###"}));
    const MovementModel::Reach fromRock = model.Explore({1, 2});
    EXPECT_TRUE(fromRock.ReachedCells().empty());
    EXPECT_FALSE(fromRock.IsTouched({1, 2}));
    EXPECT_EQ(model.Explore({1, 1}).ReachedCells(), (std::vector<Cell>{{1, 1}}));
}
