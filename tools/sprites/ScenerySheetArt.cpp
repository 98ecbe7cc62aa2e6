#include "tools/sprites/ScenerySheetArt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level/LevelGeometry.h"
#include "tools/sprites/Palette.h"
#include "tools/sprites/PixelMap.h"
#include "tools/sprites/Shapes.h"

namespace
{
constexpr int kBands = 3;
constexpr int kRowsPerBand = 3;
constexpr int kColumns = 8;
constexpr int kCell = kCellSize;

// Scenery is drawn with pixel (12, 15) of its cell on the object's point,
// and stands on that point: shapes rest on the line below pixel row 15 and
// are centred on pixel column 12. What lies below the line (roots) is
// hidden by a floor tile.
constexpr double kGround = 16.0;
constexpr double kMiddle = 12.5;
constexpr double kPi = 3.14159265358979;

constexpr char kOutline = 'k';

// Every shape is painted in colour roles; each row of a band gives the roles
// its own colours. Roles: a/h/A main colour with its light and dark shade;
// f/F and i second colour and its centre; u/U, v/w and t/T third to fifth
// colours (caps, spots, heads); r/j/R rock, wood or root with shades.
Palette BandRowPalette(int band, int row)
{
    const Palette base{{'k', wxColour(30, 26, 42)}};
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
    default: // yellowed bones, red roots
        return base.With({{'a', wxColour(238, 200, 128)},
                          {'h', wxColour(255, 236, 188)},
                          {'A', wxColour(178, 136, 76)},
                          {'r', wxColour(172, 62, 50)},
                          {'j', wxColour(224, 112, 90)},
                          {'R', wxColour(108, 30, 30)}});
    }
}

// Adds piece, with its own outline, in front of what the cell holds, so
// that overlapping pieces stay apart.
void Layer(PixelMap& cell, const PixelMap& piece)
{
    cell.Paste(piece.Outlined(kOutline), 0, 0);
}

PixelMap NewCell()
{
    return PixelMap(kCell, kCell);
}

void FillStroke(PixelMap& map, Point a, Point b, double radius, char c)
{
    map.Fill([&](double x, double y) { return InStroke(x, y, a, b, radius); }, c);
}

// An irregular lump: an ellipse whose radius wobbles with the angle.
PixelMap Lump(Point centre, double radiusX, double radiusY, Dice& dice)
{
    const double phase1 = dice.Between(0, 2 * kPi);
    const double phase2 = dice.Between(0, 2 * kPi);
    PixelMap lump = NewCell();
    lump.Fill(
        [&](double x, double y) {
            if (y > kGround)
                return false;
            const double u = (x - centre.first) / radiusX;
            const double v = (y - centre.second) / radiusY;
            const double angle = std::atan2(v, u);
            const double wobble =
                1 + 0.08 * std::sin(3 * angle + phase1) + 0.06 * std::sin(5 * angle + phase2);
            return u * u + v * v <= wobble * wobble;
        },
        'r');
    Bevel(lump, 'r', 'j', 'R');
    return lump;
}

// A six-sided crystal seen from the side: a prism with a pointed tip,
// growing from base at angle (radians from upright); its left facet is lit.
PixelMap Crystal(Point base, double angle, double length, double halfWidth)
{
    const double dirX = std::sin(angle);
    const double dirY = -std::cos(angle);
    const auto at = [&](double across, double along) {
        return Point(base.first + across * -dirY + along * dirX,
                     base.second + across * dirX + along * dirY);
    };
    const double shoulder = length - 1.6 * halfWidth;
    const std::vector<Point> outline{at(-halfWidth, -1), at(halfWidth, -1), at(halfWidth, shoulder),
                                     at(0, length), at(-halfWidth, shoulder)};
    PixelMap crystal = NewCell();
    crystal.Fill(
        [&](double x, double y) {
            if (!InPolygon(x, y, outline))
                return false;
            const double across = (x - base.first) * -dirY + (y - base.second) * dirX;
            return across < -halfWidth / 3;
        },
        'h');
    crystal.Fill(
        [&](double x, double y) {
            if (!InPolygon(x, y, outline))
                return false;
            const double across = (x - base.first) * -dirY + (y - base.second) * dirX;
            return std::abs(across) <= halfWidth / 3;
        },
        'a');
    crystal.Fill(
        [&](double x, double y) {
            if (!InPolygon(x, y, outline))
                return false;
            const double across = (x - base.first) * -dirY + (y - base.second) * dirX;
            return across > halfWidth / 3;
        },
        'A');
    crystal.Fill([](double, double y) { return y > kGround; }, PixelMap::kClear);
    return crystal;
}

// A bone from a to b with knobbly ends.
PixelMap Bone(Point a, Point b, double radius)
{
    const double length = std::hypot(b.first - a.first, b.second - a.second);
    const double normalX = -(b.second - a.second) / length * radius * 0.9;
    const double normalY = (b.first - a.first) / length * radius * 0.9;
    PixelMap bone = NewCell();
    FillStroke(bone, a, b, radius, 'a');
    for (const Point& end : {a, b})
        for (int side : {-1, 1})
            bone.FillDisc(end.first + side * normalX, end.second + side * normalY, radius * 1.3,
                          'a');
    Bevel(bone, 'a', 'h', 'A');
    return bone;
}

PixelMap Mushroom(double x, double stemHeight, double capRadius, double capHeight, Dice& dice)
{
    PixelMap mushroom = NewCell();
    const double stemHalf = std::max(1.0, capRadius * 0.3);
    const double capY = kGround - stemHeight;
    mushroom.Fill(
        [&](double px, double py) {
            return std::abs(px - x) <= stemHalf && py > capY && py <= kGround;
        },
        'v');
    Bevel(mushroom, 'v', 'v', 'w');
    mushroom.Fill(
        [&](double px, double py) {
            return py <= capY + 0.2 && InEllipse(px, py, {x, capY}, capRadius, capHeight);
        },
        'u');
    mushroom.Fill(
        [&](double px, double py) {
            return py > capY + 0.2 && py < capY + 1.2 && std::abs(px - x) < capRadius - 0.5;
        },
        'U');
    Bevel(mushroom, 'u', 'u', 'U');
    const int spots = 2 + dice.Pick(3);
    for (int spot = 0; spot < spots; ++spot)
    {
        const double sx = x + dice.Between(-capRadius * 0.6, capRadius * 0.6);
        const double sy = capY - dice.Between(capHeight * 0.3, capHeight * 0.75);
        mushroom.Fill(
            [&](double px, double py) {
                return std::hypot(px - sx, py - sy) <= 0.8 && mushroom.At(static_cast<int>(px), static_cast<int>(py)) == 'u';
            },
            'v');
    }
    return mushroom;
}

// Moss and plants.

PixelMap Grass(Dice& dice)
{
    PixelMap cell = NewCell();
    const int blades = 5 + dice.Pick(3);
    for (int blade = 0; blade < blades; ++blade)
    {
        const double x = 6.5 + blade * 12.0 / (blades - 1) + dice.Between(-0.7, 0.7);
        const double height = 13 - std::abs(x - kMiddle) * 0.6 + dice.Between(-2.5, 1);
        const Point base(x, kGround);
        const Point tip(x + (x - kMiddle) * 0.45 + dice.Between(-1.5, 1.5), kGround - height);
        FillStroke(cell, base, tip, 0.6, 'a');
        FillStroke(cell, tip,
                   Point(tip.first + (base.first - tip.first) * 0.25, tip.second + height * 0.25),
                   0.6, 'h');
    }
    PixelMap mound = NewCell();
    mound.Fill(
        [](double x, double y) {
            return y <= kGround && InEllipse(x, y, {kMiddle, kGround}, 6.5, 2.6);
        },
        'a');
    Bevel(mound, 'a', 'h', 'A');
    Layer(cell, mound);
    return cell;
}

// A rosette of broad leaves with a rib down each.
PixelMap LeafyPlant(Dice& dice)
{
    const int leaves = 5 + dice.Pick(3);
    std::vector<double> angles;
    for (int leaf = 0; leaf < leaves; ++leaf)
        angles.push_back(-1.25 + 2.5 * leaf / (leaves - 1) + dice.Between(-0.1, 0.1));
    // Upright leaves stand behind those that lean out.
    std::sort(angles.begin(), angles.end(),
              [](double a, double b) { return std::abs(a) < std::abs(b); });
    PixelMap cell = NewCell();
    for (double angle : angles)
    {
        const double length = 11.5 - std::abs(angle) * 3 + dice.Between(-1.2, 0.8);
        const double width = dice.Between(1.9, 2.5);
        const Point base(kMiddle, kGround - 0.5);
        const double dirX = std::sin(angle);
        const double dirY = -std::cos(angle);
        PixelMap leaf = NewCell();
        leaf.Fill(
            [&](double x, double y) {
                const double along = (x - base.first) * dirX + (y - base.second) * dirY;
                const double across = (x - base.first) * -dirY + (y - base.second) * dirX;
                const double u = (along - length / 2) / (length / 2);
                const double v = across / width;
                return u * u + v * v <= 1;
            },
            'a');
        Bevel(leaf, 'a', 'h', 'A');
        FillStroke(leaf, Point(base.first + dirX * 2, base.second + dirY * 2),
                   Point(base.first + dirX * (length - 2.5), base.second + dirY * (length - 2.5)),
                   0.45, 'A');
        leaf.Fill([](double, double y) { return y > kGround; }, PixelMap::kClear);
        Layer(cell, leaf);
    }
    return cell;
}

PixelMap Flower(Dice& dice)
{
    PixelMap cell = NewCell();
    const int flowers = 1 + dice.Pick(2);
    for (int flower = 0; flower < flowers; ++flower)
    {
        const double x = flowers == 1 ? kMiddle : kMiddle + (flower == 0 ? -3.5 : 3.5);
        const double height = flower == 0 ? dice.Between(10, 12.5) : dice.Between(6, 8);
        const Point top(x + dice.Between(-2, 2), kGround - height);
        FillStroke(cell, Point(x, kGround), top, 0.55, 'A');
        const double leafY = kGround - height * 0.45;
        const double leafSide = dice.Flip() ? 1 : -1;
        FillStroke(cell, Point(x + (top.first - x) * 0.45, leafY),
                   Point(x + leafSide * 4, leafY - 2), 1.0, 'a');
        const double turn = dice.Between(0, kPi);
        for (int petal = 0; petal < 5; ++petal)
        {
            const double angle = turn + petal * 2 * kPi / 5;
            cell.FillDisc(top.first + 2.1 * std::cos(angle), top.second + 2.1 * std::sin(angle),
                          1.5, 'f');
        }
        Bevel(cell, 'f', 'f', 'F');
        cell.FillDisc(top.first, top.second, 1.1, 'i');
    }
    return cell;
}

PixelMap SingleMushroom(Dice& dice)
{
    return Mushroom(kMiddle, dice.Between(5, 7.5), dice.Between(6, 8), dice.Between(4.5, 6), dice);
}

PixelMap Bush(Dice& dice)
{
    PixelMap cell = NewCell();
    cell.Fill([](double x, double y) { return InEllipse(x, y, {kMiddle, kGround}, 7.5, 5); }, 'a');
    cell.FillDisc(kMiddle + dice.Between(-1, 1), kGround - 8, 4.8, 'a');
    const int clumps = 5 + dice.Pick(3);
    for (int clump = 0; clump < clumps; ++clump)
    {
        const double angle = kPi * (clump + dice.Between(0.2, 0.8)) / clumps;
        cell.FillDisc(kMiddle - 6 * std::cos(angle), kGround - 3 - 5 * std::sin(angle),
                      dice.Between(2.6, 3.6), 'a');
    }
    cell.Fill([](double, double y) { return y > kGround; }, PixelMap::kClear);
    Bevel(cell, 'a', 'h', 'A');
    for (int leaf = 0; leaf < 10; ++leaf)
    {
        const int x = 5 + dice.Pick(15);
        const int y = 4 + dice.Pick(11);
        if (cell.At(x, y) == 'a')
            cell.Set(x, y, dice.Flip() ? 'A' : 'h');
    }
    for (int berry = 0; berry < 12; ++berry)
    {
        const int x = 6 + dice.Pick(13);
        const int y = 4 + dice.Pick(10);
        if (cell.At(x, y) == 'a' && cell.At(x + 1, y) == 'a')
        {
            cell.Set(x, y, 'f');
            cell.Set(x + 1, y, 'F');
        }
    }
    return cell;
}

PixelMap MossMound(Dice& dice)
{
    PixelMap cell = NewCell();
    const double width = dice.Between(7.5, 9.5);
    cell.Fill(
        [&](double x, double y) {
            return y <= kGround && InEllipse(x, y, {kMiddle, kGround}, width, 3.5);
        },
        'a');
    for (int bump = 0; bump < 3; ++bump)
        cell.FillDisc(kMiddle + (bump - 1) * width * 0.5 + dice.Between(-1, 1), kGround - 3.5,
                      dice.Between(1.8, 2.8), 'a');
    cell.Fill([](double, double y) { return y > kGround; }, PixelMap::kClear);
    Bevel(cell, 'a', 'h', 'A');
    for (int speck = 0; speck < 12; ++speck)
    {
        const int x = 4 + dice.Pick(17);
        const int y = 10 + dice.Pick(6);
        if (cell.At(x, y) == 'a')
            cell.Set(x, y, 'h');
    }
    const int sprouts = 2 + dice.Pick(3);
    for (int sprout = 0; sprout < sprouts; ++sprout)
    {
        const double x = kMiddle + (sprout - (sprouts - 1) / 2.0) * 3.2 + dice.Between(-0.6, 0.6);
        const double top = kGround - 6.5 - dice.Between(0, 3.5);
        FillStroke(cell, Point(x, kGround - 3), Point(x, top), 0.5, 'A');
        cell.FillDisc(x, top - 0.5, 1.0, 'f');
    }
    return cell;
}

PixelMap Reeds(Dice& dice)
{
    PixelMap cell = NewCell();
    const int stems = 3 + dice.Pick(2);
    for (int stem = 0; stem < stems; ++stem)
    {
        const double x = kMiddle + (stem - (stems - 1) / 2.0) * 3.4 + dice.Between(-0.5, 0.5);
        const double height = 15 - std::abs(x - kMiddle) * 0.5 - dice.Between(0, 3);
        const Point top(x + (x - kMiddle) * 0.25, kGround - height);
        FillStroke(cell, Point(x, kGround), top, 0.5, 'A');
        const Point headTop(top.first, top.second + 1.5);
        const Point headBottom(x + (x - kMiddle) * 0.17, top.second + 5.5);
        FillStroke(cell, headTop, headBottom, 1.3, 't');
        Bevel(cell, 't', 't', 'T');
    }
    const double leafSide = dice.Flip() ? 1 : -1;
    FillStroke(cell, Point(kMiddle, kGround), Point(kMiddle + leafSide * 7, kGround - 9), 0.6, 'a');
    FillStroke(cell, Point(kMiddle, kGround), Point(kMiddle - leafSide * 5, kGround - 6), 0.6, 'a');
    return cell;
}

PixelMap MushroomCluster(Dice& dice)
{
    PixelMap cell = NewCell();
    const double side = dice.Flip() ? 1 : -1;
    Layer(cell, Mushroom(kMiddle - side * 4, dice.Between(7, 9), 4.2, 3.4, dice));
    Layer(cell, Mushroom(kMiddle + side * 3.5, dice.Between(4, 5.5), 3.6, 3.0, dice));
    Layer(cell, Mushroom(kMiddle - side * 0.5, dice.Between(2.5, 3.2), 2.6, 2.2, dice));
    return cell;
}

// Crystals and rocks.

PixelMap CrystalCluster(Dice& dice)
{
    struct Spike
    {
        double angle, length, halfWidth;
    };
    std::vector<Spike> spikes;
    const int count = 3 + dice.Pick(3);
    for (int i = 0; i < count; ++i)
    {
        const double angle = -0.7 + 1.4 * i / (count - 1) + dice.Between(-0.12, 0.12);
        spikes.push_back(
            {angle, 14 - std::abs(angle) * 7 + dice.Between(-2, 1), dice.Between(1.7, 2.6)});
    }
    // The tallest stand behind the others.
    std::sort(spikes.begin(), spikes.end(),
              [](const Spike& a, const Spike& b) { return a.length > b.length; });
    PixelMap cell = NewCell();
    for (const Spike& spike : spikes)
        Layer(cell, Crystal(Point(kMiddle + spike.angle * 4, kGround), spike.angle, spike.length,
                            spike.halfWidth));
    return cell;
}

PixelMap TallCrystal(Dice& dice)
{
    PixelMap cell = NewCell();
    const double lean = dice.Between(-0.18, 0.18);
    Layer(cell,
          Crystal(Point(kMiddle, kGround), lean, dice.Between(13.5, 15), dice.Between(3.0, 3.6)));
    const double side = dice.Flip() ? 1 : -1;
    Layer(cell, Crystal(Point(kMiddle + side * 4.5, kGround), side * dice.Between(0.5, 0.8),
                        dice.Between(5, 7), 1.6));
    return cell;
}

PixelMap Boulder(Dice& dice)
{
    const double height = dice.Between(5.5, 7.5);
    PixelMap cell = Lump(Point(kMiddle, kGround - height + 1.5), dice.Between(7, 9), height, dice);
    Point crack(kMiddle + dice.Between(-3, 3), kGround - height * 1.4);
    for (int step = 0; step < 3; ++step)
    {
        const Point next(crack.first + dice.Between(-1.6, 1.6), crack.second + 1.4);
        FillStroke(cell, crack, next, 0.45, 'R');
        crack = next;
    }
    return cell;
}

PixelMap RockPile(Dice& dice)
{
    PixelMap cell = NewCell();
    const double side = dice.Flip() ? 1 : -1;
    Layer(cell, Lump(Point(kMiddle + side * 1.5, kGround - 8), dice.Between(3.2, 4.2),
                     dice.Between(2.8, 3.4), dice));
    Layer(cell, Lump(Point(kMiddle - side * 4, kGround - 3), dice.Between(4.5, 5.5),
                     dice.Between(3.2, 4.2), dice));
    Layer(cell, Lump(Point(kMiddle + side * 4.5, kGround - 2.5), dice.Between(3.5, 4.5),
                     dice.Between(2.6, 3.4), dice));
    return cell;
}

PixelMap Stalagmite(Point base, double height, double halfWidth, double lean)
{
    std::vector<Point> outline;
    for (double t = 0; t <= 1.001; t += 0.1)
        outline.emplace_back(base.first - halfWidth * std::pow(1 - t, 0.8) + lean * t,
                             base.second - height * t);
    for (double t = 1; t >= -0.001; t -= 0.1)
        outline.emplace_back(base.first + halfWidth * std::pow(1 - t, 0.8) + lean * t,
                             base.second - height * t);
    PixelMap spike = NewCell();
    spike.Fill([&](double x, double y) { return InPolygon(x, y, outline); }, 'r');
    Bevel(spike, 'r', 'j', 'R');
    spike.Fill(
        [&](double x, double y) {
            const int row = static_cast<int>(y);
            return spike.At(static_cast<int>(x), row) == 'r' &&
                   (static_cast<int>(base.second) - row) % 4 == 2;
        },
        'R');
    return spike;
}

PixelMap Stalagmites(Dice& dice)
{
    PixelMap cell = NewCell();
    const double side = dice.Flip() ? 1 : -1;
    Layer(cell, Stalagmite(Point(kMiddle - side * 1.5, kGround), dice.Between(12.5, 15),
                           dice.Between(4, 5), side * dice.Between(0, 1.5)));
    Layer(cell, Stalagmite(Point(kMiddle + side * 5, kGround), dice.Between(5, 7.5),
                           dice.Between(2.5, 3.2), side * dice.Between(0, 1)));
    return cell;
}

PixelMap Geode(Dice& dice)
{
    const double radiusX = dice.Between(8, 9);
    const double radiusY = dice.Between(8, 10);
    PixelMap cell = Lump(Point(kMiddle, kGround), radiusX, radiusY, dice);
    PixelMap hollow = NewCell();
    hollow.Fill(
        [&](double x, double y) {
            return y <= kGround - 1 &&
                   InEllipse(x, y, {kMiddle, kGround}, radiusX - 2.8, radiusY - 2.8);
        },
        'A');
    for (int tooth = 0; tooth < 18; ++tooth)
    {
        const int x = 6 + dice.Pick(13);
        const int y = 7 + dice.Pick(9);
        if (hollow.At(x, y) == 'A')
            hollow.Set(x, y, dice.Pick(3) == 0 ? 'h' : 'a');
    }
    Layer(cell, hollow);
    return cell;
}

PixelMap CrystalRock(Dice& dice)
{
    PixelMap cell = NewCell();
    const int count = 2 + dice.Pick(2);
    for (int i = 0; i < count; ++i)
    {
        const double angle = -0.55 + 1.1 * i / (count - 1) + dice.Between(-0.15, 0.15);
        Layer(cell, Crystal(Point(kMiddle + angle * 5, kGround - 3), angle,
                            dice.Between(8, 11.5) - std::abs(angle) * 3, dice.Between(1.6, 2.2)));
    }
    Layer(cell, Lump(Point(kMiddle + dice.Between(-1, 1), kGround - 2), dice.Between(7, 8.5),
                     dice.Between(3.5, 4.5), dice));
    return cell;
}

PixelMap Shards(Dice& dice)
{
    PixelMap cell = NewCell();
    const int count = 4 + dice.Pick(2);
    for (int i = 0; i < count; ++i)
    {
        const double x = 5 + 14.0 * i / (count - 1) + dice.Between(-0.8, 0.8);
        const double angle = (x < kMiddle ? -1 : 1) * dice.Between(0.25, 0.9);
        Layer(cell,
              Crystal(Point(x, kGround), angle, dice.Between(4, 7.5), dice.Between(1.1, 1.6)));
    }
    Layer(cell, Lump(Point(kMiddle + dice.Between(-2, 2), kGround - 1), 2.6, 1.8, dice));
    return cell;
}

// Bones and roots.

PixelMap Skull(int left, int top)
{
    PixelMap skull = NewCell();
    skull.Paste(PixelMap::FromRows({
                    "...aaaaa...",
                    ".aaaaaaaaa.",
                    "aaaaaaaaaaa",
                    "aakkaaakkaa",
                    "akkkaaakkka",
                    "aakkaaakkaa",
                    ".aaaakaaaa.",
                    "..aaaaaaa..",
                    "..akakaka..",
                    "...aaaaa...",
                }),
                left, top);
    Bevel(skull, 'a', 'h', 'A');
    return skull;
}

PixelMap SkullScene(Dice& dice)
{
    PixelMap cell = NewCell();
    const double side = dice.Flip() ? 1 : -1;
    if (dice.Pick(3) != 0)
        Layer(cell, Bone(Point(kMiddle - side * 9, kGround - 1.5),
                         Point(kMiddle - side * 1, kGround - dice.Between(1.5, 4)), 0.9));
    Layer(cell, Skull(static_cast<int>(kMiddle + side * 2 - 5.5), static_cast<int>(kGround) - 10));
    return cell;
}

PixelMap CrossedBones(Dice& dice)
{
    PixelMap cell = NewCell();
    const double halfLength = dice.Between(6.5, 8);
    for (int side : {-1, 1})
    {
        const double angle = dice.Between(0.75, 1.0);
        const double dx = std::cos(angle) * halfLength;
        const double dy = std::sin(angle) * halfLength;
        const Point centre(kMiddle, kGround - 1.5 - dy);
        Layer(cell, Bone(Point(centre.first - side * dx, centre.second + dy),
                         Point(centre.first + side * dx, centre.second - dy), 0.95));
    }
    return cell;
}

PixelMap Ribcage(Dice& dice)
{
    PixelMap cell = NewCell();
    const double spineY = kGround - 1.5;
    const double sweep = dice.Between(2.5, 4);
    for (int rib = 0; rib < 4; ++rib)
    {
        const double x = 6.5 + rib * 3.4;
        const double height = 11 - std::abs(rib - 1.2) * 1.6 + dice.Between(-0.8, 0.8);
        Point previous(x, spineY);
        for (double t = 0.1; t <= 1.001; t += 0.1)
        {
            // Each rib rises from the spine and curls over towards the tail.
            const Point next(x + sweep * (1 - std::cos(t * kPi / 2)) - 1.2 * std::sin(t * kPi),
                             spineY - height * std::sin(t * kPi / 2));
            FillStroke(cell, previous, next, 0.5, 'a');
            previous = next;
        }
    }
    PixelMap spine = NewCell();
    FillStroke(spine, Point(4, spineY), Point(20.5, spineY - 0.5), 1.1, 'a');
    Bevel(spine, 'a', 'h', 'A');
    for (int joint = 5; joint < 20; joint += 2)
        spine.Set(joint, static_cast<int>(spineY), 'A');
    Layer(cell, spine);
    return cell;
}

PixelMap BonePile(Dice& dice)
{
    PixelMap cell = NewCell();
    double y = kGround - 1.5;
    for (int bone = 0; bone < 3; ++bone)
    {
        const double halfLength = dice.Between(5, 7) - bone * 0.8;
        const double centreX = kMiddle + dice.Between(-2.5, 2.5);
        const double tilt = (bone % 2 == 0 ? 1 : -1) * dice.Between(0.5, 1.8);
        Layer(cell, Bone(Point(centreX - halfLength, y - tilt),
                         Point(centreX + halfLength, y + tilt), 0.9));
        y -= 3.6;
    }
    return cell;
}

// A root that wanders from start, thinning out as it goes.
void GrowRoot(PixelMap& map, Point start, double angle, int steps, double thickness, Dice& dice)
{
    Point at = start;
    for (int step = 0; step < steps; ++step)
    {
        const Point next(at.first + 1.6 * std::cos(angle), at.second + 1.6 * std::sin(angle));
        const double radius = thickness * (1 - 0.7 * step / steps);
        FillStroke(map, at, next, std::max(0.5, radius), 'r');
        at = next;
        angle += dice.Between(-0.45, 0.45);
    }
}

PixelMap RootTangle(Dice& dice)
{
    PixelMap cell = NewCell();
    const Point knot(kMiddle + dice.Between(-1.5, 1.5), kGround - 3);
    const int roots = 5 + dice.Pick(3);
    for (int root = 0; root < roots; ++root)
    {
        // Half reach up and out, the others down into the ground.
        const bool upward = root % 2 == 0;
        const double angle =
            upward ? -kPi / 2 + dice.Between(-1.1, 1.1) : kPi / 2 + dice.Between(-1.2, 1.2);
        GrowRoot(cell, knot, angle, upward ? 6 + dice.Pick(3) : 4 + dice.Pick(3), 1.6, dice);
    }
    cell.FillDisc(knot.first, knot.second, 2.4, 'r');
    Bevel(cell, 'r', 'j', 'R');
    return cell;
}

PixelMap Stump(Dice& dice)
{
    PixelMap cell = NewCell();
    for (int side : {-1, 1})
    {
        GrowRoot(cell, Point(kMiddle + side * 4, kGround - 2),
                 side > 0 ? dice.Between(0.1, 0.5) : kPi - dice.Between(0.1, 0.5), 4, 1.5, dice);
        GrowRoot(cell, Point(kMiddle + side * 2, kGround - 1),
                 kPi / 2 + side * dice.Between(0.2, 0.6), 4, 1.3, dice);
    }
    const double height = dice.Between(7, 10);
    const double top = kGround - height;
    cell.Fill(
        [&](double x, double y) {
            return y >= top && y <= kGround &&
                   std::abs(x - kMiddle) <= 4.6 + std::max(0.0, y - kGround + 3) * 0.5;
        },
        'r');
    Bevel(cell, 'r', 'j', 'R');
    for (int line = 0; line < 3; ++line)
    {
        const double x = kMiddle - 2.5 + line * 2.5 + dice.Between(-0.5, 0.5);
        FillStroke(cell, Point(x, top + 2 + dice.Between(0, 2)), Point(x, kGround - 1), 0.45, 'R');
    }
    cell.Fill([&](double x, double y) { return InEllipse(x, y, {kMiddle, top}, 4.8, 1.7); }, 'j');
    cell.Fill([&](double x, double y) { return InEllipse(x, y, {kMiddle, top}, 2.2, 0.8); }, 'R');
    return cell;
}

PixelMap HornedSkull(Dice& dice)
{
    PixelMap skull = PixelMap::FromRows({
        "jj............jj",
        ".jj..........jj.",
        ".jjj........jjj.",
        "..jjjaaaaaajjj..",
        "...aaaaaaaaaa...",
        "....aaaaaaaa....",
        "....akkaakka....",
        "....akkaakka....",
        ".....aaaaaa.....",
        ".....aaaaaa.....",
        ".....aakkaa.....",
        "......aaaa......",
    });
    Bevel(skull, 'a', 'h', 'A');
    Bevel(skull, 'j', 'j', 'R');
    PixelMap cell = NewCell();
    // The skull lies on the ground or rests on a bone.
    const bool onBone = dice.Flip();
    if (onBone)
        Layer(cell, Bone(Point(4, kGround - 1.5), Point(20, kGround - 2.5), 0.9));
    PixelMap placed = NewCell();
    placed.Paste(skull, 3 + dice.Pick(3), static_cast<int>(kGround) - skull.Height() - (onBone ? 2 : 0));
    Layer(cell, placed);
    return cell;
}

PixelMap RootArch(Dice& dice)
{
    PixelMap cell = NewCell();
    const double halfWidth = dice.Between(6.5, 8.5);
    const double height = dice.Between(10, 13);
    Point previous(kMiddle - halfWidth, kGround + 3);
    for (double t = 0.05; t <= 1.001; t += 0.05)
    {
        const double angle = kPi * (1 - t);
        const Point next(kMiddle + halfWidth * std::cos(angle),
                         kGround + 3 - (height + 3) * std::sin(angle));
        FillStroke(cell, previous, next, 1.5 - 0.4 * std::sin(angle), 'r');
        previous = next;
    }
    for (int twig = 0; twig < 3; ++twig)
    {
        const double angle = kPi * dice.Between(0.2, 0.8);
        const Point from(kMiddle + halfWidth * std::cos(angle),
                         kGround + 3 - (height + 3) * std::sin(angle));
        GrowRoot(cell, from, -kPi / 2 + (std::cos(angle) > 0 ? 0.8 : -0.8), 2 + dice.Pick(2), 0.8,
                 dice);
    }
    Bevel(cell, 'r', 'j', 'R');
    return cell;
}

using Drawing = PixelMap (*)(Dice&);

// One drawing per column; the three rows of a band vary it and recolour it.
const Drawing kBandDrawings[kBands][kColumns] = {
    {Grass, LeafyPlant, Flower, SingleMushroom, Bush, MossMound, Reeds, MushroomCluster},
    {CrystalCluster, TallCrystal, Boulder, RockPile, Stalagmites, Geode, CrystalRock, Shards},
    {SkullScene, CrossedBones, Ribcage, BonePile, RootTangle, Stump, HornedSkull, RootArch},
};
} // namespace

SpriteSheet DrawScenerySheet()
{
    SpriteSheet sheet(kColumns * kCell, kBands * kRowsPerBand * kCell);
    for (int band = 0; band < kBands; ++band)
        for (int row = 0; row < kRowsPerBand; ++row)
        {
            const Palette palette = BandRowPalette(band, row);
            for (int column = 0; column < kColumns; ++column)
            {
                Dice dice(
                    static_cast<uint32_t>((band * kRowsPerBand + row) * kColumns + column + 1));
                const PixelMap cell = kBandDrawings[band][column](dice).Outlined(kOutline);
                const SheetRect rect{"scenery band " + std::to_string(band) + " row " +
                                         std::to_string(row) + " column " + std::to_string(column),
                                     column * kCell, (band * kRowsPerBand + row) * kCell, kCell,
                                     kCell};
                sheet.Place(rect, cell, palette);
            }
        }
    return sheet;
}
