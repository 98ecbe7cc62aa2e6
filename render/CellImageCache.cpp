#include "render/CellImageCache.h"

#include <algorithm>

#include <wx/affinematrix2d.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "level/LevelGeometry.h"

namespace
{
// The page holds this many cells across and down: enough for every tile
// under a few dozen distinct texts. When it is full it starts afresh.
constexpr int kPageColumns = 64;
constexpr int kPageRows = 32;
constexpr int kPageCells = kPageColumns * kPageRows;
constexpr int kLatin1Characters = 256;
constexpr int kTableSize = (kEmptyCell + 1) * kLatin1Characters;

const wxColour kInkProbeBackground(0, 0, 0);
const wxColour kInkProbeText(255, 255, 255);

bool IsIdentityMapping(const wxDC& dc)
{
    double x = 0, y = 0;
    dc.GetUserScale(&x, &y);
    if (x != 1.0 || y != 1.0)
        return false;
    dc.GetLogicalScale(&x, &y);
    if (x != 1.0 || y != 1.0)
        return false;
    if (dc.GetLogicalOrigin() != wxPoint(0, 0) || dc.GetDeviceOrigin() != wxPoint(0, 0))
        return false;
    // Catches a flipped axis, which has no getter of its own.
    if (dc.LogicalToDeviceX(kCellSize) != kCellSize || dc.LogicalToDeviceY(kCellSize) != kCellSize)
        return false;
    return !dc.CanUseTransformMatrix() || dc.GetTransformMatrix().IsIdentity();
}

// Everything about target that decides the pixels of a text drawn on it in
// a transparent background mode, besides the text itself.
wxString TextSettingsOf(const wxDC& target)
{
    const wxFont& font = target.GetFont();
    const wxColour& colour = target.GetTextForeground();
    wxString settings = font.IsOk() ? font.GetNativeFontInfoDesc() : wxString("(default font)");
    if (font.IsOk())
        settings << (font.GetUnderlined() ? " underlined" : "") << (font.GetStrikethrough() ? " struck" : "");
    if (colour.IsOk())
        settings << wxString::Format(" %u,%u,%u,%u", colour.Red(), colour.Green(), colour.Blue(), colour.Alpha());
    return settings;
}

// The smallest rectangle around every pixel of image that is not black.
wxRect BoundsOfNonBlack(const wxImage& image)
{
    const unsigned char* pixels = image.GetData();
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
    {
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const unsigned char* pixel = pixels + 3 * (y * image.GetWidth() + x);
            if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0)
                continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    return right < 0 ? wxRect() : wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

} // namespace

wxPoint CentredTextOrigin(const wxPoint& cell, const wxSize& extent)
{
    return wxPoint(cell.x + kCellSize / 2 - extent.x / 2, cell.y + kCellSize / 2 - extent.y / 2);
}

bool GlyphRun::StaysInCell() const
{
    return bounded && (!HasInk() || wxRect(0, 0, kCellSize, kCellSize).Contains(ink));
}

bool CellImageCache::Prepare(wxDC& target)
{
    if (target.GetBackgroundMode() != wxBRUSHSTYLE_TRANSPARENT || target.GetLogicalFunction() != wxCOPY
        || target.GetLayoutDirection() == wxLayout_RightToLeft || !IsIdentityMapping(target))
        return false;
    const wxString settings = TextSettingsOf(target);
    if (settings != m_textSettings)
    {
        Forget();
        m_textSettings = settings;
        m_font = target.GetFont();
        m_textColour = target.GetTextForeground();
    }
    return true;
}

// Inkless texts are forgotten too: they are few, and one table holds both.
void CellImageCache::ForgetCells()
{
    m_cells.clear();
    m_cellTable.clear();
    m_usedSlots = 0;
    m_pageNeedsClearing = true;
}

void CellImageCache::Forget()
{
    m_runs.clear();
    ForgetCells();
}

const GlyphRun& CellImageCache::Measure(wxDC& target, const wxString& text)
{
    auto known = m_runs.find(text);
    if (known == m_runs.end())
        known = m_runs.emplace(text, MeasureInk(target, text)).first;
    return known->second;
}

// Draws the text white on black with room all round: a pixel that any
// colour of text would change comes out other than black, since drawing
// white over black leaves exactly the text's coverage in each channel.
GlyphRun CellImageCache::MeasureInk(wxDC& target, const wxString& text) const
{
    GlyphRun run;
    run.extent = target.GetTextExtent(text);
    const int margin = kCellSize + std::max(run.extent.x, run.extent.y);
    wxBitmap probe(run.extent.x + 2 * margin, run.extent.y + 2 * margin, 24);
    {
        wxMemoryDC dc(probe);
        dc.SetBackground(wxBrush(kInkProbeBackground));
        dc.Clear();
        if (m_font.IsOk())
            dc.SetFont(m_font);
        dc.SetTextForeground(kInkProbeText);
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.DrawText(text, margin, margin);
    }
    const wxImage image = probe.ConvertToImage();
    const wxRect ink = BoundsOfNonBlack(image);
    if (ink.IsEmpty())
        return run;
    run.bounded = ink.GetLeft() > 0 && ink.GetTop() > 0 && ink.GetRight() < image.GetWidth() - 1
                  && ink.GetBottom() < image.GetHeight() - 1;
    const wxPoint origin = CentredTextOrigin(wxPoint(0, 0), run.extent);
    run.ink = ink;
    run.ink.Offset(origin.x - margin, origin.y - margin);
    return run;
}

wxBitmap& CellImageCache::Page()
{
    if (!m_page.IsOk())
        m_page.Create(kPageColumns * kCellSize, kPageRows * kCellSize, 24);
    return m_page;
}

int CellImageCache::TableIndex(int value, const wxString& text)
{
    if (text.length() != 1 || value < 0 || value > kEmptyCell)
        return -1;
    const wxUniChar character = text[0];
    return character.GetValue() < kLatin1Characters ? value * kLatin1Characters + static_cast<int>(character.GetValue())
                                                  : -1;
}

int CellImageCache::Find(int value, const wxString& text) const
{
    const int index = TableIndex(value, text);
    if (index >= 0)
        return m_cellTable.empty() ? kUnknown : m_cellTable[index];
    const auto known = m_cells.find(CellKey{value, text});
    return known == m_cells.end() ? kUnknown : known->second;
}

void CellImageCache::Remember(int value, const wxString& text, int slot)
{
    const int index = TableIndex(value, text);
    if (index < 0)
    {
        m_cells[CellKey{value, text}] = slot;
        return;
    }
    if (m_cellTable.empty())
        m_cellTable.assign(kTableSize, kUnknown);
    m_cellTable[index] = slot;
}

void CellImageCache::RememberTileOnly(int value, const wxString& text)
{
    Remember(value, text, kTileOnly);
}

wxPoint CellImageCache::SlotOrigin(int slot)
{
    return wxPoint(slot % kPageColumns * kCellSize, slot / kPageColumns * kCellSize);
}

int CellImageCache::AddCell(wxMemoryDC& page, wxMemoryDC& atlas, int value, const wxString& text,
                            const GlyphRun& run)
{
    if (m_usedSlots == kPageCells)
        ForgetCells();
    if (m_pageNeedsClearing)
    {
        page.SetBackground(wxBrush(wxColour(kBackgroundRed, kBackgroundGreen, kBackgroundBlue)));
        page.Clear();
        m_pageNeedsClearing = false;
    }
    const int slot = m_usedSlots++;
    const wxPoint cell = SlotOrigin(slot);
    // A slot is background until used, so an empty cell needs no tile; a
    // tile's key pixels are the background colour, so it needs no mask.
    if (value < kEmptyCell)
        page.Blit(cell.x, cell.y, kCellSize, kCellSize, &atlas, 0, value * kCellSize, wxCOPY, false);
    if (m_font.IsOk())
        page.SetFont(m_font);
    if (m_textColour.IsOk())
        page.SetTextForeground(m_textColour);
    page.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    page.DrawText(text, CentredTextOrigin(cell, run.extent));
    Remember(value, text, slot);
    return slot;
}
