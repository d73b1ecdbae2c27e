// Property values at the ends of their types: refused where they make no sense, clamped where
// "as large as it gets" does, so that the layout's pixel arithmetic stays inside int. Every
// value is then drawn in a whole frame, which the sanitizer build checks for overflows.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <limits>
#include <string>

#include "base/Exceptions.h"
#include "chart/Chart.h"
#include "chart/ChartSeries.h"
#include "support/FakeDevice.h"

namespace {

// A chart that uses every band the values below size: titles, legend, axis titles, markers.
struct TFullChart {
  TFakeDevice Window{400, 250};  // first, so that the chart that draws on it goes before it
  TChart Chart;
  TLineSeries Muf, Luf;

  TFullChart()
  {
    Chart.Title().SetText({"Path"});
    Chart.Title().Frame().SetVisible(true);
    Chart.LeftAxis()->Title().SetCaption("MHz");
    Chart.BottomAxis()->Title().SetCaption("UTC");
    Chart.LeftAxis()->SetMinMax(0, 35);
    Chart.BottomAxis()->SetMinMax(0, 24);
    Muf.Pointer().SetVisible(true);
    for (TLineSeries* series : {&Muf, &Luf}) {
      series->SetParentChart(&Chart);
      for (int hour = 0; hour <= 24; ++hour)
        series->AddPoint(hour, series == &Muf ? 20 + hour % 5 : 5 + hour % 3);
    }
  }
};

// Draws a whole frame of the chart (under the sanitizers: without an overflow).
void ExpectFrame(TFullChart& chart)
{
  chart.Chart.Paint(chart.Window);
  EXPECT_EQ(chart.Window.Copies().size(), 1u) << "a whole frame";
}

}  // namespace

// Positions are percent of the plot; beyond ten plots away they would not fit int pixels, and
// such a value (or one that is not a number) is a mistake to tell, not to draw.
TEST(ExtremeValues, AxisPositionsBeyondTenPlotsAreRefused)
{
  const double huge = 1e308;
  const double infinite = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  enum TWhich { Start, End, Position };
  struct Case {
    TWhich Which;
    double Value;
    bool Refused;
  };
  const Case cases[] = {
      {Start, huge, true},   {Start, -huge, true},  {Start, nan, true},      {Start, 1000, false},
      {Start, -1000, false}, {End, huge, true},     {End, -infinite, true},  {End, 150, false},
      {End, -1000, false},   {Position, huge, true}, {Position, infinite, true}, {Position, 1000, false},
      {Position, -1000, false},
  };
  const char* const messages[] = {"Axis Start Position must be between -1000 and 1000 %",
                                  "Axis End Position must be between -1000 and 1000 %",
                                  "Axis Position must be between -1000 and 1000 %"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << messages[c.Which] << ": " << c.Value);
    TFullChart chart;
    TCustomChartAxis& axis = c.Which == End ? *chart.Chart.LeftAxis() : *chart.Chart.BottomAxis();
    auto read = [&] {
      return c.Which == Start ? axis.StartPosition() : c.Which == End ? axis.EndPosition() : axis.PositionPercent();
    };
    const double old = read();
    try {
      if (c.Which == Start)
        axis.SetStartPosition(c.Value);
      else if (c.Which == End)
        axis.SetEndPosition(c.Value);
      else
        axis.SetPositionPercent(c.Value);
      EXPECT_FALSE(c.Refused) << "accepted";
      EXPECT_EQ(read(), c.Value);
    } catch (const AxisException& e) {
      EXPECT_TRUE(c.Refused);
      EXPECT_EQ(e.Message(), messages[c.Which]);
      EXPECT_EQ(read(), old);
    }
    ExpectFrame(chart);
  }
}

// A size in pixels asked for beyond MaxPixelSize is as large as it gets, either way. The minor
// tick count is kept: its drawing stops at one tick per pixel.
TEST(ExtremeValues, PixelSizesAreClampedToMaxPixelSize)
{
  struct Property {
    const char* Name;
    std::function<void(TFullChart&, int)> Set;
    std::function<int(TFullChart&)> Get;
    bool Clamped;
  };
  auto left = [](TFullChart& c) -> TCustomChartAxis& { return *c.Chart.LeftAxis(); };
  auto bottom = [](TFullChart& c) -> TCustomChartAxis& { return *c.Chart.BottomAxis(); };
  auto legend = [](TFullChart& c) -> TChartLegend& { return c.Chart.Legend(); };
  const Property properties[] = {
      {"tick length", [=](TFullChart& c, int v) { left(c).SetTickLength(v); },
       [=](TFullChart& c) { return left(c).TickLength(); }, true},
      {"inner tick length", [=](TFullChart& c, int v) { bottom(c).SetTickInnerLength(v); },
       [=](TFullChart& c) { return bottom(c).TickInnerLength(); }, true},
      {"minor tick length", [=](TFullChart& c, int v) { left(c).SetMinorTickLength(v); },
       [=](TFullChart& c) { return left(c).MinorTickLength(); }, true},
      {"minor tick count", [=](TFullChart& c, int v) { left(c).SetMinorTickCount(v); },
       [=](TFullChart& c) { return left(c).MinorTickCount(); }, false},
      {"labels size", [=](TFullChart& c, int v) { bottom(c).SetLabelsSize(v); },
       [=](TFullChart& c) { return bottom(c).LabelsSize(); }, true},
      {"title size", [=](TFullChart& c, int v) { left(c).SetTitleSize(v); },
       [=](TFullChart& c) { return left(c).TitleSize(); }, true},
      {"axis pen", [=](TFullChart& c, int v) { left(c).Axis().SetWidth(v); },
       [=](TFullChart& c) { return left(c).Axis().Width(); }, true},
      {"legend shadow", [=](TFullChart& c, int v) { legend(c).SetShadowSize(v); },
       [=](TFullChart& c) { return legend(c).ShadowSize(); }, true},
      {"legend horizontal margin", [=](TFullChart& c, int v) { legend(c).SetHorizMargin(v); },
       [=](TFullChart& c) { return legend(c).HorizMargin(); }, true},
      {"legend vertical margin",
       [=](TFullChart& c, int v) {
         legend(c).SetAlignment(TLegendAlignment::laBottom);
         legend(c).SetVertMargin(v);
       },
       [=](TFullChart& c) { return legend(c).VertMargin(); }, true},
      {"legend frame", [=](TFullChart& c, int v) { legend(c).Frame().SetWidth(v); },
       [=](TFullChart& c) { return legend(c).Frame().Width(); }, true},
      {"title frame", [](TFullChart& c, int v) { c.Chart.Title().Frame().SetWidth(v); },
       [](TFullChart& c) { return c.Chart.Title().Frame().Width(); }, true},
      {"plot frame", [](TFullChart& c, int v) { c.Chart.BackWall().Pen().SetWidth(v); },
       [](TFullChart& c) { return c.Chart.BackWall().Pen().Width(); }, true},
      {"bevel", [](TFullChart& c, int v) { c.Chart.SetBevelWidth(v); },
       [](TFullChart& c) { return c.Chart.BevelWidth(); }, true},
      {"border", [](TFullChart& c, int v) { c.Chart.SetBorderWidth(v); },
       [](TFullChart& c) { return c.Chart.BorderWidth(); }, true},
      {"stairs pen",
       [](TFullChart& c, int v) {
         c.Luf.SetStairs(true);
         c.Luf.LinePen().SetWidth(v);
       },
       [](TFullChart& c) { return c.Luf.LinePen().Width(); }, true},
      {"line height", [](TFullChart& c, int v) { c.Luf.SetLineHeight(v); },
       [](TFullChart& c) { return c.Luf.LineHeight(); }, true},
      // Percentages of the panel, which as many pixels would do as well.
      {"left margin", [](TFullChart& c, int v) { c.Chart.SetMarginLeft(v); },
       [](TFullChart& c) { return c.Chart.MarginLeft(); }, true},
      {"right margin", [](TFullChart& c, int v) { c.Chart.SetMarginRight(v); },
       [](TFullChart& c) { return c.Chart.MarginRight(); }, true},
      {"top margin", [](TFullChart& c, int v) { c.Chart.SetMarginTop(v); },
       [](TFullChart& c) { return c.Chart.MarginTop(); }, true},
      {"bottom margin", [](TFullChart& c, int v) { c.Chart.SetMarginBottom(v); },
       [](TFullChart& c) { return c.Chart.MarginBottom(); }, true},
  };
  struct Case {
    int Value, Clamped;
  };
  const Case cases[] = {{INT_MAX, MaxPixelSize}, {INT_MIN, -MaxPixelSize}, {MaxPixelSize, MaxPixelSize}, {7, 7}};
  for (const Property& p : properties)
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << p.Name << " " << c.Value);
      TFullChart chart;
      // Automatic ends take the series' margins, which markers, stairs and line height size.
      chart.Chart.LeftAxis()->SetAutomatic(true);
      p.Set(chart, c.Value);
      EXPECT_EQ(p.Get(chart), p.Clamped ? c.Clamped : c.Value);
      ExpectFrame(chart);
    }

  // Markers have at least one pixel each way, and at most MaxPixelSize.
  for (auto [set, get] : {std::pair{&TSeriesPointer::SetHorizSize, &TSeriesPointer::HorizSize},
                          std::pair{&TSeriesPointer::SetVertSize, &TSeriesPointer::VertSize}}) {
    TFullChart chart;
    chart.Chart.LeftAxis()->SetAutomatic(true);
    (chart.Muf.Pointer().*set)(INT_MAX);
    EXPECT_EQ((chart.Muf.Pointer().*get)(), MaxPixelSize);
    EXPECT_THROW((chart.Muf.Pointer().*set)(INT_MIN), ChartException);
    EXPECT_EQ((chart.Muf.Pointer().*get)(), MaxPixelSize);
    ExpectFrame(chart);
  }
}
