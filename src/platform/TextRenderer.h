#pragma once
// Text for the raster device without a windowing toolkit: fonts are found by fontconfig (so
// "Arial" resolves as on the desktop), texts are shaped by HarfBuzz with the hinted advances
// and the fonts' kerning, and glyphs are drawn by FreeType. Extents follow the desktop's rules:
// the line height is the rounded ascent plus the rounded descent, and a text is as wide as the
// sum of its glyphs' rounded advances.
//
// A renderer belongs to one thread (FreeType faces are not shared between threads); use the
// calling thread's, ThreadTextRenderer(). Its caches are small and cleared when full.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/DrawingDevice.h"

// How glyphs become pixels: two colours from the font's own hinting (FreeType's monochrome
// mode, the TrueType interpreter at work), or grey coverage to be blended.
enum class TGlyphRendering { TwoColour, Grey };

// A glyph's pixels: Coverage holds Width × Height values 0..255, rows top down; (Left, Top) is
// its top left pixel relative to the glyph's origin on the baseline, y growing downward.
struct TGlyphBitmap {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Coverage;
};

struct TFontMetrics {
  int Ascent = 0;
  int Descent = 0;
  int Height() const { return Ascent + Descent; }
};

class TTextRenderer {
public:
  TTextRenderer();
  ~TTextRenderer();
  TTextRenderer(const TTextRenderer&) = delete;
  TTextRenderer& operator=(const TTextRenderer&) = delete;

  // Sizes are clamped to 1..2000 pixels; escapement is ignored here. Fonts that cannot be
  // found or read measure 0 and draw nothing.
  TFontMetrics Metrics(const TDeviceFont& font);
  int Advance(const TDeviceFont& font, const std::string& text);
  // The family of the file the font resolves to, as that file names it ("" when none does).
  std::string FamilyName(const TDeviceFont& font);

  // Every glyph of text, turned by the font's escapement (tenths of a degree, counter-clockwise)
  // about the baseline origin (x, y), as a bitmap with the device pixel of its origin. The
  // underline and strike-out come as bitmaps of their own. Quarter turns keep the upright
  // glyphs' pixels exactly; other angles are rendered turned.
  using TGlyphSink = std::function<void(const TGlyphBitmap& bitmap, int x, int y)>;
  void Draw(const TDeviceFont& font, const std::string& text, double x, double y, TGlyphRendering rendering,
            const TGlyphSink& sink);

private:
  struct TImpl;
  std::unique_ptr<TImpl> F;
};

// The calling thread's renderer, made on first use.
TTextRenderer& ThreadTextRenderer();
