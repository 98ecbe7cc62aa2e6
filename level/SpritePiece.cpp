/*
 * Turns a piece's anchored map point into its top-left corner and blits it from the sheet with the
 * mask on; the first overload passes the piece's own source to the second.
 */
#include "level/SpritePiece.h"

#include <wx/dc.h>

namespace
{
// The low 32 bits of value, as a signed coordinate.
wxCoord Wrap(int64_t value)
{
    // Example: 0x1'0000'0005 keeps its low 32 bits and becomes 5, and 0xFFFF'FFFF becomes -1.
    return static_cast<int32_t>(static_cast<uint32_t>(value));
}
} // namespace

bool BlitPiece(wxDC& target, wxDC& sheet, const SpritePiece& piece, int64_t x, int64_t y)
{
    return BlitPiece(target, sheet, piece, x, y, piece.sourceX, piece.sourceY);
}

bool BlitPiece(wxDC& target, wxDC& sheet, const SpritePiece& piece, int64_t x, int64_t y,
               int64_t sourceX, int64_t sourceY)
{
    return target.Blit(Wrap(x - piece.anchorX), Wrap(y - piece.anchorY), piece.width, piece.height,
                       &sheet, Wrap(sourceX), Wrap(sourceY), wxCOPY, true);
}
