#pragma once
// A picture held in memory: 32-bit pixels 0xFFRRGGBB, row by row (the layout of PixelRaster.h),
// for background pictures and brush patterns. Loading one from a file is the platform's job.

#include <cstdint>
#include <vector>

#include "chart/Colors.h"

class TPicture {
public:
  TPicture() = default;
  // pixels: width x height values, row-major; the top byte is ignored. A vector of any other
  // size makes an empty picture rather than one read out of bounds.
  TPicture(int width, int height, std::vector<std::uint32_t> pixels);

  bool Empty() const { return FWidth == 0 || FHeight == 0; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  // The colour at (x, y); clNone outside the picture.
  TColor Pixel(int x, int y) const;
  // All pixels, each with the top byte 0xFF.
  const std::vector<std::uint32_t>& Pixels() const { return FPixels; }

private:
  int FWidth = 0;
  int FHeight = 0;
  std::vector<std::uint32_t> FPixels;
};
