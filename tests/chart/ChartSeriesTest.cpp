/*
 * Checks TLineSeries through its TChartSeries interface. It covers how points are stored and kept
 * sorted by X, the notices sent to an owning chart, colour rules, the add veto, sample filling,
 * the visible index range against a fake axis, how axes are resolved, the palette helpers, and
 * series linked to a data source. TFakeSeriesOwner stands in for the chart: it records attached
 * series, counts repaint requests and exposes axes and a panel colour. Several checks depend on
 * call order, because axes, data sources and repaint counting only take effect after
 * SetParentChart has attached the series.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeSeriesOwner.h"
#include "base/Exceptions.h"
#include "chart/ChartSeries.h"
#include "chart/SeriesPalette.h"

namespace {

// AddPoint returns the index where the point landed, so ascending hours land at 0..24 in turn. The
// second half feeds X = 3, 1, 2, 0.5 and a second 1 out of order. It then checks that every Y is
// still ten times its X and every label still matches its X, so sorting moves Y and labels along
// with X. The <= comparison lets the duplicate 1 sit beside the first.
TEST(ChartSeries, AddPointKeepsXOrderedAndYAligned)
{
  TLineSeries series;
  for (int hour = 0; hour <= 24; ++hour)
    EXPECT_EQ(series.AddPoint(hour, hour * 10.0), hour);

  TLineSeries scrambled;
  for (double x : {3.0, 1.0, 2.0, 0.5, 1.0})
    scrambled.AddPoint(x, x * 10, "p" + std::to_string(x));
  ASSERT_EQ(scrambled.PointCount(), 5);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(scrambled.PointY(i), scrambled.PointX(i) * 10);
    EXPECT_EQ(scrambled.PointLabel(i), "p" + std::to_string(scrambled.PointX(i)));
    if (i > 0) {
      EXPECT_LE(scrambled.PointX(i - 1), scrambled.PointX(i));
    }
  }
}

TEST(ChartSeries, ChangesRequestRepaintFromTheChart)
{
  TFakeSeriesOwner chart;
  TLineSeries series;
  series.SetParentChart(&chart);
  ASSERT_EQ(chart.Series, std::vector<TChartSeries*>{&series});

  int cleared = 0;
  series.OnClearValues = [&](TChartSeries&) { ++cleared; };
  chart.InvalidateCount = 0;
  // Two effects are counted here: the OnClearValues handler and the owner's repaint request.
  series.ClearPoints();  // empty, still announced
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(chart.InvalidateCount, 1);

  series.AddPoint(1, 2);
  series.DeletePoint(0);
  // Adding and deleting each request one repaint, so the count goes from 1 to 3.
  EXPECT_EQ(chart.InvalidateCount, 3);

  series.SetTitle("MUF");
  // Only the first SetTitle changes the title, so the count goes from 3 to 4, not 5.
  series.SetTitle("MUF");  // unchanged: no repaint
  EXPECT_EQ(chart.InvalidateCount, 4);

  // While the owner reports Destroying, ClearPoints still runs OnClearValues (cleared becomes 2)
  // but asks for no repaint (the count stays 4).
  chart.Destroying = true;
  series.ClearPoints();
  EXPECT_EQ(cleared, 2);
  EXPECT_EQ(chart.InvalidateCount, 4);

  series.SetParentChart(nullptr);
  EXPECT_TRUE(chart.Series.empty());
}

// Clearing releases the storage as well as the count: X capacity drops to 0. A label read past the
// end gives "" rather than throwing, and Highest over no values reads 0.
TEST(ChartSeries, ClearPointsReleasesEverything)
{
  TLineSeries series;
  for (int i = 0; i < 10; ++i)
    series.AddPoint(i, i, "label");
  series.ClearPoints();
  EXPECT_EQ(series.PointCount(), 0);
  EXPECT_EQ(series.YValues().ValueCount(), 0);
  EXPECT_EQ(series.XValues().Capacity(), 0u);
  EXPECT_EQ(series.PointLabel(0), "");
  EXPECT_EQ(series.YValues().Highest(), 0);
}

TEST(ChartSeries, PointColors)
{
  TLineSeries series;
  series.SetSeriesColor(clBlue);
  series.AddPoint(0, 1);
  series.AddPoint(1, 1, "", clGreen);
  series.AddNullPoint(2, 1);
  // A point added without a colour reports the series colour, an explicit colour is kept, and a
  // null point reports clNone.
  EXPECT_EQ(series.PointColor(0), clBlue);
  EXPECT_EQ(series.PointColor(1), clGreen);
  EXPECT_EQ(series.PointColor(2), clNone);
  EXPECT_TRUE(series.IsNullPoint(2));
  EXPECT_FALSE(series.IsNullPoint(0));
  // Index 7 lies beyond the three stored points and still gets the series colour.
  EXPECT_EQ(series.PointColor(7), clBlue);  // beyond the colour list

  series.SetSeriesColor(clRed);
  // Point 0 never had a colour of its own, so it follows the new series colour.
  EXPECT_EQ(series.PointColor(0), clRed);

  // With colour-each-point on, an uncoloured point takes the palette entry at its index, while
  // point 1 keeps its stored clGreen.
  series.SetColorEachPoint(true);
  EXPECT_EQ(series.PointColor(0), PaletteColor(0));
  EXPECT_EQ(series.PointColor(1), clGreen);

  // Switching it off forgets every stored colour, null markers included.
  series.SetColorEachPoint(false);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(series.PointColor(i), clRed);
}

TEST(ChartSeries, OnBeforeAddCanRefuseAPoint)
{
  TLineSeries series;
  std::vector<int> added;
  series.OnAfterAdd = [&](TChartSeries&, int index) { added.push_back(index); };
  // The handler sees the incoming X through PendingValue before the point is stored; returning
  // false refuses the point.
  series.OnBeforeAdd = [](TChartSeries& s) { return s.XValues().PendingValue() >= 0; };
  // Trace: X 5 lands at 0, X -1 is refused and AddPoint returns -1, and X 2 sorts before 5 so it
  // also lands at 0. OnAfterAdd therefore sees {0, 0} and never fires for the refused point.
  EXPECT_EQ(series.AddPoint(5, 1), 0);
  EXPECT_EQ(series.AddPoint(-1, 1), -1);
  EXPECT_EQ(series.AddPoint(2, 1), 0);
  EXPECT_EQ(series.PointCount(), 2);
  EXPECT_EQ(added, (std::vector<int>{0, 0}));
}

TEST(ChartSeries, AppendAndDelete)
{
  TLineSeries series;
  // AppendValue and AppendNull take the point count as the next X, so the second append gets X 1
  // at index 1 while keeping its Y of 6.
  EXPECT_EQ(series.AppendValue(4), 0);
  EXPECT_EQ(series.AppendNull(6), 1);
  EXPECT_EQ(series.PointX(1), 1);
  EXPECT_EQ(series.PointY(1), 6);
  EXPECT_TRUE(series.IsNullPoint(1));

  series.DeletePoint(0);
  EXPECT_EQ(series.PointCount(), 1);
  EXPECT_EQ(series.PointY(0), 6);
  EXPECT_TRUE(series.IsNullPoint(0));
  // With one point left, index 1 is out of range: EListError is thrown and the count stays at 1.
  EXPECT_THROW(series.DeletePoint(1), EListError);
  EXPECT_EQ(series.PointCount(), 1);
}

TEST(ChartSeries, FillSampleValues)
{
  TLineSeries series;
  series.FillSampleValues(12);
  EXPECT_EQ(series.PointCount(), 12);
  for (int count : {0, -1}) {
    try {
      // Both 0 and -1 must throw. If no exception comes, ADD_FAILURE reports the count, and the
      // existing 12 points must survive either way.
      series.FillSampleValues(count);
      ADD_FAILURE() << count;
    }
    catch (const ChartException& e) {
      EXPECT_EQ(e.Message(), "FillSampleValues NumValues must be > 0");
    }
  }
  EXPECT_EQ(series.PointCount(), 12);
}

// --- Visible range over a bottom axis of 0..24 on pixels 0..240 ---

struct TRangeCase {
  // Axis limits are in X units. First and Last are the expected visible indices, or -1 when no
  // point is visible.
  double AxisMin, AxisMax;
  bool Inverted;
  bool KeepEdgePoint;
  std::vector<double> X;
  int First, Last;
};

TEST(ChartSeries, ComputeVisibleRange)
{
  std::vector<double> hours;
  for (int h = 0; h <= 24; ++h)
    hours.push_back(h);
  // The axis maps X 0..24 onto pixels 0..240. A minimum of 2.5 drops points 0..2, so the range
  // starts at 3. A maximum of exactly 20 still includes point 20, so the limits are inclusive.
  // With KeepEdgePoint, the first point past the maximum (21 for 20.5) is kept. Inverting the axis
  // leaves the index range unchanged. An empty series gives -1 for both ends.
  const TRangeCase cases[] = {
      {0, 24, false, true, hours, 0, 24},
      {0, 24, true, true, hours, 0, 24},
      {2.5, 24, false, true, hours, 3, 24},
      {0, 20.5, false, true, hours, 0, 21},    // the point past the edge stays
      {0, 20.5, false, false, hours, 0, 20},
      {0, 20, false, false, hours, 0, 20},
      {30, 40, false, true, hours, -1, -1},    // everything below the minimum
      {-10, -5, false, true, hours, 0, 0},     // everything above: the edge point only
      {0, 24, false, true, {}, -1, -1},
  };
  for (const TRangeCase& c : cases) {
    TFakeAxis bottom(c.AxisMin, c.AxisMax, 0, 240);
    bottom.IsInverted = c.Inverted;
    TFakeSeriesOwner chart;
    chart.Bottom = &bottom;
    TLineSeries series;
    series.SetParentChart(&chart);
    series.SetKeepEdgePoint(c.KeepEdgePoint);
    for (double x : c.X)
      series.AddPoint(x, 1);
    series.ComputeVisibleRange();
    EXPECT_EQ(series.FirstVisible(), c.First) << c.AxisMin << ".." << c.AxisMax;
    EXPECT_EQ(series.LastVisible(), c.Last) << c.AxisMin << ".." << c.AxisMax;
  }
}

TEST(ChartSeries, ComputeVisibleRangeWithoutAxesOrLimit)
{
  TLineSeries series;
  for (int h = 0; h < 5; ++h)
    series.AddPoint(h - 100, 1);
  // With no parent chart there is no axis to limit against, so all five points count as visible.
  series.ComputeVisibleRange();  // no chart yet
  EXPECT_EQ(series.FirstVisible(), 0);
  EXPECT_EQ(series.LastVisible(), 4);

  TFakeAxis bottom(0, 24, 0, 240);
  TFakeSeriesOwner chart;
  chart.Bottom = &bottom;
  series.SetParentChart(&chart);
  series.ComputeVisibleRange();
  // X -100..-96 all lie below the axis minimum of 0, so nothing is visible.
  EXPECT_EQ(series.FirstVisible(), -1);
  // With the limit turned off, the axis is ignored and the full 0..4 range comes back.
  series.SetLimitToVisible(false);
  series.ComputeVisibleRange();
  EXPECT_EQ(series.FirstVisible(), 0);
  EXPECT_EQ(series.LastVisible(), 4);
}

TEST(ChartSeries, ResolveAxes)
{
  TFakeAxis bottom(0, 1, 0, 1), top(0, 1, 0, 1), left(0, 1, 0, 1), right(0, 1, 0, 1),
      custom(0, 1, 0, 1);
  TFakeSeriesOwner chart;
  chart.Bottom = &bottom;
  chart.Top = &top;
  chart.Left = &left;
  chart.Right = &right;
  TLineSeries series;
  // With no chart, no axis resolves.
  EXPECT_EQ(series.ActiveHorizAxis(), nullptr);
  series.SetParentChart(&chart);
  EXPECT_EQ(series.ActiveHorizAxis(), &bottom);
  EXPECT_EQ(series.ActiveVertAxis(), &left);

  series.SetHorizAxis(THorizAxis::aTopAxis);
  series.SetVertAxis(TVertAxis::aRightAxis);
  EXPECT_EQ(series.ActiveHorizAxis(), &top);
  EXPECT_EQ(series.ActiveVertAxis(), &right);

  series.SetHorizAxis(THorizAxis::aCustomHorizAxis);  // none set yet
  // A custom axis selection with no custom axis set falls back to the bottom axis.
  EXPECT_EQ(series.ActiveHorizAxis(), &bottom);
  series.SetCustomHorizAxis(&custom);
  EXPECT_EQ(series.ActiveHorizAxis(), &custom);

  series.SetHorizAxis(THorizAxis::aBothHorizAxis);
  // When both horizontal axes are selected, the bottom one is active, but the series is still
  // associated with the top axis; the vertical axis on the other side is not.
  EXPECT_EQ(series.ActiveHorizAxis(), &bottom);
  EXPECT_TRUE(series.AssociatedToAxis(&top));
  EXPECT_FALSE(series.AssociatedToAxis(&left));

  series.SetParentChart(nullptr);
  EXPECT_EQ(series.ActiveVertAxis(), nullptr);
}

// --- Palette and free colour ---

TEST(SeriesPalette, PaletteWrapsBothWays)
{
  // The palette has 16 entries and wraps both ways: 16 maps to 0 (clRed), -1 to 15 (clBlack) and
  // -16 to 0.
  EXPECT_EQ(PaletteColor(0), clRed);
  EXPECT_EQ(PaletteColor(3), clBlue);
  EXPECT_EQ(PaletteColor(15), clBlack);
  EXPECT_EQ(PaletteColor(16), clRed);
  EXPECT_EQ(PaletteColor(-1), clBlack);
  EXPECT_EQ(PaletteColor(-16), clRed);
}

TEST(SeriesPalette, FreeSeriesColor)
{
  struct TCase {
    std::vector<TColor> Used;
    TColor Panel, Back, Expected;
  };
  std::vector<TColor> all;
  for (int i = 0; i < PaletteSize; ++i)
    all.push_back(PaletteColor(i));
  // Each result is the first palette colour not in Used and not equal to the panel or back colour.
  // The palette order runs red, green, yellow, blue. With red used, green as the panel and yellow
  // as the back, that gives blue. With every colour used, the result is clRed, the first entry.
  const TCase cases[] = {
      {{}, clBtnFace, clDefault, clRed},
      {{clRed, clBlue}, clBtnFace, clDefault, clGreen},
      {{clRed}, clGreen, clYellow, clBlue},
      {{}, clRed, clWhite, clGreen},
      {all, clBtnFace, clWhite, clRed},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(FreeSeriesColor(c.Used, c.Panel, c.Back), c.Expected);
}

TEST(SeriesPalette, JoiningAChartPicksAFreeColour)
{
  TFakeSeriesOwner chart;
  chart.Panel = clRed;
  TLineSeries first, second, fixed;
  // The explicit colour is set before attaching, so joining the chart keeps it.
  fixed.SetSeriesColor(clBlue);
  first.SetParentChart(&chart);
  second.SetParentChart(&chart);
  fixed.SetParentChart(&chart);
  // The red panel rules out red, so the first series gets green and the second gets yellow,
  // because green is then taken.
  EXPECT_EQ(first.SeriesColor(), clGreen);
  EXPECT_EQ(second.SeriesColor(), clYellow);
  EXPECT_EQ(fixed.SeriesColor(), clBlue);
}

// --- Linked series ---

TEST(ChartSeries, LinkedSeriesFollowTheirSource)
{
  TFakeSeriesOwner chart;
  TLineSeries source, copy, picky;
  // The casts give the braced list a single element type.
  for (TChartSeries* s : {(TChartSeries*)&source, (TChartSeries*)&copy, (TChartSeries*)&picky})
    s->SetParentChart(&chart);
  source.AddPoint(1, 10, "a", clGreen);
  copy.SetDataSource(&source);
  picky.SetRecalcOptions(RecalcOnClear);
  picky.SetDataSource(&source);
  // Setting a data source copies the source's current points at once.
  EXPECT_EQ(copy.PointCount(), 1);
  EXPECT_EQ(picky.PointCount(), 1);

  source.AddPoint(0, 5);
  ASSERT_EQ(copy.PointCount(), 2);
  // The inserted X 0 sorts first, so the original point moves to index 1 in the copy, bringing its
  // label and colour with it.
  EXPECT_EQ(copy.PointX(0), 0);
  EXPECT_EQ(copy.PointY(1), 10);
  EXPECT_EQ(copy.PointLabel(1), "a");
  EXPECT_EQ(copy.PointColor(1), clGreen);
  // RecalcOnClear limits this series to following clears, so the insertion does not reach it.
  EXPECT_EQ(picky.PointCount(), 1);  // does not accept insertions

  source.DeletePoint(0);
  EXPECT_EQ(copy.PointCount(), 1);
  EXPECT_EQ(copy.PointX(0), 1);

  source.YValues().SetMultiplier(2);
  // After the source's Y multiplier becomes 2, the copy reads 10 × 2 = 20.
  EXPECT_EQ(copy.PointY(0), 20);

  source.ClearPoints();
  EXPECT_EQ(copy.PointCount(), 0);
  EXPECT_EQ(picky.PointCount(), 0);
}

TEST(ChartSeries, DataSourceChecks)
{
  TFakeSeriesOwner chart, otherChart;
  TLineSeries a, b, c, loose, foreign;
  a.SetParentChart(&chart);
  b.SetParentChart(&chart);
  c.SetParentChart(&chart);
  foreign.SetParentChart(&otherChart);
  b.SetDataSource(&a);
  // This builds the chain a → b → c, where each arrow means "is the data source of".
  c.SetDataSource(&b);
  foreign.SetName("Series9");

  // Returns the exception message, or "no error" when the call succeeds.
  auto message = [](auto call) {
    try {
      call();
    }
    catch (const ChartException& e) {
      return e.Message();
    }
    return std::string("no error");
  };
  EXPECT_EQ(message([&] { loose.SetDataSource(&a); }), "No ParentChart to validate DataSource");
  // Making a depend on c would close the loop a → b → c → a, and depending on itself is refused
  // the same way.
  EXPECT_EQ(message([&] { a.SetDataSource(&c); }), "Circular Series dependences are not allowed");
  EXPECT_EQ(message([&] { a.SetDataSource(&a); }), "Circular Series dependences are not allowed");
  // A source in another chart is refused, and the message names it.
  EXPECT_EQ(message([&] { a.SetDataSource(&foreign); }), "No valid DataSource: Series9");
  // Every refused call leaves a with no data source.
  EXPECT_EQ(a.DataSource(), nullptr);
}

TEST(ChartSeries, DestroyedSeriesLeaveTheirLinks)
{
  TFakeSeriesOwner chart;
  TLineSeries source;
  source.SetParentChart(&chart);
  {
    TLineSeries copy;
    copy.SetParentChart(&chart);
    copy.SetDataSource(&source);
    // The source lists the copy for as long as the copy is alive.
    EXPECT_EQ(source.LinkedSeries().size(), 1u);
  }
  // Destroying the copy removes it from the source's links and from the chart's series list.
  EXPECT_TRUE(source.LinkedSeries().empty());
  EXPECT_EQ(chart.Series, std::vector<TChartSeries*>{&source});
  source.AddPoint(1, 1);  // would reach a dead series if the link stayed
  EXPECT_EQ(source.PointCount(), 1);
}

}  // namespace
