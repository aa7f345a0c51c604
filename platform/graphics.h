// The 2D drawing layer, the window and the display modes.
//
// Images, image fonts and pixmaps are integer handles; 0 is none, and drawing
// or measuring handle 0 does nothing. All coordinates are in the virtual
// resolution. Two implementations: OpenGL on an SDL window, and a recording
// one for tests (platform/testing/recording_graphics.h).
#pragma once
#include <string>

namespace platform {

// Blend modes.
enum : int { MASKBLEND = 1, SOLIDBLEND = 2, ALPHABLEND = 3, LIGHTBLEND = 4, SHADEBLEND = 5 };
// Image flags.
enum : int { MASKEDIMAGE = 1, FILTEREDIMAGE = 2, MIPMAPPEDIMAGE = 4, DYNAMICIMAGE = 8 };

int GLDriver2D();                       // the OpenGL driver's id
void SetGraphicsDriver(int driver);

// depth 0 opens a window, depth > 0 the full screen. Returns 1 on success.
// The window and its GL context live for the whole run: later calls resize or
// switch mode, so every handle stays valid.
int Graphics(int width, int height, int depth = 0, int hz = 60, int flags = 0);
void EndGraphics();
int GraphicsModeExists(int width, int height, int depth = 0, int hz = 0);
int CountGraphicsModes();
void GetGraphicsMode(int index, int& width, int& height, int& depth, int& hz);
int GraphicsWidth();                    // real size of the open display
int GraphicsHeight();

void Flip(int sync = -1);               // presents; never waits for the vertical blank
// Hands the quads queued so far to the GPU without presenting. Calling it
// before a wait lets a software renderer draw the frame during the wait.
void FlushGraphics();
void Cls();
void SetClsColor(int r, int g, int b);
void SetVirtualResolution(float width, float height);
float VirtualResolutionWidth();
float VirtualResolutionHeight();

void DrawImage(int image, float x, float y, int frame = 0);
void DrawRect(float x, float y, float width, float height);
void DrawLine(float x1, float y1, float x2, float y2);
void DrawText(const std::string& text, float x, float y);

void SetColor(int r, int g, int b);     // 0..255, tints multiplicatively
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);             // 0..1
float GetAlpha();
void SetBlend(int mode);
int GetBlend();
void SetScale(float sx, float sy);      // negative mirrors
void GetScale(float& sx, float& sy);
void SetRotation(float degrees);        // clockwise on screen
float GetRotation();
void SetOrigin(float x, float y);
void SetHandle(float x, float y);       // drawing handle for rects and text

void SetImageHandle(int image, float x, float y);
void MidHandleImage(int image);
void AutoMidHandle(bool on);            // images loaded later get a centred handle

int LoadImage(const std::string& path, int flags = -1);
int LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int first, int count,
                  int flags = -1);
int CreateImage(int width, int height, int frames = 1, int flags = -1);
void GrabImage(int image, int x, int y, int frame = 0);  // back buffer, real pixels
int ImageWidth(int image);
int ImageHeight(int image);
int ImageFrames(int image);
void FreeImage(int image);              // drops the handle; data other handles share stays

int LoadPixmap(const std::string& path);                 // a PNG file; 0 when unreadable
int GrabPixmap(int x, int y, int width, int height);     // RGBA, top row first
int SavePixmapPNG(int pixmap, const std::string& path, int compression = 5);  // 1 or 0
void FreePixmap(int pixmap);
int CreatePixmap(int width, int height, bool alpha = true);  // cleared to 0; RGB-only pixmaps save without alpha
int PixmapWidth(int pixmap);
int PixmapHeight(int pixmap);
unsigned char* PixmapPixels(int pixmap);  // RGBA, top row first; nullptr for no pixmap

int LoadImageFont(const std::string& path, int size, int style = 0);
void SetImageFont(int font);            // 0: the built-in font
int GetImageFont();
float TextWidth(const std::string& text);   // unscaled
float TextHeight(const std::string& text);

float VirtualMouseX();
float VirtualMouseY();
void MoveVirtualMouse(float x, float y);

void AppTitle(const std::string& title);
void HideMouse();
void ShowMouse();

}  // namespace platform
