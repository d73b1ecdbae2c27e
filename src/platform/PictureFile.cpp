#include "platform/PictureFile.h"

#include <QImage>
#include <QString>
#include <cstdint>
#include <vector>

namespace {

// One channel of a colour with the given opacity laid over white, rounded to nearest.
std::uint32_t OverWhite(int channel, int alpha) { return std::uint32_t((channel * alpha + 255 * (255 - alpha) + 127) / 255); }

}  // namespace

bool LoadPicture(const std::string& fileName, TPicture& picture) {
  QImage image;
  if (!image.load(QString::fromStdString(fileName)) || image.isNull())
    return false;
  // Unpremultiplied, so that each channel can be composed on its own.
  image.convertTo(QImage::Format_ARGB32);
  const int width = image.width(), height = image.height();
  std::vector<std::uint32_t> pixels;
  pixels.reserve(std::size_t(width) * std::size_t(height));
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb p = row[x];
      const int alpha = qAlpha(p);
      pixels.push_back(0xFF000000u | OverWhite(qRed(p), alpha) << 16 | OverWhite(qGreen(p), alpha) << 8 |
                       OverWhite(qBlue(p), alpha));
    }
  }
  picture = TPicture(width, height, std::move(pixels));
  return true;
}
