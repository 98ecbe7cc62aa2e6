#pragma once

#include <wx/app.h>

// Starts the program: seeds the random numbers that generator scripts draw,
// registers the PNG loader for the sprite sheets and opens the main window.
class GeneratorApp : public wxApp
{
public:
    bool OnInit() override;
};
