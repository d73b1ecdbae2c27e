/*
 * Draws on small white raster devices and reads back their pixels, checking that each kind of
 * drawing paints exactly the pixels expected. It covers lines, rectangles, fills, pen styles and
 * clipping, including coordinates far outside the image. It also covers font resolution and text
 * metrics, text alignment, rotation and clipping, bitmap copies, XOR pens, monochrome bitmaps,
 * stretched pictures and pattern brushes. The helpers turn a device into a row picture, a count of
 * painted pixels or the bounding box of the matching pixels. Last, TImageDevice must draw on the
 * caller's QImage while leaving copies of it alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ImageDevice.h"
#include "platform/RasterDevice.h"

namespace {

// Maps each pixel of row y to '.' for white and '#' for anything else, so an expected row reads as
// a small picture.
std::string Row(const TRasterDevice& device, int y) {
  std::string row;
  for (int x = 0; x < device.Width(); ++x)
    row += device.Image().Pixel(x, y) == 0xFFFFFFFFu ? '.' : '#';
  return row;
}

// Counts every pixel that is not white; a device nothing has drawn on counts 0.
int PaintedCount(const TRasterDevice& device) {
  int count = 0;
  for (int y = 0; y < device.Height(); ++y)
    for (int x = 0; x < device.Width(); ++x)
      count += device.Image().Pixel(x, y) != 0xFFFFFFFFu;
  return count;
}

// Bounding box of the pixels matching the predicate; empty when there are none.
TRect BoxOf(const TRasterDevice& device, const std::function<bool(std::uint32_t)>& match) {
  // The box starts inverted, so the first match sets all four edges; Right and Bottom are kept one
  // past the last matching pixel.
  TRect box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int y = 0; y < device.Height(); ++y)
    for (int x = 0; x < device.Width(); ++x)
      if (match(device.Image().Pixel(x, y))) {
        box.Left = std::min(box.Left, x);
        box.Top = std::min(box.Top, y);
        box.Right = std::max(box.Right, x + 1);
        box.Bottom = std::max(box.Bottom, y + 1);
      }
  // With no match Right is still INT_MIN, below Left, and an empty TRect comes back instead of the
  // inverted one.
  return box.Right < box.Left ? TRect{} : box;
}

bool NotWhite(std::uint32_t pixel) { return pixel != 0xFFFFFFFFu; }

// The escapement is in tenths of a degree: 900 is the 90-degree turn checked below.
TDeviceFont Arial11(int escapement = 0) { return TDeviceFont{"Arial", 11, 0, escapement}; }

}  // namespace

// Rectangles exclude their right and bottom edges: Rectangle(0, 0, 10, 10) paints x and y 0..9,
// 100 pixels. The 3-wide pen covers rows 4..6 over x 0..9, 3 × 10 = 30. The dotted pen's three on
// and three off gives 6 of 12, and the clip {2, 2, 7, 7} lets through 5 × 5 = 25.
TEST(RasterDevice, KeepsThePixelRules) {
  struct Case {
    const char* Name;
    std::function<void(TRasterDevice&)> Draw;
    int Y;
    std::string ExpectedRow;
    int ExpectedCount;  // painted pixels on the whole device
  };
  const TDevicePen black{clBlack, 1, TPenStyle::Solid, false};
  const Case cases[] = {
      {"line forward", [&](TRasterDevice& d) { d.SetPen(black); d.MoveTo(0, 0); d.LineTo(10, 0); },
       0, "##########..", 10},
      {"line backward", [&](TRasterDevice& d) { d.SetPen(black); d.MoveTo(10, 0); d.LineTo(0, 0); },
       0, ".##########.", 10},
      {"diagonal leaves its end point",
       [&](TRasterDevice& d) { d.SetPen(black); d.MoveTo(0, 0); d.LineTo(4, 4); }, 4, "............", 4},
      {"rectangle covers 0..9",
       [&](TRasterDevice& d) { d.SetPen(black); d.SetBrush({clRed, TBrushStyle::Solid}); d.Rectangle(0, 0, 10, 10); },
       9, "##########..", 100},
      {"fill covers 0..9", [&](TRasterDevice& d) { d.SetBrush({clRed, TBrushStyle::Solid}); d.FillRect({0, 0, 10, 10}); },
       9, "##########..", 100},
      {"wide pen leaves its end point",
       [&](TRasterDevice& d) { d.SetPen({clBlack, 3, TPenStyle::Solid, false}); d.MoveTo(1, 5); d.LineTo(9, 5); },
       5, "##########..", 30},
      {"clear pen draws nothing",
       [&](TRasterDevice& d) { d.SetPen({clRed, 3, TPenStyle::Clear, false}); d.MoveTo(0, 5); d.LineTo(11, 5); },
       5, "............", 0},
      {"dotted", [&](TRasterDevice& d) { d.SetPen({clBlack, 1, TPenStyle::Dot, false}); d.MoveTo(0, 2); d.LineTo(12, 2); },
       2, "###...###...", 6},
      {"alternate dots",
       [&](TRasterDevice& d) { d.SetPen({clBlack, 1, TPenStyle::Solid, true}); d.Polyline({{0, 2}, {12, 2}}); },
       2, "#.#.#.#.#.#.", 6},
      {"clip keeps its rectangle",
       [&](TRasterDevice& d) { d.SetClipRect({2, 2, 7, 7}); d.SetBrush({clRed, TBrushStyle::Solid}); d.FillRect({0, 0, 12, 12}); },
       6, "..#####.....", 25},
      {"far away line", [&](TRasterDevice& d) { d.SetPen(black); d.MoveTo(-1000000000, 3); d.LineTo(2000000000, 3); },
       3, "############", 12},
  };
  // Each case draws on a fresh 12 × 12 device, so no case sees another's pixels.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TRasterDevice device(12, 12);
    c.Draw(device);
    EXPECT_EQ(Row(device, c.Y), c.ExpectedRow);
    EXPECT_EQ(PaintedCount(device), c.ExpectedCount);
  }
}

TEST(RasterDevice, ArialResolvesToLiberationSansWithWholePixelMetrics) {
  TRasterDevice device(10, 10);
  device.SetFont(Arial11());
  EXPECT_EQ(device.FontFamily(), "Liberation Sans");
  // The aliased hinter would cramp these (MUF 21, UTC 20).
  const std::pair<const char*, TSize> cases[] = {
      {"W", {10, 12}}, {"35", {12, 12}}, {"MUF", {24, 12}}, {"LUF", {21, 12}}, {"UTC", {23, 12}}, {"", {0, 12}}};
  // Even empty text reports the font's full height of 12, with a width of 0.
  for (const auto& [text, size] : cases)
    EXPECT_EQ(device.TextExtent(text), size) << text;
  // Bold must resolve to the same family and still measure wider than regular.
  const int regular = device.TextExtent("Frequency").Width;
  device.SetFont({"Arial", 11, FontStyle::Bold, 0});
  EXPECT_EQ(device.FontFamily(), "Liberation Sans");
  EXPECT_GT(device.TextExtent("Frequency").Width, regular);
}

// An opaque back fills exactly the text cell, which shows where the alignment put it.
TEST(RasterDevice, AlignmentPlacesTheTextCellAroundThePoint) {
  // The cell size is measured once, with the same font the cases draw with; for "MUF" it is 24 ×
  // 12.
  TRasterDevice measure(1, 1);
  measure.SetFont(Arial11());
  const TSize size = measure.TextExtent("MUF");
  struct Case {
    const char* Name;
    unsigned Align;
    TRect Cell;  // for "MUF" at (30, 20)
  };
  // With the 24 × 12 cell at (30, 20): left top gives {30, 20, 54, 32}, right bottom {6, 8, 30,
  // 20}, and centre top {18, 20, 42, 32}.
  const Case cases[] = {
      {"left top", TextAlign::Left | TextAlign::Top, {30, 20, 30 + size.Width, 20 + size.Height}},
      {"right bottom", TextAlign::Right | TextAlign::Bottom, {30 - size.Width, 20 - size.Height, 30, 20}},
      {"centre top", TextAlign::Center | TextAlign::Top,
       {30 - size.Width / 2, 20, 30 - size.Width / 2 + size.Width, 20 + size.Height}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TRasterDevice device(60, 40);
    device.SetFont(Arial11());
    device.SetTextAlign(c.Align);
    device.SetBackMode(TBackMode::Opaque);
    device.SetBackColor(clYellow);
    device.TextOut(30, 20, "MUF");
    EXPECT_EQ(BoxOf(device, NotWhite), c.Cell);
    // The cell holds only the text and back colours.
    EXPECT_EQ(BoxOf(device, [](std::uint32_t p) { return p != 0xFFFFFFFFu && p != 0xFFFFFF00u && p != 0xFF000000u; }), TRect{});
    // No text colour is set, so black glyphs wider than 15 pixels show that the text itself was
    // drawn and not just the back.
    EXPECT_GT(BoxOf(device, [](std::uint32_t p) { return p == 0xFF000000u; }).Width(), 15);
  }

  // Without a back the glyphs alone are painted, in the text colour only and inside the cell.
  TRasterDevice transparent(60, 40);
  transparent.SetFont(Arial11());
  transparent.SetBackMode(TBackMode::Transparent);
  transparent.SetBackColor(clYellow);
  transparent.SetTextColor(clBlue);
  transparent.TextOut(30, 20, "MUF");
  // With a transparent back no yellow may appear: only white and the blue of the text.
  EXPECT_EQ(BoxOf(transparent, [](std::uint32_t p) { return p != 0xFFFFFFFFu && p != 0xFF0000FFu; }), TRect{});
  const TRect ink = BoxOf(transparent, NotWhite);
  EXPECT_GT(ink.Width(), 15);
  EXPECT_GE(ink.Left, 30);
  EXPECT_GE(ink.Top, 20);
  EXPECT_LE(ink.Right, 30 + size.Width);
  EXPECT_LE(ink.Bottom, 20 + size.Height);
}

TEST(RasterDevice, RotatedTextRunsUpwardFromThePoint) {
  TRasterDevice device(30, 40);
  device.SetFont(Arial11(900));
  device.TextOut(10, 35, "MUF");
  const TRect ink = BoxOf(device, NotWhite);
  // Asserted first, so an empty box cannot pass the bound checks that follow.
  ASSERT_GT(ink.Width(), 0);
  EXPECT_GT(ink.Height(), ink.Width());
  // Turned 90 degrees counter-clockwise about (10, 35), the 24 x 12 cell spans x 10..21, y 11..34.
  EXPECT_GE(ink.Left, 10);
  EXPECT_LE(ink.Right, 22);
  EXPECT_GE(ink.Top, 11);
  EXPECT_LE(ink.Bottom, 35);
}

TEST(RasterDevice, TextIsClipped) {
  TRasterDevice device(40, 20);
  device.SetFont(Arial11());
  device.SetTextColor(clBlack);
  // Unclipped, "MUF" at x 2 would reach x 26; the clip stops it at x 12.
  device.SetClipRect({0, 0, 12, 20});
  device.TextOut(2, 2, "MUF");
  const TRect ink = BoxOf(device, NotWhite);
  EXPECT_GT(ink.Width(), 0);
  EXPECT_LE(ink.Right, 12);

  // Far outside the image, straight or turned, nothing is painted.
  device.ClearClip();
  device.TextOut(-1000000000, 5, "MUF");
  device.SetFont(Arial11(450));
  device.TextOut(5, 2000000000, "MUF");
  // The box is the same as before, so neither far-off call painted a pixel.
  EXPECT_EQ(BoxOf(device, NotWhite), ink);
}

TEST(RasterDevice, BitmapCopyLandsAtTheOffset) {
  TRasterDevice device(12, 12);
  auto bitmap = device.CreateBitmap(3, 2, false);
  ASSERT_EQ(bitmap->Width(), 3);
  bitmap->SetBrush({clRed, TBrushStyle::Solid});
  bitmap->FillRect({0, 0, 3, 2});
  bitmap->SetPixel(0, 0, clBlue);
  // The 3 × 2 bitmap lands on x 9..11 and y 5..6, its right edge exactly at the device's edge.
  device.CopyBitmap(*bitmap, 9, 5);
  EXPECT_EQ(device.Image().Pixel(9, 5), 0xFF0000FFu);
  EXPECT_EQ(device.Image().Pixel(11, 6), 0xFFFF0000u);
  EXPECT_EQ(BoxOf(device, NotWhite), (TRect{9, 5, 12, 7}));
}

TEST(RasterDevice, XorLinesInvertAndMonochromeBitmapsKeepTwoColours) {
  TRasterDevice device(6, 1);
  device.SetPixel(2, 0, clRed);
  // XOR with white inverts each pixel: white becomes black and red becomes cyan. The line paints x
  // 0..3 and leaves its end point at x 4 untouched.
  device.SetPen({clWhite, 1, TPenStyle::Solid, false, TPenMode::Xor});
  device.MoveTo(0, 0);
  device.LineTo(4, 0);
  const std::vector<std::uint32_t> inverted = {0xFF000000u, 0xFF000000u, 0xFF00FFFFu, 0xFF000000u, 0xFFFFFFFFu, 0xFFFFFFFFu};
  for (int x = 0; x < 6; ++x)
    EXPECT_EQ(device.Image().Pixel(x, 0), inverted[x]) << x;

  // Text in red on an opaque light yellow box: black on white.
  auto bitmap = device.CreateBitmap(40, 16, true);
  // The bitmap is treated as a TRasterDevice here so that its pixels can be read through Image().
  auto& mono = static_cast<TRasterDevice&>(*bitmap);
  mono.SetBrush({clRed, TBrushStyle::Solid});
  mono.FillRect({0, 0, 40, 16});
  mono.SetFont(Arial11());
  mono.SetTextColor(clRed);
  mono.SetBackColor(0x80FFFF);
  mono.SetBackMode(TBackMode::Opaque);
  mono.TextOut(2, 1, "MUF");
  std::set<std::uint32_t> colours;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 40; ++x)
      colours.insert(mono.Image().Pixel(x, y));
  // Whatever colours are drawn, the monochrome bitmap ends up holding only black and white.
  EXPECT_EQ(colours, (std::set<std::uint32_t>{0xFF000000u, 0xFFFFFFFFu}));
  EXPECT_EQ(mono.Image().Pixel(39, 15), 0xFF000000u) << "the red fill";
}

// Pictures go through the shared rasteriser: check that they land on the image's own rows.
TEST(RasterDevice, DrawsPicturesAndPatternBrushes) {
  const auto picture = std::make_shared<const TPicture>(2, 1, std::vector<std::uint32_t>{0xFFFF0000u, 0xFF0000FFu});
  TRasterDevice device(6, 2);
  // The 2 × 1 picture is stretched over 4 pixels, so each source pixel covers two.
  device.StretchDraw({0, 0, 4, 1}, *picture);
  // A brush carrying a picture fills with that picture as a pattern.
  device.SetBrush({clWhite, TBrushStyle::Solid, picture});
  device.FillRect({1, 1, 6, 2});
  const std::vector<std::uint32_t> top = {0xFFFF0000u, 0xFFFF0000u, 0xFF0000FFu, 0xFF0000FFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
  // The pattern is anchored at the device's x 0, not at the fill's left edge: the fill starting at
  // x 1 begins with blue, and red and blue then alternate.
  const std::vector<std::uint32_t> bottom = {0xFFFFFFFFu, 0xFF0000FFu, 0xFFFF0000u, 0xFF0000FFu, 0xFFFF0000u, 0xFF0000FFu};
  for (int x = 0; x < 6; ++x) {
    EXPECT_EQ(device.Image().Pixel(x, 0), top[x]) << x;
    EXPECT_EQ(device.Image().Pixel(x, 1), bottom[x]) << x;
  }
}

// A copy of the image taken while the device draws on it must keep what it showed.
TEST(RasterDevice, DrawsOnTheCallersImageWithoutTouchingCopiesOfIt) {
  QImage image(6, 6, QImage::Format_ARGB32);
  image.fill(Qt::white);
  TImageDevice device(image);
  // The caller's image was ARGB32, yet the device reports RGB32.
  EXPECT_EQ(device.QtImage().format(), QImage::Format_RGB32);
  device.SetPixel(1, 1, clRed);
  const QImage saved = device.QtImage();
  device.SetPixel(2, 2, clRed);
  // Both pixels reach the caller's image, while the copy taken between the two calls shows only
  // the first.
  EXPECT_EQ(image.pixel(1, 1), 0xFFFF0000u);
  EXPECT_EQ(image.pixel(2, 2), 0xFFFF0000u);
  EXPECT_EQ(saved.pixel(1, 1), 0xFFFF0000u);
  EXPECT_EQ(saved.pixel(2, 2), 0xFFFFFFFFu);
}
