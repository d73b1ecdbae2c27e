// The legend: items and their texts, the box layout for each alignment, the rows, the room taken
// from the plot, the hit test and the refused values. Drawn by a real chart on the fixed-metrics
// fake ("W" is 6 x 13, so "MUF" measures 18 unless a test says otherwise).
#include <gtest/gtest.h>

#include <climits>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "chart/Chart.h"
#include "chart/ChartSeries.h"
#include "support/FakeDevice.h"

namespace {

// Measures the listed texts at the given widths, everything else as the fake does.
class TWidthsDevice : public TFakeDevice {
public:
  TWidthsDevice(int width, int height, std::map<std::string, int> widths)
      : TFakeDevice(width, height), FWidths(std::move(widths))
  {
  }
  TSize TextExtent(const std::string& text) override
  {
    TSize size = TFakeDevice::TextExtent(text);
    if (const auto it = FWidths.find(text); it != FWidths.end())
      size.Width = it->second;
    return size;
  }

private:
  std::map<std::string, int> FWidths;
};

struct TSymbolCall {
  int ValueIndex;
  TRect Rect;
  friend bool operator==(const TSymbolCall&, const TSymbolCall&) = default;
};

// A line series that records where the legend asks for its symbol.
class TSymbolSeries : public TLineSeries {
public:
  TSymbolSeries(const std::string& title, TColor color)
  {
    SetTitle(title);
    SetSeriesColor(color);
  }
  void DrawLegend(int valueIndex, const TRect& rect) override { Symbols.push_back({valueIndex, rect}); }
  std::vector<TSymbolCall> Symbols;
};

// The system's chart: 750 x 250, no margins, legend at the right, inverted, gap 3, no shadow;
// "LUF" first in the series list, "MUF" second. Axes and title are off: they come after the legend.
struct TSystemChart {
  TChart Chart;
  TSymbolSeries Luf{"LUF", clRed};
  TSymbolSeries Muf{"MUF", clBlue};

  explicit TSystemChart(int width = 750, int height = 250)
  {
    Chart.SetSize(width, height);
    Chart.SetMarginLeft(0);
    Chart.SetMarginTop(0);
    Chart.SetMarginRight(0);
    Chart.SetMarginBottom(0);
    Chart.SetAxisVisible(false);
    Chart.Title().SetVisible(false);
    Chart.Legend().SetInverted(true);
    Chart.Legend().SetHorizMargin(3);
    Chart.Legend().SetShadowSize(0);
    Luf.SetParentChart(&Chart);
    Muf.SetParentChart(&Chart);
  }
  TChartLegend& Legend() { return Chart.Legend(); }
  // Straight onto the device, so that its log and texts show the frame.
  void Draw(TFakeDevice& device)
  {
    Chart.Canvas().SetBufferedDisplay(false);
    Chart.Draw(device, TRect{0, 0, Chart.Width(), Chart.Height()});
  }
};

std::vector<std::string> TextsOf(const TFakeDevice& device)
{
  std::vector<std::string> texts;
  for (const TFakeText& t : device.Texts())
    texts.push_back(t.Text);
  return texts;
}

bool Logged(const TFakeDevice& device, const std::string& line)
{
  return std::find(device.Log().begin(), device.Log().end(), line) != device.Log().end();
}

}  // namespace

TEST(ChartLegend, DefaultsOfANewLegend)
{
  TChart chart;
  const TChartLegend& legend = chart.Legend();
  EXPECT_TRUE(legend.Visible());
  EXPECT_EQ(legend.Alignment(), TLegendAlignment::laRight);
  EXPECT_EQ(legend.LegendStyle(), TLegendStyle::lsAuto);
  EXPECT_EQ(legend.TextStyle(), TLegendTextStyle::ltsLeftValue);
  EXPECT_EQ(legend.Color(), clWhite);
  EXPECT_EQ(legend.Brush().Style(), TBrushStyle::Solid);
  EXPECT_TRUE(legend.Frame().Visible());
  EXPECT_EQ(legend.Frame().Color(), clBlack);
  EXPECT_EQ(legend.Frame().Width(), 1);
  EXPECT_FALSE(legend.DividingLines().Visible());
  EXPECT_EQ(legend.ColorWidth(), 12);
  EXPECT_EQ(legend.TopPos(), 10);
  EXPECT_EQ(legend.MaxNumRows(), 10);
  EXPECT_EQ(legend.FirstValue(), 0);
  EXPECT_EQ(legend.HorizMargin(), 0);
  EXPECT_EQ(legend.VertMargin(), 0);
  EXPECT_EQ(legend.ShadowColor(), clBlack);
  EXPECT_EQ(legend.ShadowSize(), 3);
  EXPECT_TRUE(legend.ResizeChart());
  EXPECT_FALSE(legend.Inverted());
  EXPECT_EQ(legend.Font().Name(), "Arial");
  EXPECT_EQ(legend.Font().Size(), 8);
}

// The worked layout with a widest title of 22 pixels and rows of 13.
TEST(ChartLegend, SystemLegendLayout)
{
  TSystemChart system;
  TWidthsDevice device(750, 250, {{"MUF", 22}, {"LUF", 22}});
  system.Draw(device);

  const TChartLegend& legend = system.Legend();
  EXPECT_EQ(legend.EffectiveStyle(), TLegendStyle::lsSeries);
  EXPECT_EQ(legend.Rows(), 2);
  EXPECT_EQ(legend.SymbolWidth(), 4);  // round(3.84)
  EXPECT_EQ(legend.LegendBox(), (TRect{712, 25, 748, 53}));
  // The frame lies one pixel outside the box, white inside.
  EXPECT_TRUE(Logged(device, "Rectangle(711,24,749,54)"));
  EXPECT_EQ(device.Pixel(711, 24), clBlack);
  EXPECT_EQ(device.Pixel(748, 53), clBlack);
  EXPECT_EQ(device.Pixel(730, 52), clWhite);
  EXPECT_EQ(device.Pixel(730, 54), ColorToRGB(clBtnFace));
  // Inverted: "MUF" on top; text at 724, symbol from 716 to 720.
  ASSERT_EQ(TextsOf(device), (std::vector<std::string>{"MUF", "LUF"}));
  EXPECT_EQ(device.Texts()[0].X, 724);
  EXPECT_EQ(device.Texts()[0].Y, 26);
  EXPECT_EQ(device.Texts()[1].X, 724);
  EXPECT_EQ(device.Texts()[1].Y, 39);
  EXPECT_EQ(device.Texts()[0].BackMode, TBackMode::Transparent);
  EXPECT_EQ(system.Muf.Symbols, (std::vector<TSymbolCall>{{-1, {716, 28, 720, 37}}}));
  EXPECT_EQ(system.Luf.Symbols, (std::vector<TSymbolCall>{{-1, {716, 41, 720, 50}}}));
  // The plot ends at the box's left edge less the gap of 3.
  EXPECT_EQ(system.Chart.ChartRect(), (TRect{0, 0, 709, 250}));
  // Symbols read the legend's colour.
  EXPECT_EQ(system.Chart.LegendBackColor(), clWhite);
}

TEST(ChartLegend, InvertedReversesTheRows)
{
  for (const bool inverted : {true, false}) {
    SCOPED_TRACE(inverted);
    TSystemChart system;
    system.Legend().SetInverted(inverted);
    TFakeDevice device(750, 250);
    system.Draw(device);
    const std::vector<std::string> expected =
        inverted ? std::vector<std::string>{"MUF", "LUF"} : std::vector<std::string>{"LUF", "MUF"};
    EXPECT_EQ(TextsOf(device), expected);
    ASSERT_EQ(device.Texts().size(), 2u);
    EXPECT_LT(device.Texts()[0].Y, device.Texts()[1].Y);
  }
}

TEST(ChartLegend, EachAlignmentPlacesTheBoxAndTakesItsRoom)
{
  struct Case {
    const char* Name;
    TLegendAlignment Alignment;
    TRect Box;
    TRect Plot;  // after the legend
    TPoint FirstText;
    TPoint SecondText;
  };
  // Texts 18 wide, rows 13 high, not inverted: "LUF" first.
  const Case cases[] = {
      // Symbol 3 (round(28 * 0.12)); gap 3.
      {"right", TLegendAlignment::laRight, {717, 25, 748, 53}, {0, 0, 714, 250}, {728, 26}, {728, 39}},
      {"left", TLegendAlignment::laLeft, {2, 25, 33, 53}, {36, 0, 750, 250}, {13, 26}, {13, 39}},
      // Two columns of 22 + 3 + 4 in one row; box 66 wide, centred and moved by 10 % of 750 - 66;
      // gap 4 % of the plot height.
      {"top", TLegendAlignment::laTop, {410, 2, 476, 17}, {0, 27, 750, 250}, {421, 3}, {450, 3}},
      {"bottom", TLegendAlignment::laBottom, {410, 233, 476, 248}, {0, 0, 750, 223}, {421, 234}, {450, 234}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TSystemChart system;
    system.Legend().SetInverted(false);
    system.Legend().SetAlignment(c.Alignment);
    TFakeDevice device(750, 250);
    system.Draw(device);

    EXPECT_EQ(system.Legend().LegendBox(), c.Box);
    EXPECT_EQ(system.Chart.ChartRect(), c.Plot);
    ASSERT_EQ(TextsOf(device), (std::vector<std::string>{"LUF", "MUF"}));
    EXPECT_EQ((TPoint{device.Texts()[0].X, device.Texts()[0].Y}), c.FirstText);
    EXPECT_EQ((TPoint{device.Texts()[1].X, device.Texts()[1].Y}), c.SecondText);
    // The symbol ends 4 pixels before its text.
    ASSERT_EQ(system.Luf.Symbols.size(), 1u);
    EXPECT_EQ(system.Luf.Symbols[0].Rect.Right, c.FirstText.X - 4);
    EXPECT_EQ(system.Luf.Symbols[0].Rect.Top, c.FirstText.Y + 2);
  }
}

TEST(ChartLegend, GapAndResizeChart)
{
  struct Case {
    const char* Name;
    bool ResizeChart;
    int HorizMargin;
    int PlotRight;
  };
  // 600 wide: the box's left edge is at 567 (texts 18 wide).
  const Case cases[] = {
      {"automatic gap: 3 % of 600", true, 0, 567 - 18},
      {"fixed gap", true, 3, 567 - 3},
      {"box over the plot, gap still taken", false, 0, 600 - 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TSystemChart system(600, 250);
    system.Legend().SetResizeChart(c.ResizeChart);
    system.Legend().SetHorizMargin(c.HorizMargin);
    TFakeDevice device(600, 250);
    system.Draw(device);
    EXPECT_EQ(system.Legend().LegendBox().Left, 567);
    EXPECT_EQ(system.Chart.ChartRect().Right, c.PlotRight);
  }
}

TEST(ChartLegend, ShadowAndDividingLines)
{
  // No shadow: nothing filled but the panel.
  {
    TSystemChart system;
    TWidthsDevice device(750, 250, {{"MUF", 22}, {"LUF", 22}});
    system.Draw(device);
    EXPECT_EQ(device.Calls("FillRect"), (std::vector<std::string>{"FillRect(0,0,750,250)"}));
    EXPECT_TRUE(device.Calls("MoveTo").empty());
  }
  // A shadow of 3 moves the box 3 to the left and fills below and right of it; a dividing line
  // runs above the second row.
  TSystemChart system;
  system.Legend().SetShadowSize(3);
  system.Legend().DividingLines().SetVisible(true);
  TWidthsDevice device(750, 250, {{"MUF", 22}, {"LUF", 22}});
  system.Draw(device);
  EXPECT_EQ(system.Legend().LegendBox(), (TRect{709, 25, 745, 53}));
  EXPECT_TRUE(Logged(device, "FillRect(712,28,749,57)"));
  EXPECT_EQ(device.Pixel(748, 56), clBlack);
  EXPECT_TRUE(Logged(device, "Rectangle(708,24,746,54)"));
  EXPECT_EQ(device.Calls("MoveTo"), (std::vector<std::string>{"MoveTo(709,39)"}));
  EXPECT_EQ(device.Calls("LineTo"), (std::vector<std::string>{"LineTo(745,39)"}));
}

TEST(ChartLegend, RowsThatDoNotFitDrawNothing)
{
  TSystemChart system;
  system.Legend().SetTopPos(100);  // the box would start at the plot's bottom
  TFakeDevice device(750, 250);
  system.Draw(device);
  EXPECT_EQ(system.Legend().Rows(), 0);
  EXPECT_TRUE(device.Texts().empty());
  EXPECT_EQ(device.Calls("Rectangle"), (std::vector<std::string>{"Rectangle(0,0,751,251)"}));  // the back wall
  EXPECT_TRUE(system.Muf.Symbols.empty());
  EXPECT_EQ(system.Chart.ChartRect(), (TRect{0, 0, 750, 250}));
  EXPECT_EQ(system.Legend().RowAt(730, 250), -1);

  // Across the top, a row limit of zero or below zero leaves the box empty (INT_MIN once
  // overflowed the box's height).
  for (const int limit : {0, -1, INT_MIN}) {
    SCOPED_TRACE(limit);
    TSystemChart top;
    top.Legend().SetAlignment(TLegendAlignment::laTop);
    top.Legend().SetMaxNumRows(limit);
    TFakeDevice across(750, 250);
    top.Draw(across);
    EXPECT_EQ(top.Legend().Rows(), 0);
    EXPECT_TRUE(across.Texts().empty());
  }
}

TEST(ChartLegend, SeriesItemsAreNamedByTitleThenNameThenPosition)
{
  TChart chart;
  TLineSeries off, titled, named, anonymous, unlisted;
  off.SetTitle("Off");
  off.SetActive(false);
  titled.SetTitle("MUF\rday");
  titled.SetName("Series1");
  named.SetName("Series2");
  unlisted.SetTitle("Hidden");
  unlisted.SetShowInLegend(false);
  for (TLineSeries* s : {&off, &titled, &named, &anonymous, &unlisted})
    s->SetParentChart(&chart);

  const TChartLegend& legend = chart.Legend();
  EXPECT_EQ(legend.EffectiveStyle(), TLegendStyle::lsSeries);
  EXPECT_EQ(legend.LegendItemCount(), 3);
  EXPECT_EQ(legend.ItemText(0), "MUF day");  // one row per item
  EXPECT_EQ(legend.ItemText(1), "Series2");
  EXPECT_EQ(legend.ItemText(2), "Series 2");
  EXPECT_EQ(legend.ItemText(3), "");

  chart.Legend().SetFirstValue(2);
  EXPECT_EQ(legend.LegendItemCount(), 1);
  chart.Legend().SetFirstValue(5);
  EXPECT_EQ(legend.LegendItemCount(), 0);

  chart.OnGetLegendText = [](int index, std::string& text) { text = std::to_string(index) + ":" + text; };
  EXPECT_EQ(legend.ItemText(1), "1:Series2");
}

TEST(ChartLegend, OneActiveSeriesListsItsPoints)
{
  struct Case {
    const char* Name;
    int FirstValue;
    std::vector<std::string> Texts;
    std::vector<int> Points;
  };
  // 300 x 100: the box starts at 10, so (100 - 2 - 10) div 13 = 6 rows fit of the 10 points.
  const Case cases[] = {
      {"as many rows as fit", 0, {"0 p0", "1 p1", "2 p2", "3 p3", "4 p4", "5 p5"}, {0, 1, 2, 3, 4, 5}},
      {"from FirstValue on", 7, {"7 p7", "8 p8", "9 p9"}, {7, 8, 9}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TSystemChart system(300, 100);
    system.Luf.SetActive(false);
    system.Legend().SetInverted(false);
    system.Legend().SetFirstValue(c.FirstValue);
    for (int i = 0; i < 10; ++i)
      system.Muf.AddPoint(i, i, "p" + std::to_string(i));
    TFakeDevice device(300, 100);
    system.Draw(device);

    EXPECT_EQ(system.Legend().EffectiveStyle(), TLegendStyle::lsValues);
    EXPECT_EQ(TextsOf(device), c.Texts);
    std::vector<int> points;
    for (const TSymbolCall& call : system.Muf.Symbols)
      points.push_back(call.ValueIndex);
    EXPECT_EQ(points, c.Points);
  }
  // Not shown in the legend: no items at all.
  TSystemChart system;
  system.Luf.SetActive(false);
  system.Muf.AddPoint(0, 1);
  system.Muf.SetShowInLegend(false);
  EXPECT_EQ(system.Legend().LegendItemCount(), 0);
}

TEST(ChartLegend, PointTextsByTextStyle)
{
  struct Case {
    TLegendTextStyle Style;
    const char* Expected;  // of the second point: x 2, y 3, label "b"; the y values sum to 4
  };
  const Case cases[] = {
      {TLegendTextStyle::ltsPlain, "b"},
      {TLegendTextStyle::ltsLeftValue, "3.00 b"},
      {TLegendTextStyle::ltsRightValue, "b 3.00"},
      {TLegendTextStyle::ltsLeftPercent, "75 % b"},
      {TLegendTextStyle::ltsRightPercent, "b 75 %"},
      {TLegendTextStyle::ltsXValue, "2"},  // the bottom axis's label text
  };
  TChart chart;
  TLineSeries series;
  series.SetParentChart(&chart);
  series.SetValueFormat("0.00");
  series.AddPoint(1, -1, "a\rline");
  series.AddPoint(2, 3, "b");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Expected);
    chart.Legend().SetTextStyle(c.Style);
    EXPECT_EQ(chart.Legend().ItemText(1), c.Expected);
  }
  chart.Legend().SetTextStyle(TLegendTextStyle::ltsPlain);
  EXPECT_EQ(chart.Legend().ItemText(0), "a line");

  // All values 0: every point counts as 100 %.
  TLineSeries zeros;
  zeros.SetParentChart(&chart);
  series.SetActive(false);
  zeros.AddPoint(0, 0, "z");
  chart.Legend().SetTextStyle(TLegendTextStyle::ltsRightPercent);
  EXPECT_EQ(chart.Legend().ItemText(0), "z 100 %");

  // Last values: the last point of each series of the whole list.
  series.SetActive(true);
  chart.Legend().SetLegendStyle(TLegendStyle::lsLastValues);
  chart.Legend().SetTextStyle(TLegendTextStyle::ltsPlain);
  EXPECT_EQ(chart.Legend().LegendItemCount(), 2);
  EXPECT_EQ(chart.Legend().ItemText(0), "b");
  EXPECT_EQ(chart.Legend().ItemText(1), "z");
}

TEST(ChartLegend, HooksMoveTheBoxAndRenameItems)
{
  TSystemChart system;
  system.Chart.OnGetLegendText = [](int index, std::string& text) {
    if (index == 1)
      text = "Maximum";
  };
  system.Chart.OnGetLegendRect = [](TRect& rect) {
    rect.Top += 10;
    rect.Bottom += 10;
  };
  system.Chart.OnGetLegendPos = [](int /*index*/, int& x, int& /*y*/, int& /*symbolX*/) { x += 1; };
  TFakeDevice device(750, 250);
  system.Draw(device);

  // "Maximum" (42 wide) sizes the box: text at 750 - 2 - 42 - 2, moved one by the hook.
  ASSERT_EQ(TextsOf(device), (std::vector<std::string>{"Maximum", "LUF"}));
  EXPECT_EQ(device.Texts()[0].X, 705);
  EXPECT_EQ(device.Texts()[0].Y, 36);
  EXPECT_EQ(system.Legend().LegendBox().Top, 35);
  EXPECT_EQ(system.Muf.Symbols[0].Rect.Right, 701);
}

TEST(ChartLegend, RowAtFindsTheRowPosition)
{
  struct Case {
    TLegendAlignment Alignment;
    TPoint At;
    int Row;
  };
  const Case cases[] = {
      // Right: box (712, 25, 748, 53), rows of 28 div 2 = 14 from 26.
      {TLegendAlignment::laRight, {720, 30}, 0},
      {TLegendAlignment::laRight, {720, 40}, 0},  // the shared edge belongs to the upper row
      {TLegendAlignment::laRight, {720, 41}, 1},
      {TLegendAlignment::laRight, {720, 25}, -1},  // the box's top line is no row
      {TLegendAlignment::laRight, {711, 30}, -1},
      {TLegendAlignment::laRight, {748, 30}, -1},
      // Top: box (410, 2, 476, 17), two columns of 33.
      {TLegendAlignment::laTop, {420, 10}, 0},
      {TLegendAlignment::laTop, {450, 10}, 1},
      {TLegendAlignment::laTop, {420, 20}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.At.X << "," << c.At.Y);
    TSystemChart system;
    system.Legend().SetAlignment(c.Alignment);
    // The top legend keeps the fake's widths of 18.
    std::map<std::string, int> widths;
    if (c.Alignment == TLegendAlignment::laRight)
      widths = {{"MUF", 22}, {"LUF", 22}};
    TWidthsDevice device(750, 250, widths);
    system.Draw(device);
    EXPECT_EQ(system.Legend().RowAt(c.At.X, c.At.Y), c.Row);
  }
}

TEST(ChartLegend, RefusedValuesKeepTheOldOne)
{
  struct Case {
    const char* Property;
    void (TChartLegend::*Set)(int);
    int (TChartLegend::*Get)() const;
    int Refused;
    const char* Message;
  };
  const Case cases[] = {
      {"TopPos", &TChartLegend::SetTopPos, &TChartLegend::TopPos, -1,
       "Top Legend Position must be between 0 and 100 %"},
      {"TopPos", &TChartLegend::SetTopPos, &TChartLegend::TopPos, 101,
       "Top Legend Position must be between 0 and 100 %"},
      {"ColorWidth", &TChartLegend::SetColorWidth, &TChartLegend::ColorWidth, -1,
       "Legend Color Width must be between 0 and 100 %"},
      {"ColorWidth", &TChartLegend::SetColorWidth, &TChartLegend::ColorWidth, 101,
       "Legend Color Width must be between 0 and 100 %"},
      {"FirstValue", &TChartLegend::SetFirstValue, &TChartLegend::FirstValue, -1, "First Legend Value must be > 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.Property << " " << c.Refused);
    TChart chart;
    TChartLegend& legend = chart.Legend();
    (legend.*c.Set)(c.Refused < 0 ? 0 : 100);  // the ends are accepted
    const int kept = (legend.*c.Get)();
    try {
      (legend.*c.Set)(c.Refused);
      FAIL() << "accepted";
    } catch (const LegendException& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
    EXPECT_EQ((legend.*c.Get)(), kept);
  }
}

TEST(ChartLegend, ChangesRepaintTheChartOnlyWhenTheyChangeSomething)
{
  TChart chart;
  int repaints = 0;
  chart.OnInvalidate = [&] { ++repaints; };
  TChartLegend& legend = chart.Legend();

  legend.SetInverted(true);
  legend.SetInverted(true);
  EXPECT_EQ(repaints, 1);
  legend.SetTopPos(10);  // the default
  EXPECT_EQ(repaints, 1);
  legend.Frame().SetColor(clRed);
  legend.DividingLines().SetVisible(true);
  legend.Brush().SetColor(clYellow);
  legend.Font().SetSize(12);
  EXPECT_EQ(repaints, 5);
}

TEST(ChartLegend, AssignCopiesAllButShadowAndDividingLines)
{
  TChart source, target;
  TChartLegend& from = source.Legend();
  from.SetVisible(false);
  from.SetLegendStyle(TLegendStyle::lsValues);
  from.SetFirstValue(2);
  from.SetAlignment(TLegendAlignment::laBottom);
  from.SetTextStyle(TLegendTextStyle::ltsRightPercent);
  from.SetColorWidth(30);
  from.SetHorizMargin(5);
  from.SetVertMargin(6);
  from.SetResizeChart(false);
  from.SetInverted(true);
  from.SetTopPos(40);
  from.SetColor(clYellow);
  from.Frame().SetWidth(2);
  from.SetMaxNumRows(3);
  from.Brush().SetStyle(TBrushStyle::Clear);
  from.Font().SetColor(clRed);
  from.SetShadowSize(7);
  from.SetShadowColor(clRed);
  from.DividingLines().SetVisible(true);

  TChartLegend& to = target.Legend();
  to.Assign(from);
  EXPECT_FALSE(to.Visible());
  EXPECT_EQ(to.LegendStyle(), TLegendStyle::lsValues);
  EXPECT_EQ(to.FirstValue(), 2);
  EXPECT_EQ(to.Alignment(), TLegendAlignment::laBottom);
  EXPECT_EQ(to.TextStyle(), TLegendTextStyle::ltsRightPercent);
  EXPECT_EQ(to.ColorWidth(), 30);
  EXPECT_EQ(to.HorizMargin(), 5);
  EXPECT_EQ(to.VertMargin(), 6);
  EXPECT_FALSE(to.ResizeChart());
  EXPECT_TRUE(to.Inverted());
  EXPECT_EQ(to.TopPos(), 40);
  EXPECT_EQ(to.Color(), clYellow);
  EXPECT_EQ(to.Frame().Width(), 2);
  EXPECT_EQ(to.MaxNumRows(), 3);
  EXPECT_EQ(to.Brush().Style(), TBrushStyle::Clear);
  EXPECT_EQ(to.Font().Color(), clRed);
  EXPECT_EQ(to.ShadowSize(), 3);
  EXPECT_EQ(to.ShadowColor(), clBlack);
  EXPECT_FALSE(to.DividingLines().Visible());
}
