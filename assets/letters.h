// Neon lettering: a small stroke alphabet (capitals, digits 2 and 0-9 where needed, "." and space)
// drawn as glowing tubes, for the logos.
#pragma once

#include <string>
#include <vector>

#include "canvas.h"

// The strokes of `text` as tube shapes: cap height `cap` pixels, left end at x, baseline at y,
// tube radius `tube`, leaning right by `slant` (x shift per pixel of height).
std::vector<Shape> Lettering(const std::string& text, float x, float y, float cap, float tube, float slant = 0);
// Width in pixels that Lettering would use for `text` at cap height `cap`.
float LetteringWidth(const std::string& text, float cap);

// Draws tubes as lit neon: a soft halo of radius `halo`, the coloured tube, and a white-hot core.
void Neon(Canvas& c, const std::vector<Shape>& tubes, const Paint& colour, float halo, float coreShrink);
