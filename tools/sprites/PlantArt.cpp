/*
 * Draws the band of plant scenery: each drawing takes the shared Dice and returns one cell from
 * NewCell, painted with strokes, discs and area fills, often on separate maps combined with Layer.
 * Mushroom is the shared part, used alone by SingleMushroom and three times by MushroomCluster.
 * Several drawings paint shapes that dip below kGround and then clear everything under it before
 * Bevel, which keeps a flat base. Rolls are taken in a fixed order, and some happen only when a
 * tested pixel matches, so changing a drawing's shapes also changes every later roll.
 */
#include "tools/sprites/PlantArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
PixelMap Mushroom(double x, double stemHeight, double capRadius, double capHeight, Dice& dice)
{
    PixelMap mushroom = NewCell();
    // The stem is 0.3 × the cap radius wide each side, but at least 1 px.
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
            // Only the ellipse's upper half, plus 0.2 px, is filled, so the cap is a dome.
            return py <= capY + 0.2 && InEllipse(px, py, {x, capY}, capRadius, capHeight);
        },
        'u');
    mushroom.Fill(
        [&](double px, double py) {
            // A band about one row thick under the cap, inset by 0.5 px each side, forms the
            // underside.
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
                // A spot is painted only where the cap is still plain 'u', so it never lands on
                // the underside or off the cap.
                return std::hypot(px - sx, py - sy) <= 0.8 &&
                       mushroom.At(static_cast<int>(px), static_cast<int>(py)) == 'u';
            },
            'v');
    }
    return mushroom;
}

PixelMap Grass(Dice& dice)
{
    PixelMap cell = NewCell();
    const int blades = 5 + dice.Pick(3);
    for (int blade = 0; blade < blades; ++blade)
    {
        // Blades spread evenly from x = 6.5 to 18.5, with jitter; blades - 1 is at least 4.
        const double x = 6.5 + blade * 12.0 / (blades - 1) + dice.Between(-0.7, 0.7);
        // Blades near the middle are tallest, losing 0.6 px of height per px of distance.
        const double height = 13 - std::abs(x - kMiddle) * 0.6 + dice.Between(-2.5, 1);
        const Point base(x, kGround);
        // Each tip leans outward by 45% of the base's offset from the middle, fanning the tuft.
        const Point tip(x + (x - kMiddle) * 0.45 + dice.Between(-1.5, 1.5), kGround - height);
        FillStroke(cell, base, tip, 0.6, 'a');
        // The highlight covers the top quarter of the blade, running from the tip back towards the
        // base.
        FillStroke(cell, tip,
                   Point(tip.first + (base.first - tip.first) * 0.25, tip.second + height * 0.25),
                   0.6, 'h');
    }
    PixelMap mound = NewCell();
    mound.Fill(
        [](double x, double y) {
            // The mound is the upper half of an ellipse 6.5 wide and 2.6 high, layered over the
            // blade bases.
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
        // Upright leaves are longest: 11.5 at angle 0, down to 7.75 at ±1.25, before jitter.
        const double length = 11.5 - std::abs(angle) * 3 + dice.Between(-1.2, 0.8);
        const double width = dice.Between(1.9, 2.5);
        const Point base(kMiddle, kGround - 0.5);
        // Angle 0 points straight up, since y grows downwards.
        const double dirX = std::sin(angle);
        const double dirY = -std::cos(angle);
        PixelMap leaf = NewCell();
        leaf.Fill(
            [&](double x, double y) {
                const double along = (x - base.first) * dirX + (y - base.second) * dirY;
                const double across = (x - base.first) * -dirY + (y - base.second) * dirX;
                // In the leaf's own frame the test is an ellipse centred halfway along, with
                // semi-axes length/2 and width.
                const double u = (along - length / 2) / (length / 2);
                const double v = across / width;
                return u * u + v * v <= 1;
            },
            'a');
        Bevel(leaf, 'a', 'h', 'A');
        // The rib runs from 2 px above the base to 2.5 px short of the tip.
        FillStroke(leaf, Point(base.first + dirX * 2, base.second + dirY * 2),
                   Point(base.first + dirX * (length - 2.5), base.second + dirY * (length - 2.5)),
                   0.45, 'A');
        // Clearing below the ground cuts off the part of each leaf's base that dips under kGround.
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
        // One flower stands in the middle; two stand at ±3.5, the first taller.
        const double x = flowers == 1 ? kMiddle : kMiddle + (flower == 0 ? -3.5 : 3.5);
        const double height = flower == 0 ? dice.Between(10, 12.5) : dice.Between(6, 8);
        const Point top(x + dice.Between(-2, 2), kGround - height);
        FillStroke(cell, Point(x, kGround), top, 0.55, 'A');
        const double leafY = kGround - height * 0.45;
        const double leafSide = dice.Flip() ? 1 : -1;
        // The stem leaf starts 45% of the way up the stem and points up to one side.
        FillStroke(cell, Point(x + (top.first - x) * 0.45, leafY),
                   Point(x + leafSide * 4, leafY - 2), 1.0, 'a');
        const double turn = dice.Between(0, kPi);
        for (int petal = 0; petal < 5; ++petal)
        {
            const double angle = turn + petal * 2 * kPi / 5;
            // Five petal discs, 72° apart at radius 2.1, with the whole ring turned at random.
            cell.FillDisc(top.first + 2.1 * std::cos(angle), top.second + 2.1 * std::sin(angle),
                          1.5, 'f');
        }
        // Bevel runs over the whole cell each time, so the first flower's petals pass through it
        // twice when there are two.
        Bevel(cell, 'f', 'f', 'F');
        cell.FillDisc(top.first, top.second, 1.1, 'i');
    }
    return cell;
}

PixelMap SingleMushroom(Dice& dice)
{
    const double capHeight = dice.Between(4.5, 6);
    const double capRadius = dice.Between(6, 8);
    const double stemHeight = dice.Between(5, 7.5);
    return Mushroom(kMiddle, stemHeight, capRadius, capHeight, dice);
}

PixelMap Bush(Dice& dice)
{
    PixelMap cell = NewCell();
    cell.Fill([](double x, double y) { return InEllipse(x, y, {kMiddle, kGround}, 7.5, 5); }, 'a');
    // A disc 8 px above the ground gives the bush its crown.
    cell.FillDisc(kMiddle + dice.Between(-1, 1), kGround - 8, 4.8, 'a');
    const int clumps = 5 + dice.Pick(3);
    for (int clump = 0; clump < clumps; ++clump)
    {
        // Clump k lands at a random point within its own π/clumps share of the half circle, from
        // the left side (angle near 0) over the top to the right.
        const double angle = kPi * (clump + dice.Between(0.2, 0.8)) / clumps;
        cell.FillDisc(kMiddle - 6 * std::cos(angle), kGround - 3 - 5 * std::sin(angle),
                      dice.Between(2.6, 3.6), 'a');
    }
    // Everything below the ground is cleared before Bevel, so the base stays flat.
    cell.Fill([](double, double y) { return y > kGround; }, PixelMap::kClear);
    Bevel(cell, 'a', 'h', 'A');
    for (int leaf = 0; leaf < 10; ++leaf)
    {
        const int x = 5 + dice.Pick(15);
        const int y = 4 + dice.Pick(11);
        // Flip is rolled only when the pixel is plain 'a', so the number of rolls depends on the
        // drawn shape.
        if (cell.At(x, y) == 'a')
            cell.Set(x, y, dice.Flip() ? 'A' : 'h');
    }
    for (int berry = 0; berry < 12; ++berry)
    {
        const int x = 6 + dice.Pick(13);
        const int y = 4 + dice.Pick(10);
        // A berry needs two plain 'a' pixels side by side, so berries never overlap each other or
        // the leaf marks.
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
    {
        const double radius = dice.Between(1.8, 2.8);
        // Bumps sit at -0.5, 0 and +0.5 times the mound's half-width from the middle.
        const double x = kMiddle + (bump - 1) * width * 0.5 + dice.Between(-1, 1);
        cell.FillDisc(x, kGround - 3.5, radius, 'a');
    }
    cell.Fill([](double, double y) { return y > kGround; }, PixelMap::kClear);
    Bevel(cell, 'a', 'h', 'A');
    for (int speck = 0; speck < 12; ++speck)
    {
        // Specks fall in x = 4 … 20, y = 10 … 15 and appear only on plain 'a'.
        const int x = 4 + dice.Pick(17);
        const int y = 10 + dice.Pick(6);
        if (cell.At(x, y) == 'a')
            cell.Set(x, y, 'h');
    }
    const int sprouts = 2 + dice.Pick(3);
    for (int sprout = 0; sprout < sprouts; ++sprout)
    {
        // Sprouts are centred on the middle, 3.2 px apart.
        const double x = kMiddle + (sprout - (sprouts - 1) / 2.0) * 3.2 + dice.Between(-0.6, 0.6);
        const double top = kGround - 6.5 - dice.Between(0, 3.5);
        // Each sprout starts 3 px above the ground, inside the moss, so its base is hidden.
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
        // Stems are centred on the middle, 3.4 px apart.
        const double x = kMiddle + (stem - (stems - 1) / 2.0) * 3.4 + dice.Between(-0.5, 0.5);
        const double height = 15 - std::abs(x - kMiddle) * 0.5 - dice.Between(0, 3);
        // Tips lean outward by a quarter of their offset.
        const Point top(x + (x - kMiddle) * 0.25, kGround - height);
        FillStroke(cell, Point(x, kGround), top, 0.5, 'A');
        const Point headTop(top.first, top.second + 1.5);
        // The seed head runs from 1.5 to 5.5 px below the tip; its lower end leans less, following
        // the stem.
        const Point headBottom(x + (x - kMiddle) * 0.17, top.second + 5.5);
        FillStroke(cell, headTop, headBottom, 1.3, 't');
        Bevel(cell, 't', 't', 'T');
    }
    const double leafSide = dice.Flip() ? 1 : -1;
    // The two leaves point to opposite sides, the longer one to leafSide.
    FillStroke(cell, Point(kMiddle, kGround), Point(kMiddle + leafSide * 7, kGround - 9), 0.6, 'a');
    FillStroke(cell, Point(kMiddle, kGround), Point(kMiddle - leafSide * 5, kGround - 6), 0.6, 'a');
    return cell;
}

PixelMap MushroomCluster(Dice& dice)
{
    PixelMap cell = NewCell();
    const double side = dice.Flip() ? 1 : -1;
    // The three mushrooms shrink from first to last and alternate sides; each Mushroom call also
    // rolls for its spots.
    Layer(cell, Mushroom(kMiddle - side * 4, dice.Between(7, 9), 4.2, 3.4, dice));
    Layer(cell, Mushroom(kMiddle + side * 3.5, dice.Between(4, 5.5), 3.6, 3.0, dice));
    Layer(cell, Mushroom(kMiddle - side * 0.5, dice.Between(2.5, 3.2), 2.6, 2.2, dice));
    return cell;
}
} // namespace

SceneryBand PlantDrawings()
{
    return {Grass, LeafyPlant, Flower, SingleMushroom, Bush, MossMound, Reeds, MushroomCluster};
}
