#pragma once

class LevelMap;
class wxDC;

// Composes the level onto target in three layers: every object in list
// order, then cell by cell in row order each tile (with its transparent key)
// followed by the cell's overlay text centred on the cell. Stops with false
// at the first object draw or tile blit that fails.
bool ComposeMap(const LevelMap& map, wxDC& target);
