#include "level/ObjectKinds.h"

#include <cstring>

#include "level/LevelDataFormat.h"
#include "level/LevelGeometry.h"
#include "level/PlacedObject.h"
#include "level/SpriteSheetLayout.h"

namespace
{
constexpr FieldType kInt = FieldType::Integer;
constexpr FieldType kDecimal = FieldType::Decimal;

// Every kind's record starts with its point on the map, in pixels.
constexpr std::size_t kX = 0;
constexpr std::size_t kY = 1;

// A single sprite centred on the point (a platform's sprite rests on it).
bool DrawPointSprite(const PlacedObject& object, wxDC& target, wxDC& sheet)
{
    return BlitPiece(target, sheet, *object.GetKind().sprite, object.GetInteger(kX), object.GetInteger(kY));
}

// The turret stands on its point and marks the point it aims at.
constexpr std::size_t kAimX = 2;
constexpr std::size_t kAimY = 3;

bool DrawTurret(const PlacedObject& object, wxDC& target, wxDC& sheet)
{
    return DrawPointSprite(object, target, sheet)
        && BlitPiece(target, sheet, kTurretTargetSprite, object.GetInteger(kAimX), object.GetInteger(kAimY));
}

// Scenery picks one cell of the scenery grid by band, row and column.
constexpr std::size_t kSceneryBand = 3;
constexpr std::size_t kSceneryRow = 4;
constexpr std::size_t kSceneryColumn = 5;

bool DrawScenery(const PlacedObject& object, wxDC& target, wxDC& sheet)
{
    // Band and row together name the sheet row: each band is three rows high.
    const int64_t column = object.GetInteger(kSceneryColumn);
    const int64_t row = int64_t{kSceneryBandRows} * object.GetInteger(kSceneryBand) + object.GetInteger(kSceneryRow);
    return BlitPiece(target, sheet, kScenerySprite, object.GetInteger(kX), object.GetInteger(kY),
                     kScenerySprite.sourceX + kScenerySprite.width * column,
                     kScenerySprite.sourceY + kScenerySprite.height * row);
}

// A pickup picks one cell of the pickup grid.
constexpr std::size_t kPickupCell = 2;

bool DrawPickup(const PlacedObject& object, wxDC& target, wxDC& sheet)
{
    // Cells run down the two rows of the grid, then on to the next column.
    // Division truncates toward zero, so a negative cell lands left of or
    // above the grid instead of wrapping into it.
    const int64_t cell = object.GetInteger(kPickupCell);
    const int64_t column = cell / kPickupGridRows;
    const int64_t row = cell % kPickupGridRows;
    return BlitPiece(target, sheet, kPickupSprite, object.GetInteger(kX), object.GetInteger(kY),
                     kPickupSprite.sourceX + kPickupSprite.width * column,
                     kPickupSprite.sourceY + kPickupSprite.height * row);
}

// The switch stands on its point; its gate bar lies on a cell boundary.
constexpr std::size_t kGateHorizontal = 2;
constexpr std::size_t kGateCellColumn = 4;
constexpr std::size_t kGateCellRow = 5;
constexpr std::size_t kGateColumnOffset = 7;
constexpr std::size_t kGateRowOffset = 8;

bool DrawGateBar(const PlacedObject& object, wxDC& target, wxDC& sheet)
{
    // A vertical bar on the right edge of the cell column shifted by the
    // column offset, a horizontal one on the bottom edge of the cell row
    // shifted by the row offset.
    const int64_t column = object.GetInteger(kGateCellColumn);
    const int64_t row = object.GetInteger(kGateCellRow);
    if (object.GetInteger(kGateHorizontal) == 0)
        return BlitPiece(target, sheet, kVerticalGateBar,
                         kCellSize * (column + object.GetInteger(kGateColumnOffset) + 1), kCellSize * row);
    return BlitPiece(target, sheet, kHorizontalGateBar, kCellSize * column,
                     kCellSize * (row + object.GetInteger(kGateRowOffset) + 1));
}

bool DrawSwitchAndGate(const PlacedObject& object, wxDC& target, wxDC& sheet)
{
    return DrawPointSprite(object, target, sheet) && DrawGateBar(object, target, sheet);
}

const std::vector<ObjectField> kPointFields = {{"m_x", kInt}, {"m_y", kInt}};

std::vector<ObjectKind> MakeObjectKinds()
{
    // clang-format off
    return {
        {"0",  "gem",               kOneByteCodePrefix, kPointFields, 0, &kGemSprite,       DrawPointSprite},
        {"1^", "exit",              kExitCodePrefix,    kPointFields, 0, &kExitSprite,      DrawPointSprite},
        {"2",  "moving platform",   kOneByteCodePrefix,
         {{"m_x", kInt}, {"m_y", kInt}, {"m_decimal1", kDecimal}, {"m_decimal2", kDecimal}},
                                                                      0, &kPlatformSprite,  DrawPointSprite},
        {"3",  "slime",             kOneByteCodePrefix, kPointFields, 0, &kSlimeSprite,     DrawPointSprite},
        {"5",  "start",             kOneByteCodePrefix, kPointFields, 0, &kStartSprite,     DrawPointSprite},
        {"6",  "scenery",           kOneByteCodePrefix,
         {{"m_x", kInt}, {"m_y", kInt}, {"m_value3", kInt},
          {"m_sheetBand", kInt}, {"m_sheetRow", kInt}, {"m_sheetColumn", kInt}},
                                                                      1, &kScenerySprite,   DrawScenery},
        {"8",  "pickup",            kOneByteCodePrefix,
         {{"m_x", kInt}, {"m_y", kInt}, {"m_sheetCell", kInt}},       0, &kPickupSprite,    DrawPickup},
        {"9",  "switch and gate",   kOneByteCodePrefix,
         {{"m_x", kInt}, {"m_y", kInt}, {"m_horizontal", kInt}, {"m_value4", kInt},
          {"m_cellColumn", kInt}, {"m_cellRow", kInt}, {"m_value7", kInt},
          {"m_columnOffset", kInt}, {"m_rowOffset", kInt}},
                                                                      0, &kSwitchSprite,    DrawSwitchAndGate},
        {"10", "bat",               kTwoByteCodePrefix, kPointFields, 0, &kBatSprite,       DrawPointSprite},
        {"11", "turret",            kTwoByteCodePrefix,
         {{"m_x", kInt}, {"m_y", kInt}, {"m_x2", kInt}, {"m_y2", kInt}},
                                                                      0, &kTurretSprite,    DrawTurret},
        {"12", "key",               kTwoByteCodePrefix, kPointFields, 0, &kKeySprite,       DrawPointSprite},
    };
    // clang-format on
}
} // namespace

std::size_t ObjectKind::FieldIndex(const char* fieldName) const
{
    for (std::size_t field = 0; field < fields.size(); ++field)
        if (std::strcmp(fields[field].name, fieldName) == 0)
            return field;
    return fields.size();
}

const std::vector<ObjectKind>& ObjectKinds()
{
    static const std::vector<ObjectKind> kinds = MakeObjectKinds();
    return kinds;
}

const ObjectKind* FindObjectKind(const char* record)
{
    // A code is one byte, or two when it starts with "1"; no one-byte code
    // is "1" on its own, so the first byte tells how long the code is.
    const std::size_t codeLength = record[0] == '1' ? 2 : 1;
    if (record[0] == '\0' || (codeLength == 2 && record[1] == '\0'))
        return nullptr;
    for (const ObjectKind& kind : ObjectKinds())
        if (std::strlen(kind.code) == codeLength && std::strncmp(kind.code, record, codeLength) == 0)
            return &kind;
    return nullptr;
}

std::unique_ptr<LevelObject> CreateLevelObject(const char* record)
{
    const ObjectKind* kind = FindObjectKind(record);
    return kind ? std::make_unique<PlacedObject>(*kind) : nullptr;
}
