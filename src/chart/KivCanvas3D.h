#pragma once
// The chart's canvas: drawing with the current pen, brush and font, and one frame at a time
// drawn into a kept off-screen bitmap that is copied to the destination in one block.
// The chart is flat: operations that take a depth draw their plain counterpart and ignore it.
// Coordinates are device pixels; rectangles exclude their right and bottom edge.

#include <memory>
#include <string>
#include <vector>

#include "chart/KivCanvas.h"

enum class TGradientDirection { TopBottom, BottomTop, LeftRight, RightLeft, FromCenter, FromTopLeft, FromBottomLeft };

class TKivCanvas3D : public TKivCanvas {
public:
  // Draws on the destination until a frame begins.
  explicit TKivCanvas3D(TDrawingDevice& destination);

  // Frames. Buffered, a frame is drawn into the kept bitmap, which BeginFrame (re)creates at the
  // bounds' size and EndFrame copies to the destination at the bounds' corner. BeginFrame
  // answers the rectangle to draw in: the bounds, or (0, 0, width, height) in the bitmap.
  TRect BeginFrame(TDrawingDevice& destination, const TRect& bounds);
  void EndFrame();
  // Copies the kept picture to (0, 0) when it still shows the chart; false when the chart must
  // be drawn, also when the destination's pixels per inch are not those it was drawn for.
  bool ShowCached(TDrawingDevice& destination);

  bool Dirty() const { return FDirty; }
  void Invalidate() { FDirty = true; }
  bool BufferedDisplay() const { return FBufferedDisplay; }
  void SetBufferedDisplay(bool value);
  bool QueryMonochrome() const { return FMonochrome; }
  void ApplyMonochrome(bool value);
  const TOffscreenBitmap* Bitmap() const { return FBitmap.get(); }

  void PlotPixel(int x, int y, TColor color);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void Line(int x0, int y0, int x1, int y1);
  void HorizontalLine(int left, int right, int y);
  void VerticalLine(int x, int top, int bottom);
  void Polygon(const std::vector<TPoint>& points);
  void Rectangle(int x0, int y0, int x1, int y1);
  void RectangleOf(const TRect& rect);
  void FillRect(const TRect& rect);
  void ClearArea(const TRect& rect) { FillRect(rect); }
  // Rings of one pixel, width of them, each inside the one before: top and left in topColor,
  // bottom and right in bottomColor, over rect without its last row and column.
  void BevelFrame(const TRect& rect, TColor topColor, TColor bottomColor, int width);
  // The same rings, with rect shrunk by width on each side afterwards so that bevels nest.
  void Frame3D(TRect& rect, TColor topColor, TColor bottomColor, int width);
  // Bands of colour from startColor to endColor; the brush is left as it was.
  void GradientFill(const TRect& rect, TColor startColor, TGradientDirection direction, TColor endColor);

  // A picture at its own size with its top-left corner at (x, y); an empty one draws nothing.
  // The device's back colour becomes the brush colour and its text colour the font colour first.
  void DrawPicture(int x, int y, const TPicture& picture);
  // The same, scaled to rect.
  void StretchPicture(const TRect& rect, const TPicture& picture);

  // Text in the font colour with the current alignment and background.
  void TextAt(int x, int y, const std::string& text);
  // Text turned counter-clockwise by angle degrees about (x, y), with a clear brush.
  void RotatedTextAt(int x, int y, int angle, const std::string& text);

  void ClipToRect(const TRect& rect);
  void ClearClip();

  // Titles and the legend are drawn flat; with no projection there is nothing to switch.
  void BeginFrontPlane() {}
  void EndFrontPlane() {}

  // Depth variants.
  bool SupportsFullRotation() const { return false; }
  TPoint ProjectPoint(int x, int y, int /*z*/) const { return TPoint{x, y}; }
  void Pixel3D(int x, int y, int z, TColor color);
  // The plot rectangle without its frame: x from left + 1 to right - 1, y from top + 1 to bottom - 2.
  void ClipPlotVolume(const TRect& rect, int z0, int z1);
  void HorizontalLine3D(int left, int right, int y, int /*z*/) { HorizontalLine(left, right, y); }
  void VerticalLine3D(int x, int top, int bottom, int /*z*/) { VerticalLine(x, top, bottom); }
  void LineAtDepth(int x0, int y0, int x1, int y1, int /*z*/) { Line(x0, y0, x1, y1); }
  void MoveToAtDepth(int x, int y, int /*z*/) { MoveTo(x, y); }
  void LineToAtDepth(int x, int y, int /*z*/) { LineTo(x, y); }
  void RectangleAtDepth(const TRect& rect, int /*z*/) { RectangleOf(rect); }
  void RotatedText3D(int x, int y, int /*z*/, const std::string& text, int angle) { RotatedTextAt(x, y, angle, text); }
  void Text3D(int x, int y, int /*z*/, const std::string& text) { TextAt(x, y, text); }

private:
  void DiscardBitmap();

  TDrawingDevice* FDestination;
  TRect FBounds;
  int FFramePixelsPerInch = 0;
  std::unique_ptr<TOffscreenBitmap> FBitmap;
  bool FBufferedDisplay = true;
  bool FMonochrome = false;
  bool FDirty = true;
};
