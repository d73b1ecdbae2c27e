// The year picture without Qt: its colour scale, and its layout and cells on the fake device
// with fixed metrics.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/KivCanvas3D.h"
#include "operating/YearChart.h"
#include "support/FakeDevice.h"

#include "PictureParts.h"

namespace {

// A year with values that differ by month and hour, so that a swapped or mirrored grid shows.
TMonthHours SampleYear()
{
  TMonthHours muf{};
  // Months move the value by 0.9 and hours by 0.37, and hours after 12 add 5: month 0 gives 8.44
  // at hour 12 but 13.81 at hour 13, so a grid read with month and hour swapped or mirrored fails
  // the cell checks.
  for (int m = 0; m < YearMonths; ++m)
    for (int k = 0; k < DayHours; ++k)
      muf[m][k] = 4 + 0.9 * m + 0.37 * k + (k > 12 ? 5 : 0);
  return muf;
}

TYearCaptions SampleCaptions()
{
  TYearCaptions captions;
  // Title and subtitle each carry two texts, the long one first; at the default size the layout is
  // expected to show the first.
  captions.Title = {"MUF through the year, CN87vm to KG12ma (16,300 km)", "CN87vm to KG12ma"};
  captions.Subtitle = {"Source 47.5 N 122.2 W; destination 28 S 23 E; solar flux 75 (sunspot number 12.5)",
                       "Solar flux 75"};
  return captions;
}

}  // namespace

TEST(YearChart, ColorScaleHasRoundBoundsAndFewLabels)
{
  struct TCase {
    double Lowest, Highest;
    int MaxLabels;
    TColorScale Expected;
  };
  // Each case gives the value range, the most labels allowed and the expected low, high, step and
  // decimals. For example, 10.2 to 27.9 with at most 8 labels takes step 5 from 10 to 30, which is
  // 5 labels; -3 to 7 with at most 6 takes step 2.5 from -5 to 7.5, which is 6 labels at one
  // decimal.
  const TCase cases[] = {
      {10.2, 27.9, 8, {10, 30, 5, 0}},
      {9.07, 18.6, 11, {9, 19, 1, 0}},
      {0.5, 3.2, 6, {0, 4, 1, 0}},
      {-3, 7, 6, {-5, 7.5, 2.5, 1}},
      {2.31, 2.37, 5, {2.3, 2.38, 0.02, 2}},
      {12, 12, 5, {11, 13, 0.5, 1}},  // one value everywhere: a band round it
      {4, 4.5, 1, {4, 4.5, 0.5, 1}},       // at least two labels
  };
  for (const TCase& c : cases) {
    const TColorScale scale = ChooseColorScale(c.Lowest, c.Highest, c.MaxLabels);
    EXPECT_NEAR(scale.Low, c.Expected.Low, 1e-12) << c.Lowest << " " << c.Highest;
    EXPECT_NEAR(scale.High, c.Expected.High, 1e-12) << c.Lowest << " " << c.Highest;
    EXPECT_NEAR(scale.Step, c.Expected.Step, 1e-12) << c.Lowest << " " << c.Highest;
    EXPECT_EQ(scale.Decimals, c.Expected.Decimals) << c.Lowest << " " << c.Highest;
    // Whatever the step, the scale must cover the whole range; the billionth of a step only
    // absorbs rounding.
    EXPECT_LE(scale.Low, c.Lowest + 1e-9 * scale.Step);
    EXPECT_GE(scale.High, c.Highest - 1e-9 * scale.Step);
  }
}

TEST(YearChart, RampGetsSteadilyLighterAndTextStandsOut)
{
  // Relative luminance of an sRGB colour: each channel is made linear, then weighted by 0.2126,
  // 0.7152 and 0.0722.
  const auto luminance = [](TColor c) {
    const auto linear = [](int v) {
      const double x = v / 255.0;
      return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(RedOf(c)) + 0.7152 * linear(GreenOf(c)) + 0.0722 * linear(BlueOf(c));
  };
  EXPECT_EQ(RampColor(0), RGBColor(0x44, 0x01, 0x54));
  EXPECT_EQ(RampColor(1), RGBColor(0xFD, 0xE7, 0x25));
  // Inputs below 0, above 1 or NaN take the colour of an end: NaN and values below 0 take the dark
  // end.
  EXPECT_EQ(RampColor(-3), RampColor(0));
  EXPECT_EQ(RampColor(NAN), RampColor(0));
  EXPECT_EQ(RampColor(7), RampColor(1));
  double previous = -1;
  // 201 evenly spaced samples, each strictly lighter than the one before, so no higher value ever
  // looks darker than a lower one.
  for (int i = 0; i <= 200; ++i) {
    const double y = luminance(RampColor(i / 200.0));
    EXPECT_GT(y, previous) << i;
    previous = y;
  }
  // Text is white on the dark end and at 0.3, and black on the light end and on white.
  EXPECT_EQ(TextColorOn(RampColor(0)), clWhite);
  EXPECT_EQ(TextColorOn(RampColor(0.3)), clWhite);
  EXPECT_EQ(TextColorOn(RampColor(1)), clBlack);
  EXPECT_EQ(TextColorOn(clWhite), clBlack);
}

TEST(YearChart, LayoutKeepsEveryPartInsideAndApart)
{
  const TMonthHours muf = SampleYear();
  // From the default size down to a few pixels high, or very long in one direction, every part
  // must still fit and keep apart.
  const TSize sizes[] = {{900, 420}, {100, 80}, {450, 210}, {300, 900}, {2000, 200}, {120, 8000}, {8000, 80},
                         {8000, 8000}};
  for (const TSize size : sizes) {
    TFakeDevice device(size.Width, size.Height);
    TKivCanvas3D canvas(device);
    const TYearLayout layout =
        LayOutYearChart(canvas, size.Width, size.Height, muf, SampleCaptions(), TFormatSettings{});
    const std::string name = std::to_string(size.Width) + "x" + std::to_string(size.Height);
    TNamedParts parts = {{"grid", layout.Grid}, {"bar", layout.Bar}};
    for (const auto* text :
         {&layout.Title, &layout.Subtitle, &layout.HourCaption, &layout.MonthCaption, &layout.BarCaption})
      if (*text)
        parts.push_back({(*text)->Text, (*text)->Box});
    for (const auto* labels : {&layout.HourLabels, &layout.MonthLabels, &layout.BarLabels})
      for (const TPlacedText& label : *labels)
        parts.push_back({label.Text, label.Box});
    ExpectInsideAndApart(parts, size.Width, size.Height, name);
    EXPECT_GE(layout.CellWidth, 1) << name;
    EXPECT_GE(layout.CellHeight, 1) << name;
    // The grid holds whole cells with nothing left over, so cell k of a row starts at Grid.Left +
    // k * CellWidth.
    EXPECT_EQ(layout.Grid.Width(), DayHours * layout.CellWidth) << name;
    EXPECT_EQ(layout.Grid.Height(), YearMonths * layout.CellHeight) << name;
  }

  // At the default size nothing is left out.
  TFakeDevice device(900, 420);
  TKivCanvas3D canvas(device);
  const TYearLayout layout = LayOutYearChart(canvas, 900, 420, muf, SampleCaptions(), TFormatSettings{});
  ASSERT_TRUE(layout.Title && layout.Subtitle && layout.HourCaption && layout.MonthCaption && layout.BarCaption);
  EXPECT_EQ(layout.Title->Text, SampleCaptions().Title[0]);
  EXPECT_EQ(layout.HourLabels.size(), 24u);
  EXPECT_EQ(layout.MonthLabels.size(), 12u);
  EXPECT_GE(layout.BarLabels.size(), 3u);
  EXPECT_TRUE(layout.MonthCaption->Upward && layout.BarCaption->Upward);
}

TEST(YearChart, CellsShowTheirMonthAndHour)
{
  const TMonthHours muf = SampleYear();
  // The chart is drawn on one device and laid out again on another with the same size and inputs;
  // that layout's cell positions are used to find the drawn pixels and texts.
  TFakeDevice device(1800, 840);
  DrawYearChart(device, 1800, 840, muf, SampleCaptions(), TFormatSettings{});
  TFakeDevice measuring(1800, 840);
  TKivCanvas3D canvas(measuring);
  const TYearLayout layout = LayOutYearChart(canvas, 1800, 840, muf, SampleCaptions(), TFormatSettings{});
  ASSERT_GT(layout.CellFont, 0);
  for (int m = 0; m < YearMonths; ++m)
    for (int k = 0; k < DayHours; ++k) {
      const int left = layout.Grid.Left + k * layout.CellWidth;
      const int top = layout.Grid.Top + m * layout.CellHeight;
      // The cell's place on the colour scale, 0 at Scale.Low and 1 at Scale.High, which RampColor
      // turns into the fill.
      const double t = (muf[m][k] - layout.Scale.Low) / (layout.Scale.High - layout.Scale.Low);
      // A corner, where no text lies.
      EXPECT_EQ(device.Pixel(left + 1, top + 1), RampColor(t)) << m << " " << k;
      const std::string expected = CellText(muf[m][k], TFormatSettings{});
      // The cell's text is the first one whose anchor lies within the cell, strictly inside it
      // horizontally.
      const auto written = std::find_if(device.Texts().begin(), device.Texts().end(), [&](const TFakeText& text) {
        return text.X > left && text.X < left + layout.CellWidth && text.Y >= top && text.Y < top + layout.CellHeight;
      });
      ASSERT_NE(written, device.Texts().end()) << m << " " << k;
      EXPECT_EQ(written->Text, expected);
      EXPECT_EQ(written->TextColor, TextColorOn(RampColor(t)));
    }
}
