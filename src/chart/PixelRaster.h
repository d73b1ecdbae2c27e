#pragma once
// Lines, shapes, fills, pixels, pictures and clipping on a plain 32-bit pixel buffer (0xFFRRGGBB, the
// layout of a QImage in Format_RGB32). Both drawing devices paint through it, so the real device
// and the test fake agree on every pixel but text. It never owns the buffer.
//
// Pen rules beyond those of DrawingDevice.h: a dash pattern runs on across the segments of one
// Polyline, Polygon or Rectangle outline and restarts with each call; the interior of a polygon is
// the pixels whose centres lie inside it by the even-odd rule, so a polygon over the corners of a
// rectangle fills what FillRect fills.

#include <cstdint>
#include <vector>

#include "chart/DrawingDevice.h"

class TPixelRaster {
public:
  TPixelRaster() = default;
  // stride: distance between rows, in pixels.
  TPixelRaster(std::uint32_t* pixels, int width, int height, int stride);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }

  // Every colour that reaches a monochrome raster becomes black or white (MonochromeOf).
  void SetMonochrome(bool value) { FMonochrome = value; }
  bool Monochrome() const { return FMonochrome; }

  // The clip is kept within the buffer; an inverted rectangle clips everything away.
  void SetClipRect(const TRect& rect);
  void ClearClip();
  TRect ClipRect() const { return FClip; }

  void Line(TPoint from, TPoint to, const TDevicePen& pen);
  void Polyline(const std::vector<TPoint>& points, const TDevicePen& pen);
  void Polygon(const std::vector<TPoint>& points, const TDevicePen& pen, const TDeviceBrush& brush);
  void Rectangle(int left, int top, int right, int bottom, const TDevicePen& pen,
                 const TDeviceBrush& brush);
  void FillRect(const TRect& rect, const TDeviceBrush& brush);
  void FillRect(const TRect& rect, TColor color);
  void SetPixel(int x, int y, TColor color);
  // The picture scaled to rect by nearest-neighbour sampling, within the clip.
  void StretchDraw(const TRect& rect, const TPicture& picture);

  // The colour at (x, y); clNone outside the buffer.
  TColor Pixel(int x, int y) const;

  // Block copy of the whole source to (x, y); only the buffer's bounds limit it, not the clip.
  void CopyFrom(const TPixelRaster& source, int x, int y);

  // Work done so far: the line points stepped through, painted or not, and the pixels that
  // spans, pixels and pictures wrote. Lets tests bound the work whatever the coordinates.
  long long PixelsVisited() const { return FPixelsVisited; }

  static std::uint32_t ToPixel(TColor color) {
    return 0xFF000000u | (std::uint32_t(RedOf(color)) << 16) | (std::uint32_t(GreenOf(color)) << 8) |
           std::uint32_t(BlueOf(color));
  }
  static TColor FromPixel(std::uint32_t pixel) {
    return RGBColor(int((pixel >> 16) & 0xFF), int((pixel >> 8) & 0xFF), int(pixel & 0xFF));
  }

private:
  struct TRun {
    int Y, Left, Right;  // right excluded, already clipped
  };
  // Runs draw, the pen's painting of one call; in a mode other than copy, what it paints is
  // gathered first and then mixed in, each pixel once.
  template <class TDraw>
  void Stroke(const TDevicePen& pen, TDraw draw);
  void MixRuns(std::vector<TRun>& runs, const TDevicePen& pen);
  std::uint32_t Ink(TColor color) const;
  std::uint32_t InkPixel(std::uint32_t pixel) const;  // a picture's pixel
  // Draws one segment; Phase counts the pattern positions used so far and is advanced.
  void Segment(TPoint from, TPoint to, const TDevicePen& pen, long long& phase);
  void Square(long long x, long long y, int width, std::uint32_t pixel);
  void Span(int y, int left, int right, std::uint32_t pixel);  // right excluded, already clipped
  void BrushSpan(int y, int left, int right, const TDeviceBrush& brush);  // likewise; colour or pattern

  std::uint32_t* FPixels = nullptr;
  int FWidth = 0;
  int FHeight = 0;
  int FStride = 0;
  TRect FClip;
  bool FMonochrome = false;
  std::vector<TRun>* FRuns = nullptr;  // where the pen's pixels go while a Stroke gathers them
  long long FPixelsVisited = 0;
};
