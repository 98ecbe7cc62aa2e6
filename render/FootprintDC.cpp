/*
 * Wraps a target DC so that every draw through it still reaches the target, while TouchedCells
 * learns where pixels may have changed. FootprintDC hands a FootprintDCImpl to wxDC, whose public
 * calls then land in the overrides below, and each override forwards to the target. Blits, bitmaps
 * and icons mark only their destination rectangle. Fills, lines, shapes and texts mark every cell,
 * as does any change of mapping, axis or layout. Queries mark nothing, and settings are also
 * stored in the base class so the wrapper's own getters report them.
 */
#include "render/FootprintDC.h"

#include <algorithm>
#include <cstdint>

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "render/TouchedCells.h"

namespace
{
// Holds no drawing surface of its own: every pixel it draws lands on m_target.
class FootprintDCImpl : public wxDCImpl
{
public:
    FootprintDCImpl(wxDC* owner, wxDC& target, TouchedCells& touched)
        : wxDCImpl(owner), m_target(target), m_touched(touched)
    {
        // IsOk on the wrapper reads m_ok, so the wrapper answers as the target did when it was
        // wrapped.
        m_ok = target.IsOk();
    }

    // Queries go to the target.
    bool CanDrawBitmap() const override { return m_target.CanDrawBitmap(); }
    bool CanGetTextExtent() const override { return m_target.CanGetTextExtent(); }
    void DoGetSize(int* width, int* height) const override { m_target.GetSize(width, height); }
    void DoGetSizeMM(int* width, int* height) const override { m_target.GetSizeMM(width, height); }
    int GetDepth() const override { return m_target.GetDepth(); }
    wxSize GetPPI() const override { return m_target.GetPPI(); }
    wxCoord GetCharHeight() const override { return m_target.GetCharHeight(); }
    wxCoord GetCharWidth() const override { return m_target.GetCharWidth(); }
    // A font passed here is forwarded, so the target measures with that font instead of its
    // current one.
    void DoGetTextExtent(const wxString& text, wxCoord* x, wxCoord* y, wxCoord* descent, wxCoord* externalLeading,
                         const wxFont* font) const override
    {
        m_target.GetTextExtent(text, x, y, descent, externalLeading, font);
    }
    bool DoGetPartialTextExtents(const wxString& text, wxArrayInt& widths) const override
    {
        return m_target.GetPartialTextExtents(text, widths);
    }
    // Reading a pixel changes nothing, so it marks no cells.
    bool DoGetPixel(wxCoord x, wxCoord y, wxColour* colour) const override { return m_target.GetPixel(x, y, colour); }
    wxBitmap DoGetAsBitmap(const wxRect* subrect) const override { return m_target.GetAsBitmap(subrect); }

    // Settings go to the target, and are kept here too for the getters.
    void SetFont(const wxFont& font) override { m_target.SetFont(font); m_font = font; }
    // m_pen, m_brush and the other copies are wxDCImpl members that the base getters return;
    // without them, the wrapper would report default settings.
    void SetPen(const wxPen& pen) override { m_target.SetPen(pen); m_pen = pen; }
    void SetBrush(const wxBrush& brush) override { m_target.SetBrush(brush); m_brush = brush; }
    void SetBackground(const wxBrush& brush) override { m_target.SetBackground(brush); m_backgroundBrush = brush; }
    void SetBackgroundMode(int mode) override { m_target.SetBackgroundMode(mode); m_backgroundMode = mode; }
    void SetTextForeground(const wxColour& colour) override
    {
        m_target.SetTextForeground(colour);
        // The base setter stores the colour where GetTextForeground reads it back.
        wxDCImpl::SetTextForeground(colour);
    }
    void SetTextBackground(const wxColour& colour) override
    {
        m_target.SetTextBackground(colour);
        wxDCImpl::SetTextBackground(colour);
    }
    // The palette goes to the target only; no copy is kept here.
    void SetPalette(const wxPalette& palette) override { m_target.SetPalette(palette); }
    void SetLogicalFunction(wxRasterOperationMode function) override
    {
        m_target.SetLogicalFunction(function);
        m_logicalFunction = function;
    }
    // Clipping reaches the target but not MarkArea, so a clipped draw still marks its whole
    // rectangle.
    void DoSetClippingRegion(wxCoord x, wxCoord y, wxCoord w, wxCoord h) override
    {
        m_target.SetClippingRegion(x, y, w, h);
    }
    void DoSetDeviceClippingRegion(const wxRegion& region) override { m_target.SetDeviceClippingRegion(region); }
    void DestroyClippingRegion() override { m_target.DestroyClippingRegion(); }

    // A change of mapping moves whatever is drawn after it.
    void SetMapMode(wxMappingMode mode) override { m_target.SetMapMode(mode); m_touched.MarkAll(); }
    void SetUserScale(double x, double y) override { m_target.SetUserScale(x, y); m_touched.MarkAll(); }
    void SetLogicalScale(double x, double y) override { m_target.SetLogicalScale(x, y); m_touched.MarkAll(); }
    void SetLogicalOrigin(wxCoord x, wxCoord y) override { m_target.SetLogicalOrigin(x, y); m_touched.MarkAll(); }
    void SetDeviceOrigin(wxCoord x, wxCoord y) override { m_target.SetDeviceOrigin(x, y); m_touched.MarkAll(); }
    // Flipping an axis mirrors later drawing, so it marks every cell as well.
    void SetAxisOrientation(bool xLeftRight, bool yBottomUp) override
    {
        m_target.SetAxisOrientation(xLeftRight, yBottomUp);
        m_touched.MarkAll();
    }
    // A right-to-left layout mirrors coordinates, so it too marks every cell.
    void SetLayoutDirection(wxLayoutDirection direction) override
    {
        m_target.SetLayoutDirection(direction);
        m_touched.MarkAll();
    }

    // Copies of rectangles: their destination.
    bool DoBlit(wxCoord xdest, wxCoord ydest, wxCoord width, wxCoord height, wxDC* source, wxCoord xsrc,
                wxCoord ysrc, wxRasterOperationMode rop, bool useMask, wxCoord xsrcMask, wxCoord ysrcMask) override
    {
        // Marks the cells before blitting and whatever the blit returns, so a failed blit still
        // counts as touched.
        MarkArea(xdest, ydest, width, height);
        return m_target.Blit(xdest, ydest, width, height, source, xsrc, ysrc, rop, useMask, xsrcMask, ysrcMask);
    }
    bool DoStretchBlit(wxCoord xdest, wxCoord ydest, wxCoord dstWidth, wxCoord dstHeight, wxDC* source,
                       wxCoord xsrc, wxCoord ysrc, wxCoord srcWidth, wxCoord srcHeight,
                       wxRasterOperationMode rop, bool useMask, wxCoord xsrcMask, wxCoord ysrcMask) override
    {
        // Only the destination size is marked; the source size just scales the copy.
        MarkArea(xdest, ydest, dstWidth, dstHeight);
        return m_target.StretchBlit(xdest, ydest, dstWidth, dstHeight, source, xsrc, ysrc, srcWidth, srcHeight, rop,
                                    useMask, xsrcMask, ysrcMask);
    }
    void DoDrawBitmap(const wxBitmap& bitmap, wxCoord x, wxCoord y, bool useMask) override
    {
        // A bitmap covers its own size at (x, y), as does the icon below.
        MarkArea(x, y, bitmap.GetWidth(), bitmap.GetHeight());
        m_target.DrawBitmap(bitmap, x, y, useMask);
    }
    void DoDrawIcon(const wxIcon& icon, wxCoord x, wxCoord y) override
    {
        MarkArea(x, y, icon.GetWidth(), icon.GetHeight());
        m_target.DrawIcon(icon, x, y);
    }

    // Everything else: anywhere.
    void Clear() override { m_touched.MarkAll(); m_target.Clear(); }
    // How far a flood fill spreads depends on the target's pixels, so every cell counts.
    bool DoFloodFill(wxCoord x, wxCoord y, const wxColour& colour, wxFloodFillStyle style) override
    {
        m_touched.MarkAll();
        return m_target.FloodFill(x, y, colour, style);
    }
    void DoGradientFillLinear(const wxRect& rect, const wxColour& initial, const wxColour& dest,
                              wxDirection direction) override
    {
        // Marks every cell even though the fill is given a rectangle.
        m_touched.MarkAll();
        m_target.GradientFillLinear(rect, initial, dest, direction);
    }
    void DoGradientFillConcentric(const wxRect& rect, const wxColour& initial, const wxColour& dest,
                                  const wxPoint& centre) override
    {
        m_touched.MarkAll();
        m_target.GradientFillConcentric(rect, initial, dest, centre);
    }
    // Points, lines, arcs, shapes and texts below all mark every cell, whatever their size, pen or
    // font.
    void DoDrawPoint(wxCoord x, wxCoord y) override { m_touched.MarkAll(); m_target.DrawPoint(x, y); }
    void DoDrawLine(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2) override
    {
        m_touched.MarkAll();
        m_target.DrawLine(x1, y1, x2, y2);
    }
    void DoDrawArc(wxCoord x1, wxCoord y1, wxCoord x2, wxCoord y2, wxCoord xc, wxCoord yc) override
    {
        m_touched.MarkAll();
        m_target.DrawArc(x1, y1, x2, y2, xc, yc);
    }
    void DoDrawEllipticArc(wxCoord x, wxCoord y, wxCoord w, wxCoord h, double start, double end) override
    {
        m_touched.MarkAll();
        m_target.DrawEllipticArc(x, y, w, h, start, end);
    }
    void DoDrawRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        m_touched.MarkAll();
        m_target.DrawRectangle(x, y, width, height);
    }
    void DoDrawRoundedRectangle(wxCoord x, wxCoord y, wxCoord width, wxCoord height, double radius) override
    {
        m_touched.MarkAll();
        m_target.DrawRoundedRectangle(x, y, width, height, radius);
    }
    void DoDrawEllipse(wxCoord x, wxCoord y, wxCoord width, wxCoord height) override
    {
        m_touched.MarkAll();
        m_target.DrawEllipse(x, y, width, height);
    }
    void DoCrossHair(wxCoord x, wxCoord y) override { m_touched.MarkAll(); m_target.CrossHair(x, y); }
    void DoDrawText(const wxString& text, wxCoord x, wxCoord y) override
    {
        m_touched.MarkAll();
        m_target.DrawText(text, x, y);
    }
    void DoDrawRotatedText(const wxString& text, wxCoord x, wxCoord y, double angle) override
    {
        m_touched.MarkAll();
        m_target.DrawRotatedText(text, x, y, angle);
    }
    void DoDrawLines(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset) override
    {
        m_touched.MarkAll();
        m_target.DrawLines(n, points, xoffset, yoffset);
    }
    void DoDrawPolygon(int n, const wxPoint points[], wxCoord xoffset, wxCoord yoffset,
                       wxPolygonFillMode fillStyle) override
    {
        m_touched.MarkAll();
        m_target.DrawPolygon(n, points, xoffset, yoffset, fillStyle);
    }

private:
    // Either corner may come first: a negative size reaches left or up.
    void MarkArea(wxCoord x, wxCoord y, wxCoord width, wxCoord height)
    {
        // Example: x = 10 and width = -4 give x2 = 6, so cells from 6 to 10 are marked. 64 bits
        // keep x + width from overflowing near the int limits.
        const int64_t x2 = int64_t{x} + width, y2 = int64_t{y} + height;
        m_touched.Mark(std::min<int64_t>(x, x2), std::min<int64_t>(y, y2), std::max<int64_t>(x, x2),
                       std::max<int64_t>(y, y2));
    }

    // Both are references, not owned: the target and the tracker must outlive this DC.
    wxDC& m_target;
    TouchedCells& m_touched;
};
} // namespace

// wxDC keeps the new implementation and deletes it with itself; the impl gets this wxDC as its
// owner.
FootprintDC::FootprintDC(wxDC& target, TouchedCells& touched)
    : wxDC(new FootprintDCImpl(this, target, touched))
{
}
