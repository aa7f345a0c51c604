// Drawing helpers over the 2D layer's single drawing state: scale, rotation,
// colour with alpha, blend, aligned text, and the budgeted image helpers that
// place images by their top-left corner and count draws per kind and frame.
#pragma once
#include <string>

namespace fw {

// Alignment codes 0 left/top, 1 centre, 2 right/bottom (any other code is 0).
int Text(int x, int y, const std::string& text, int halign = 0, int valign = 0);
int SetSize(float sx);             // sx by sx
int SetSize(float sx, float sy);
int SetRot(float degrees);
int ResetDraw();                   // rotation 0, scale 1, white, alpha 1, Blend(1)
int Blend(int code);               // 0 solid, 1 alpha, 2 shade, 3 light; other codes change nothing
int SetCol(float r, float g, float b);           // alpha unchanged
int SetCol(float r, float g, float b, float a);  // alpha clamped to 0..1
int drawimg(int image, int x, int y, int frame, int kind);
int GlowImg(int image, int x, int y, int frame, int glow, float glowScale, float glowAlpha);
int GlowImage(int image, int x, int y, int frame, int glow, float glowScale, float glowAlpha);
int CLS3d(int clear);              // 1 clears the back buffer; always zeroes the counts of kinds 1..10

}  // namespace fw
