// Draws the picture of the 33 tile shapes and the open cell, with their tile
// characters, from the program's own tile atlas, into docs/tile-shapes.png
// under the directory given as the only argument (the working directory by
// default). The atlas is a bitmap of the screen's depth, so this needs a
// display: run it under xvfb-run -a where there is none.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/init.h>

#include "render/MapRenderer.h"
#include "tools/tiles/TileShapesPicture.h"

namespace
{
constexpr char kPicturePath[] = "docs/tile-shapes.png";

bool DrawAndSave(const std::string& directory)
{
    MapRenderer renderer;
    if (!renderer.BuildTileAtlas())
    {
        std::fputs("cannot build the tile atlas\n", stderr);
        return false;
    }
    const wxImage picture = DrawTileShapesPicture(AtlasImage(renderer.GetTileAtlas()));
    const std::string path = directory + "/" + kPicturePath;
    if (!wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)
        || !picture.SaveFile(path, wxBITMAP_TYPE_PNG))
    {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    // The toolkit may take options of its own out of argv: read ours first.
    const std::string directory = argc > 1 ? argv[1] : ".";
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
    {
        std::fputs("cannot start the toolkit: run under a display (xvfb-run -a)\n", stderr);
        return EXIT_FAILURE;
    }
    wxImage::AddHandler(new wxPNGHandler);
    int result = EXIT_FAILURE;
    try
    {
        result = DrawAndSave(directory) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "cannot draw the tile shapes: %s\n", error.what());
    }
    wxEntryCleanup();
    return result;
}
