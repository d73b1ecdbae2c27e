#pragma once
// What the grid pictures (the year, the band openings) share: texts placed in boxes measured
// through the canvas, sizes that follow the picture's, and the few drawing steps they take.

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "chart/Colors.h"
#include "chart/DrawingDevice.h"
#include "chart/Geometry.h"
#include "chart/KivCanvas.h"
#include "chart/KivCanvas3D.h"

// Text with the box it covers; a caption turned by 90 degrees reads upward.
struct TPlacedText {
  std::string Text;
  TRect Box;
  bool Upward = false;
};

// Sizes given for the picture's default size, grown or shrunk with the picture (0.6 to 5 times,
// by the side that changed most).
// At more pixels per inch than 96, the default size is that many more pixels, and all grows to
// match: a picture twice the default size at 192 looks as the default one does at 96, at twice
// the pixels.
class TPictureScale {
public:
  TPictureScale(int width, int height, int defaultWidth, int defaultHeight, int pixelsPerInch = 96);
  // base pixels at the default size, never fewer than least.
  int operator()(double base, int least) const;

private:
  double FFactor;
};

// The pictures' font (the main chart's) at this height in pixels.
void UseFont(TKivCanvas& canvas, int pixels, int style = 0);
TSize MeasureText(TKivCanvas& canvas, int pixels, int style, const std::string& text);

// The box of that size with its top-left corner at (left, top).
inline TRect BoxAt(int left, int top, TSize size) { return {left, top, left + size.Width, top + size.Height}; }

// The first alternative as wide as the room at most, centred across the picture.
std::optional<TPlacedText> FittingLine(TKivCanvas& canvas, int pixels, int style,
                                       const std::vector<std::string>& alternatives, int width, int room, int top);

// The smallest of the steps at which labels of this size, one per step of cells, keep apart.
int LabelStep(int cell, int labelSize, std::initializer_list<int> steps);

// An sRGB channel (0 to 255) as linear light, 0 to 1.
double LinearChannel(int channel);
// The share of white's light, 0 to 1, as the web's accessibility rules define it.
double RelativeLuminance(TColor color);

// The canvas of one picture over the whole device, drawing straight onto it: the frame begins
// with white paper and ends with the object.
class TPictureCanvas : public TKivCanvas3D {
public:
  TPictureCanvas(TDrawingDevice& device, int width, int height);
  ~TPictureCanvas();
  TPictureCanvas(const TPictureCanvas&) = delete;
  TPictureCanvas& operator=(const TPictureCanvas&) = delete;
};

constexpr TColor PictureInk = RGBColor(0x20, 0x20, 0x20);    // labels
constexpr TColor PictureFrame = RGBColor(0x60, 0x60, 0x60);  // round the grid

// A hairline of paper between cells large enough to spare it: 1, else 0.
inline int CellSpacing(int cellWidth, int cellHeight) { return cellWidth >= 12 && cellHeight >= 12 ? 1 : 0; }

void DrawPlaced(TKivCanvas3D& canvas, const TPlacedText& text, int pixels, int style, TColor color);
void FillBox(TKivCanvas3D& canvas, const TRect& rect, TColor color);
// A one-pixel line just outside the box.
void OutlineBox(TKivCanvas3D& canvas, const TRect& rect, TColor color);
