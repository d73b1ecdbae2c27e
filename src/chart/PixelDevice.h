#pragma once
// A drawing device over a 32-bit pixel buffer (see PixelRaster.h): it keeps the drawing state and
// paints lines, shapes, fills, pixels, pictures and block copies through TPixelRaster. A subclass provides
// the buffer and draws and measures text, so the real device and the test fake share every pixel
// but text.

#include <cstdint>
#include <optional>

#include "chart/DrawingDevice.h"
#include "chart/PixelRaster.h"

class TPixelDevice : public TOffscreenBitmap {
public:
  TPixelDevice(const TPixelDevice&) = delete;
  TPixelDevice& operator=(const TPixelDevice&) = delete;

  void SetPen(const TDevicePen& pen) override { FPen = pen; }
  void SetBrush(const TDeviceBrush& brush) override { FBrush = brush; }
  void SetFont(const TDeviceFont& font) override { FFont = font; }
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
  void StretchDraw(const TRect& rect, const TPicture& picture) override;

  void SetClipRect(const TRect& rect) override { FClip = rect; }
  void ClearClip() override { FClip.reset(); }

  int PixelsPerInch() const override { return FPixelsPerInch; }
  void SetPixelsPerInch(int value) { FPixelsPerInch = value; }

  // Copies from another pixel device; any other bitmap is ignored.
  void CopyBitmap(const TOffscreenBitmap& bitmap, int x, int y) override;

  // A monochrome device keeps black and white only (see DrawingDevice.h).
  bool Monochrome() const { return FMonochrome; }

  int Width() const override { return ReadView().Width(); }
  int Height() const override { return ReadView().Height(); }
  // The colour at (x, y); clNone outside the device.
  TColor Pixel(int x, int y) const { return ReadView().Pixel(x, y); }

protected:
  TPixelDevice() = default;

  struct TPixelBuffer {
    std::uint32_t* Pixels = nullptr;
    int Width = 0;
    int Height = 0;
    int Stride = 0;  // distance between rows, in pixels
  };
  // The pixels to paint on, asked for before every write since they may have moved.
  virtual TPixelBuffer PixelsForWriting() = 0;
  // The same pixels, only to be read; asking must not move them.
  virtual TPixelBuffer PixelsForReading() const = 0;

  // The rasteriser over the pixels as they are now, with the clip applied.
  TPixelRaster& Raster();
  // For the bitmaps CreateBitmap makes.
  void SetMonochrome(bool value) { FMonochrome = value; }
  // A colour as the device paints it: black or white when monochrome.
  TColor Ink(TColor color) const { return FMonochrome ? MonochromeOf(color) : color; }

private:
  TPixelRaster ReadView() const;

  TPixelRaster FRaster;
  std::optional<TRect> FClip;  // as asked for: the raster keeps it within the buffer
  TDevicePen FPen;
  TDeviceBrush FBrush;
  TDeviceFont FFont;
  TColor FTextColor = clBlack;
  TColor FBackColor = clWhite;
  TBackMode FBackMode = TBackMode::Opaque;
  unsigned FAlign = TextAlign::Left | TextAlign::Top;
  TPoint FPosition;
  int FPixelsPerInch = 96;
  bool FMonochrome = false;
};
