#include "platform/PicturePng.h"

#include <QBuffer>
#include <QByteArray>

#include "platform/RasterDevice.h"

QImage PaintedImage(int width, int height, const std::function<void(TDrawingDevice&)>& paint, int pixelsPerInch)
{
  TRasterDevice device(width, height);
  if (device.Image().isNull())
    return {};
  device.SetPixelsPerInch(pixelsPerInch);
  paint(device);
  return device.Image();
}

std::optional<std::string> EncodePng(const QImage& image)
{
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, "PNG"))
    return std::nullopt;
  return png.toStdString();
}
