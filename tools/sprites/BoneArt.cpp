/*
 * Draws the scenery band of bones and roots: each drawing takes the shared Dice and returns one
 * cell from NewCell, built from strokes, discs, pasted character templates and separate maps
 * combined with Layer. Bone and GrowRoot are the shared parts: Bone returns its own map, already
 * passed through Bevel, for the caller to Layer, while GrowRoot paints straight into the map it is
 * given and leaves Bevel to the caller. Every roll is taken in a fixed order, so one seed always
 * repeats the same pictures.
 */
#include "tools/sprites/BoneArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// A bone from a to b with knobbly ends.
PixelMap Bone(Point a, Point b, double radius)
{
    // a and b must differ, since the length divides both parts of the normal below.
    const double length = std::hypot(b.first - a.first, b.second - a.second);
    // The normal is perpendicular to a→b and 0.9 × radius long, so the end knobs sit just inside
    // the shaft's edges.
    const double normalX = -(b.second - a.second) / length * radius * 0.9;
    const double normalY = (b.first - a.first) / length * radius * 0.9;
    PixelMap bone = NewCell();
    FillStroke(bone, a, b, radius, 'a');
    // Two discs at each end, one either side of the axis, each 1.3 × the shaft radius, make the
    // double knob of each bone end.
    for (const Point& end : {a, b})
        for (int side : {-1, 1})
            bone.FillDisc(end.first + side * normalX, end.second + side * normalY, radius * 1.3,
                          'a');
    Bevel(bone, 'a', 'h', 'A');
    return bone;
}

PixelMap Skull(int left, int top)
{
    PixelMap skull = NewCell();
    // The 11 × 10 template goes in with its top-left corner at (left, top); 'k' pixels are the
    // eye, nose and teeth holes.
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
    // Two times in three a bone lies beside the skull, on the side opposite the one the skull is
    // shifted towards.
    if (dice.Pick(3) != 0)
        Layer(cell, Bone(Point(kMiddle - side * 9, kGround - 1.5),
                         Point(kMiddle - side * 1, kGround - dice.Between(1.5, 4)), 0.9));
    // 5.5 is half the template's width, so the skull's centre sits 2 px towards side; the top at
    // kGround - 10 puts its 10 rows right on the ground.
    Layer(cell, Skull(static_cast<int>(kMiddle + side * 2 - 5.5), static_cast<int>(kGround) - 10));
    return cell;
}

PixelMap CrossedBones(Dice& dice)
{
    PixelMap cell = NewCell();
    const double halfLength = dice.Between(6.5, 8);
    for (int side : {-1, 1})
    {
        // Each bone rolls its own angle (radians from the horizontal), so the cross is rarely
        // symmetric.
        const double angle = dice.Between(0.75, 1.0);
        const double dx = std::cos(angle) * halfLength;
        const double dy = std::sin(angle) * halfLength;
        // Raising the centre by dy puts each bone's lower end at kGround - 1.5; side flips the x
        // direction so the two bones cross at the centre.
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
        // Ribs stand at x = 6.5, 9.9, 13.3 and 16.7.
        const double x = 6.5 + rib * 3.4;
        // Heights peak near rib 1.2: rib 0 gets 11 - 1.92 = 9.08 and rib 3 gets 11 - 2.88 = 8.12,
        // each ±0.8.
        const double height = 11 - std::abs(rib - 1.2) * 1.6 + dice.Between(-0.8, 0.8);
        Point previous(x, spineY);
        // Ten segments with t = 0.1 … 1.0; the 1.001 bound keeps the last step despite the
        // rounding of the repeated additions.
        for (double t = 0.1; t <= 1.001; t += 0.1)
        {
            // Each rib rises from the spine and curls over towards the tail.
            const Point next(x + sweep * (1 - std::cos(t * kPi / 2)) - 1.2 * std::sin(t * kPi),
                             spineY - height * std::sin(t * kPi / 2));
            FillStroke(cell, previous, next, 0.5, 'a');
            previous = next;
        }
    }
    // The spine has its own map so that its Bevel touches only the spine; the ribs are never
    // bevelled.
    PixelMap spine = NewCell();
    FillStroke(spine, Point(4, spineY), Point(20.5, spineY - 0.5), 1.1, 'a');
    Bevel(spine, 'a', 'h', 'A');
    // Joint marks every 2 px, x = 5 … 19, along the spine's row.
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
        // Each higher bone is 0.8 shorter in half-length, so the pile narrows upwards.
        const double halfLength = dice.Between(5, 7) - bone * 0.8;
        const double centreX = kMiddle + dice.Between(-2.5, 2.5);
        // The tilt changes sign from bone to bone, so neighbouring bones slope opposite ways.
        const double tilt = (bone % 2 == 0 ? 1 : -1) * dice.Between(0.5, 1.8);
        Layer(cell, Bone(Point(centreX - halfLength, y - tilt),
                         Point(centreX + halfLength, y + tilt), 0.9));
        // The next bone's centre line is 3.6 px higher.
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
        // Each step advances 1.6 px along the current angle; y grows downwards, so positive angles
        // head down.
        const Point next(at.first + 1.6 * std::cos(angle), at.second + 1.6 * std::sin(angle));
        // 0.7 * step is a double, so the division is not integral; the radius shrinks from
        // thickness to 0.3 × thickness, e.g. 1.6 at step 7 of 8 gives 0.62, and never drops below
        // the 0.5 floor below.
        const double radius = thickness * (1 - 0.7 * step / steps);
        FillStroke(map, at, next, std::max(0.5, radius), 'r');
        at = next;
        // The angle turns only after a segment is drawn, so the first segment follows the given
        // angle exactly; with steps of zero nothing is drawn.
        angle += dice.Between(-0.45, 0.45);
    }
}

PixelMap RootTangle(Dice& dice)
{
    PixelMap cell = NewCell();
    const Point knot(kMiddle + dice.Between(-1.5, 1.5), kGround - 3);
    // 5 to 7 roots; with an odd count, upward roots outnumber downward ones by one.
    const int roots = 5 + dice.Pick(3);
    for (int root = 0; root < roots; ++root)
    {
        // Half reach up and out, the others down into the ground.
        const bool upward = root % 2 == 0;
        const double angle =
            upward ? -kPi / 2 + dice.Between(-1.1, 1.1) : kPi / 2 + dice.Between(-1.2, 1.2);
        // Upward roots get 6 to 8 steps and downward ones 4 to 6.
        GrowRoot(cell, knot, angle, upward ? 6 + dice.Pick(3) : 4 + dice.Pick(3), 1.6, dice);
    }
    // The knot disc, painted after the roots, covers the spot where they all start.
    cell.FillDisc(knot.first, knot.second, 2.4, 'r');
    Bevel(cell, 'r', 'j', 'R');
    return cell;
}

PixelMap Stump(Dice& dice)
{
    PixelMap cell = NewCell();
    for (int side : {-1, 1})
    {
        // The outer roots start 4 px either side of the middle and head outward, a little below
        // horizontal.
        GrowRoot(cell, Point(kMiddle + side * 4, kGround - 2),
                 side > 0 ? dice.Between(0.1, 0.5) : kPi - dice.Between(0.1, 0.5), 4, 1.5, dice);
        // The inner roots start 2 px either side and head down, tilted back towards the middle:
        // for side = 1 the angle exceeds π/2, so x decreases.
        GrowRoot(cell, Point(kMiddle + side * 2, kGround - 1),
                 kPi / 2 + side * dice.Between(0.2, 0.6), 4, 1.3, dice);
    }
    const double height = dice.Between(7, 10);
    const double top = kGround - height;
    cell.Fill(
        [&](double x, double y) {
            // The trunk is 4.6 px wide each side, flaring by 0.5 per row over the bottom 3 rows to
            // 6.1 at the ground.
            return y >= top && y <= kGround &&
                   std::abs(x - kMiddle) <= 4.6 + std::max(0.0, y - kGround + 3) * 0.5;
        },
        'r');
    Bevel(cell, 'r', 'j', 'R');
    // Three bark lines at about -2.5, 0 and +2.5 from the middle, drawn after Bevel so they stay
    // dark.
    for (int line = 0; line < 3; ++line)
    {
        const double x = kMiddle - 2.5 + line * 2.5 + dice.Between(-0.5, 0.5);
        FillStroke(cell, Point(x, top + 2 + dice.Between(0, 2)), Point(x, kGround - 1), 0.45, 'R');
    }
    // The cut top: a wide 'j' ellipse with a smaller 'R' centre, both centred on the trunk's top
    // edge.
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
    // The horns pass through Bevel with 'j' for both of its first two colours and 'R' as the
    // third.
    Bevel(skull, 'j', 'j', 'R');
    PixelMap cell = NewCell();
    // The skull lies on the ground or rests on a bone.
    const bool onBone = dice.Flip();
    if (onBone)
        Layer(cell, Bone(Point(4, kGround - 1.5), Point(20, kGround - 2.5), 0.9));
    PixelMap placed = NewCell();
    // The skull's left edge lands at x = 3 … 5; its bottom row is on the ground, or 2 px higher
    // when it rests on the bone.
    placed.Paste(skull, 3 + dice.Pick(3),
                 static_cast<int>(kGround) - skull.Height() - (onBone ? 2 : 0));
    Layer(cell, placed);
    return cell;
}

PixelMap RootArch(Dice& dice)
{
    PixelMap cell = NewCell();
    const double halfWidth = dice.Between(6.5, 8.5);
    const double height = dice.Between(10, 13);
    // The arch starts 3 px below the ground, so its feet look buried.
    Point previous(kMiddle - halfWidth, kGround + 3);
    // Twenty steps take the angle from π down to 0: a half ellipse from left to right, 2 ×
    // halfWidth wide, peaking at kGround - height.
    for (double t = 0.05; t <= 1.001; t += 0.05)
    {
        const double angle = kPi * (1 - t);
        const Point next(kMiddle + halfWidth * std::cos(angle),
                         kGround + 3 - (height + 3) * std::sin(angle));
        // The stroke thins from 1.5 at the feet to 1.1 at the crown.
        FillStroke(cell, previous, next, 1.5 - 0.4 * std::sin(angle), 'r');
        previous = next;
    }
    for (int twig = 0; twig < 3; ++twig)
    {
        // Twigs start at points on the arch's curve between 0.2π and 0.8π, clear of the feet.
        const double angle = kPi * dice.Between(0.2, 0.8);
        const Point from(kMiddle + halfWidth * std::cos(angle),
                         kGround + 3 - (height + 3) * std::sin(angle));
        // Twigs on the right half point up and to the right, those on the left up and to the left,
        // for 2 or 3 steps.
        GrowRoot(cell, from, -kPi / 2 + (std::cos(angle) > 0 ? 0.8 : -0.8), 2 + dice.Pick(2), 0.8,
                 dice);
    }
    Bevel(cell, 'r', 'j', 'R');
    return cell;
}
} // namespace

SceneryBand BoneDrawings()
{
    return {SkullScene, CrossedBones, Ribcage, BonePile, RootTangle, Stump, HornedSkull, RootArch};
}
