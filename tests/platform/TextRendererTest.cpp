// The chart's own text: extents as the desktop measures the same fonts (so that no layout
// moves), and text-comparison.png in the build directory, the two ways of drawing small glyphs
// side by side, to look at.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <fstream>
#include <string>

#include "platform/PicturePng.h"
#include "platform/RasterDevice.h"
#include "platform/TextRenderer.h"

TEST(TextRenderer, ExtentsAreTheDesktopsForTheChartsFonts)
{
  // The chart's fonts (Arial; Tahoma and MS Sans Serif for old settings; the framework's) in
  // the sizes that 72 to 600 pixels per inch give, with kerning pairs and ligatures.
  const char* families[] = {"Arial", "Tahoma", "MS Sans Serif", "Sans Serif"};
  const int sizes[] = {7, 8, 9, 10, 11, 12, 13, 16, 21, 22, 33, 67};
  const char* texts[] = {"0123456789", "MUF", "LUF", "MHz", "UTC", "AVAWAY To", "Wa Yo", "ff fi fl",
                         "-12.5", "JN58td \u2192 FN31pr, Mar, flux 150", "\u00c5ngstr\u00f6m \u00b0"};
  TTextRenderer& renderer = ThreadTextRenderer();
  for (const char* family : families)
    for (int pixels : sizes)
      for (int style : {0, FontStyle::Bold}) {
        SCOPED_TRACE(testing::Message() << family << ' ' << pixels << (style ? " bold" : ""));
        QFont font(family);
        font.setPixelSize(pixels);
        font.setHintingPreference(QFont::PreferFullHinting);
        font.setBold(style != 0);
        const QFontMetrics metrics(font);
        const TDeviceFont ours{family, pixels, style, 0};
        EXPECT_EQ(renderer.Metrics(ours).Ascent, metrics.ascent());
        EXPECT_EQ(renderer.Metrics(ours).Height(), metrics.height());
        for (const char* text : texts)
          EXPECT_EQ(renderer.Advance(ours, text), metrics.horizontalAdvance(QString::fromUtf8(text))) << text;
      }
}

TEST(TextRenderer, MalformedTextAndMissingFontsDrawWithoutFailing)
{
  TRasterDevice device(80, 30);
  device.SetFont({"No Such Family At All", 11, 0, 0});
  EXPECT_GT(device.TextExtent("MUF").Width, 0) << "fontconfig's fallback";
  for (const char* text : {"\xff\xfe", "\xe2\x82", "a\0b", "\xf4\x90\x80\x80", "\xed\xa0\x80", "日本語 ☃ 𝄞"}) {
    device.TextOut(2, 2, text);
    EXPECT_GE(device.TextExtent(text).Width, 0);
  }
  // Each malformed byte counts as one replacement character.
  EXPECT_EQ(device.TextExtent("\xff\xfe").Width, device.TextExtent("\ufffd\ufffd").Width);
}

// Two-colour glyphs from the font's hinting against grey ones blended in: the digits, "UTC",
// "MHz", "MUF" and "LUF" as the chart draws them at 96 and 144 pixels per inch, four times
// enlarged.
TEST(TextRenderer, SavesTheComparisonPicture)
{
  const std::string line = "0123456789 UTC MHz MUF LUF";
  constexpr int Zoom = 4;
  const struct {
    int PixelsPerInch;
    TGlyphRendering Rendering;
  } rows[] = {{96, TGlyphRendering::TwoColour},
              {96, TGlyphRendering::Grey},
              {144, TGlyphRendering::TwoColour},
              {144, TGlyphRendering::Grey}};
  TRasterDevice picture(250 * Zoom, 4 * 26 * Zoom);
  int top = 0;
  for (const auto& row : rows) {
    // 8 points at the row's density, as the chart's default font.
    const int pixels = (8 * row.PixelsPerInch + 36) / 72;
    TRasterDevice small(250, 26);
    small.SetGlyphRendering(row.Rendering);
    small.SetBackMode(TBackMode::Transparent);
    small.SetFont({"Arial", pixels, 0, 0});
    small.TextOut(2, 2, line);
    const TPixelImage image = small.Image();
    int inked = 0;
    for (int y = 0; y < image.Height; ++y)
      for (int x = 0; x < image.Width; ++x) {
        inked += image.Pixel(x, y) != 0xFFFFFFFFu;
        picture.SetBrush({TPixelRaster::FromPixel(image.Pixel(x, y)), TBrushStyle::Solid});
        picture.FillRect({x * Zoom, (top + y) * Zoom, (x + 1) * Zoom, (top + y + 1) * Zoom});
      }
    EXPECT_GT(inked, 100) << row.PixelsPerInch;
    top += 26;
  }
  const std::optional<std::string> png = EncodePng(picture.Image());
  ASSERT_TRUE(png);
  std::ofstream(std::string(SKYHOP_BUILD_DIR) + "/text-comparison.png", std::ios::binary) << *png;
}
