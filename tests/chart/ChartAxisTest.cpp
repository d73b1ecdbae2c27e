// Axis scale and labels: properties and their checks, the range, value <-> pixel, the label
// step, the label values and texts. Laid out in a real chart on the fixed-metrics fake
// (every character 6 wide, text 13 high).
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "chart/Chart.h"
#include "chart/ChartSeries.h"
#include "chart/LineSeries.h"
#include "AxisChart.h"
#include "support/FakeDevice.h"

namespace {

// The bottom or left axis over the plot rectangle (10, 20, 210, 120), laid out for mapping.
TCustomChartAxis& MappedAxis(TChart& chart, bool horizontal, bool inverted, bool logarithmic, double minimum,
                             double maximum)
{
  // The static_cast gives both arms of the conditional the common base type, so the reference
  // binds whichever accessor returns which derived axis.
  TCustomChartAxis& axis = horizontal ? static_cast<TCustomChartAxis&>(*chart.BottomAxis()) : *chart.LeftAxis();
  // Automatic off turns both automatic ends off with it, so ComputeEffectiveRange uses the ends
  // set below instead of series data.
  axis.SetAutomatic(false);
  // The maximum is set before the minimum because each setter refuses an end that would cross the
  // other. Raising the maximum first lets a minimum such as 5 or 10 land at or below it; equal
  // ends are accepted.
  axis.SetMaximum(maximum);
  axis.SetMinimum(minimum);
  axis.SetInverted(inverted);
  axis.SetLogarithmic(logarithmic);
  // The effective range must exist before the pixel extent is computed. Every mapping below uses
  // both: the horizontal axis runs from pixel 10 to 210, and the vertical axis from 120 at its
  // minimum up to 20.
  axis.ComputeEffectiveRange();
  axis.ComputePixelExtent(TRect{10, 20, 210, 120});
  return axis;
}

}  // namespace


// Each call returns the next value in the sequence 1, 2, 5 times a power of ten. For example, 3
// goes to 5, 7 to 10 and 0.3 to 0.5, and a subnormal input goes straight to 1e-300.
TEST(NextNiceStep, GoesOneTwoFiveTimesAPowerOfTen)
{
  const struct {
    double From;
    double Next;
  } cases[] = {
      {1, 2},     {1.5, 2},   {2, 5},      {3, 5},     {5, 10},   {7, 10},      {10, 20},
      {20, 50},   {60, 100},  {0.1, 0.2},  {0.3, 0.5}, {0.5, 1},  {1e-12, 2e-12},
      // Far from 1, where scaling by ten drifts: every call still moves on.
      {2e20, 5e20}, {5e-15, 1e-14}, {1e300, 2e300},
      // Subnormal steps, whose power of ten underflows, jump to the tiniest nice step.
      {4.9e-324, 1e-300}, {1e-310, 1e-300},
  };
  // The tolerance is relative, a millionth of a millionth of the expected step, so cases from
  // 1e-300 to 1e300 are judged alike.
  for (const auto& c : cases)
    EXPECT_NEAR(NextNiceStep(c.From), c.Next, c.Next * 1e-12) << c.From;
}

// Each side's title has its own default angle: 0 along the bottom, 90 reading up the left, and 270
// on the right.
TEST(ChartAxis, RolesAndDefaults)
{
  TChart chart;
  EXPECT_EQ(chart.BottomAxis()->Title().Angle(), 0);
  EXPECT_EQ(chart.LeftAxis()->Title().Angle(), 90);
  EXPECT_EQ(chart.RightAxis()->Title().Angle(), 270);
  EXPECT_TRUE(chart.TopAxis()->Horizontal() && chart.TopAxis()->OtherSide());
  EXPECT_FALSE(chart.DepthAxis()->Visible());
  EXPECT_TRUE(chart.LeftAxis()->Visible());

  TCustomChartAxis& axis = *chart.RightAxis();
  EXPECT_EQ(axis.AxisValuesFormat(), "#,##0.###");
  EXPECT_EQ(axis.LabelsSeparation(), 10);
  EXPECT_EQ(axis.LabelsFont().Name(), "Arial");
  EXPECT_EQ(axis.LabelsFont().Size(), 8);
  EXPECT_EQ(axis.LabelsFont().Color(), clBlack);
  EXPECT_EQ(axis.Axis().Width(), 2);
  EXPECT_EQ(axis.Grid().Style(), TPenStyle::Dot);
  EXPECT_FALSE(axis.MinorGrid().Visible());

  // Only an angle other than the axis's own default is worth storing.
  EXPECT_FALSE(axis.Title().IsAngleStored());
  // On the right axis, whose default is 270, an angle of 90 is a real change, so it counts as
  // stored.
  axis.Title().SetAngle(90);
  EXPECT_TRUE(axis.Title().IsAngleStored());
}

TEST(ChartAxis, RefusedValuesRaiseTheirMessageAndKeepTheOldValue)
{
  struct Case {
    const char* Name;
    std::function<void(TChart&)> Set;
    std::function<double(TChart&)> Value;
    // Distinguishes AxisException from other ChartException kinds; both are caught below through
    // the ChartException base.
    bool AxisClass;  // AxisException, else a plain ChartException
    const char* Message;
  };
  const Case cases[] = {
      {"increment", [](TChart& c) { c.LeftAxis()->SetIncrement(-1); },
       [](TChart& c) { return c.LeftAxis()->Increment(); }, true, "Axis increment must be >= 0"},
      {"minimum above maximum", [](TChart& c) { c.LeftAxis()->SetMinimum(36); },
       [](TChart& c) { return c.LeftAxis()->Minimum(); }, true, "Axis Minimum Value must be <= Maximum"},
      {"maximum below minimum", [](TChart& c) { c.LeftAxis()->SetMaximum(-1); },
       [](TChart& c) { return c.LeftAxis()->Maximum(); }, true, "Axis Maximum Value must be >= Minimum"},
      {"labels separation", [](TChart& c) { c.LeftAxis()->SetLabelsSeparation(-1); },
       [](TChart& c) { return double(c.LeftAxis()->LabelsSeparation()); }, true,
       "Labels Separation % must be greater than 0"},
      {"logarithmic base", [](TChart& c) { c.LeftAxis()->SetLogarithmicBase(1); },
       [](TChart& c) { return double(c.LeftAxis()->LogarithmicBase()); }, true,
       "Axis Logarithmic Base should be >= 2"},
      {"logarithmic below zero",
       [](TChart& c) {
         // SetMinMax accepts a negative minimum; only switching logarithmic on afterwards is
         // refused, and the flag stays off.
         c.LeftAxis()->SetMinMax(-5, 35);
         c.LeftAxis()->SetLogarithmic(true);
       },
       [](TChart& c) { return double(c.LeftAxis()->Logarithmic()); }, true,
       "Logarithmic Axis Min and Max values should be >= 0"},
      {"logarithmic date-time",
       [](TChart& c) {
         // front() is the one line series attached in the loop below. Making its x values
         // date-time makes the bottom axis a date-time axis, which cannot turn logarithmic.
         c.SeriesList().front()->XValues().SetDateTime(true);
         c.BottomAxis()->SetLogarithmic(true);
       },
       [](TChart& c) { return double(c.BottomAxis()->Logarithmic()); }, true, "DateTime Axis cannot be Logarithmic"},
      {"labels angle 360", [](TChart& c) { c.LeftAxis()->SetLabelsAngle(360); },
       [](TChart& c) { return double(c.LeftAxis()->LabelsAngle()); }, false,
       "Axis Labels Angle must be between 0 and 359 degrees"},
      {"labels angle -1", [](TChart& c) { c.LeftAxis()->SetLabelsAngle(-1); },
       [](TChart& c) { return double(c.LeftAxis()->LabelsAngle()); }, false,
       "Axis Labels Angle must be between 0 and 359 degrees"},
      {"title angle", [](TChart& c) { c.LeftAxis()->Title().SetAngle(360); },
       [](TChart& c) { return double(c.LeftAxis()->Title().Angle()); }, false,
       "Axis Title Angle must be between 0 and 359 degrees"},
  };
  // Each case gets a fresh chart with one series and the left axis fixed at 0 .. 35, so a minimum
  // of 36 or a maximum of -1 crosses the other end.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TChart chart;
    TLineSeries series;
    series.SetParentChart(&chart);
    chart.LeftAxis()->SetMinMax(0, 35);
    const double before = c.Value(chart);
    // A setter that returns without throwing is a failure. When it does throw, both the message
    // text and the exception's class are checked.
    try {
      c.Set(chart);
      ADD_FAILURE() << "accepted";
    } catch (const ChartException& e) {
      EXPECT_EQ(e.Message(), c.Message);
      EXPECT_EQ(dynamic_cast<const AxisException*>(&e) != nullptr, c.AxisClass);
    }
    // The value read after the refusal must equal the one read before it: a refused setter changes
    // nothing.
    EXPECT_EQ(c.Value(chart), before);
  }
}

TEST(ChartAxis, AcceptsTheLimitsOfEachCheck)
{
  TChart chart;
  TCustomChartAxis& axis = *chart.LeftAxis();
  axis.SetLabelsAngle(359);
  axis.Title().SetAngle(0);
  axis.SetLabelsSeparation(0);
  axis.SetLogarithmicBase(2);
  axis.SetIncrement(0.5);
  // Maximum and minimum both at 5 pass their checks, because the comparisons allow equal ends.
  axis.SetMaximum(5);
  axis.SetMinimum(5);
  EXPECT_EQ(axis.LabelsAngle(), 359);
  EXPECT_EQ(axis.Title().Angle(), 0);
  EXPECT_EQ(axis.LabelsSeparation(), 0);
  EXPECT_EQ(axis.LogarithmicBase(), 2);
  EXPECT_EQ(axis.Increment(), 0.5);
  EXPECT_EQ(axis.Minimum(), 5);
}

TEST(ChartAxis, EndsArriveInAnyOrderWhileLoading)
{
  TChart chart;
  TCustomChartAxis& axis = *chart.LeftAxis();
  // While loading, the ends are stored as they arrive without being checked against each other.
  // After loading the check applies again, so 40 above the maximum of 35 throws.
  chart.SetLoading(true);
  axis.SetMinimum(10);
  axis.SetMaximum(35);
  chart.SetLoading(false);
  EXPECT_EQ(axis.Minimum(), 10);
  EXPECT_EQ(axis.Maximum(), 35);
  EXPECT_THROW(axis.SetMinimum(40), AxisException);
}

TEST(ChartAxis, SettersRepaintOnlyWhenTheValueChanges)
{
  TChart chart;
  int repaints = 0;
  // Every invalidation the chart raises is counted, so a setter's repaint shows as exactly one
  // increment.
  chart.OnInvalidate = [&repaints] { ++repaints; };
  TCustomChartAxis& axis = *chart.BottomAxis();

  // The list covers the axis's own setters and those of its title, font, grid and line pens. Each
  // change must repaint once, and repeating the same value must not repaint again.
  const std::function<void()> changes[] = {
      [&] { axis.SetIncrement(2); },         [&] { axis.SetLabelsAngle(90); },
      [&] { axis.SetTickLength(7); },        [&] { axis.SetInverted(true); },
      [&] { axis.SetMinMax(1, 2); },         [&] { axis.Title().SetCaption("UTC"); },
      [&] { axis.Grid().SetColor(clRed); },  [&] { axis.Axis().SetVisible(false); },
      [&] { axis.LabelsFont().SetSize(12); }, [&] { axis.Title().Font().SetColor(clRed); },
  };
  for (const auto& change : changes) {
    const int before = repaints;
    change();
    EXPECT_EQ(repaints, before + 1);
    change();
    EXPECT_EQ(repaints, before + 1) << "the same value again";
  }
}

TEST(ChartAxis, AutomaticFlagsFollowEachOther)
{
  struct Case {
    const char* Name;
    std::function<void(TCustomChartAxis&)> Steps;
    bool Automatic, AutomaticMinimum, AutomaticMaximum;
  };
  const Case cases[] = {
      {"Automatic off takes both ends along", [](TCustomChartAxis& a) { a.SetAutomatic(false); }, false, false, false},
      {"one end off ends Automatic", [](TCustomChartAxis& a) { a.SetAutomaticMinimum(false); }, false, false, true},
      {"both ends back on restore it",
       [](TCustomChartAxis& a) {
         a.SetAutomatic(false);
         a.SetAutomaticMinimum(true);
         a.SetAutomaticMaximum(true);
       },
       true, true, true},
      {"one end on is not enough",
       [](TCustomChartAxis& a) {
         a.SetAutomatic(false);
         a.SetAutomaticMaximum(true);
       },
       false, false, true},
      {"SetMinMax switches all off", [](TCustomChartAxis& a) { a.SetMinMax(0, 1); }, false, false, false},
  };
  // Each case starts from a fresh chart, whose left axis has all three flags on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TChart chart;
    TCustomChartAxis& axis = *chart.LeftAxis();
    c.Steps(axis);
    EXPECT_EQ(axis.Automatic(), c.Automatic);
    EXPECT_EQ(axis.AutomaticMinimum(), c.AutomaticMinimum);
    EXPECT_EQ(axis.AutomaticMaximum(), c.AutomaticMaximum);
  }

  // A stored chart sets each flag by itself.
  TChart chart;
  // While loading, SetAutomatic(false) leaves the two end flags alone, so a stored chart restores
  // each flag independently.
  chart.SetLoading(true);
  chart.LeftAxis()->SetAutomatic(false);
  EXPECT_TRUE(chart.LeftAxis()->AutomaticMinimum());
  EXPECT_TRUE(chart.LeftAxis()->AutomaticMaximum());
}

TEST(ChartAxis, SetMinMaxSwapsAndKeepsARange)
{
  TChart chart;
  TCustomChartAxis& axis = *chart.LeftAxis();
  // Reversed ends are swapped rather than refused. Equal ends get 1e-10 added to the maximum, so
  // the range never becomes zero this way.
  axis.SetMinMax(35, 5);
  EXPECT_EQ(axis.Minimum(), 5);
  EXPECT_EQ(axis.Maximum(), 35);
  axis.SetMinMax(7, 7);
  EXPECT_EQ(axis.Minimum(), 7);
  EXPECT_EQ(axis.Maximum(), 7 + 1e-10);
}

TEST(ChartAxis, EffectiveRangeTakesAutomaticEndsFromTheSeries)
{
  TChart chart;
  TLineSeries shown;
  TLineSeries hidden;
  shown.SetParentChart(&chart);
  hidden.SetParentChart(&chart);
  for (int x = 0; x < 10; ++x)
    shown.AddPoint(x, 10 + x);
  hidden.AddPoint(-50, -50);
  hidden.AddPoint(50, 50);
  // This series stays inactive, so its points at -50 and 50 widen nothing while the shown series
  // is active.
  hidden.SetActive(false);
  TCustomChartAxis& bottom = *chart.BottomAxis();
  TCustomChartAxis& left = *chart.LeftAxis();

  // Automatic ends come from the active series: x runs from 0 to 9, and y = 10 + x runs from 10 to
  // 19.
  bottom.ComputeEffectiveRange();
  left.ComputeEffectiveRange();
  EXPECT_EQ(bottom.EffMinimum(), 0);
  EXPECT_EQ(bottom.EffMaximum(), 9);
  EXPECT_EQ(left.EffMinimum(), 10);
  EXPECT_EQ(left.EffMaximum(), 19);

  // A fixed end stays; the other still follows the data.
  left.SetAutomaticMaximum(false);
  // With only the maximum fixed, the minimum still follows the data at 10.
  left.SetMaximum(35);
  left.ComputeEffectiveRange();
  EXPECT_EQ(left.EffMinimum(), 10);
  EXPECT_EQ(left.EffMaximum(), 35);

  // Inactive series count only when no active one is on the axis.
  shown.SetActive(false);
  // With no active series left on the bottom axis, the inactive one decides and gives -50 .. 50.
  bottom.ComputeEffectiveRange();
  EXPECT_EQ(bottom.EffMinimum(), -50);
  EXPECT_EQ(bottom.EffMaximum(), 50);
  shown.SetActive(true);

  // Paging: the page's first and last x; a short last page can be kept at full scale.
  chart.SetMaxPointsPerPage(4);
  bottom.ComputeEffectiveRange();
  EXPECT_EQ(bottom.EffMinimum(), 0);
  EXPECT_EQ(bottom.EffMaximum(), 3);
  chart.SetPage(3);
  bottom.ComputeEffectiveRange();
  EXPECT_EQ(bottom.EffMinimum(), 8);
  EXPECT_EQ(bottom.EffMaximum(), 9);
  chart.SetScaleLastPage(false);
  bottom.ComputeEffectiveRange();
  EXPECT_EQ(bottom.EffMaximum(), 10);  // 8 + (9 - 8) x 4 / 2
}

TEST(ChartAxis, SeriesMarginsWidenOnlyAutomaticEnds)
{
  // Wants 10 pixels between its data and either end of a horizontal axis.
  class TMarginSeries : public TLineSeries {
  public:
    // Asks for 10 pixels on both sides of the data; the layout turns this into wider automatic
    // ends.
    void CalcHorizMargins(int& left, int& right) const override { left = right = 10; }
  };
  TChart chart;
  TMarginSeries series;
  series.SetParentChart(&chart);
  series.AddPoint(0, 1);
  series.AddPoint(10, 2);
  TCustomChartAxis& axis = *chart.BottomAxis();

  // Order matters: the margins convert pixels to values, so they need both the data range and the
  // pixel extent first.
  auto layout = [&axis] {
    axis.ComputeEffectiveRange();
    axis.ComputePixelExtent(TRect{0, 0, 100, 50});
    axis.ApplySeriesMargins();
  };
  layout();
  EXPECT_DOUBLE_EQ(axis.EffMinimum(), -1.25);  // 10 pixels of 80 for a range of 10
  EXPECT_DOUBLE_EQ(axis.EffMaximum(), 11.25);
  // The margins widen the value range while the pixel extent keeps starting at 0, so the data's
  // first x lands 10 pixels in.
  EXPECT_EQ(axis.ValueToPixel(0), 10);
  EXPECT_EQ(axis.PixelStart(), 0);

  // With the minimum fixed at 0, only the maximum end widens. x = 10 must sit at pixel 90 of 100,
  // so the maximum becomes 10 × 100 / 90 = 100/9.
  axis.SetAutomaticMinimum(false);  // Minimum stays 0
  layout();
  EXPECT_DOUBLE_EQ(axis.EffMinimum(), 0);
  EXPECT_DOUBLE_EQ(axis.EffMaximum(), 100.0 / 9);

  // With both ends fixed, the margins add nothing.
  axis.SetMinMax(0, 10);
  layout();
  EXPECT_EQ(axis.EffMinimum(), 0);
  EXPECT_EQ(axis.EffMaximum(), 10);
}

TEST(ChartAxis, ValueToPixel)
{
  // Worked values from the cases. For 0 .. 100 across 200 pixels from 10, the value 25 maps to 10
  // + 50 = 60, or to 210 − 50 = 160 when inverted. Vertically, 25 maps to 120 − 25 = 95. For 0 ..
  // 400, the value 1 is 0.5 pixel and rounds to 0, while 3 is 1.5 pixels and rounds to 2.
  // Logarithmically, 10 is a third of 1 .. 1000: 66.7 rounds to 67, giving 77.
  struct Case {
    const char* Name;
    bool Horizontal, Inverted, Logarithmic;
    double Minimum, Maximum, Value;
    int Pixel;
  };
  // Plot rectangle (10, 20) - (210, 120): 200 pixels across, 100 down.
  const Case cases[] = {
      {"horizontal", true, false, false, 0, 100, 25, 60},
      {"horizontal inverted", true, true, false, 0, 100, 25, 160},
      {"vertical grows upwards", false, false, false, 0, 100, 25, 95},
      {"vertical inverted", false, true, false, 0, 100, 25, 45},
      {"below the range", true, false, false, 0, 100, -50, -90},
      {"a tie goes to even: 0.5", true, false, false, 0, 400, 1, 10},
      {"a tie goes to even: 1.5", true, false, false, 0, 400, 3, 12},
      {"zero range", true, false, false, 5, 5, 123, 110},
      {"offset beyond int: centre", true, false, false, 0, 1, 2e7, 110},
      {"offset just inside int", false, false, false, 0, 1, 1e7, -999999880},
      {"offset inside int, pixel beyond: the last int", true, false, false, 0, 1, 10737418.2, INT_MAX},
      {"the same below a vertical axis", false, false, false, 0, 1, -21474836, INT_MAX},
      {"logarithmic", true, false, true, 1, 1000, 10, 77},
      {"logarithmic vertical", false, false, true, 1, 1000, 10, 87},
      {"logarithmic inverted", true, true, true, 1, 1000, 10, 143},
      {"logarithmic zero: left end", true, false, true, 1, 1000, 0, 10},
      {"logarithmic zero: bottom end", false, false, true, 1, 1000, 0, 120},
      {"logarithmic zero inverted: right end", true, true, true, 1, 1000, 0, 210},
      {"logarithmic no span", true, false, true, 10, 10, 50, 110},
  };
  // More cases. An offset of 2e7 × 200 = 4e9 pixels exceeds int and falls back to the centre, 110.
  // By contrast, 10737418.2 × 200 + 10 exceeds INT_MAX only after adding the start, and is clamped
  // to INT_MAX. A vertical −21474836 × 100 subtracted from 120 clamps the same way.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TChart chart;
    TCustomChartAxis& axis = MappedAxis(chart, c.Horizontal, c.Inverted, c.Logarithmic, c.Minimum, c.Maximum);
    EXPECT_EQ(axis.ValueToPixel(c.Value), c.Pixel);
  }
}

TEST(ChartAxis, PixelToValue)
{
  struct Case {
    const char* Name;
    bool Horizontal, Inverted, Logarithmic;
    double Minimum, Maximum;
    int Pixel;
    double Value;
  };
  // These cases invert the ValueToPixel cases. The logarithmic middle pixel, 110 across or 70
  // down, is halfway through 1 .. 10000, which is 100.
  const Case cases[] = {
      {"horizontal", true, false, false, 0, 100, 60, 25},
      {"horizontal inverted", true, true, false, 0, 100, 160, 25},
      {"vertical", false, false, false, 0, 100, 95, 25},
      {"vertical inverted", false, true, false, 0, 100, 45, 25},
      {"logarithmic left end exact", true, false, true, 1, 1000, 10, 1},
      {"logarithmic right end exact", true, false, true, 1, 1000, 210, 1000},
      {"logarithmic inverted left end", true, true, true, 1, 1000, 10, 1000},
      {"logarithmic bottom end", false, false, true, 1, 1000, 120, 1},
      {"logarithmic middle", true, false, true, 1, 10000, 110, 100},
      {"logarithmic vertical middle", false, false, true, 1, 10000, 70, 100},
      {"logarithmic no span", true, false, true, 10, 10, 50, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TChart chart;
    TCustomChartAxis& axis = MappedAxis(chart, c.Horizontal, c.Inverted, c.Logarithmic, c.Minimum, c.Maximum);
    // The tolerance is relative to the expected value, so exact ends such as 1 and 1000 are held
    // to about nine significant digits.
    EXPECT_NEAR(axis.PixelToValue(c.Pixel), c.Value, 1e-9 * std::fabs(c.Value));
  }

  // No pixels, no values.
  TChart chart;
  TCustomChartAxis& axis = *chart.BottomAxis();
  axis.SetMinMax(0, 100);
  axis.ComputeEffectiveRange();
  // A rectangle of zero width gives the axis no pixels, and every pixel then maps to 0.
  axis.ComputePixelExtent(TRect{10, 20, 10, 120});
  EXPECT_EQ(axis.PixelToValue(10), 0);
}

TEST(ChartAxis, LeftAxisOfTheMainWindowStepsByFive)
{
  TAxisChart c(400, 209);
  SetUpMainAxes(c);
  c.Draw();
  // The bottom axis's band leaves the left axis the 190 pixels from 0 down to 190.
  ASSERT_EQ(c.Left().PixelStart(), 0);
  ASSERT_EQ(c.Left().PixelEnd(), 190);

  // 13 + nearest(1.3) = 14 pixels a label: 14 fit; 35 and 18 labels do not, 7 do.
  EXPECT_EQ(c.Left().ComputeLabelStep(), 5);
  std::vector<std::string> texts;
  for (const TFakeText* text : c.LeftLabels())
    texts.push_back(text->Text);
  EXPECT_EQ(texts, (std::vector<std::string>{"35", "30", "25", "20", "15", "10", "5", "0"}));
  // The minimum 1.776e-15 still gets the label 0, centred on the bottom end.
  ASSERT_EQ(c.LeftLabels().size(), 8u);
  // The text's Y is its top edge, set half a 13-pixel row (6) above its tick so that the label is
  // centred on it.
  EXPECT_EQ(c.LeftLabels().back()->Y, 190 - 6);
  EXPECT_EQ(c.Left().ValueToPixel(0), c.Left().PixelEnd());
}

TEST(ChartAxis, BottomAxisStepGrowsAsTheAxisNarrows)
{
  TAxisChart c(400, 209);
  SetUpMainAxes(c);
  c.Draw();
  // 376 pixels leave room for all 25 hours.
  EXPECT_EQ(c.Bottom().ComputeLabelStep(), 1);
  const std::vector<std::string> texts = c.BottomLabelTexts();
  ASSERT_EQ(texts.size(), 25u);
  EXPECT_EQ(texts.front(), "24");
  EXPECT_EQ(texts.back(), "0");

  // "24" is 12 wide, 13 with the gap: the axis holds nearest(length / 13) labels.
  const struct {
    double Increment;
    int Length;
    double Step;
  } cases[] = {
      {1, 312, 1},  {1, 305, 2},  {1, 156, 2},  {1, 149, 5},  {1, 65, 5},   {1, 58, 10},
      {1, 26, 10},  {1, 19, 20},  {1, 6, 1e-12},
      {3, 312, 3},  {3, 100, 3},  {3, 90, 5},   {3, 60, 5},   {3, 50, 10},  {3, 19, 20},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(testing::Message() << "increment " << k.Increment << ", " << k.Length << " pixels");
    c.Bottom().SetIncrement(k.Increment);
    // Only the pixel extent changes. The range 0 .. 24 and the measured label width stay from the
    // drawn chart. For example, 305 pixels hold nearest(305 / 13) = 23 labels, which is fewer than
    // the 24 steps of 1, so the step becomes 2. With increment 3, 90 pixels hold 7 labels, fewer
    // than the 8 steps of 3, so the step grows to 5.
    c.Bottom().ComputePixelExtent(TRect{0, 0, k.Length, 10});
    EXPECT_EQ(c.Bottom().ComputeLabelStep(), k.Step);
  }
}

TEST(ChartAxis, StepStartsAtOneOrTheSmallestAndGrowsOnlyWithSeparation)
{
  TAxisChart c(400, 209);
  SetUpMainAxes(c);
  c.Draw();
  TCustomChartAxis& axis = c.Left();  // 190 pixels, 14 labels with the gap, 13 without
  axis.SetLabelsSeparation(0);
  EXPECT_EQ(axis.ComputeLabelStep(), 1) << "not enlarged";
  // The new ends take effect only after ComputeEffectiveRange, which LabelValues and the step both
  // read.
  axis.SetMinMax(0, 0.5);
  axis.ComputeEffectiveRange();
  EXPECT_EQ(axis.ComputeLabelStep(), 1e-12) << "a range below 1 starts from the smallest step";
  axis.SetLabelsSeparation(10);
  EXPECT_NEAR(axis.ComputeLabelStep(), 0.05, 1e-15);  // 10 labels; 0.02 would give 25
  axis.SetIncrement(4.9e-324);  // the smallest subnormal once kept the step at 0 for ever
  EXPECT_NEAR(axis.ComputeLabelStep(), 0.05, 1e-15);
}

TEST(ChartAxis, ZeroRangePutsEveryLabelOnTheCentre)
{
  TAxisChart c(400, 209);
  SetUpMainAxes(c);
  c.Left().SetMinMax(0, 35);  // both fixed
  // The maximum goes first. Setting both ends to 5 gives an effective range of zero, which the
  // SetMinMax call could not produce.
  c.Left().SetMaximum(5);
  c.Left().SetMinimum(5);
  c.Draw();

  EXPECT_EQ(c.Left().EffRange(), 0);
  EXPECT_EQ(c.Left().ComputeLabelStep(), 1e-12);
  // With no range, every value maps to the centre pixel, even one as far off as −300. All the
  // labels, each "5", are drawn half a row above that centre.
  EXPECT_EQ(c.Left().ValueToPixel(5), c.Left().PixelCenter());
  EXPECT_EQ(c.Left().ValueToPixel(-300), c.Left().PixelCenter());
  ASSERT_FALSE(c.LeftLabels().empty());
  for (const TFakeText* text : c.LeftLabels()) {
    EXPECT_EQ(text->Text, "5");
    EXPECT_EQ(text->Y, c.Left().PixelCenter() - 6);
  }
}

TEST(ChartAxis, LabelText)
{
  TChart chart;
  TCustomChartAxis& axis = *chart.LeftAxis();
  const struct {
    double Value;
    const char* Text;
  } cases[] = {{35, "35"}, {0, "0"}, {2.5, "2.5"}, {1250.5, "1,250.5"}, {0.0004, "0"}, {-3, "-3"}};
  for (const auto& c : cases)
    EXPECT_EQ(axis.LabelText(c.Value), c.Text) << c.Value;

  axis.SetAxisValuesFormat("0.00");
  EXPECT_EQ(axis.LabelText(2.5), "2.50");

  // The chart's handler sees the formatted text; blanks then break lines.
  chart.OnGetAxisLabel = [](TCustomChartAxis& a, TChartSeries* series, int index, std::string& text) {
    EXPECT_EQ(series, nullptr);
    EXPECT_EQ(index, -1);
    if (a.Horizontal())
      return;
    text += " MHz";
  };
  // With multi-line labels, each blank in the handled text becomes "\r", so "2.50 MHz" turns into
  // two lines.
  axis.SetLabelsMultiLine(true);
  EXPECT_EQ(axis.LabelText(2.5), "2.50\rMHz");
}

TEST(ChartAxis, DateTimeLabels)
{
  TAxisChart c(400, 209);
  // Only the series' x values are date-time. The bottom axis takes that on, and the left axis does
  // not.
  c.Series.XValues().SetDateTime(true);
  c.Series.AddPoint(45000, 1);  // 2023-03-15
  c.Series.AddPoint(45100, 2);  // 2023-06-23
  c.Bottom().SetMinMax(45000, 45100);
  c.Left().SetMinMax(1, 2);
  c.Draw();
  TCustomChartAxis& axis = c.Bottom();
  ASSERT_TRUE(axis.IsDateTimeAxis());
  EXPECT_FALSE(c.Left().IsDateTimeAxis());

  // 100 days: the whole date; 60 pixels a label, 66 with the gap, so 6 fit into the axis
  // and months are the first calendar step that few labels cover.
  EXPECT_EQ(axis.LabelText(45000.5), "2023-03-15");
  // A negative date-time value gets an empty label.
  EXPECT_EQ(axis.LabelText(-1), "");
  const double step = axis.ComputeLabelStep();
  // The calendar month step is a year of 365.25 days divided by twelve.
  EXPECT_DOUBLE_EQ(step, 365.25 / 12);
  EXPECT_EQ(axis.LabelValues(step), (std::vector<double>{45078, 45047, 45017}));  // Jun 1, May 1, Apr 1
  EXPECT_EQ(c.BottomLabelTexts(), (std::vector<std::string>{"2023-06-01", "2023-05-01", "2023-04-01"}));

  // In this format, d, mmm, yyyy, hh and nn are day, month name, year, hours and minutes, and the
  // quoted 'h' is literal. The fraction 0.75 of a day is 18:00.
  axis.SetDateTimeFormat("d mmm yyyy, hh:nn 'h'");
  EXPECT_EQ(axis.LabelText(45000.75), "15 Mar 2023, 18:00 h");
}

TEST(ChartAxis, LabelValues)
{
  TChart chart;
  TCustomChartAxis& axis = *chart.LeftAxis();
  // Each call fixes both ends and recomputes the effective range before asking for the values.
  auto values = [&axis](double minimum, double maximum, double step) {
    axis.SetMinMax(minimum, maximum);
    axis.ComputeEffectiveRange();
    return axis.LabelValues(step);
  };
  using V = std::vector<double>;
  // Values run from the maximum down in multiples of the step. A minimum just above zero still
  // gets the label 0.
  EXPECT_EQ(values(1.776e-15, 35, 5), (V{35, 30, 25, 20, 15, 10, 5, 0}));
  // For 1 .. 11 with step 5, only the multiples 10 and 5 lie inside.
  EXPECT_EQ(values(1, 11, 5), (V{10, 5}));
  EXPECT_EQ(values(0, 9999, 1).size(), 10000u);
  // The range 0 .. 10000 at step 1 would need 10001 labels, one past the limit that 0 .. 9999 just
  // meets, so no labels are produced.
  EXPECT_EQ(values(0, 10000, 1), V{}) << "10000 labels or more: none";
  axis.SetRoundFirstLabel(false);
  // Without rounding, the values start at the maximum itself and step down: 11, 6, 1.
  EXPECT_EQ(values(1, 11, 5), (V{11, 6, 1}));
  axis.SetRoundFirstLabel(true);

  // Powers of the base; a minimum of 0 starts at 0.1.
  axis.SetLogarithmic(true);
  EXPECT_EQ(values(1, 1000, 1), (V{1, 10, 100, 1000}));
  // A logarithmic axis cannot start at 0, so the effective minimum becomes 0.1, one power of ten
  // below 1, and the labels start there.
  EXPECT_EQ(values(0, 20, 1), (V{0.1, 1, 10}));
  EXPECT_EQ(axis.EffMinimum(), 0.1);
  axis.SetLogarithmicBase(2);
  // With base 2, the powers that fall inside 3 .. 20 are 4, 8 and 16.
  EXPECT_EQ(values(3, 20, 1), (V{4, 8, 16}));
}

TEST(ChartAxis, NextLabelHandlerSuppliesTheValues)
{
  TChart chart;
  TCustomChartAxis& axis = *chart.LeftAxis();
  axis.SetMinMax(0, 35);
  axis.ComputeEffectiveRange();
  using V = std::vector<double>;

  std::vector<bool> stopSeen;
  // At index 0 the handler sees stop set and the value at the minimum; later calls see the
  // previous value and stop cleared. Setting stop at index 3 ends the list and drops that call's
  // value, 21.
  chart.OnGetNextAxisLabel = [&stopSeen](TCustomChartAxis&, int index, double& value, bool& stop) {
    stopSeen.push_back(stop);
    EXPECT_EQ(value, index == 0 ? 0 : 7.0 * (index - 1));  // starts at the minimum
    stop = index == 3;
    value = 7.0 * index;
  };
  EXPECT_EQ(axis.LabelValues(5), (V{0, 7, 14}));
  EXPECT_EQ(stopSeen, (std::vector<bool>{true, false, false, false}));

  // Leaving stop set at once hands the axis back to its step.
  chart.OnGetNextAxisLabel = [](TCustomChartAxis&, int, double&, bool&) {};
  // Leaving stop set at index 0 hands labelling back to the axis, which counts down from 30 in
  // steps of 10.
  EXPECT_EQ(axis.LabelValues(10), (V{30, 20, 10, 0}));

  // A value outside the range (beyond a 1e-7 tolerance) ends the labels.
  chart.OnGetNextAxisLabel = [](TCustomChartAxis&, int index, double& value, bool& stop) {
    stop = false;
    // The first value exceeds the maximum by only 1e-8 and is kept. The second exceeds it by 1e-6
    // and ends the list.
    value = index == 0 ? 35 + 1e-8 : 35 + 1e-6;
  };
  EXPECT_EQ(axis.LabelValues(5), (V{35 + 1e-8}));

  // A handler that never stops is asked for the indexes 0 to 2000.
  chart.OnGetNextAxisLabel = [](TCustomChartAxis&, int, double& value, bool& stop) {
    stop = false;
    value = 1;
  };
  EXPECT_EQ(axis.LabelValues(5).size(), 2001u);
}

TEST(ChartAxis, EffectiveLabelStyle)
{
  TChart chart;
  TLineSeries series;
  // With no series attached, the value axes show no labels; the depth axis still defaults to text.
  EXPECT_EQ(chart.LeftAxis()->EffectiveLabelStyle(), TAxisLabelStyle::talNone) << "no series";
  EXPECT_EQ(chart.DepthAxis()->EffectiveLabelStyle(), TAxisLabelStyle::talText);

  series.SetParentChart(&chart);
  EXPECT_EQ(chart.LeftAxis()->EffectiveLabelStyle(), TAxisLabelStyle::talValue);
  // The series sits on the left and bottom axes only, so the right axis shows nothing.
  EXPECT_EQ(chart.RightAxis()->EffectiveLabelStyle(), TAxisLabelStyle::talNone) << "not on the right axis";

  // Point labels run along the axis of the ordered x values only.
  series.AddPoint(0, 1, "Mon");
  series.AddPoint(1, 2);
  EXPECT_EQ(chart.BottomAxis()->EffectiveLabelStyle(), TAxisLabelStyle::talText);
  EXPECT_EQ(chart.LeftAxis()->EffectiveLabelStyle(), TAxisLabelStyle::talValue);

  // A style set explicitly on the axis wins over the automatic choice.
  chart.BottomAxis()->SetLabelStyle(TAxisLabelStyle::talMark);
  EXPECT_EQ(chart.BottomAxis()->EffectiveLabelStyle(), TAxisLabelStyle::talMark);

  // Once the only series is inactive, the value axis has no labels again.
  series.SetActive(false);
  EXPECT_EQ(chart.LeftAxis()->EffectiveLabelStyle(), TAxisLabelStyle::talNone) << "inactive";
}
