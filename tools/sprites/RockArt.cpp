/*
 * Draws the eight rock and crystal pictures that RockDrawings returns as one scenery band, in
 * column order. Drawings combine three kinds of piece on a blank cell: Lump, a wobbling bevelled
 * ellipse in rock roles; Crystal, a pointed prism with lit, middle and dark facets; and
 * Stalagmite, a striped tapered spike. Layer outlines each piece and pastes it over the cell, so a
 * later Layer call stands in front of an earlier one. All variation comes from the Dice passed in.
 */
#include "tools/sprites/RockArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// An irregular lump: an ellipse whose radius wobbles with the angle.
PixelMap Lump(Point centre, double radiusX, double radiusY, Dice& dice)
{
    const double phase1 = dice.Between(0, 2 * kPi);
    const double phase2 = dice.Between(0, 2 * kPi);
    PixelMap lump = NewCell();
    lump.Fill(
        [&](double x, double y) {
            // Nothing below the ground line is painted, so a lump whose centre sits low is cut off
            // flat where it stands.
            if (y > kGround)
                return false;
            const double u = (x - centre.first) / radiusX;
            const double v = (y - centre.second) / radiusY;
            const double angle = std::atan2(v, u);
            // The two ripples keep the radius within 0.86 to 1.14 times the ellipse, with the
            // bumps placed by the random phases.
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
    // (dirX, dirY) points up the axis: angle 0 gives (0, -1), straight up, and a positive angle
    // leans the tip to the right.
    const double dirX = std::sin(angle);
    const double dirY = -std::cos(angle);
    const auto at = [&](double across, double along) {
        return Point(base.first + across * -dirY + along * dirX,
                     base.second + across * dirX + along * dirY);
    };
    // The point takes the last 1.6 halfWidths of the length: with halfWidth 2 and length 12 the
    // straight sides stop at 8.8.
    const double shoulder = length - 1.6 * halfWidth;
    const std::vector<Point> outline{at(-halfWidth, -1), at(halfWidth, -1), at(halfWidth, shoulder),
                                     at(0, length), at(-halfWidth, shoulder)};
    PixelMap crystal = NewCell();
    // Only rows above kGround are visited, so the part of the prism below the ground line is never
    // painted.
    for (int y = 0; y < static_cast<int>(kGround); ++y)
        for (int x = 0; x < crystal.Width(); ++x)
        {
            const double px = x + 0.5;
            const double py = y + 0.5;
            if (!InPolygon(px, py, outline))
                continue;
            const double across = (px - base.first) * -dirY + (py - base.second) * dirX;
            // The width is split into thirds: with halfWidth 2.4, pixels left of -0.8 are lit 'h',
            // those right of 0.8 dark 'A', the rest 'a'.
            const char facet = across < -halfWidth / 3 ? 'h' : across > halfWidth / 3 ? 'A' : 'a';
            crystal.Set(x, y, facet);
        }
    return crystal;
}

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
        // Angles fan evenly from -0.7 to 0.7 radians with a little jitter; three spikes start near
        // -0.7, 0 and 0.7. The divisor count - 1 needs at least two spikes.
        const double angle = -0.7 + 1.4 * i / (count - 1) + dice.Between(-0.12, 0.12);
        const double length = 14 - std::abs(angle) * 7 + dice.Between(-2, 1);
        const double halfWidth = dice.Between(1.7, 2.6);
        spikes.push_back({angle, length, halfWidth});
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
    const double halfWidth = dice.Between(3.0, 3.6);
    const double length = dice.Between(13.5, 15);
    Layer(cell, Crystal(Point(kMiddle, kGround), lean, length, halfWidth));
    // The side crystal stands 4.5 pixels to one side and leans outward that way; it is layered
    // after the main crystal, so it covers it where they meet.
    const double side = dice.Flip() ? 1 : -1;
    const double sideLength = dice.Between(5, 7);
    const double sideLean = side * dice.Between(0.5, 0.8);
    Layer(cell, Crystal(Point(kMiddle + side * 4.5, kGround), sideLean, sideLength, 1.6));
    return cell;
}

PixelMap Boulder(Dice& dice)
{
    const double height = dice.Between(5.5, 7.5);
    // With its centre height - 1.5 above the ground and vertical radius height, the lump reaches
    // 1.5 pixels below the line, where Lump cuts it flat.
    PixelMap cell = Lump(Point(kMiddle, kGround - height + 1.5), dice.Between(7, 9), height, dice);
    // The crack starts 1.4 heights above the ground and drops 1.4 pixels per step while drifting
    // sideways: with height 6 it runs from 7.6 to 11.8.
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
    const double topHeight = dice.Between(2.8, 3.4);
    const double topWidth = dice.Between(3.2, 4.2);
    // Layer order sets depth: the raised top lump first, then the back lump on the other side,
    // then the front lump over both.
    Layer(cell, Lump(Point(kMiddle + side * 1.5, kGround - 8), topWidth, topHeight, dice));
    const double backHeight = dice.Between(3.2, 4.2);
    const double backWidth = dice.Between(4.5, 5.5);
    Layer(cell, Lump(Point(kMiddle - side * 4, kGround - 3), backWidth, backHeight, dice));
    const double frontHeight = dice.Between(2.6, 3.4);
    const double frontWidth = dice.Between(3.5, 4.5);
    Layer(cell, Lump(Point(kMiddle + side * 4.5, kGround - 2.5), frontWidth, frontHeight, dice));
    return cell;
}

PixelMap Stalagmite(Point base, double height, double halfWidth, double lean)
{
    std::vector<Point> outline;
    // The outline climbs the left side to the tip, then comes down the right; half the width
    // shrinks as (1 - t) to the power 0.8 while lean * t shifts each level. The bounds 1.001 and
    // -0.001 keep the end steps despite rounding in the repeated 0.1 additions.
    for (double t = 0; t <= 1.001; t += 0.1)
        outline.emplace_back(base.first - halfWidth * std::pow(1 - t, 0.8) + lean * t,
                             base.second - height * t);
    for (double t = 1; t >= -0.001; t -= 0.1)
        outline.emplace_back(base.first + halfWidth * std::pow(1 - t, 0.8) + lean * t,
                             base.second - height * t);
    PixelMap spike = NewCell();
    spike.Fill([&](double x, double y) { return InPolygon(x, y, outline); }, 'r');
    Bevel(spike, 'r', 'j', 'R');
    // Stripes every fourth row counted from the base, only on plain 'r', so the bevel shades stay;
    // with a base at 16 these are rows 14, 10, 6 and 2.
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
    const double tallLean = side * dice.Between(0, 1.5);
    const double tallHalfWidth = dice.Between(4, 5);
    const double tallHeight = dice.Between(12.5, 15);
    Layer(cell, Stalagmite(Point(kMiddle - side * 1.5, kGround), tallHeight, tallHalfWidth,
                           tallLean));
    const double shortLean = side * dice.Between(0, 1);
    const double shortHalfWidth = dice.Between(2.5, 3.2);
    const double shortHeight = dice.Between(5, 7.5);
    Layer(cell, Stalagmite(Point(kMiddle + side * 5, kGround), shortHeight, shortHalfWidth,
                           shortLean));
    return cell;
}

PixelMap Geode(Dice& dice)
{
    const double radiusX = dice.Between(8, 9);
    const double radiusY = dice.Between(8, 10);
    // Centred on the ground line, the lump shows only its upper half, a dome.
    PixelMap cell = Lump(Point(kMiddle, kGround), radiusX, radiusY, dice);
    PixelMap hollow = NewCell();
    // The hollow is 2.8 pixels smaller on each radius and stops one pixel above the ground,
    // leaving a rim of rock along the floor.
    hollow.Fill(
        [&](double x, double y) {
            return y <= kGround - 1 &&
                   InEllipse(x, y, {kMiddle, kGround}, radiusX - 2.8, radiusY - 2.8);
        },
        'A');
    // Of 18 random tries, only those landing in the hollow become teeth, so their number varies.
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
        const double halfWidth = dice.Between(1.6, 2.2);
        const double length = dice.Between(8, 11.5) - std::abs(angle) * 3;
        Layer(cell, Crystal(Point(kMiddle + angle * 5, kGround - 3), angle, length, halfWidth));
    }
    const double rockHeight = dice.Between(3.5, 4.5);
    const double rockWidth = dice.Between(7, 8.5);
    const double rockX = kMiddle + dice.Between(-1, 1);
    Layer(cell, Lump(Point(rockX, kGround - 2), rockWidth, rockHeight, dice));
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
        const double halfWidth = dice.Between(1.1, 1.6);
        const double length = dice.Between(4, 7.5);
        Layer(cell, Crystal(Point(x, kGround), angle, length, halfWidth));
    }
    Layer(cell, Lump(Point(kMiddle + dice.Between(-2, 2), kGround - 1), 2.6, 1.8, dice));
    return cell;
}
} // namespace

SceneryBand RockDrawings()
{
    return {CrystalCluster, TallCrystal, Boulder,     RockPile,
            Stalagmites,    Geode,       CrystalRock, Shards};
}
