#include "tools/sprites/ObjectSheetArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "level/SpriteSheetLayout.h"
#include "tools/sprites/Palette.h"
#include "tools/sprites/PixelMap.h"

namespace
{
using Rows = std::vector<std::string>;

constexpr int kSheetWidth = 64;
constexpr int kSheetHeight = 131;
constexpr double kPi = 3.14159265358979;

// The rectangles come from the program's own sprite layout, so that the
// painter paints exactly where the object kinds copy from; the names are
// the file names of the enlarged pictures in docs/sprites/.
SheetRect RectOf(const char* name, const SpritePiece& piece)
{
    return {name, piece.sourceX, piece.sourceY, piece.width, piece.height};
}

// Pickup cell c lies in column c / 2 and row c % 2 of the pickup grid.
SheetRect PickupRect(const char* name, int cell)
{
    SheetRect rect = RectOf(name, kPickupSprite);
    rect.x += kPickupSprite.width * (cell / kPickupGridRows);
    rect.y += kPickupSprite.height * (cell % kPickupGridRows);
    return rect;
}

const SheetRect kStart = RectOf("start", kStartSprite);
const SheetRect kGem = RectOf("gem", kGemSprite);
const SheetRect kKey = RectOf("key", kKeySprite);
const SheetRect kCreatureA = RectOf("creature-a", kBatSprite);
const SheetRect kCreatureB = RectOf("creature-b", kSlimeSprite);
const SheetRect kPlatform = RectOf("platform", kPlatformSprite);
const SheetRect kPickup0 = PickupRect("pickup-0", 0);
const SheetRect kPickup1 = PickupRect("pickup-1", 1);
const SheetRect kPickup2 = PickupRect("pickup-2", 2);
const SheetRect kPickup3 = PickupRect("pickup-3", 3);
const SheetRect kSwitch = RectOf("switch", kSwitchSprite);
const SheetRect kGateVertical = RectOf("gate-vertical", kVerticalGateBar);
const SheetRect kGateHorizontal = RectOf("gate-horizontal", kHorizontalGateBar);
const SheetRect kExit = RectOf("exit", kExitSprite);
const SheetRect kTurret = RectOf("turret", kTurretSprite);
const SheetRect kAimMarker = RectOf("aim-marker", kTurretTargetSprite);

constexpr char kOutline = 'k';

// Saturated colours inside a near-black outline stand out against both the
// light map background and the dark grey-blue tiles.
const Palette kColours{
    {'k', wxColour(30, 26, 42)},    // outline
    {'w', wxColour(255, 255, 255)}, // white
    {'l', wxColour(226, 230, 242)}, // light steel
    {'e', wxColour(160, 166, 186)}, // steel
    {'d', wxColour(92, 96, 118)},   // dark steel
    {'r', wxColour(232, 48, 48)},   // red
    {'R', wxColour(150, 24, 36)},   // dark red
    {'o', wxColour(252, 150, 40)},  // orange
    {'y', wxColour(255, 228, 60)},  // yellow
    {'Y', wxColour(212, 150, 24)},  // gold
    {'g', wxColour(80, 210, 80)},   // green
    {'h', wxColour(180, 246, 160)}, // light green
    {'G', wxColour(28, 132, 56)},   // dark green
    {'c', wxColour(80, 228, 248)},  // cyan
    {'C', wxColour(24, 140, 196)},  // dark cyan
    {'b', wxColour(70, 120, 248)},  // blue
    {'p', wxColour(184, 84, 240)},  // purple
    {'P', wxColour(104, 40, 164)},  // dark purple
    {'m', wxColour(255, 120, 204)}, // pink
    {'N', wxColour(100, 60, 30)},   // brown
    {'s', wxColour(252, 206, 160)}, // skin
};

// Left halves of symmetric sprites; the right halves are their mirror images.

const Rows kHeroHalves = {
    "......kkk", // blue helmet
    "....kkbbb",
    "...kbbbbb",
    "...kbbbbb",
    "..kkkkkkk",
    "....kssss", // face
    "....kssks",
    "....kssss",
    ".....kkss",
    "...kkrrrr", // red tunic, arms at the sides
    "..krkrrrr",
    "..krkrrrr",
    "..kskNNNN",
    "...kkrrrr",
    "....kbbbb", // legs and boots
    "....kbbbk",
    "....kbbbk",
    "...kNNNNk",
    "...kNNNNk",
    "...kkkkk.",
};

const Rows kBatHalves = {
    ".......",
    "....k..",
    "...kpk.",
    "k..kppk",
    "kk.kppp",
    "kPkkpyp",
    "kPPkppp",
    "kPPPkpp",
    "kPPPPkp",
    "kPkPkpp",
    ".k.k.kp",
    ".....kk",
    ".......",
};

const Rows kSlimeHalves = {
    ".......",
    ".....kk",
    "...kkgg",
    "..kgggg",
    ".kggggg",
    ".kgwwgg",
    "kggwkgg",
    "kgggggg",
    "kggggkk",
    "kgggggg",
    "kGgGgGg",
    ".kGkGkG",
    "..k.k.k",
};

const Rows kGemRows = {
    "...k...",
    "..kwk..",
    ".kwmmk.",
    "kwmmmpk",
    ".kmmpk.",
    "..kpk..",
    "...k...",
};

const Rows kKeyRows = {
    "........",
    ".kkk....",
    "kywyk...",
    "ky.ykkkk",
    "kyyyyyyk",
    ".kkkYkYk",
    "....k.k.",
    "........",
};

// A lever on a steel block.
const Rows kSwitchRows = {
    ".....kk.",
    "....krrk",
    "....krrk",
    "...kekk.",
    ".kkekkk.",
    "keeeeeek",
    "kddddddk",
    "kkkkkkkk",
};

// Pickup icons: X is the icon's colour, Z a mark on it in the orb's colour.

const Rows kHeartIcon = {
    ".XX...XX.",
    "XXXX.XXXX",
    "XXXXXXXXX",
    "XXXXXXXXX",
    ".XXXXXXX.",
    "..XXXXX..",
    "...XXX...",
    "....X....",
};

const Rows kBoltIcon = {
    "...XXXX",
    "..XXXX.",
    "..XXX..",
    ".XXX...",
    ".XXXXXX",
    "XXXXXX.",
    "...XXX.",
    "..XXX..",
    "..XX...",
    ".XX....",
    ".X.....",
};

const Rows kShieldIcon = {
    "XXXXXXXXX",
    "XXXXZXXXX",
    "XXXXZXXXX",
    "XXZZZZZXX",
    "XXXXZXXXX",
    ".XXXZXXX.",
    ".XXXXXXX.",
    "..XXXXX..",
    "...XXX...",
    "....X....",
};

const Rows kStarIcon = {
    "....X....",
    "....X....",
    "...XXX...",
    "XXXXXXXXX",
    ".XXXXXXX.",
    "..XXXXX..",
    "..XXXXX..",
    ".XXX.XXX.",
    ".XX...XX.",
};

PixelMap Start()
{
    PixelMap hero = PixelMap::FromLeftHalves(kHeroHalves, kStart.width);
    hero.Set(6, 2, 'c'); // shine on the helmet
    hero.Set(7, 2, 'c');
    hero.Set(8, 12, 'y'); // belt buckle
    hero.Set(9, 12, 'y');
    return hero;
}

PixelMap Slime()
{
    PixelMap slime = PixelMap::FromLeftHalves(kSlimeHalves, kCreatureB.width);
    slime.Set(4, 3, 'h'); // shine
    slime.Set(3, 4, 'h');
    return slime;
}

// A plank with hazard stripes, so that it reads as machinery that moves.
PixelMap Platform()
{
    PixelMap plank(kPlatform.width, kPlatform.height);
    for (int x = 1; x < kPlatform.width - 1; ++x)
    {
        plank.Set(x, 1, 'l');
        for (int y = 2; y < 4; ++y)
            plank.Set(x, y, ((x + y) / 2) % 2 == 0 ? 'y' : 'k');
        plank.Set(x, 4, 'd');
    }
    return plank.Outlined(kOutline);
}

// A shaded orb in the colours X (with its light H and dark D) under an icon
// in the colour I.
PixelMap Pickup(const Rows& iconRows)
{
    PixelMap orb(kPickup0.width, kPickup0.height);
    orb.FillDisc(9.5, 9.5, 8.6, 'D');
    orb.FillDisc(9.0, 9.0, 7.6, 'X');
    orb.FillDisc(7.0, 6.5, 2.2, 'H');
    PixelMap icon = PixelMap::FromRows(iconRows);
    icon.Recolour('X', 'I');
    icon.Recolour('Z', 'X');
    icon = icon.Outlined(kOutline);
    orb.Paste(icon, (orb.Width() - icon.Width()) / 2, (orb.Height() - icon.Height()) / 2);
    return orb.Outlined(kOutline);
}

Palette PickupColours(const wxColour& orb, const wxColour& light, const wxColour& dark,
                      const wxColour& icon)
{
    return kColours.With({{'X', orb}, {'H', light}, {'D', dark}, {'I', icon}});
}

// Red and white barrier stripes, running across the bar.
PixelMap GateBar(int width, int height)
{
    PixelMap bar(width, height);
    for (int y = 1; y < height - 1; ++y)
        for (int x = 1; x < width - 1; ++x)
            bar.Set(x, y, ((x + y) / 3) % 2 == 0 ? 'w' : 'r');
    return bar.Outlined(kOutline);
}

// A stone arch around a swirling portal, standing on the bottom row.
PixelMap Exit()
{
    const double centreX = 10.5; // the anchor column
    const double archY = 10.0;   // where the round top meets the straight sides
    const double floorY = 19.0;
    const auto arch = [=](double halfWidth) {
        return [=](double x, double y) {
            const double dx = x - centreX;
            const double dy = y - archY;
            return std::abs(dx) <= halfWidth && y < floorY &&
                   (dy >= 0 || dx * dx + dy * dy <= halfWidth * halfWidth);
        };
    };
    const auto stone = arch(8.6);
    PixelMap door(kExit.width, kExit.height);
    door.Fill(stone, 'e');
    // Mortar: a course every fourth row, with staggered joints in the sides.
    door.Fill(
        [&](double x, double y) {
            const int row = static_cast<int>(y);
            const int column = static_cast<int>(x);
            return stone(x, y) && (row % 4 == 3 || (y > archY && (column + row / 4 * 2) % 5 == 0));
        },
        'd');

    const auto opening = arch(5.6);
    const double swirlY = 12.0;
    PixelMap portal(kExit.width, kExit.height);
    portal.Fill(opening, 'C');
    portal.Fill(
        [&](double x, double y) {
            // Rings whose phase turns with the angle make a spiral.
            const double dx = x - centreX;
            const double dy = y - swirlY;
            const double turns = std::hypot(dx, dy) / 2.2 + std::atan2(dy, dx) / (2 * kPi);
            return opening(x, y) && static_cast<int>(std::floor(turns)) % 2 == 0;
        },
        'c');
    portal.FillDisc(centreX, swirlY, 1.2, 'w');
    door.Paste(portal.Outlined(kOutline), 0, 0);
    return door.Outlined(kOutline);
}

// An armoured ring around a glowing lens.
PixelMap Turret()
{
    PixelMap turret(kTurret.width, kTurret.height);
    const double cx = 13.5; // the centre of the anchor pixel
    const double cy = 12.5;
    turret.FillDisc(cx, cy, 11.6, 'd');
    turret.FillDisc(cx - 0.6, cy - 0.6, 10.6, 'e');
    turret.FillDisc(cx - 3.5, cy - 4.0, 3.0, 'l');
    for (int bolt = 0; bolt < 8; ++bolt)
    {
        const double angle = bolt * kPi / 4;
        turret.FillDisc(cx + 9.0 * std::cos(angle), cy + 9.0 * std::sin(angle), 0.6, 'd');
    }
    turret.FillDisc(cx, cy, 7.2, 'k');
    turret.FillDisc(cx, cy, 6.2, 'R');
    turret.FillDisc(cx, cy, 4.4, 'r');
    turret.FillDisc(cx, cy, 2.4, 'o');
    turret.FillDisc(cx - 1.5, cy - 1.5, 1.0, 'w');
    return turret.Outlined(kOutline);
}

// "[+]" centred on the pixel that the turret aims at.
PixelMap AimMarker()
{
    PixelMap marker(kAimMarker.width, kAimMarker.height);
    const int cx = 7;
    const int cy = 4;
    for (int side : {-1, 1})
    {
        for (int y = cy - 2; y <= cy + 2; ++y)
            marker.Set(cx + side * 4, y, 'r');
        marker.Set(cx + side * 3, cy - 2, 'r');
        marker.Set(cx + side * 3, cy + 2, 'r');
        marker.Set(cx + side, cy, 'r');
    }
    for (int y = cy - 1; y <= cy + 1; ++y)
        marker.Set(cx, y, 'r');
    return marker.Outlined(kOutline);
}
} // namespace

SpriteSheet DrawObjectSheet()
{
    SpriteSheet sheet(kSheetWidth, kSheetHeight);
    sheet.Place(kStart, Start(), kColours);
    sheet.Place(kGem, PixelMap::FromRows(kGemRows), kColours);
    sheet.Place(kKey, PixelMap::FromRows(kKeyRows), kColours);
    sheet.Place(kCreatureA, PixelMap::FromLeftHalves(kBatHalves, kCreatureA.width), kColours);
    sheet.Place(kCreatureB, Slime(), kColours);
    sheet.Place(kPlatform, Platform(), kColours);
    // Health: a white heart on red.
    sheet.Place(kPickup0, Pickup(kHeartIcon),
                PickupColours(wxColour(226, 44, 52), wxColour(255, 150, 150),
                              wxColour(140, 20, 34), kColours.ColourOf('w')));
    // Speed: a yellow lightning bolt on blue.
    sheet.Place(kPickup1, Pickup(kBoltIcon),
                PickupColours(wxColour(60, 110, 240), wxColour(150, 190, 255),
                              wxColour(34, 50, 150), kColours.ColourOf('y')));
    // Shield: a white shield on green.
    sheet.Place(kPickup2, Pickup(kShieldIcon),
                PickupColours(wxColour(60, 190, 70), wxColour(160, 240, 150),
                              wxColour(24, 116, 48), kColours.ColourOf('w')));
    // Bonus: a yellow star on purple.
    sheet.Place(kPickup3, Pickup(kStarIcon),
                PickupColours(wxColour(170, 70, 230), wxColour(220, 170, 255),
                              wxColour(96, 34, 150), kColours.ColourOf('y')));
    sheet.Place(kSwitch, PixelMap::FromRows(kSwitchRows), kColours);
    sheet.Place(kGateVertical, GateBar(kGateVertical.width, kGateVertical.height), kColours);
    sheet.Place(kGateHorizontal, GateBar(kGateHorizontal.width, kGateHorizontal.height), kColours);
    sheet.Place(kExit, Exit(), kColours);
    sheet.Place(kTurret, Turret(), kColours);
    sheet.Place(kAimMarker, AimMarker(), kColours);
    return sheet;
}
