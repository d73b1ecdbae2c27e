#pragma once
// The drawing device over 32-bit pixels (0xFFRRGGBB rows) that the window and every picture draw
// on. Lines, shapes, fills, pixels and the clip go through TPixelRaster; text is shaped and drawn
// by the chart's own text renderer (TextRenderer.h), so that it needs no windowing toolkit and
// a picture is the same pixels wherever it is made.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chart/PixelDevice.h"
#include "platform/TextRenderer.h"

// A picture's pixels, rows of Width values without gaps.
struct TPixelImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint32_t> Pixels;
  bool IsNull() const { return Width <= 0 || Height <= 0; }
  std::uint32_t Pixel(int x, int y) const { return Pixels[std::size_t(y) * Width + x]; }
  friend bool operator==(const TPixelImage&, const TPixelImage&) = default;
};

class TRasterDevice : public TPixelDevice {
public:
  // Pixels of its own, white; none (0 by 0) when there is no memory for them.
  TRasterDevice(int width, int height);
  ~TRasterDevice() override;

  void TextOut(int x, int y, const std::string& text) override;
  TSize TextExtent(const std::string& text) override;

  std::unique_ptr<TOffscreenBitmap> CreateBitmap(int width, int height, bool monochrome) override;

  // Two-colour glyphs unless set otherwise; bitmaps made by this device take its choice.
  void SetGlyphRendering(TGlyphRendering rendering) { FRendering = rendering; }
  TGlyphRendering GlyphRendering() const { return FRendering; }
  // The family of the font file that text is drawn in now.
  std::string FontFamily();

  // The pixels, taken out of the device (which is then empty).
  TPixelImage TakeImage();
  // A copy of the pixels.
  TPixelImage Image() const;

protected:
  // For devices whose pixels are someone else's.
  TRasterDevice();

  TPixelBuffer PixelsForWriting() override;
  TPixelBuffer PixelsForReading() const override;

private:
  TPixelImage FOwn;
  TGlyphRendering FRendering = TGlyphRendering::TwoColour;
};
