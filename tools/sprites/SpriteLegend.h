#pragma once

#include <string>

class SpriteSheet;

// Writes enlarged pictures of the sheets into directory, for the README:
// one per sprite of the object sheet, named after its rectangle, and one
// of the whole scenery sheet. Returns false when a file cannot be written.
bool WriteSpriteLegend(const SpriteSheet& objects, const SpriteSheet& scenery,
                       const std::string& directory);
