#pragma once

class wxBitmap;

// The tile atlas: 33 tiles of 24 x 24 pixels stacked in one column, drawn
// from 96 x 96 coverage masks reduced 4 x 4 into a 17-step shade ramp.
constexpr int kAtlasTileCount = 33;
constexpr int kMaskSize = 96;
constexpr int kShadeCount = 17;

int SquaredDistance(int x, int y, int cx, int cy);

// Reduces a 96 x 96 coverage mask into tile t of the atlas pixel buffer
// and, when complement is set, its inverse into tile t + 1. ramp holds 17
// RGB triples, indexed by how many of a pixel's 16 subpixels are covered.
void DownsampleMaskToTile(const unsigned char* mask, int t, bool complement,
                          unsigned char* pixels, const unsigned char* ramp);

// Builds the atlas into atlas, with a mask that makes the background
// colour transparent; false (and atlas untouched) when memory ran out.
bool SynthesiseTileAtlas(wxBitmap& atlas);
