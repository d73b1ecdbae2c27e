#pragma once
// The raster device over a QImage, for the window: the chart draws on the image's own rows, and
// the image goes to the screen as it is.

#include <QImage>

#include "platform/RasterDevice.h"

class TImageDevice : public TRasterDevice {
public:
  // Draws on the caller's image, which must outlive the device; other formats become RGB32.
  explicit TImageDevice(QImage& image);

  const QImage& QtImage() const { return *FImage; }

protected:
  // The image's current rows: a copy of the image taken by the caller makes the next write
  // detach, which moves them.
  TPixelBuffer PixelsForWriting() override;
  TPixelBuffer PixelsForReading() const override;

private:
  QImage* FImage;
};

// The pixels as a QImage of their own, and back.
QImage QImageOf(const TPixelImage& image);
TPixelImage PixelImageOf(const QImage& image);
