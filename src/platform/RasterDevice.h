#pragma once
// The drawing device over a QImage in Format_RGB32. Lines, shapes, fills, pixels and the clip go
// through TPixelRaster on the image's own rows (QPainter's lines break the pixel rules); only text
// is drawn and measured by QPainter, in antialiased, fully hinted fonts so that sizes are whole
// pixels. Text is two-coloured all the same: the pixels its glyphs cover at least half get the
// text colour, the others stay as they were.
// Text needs a QGuiApplication; without one it is neither drawn nor measured.

#include <QFont>
#include <QImage>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "chart/PixelDevice.h"

class TRasterDevice : public TPixelDevice {
public:
  // An image of its own, white.
  TRasterDevice(int width, int height);
  // Draws on the caller's image, which must outlive the device; other formats become RGB32.
  explicit TRasterDevice(QImage& image);
  ~TRasterDevice() override;

  void SetFont(const TDeviceFont& font) override;

  void TextOut(int x, int y, const std::string& text) override;
  TSize TextExtent(const std::string& text) override;

  std::unique_ptr<TOffscreenBitmap> CreateBitmap(int width, int height, bool monochrome) override;

  const QImage& Image() const { return *FImage; }
  // The QFont that text is drawn and measured in now (needs a QGuiApplication).
  QFont CurrentQFont();

protected:
  // The image's current rows: a copy of the image taken by the caller makes the next write
  // detach, which moves them.
  TPixelBuffer PixelsForWriting() override;
  TPixelBuffer PixelsForReading() const override;

private:
  struct TFontEntry;
  struct TGlyphRun {
    int Row, Left, Right;  // relative to the text's origin; right excluded
  };
  // The pixels an unrotated text covers at least half, kept because shaping and rendering cost
  // far more than filling them.
  struct TCoverage {
    std::vector<TGlyphRun> Runs;
  };

  TFontEntry& CurrentFont();
  TSize Extent(TFontEntry& font, const std::string& text);
  void DrawCoverage(const TCoverage& coverage, int x, int y, const TRect& clip);

  QImage FOwnImage;
  QImage* FImage;
  // Fonts by description, each with its metrics and measured texts, built on first use since a
  // QGuiApplication may come after the device. Both caches are small and cleared when full.
  std::unordered_map<std::string, std::unique_ptr<TFontEntry>> FFonts;
  TFontEntry* FCurrentFont = nullptr;
  std::unordered_map<std::string, TCoverage> FCoverages;
};
