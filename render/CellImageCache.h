#pragma once

#include <cstddef>
#include <functional>
#include <unordered_map>
#include <vector>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wxDC;
class wxMemoryDC;

// Where a text of this extent starts so that it is centred on the cell
// whose top-left corner is cell.
wxPoint CentredTextOrigin(const wxPoint& cell, const wxSize& extent);

// What drawing one overlay text leaves behind, measured once per text.
struct GlyphRun
{
    // The text's measured size, by which it is centred on its cell.
    wxSize extent;
    // Every pixel the text can change, relative to the top-left corner of
    // the cell it is centred on; empty when it changes none (a blank).
    wxRect ink;
    // False when the ink reached the edge of the area it was measured in,
    // so that nobody can say how far it goes.
    bool bounded = true;

    bool HasInk() const { return !ink.IsEmpty(); }
    bool StaysInCell() const;
};

// Finished cells for the compositor: a tile with its overlay text drawn over
// it, on the map background, kept in one page bitmap so that a cell already
// seen costs one plain blit instead of a masked blit and a text layout.
//
// A cached cell equals what the compositor draws step by step only on a
// cell that holds nothing but the background before its tile, and only for
// a text whose ink stays inside its cell: then every pixel of the cell
// depends on nothing but the tile, the text and the text settings, the
// same wherever the cell lies, since texts are drawn at whole pixels. The
// compositor checks the first condition; GlyphRun tells the second.
class CellImageCache
{
public:
    // Whether target draws texts in a way that cached cells can reproduce:
    // transparent text background, plain copying, no scaling, moving or
    // mirroring. Forgets every cached cell and text when target's font or
    // text colour differ from those they were drawn with.
    bool Prepare(wxDC& target);

    // The measurements of text in target's current settings.
    const GlyphRun& Measure(wxDC& target, const wxString& text);

    // What an untouched cell of tile value (or kEmptyCell) with text needs,
    // if known: kTileOnly for a text that leaves no ink, else the slot of its
    // finished cell in the page; kUnknown when it has not been seen yet.
    // Texts of one Latin-1 character, which is all that overlay texts are,
    // are looked up in a table instead of a hash.
    static constexpr int kUnknown = -1;
    static constexpr int kTileOnly = -2;
    int Find(int value, const wxString& text) const;

    // Notes that text leaves no ink, so that Find answers kTileOnly.
    void RememberTileOnly(int value, const wxString& text);

    // Draws the cell of tile value with text over it into a free slot of
    // the page, selected into page, and returns the slot. text must stay
    // in its cell.
    int AddCell(wxMemoryDC& page, wxMemoryDC& atlas, int value, const wxString& text, const GlyphRun& run);

    // The top-left corner of a slot in the page.
    static wxPoint SlotOrigin(int slot);

    // The page bitmap, created on first use; select it into the DC that
    // AddCell draws into and the compositor blits from.
    wxBitmap& Page();

private:
    struct CellKey
    {
        int value;
        wxString text;
        bool operator==(const CellKey& other) const { return value == other.value && text == other.text; }
    };
    struct CellKeyHash
    {
        std::size_t operator()(const CellKey& key) const
        {
            return std::hash<wxString>()(key.text) * 37u + static_cast<std::size_t>(key.value);
        }
    };

    GlyphRun MeasureInk(wxDC& target, const wxString& text) const;
    // The table index of a one-character Latin-1 text, or -1.
    static int TableIndex(int value, const wxString& text);
    void Remember(int value, const wxString& text, int slot);
    void ForgetCells();
    void Forget();

    wxString m_textSettings;
    wxFont m_font;
    wxColour m_textColour;
    std::unordered_map<wxString, GlyphRun> m_runs;
    std::unordered_map<CellKey, int, CellKeyHash> m_cells;
    std::vector<int> m_cellTable;
    int m_usedSlots = 0;
    wxBitmap m_page;
    bool m_pageNeedsClearing = true;
};
