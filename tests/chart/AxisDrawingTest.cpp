// Axis room and drawing: which axes count, the bands they take, labels, ticks, grid and
// titles as they reach the fixed-metrics fake (every character 6 wide, text 13 high).
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "chart/Chart.h"
#include "chart/ChartSeries.h"
#include "chart/LineSeries.h"
#include "AxisChart.h"
#include "support/FakeDevice.h"

namespace {

const std::vector<int> LeftTicks{0, 27, 54, 81, 109, 136, 163, 190};

}  // namespace

TEST(AxisRoom, LeftAxisTakesTitleLabelsAndTickBands)
{
  struct Case {
    const char* Name;
    std::function<void(TCustomChartAxis&)> Set;
    int TitlePos, LabelsPos, PlotLeft, AxisLine;
  };
  // Measured: title 13 (one row, it runs along), labels "35" + blank = 18, ticks 2 + 4 = 6.
  const Case cases[] = {
      {"measured", [](TCustomChartAxis&) {}, 13, 31, 37, 37},
      {"fixed sizes",
       [](TCustomChartAxis& a) {
         a.SetTitleSize(20);
         a.SetLabelsSize(30);
       },
       20, 50, 56, 56},
      {"title across the axis: its width", [](TCustomChartAxis& a) { a.Title().SetAngle(0); }, 18, 36, 42, 42},
      {"no axis line", [](TCustomChartAxis& a) { a.Axis().SetVisible(false); }, 13, 31, 35, 35},
      {"no ticks: the minor ticks' 2", [](TCustomChartAxis& a) { a.Ticks().SetVisible(false); }, 13, 31, 33, 33},
      {"no labels", [](TCustomChartAxis& a) { a.SetLabels(false); }, 13, -1, 19, 19},
      {"the label handler is not measured",
       [](TCustomChartAxis& a) {
         a.ParentChart().OnGetAxisLabel = [](TCustomChartAxis&, TChartSeries*, int, std::string& text) {
           text += " MHz";
         };
       },
       13, 31, 37, 37},
      // 10 % of the 363 pixels left: everything moves 36 inwards, the room stays.
      {"position percent", [](TCustomChartAxis& a) { a.SetPositionPercent(10); }, 49, 67, 37, 73},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    TAxisChart c(400, 209);
    SetUpMainAxes(c);
    c.Left().Title().SetCaption("MHz");
    k.Set(c.Left());
    c.Draw();
    EXPECT_EQ(c.Left().TitlePos(), k.TitlePos);
    if (k.LabelsPos >= 0) {
      EXPECT_EQ(c.Left().LabelsPos(), k.LabelsPos);
    }
    EXPECT_EQ(c.Chart.ChartRect().Left, k.PlotLeft);
    EXPECT_EQ(c.Left().AxisLinePos(), k.AxisLine);
  }
}

TEST(AxisRoom, LeftAxisDrawsOnTheEdgeOfItsBands)
{
  TAxisChart c(400, 209);
  SetUpMainAxes(c);
  c.Left().Title().SetCaption("MHz");
  c.Draw();

  // The line on the plot's new left edge, ticks pointing out from one pixel off it.
  EXPECT_TRUE(c.Drew("SetPen(clBlack,2,Solid) 37,0>37,190"));
  EXPECT_EQ(c.Left().TickList(), LeftTicks);
  EXPECT_TRUE(c.Drew("SetPen(clGray,1,Solid) 36,27>32,27"));
  EXPECT_TRUE(c.Drew("SetPen(clGray,1,Dot) 37,27>400,27")) << "grid across the plot";
  // Minor ticks split 0 .. 27 in four: 7, 13.5 -> 14 and 20.25 -> 20 from 27.
  for (int y : {7, 13, 20})
    EXPECT_TRUE(c.Drew("SetPen(clGray,1,Solid) 36," + std::to_string(y) + ">34," + std::to_string(y))) << y;

  // Labels right-aligned at LabelsPos, centred on their tick; the title reads upwards with
  // its lower edge on TitlePos, centred on the axis.
  EXPECT_EQ(c.LeftLabelTexts(), (std::vector<std::string>{"35", "30", "25", "20", "15", "10", "5", "0"}));
  const TFakeText* title = c.FindText("MHz");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->X, 13);
  EXPECT_EQ(title->Y, 95);
  EXPECT_EQ(title->Align, TextAlign::Center | TextAlign::Bottom);
  EXPECT_EQ(title->Font.Escapement, 900);

  // Bottom labels hang from LabelsPos, under ticks from one pixel below the line.
  EXPECT_EQ(c.Bottom().AxisLinePos(), 190);
  EXPECT_EQ(c.Bottom().LabelsPos(), 196);
  const TFakeText* zero = nullptr;
  for (const TFakeText& text : c.Device.Texts())
    if (text.Text == "0" && text.Y == 196)
      zero = &text;
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->X, 37);
  EXPECT_EQ(zero->Align, TextAlign::Center);
  EXPECT_TRUE(c.Drew("SetPen(clGray,1,Solid) 37,191>37,195"));
}

TEST(AxisRoom, LabelsOnAxisOffDropsTheEndLabelsAndTheirTicks)
{
  TAxisChart c(400, 209);
  SetUpMainAxes(c);
  c.Left().SetLabelsOnAxis(false);
  c.Draw();
  EXPECT_EQ(c.LeftLabelTexts(), (std::vector<std::string>{"30", "25", "20", "15", "10", "5"}));
  EXPECT_EQ(c.Left().TickList(), (std::vector<int>{27, 54, 81, 109, 136, 163}));
}

TEST(AxisRoom, WithoutLabelsTicksAndGridFollowTickOnLabelsOnly)
{
  for (bool onLabelsOnly : {true, false}) {
    SCOPED_TRACE(onLabelsOnly ? "ticks on labels only" : "ticks everywhere");
    TAxisChart c(400, 209);
    SetUpMainAxes(c);
    for (TCustomChartAxis* axis : {&c.Left(), &c.Bottom()}) {
      axis->SetLabels(false);
      axis->SetTickOnLabelsOnly(onLabelsOnly);
      axis->MinorGrid().SetVisible(true);
    }
    c.Draw();
    EXPECT_TRUE(c.Device.Texts().empty());
    if (onLabelsOnly) {
      EXPECT_TRUE(c.Left().TickList().empty());
      EXPECT_EQ(c.Lines().size(), 2u) << "the two axis lines alone";
    } else {
      // 203 pixels now: the labels band is gone.
      EXPECT_EQ(c.Left().TickList().size(), 8u);
      EXPECT_EQ(c.Bottom().TickList().size(), 25u);
      // Per axis: line, ticks, grid and the minor ticks and grid inside the axis.
      EXPECT_GT(c.Lines().size(), 2u + 2 * (8 + 25));
    }
  }
}

TEST(AxisRoom, WithoutActiveSeriesAllFourSidesCount)
{
  TAxisChart c(400, 209);
  c.Series.SetActive(false);
  c.Draw();
  EXPECT_TRUE(c.Bottom().IsAxisVisible() && c.Chart.TopAxis()->IsAxisVisible() && c.Left().IsAxisVisible() &&
              c.Chart.RightAxis()->IsAxisVisible());
  EXPECT_FALSE(c.Chart.DepthAxis()->IsAxisVisible());
  // Ticks 6 on every side; the labels band is one row on the horizontal axes, none on the
  // vertical ones, and no axis writes a label: talAuto finds no series.
  EXPECT_EQ(c.Chart.ChartRect(), (TRect{6, 19, 394, 190}));
  EXPECT_TRUE(c.Device.Texts().empty());

  TAxisChart d(400, 209);
  d.Series.SetActive(false);
  d.Chart.TopAxis()->SetLabelStyle(TAxisLabelStyle::talValue);
  d.Chart.TopAxis()->SetMinMax(0, 10);
  d.Draw();
  ASSERT_FALSE(d.Device.Texts().empty());
  for (const TFakeText& text : d.Device.Texts()) {
    EXPECT_EQ(text.Y, 13) << text.Text;  // bottom edge on the top axis's LabelsPos
    EXPECT_EQ(text.Align, TextAlign::Center | TextAlign::Bottom);
  }
}

TEST(AxisRoom, AnAxisNoSeriesUsesTakesNoRoomAndDrawsNothing)
{
  TAxisChart c(400, 209);
  SetUpMainAxes(c);
  TCustomChartAxis& right = *c.Chart.RightAxis();
  right.SetMinMax(1.776e-15, 35);
  right.Title().SetCaption("Right");
  right.Title().SetAngle(90);
  c.Draw();
  EXPECT_FALSE(right.IsAxisVisible());
  EXPECT_EQ(c.Chart.ChartRect().Right, 400);
  EXPECT_EQ(c.FindText("Right"), nullptr);
  for (const TFakeText& text : c.Device.Texts())
    EXPECT_NE(text.Align, TextAlign::Left) << "a right-axis label: " << text.Text;
}

TEST(AxisDrawing, DrawAxisLabelAnchorsBySideAndAngle)
{
  enum Side { Bottom, Top, Left, Right };
  struct Case {
    Side Axis;
    int Angle;
    const char* Text;
    std::vector<TPoint> At;  // one per line
    unsigned Align;
  };
  const unsigned Center = TextAlign::Center;
  const unsigned CenterBottom = TextAlign::Center | TextAlign::Bottom;
  // Anchored at (100, 50); one row is 13 high, half a row 6.
  const Case cases[] = {
      {Bottom, 0, "A", {{100, 50}}, Center},
      {Bottom, 90, "A", {{94, 50}}, TextAlign::Right},
      {Bottom, 180, "A", {{100, 50}}, CenterBottom},
      {Bottom, 270, "A", {{106, 50}}, TextAlign::Left},
      {Top, 0, "A", {{100, 50}}, CenterBottom},
      {Top, 90, "A", {{94, 50}}, TextAlign::Left},
      {Top, 180, "A", {{100, 50}}, Center},
      {Top, 270, "A", {{106, 50}}, TextAlign::Right},
      {Left, 0, "A", {{100, 44}}, TextAlign::Right},
      {Left, 90, "A", {{100, 50}}, CenterBottom},
      {Left, 180, "A", {{100, 56}}, TextAlign::Left},
      {Left, 270, "A", {{100, 50}}, Center},
      {Right, 0, "A", {{100, 44}}, TextAlign::Left},
      {Right, 90, "A", {{100, 50}}, Center},
      {Right, 180, "A", {{100, 56}}, TextAlign::Right},
      {Right, 270, "A", {{100, 50}}, CenterBottom},
      {Left, 45, "A", {{100, 50}}, TextAlign::Left | TextAlign::Top},
      // Lines a row apart, the block placed as one.
      {Bottom, 0, "A\rB", {{100, 50}, {100, 63}}, Center},
      {Top, 0, "A\rB", {{100, 37}, {100, 50}}, CenterBottom},
      {Left, 0, "A\rB", {{100, 37}, {100, 50}}, TextAlign::Right},
      {Left, 90, "A\rB", {{87, 50}, {100, 50}}, CenterBottom},
      {Bottom, 90, "A\rB", {{87, 50}, {100, 50}}, TextAlign::Right},
      {Bottom, 270, "A\rB", {{113, 50}, {100, 50}}, TextAlign::Left},
  };
  TAxisChart c(400, 209);
  c.Draw();  // binds the canvas to the fake
  TCustomChartAxis* axes[] = {c.Chart.BottomAxis(), c.Chart.TopAxis(), c.Chart.LeftAxis(), c.Chart.RightAxis()};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << k.Axis << ", angle " << k.Angle << ", \"" << k.Text << "\"");
    const std::size_t before = c.Device.Texts().size();
    axes[k.Axis]->DrawAxisLabel(100, 50, k.Angle, k.Text);
    const std::vector<TFakeText> texts(c.Device.Texts().begin() + long(before), c.Device.Texts().end());
    ASSERT_EQ(texts.size(), k.At.size());
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_EQ((TPoint{texts[i].X, texts[i].Y}), k.At[i]) << "line " << i << ": " << texts[i].X << "," << texts[i].Y;
      EXPECT_EQ(texts[i].Align, k.Align);
      EXPECT_EQ(texts[i].Font.Escapement, k.Angle * 10);
    }
    EXPECT_EQ(c.Device.Calls("SetTextAlign").back(), "SetTextAlign(Left|Top)") << "reset afterwards";
  }
}

TEST(AxisDrawing, TickListDropsPositionsBeyondItsCapacity)
{
  // A handler that never stops gives 2001 values; a tiny step without separation 3501.
  TAxisChart c(400, 209);
  SetUpMainAxes(c);
  c.Chart.OnGetNextAxisLabel = [](TCustomChartAxis&, int index, double& value, bool& stop) {
    stop = false;
    value = index * 0.01;
  };
  c.Draw();
  EXPECT_EQ(c.Left().TickList().size(), std::size_t(TCustomChartAxis::TickListCapacity));
  EXPECT_EQ(c.LeftLabelTexts().size(), 2001u) << "only positions are dropped, not labels";

  TAxisChart d(400, 209);
  SetUpMainAxes(d);
  d.Left().SetLabelsSeparation(0);
  d.Left().SetIncrement(0.01);
  d.Draw();
  EXPECT_EQ(d.Left().TickList().size(), std::size_t(TCustomChartAxis::TickListCapacity));
  EXPECT_EQ(d.Left().TickList().front(), 0);
}

TEST(AxisDrawing, CentredGridInTheDefaultColourIsGray)
{
  TAxisChart c(400, 209);
  SetUpMainAxes(c);
  c.Left().Grid().SetColor(clDefault);
  c.Left().SetGridCentered(true);
  c.Draw();
  // Between the ticks 0 and 27: 13.5 goes to 14.
  EXPECT_TRUE(c.Drew("SetPen(clGray,1,Dot) 24,14>400,14"));
  EXPECT_FALSE(c.Drew("SetPen(clGray,1,Dot) 24,27>400,27"));

  // Grid lines go with a transparent text background, opaque again afterwards.
  const std::vector<std::string>& log = c.Device.Log();
  const auto grid = std::find(log.begin(), log.end(), "MoveTo(24,14)");
  ASSERT_NE(grid, log.end());
  const auto before = std::find_if(std::make_reverse_iterator(grid), log.rend(),
                                   [](const std::string& e) { return e.rfind("SetBackMode", 0) == 0; });
  ASSERT_NE(before, log.rend());
  EXPECT_EQ(*before, "SetBackMode(Transparent)");
  const auto after =
      std::find_if(grid, log.end(), [](const std::string& e) { return e.rfind("SetBackMode", 0) == 0; });
  ASSERT_NE(after, log.end());
  EXPECT_EQ(*after, "SetBackMode(Opaque)");
}

// The grid of the axis drawn before leaves the background opaque, and a brush that is clear
// already is not handed over again: the next axis's title and labels must still get no box.
TEST(AxisDrawing, TitlesAndLabelsHaveNoBackgroundBox)
{
  TAxisChart c(400, 209);
  SetUpMainAxes(c);
  c.Bottom().Title().SetCaption("UTC");
  c.Left().Title().SetCaption("MHz");
  c.Draw();
  ASSERT_NE(c.FindText("MHz"), nullptr);
  for (const TFakeText& text : c.Device.Texts())
    EXPECT_EQ(text.BackMode, TBackMode::Transparent) << text.Text;
}

// More minor ticks than the pixels between two ticks hold only repeat pixels: any count beyond
// draws the very ticks of the largest that still adds one, every pixel of the axis.
TEST(AxisDrawing, MinorTicksAreBoundedByThePixelsBetweenTicks)
{
  // The rows of the left axis's minor ticks (2 long, from one pixel off the line) and how many
  // were drawn.
  auto minorTicks = [](int count, bool logarithmic) {
    TAxisChart c(400, 209);
    SetUpMainAxes(c);
    if (logarithmic) {
      c.Left().SetMinMax(1, 1000);
      c.Left().SetLogarithmic(true);
    }
    c.Left().SetMinorTickCount(count);
    c.Draw();
    const std::vector<std::string> lines = c.Lines();
    const std::string from = std::to_string(c.Left().AxisLinePos() - 1), to = std::to_string(c.Left().AxisLinePos() - 3);
    std::set<int> rows;
    int drawn = 0;
    for (int y = 0; y <= 190; ++y) {
      const std::string row = std::to_string(y);
      const std::string line = "SetPen(clGray,1,Solid) " + from + "," + row + ">" + to + "," + row;
      const int times = int(std::count(lines.begin(), lines.end(), line));
      drawn += times;
      if (times > 0)
        rows.insert(y);
    }
    return std::make_pair(rows, drawn);
  };
  std::set<int> inside;
  for (int y = 1; y < 190; ++y)
    inside.insert(y);
  // Ticks 27 or 28 apart: 57 minor ticks fill them.
  EXPECT_EQ(minorTicks(57, false).first, inside);
  for (int count : {1000000, INT_MAX}) {
    SCOPED_TRACE(count);
    const auto [rows, drawn] = minorTicks(count, false);
    EXPECT_EQ(rows, inside);
    EXPECT_LE(drawn, 3 * 190);
    const auto [logRows, logDrawn] = minorTicks(count, true);
    EXPECT_FALSE(logRows.empty());
    EXPECT_LE(logDrawn, 3 * 190);
  }
}

TEST(AxisDrawing, ClickedNearTheAxisLine)
{
  TAxisChart c(400, 209);
  SetUpMainAxes(c);
  c.Draw();
  TCustomChartAxis& left = c.Left();  // line at x = 24 from y = 0 to 190
  ASSERT_EQ(left.AxisLinePos(), 24);
  EXPECT_TRUE(left.Clicked(24, 95));
  EXPECT_TRUE(left.Clicked(21, 190));
  EXPECT_TRUE(left.Clicked(27, 0));
  EXPECT_FALSE(left.Clicked(28, 95));
  EXPECT_FALSE(left.Clicked(24, 191));
  EXPECT_TRUE(c.Bottom().Clicked(200, 193));
  EXPECT_FALSE(c.Chart.RightAxis()->Clicked(c.Chart.RightAxis()->AxisLinePos(), 95)) << "not shown";
}

TEST(AxisDrawing, PointLabelsKeepTheirDistance)
{
  // Bottom axis 0 .. 2 over 100 pixels, a label at 0, 1 and 2.
  struct Case {
    const char* Name;
    const char* Label;
    std::vector<std::string> Drawn;
  };
  const Case cases[] = {
      {"short labels all fit", "ab", {"ab", "ab", "ab"}},
      // 60 wide: 36 each way with the 10 % gap, so the middle one comes too close.
      {"long labels skip", "wwwwwwwwww", {"wwwwwwwwww", "wwwwwwwwww"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.Name);
    TAxisChart c(124, 209);
    c.Left().SetMinMax(0, 10);
    c.Bottom().SetMinMax(0, 2);
    for (int x = 0; x < 3; ++x)
      c.Series.AddPoint(x, 5, k.Label);
    c.Draw();
    ASSERT_EQ(c.Bottom().EffectiveLabelStyle(), TAxisLabelStyle::talText);
    ASSERT_EQ(c.Bottom().PixelLength(), 100);
    std::vector<std::string> drawn;
    for (const TFakeText& text : c.Device.Texts())
      if (text.Y == c.Bottom().LabelsPos())
        drawn.push_back(text.Text);
    EXPECT_EQ(drawn, k.Drawn);
    EXPECT_EQ(c.Bottom().TickList().size(), k.Drawn.size()) << "skipped labels leave no tick";
  }
}
