// Paints the program's two sprite sheets, objects1.png and objects2.png,
// pixel by pixel into the directory given as the only argument (the working
// directory by default), and enlarged pictures of their sprites into its
// docs/sprites/ for the README. It needs no display.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include "render/SpriteSheets.h"
#include "tools/sprites/ObjectSheetArt.h"
#include "tools/sprites/ScenerySheetArt.h"
#include "tools/sprites/SpriteLegend.h"

namespace
{
bool Save(const SpriteSheet& sheet, const std::string& path)
{
    if (sheet.Image().SaveFile(path, wxBITMAP_TYPE_PNG))
        return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

bool DrawAndSave(const std::string& directory)
{
    // Drawing throws when a sprite does not fit its rectangle or two
    // rectangles overlap; then nothing is written.
    const SpriteSheet objects = DrawObjectSheet();
    const SpriteSheet scenery = DrawScenerySheet();

    const std::string legendDirectory = directory + "/docs/sprites";
    if (!wxFileName::Mkdir(legendDirectory, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
    {
        std::fprintf(stderr, "cannot create %s\n", legendDirectory.c_str());
        return false;
    }
    if (!WriteSpriteLegend(objects, scenery, legendDirectory))
    {
        std::fprintf(stderr, "cannot write the pictures in %s\n", legendDirectory.c_str());
        return false;
    }
    return Save(objects, directory + "/" + kSpriteSheet0File) &&
           Save(scenery, directory + "/" + kSpriteSheet1File);
}
} // namespace

int main(int argc, char** argv)
{
    // Images need the toolkit's base initialised, but no GUI and no display.
    wxInitializer toolkit;
    if (!toolkit.IsOk())
    {
        std::fputs("cannot initialise wxWidgets\n", stderr);
        return EXIT_FAILURE;
    }
    wxImage::AddHandler(new wxPNGHandler);

    const std::string directory = argc > 1 ? argv[1] : ".";
    try
    {
        return DrawAndSave(directory) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "cannot draw the sprite sheets: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
