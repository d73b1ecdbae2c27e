/*
 * Adapts a caller's QImage as a raster device. The constructor brings the image to RGB32 so that
 * each pixel is one 32-bit value, and the two buffer methods hand the drawing code the image's
 * rows, with a stride counted in pixels. QImageOf and PixelImageOf copy between a gapless
 * TPixelImage and a QImage row by row through scanLine.
 */
#include "platform/ImageDevice.h"

#include <algorithm>

TImageDevice::TImageDevice(QImage& image) : FImage(&image)
{
  // A null image is left as it is; both buffer methods then return an empty buffer.
  if (!image.isNull() && image.format() != QImage::Format_RGB32)
    image.convertTo(QImage::Format_RGB32);
}

// The stride is bytesPerLine over 4 bytes per pixel: a 100-pixel row of 400 bytes gives stride
// 100.
TPixelDevice::TPixelBuffer TImageDevice::PixelsForWriting()
{
  if (FImage->isNull())
    return {};
  // bits() detaches an image shared with a copy, so the rows are looked up afresh every time.
  return {reinterpret_cast<std::uint32_t*>(FImage->bits()), FImage->width(), FImage->height(),
          int(FImage->bytesPerLine() / 4)};
}

TPixelDevice::TPixelBuffer TImageDevice::PixelsForReading() const
{
  if (FImage->isNull())
    return {};
  // constBits() leaves a shared image shared; these rows are only read.
  return {const_cast<std::uint32_t*>(reinterpret_cast<const std::uint32_t*>(FImage->constBits())), FImage->width(),
          FImage->height(), int(FImage->bytesPerLine() / 4)};
}

QImage QImageOf(const TPixelImage& image)
{
  if (image.IsNull())
    return {};
  QImage copy(image.Width, image.Height, QImage::Format_RGB32);
  // When there is no memory for the copy, QImage comes out null and an empty QImage is returned.
  if (copy.isNull())
    return {};
  for (int y = 0; y < image.Height; ++y)
    std::copy_n(image.Pixels.data() + std::size_t(y) * image.Width, image.Width,
                reinterpret_cast<std::uint32_t*>(copy.scanLine(y)));
  return copy;
}

TPixelImage PixelImageOf(const QImage& image)
{
  // Converts any format; a null input gives a null rgb and so an empty TPixelImage.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  TPixelImage pixels;
  if (rgb.isNull())
    return pixels;
  pixels.Width = rgb.width();
  pixels.Height = rgb.height();
  pixels.Pixels.resize(std::size_t(pixels.Width) * pixels.Height);
  for (int y = 0; y < pixels.Height; ++y)
    std::copy_n(reinterpret_cast<const std::uint32_t*>(rgb.constScanLine(y)), pixels.Width,
                pixels.Pixels.data() + std::size_t(y) * pixels.Width);
  return pixels;
}
