// The line series: segments, null points, the edge segment, stairs, the coordinate guard,
// markers, margins, the legend symbol and the hit test. Drawn by a real chart on the fake device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FakeSeriesOwner.h"
#include "base/Exceptions.h"
#include "chart/Chart.h"
#include "chart/LineSeries.h"
#include "support/FakeDevice.h"

namespace {

constexpr int ChartWidth = 400;
constexpr int ChartHeight = 200;

// Formats a call the way the fake device logs it, so expected logs can be built from computed
// pixels: Call("LineTo", {3, 7}) gives "LineTo(3,7)".
std::string Call(const char* operation, TPoint p)
{
  return std::string(operation) + "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + ")";
}

// A chart like the system's: bottom axis fixed at 0..24, left at 0..35, no legend. Each series
// added through Add has the device calls it made while drawing its values recorded.
struct TLineChart {
  TChart Chart;
  TFakeDevice Device{ChartWidth, ChartHeight};
  // Pairs each added series with the log taken when it finished drawing its values. There is one
  // entry per Add, and CallsOf finds it again by address.
  std::vector<std::pair<TChartSeries*, std::vector<std::string>>> Calls;

  TLineChart()
  {
    Chart.SetSize(ChartWidth, ChartHeight);
    Chart.Legend().SetVisible(false);
    Chart.BottomAxis()->SetMinMax(0, 24);
    Chart.LeftAxis()->SetMinMax(0, 35);
    Chart.Canvas().SetBufferedDisplay(false);
  }

  void Add(TChartSeries& series, TColor color)
  {
    series.SetSeriesColor(color);
    series.SetParentChart(&Chart);
    Calls.emplace_back(&series, std::vector<std::string>{});
    // The hook keeps an index rather than a reference into Calls, because a later Add may grow the
    // vector and move its elements.
    const std::size_t slot = Calls.size() - 1;
    // The log is cleared as the series starts drawing its values, which leaves out the axes, the
    // frame and earlier series, so the saved log holds this series' calls alone.
    series.BeforeDrawValues = [this](TChartSeries&) { Device.ClearLog(); };
    // Assigning rather than appending means each paint replaces the calls of the one before.
    series.AfterDrawValues = [this, slot](TChartSeries&) { Calls[slot].second = Device.Log(); };
  }

  void Draw() { Chart.Draw(Device, TRect{0, 0, ChartWidth, ChartHeight}); }

  const std::vector<std::string>& CallsOf(const TChartSeries& series) const
  {
    for (const auto& [s, calls] : Calls)
      if (s == &series)
        return calls;
    throw std::logic_error("series not added");
  }

  TRect Plot() const { return Chart.PlotRect(); }
};

// The calls of a log that paint or move the pen.
std::vector<std::string> DrawingCalls(const std::vector<std::string>& log)
{
  std::vector<std::string> drawing;
  for (const std::string& call : log)
    for (const char* operation : {"MoveTo", "LineTo", "Polyline", "Polygon", "Rectangle", "FillRect", "SetPixel"})
      if (call.starts_with(std::string(operation) + "("))
        drawing.push_back(call);
  return drawing;
}

// Where the series' axes put a point.
TPoint PixelOf(const TChartSeries& series, int index)
{
  // Uses the series' own active axes, the same mapping the drawing goes through, so expected
  // pixels follow whatever axis range or inversion a test sets.
  return TPoint{series.ActiveHorizAxis()->ValueToPixel(series.PointX(index)),
                series.ActiveVertAxis()->ValueToPixel(series.PointY(index))};
}

bool Inside(const TRect& rect, TPoint p)
{
  // The rect is half-open: with Right 380, x 379 is inside and x 380 is not.
  return p.X >= rect.Left && p.X < rect.Right && p.Y >= rect.Top && p.Y < rect.Bottom;
}

// The calls of straight segments between the given point pairs.
std::vector<std::string> Segments(const TChartSeries& series, const std::vector<std::pair<int, int>>& pairs)
{
  std::vector<std::string> calls;
  // Every pair gets its own MoveTo, so the expected log never merges segments into one run of
  // LineTo calls.
  for (auto [from, to] : pairs) {
    calls.push_back(Call("MoveTo", PixelOf(series, from)));
    calls.push_back(Call("LineTo", PixelOf(series, to)));
  }
  return calls;
}

void AddPoints(TChartSeries& series, const std::vector<double>& ys)
{
  // Each point's x is its index, so value i lands at hour i on the 0..24 axis.
  for (std::size_t i = 0; i < ys.size(); ++i)
    series.AddPoint(double(i), ys[i]);
}

std::vector<double> Curve(double base, double swing)
{
  std::vector<double> ys;
  // Builds 25 values, one sine period over the day. Curve(6, 3) gives 6 at hour 0, 9 at hour 6, 3
  // at hour 18 and about 6 again at hour 24.
  for (int hour = 0; hour <= 24; ++hour)
    ys.push_back(base + swing * std::sin(hour * std::numbers::pi / 12));
  return ys;
}

std::vector<std::pair<int, int>> Consecutive(int first, int last)
{
  std::vector<std::pair<int, int>> pairs;
  // Consecutive(0, 24) yields the 24 pairs (0,1) through (23,24); a first index not below last
  // yields none.
  for (int i = first; i < last; ++i)
    pairs.emplace_back(i, i + 1);
  return pairs;
}

}  // namespace

TEST(LineSeries, HourCurvesRunThroughTheirPointsInsideTheClip)
{
  TLineChart chart;
  TLineSeries luf, muf;
  chart.Add(luf, clRed);
  chart.Add(muf, clBlue);
  // Curve(6, 3) stays within 3..9 and Curve(22, 10) within 12..32. Both lie inside the 0..35 left
  // axis and apart from each other, so the pixel read at each point sees only that series' colour.
  AddPoints(luf, Curve(6, 3));
  AddPoints(muf, Curve(22, 10));
  chart.Draw();

  const TRect plot = chart.Plot();
  // The clip each series is expected to set: one pixel in from the plot's left, top and bottom
  // edges, with the right edge unchanged.
  const TRect clip{plot.Left + 1, plot.Top + 1, plot.Right, plot.Bottom - 1};
  for (TLineSeries* series : {&luf, &muf}) {
    const TColor color = series->SeriesColor();
    SCOPED_TRACE(TFakeDevice::ColorName(color));
    // One solid line call per segment, from each point's pixel to the next one's.
    EXPECT_EQ(DrawingCalls(chart.CallsOf(*series)), Segments(*series, Consecutive(0, 24)));
    const auto& calls = chart.CallsOf(*series);
    // The clip is set before any pen or line call of the series.
    EXPECT_EQ(calls.front(), "SetClipRect(" + std::to_string(clip.Left) + "," + std::to_string(clip.Top) + "," +
                                 std::to_string(clip.Right) + "," + std::to_string(clip.Bottom) + ")");
    EXPECT_NE(std::find(calls.begin(), calls.end(), "SetPen(" + TFakeDevice::ColorName(color) + ",1,Solid)"),
              calls.end());

    for (int i = 0; i <= 24; ++i) {
      const TPoint p = PixelOf(*series, i);
      EXPECT_EQ(Inside(clip, p), i > 0 && i < 24) << i;  // hours 0 and 24 lie on the plot's frame
      if (Inside(clip, p)) {
        EXPECT_EQ(chart.Device.Pixel(p.X, p.Y), color) << i;
      }
    }
    // Counts every pixel of the series colour outside the clip across the whole device and expects
    // none.
    int outside = 0;
    for (int y = 0; y < ChartHeight; ++y)
      for (int x = 0; x < ChartWidth; ++x)
        outside += chart.Device.Pixel(x, y) == color && !Inside(clip, TPoint{x, y});
    EXPECT_EQ(outside, 0);
  }
}

TEST(LineSeries, SegmentsJoinOnlyDrawablePoints)
{
  struct Case {
    const char* Name;
    std::vector<double> Xs, Ys;
    int NullPoint;  // -1 for none
    std::vector<std::pair<int, int>> Expected;
  };
  std::vector<double> hours, ys;
  for (int i = 0; i <= 24; ++i) {
    hours.push_back(i);
    ys.push_back(5 + i);
  }
  // Keeps every consecutive pair except (11,12) and (12,13), the two that touch the null hour 12,
  // leaving 22 pairs.
  std::vector<std::pair<int, int>> aroundTwelve = Consecutive(0, 24);
  std::erase_if(aroundTwelve, [](auto pair) { return pair.second == 12 || pair.second == 13; });
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // A point past the coordinate guard (1e6 on the 0..35 axis) is leapt over, so its neighbours
  // join directly as {0, 2}. A null or NaN point instead breaks the line. After the null point 1,
  // the skipped point 2 leaves point 3 nothing to join back to. The x values 10 and 10.001 share a
  // pixel, so (1, 2) is dropped while the runs on either side still draw.
  const Case cases[] = {
      {"a null point leaves out the segments into and out of it", hours, ys, 12, aroundTwelve},
      {"one point draws nothing", {3}, {10}, -1, {}},
      {"points on the same pixel make no line", {0, 10, 10.001, 20}, {10, 20, 20, 30}, -1, {{0, 1}, {2, 3}}},
      {"a point beyond the coordinate guard is skipped", {0, 1, 2}, {10, 1e6, 20}, -1, {{0, 2}}},
      {"a first point beyond the guard starts no line", {0, 1, 2, 3}, {1e6, 10, 20, 30}, -1, {{1, 2}, {2, 3}}},
      {"a point beyond the guard after a null point joins nothing", {0, 1, 2, 3, 4}, {10, 20, 1e6, 30, 25}, 1,
       {{3, 4}}},
      {"a value that is not a number is a null point", {0, 1, 2, 3}, {10, nan, 20, 30}, -1, {{2, 3}}},
      {"so is a position", {0, 1, nan, 3, 4}, {10, 15, 20, 25, 30}, -1, {{0, 1}, {3, 4}}},
      {"an infinite value lies on the axis centre", {0, 1, 2}, {10, inf, 20}, -1, {{0, 1}, {1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TLineChart chart;
    TLineSeries series;
    chart.Add(series, clBlue);
    for (std::size_t i = 0; i < c.Xs.size(); ++i)
      series.AddPoint(c.Xs[i], c.Ys[i], "", int(i) == c.NullPoint ? clNone : clDefault);
    // A second paint starts from nothing of the first.
    for (int paint = 1; paint <= 2; ++paint) {
      SCOPED_TRACE(paint);
      // CallsOf holds only the latest paint, so the second pass is checked against its own log
      // alone.
      chart.Draw();
      EXPECT_EQ(DrawingCalls(chart.CallsOf(series)), Segments(series, c.Expected));
    }
  }
}

TEST(LineSeries, CoordinateGuardSkipsPixelsBeyond32766)
{
  // One pixel per unit on both axes, so that values are pixels.
  TFakeAxis horiz(0, 100000, 0, 100000), vert(-100000, 100000, -100000, 100000);
  const struct {
    int X, Y;
    bool Drawn;
  } cases[] = {
      {3, 32766, true}, {3, 32767, false}, {3, -32766, true}, {3, -32767, false}, {32766, 5, true}, {32767, 5, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.X) + "," + std::to_string(c.Y));
    // The series draws through a bare owner holding the two axes, with no chart around it, and its
    // calls are read from the owner's device log.
    TFakeSeriesOwner owner;
    owner.Bottom = &horiz;
    owner.Left = &vert;
    TLineSeries series;
    series.SetParentChart(&owner);
    series.SetLimitToVisible(false);
    series.AddPoint(0, 10);
    series.AddPoint(2, 20);
    series.AddPoint(c.X, c.Y);
    series.ComputeVisibleRange();
    series.DrawAllValues();
    // At one pixel per unit, the points (0,10) and (2,20) log as those very pixels, and this
    // segment is expected in every case.
    std::vector<std::string> expected{"MoveTo(0,10)", "LineTo(2,20)"};
    // The third point adds its segment from (2,20) only when both of its coordinates are within
    // ±32766. At 32767 the segment is simply absent, and nothing else in the log changes.
    if (c.Drawn)
      expected.insert(expected.end(), {"MoveTo(2,20)", Call("LineTo", {c.X, c.Y})});
    EXPECT_EQ(DrawingCalls(owner.Device.Log()), expected);
  }
}

TEST(LineSeries, LineEntersAtThePlotEdgeAtTheInterpolatedHeight)
{
  // Hour 2 at 10 and hour 3 at 20: 15 at the axis start of 2.5.
  std::vector<double> ys;
  for (int i = 0; i <= 24; ++i)
    ys.push_back(i == 2 ? 10 : 20 + i % 3);
  struct Case {
    const char* Name;
    bool Inverted, Stairs, NullBefore;
  };
  const Case cases[] = {
      {"interpolated", false, false, false},
      {"inverted axis: from the right edge", true, false, false},
      {"stairs: at the height of the point before", false, true, false},
      {"no edge segment from a null point", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TLineChart chart;
    // The axis starts halfway between hours 2 and 3, so hour 2 is off the plot and the line has to
    // enter at the edge.
    chart.Chart.BottomAxis()->SetMinMax(2.5, 20.5);
    // Inverted, the axis start lies at the plot's right edge, which the expected entry point
    // follows.
    chart.Chart.BottomAxis()->SetInverted(c.Inverted);
    TLineSeries series;
    series.SetStairs(c.Stairs);
    chart.Add(series, clBlue);
    AddPoints(series, ys);
    if (c.NullBefore) {
      // Hour 2 is replaced by a null point with the same position and value, so only its null
      // state differs from the first case.
      series.DeletePoint(2);
      series.AddNullPoint(2, 10);
    }
    chart.Draw();

    // Hour 3 is the first point drawn; hour 21, beyond the far edge, the last.
    EXPECT_EQ(series.FirstVisible(), 3);
    EXPECT_EQ(series.LastVisible(), 21);
    const TRect plot = chart.Plot();
    // Interpolated, the entry height is 15; as stairs it keeps hour 2's height of 10.
    const TPoint edge{c.Inverted ? plot.Right : plot.Left,
                      chart.Chart.LeftAxis()->ValueToPixel(c.Stairs ? 10.0 : 15.0)};
    const TPoint hour3 = PixelOf(series, 3);
    std::vector<std::string> entry;
    // A stair entry runs along at the edge height to hour 3's column and then up to hour 3. A null
    // hour 2 gives no entry at all.
    if (c.Stairs)
      entry = {Call("MoveTo", edge), Call("LineTo", {hour3.X, edge.Y}), Call("LineTo", hour3)};
    else if (!c.NullBefore)
      entry = {Call("MoveTo", edge), Call("LineTo", hour3)};
    const std::vector<std::string> lines = DrawingCalls(chart.CallsOf(series));
    ASSERT_GE(lines.size(), entry.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + entry.size()), entry);
    // After the entry come the 18 segments from hour 3 to hour 21, at two calls each or three as
    // stairs. That makes 2 + 36 = 38 calls interpolated, 3 + 54 = 57 as stairs, and 36 after a
    // null point.
    EXPECT_EQ(lines.size(), entry.size() + 18 * (c.Stairs ? 3 : 2));  // hours 3..21
  }
}

TEST(LineSeries, StairsRunAlongThenAcrossOrTheOtherWayRound)
{
  for (bool inverted : {false, true}) {
    SCOPED_TRACE(inverted ? "inverted" : "plain");
    TLineChart chart;
    TLineSeries series;
    series.SetStairs(true);
    series.SetInvertedStairs(inverted);
    chart.Add(series, clBlue);
    series.AddPoint(0, 10);
    series.AddPoint(12, 30);
    series.AddPoint(24, 20);
    chart.Draw();

    std::vector<std::string> expected;
    for (int i = 1; i <= 2; ++i) {
      const TPoint a = PixelOf(series, i - 1), b = PixelOf(series, i);
      // Plain stairs run at the earlier point's height to the later point's column, then across to
      // it. Inverted stairs change height first, at the earlier point's column.
      const TPoint corner = inverted ? TPoint{a.X, b.Y} : TPoint{b.X, a.Y};
      expected.insert(expected.end(), {Call("MoveTo", a), Call("LineTo", corner), Call("LineTo", b)});
    }
    EXPECT_EQ(DrawingCalls(chart.CallsOf(series)), expected);
    // The corner of the first step is painted.
    const TPoint a = PixelOf(series, 0), b = PixelOf(series, 1);
    // Point 0 sits at hour 0 on the frame, so the inverted corner is read one pixel along its run
    // at b.Y.
    const TPoint corner = inverted ? TPoint{a.X + 1, b.Y} : TPoint{b.X, a.Y};  // x = a.X is the frame
    EXPECT_EQ(chart.Device.Pixel(corner.X, corner.Y), clBlue);
  }
}

TEST(LineSeries, SmallDotsStayDotsInThePointColour)
{
  // Setting a colour keeps the alternate dots on; setting a width, even 1, turns them off.
  TPen pen;
  pen.UseAlternateDots(clGray);
  pen.SetColor(clRed);
  EXPECT_TRUE(pen.AlternateDots());
  pen.SetWidth(1);
  EXPECT_FALSE(pen.AlternateDots());

  TLineChart chart;
  TLineSeries series;
  series.LinePen().SetSmallDots(true);
  chart.Add(series, clBlue);
  series.AddPoint(0, 10);
  series.AddPoint(24, 10);
  chart.Draw();
  const auto& calls = chart.CallsOf(series);
  // Small dots reach the device as a width-1 pen in the series colour with the AlternateDots
  // style.
  EXPECT_NE(std::find(calls.begin(), calls.end(), "SetPen(clBlue,1,AlternateDots)"), calls.end());
  const int y = series.PointScreenY(0);
  // This is the first column inside the clip. Of it and the next column on the line's row, exactly
  // one is blue, as alternating dots give.
  const int x = chart.Plot().Left + 1;
  EXPECT_NE(chart.Device.Pixel(x, y) == clBlue, chart.Device.Pixel(x + 1, y) == clBlue);
}

TEST(LineSeries, MarkersSitOnThePointsOverTheLine)
{
  TLineChart chart;
  TLineSeries series;
  series.Pointer().SetVisible(true);
  series.Pointer().SetHorizSize(2);
  series.Pointer().SetVertSize(3);
  chart.Add(series, clBlue);
  series.AddPoint(6, 10);
  series.AddPoint(12, 30);
  series.AddPoint(18, 20);
  chart.Draw();

  std::vector<std::string> rectangles;
  for (const std::string& call : chart.CallsOf(series))
    if (call.starts_with("Rectangle"))
      rectangles.push_back(call);
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) {
    const TPoint p = PixelOf(series, i);
    // With half sizes 2 and 3, each box spans p - size to p + size + 1 with the end exclusive: a
    // point at (100, 50) gives Rectangle(98,47,103,54).
    expected.push_back("Rectangle(" + std::to_string(p.X - 2) + "," + std::to_string(p.Y - 3) + "," +
                       std::to_string(p.X + 3) + "," + std::to_string(p.Y + 4) + ")");
  }
  // Expects one box per point, in point order, and no other Rectangle calls.
  EXPECT_EQ(rectangles, expected);
  // Filled in the point colour inside a black outline, drawn after the segment through it.
  const TPoint middle = PixelOf(series, 1);
  EXPECT_EQ(chart.Device.Pixel(middle.X, middle.Y), clBlue);
  // x - 2 is the box's left column and x + 2 its last column, so both read the outline colour.
  EXPECT_EQ(chart.Device.Pixel(middle.X - 2, middle.Y), clBlack);
  EXPECT_EQ(chart.Device.Pixel(middle.X + 2, middle.Y + 1), clBlack);
}

TEST(LineSeries, EveryMarkerStaysInItsBox)
{
  using enum TSeriesPointerStyle;
  for (TSeriesPointerStyle style :
       {psRectangle, psCircle, psTriangle, psDownTriangle, psCross, psDiagCross, psStar, psDiamond, psSmallDot}) {
    SCOPED_TRACE(int(style));
    TFakeDevice device(20, 20);
    TKivCanvas3D canvas(device);
    TLineSeries series;
    series.Pointer().SetHorizSize(4);
    series.Pointer().SetVertSize(3);
    // Half sizes 4 and 3 around (10, 10) give the box x 6..14, y 7..13, where every non-white
    // pixel must fall.
    series.Pointer().Draw(canvas, 10, 10, clRed, style);
    int painted = 0;
    for (int y = 0; y < 20; ++y)
      for (int x = 0; x < 20; ++x)
        if (device.Pixel(x, y) != clWhite) {
          ++painted;
          EXPECT_TRUE(x >= 6 && x <= 14 && y >= 7 && y <= 13) << x << "," << y;
        }
    EXPECT_GT(painted, 0);
    EXPECT_EQ(device.Pixel(10, 10), clRed);
  }
}

TEST(LineSeries, PointerSizeBelowOneIsRefused)
{
  TLineSeries series;
  TSeriesPointer& pointer = series.Pointer();
  // Calls each setter in turn, through a pointer to member, with zero and then a negative size.
  for (auto set : {&TSeriesPointer::SetHorizSize, &TSeriesPointer::SetVertSize})
    for (int bad : {0, -3}) {
      try {
        (pointer.*set)(bad);
        // Reached only if the setter returned without throwing.
        ADD_FAILURE() << bad << " accepted";
      } catch (const ChartException& e) {
        EXPECT_EQ(e.Message(), "Pointer size must be greater than zero");
      }
    }
  // The refused sizes leave the defaults of 4 untouched.
  EXPECT_EQ(pointer.HorizSize(), 4);
  EXPECT_EQ(pointer.VertSize(), 4);
  // One is the smallest size accepted.
  pointer.SetHorizSize(1);
  pointer.SetVertSize(1);
  EXPECT_EQ(pointer.HorizSize(), 1);
  EXPECT_EQ(pointer.VertSize(), 1);
}

TEST(LineSeries, ChangesAskForOneRepaintEach)
{
  struct Case {
    const char* Name;
    std::function<void(TLineSeries&)> Change;
  };
  const Case cases[] = {
      {"stairs", [](TLineSeries& s) { s.SetStairs(true); }},
      {"inverted stairs", [](TLineSeries& s) { s.SetInvertedStairs(true); }},
      {"line height", [](TLineSeries& s) { s.SetLineHeight(3); }},
      {"line brush", [](TLineSeries& s) { s.SetLineBrush(TBrushStyle::Clear); }},
      {"line pen", [](TLineSeries& s) { s.LinePen().SetWidth(2); }},
      {"pointer", [](TLineSeries& s) { s.Pointer().SetVisible(true); }},
      {"pointer style", [](TLineSeries& s) { s.Pointer().SetStyle(TSeriesPointerStyle::psStar); }},
      {"pointer pen", [](TLineSeries& s) { s.Pointer().Pen().SetColor(clRed); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeSeriesOwner owner;
    TLineSeries series;
    series.SetParentChart(&owner);
    // The owner counts invalidations. The count is read after SetParentChart, so attaching the
    // series is not counted.
    const int before = owner.InvalidateCount;
    c.Change(series);
    EXPECT_EQ(owner.InvalidateCount, before + 1);
    // Applying the same change again leaves the count alone, so an unchanged value asks for no
    // repaint.
    c.Change(series);
    EXPECT_EQ(owner.InvalidateCount, before + 1);
  }
}

TEST(LineSeries, MarginsMakeRoomForMarkersAndStairs)
{
  struct Case {
    const char* Name;
    std::function<void(TLineSeries&)> Setup;
    int Left, Right, Top, Bottom;
  };
  // A visible pointer adds its size plus one on each side (3 gives 4, 6 gives 7). The default
  // pointer size of 4 gives 5 and outweighs the stairs. Stairs with a width-3 pen give 3, with one
  // more at the bottom. A line height adds only at the bottom.
  const Case cases[] = {
      {"plain line", [](TLineSeries&) {}, 0, 0, 0, 0},
      {"visible pointer",
       [](TLineSeries& s) {
         s.Pointer().SetVisible(true);
         s.Pointer().SetHorizSize(3);
         s.Pointer().SetVertSize(6);
       },
       4, 4, 7, 7},
      {"pointer that does not inflate",
       [](TLineSeries& s) {
         s.Pointer().SetVisible(true);
         s.Pointer().SetInflateMargins(false);
       },
       0, 0, 0, 0},
      {"stairs with a wide pen",
       [](TLineSeries& s) {
         s.SetStairs(true);
         s.LinePen().SetWidth(3);
       },
       3, 3, 3, 4},
      {"stairs under a larger pointer", [](TLineSeries& s) {
         s.SetStairs(true);
         s.Pointer().SetVisible(true);
       },
       5, 5, 5, 5},
      {"line height", [](TLineSeries& s) { s.SetLineHeight(7); }, 0, 0, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TLineSeries series;
    c.Setup(series);
    // Each margin starts at -1, so one the methods leave unwritten shows as -1 rather than zero.
    int left = -1, right = -1, top = -1, bottom = -1;
    series.CalcHorizMargins(left, right);
    series.CalcVerticalMargins(top, bottom);
    EXPECT_EQ((std::vector<int>{left, right, top, bottom}), (std::vector<int>{c.Left, c.Right, c.Top, c.Bottom}));
  }
}

TEST(LineSeries, LegendSymbolIsAMidHeightLineInTheSeriesColour)
{
  // A small chart in the corner of a larger device: the symbols go on white ground beside it.
  TChart chart;
  chart.SetSize(60, 40);
  chart.Canvas().SetBufferedDisplay(false);
  TLineSeries series;
  TCustomSeries points;  // no line and no marker: its symbol is the plain box
  points.Pointer().SetVisible(false);
  series.SetSeriesColor(clBlue);
  points.SetSeriesColor(clWhite);
  series.SetParentChart(&chart);
  points.SetParentChart(&chart);
  // Point 0 has its own colour and point 1 is null.
  series.AddPoint(0, 10, "", clGreen);
  series.AddPoint(1, 10, "", clNone);
  TFakeDevice device(200, 100);
  chart.Draw(device, TRect{0, 0, 60, 40});

  enum class TShape { Nothing, Line, Box };
  struct Case {
    const char* Name;
    TChartSeries* Series;
    int Index;
    bool EachPoint;
    TShape Shape;
    TColor Color;  // of the line, or inside the box
  };
  const Case cases[] = {
      {"whole series", &series, -1, false, TShape::Line, clBlue},
      {"one point", &series, 0, false, TShape::Line, clGreen},
      {"a null point", &series, 1, false, TShape::Nothing, clNone},
      {"whole series with a colour per point", &series, -1, true, TShape::Nothing, clNone},
      // In the legend's own colour: outlined once more over a clear brush, still white inside.
      {"box", &points, -1, false, TShape::Box, clWhite},
  };
  int top = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // The colour-per-point flag is switched on the line series alone; the box case draws the other
    // series.
    series.SetColorEachPoint(c.EachPoint);
    device.ClearLog();
    // Each case gets its own 20 by 9 box, 12 pixels below the last, so earlier symbols stay clear
    // of the rows read. The first box spans y 10..19, with its middle at 14.
    const TRect symbol{100, top, 120, top + 9};
    c.Series->DrawLegend(c.Index, symbol);

    const int middle = (symbol.Top + symbol.Bottom) / 2;
    std::vector<std::string> expected;
    if (c.Shape == TShape::Line)
      expected = {Call("MoveTo", {symbol.Left, middle}), Call("LineTo", {symbol.Right, middle})};
    if (c.Shape == TShape::Box)
      expected.assign(2, "Rectangle(100," + std::to_string(symbol.Top) + ",120," + std::to_string(symbol.Bottom) + ")");
    EXPECT_EQ(DrawingCalls(device.Log()), expected);
    switch (c.Shape) {
    case TShape::Nothing:
      EXPECT_EQ(device.Row(middle, 98, 122), std::string(24, '.'));
      break;
    case TShape::Line:
      // The line covers x 100 to 119, without the LineTo end pixel at 120. The white row above
      // shows the line is one pixel thick.
      EXPECT_EQ(device.Row(middle, 98, 122), ".." + std::string(20, '#') + "..");
      EXPECT_EQ(device.Row(middle - 1, 98, 122), std::string(24, '.'));
      EXPECT_EQ(device.Pixel(100, middle), c.Color);
      break;
    case TShape::Box:
      EXPECT_EQ(device.Pixel(100, middle), clBlack);
      EXPECT_EQ(device.Pixel(110, middle), c.Color);
      break;
    }
    top += 12;
  }
}

TEST(LineSeries, ClickFindsThePointOrTheSegmentBeforeIt)
{
  struct Case {
    const char* Name;
    std::function<void(TLineSeries&)> Setup;
    std::function<TPoint(const TLineSeries&)> Where;
    int Expected;
  };
  // pixel(i) builds a lambda that returns point i's pixel from the drawn axes.
  auto pixel = [](int i) { return [i](const TLineSeries& s) { return PixelOf(s, i); }; };
  // Halfway along the segment from point 0 to point 1, on the nearest pixel to the line.
  auto halfway = [](const TLineSeries& s) {
    const TPoint a = PixelOf(s, 0), b = PixelOf(s, 1);
    const int x = (a.X + b.X) / 2;
    // For example, with a = (0, 100) and b = (181, 40): x = 90, and y = 100 + lround(-60 · 90 /
    // 181) = 100 - 30 = 70.
    return TPoint{x, a.Y + int(std::lround(double(b.Y - a.Y) * (x - a.X) / (b.X - a.X)))};
  };
  // Four pixels right of and above point 1: off the line through it, but within a marker of the
  // default size 4.
  auto nearPoint1 = [](const TLineSeries& s) { return TPoint{PixelOf(s, 1).X + 4, PixelOf(s, 1).Y - 4}; };
  auto nothing = [](TLineSeries&) {};
  // A hit on a segment returns the index of its first point, and -1 means nothing was hit. A stair
  // counts on its two runs but not on the straight diagonal between its points.
  const Case cases[] = {
      {"on a point", nothing, pixel(1), 1},
      {"on the last point", nothing, pixel(2), 2},
      {"on a segment", nothing, halfway, 0},
      {"beside a segment", nothing, [&](const TLineSeries& s) { TPoint p = halfway(s); p.Y -= 3; return p; }, -1},
      {"on a segment that does not count", [](TLineSeries& s) { s.SetClickableLine(false); }, halfway, -1},
      {"near a point, on its marker", [](TLineSeries& s) { s.Pointer().SetVisible(true); }, nearPoint1, 1},
      {"near a point without a marker", nothing, nearPoint1, -1},
      {"on the flat run of a stair", [](TLineSeries& s) { s.SetStairs(true); },
       [](const TLineSeries& s) { return TPoint{(PixelOf(s, 0).X + PixelOf(s, 1).X) / 2, PixelOf(s, 0).Y}; }, 0},
      {"on the upright run of an inverted stair",
       [](TLineSeries& s) {
         s.SetStairs(true);
         s.SetInvertedStairs(true);
       },
       [](const TLineSeries& s) { return TPoint{PixelOf(s, 1).X, (PixelOf(s, 1).Y + PixelOf(s, 2).Y) / 2}; }, 1},
      {"one pixel off the flat run of a stair", [](TLineSeries& s) { s.SetStairs(true); },
       [](const TLineSeries& s) { return TPoint{(PixelOf(s, 0).X + PixelOf(s, 1).X) / 2, PixelOf(s, 0).Y + 1}; }, -1},
      {"on the diagonal when drawn as stairs", [](TLineSeries& s) { s.SetStairs(true); }, halfway, -1},
      // The points drawn last are gone before the click (it once read past the values).
      {"on a point cleared since the frame", nullptr, pixel(1), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TLineChart chart;
    TLineSeries series;
    chart.Add(series, clBlue);
    series.AddPoint(0, 10);
    series.AddPoint(12, 30);
    series.AddPoint(24, 20);
    // A case with no Setup is the one that clears the points after drawing.
    if (c.Setup)
      c.Setup(series);
    chart.Draw();
    // The click position is taken while the points still exist, as they were drawn.
    const TPoint p = c.Where(series);
    if (!c.Setup)
      series.ClearPoints();
    EXPECT_EQ(series.Clicked(p.X, p.Y), c.Expected) << p.X << "," << p.Y;
  }
}
