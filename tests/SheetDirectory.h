#pragma once

#include <string>

#include <wx/colour.h>
#include <wx/image.h>
#include <wx/string.h>

#include "tests/TestSupport.h"

// A fresh working directory for loading sprite sheets: while it lives, the
// process works in an empty temporary directory into which sheets can be
// written; the previous working directory comes back when it dies.
class SheetDirectory
{
public:
    SheetDirectory() = default;
    SheetDirectory(const SheetDirectory&) = delete;
    SheetDirectory& operator=(const SheetDirectory&) = delete;

    // Saves image as a PNG file called name in the directory.
    void WriteSheet(const std::string& name, const wxImage& image);

private:
    TempWorkingDirectory m_dir;
};

// A 72 x 24 sheet of three colours, in three 24 x 24 blocks: solid first
// (x 0..23), the transparent key (x 24..47), then second over the key
// (x 48..71, second in rows 0..11 and the key in rows 12..23).
constexpr int kSheetSolidX = 0;
constexpr int kSheetKeyX = 24;
constexpr int kSheetHalfX = 48;
wxImage MakeThreeColourSheet(const wxColour& first, const wxColour& second);
