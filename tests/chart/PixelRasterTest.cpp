// The shared rasteriser, driven through the fake device that paints with it.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "chart/Picture.h"
#include "support/FakeDevice.h"

namespace {

// Scans rows top to bottom and each row left to right, collecting every pixel that is no longer
// white. The result is therefore in row-then-column order, the same order the expected vectors are
// written in. An untouched device gives an empty vector.
std::vector<TPoint> Painted(const TFakeDevice& device) {
  std::vector<TPoint> points;
  for (int y = 0; y < device.Height(); ++y)
    for (int x = 0; x < device.Width(); ++x)
      if (device.Pixel(x, y) != clWhite)
        points.push_back({x, y});
  return points;
}

// When x0 > x1 the result is empty. For example, Span(0, 9, 0) gives ten points on row 0.
std::vector<TPoint> Span(int x0, int x1, int y) {  // x0..x1 inclusive, in ascending order
  std::vector<TPoint> points;
  for (int x = x0; x <= x1; ++x)
    points.push_back({x, y});
  return points;
}

// Points come out row by row, so the vector compares equal to Painted. For example, Square(1, 4,
// 3, 5) gives 3 x 2 = 6 points.
std::vector<TPoint> Square(int left, int top, int right, int bottom) {  // inclusive
  std::vector<TPoint> points;
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      points.push_back({x, y});
  return points;
}

TDevicePen PenOf(int width, TPenStyle style = TPenStyle::Solid, bool alternate = false) {
  return TDevicePen{clBlack, width, style, alternate};
}

}  // namespace

TEST(PixelRaster, LinesPaintFromTheStartAndLeaveTheEndPoint) {
  struct Case {
    const char* Name;
    TPoint From, To;
    TDevicePen Pen;
    std::vector<TPoint> Expected;  // sorted by row, then column
  };
  const Case cases[] = {
      {"forward", {0, 0}, {10, 0}, PenOf(1), Span(0, 9, 0)},
      {"backward", {10, 0}, {0, 0}, PenOf(1), Span(1, 10, 0)},
      {"diagonal", {0, 0}, {4, 4}, PenOf(1), {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
      // Halfway steps stay on the start's side, so direction changes the pixels.
      {"shallow", {0, 0}, {4, 2}, PenOf(1), {{0, 0}, {1, 0}, {2, 1}, {3, 1}}},
      {"shallow backward", {4, 2}, {0, 0}, PenOf(1), {{1, 1}, {2, 1}, {3, 2}, {4, 2}}},
      {"steep", {1, 0}, {2, 4}, PenOf(1), {{1, 0}, {1, 1}, {1, 2}, {2, 3}}},
      {"zero length", {5, 5}, {5, 5}, PenOf(1), {}},
      {"clear pen", {0, 0}, {10, 0}, TDevicePen{clRed, 3, TPenStyle::Clear, false}, {}},
      {"clear alternate pen", {0, 0}, {10, 0}, TDevicePen{clRed, 1, TPenStyle::Clear, true}, {}},
      // Wide pens: a Width x Width square with top-left (x - Width/2, y - Width/2) at every
      // point but the end.
      {"width 2", {2, 5}, {4, 5}, PenOf(2), Square(1, 4, 3, 5)},
      {"width 3", {2, 5}, {6, 5}, PenOf(3), Square(1, 4, 6, 6)},
      {"width 3 backward", {6, 5}, {2, 5}, PenOf(3), Square(2, 4, 7, 6)},
      {"width 2 diagonal", {0, 0}, {2, 2}, PenOf(2), Square(0, 0, 1, 1)},
      {"width 2 zero length", {5, 5}, {5, 5}, PenOf(2), {}},
      {"width 0 draws as 1", {0, 0}, {3, 0}, PenOf(0), Span(0, 2, 0)},
  };
  // For each case the pixels must match exactly: forward 0..10 paints x 0..9, and backward paints
  // x 1..10, so the end point is left out either way. For the width 3 case, points x 2..5 each get
  // a square from x - 1 to x + 1, giving Square(1, 4, 6, 6).
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // A fresh device per case keeps pixels from one case out of the next.
    TFakeDevice device(12, 12);
    device.SetPen(c.Pen);
    device.MoveTo(c.From.X, c.From.Y);
    device.LineTo(c.To.X, c.To.Y);
    EXPECT_EQ(Painted(device), c.Expected);
  }
}

TEST(PixelRaster, PenPatterns) {
  struct Case {
    const char* Name;
    TDevicePen Pen;
    TPoint From, To;
    std::string Expected;  // row 0
  };
  const Case cases[] = {
      {"dot", PenOf(1, TPenStyle::Dot), {0, 0}, {12, 0}, "###...###..."},
      {"dot backward", PenOf(1, TPenStyle::Dot), {11, 0}, {-1, 0}, "...###...###"},
      {"dot width 2 is solid", PenOf(2, TPenStyle::Dot), {1, 1}, {11, 1}, "###########."},
      {"alternate", PenOf(1, TPenStyle::Solid, true), {0, 0}, {11, 0}, "#.#.#.#.#.#."},
      {"alternate ignores width and style", PenOf(3, TPenStyle::Dot, true), {1, 0}, {12, 0}, ".#.#.#.#.#.#"},
      {"dash dot", PenOf(1, TPenStyle::DashDot), {-6, 0}, {12, 0}, "###......###"},
  };
  // Row gives '#' for a painted pixel and '.' for white. The pattern counts from the line's start
  // even off the device: "dash dot" starts at x = -6, so x = 0 is already six positions in.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Two rows, because the width 2 pen's squares put its points on row 1 reaching up into row 0
    // (x 0..10).
    TFakeDevice device(12, 2);
    device.SetPen(c.Pen);
    device.MoveTo(c.From.X, c.From.Y);
    device.LineTo(c.To.X, c.To.Y);
    EXPECT_EQ(device.Row(0, 0, 12), c.Expected);
  }
}

TEST(PixelRaster, PatternRunsOnAlongAPolylineAndRestartsWithEachLine) {
  TFakeDevice polyline(6, 8);
  polyline.SetPen(PenOf(1, TPenStyle::Dot));
  polyline.Polyline({{0, 0}, {4, 0}, {4, 8}});
  // Positions 0..3 along the top, 4..11 down column 4: on at 0-2 and 6-8.
  EXPECT_EQ(polyline.Row(0, 0, 6), "###...");
  // Row 2 is position 4 + 2 = 6, on; row 5 is position 9, off.
  EXPECT_EQ(polyline.Row(2, 0, 6), "....#.");
  EXPECT_EQ(polyline.Row(5, 0, 6), "......");

  TFakeDevice lines(6, 8);
  lines.SetPen(PenOf(1, TPenStyle::Dot));
  // Each LineTo starts the pattern again: column 4 restarts at 0 at y = 0, so y 0..2 are on, 3..5
  // off and 6..7 on, and x = 4 joins row 0.
  lines.MoveTo(0, 0);
  lines.LineTo(4, 0);
  lines.LineTo(4, 8);
  EXPECT_EQ(lines.Row(0, 0, 6), "###.#.");
  EXPECT_EQ(lines.Row(3, 0, 6), "......");
  EXPECT_EQ(lines.Row(6, 0, 6), "....#.");
}

TEST(PixelRaster, RectangleOutlinesAndFillsUpToButNotIncludingRightAndBottom) {
  struct Case {
    const char* Name;
    TPenStyle PenStyle;
    TBrushStyle BrushStyle;
    TRect Drawn;  // as passed to Rectangle
    TColor Corner, Inside;
  };
  const Case cases[] = {
      {"pen and brush", TPenStyle::Solid, TBrushStyle::Solid, {0, 0, 10, 10}, clRed, clBlue},
      {"inverted corners", TPenStyle::Solid, TBrushStyle::Solid, {10, 10, 0, 0}, clRed, clBlue},
      {"clear pen still fills", TPenStyle::Clear, TBrushStyle::Solid, {0, 0, 10, 10}, clBlue, clBlue},
      {"clear brush", TPenStyle::Solid, TBrushStyle::Clear, {0, 0, 10, 10}, clRed, clWhite},
  };
  // The outline of 0..10 runs through 0..9, and its inside takes the brush. With a clear pen the
  // brush reaches the edge pixels too. Inverted corners give the same pixels.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeDevice device(12, 12);
    device.SetPen({clRed, 1, c.PenStyle, false});
    device.SetBrush({clBlue, c.BrushStyle});
    device.Rectangle(c.Drawn.Left, c.Drawn.Top, c.Drawn.Right, c.Drawn.Bottom);
    // The four corners plus one mid point on the bottom edge.
    for (TPoint p : {TPoint{0, 0}, TPoint{9, 0}, TPoint{0, 9}, TPoint{9, 9}, TPoint{5, 9}})
      EXPECT_EQ(device.Pixel(p.X, p.Y), c.Corner) << p.X << "," << p.Y;
    EXPECT_EQ(device.Pixel(1, 1), c.Inside);
    EXPECT_EQ(device.Pixel(8, 8), c.Inside);
    // Row 10 and column 10 are the right and bottom, never painted.
    EXPECT_EQ(device.Row(10, 0, 12), "............");
    EXPECT_EQ(device.Pixel(10, 5), clWhite);
  }
}

// Leaving each segment's end point must not open the corners: the next segment starts there.
TEST(PixelRaster, WidePenOutlinesStayClosed) {
  // The outline runs through 2..7, and width 3 spreads each point one pixel either way. That gives
  // a ring over 1..8 whose inside, 4..5, the clear brush leaves white.
  TFakeDevice device(10, 10);
  device.SetPen(PenOf(3));
  device.SetBrush({clBlue, TBrushStyle::Clear});
  device.Rectangle(2, 2, 8, 8);
  const std::vector<std::string> expected = {
      "..........", ".########.", ".########.", ".########.", ".###..###.",
      ".###..###.", ".########.", ".########.", ".########.", "..........",
  };
  EXPECT_EQ(device.Rows(), expected);
}

// For example, 0x123456 xor 0xFF0000 is 0xED3456, and NotXor inverts that to 0x12CBA9.
TEST(PixelRaster, PenModesMixThePensColourWithThePixelsThere) {
  // Row 0 before the line, and after a line over it in blue (0xFF0000) in each mode.
  const TColor before[4] = {clWhite, clBlack, clRed, 0x123456};
  struct Case {
    TPenMode Mode;
    TColor Expected[4];
  };
  const Case cases[] = {
      {TPenMode::Copy, {clBlue, clBlue, clBlue, clBlue}},
      {TPenMode::Not, {clBlack, clWhite, clAqua, 0xEDCBA9}},  // the pen's colour plays no part
      {TPenMode::Xor, {clYellow, clBlue, clFuchsia, 0xED3456}},
      {TPenMode::NotXor, {clBlue, clYellow, clLime, 0x12CBA9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.Mode));
    // Five pixels wide so x = 4, the line's end, shows it stays untouched.
    TFakeDevice device(5, 1);
    for (int x = 0; x < 4; ++x)
      device.SetPixel(x, 0, before[x]);
    device.SetPen({clBlue, 1, TPenStyle::Solid, false, c.Mode});
    device.MoveTo(0, 0);
    device.LineTo(4, 0);
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(device.Pixel(x, 0), c.Expected[x]) << x;
    EXPECT_EQ(device.Pixel(4, 0), clWhite);
  }
}

// White xor white is black, and black again white: a pixel mixed twice would show.
TEST(PixelRaster, MixingPensMixEachPixelOncePerCall) {
  // A std::function lets each case carry its own drawing calls.
  struct Case {
    const char* Name;
    int PenWidth;
    std::function<void(TFakeDevice&)> Draw;
    std::vector<std::string> Expected;
  };
  // With width 3 from (1, 1) to (4, 1), points 1..3 paint x 0..4 over rows 0..2; overlapping
  // pixels stay black. The polyline paints 0..4 and then 5..1, and all six end black, so x 1..4
  // flip only once.
  const Case cases[] = {
      {"xor line over white inverts", 1, [](TFakeDevice& d) { d.MoveTo(0, 1); d.LineTo(5, 1); },
       {"......", "#####.", "......"}},
      {"a wide pen's squares overlap", 3, [](TFakeDevice& d) { d.MoveTo(1, 1); d.LineTo(4, 1); },
       {"#####.", "#####.", "#####."}},
      {"rectangle corners", 1, [](TFakeDevice& d) { d.Rectangle(0, 0, 6, 3); }, {"######", "#....#", "######"}},
      {"polyline back over itself", 1, [](TFakeDevice& d) { d.Polyline({{0, 1}, {5, 1}, {0, 1}}); },
       {"......", "######", "......"}},
      {"two calls mix twice", 1,
       [](TFakeDevice& d) {
         d.MoveTo(0, 1);
         d.LineTo(5, 1);
         d.MoveTo(2, 1);
         d.LineTo(4, 1);
       },
       {"......", "##..#.", "......"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeDevice device(6, 3);
    // A clear brush keeps Rectangle to its outline, so only the xor pen changes pixels.
    device.SetPen({clWhite, c.PenWidth, TPenStyle::Solid, false, TPenMode::Xor});
    device.SetBrush({clRed, TBrushStyle::Clear});
    c.Draw(device);
    EXPECT_EQ(device.Rows(), c.Expected);
  }
}

TEST(PixelRaster, MonochromeBitmapsKeepBlackAndWhite) {
  TFakeDevice window(8, 1);
  auto made = window.CreateBitmap(8, 1, true);
  // The cast relies on CreateBitmap of a TFakeDevice giving a TFakeDevice.
  auto& bitmap = static_cast<TFakeDevice&>(*made);
  // Above mid grey is white; mid grey itself stays visible as black.
  bitmap.SetBrush({0x80FFFF, TBrushStyle::Solid});
  bitmap.FillRect({0, 0, 8, 1});
  bitmap.SetPixel(0, 0, clGray);
  bitmap.SetPixel(1, 0, RGBColor(129, 129, 129));
  bitmap.SetPen({clRed, 1, TPenStyle::Solid, false});
  bitmap.MoveTo(2, 0);
  bitmap.LineTo(4, 0);
  bitmap.StretchDraw({4, 0, 6, 1}, TPicture(2, 1, {0xFF0000FFu, 0xFFFFFF00u}));  // blue, yellow
  // x 0 is grey, turned black; x 1 is 129 grey, white. The red line paints x 2..3. The picture's
  // blue lands black at x 4 and its yellow white at x 5.
  EXPECT_EQ(bitmap.Row(0, 0, 8), "#.###...");
  EXPECT_EQ(bitmap.Pixel(0, 0), clBlack);
  EXPECT_EQ(bitmap.Pixel(7, 0), clWhite);

  // Copied in from a coloured device, the picture is two-coloured too.
  TFakeDevice coloured(8, 1);
  coloured.SetPixel(3, 0, clYellow);
  coloured.SetPixel(4, 0, clNavy);
  // The copy replaces the whole row, earlier black pixels included. Yellow at x 3 becomes white
  // and navy at x 4 black.
  bitmap.CopyBitmap(coloured, 0, 0);
  EXPECT_EQ(bitmap.Row(0, 0, 8), "....#...");
  EXPECT_EQ(bitmap.Pixel(3, 0), clWhite);
}

TEST(PixelRaster, FillRectCoversItsRectangleOnly) {
  TFakeDevice device(12, 12);
  device.SetBrush({clGreen, TBrushStyle::Solid});
  // Covers x 2..9 and y 3..9: the right and bottom edges are left out, as with Rectangle.
  device.FillRect({2, 3, 10, 10});
  EXPECT_EQ(Painted(device), Square(2, 3, 9, 9));

  TFakeDevice untouched(12, 12);
  untouched.SetBrush({clGreen, TBrushStyle::Clear});
  // A clear brush paints nothing even over the whole device.
  untouched.FillRect({0, 0, 12, 12});
  untouched.SetBrush({clGreen, TBrushStyle::Solid});
  untouched.FillRect({10, 10, 2, 2});  // inverted: empty
  EXPECT_TRUE(Painted(untouched).empty());
}

TEST(PixelRaster, PolygonFillsPixelCentresInsideByTheEvenOddRule) {
  TFakeDevice square(12, 12);
  square.SetPen({clBlack, 1, TPenStyle::Clear, false});
  square.SetBrush({clBlue, TBrushStyle::Solid});
  square.Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  EXPECT_EQ(Painted(square), Square(0, 0, 9, 9));

  TFakeDevice triangle(12, 12);
  triangle.SetPen({clBlack, 1, TPenStyle::Clear, false});
  triangle.SetBrush({clBlue, TBrushStyle::Solid});
  triangle.Polygon({{0, 0}, {8, 0}, {0, 8}});
  // Row 0's centres at y 0.5 are inside while x + 0.5 < 7.5, so x 0..6. Row 6 keeps only x = 0,
  // and row 7 (centre 7.5) none.
  EXPECT_EQ(triangle.Row(0, 0, 12), "#######.....");
  EXPECT_EQ(triangle.Row(6, 0, 12), "#...........");
  EXPECT_EQ(triangle.Row(7, 0, 12), "............");

  // A square inside a square, wound the same way: even-odd leaves the inner one empty.
  TFakeDevice nested(12, 12);
  nested.SetPen({clBlack, 1, TPenStyle::Clear, false});
  nested.SetBrush({clBlue, TBrushStyle::Solid});
  nested.Polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 3}, {7, 3}, {7, 7}, {3, 7}, {3, 3}});
  // Row 5's centre y 5.5 lies in both squares for x 3..6, so even-odd leaves those empty and fills
  // x 0..2 and 7..9.
  EXPECT_EQ(nested.Row(5, 0, 12), "###....###..");

  // The outline goes over the fill, closed back to the first point.
  TFakeDevice outlined(12, 12);
  outlined.SetPen({clRed, 1, TPenStyle::Solid, false});
  outlined.SetBrush({clBlue, TBrushStyle::Solid});
  outlined.Polygon({{1, 1}, {6, 1}, {6, 6}, {1, 6}});
  EXPECT_EQ(outlined.Pixel(1, 1), clRed);
  EXPECT_EQ(outlined.Pixel(6, 6), clRed);
  // (1, 5) lies on the closing edge from (1, 6) back to (1, 1).
  EXPECT_EQ(outlined.Pixel(1, 5), clRed);
  EXPECT_EQ(outlined.Pixel(3, 3), clBlue);
}

TEST(PixelRaster, ClipKeepsExactlyItsRectangle) {
  TFakeDevice device(12, 12);
  // The clip keeps x 2..6 and y 2..6, right and bottom left out.
  device.SetClipRect({2, 2, 7, 7});
  device.SetBrush({clBlue, TBrushStyle::Solid});
  device.FillRect({0, 0, 12, 12});
  EXPECT_EQ(Painted(device), Square(2, 2, 6, 6));

  TFakeDevice lines(12, 12);
  lines.SetClipRect({2, 2, 7, 7});
  lines.SetPen(PenOf(3));
  // The width 3 squares cover rows 3..5, so row 6 stays white though it is inside the clip.
  lines.MoveTo(0, 4);
  lines.LineTo(11, 4);
  // SetPixel obeys the clip: (1, 1) is dropped and (2, 2) kept.
  lines.SetPixel(1, 1, clRed);
  lines.SetPixel(2, 2, clRed);
  EXPECT_EQ(lines.Row(1, 0, 12), "............");
  EXPECT_EQ(lines.Row(2, 0, 12), "..#.........");
  EXPECT_EQ(lines.Row(3, 0, 12), "..#####.....");
  EXPECT_EQ(lines.Row(6, 0, 12), "............");

  // After ClearClip the whole device takes pixels again.
  lines.ClearClip();
  lines.SetPixel(11, 11, clRed);
  EXPECT_EQ(lines.Pixel(11, 11), clRed);

  TFakeDevice inverted(12, 12);
  inverted.SetClipRect({7, 7, 2, 2});
  inverted.SetBrush({clBlue, TBrushStyle::Solid});
  inverted.FillRect({0, 0, 12, 12});
  EXPECT_TRUE(Painted(inverted).empty());
}

// Clipping must not change which pixels a line paints: compare a line drawn on a small device
// (clip and device edges cutting it) with the same line drawn whole on a large one.
TEST(PixelRaster, ClippedLinesMatchUnclippedOnes) {
  // Coordinates -40..52 shifted by 60 land in 20..112. A width 5 pen reaches 18..114, inside the
  // 120 x 120 device, so the whole line is drawn there.
  constexpr int Offset = 60;
  // A fixed seed repeats the same 300 lines on every run.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> coordinate(-40, 52);
  const TDevicePen pens[] = {PenOf(1), PenOf(1, TPenStyle::Dot), PenOf(1, TPenStyle::DashDotDot),
                             PenOf(1, TPenStyle::Solid, true), PenOf(2), PenOf(5)};
  for (int k = 0; k < 300; ++k) {
    const TPoint from{coordinate(random), coordinate(random)};
    const TPoint to{coordinate(random), coordinate(random)};
    // Pens cycle through all six, and odd k adds the clip, so each pen is tried both ways.
    const TDevicePen& pen = pens[k % std::size(pens)];
    const bool clip = k % 2 == 1;

    TFakeDevice whole(2 * Offset, 2 * Offset);
    whole.SetPen(pen);
    whole.Polyline({{from.X + Offset, from.Y + Offset}, {to.X + Offset, to.Y + Offset}});
    TFakeDevice small(12, 12);
    if (clip)
      small.SetClipRect({3, 1, 9, 10});
    small.SetPen(pen);
    small.Polyline({from, to});

    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 12; ++x) {
        // Must agree with the clip {3, 1, 9, 10}: x 3..8 and y 1..9.
        const bool inClip = !clip || (x >= 3 && x < 9 && y >= 1 && y < 10);
        const TColor expected = inClip ? whole.Pixel(x + Offset, y + Offset) : clWhite;
        ASSERT_EQ(small.Pixel(x, y), expected) << "line " << k << " at " << x << "," << y;
      }
  }
}

TEST(PixelRaster, FarAwayCoordinatesAreClippedWithoutStepping) {
  // Work bounded by the 12 x 12 buffer, where stepping from the coordinates would take billions.
  const TDeviceBrush blue{clBlue, TBrushStyle::Solid};
  struct Case {
    const char* Name;
    std::function<void(TPixelRaster&)> Draw;
    long long MaxVisited;
  };
  const Case cases[] = {
      {"line along a row", [](TPixelRaster& r) { r.Line({-1000000000, 3}, {2000000000, 3}, PenOf(1)); }, 12},
      {"diagonal over the whole range",
       [](TPixelRaster& r) { r.Line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, PenOf(1)); }, 12},
      // Drawn 100 wide: the points whose square reaches the buffer, and its pixels for each.
      {"widest pen",
       [](TPixelRaster& r) { r.Line({2000000000, -2000000000}, {-2000000000, 2000000000}, PenOf(INT_MAX)); },
       (12 + 99) * (1 + 12 * 12)},
      {"dotted line",
       [](TPixelRaster& r) { r.Line({-1000000000, 8}, {1000000000, 8}, PenOf(1, TPenStyle::Dot)); }, 12},
      {"polygon band",  // one row of fill, two edges along rows, two edges far outside
       [&](TPixelRaster& r) {
         r.Polygon({{-1000000000, 10}, {1000000000, 10}, {1000000000, 11}, {-1000000000, 11}}, PenOf(1), blue);
       },
       3 * 12},
      {"pixels outside",
       [](TPixelRaster& r) {
         r.SetPixel(INT_MIN, 0, clRed);
         r.SetPixel(12, 0, clRed);
       },
       0},
      {"rectangle over the whole range",  // the fill; the outline lies outside
       [&](TPixelRaster& r) { r.Rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX, PenOf(1), blue); }, 12 * 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The buffer is filled with the raster's own form of white so unpainted pixels can be told
    // apart.
    const std::uint32_t white = TPixelRaster::ToPixel(clWhite);
    std::vector<std::uint32_t> pixels(12 * 12, white);
    TPixelRaster raster(pixels.data(), 12, 12, 12);
    c.Draw(raster);
    // PixelsVisited is bounded below by the pixels that changed and above by the case's limit, so
    // the work stays within the buffer.
    EXPECT_GE(raster.PixelsVisited(), std::count_if(pixels.begin(), pixels.end(),
                                                    [&](std::uint32_t p) { return p != white; }));
    EXPECT_LE(raster.PixelsVisited(), c.MaxVisited);
  }

  TFakeDevice lines(12, 12);
  lines.SetPen(PenOf(1));
  lines.MoveTo(-1000000000, 3);
  lines.LineTo(2000000000, 3);
  // The diagonal through -1e9..1e9 crosses row 7 at x = 7.
  lines.MoveTo(-1000000000, -1000000000);
  lines.LineTo(1000000000, 1000000000);
  EXPECT_EQ(lines.Row(3, 0, 12), "############");
  EXPECT_EQ(lines.Row(7, 0, 12), ".......#....");
  // -1e9 is 1e9 dot positions before x = 0, and 1e9 = 166666666 * 6 + 4.
  lines.SetPen(PenOf(1, TPenStyle::Dot));
  lines.MoveTo(-1000000000, 9);
  lines.LineTo(1000000000, 9);
  // x = 0 falls at step 4 of the six, in the off half, so the first dot starts at x = 2.
  EXPECT_EQ(lines.Row(9, 0, 12), "..###...###.");
}

TEST(PixelRaster, BitmapCopyLandsAtItsOffsetWithinTheDevice) {
  TFakeDevice device(12, 12);
  // Only pixel (0, 0) is inside the clip, so the painted pixels below show the copy is not
  // clipped.
  device.SetClipRect({0, 0, 1, 1});  // a copy ignores the clip
  auto bitmap = device.CreateBitmap(3, 2, false);
  bitmap->SetBrush({clRed, TBrushStyle::Solid});
  bitmap->FillRect({0, 0, 3, 2});
  bitmap->SetPixel(0, 0, clBlue);

  // Only bitmap columns 0..1 fit at x 10..11, giving a 2 x 2 square whose top-left is the blue
  // pixel.
  device.CopyBitmap(*bitmap, 10, 5);
  EXPECT_EQ(device.Pixel(10, 5), clBlue);
  EXPECT_EQ(Painted(device), Square(10, 5, 11, 6));

  // Only the bitmap's (2, 1), red, lands on the device at (0, 0).
  device.CopyBitmap(*bitmap, -2, -1);
  EXPECT_EQ(device.Pixel(0, 0), clRed);
  EXPECT_EQ(device.Pixel(1, 0), clWhite);
  // The count stays at five, so an offset this far out lands nothing on the device.
  device.CopyBitmap(*bitmap, INT_MAX, INT_MIN);
  EXPECT_EQ(Painted(device).size(), 5u);
}
