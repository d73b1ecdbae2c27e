// The chart canvas over the real raster device: what the window will show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chart/ChartPen.h"
#include "chart/KivCanvas3D.h"
#include "platform/RasterDevice.h"

namespace {

// Rows of the image: '.' white, 'T' and 'B' the two given colours, '#' anything else.
std::vector<std::string> Rows(const TRasterDevice& device, TColor t = clRed, TColor b = clBlue)
{
  std::vector<std::string> rows;
  const TPixelImage image = device.Image();
  for (int y = 0; y < device.Height(); ++y) {
    std::string row;
    for (int x = 0; x < device.Width(); ++x) {
      const TColor c = TPixelRaster::FromPixel(image.Pixel(x, y));
      // Each pixel becomes one character, so whole pictures compare as strings.
      row += c == clWhite ? '.' : c == t ? 'T' : c == b ? 'B' : '#';
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

TEST(CanvasOnRaster, SmallDotsAreDotsOnlyAtWidthOne)
{
  // A horizontal line from x 0 to 10 on the middle row, drawn with the pen's small dots and width
  // as given.
  auto draw = [](bool smallDots, int width) {
    TRasterDevice device(12, 3);
    TKivCanvas3D canvas(device);
    TChartPen pen;
    pen.SetSmallDots(smallDots);
    pen.SetWidth(width);
    ApplyChartPen(canvas, pen);
    canvas.Line(0, 1, 10, 1);
    return Rows(device);
  };
  // Small dots at width 1 set every other pixel, x 0 to 8; the line's colour is neither white nor
  // a given colour, so it shows as '#'.
  EXPECT_EQ(draw(true, 1), (std::vector<std::string>{"............", "#.#.#.#.#...", "............"}));
  // At width 2 the small-dots setting changes nothing, yet width 2 draws differently from width 1.
  EXPECT_EQ(draw(true, 2), draw(false, 2));
  EXPECT_NE(draw(false, 2), draw(false, 1));
}

TEST(CanvasOnRaster, TextTurnedBy450DegreesIsTurnedBy90)
{
  auto draw = [](int angle) {
    TRasterDevice device(40, 40);
    TKivCanvas3D canvas(device);
    canvas.RotatedTextAt(10, 35, angle, "MHz");
    return device.Image();
  };
  const TPixelImage at90 = draw(90);
  // The angle counts modulo 360: 450 draws as 90, while 0 draws differently.
  EXPECT_EQ(draw(450), at90);
  EXPECT_NE(draw(0), at90);
}

TEST(CanvasOnRaster, BevelRingsOfWidthTwo)
{
  TRasterDevice device(7, 7);
  TKivCanvas3D canvas(device);
  // The first colour fills the top two rows and left two columns, and the second the bottom and
  // right ones, with the corners split on the diagonal. Column 6 and row 6 stay white, so the
  // rectangle's right and bottom edges are exclusive.
  canvas.BevelFrame(TRect{0, 0, 6, 6}, clRed, clBlue, 2);
  const std::vector<std::string> expected = {
      "TTTTTB.",
      "TTTTBB.",
      "TT..BB.",
      "TT..BB.",
      "TBBBBB.",
      "BBBBBB.",
      ".......",
  };
  EXPECT_EQ(Rows(device), expected);
}

TEST(CanvasOnRaster, FramesKeepOneBitmapUntilTheSizeChanges)
{
  TRasterDevice window(30, 20);
  TKivCanvas3D canvas(window);

  auto frame = [&](const TRect& bounds) {
    const TRect area = canvas.BeginFrame(window, bounds);
    canvas.PlotPixel(area.Left, area.Top, clRed);
    canvas.EndFrame();
    return canvas.Bitmap();
  };
  // Two frames with the same bounds reuse one bitmap, and after EndFrame the canvas is not dirty.
  const TOffscreenBitmap* first = frame(TRect{2, 3, 12, 13});
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(frame(TRect{2, 3, 12, 13}), first);
  EXPECT_FALSE(canvas.Dirty());
  // The picture lands at the bounds' corner.
  EXPECT_EQ(Rows(window)[3].substr(0, 4), "..T.");

  // New bounds of another size give a bitmap of that size, 20 by 10.
  frame(TRect{0, 0, 20, 10});
  EXPECT_EQ(canvas.Bitmap()->Width(), 20);
  EXPECT_EQ(canvas.Bitmap()->Height(), 10);
}
