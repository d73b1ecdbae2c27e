/*
 * Keeps the pixels only when both sizes are positive and the vector holds exactly width x height
 * values; each stored pixel gets an opaque top byte, and Pixel decodes it through TPixelRaster.
 */
#include "chart/Picture.h"

#include <utility>

#include "chart/PixelRaster.h"

TPicture::TPicture(int width, int height, std::vector<std::uint32_t> pixels) {
  if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * std::size_t(height))
    return;
  FWidth = width;
  FHeight = height;
  FPixels = std::move(pixels);
  for (std::uint32_t& pixel : FPixels)
    pixel |= 0xFF000000u;
}

TColor TPicture::Pixel(int x, int y) const {
  if (x < 0 || x >= FWidth || y < 0 || y >= FHeight)
    return clNone;
  return TPixelRaster::FromPixel(FPixels[std::size_t(y) * std::size_t(FWidth) + std::size_t(x)]);
}
