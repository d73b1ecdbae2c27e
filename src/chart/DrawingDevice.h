#pragma once
// The 2-D drawing device under the chart canvas: the only thing the chart draws on and measures
// with. One implementation rasterises into 32-bit pixels with text of its own (platform/), one
// is a fake with fixed metrics for tests (tests/support/). Colours reaching the device are plain
// 0x00BBGGRR values: the canvas resolves system colours and markers before it calls in.
//
// Pixel rules every implementation keeps:
// - Lines go from the start point toward the end point, Bresenham style; the end point is not
//   painted (MoveTo/LineTo, Polyline), whatever the pen, so a zero-length line paints nothing.
//   A pen wider than 1 paints a Width x Width square, from (x - Width/2, y - Width/2), at every
//   point it paints.
// - Rectangle(l, t, r, b) outlines and fills l..r-1 x t..b-1; FillRect likewise, no outline.
// - A brush with a picture fills with it as a pattern laid from the device's origin: pixel
//   (x, y) takes the picture's pixel (x mod width, y mod height).
// - StretchDraw samples the nearest picture pixel to each pixel centre of the rectangle.
// - A dotted pen of width 1 paints 3 pixels, leaves 3, starting afresh with each line; wider
//   than 1 it draws solid. The alternate-dot pen paints every second pixel, starting with the first.
// - Drawing outside the clip rectangle or the device leaves those pixels alone.
// - The pen's mode mixes what the pen paints (lines, outlines) with the pixels there, each pixel
//   once per call even where a wide pen's squares overlap; fills, pixels, pictures and text are
//   copied whatever the mode.
// - A monochrome bitmap holds black and white only: every colour that reaches it becomes the
//   nearer of the two (see MonochromeOf).

#include <memory>
#include <string>
#include <vector>

#include "chart/Colors.h"
#include "chart/Geometry.h"
#include "chart/Picture.h"

enum class TPenStyle { Solid, Dash, Dot, DashDot, DashDotDot, Clear, InsideFrame };

// How the pen's colour P meets a pixel D already there: Copy P, Not ~D (P unused), Xor P ^ D,
// NotXor ~(P ^ D), on the red, green and blue bits.
enum class TPenMode { Copy, Not, Xor, NotXor };

struct TDevicePen {
  TColor Color = clBlack;
  int Width = 1;
  TPenStyle Style = TPenStyle::Solid;
  bool AlternateDots = false;  // cosmetic one-pixel pen: every second pixel, Style and Width ignored
  TPenMode Mode = TPenMode::Copy;
  friend bool operator==(const TDevicePen&, const TDevicePen&) = default;
};

enum class TBrushStyle { Solid, Clear };

struct TDeviceBrush {
  TColor Color = clWhite;
  TBrushStyle Style = TBrushStyle::Solid;
  // A non-empty picture fills instead of Color (a Clear style still fills nothing). Shared, not
  // copied, since brushes are handed around by value; equal when it is the same picture.
  std::shared_ptr<const TPicture> Bitmap = nullptr;
  friend bool operator==(const TDeviceBrush&, const TDeviceBrush&) = default;
};

namespace FontStyle {
constexpr int Bold = 1;
constexpr int Italic = 2;
constexpr int Underline = 4;
constexpr int StrikeOut = 8;
}  // namespace FontStyle

struct TDeviceFont {
  std::string Name = "Arial";
  int PixelHeight = 11;  // character height in pixels (the em size, not the line height)
  int Style = 0;         // FontStyle bits
  int Escapement = 0;    // rotation in tenths of a degree, counter-clockwise, 0..3599
  friend bool operator==(const TDeviceFont&, const TDeviceFont&) = default;
};

// Text alignment flags, as the platform numbers them.
namespace TextAlign {
constexpr unsigned Left = 0;
constexpr unsigned Right = 2;
constexpr unsigned Center = 6;
constexpr unsigned Top = 0;
constexpr unsigned Bottom = 8;
constexpr unsigned HorizontalMask = 6;
constexpr unsigned VerticalMask = 8 | 24;  // bottom, baseline
}  // namespace TextAlign

enum class TBackMode { Transparent = 1, Opaque = 2 };

class TOffscreenBitmap;

class TDrawingDevice {
public:
  virtual ~TDrawingDevice() = default;

  // Drawing objects; each takes effect for the next drawing call.
  virtual void SetPen(const TDevicePen& pen) = 0;
  virtual void SetBrush(const TDeviceBrush& brush) = 0;
  virtual void SetFont(const TDeviceFont& font) = 0;
  virtual TDevicePen Pen() const = 0;
  virtual TDeviceBrush Brush() const = 0;
  virtual TDeviceFont Font() const = 0;

  // Text state.
  virtual void SetTextColor(TColor color) = 0;
  virtual TColor TextColor() const = 0;
  virtual void SetBackColor(TColor color) = 0;
  virtual TColor BackColor() const = 0;
  virtual void SetBackMode(TBackMode mode) = 0;
  virtual TBackMode BackMode() const = 0;
  virtual void SetTextAlign(unsigned flags) = 0;
  virtual unsigned TextAlignment() const = 0;

  // Lines and shapes with the current pen and brush.
  virtual void MoveTo(int x, int y) = 0;
  virtual void LineTo(int x, int y) = 0;  // moves the current position to (x, y)
  virtual TPoint PenPosition() const = 0;
  virtual void Polyline(const std::vector<TPoint>& points) = 0;
  virtual void Polygon(const std::vector<TPoint>& points) = 0;
  virtual void Rectangle(int left, int top, int right, int bottom) = 0;
  virtual void FillRect(const TRect& rect) = 0;  // current brush, no outline
  virtual void SetPixel(int x, int y, TColor color) = 0;
  // The picture scaled to rect (at its own size when rect has it), within the clip; an empty
  // picture or rectangle draws nothing.
  virtual void StretchDraw(const TRect& rect, const TPicture& picture) = 0;

  // Text at (x, y), placed by the alignment flags and rotated by the font's escapement about
  // (x, y); an opaque back mode fills the text's box with the back colour first.
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // Width and height of the unrotated text in the current font; {0, 0} when it cannot be measured.
  virtual TSize TextExtent(const std::string& text) = 0;

  virtual void SetClipRect(const TRect& rect) = 0;
  virtual void ClearClip() = 0;

  virtual int PixelsPerInch() const = 0;

  // An off-screen picture compatible with this device, and its transfer here in one block copy.
  virtual std::unique_ptr<TOffscreenBitmap> CreateBitmap(int width, int height, bool monochrome) = 0;
  virtual void CopyBitmap(const TOffscreenBitmap& bitmap, int x, int y) = 0;
};

class TOffscreenBitmap : public TDrawingDevice {
public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
};

// a * b / c, rounding halves away from zero; -1 when c is 0.
int MulDiv(int a, int b, int c);
