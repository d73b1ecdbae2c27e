#pragma once
// The drawing device over a QImage in Format_RGB32. Lines, shapes, fills, pixels and the clip go
// through TPixelRaster on the image's own rows (QPainter's lines break the pixel rules); only text
// is drawn and measured by QPainter, in antialiased, fully hinted fonts so that sizes are whole
// pixels. Text is two-coloured all the same: the pixels its glyphs cover at least half get the
// text colour, the others stay as they were.
// Text needs a QGuiApplication; without one it is neither drawn nor measured.

#include <QFont>
#include <QImage>
#include <memory>
#include <optional>

#include "chart/DrawingDevice.h"
#include "chart/PixelRaster.h"

class QFontMetrics;

class TRasterDevice : public TOffscreenBitmap {
public:
  // An image of its own, white.
  TRasterDevice(int width, int height);
  // Draws on the caller's image, which must outlive the device; other formats become RGB32.
  explicit TRasterDevice(QImage& image);
  ~TRasterDevice() override;
  TRasterDevice(const TRasterDevice&) = delete;
  TRasterDevice& operator=(const TRasterDevice&) = delete;

  void SetPen(const TDevicePen& pen) override { FPen = pen; }
  void SetBrush(const TDeviceBrush& brush) override { FBrush = brush; }
  void SetFont(const TDeviceFont& font) override;
  TDevicePen Pen() const override { return FPen; }
  TDeviceBrush Brush() const override { return FBrush; }
  TDeviceFont Font() const override { return FFont; }

  void SetTextColor(TColor color) override { FTextColor = color; }
  TColor TextColor() const override { return FTextColor; }
  void SetBackColor(TColor color) override { FBackColor = color; }
  TColor BackColor() const override { return FBackColor; }
  void SetBackMode(TBackMode mode) override { FBackMode = mode; }
  TBackMode BackMode() const override { return FBackMode; }
  void SetTextAlign(unsigned flags) override { FAlign = flags; }
  unsigned TextAlignment() const override { return FAlign; }

  void MoveTo(int x, int y) override { FPosition = {x, y}; }
  void LineTo(int x, int y) override;
  TPoint PenPosition() const override { return FPosition; }
  void Polyline(const std::vector<TPoint>& points) override;
  void Polygon(const std::vector<TPoint>& points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRect(const TRect& rect) override;
  void SetPixel(int x, int y, TColor color) override;

  void TextOut(int x, int y, const std::string& text) override;
  TSize TextExtent(const std::string& text) override;

  void SetClipRect(const TRect& rect) override;
  void ClearClip() override;

  int PixelsPerInch() const override { return FPixelsPerInch; }
  void SetPixelsPerInch(int value) { FPixelsPerInch = value; }

  std::unique_ptr<TOffscreenBitmap> CreateBitmap(int width, int height, bool monochrome) override;
  void CopyBitmap(const TOffscreenBitmap& bitmap, int x, int y) override;

  int Width() const override { return FImage->width(); }
  int Height() const override { return FImage->height(); }

  const QImage& Image() const { return *FImage; }
  // The QFont that text is drawn and measured in now (needs a QGuiApplication).
  QFont CurrentQFont();

private:
  // The rasteriser over the image's current rows: a copy of the image taken by the caller makes
  // the next write detach, which moves them.
  TPixelRaster& Raster();
  const QFontMetrics& Metrics();

  QImage FOwnImage;
  QImage* FImage;
  TPixelRaster FRaster;
  std::optional<TRect> FClip;
  TDevicePen FPen;
  TDeviceBrush FBrush;
  TDeviceFont FFont;
  TColor FTextColor = clBlack;
  TColor FBackColor = clWhite;
  TBackMode FBackMode = TBackMode::Opaque;
  unsigned FAlign = TextAlign::Left | TextAlign::Top;
  TPoint FPosition;
  int FPixelsPerInch = 96;
  // Built on first use, since a QGuiApplication may come after the device.
  std::optional<QFont> FQFont;
  std::unique_ptr<QFontMetrics> FMetrics;
};
