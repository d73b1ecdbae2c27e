/*
 * Each drawing call rebuilds a TPixelRaster over the buffer the subclass hands out and forwards
 * the work to it; reads go through a separate view that asks only for readable pixels.
 */
#include "chart/PixelDevice.h"

TPixelRaster& TPixelDevice::Raster() {
  const TPixelBuffer buffer = PixelsForWriting();
  FRaster = TPixelRaster(buffer.Pixels, buffer.Width, buffer.Height, buffer.Stride);
  // A new raster's clip covers the whole buffer, so the device's monochrome flag and clip are
  // applied anew on every rebuild.
  FRaster.SetMonochrome(FMonochrome);
  if (FClip)
    FRaster.SetClipRect(*FClip);
  return FRaster;
}

TPixelRaster TPixelDevice::ReadView() const {
  const TPixelBuffer buffer = PixelsForReading();
  return TPixelRaster(buffer.Pixels, buffer.Width, buffer.Height, buffer.Stride);
}

void TPixelDevice::LineTo(int x, int y) {
  Raster().Line(FPosition, {x, y}, FPen);
  // The pen position moves to the end point only after drawing, so the next LineTo continues from
  // here.
  FPosition = {x, y};
}

void TPixelDevice::Polyline(const std::vector<TPoint>& points) { Raster().Polyline(points, FPen); }

void TPixelDevice::Polygon(const std::vector<TPoint>& points) { Raster().Polygon(points, FPen, FBrush); }

void TPixelDevice::Rectangle(int left, int top, int right, int bottom) {
  Raster().Rectangle(left, top, right, bottom, FPen, FBrush);
}

void TPixelDevice::FillRect(const TRect& rect) { Raster().FillRect(rect, FBrush); }

void TPixelDevice::SetPixel(int x, int y, TColor color) { Raster().SetPixel(x, y, color); }

void TPixelDevice::StretchDraw(const TRect& rect, const TPicture& picture) { Raster().StretchDraw(rect, picture); }

void TPixelDevice::CopyBitmap(const TOffscreenBitmap& bitmap, int x, int y) {
  const auto* source = dynamic_cast<const TPixelDevice*>(&bitmap);
  if (!source)
    return;
  TPixelRaster& target = Raster();  // first, so that a copy onto itself reads the rows it writes
  target.CopyFrom(source->ReadView(), x, y);
}
