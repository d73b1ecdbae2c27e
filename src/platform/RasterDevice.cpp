/*
 * Implements the raster device over its own gapless pixel buffer; the inherited drawing reaches
 * pixels through PixelsForWriting and PixelsForReading, which devices over other pixels override.
 * TextOut places the text cell by alignment, turns it by the font's escapement, fills its
 * background as a polygon, then blends the renderer's glyph coverage into the pixels within the
 * clip. CreateBitmap makes offscreen devices that share pixels per inch and glyph rendering.
 */
#include "platform/RasterDevice.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>

TRasterDevice::TRasterDevice() = default;

TRasterDevice::TRasterDevice(int width, int height)
{
  // Non-positive sizes leave the device 0 by 0.
  if (width <= 0 || height <= 0)
    return;
  try {
    FOwn.Pixels.assign(std::size_t(width) * std::size_t(height), 0xFFFFFFFFu);
    // Width and Height are set only after the pixels exist, so a failed allocation never leaves a
    // size without pixels.
    FOwn.Width = width;
    FOwn.Height = height;
  } catch (const std::bad_alloc&) {
    FOwn = {};
  }
}

TRasterDevice::~TRasterDevice() = default;

TPixelDevice::TPixelBuffer TRasterDevice::PixelsForWriting()
{
  // The stride equals Width because the device's own rows have no gaps.
  return {FOwn.Pixels.data(), FOwn.Width, FOwn.Height, FOwn.Width};
}

TPixelDevice::TPixelBuffer TRasterDevice::PixelsForReading() const
{
  return {const_cast<std::uint32_t*>(FOwn.Pixels.data()), FOwn.Width, FOwn.Height, FOwn.Width};
}

TPixelImage TRasterDevice::TakeImage()
{
  TPixelImage image = std::move(FOwn);
  // A moved-from vector is only valid, not surely empty: resetting makes the device 0 by 0.
  FOwn = {};
  return image;
}

TPixelImage TRasterDevice::Image() const
{
  const TPixelBuffer buffer = PixelsForReading();
  TPixelImage image;
  // A null buffer, as from an image device over a null image, gives an empty image.
  if (!buffer.Pixels || buffer.Width <= 0 || buffer.Height <= 0)
    return image;
  image.Width = buffer.Width;
  image.Height = buffer.Height;
  image.Pixels.resize(std::size_t(buffer.Width) * buffer.Height);
  // Copied row by row because the buffer's stride may exceed its width.
  for (int y = 0; y < buffer.Height; ++y)
    std::copy_n(buffer.Pixels + std::size_t(y) * buffer.Stride, buffer.Width,
                image.Pixels.data() + std::size_t(y) * buffer.Width);
  return image;
}

std::string TRasterDevice::FontFamily() { return ThreadTextRenderer().FamilyName(Font()); }

TSize TRasterDevice::TextExtent(const std::string& text)
{
  TTextRenderer& renderer = ThreadTextRenderer();
  const TDeviceFont font = Font();
  // Empty text is 0 wide but still one line high.
  return {text.empty() ? 0 : renderer.Advance(font, text), renderer.Metrics(font).Height()};
}

void TRasterDevice::TextOut(int x, int y, const std::string& text)
{
  const TRect clip = Raster().ClipRect();
  // With an empty clip nothing is drawn, not even the back fill.
  if (clip.Right <= clip.Left || clip.Bottom <= clip.Top)
    return;
  TTextRenderer& renderer = ThreadTextRenderer();
  const TDeviceFont font = Font();
  const TFontMetrics metrics = renderer.Metrics(font);
  const int width = text.empty() ? 0 : renderer.Advance(font, text);
  const int height = metrics.Height();

  // The text cell relative to (x, y), in the text's own direction.
  int left = 0, top = 0;
  // Centred text 51 wide gets left = -25.
  switch (TextAlignment() & TextAlign::HorizontalMask) {
    case TextAlign::Right: left = -width; break;
    case TextAlign::Center: left = -(width / 2); break;
    default: break;
  }
  switch (TextAlignment() & TextAlign::VerticalMask) {
    case TextAlign::Bottom: top = -height; break;
    case 24: top = -metrics.Ascent; break;  // baseline
    default: break;
  }

  // The text's direction turns counter-clockwise on screen, where y grows downward: a point
  // (u, v) of the text lands at (x + u c + v s, y - u s + v c).
  const int escapement = ((Font().Escapement % 3600) + 3600) % 3600;
  // Escapement is in tenths of a degree, brought into 0..3599: -900 becomes 2700, an angle of 1.5
  // pi.
  const double angle = escapement * std::numbers::pi / 1800;
  // At right angles cos and sin are rounded to exact 0 or ±1, so turned text keeps whole-pixel
  // positions.
  const double c = escapement % 900 == 0 ? std::lround(std::cos(angle)) : std::cos(angle);
  const double s = escapement % 900 == 0 ? std::lround(std::sin(angle)) : std::sin(angle);
  auto onScreen = [&](double u, double v) { return std::pair{x + u * c + v * s, y - u * s + v * c}; };

  if (BackMode() == TBackMode::Opaque && width > 0 && height > 0) {
    std::vector<TPoint> corners;
    for (const auto& [u, v] : {std::pair{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}}) {
      const auto [px, py] = onScreen(u, v);
      // Clamping keeps lround's result within int.
      corners.push_back({int(std::lround(std::clamp(px, -1e9, 1e9))), int(std::lround(std::clamp(py, -1e9, 1e9)))});
    }
    // The polygon's interior is what FillRect fills when the corners are a rectangle's.
    Raster().Polygon(corners, {clBlack, 1, TPenStyle::Clear, false}, {Ink(BackColor()), TBrushStyle::Solid});
  }
  if (text.empty())
    return;

  // After the back fill, whose writing may have moved the pixels.
  const TPixelBuffer buffer = PixelsForWriting();
  const std::uint32_t ink = TPixelRaster::ToPixel(Ink(TextColor()));
  // A monochrome device always draws two-colour glyphs.
  const bool twoColour = FRendering == TGlyphRendering::TwoColour || Monochrome();
  // The origin is the baseline's start, the cell's top plus the ascent, turned onto the screen.
  const auto [originX, originY] = onScreen(left, top + metrics.Ascent);
  // Far off the device nothing can show; the limits keep the sums in int.
  if (std::fabs(originX) > 1e9 || std::fabs(originY) > 1e9)
    return;
  renderer.Draw(font, text, originX, originY, FRendering, [&](const TGlyphBitmap& glyph, int gx, int gy) {
    // Sums in long long, since glyph offsets added to gx may pass int's range.
    const long long glyphLeft = (long long)gx + glyph.Left, glyphTop = (long long)gy + glyph.Top;
    const int fromX = int(std::max<long long>(clip.Left, glyphLeft));
    const int toX = int(std::min<long long>(clip.Right, glyphLeft + glyph.Width));
    const int fromY = int(std::max<long long>(clip.Top, glyphTop));
    const int toY = int(std::min<long long>(clip.Bottom, glyphTop + glyph.Height));
    for (int py = fromY; py < toY; ++py) {
      const std::uint8_t* coverage = glyph.Coverage.data() + std::size_t(py - glyphTop) * glyph.Width;
      std::uint32_t* row = buffer.Pixels + std::size_t(py) * buffer.Stride;
      for (int px = fromX; px < toX; ++px) {
        const unsigned alpha = coverage[px - glyphLeft];
        if (twoColour) {
          // A pixel takes the ink when at least half covered.
          if (alpha >= 128)
            row[px] = ink;
        } else if (alpha > 0) {
          const std::uint32_t below = row[px];
          auto mix = [&](int shift) {
            const unsigned over = (ink >> shift) & 0xFF, under = (below >> shift) & 0xFF;
            // Rounded blend: ink 0 over 255 at alpha 128 gives (0 + 255 × 127 + 127) / 255 = 127.
            return ((over * alpha + under * (255 - alpha) + 127) / 255) << shift;
          };
          row[px] = 0xFF000000u | mix(16) | mix(8) | mix(0);
        }
      }
    }
  });
}

std::unique_ptr<TOffscreenBitmap> TRasterDevice::CreateBitmap(int width, int height, bool monochrome)
{
  // The new bitmap is white and measures text at the same pixels per inch.
  auto bitmap = std::make_unique<TRasterDevice>(width, height);
  bitmap->SetPixelsPerInch(PixelsPerInch());
  bitmap->SetMonochrome(monochrome);
  bitmap->SetGlyphRendering(FRendering);
  return bitmap;
}
