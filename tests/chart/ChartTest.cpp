// The chart frame: plot rectangle, title and foot, walls, bevels, paint order, caching, paging,
// the series list and the clicked part. Drawn on the fixed-metrics fake ("W" is 6 x 13).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <set>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "chart/Chart.h"
#include "chart/ChartSeries.h"
#include "chart/MainChart.h"
#include "chart/Picture.h"
#include "support/FakeDevice.h"

namespace {

// A line series that writes what the chart asks of it into a shared log.
class TLoggingSeries : public TLineSeries {
public:
  TLoggingSeries(std::vector<std::string>& log, std::string name) : FLog(log), FName(std::move(name)) {}
  // These overrides replace the base versions without calling them, so each hook only logs its
  // series name and the hook name.
  void BeforeChartDraw() override { FLog.push_back(FName + ".BeforeChartDraw"); }
  void DrawAllValues() override { FLog.push_back(FName + ".DrawAllValues"); }

private:
  // This is a reference to a vector owned by the caller, which must outlive the series.
  std::vector<std::string>& FLog;
  std::string FName;
};

// Draws straight onto the device, so that its log and texts show the frame.
void DrawUnbuffered(TChart& chart, TFakeDevice& device)
{
  chart.Canvas().SetBufferedDisplay(false);
  // The frame uses the chart's own size, which is 400 × 250 unless SetSize changes it; the fake
  // devices in these checks are sized to match.
  chart.Draw(device, TRect{0, 0, chart.Width(), chart.Height()});
}

}  // namespace

TEST(Chart, PlotRectangleTakesMarginsThenTitle)
{
  struct Case {
    const char* Name;
    bool TitleVisible;
    std::vector<std::string> TitleText;
    int Margin;
    TRect Expected;
  };
  // 400 x 250 panel; margins are percent of its width (left, right) or height (top, bottom).
  const Case cases[] = {
      {"default margins, no title", false, {""}, -1, {12, 10, 388, 240}},
      {"no margins, no title", false, {""}, 0, {0, 0, 400, 250}},
      {"one empty title line: its height plus 5", true, {""}, 0, {0, 18, 400, 250}},
      {"two lines", true, {"a", "b"}, 0, {0, 31, 400, 250}},
      {"no lines take nothing", true, {}, 0, {0, 0, 400, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TChart chart;
    chart.SetAxisVisible(false);
    chart.Title().SetVisible(c.TitleVisible);
    chart.Title().SetText(c.TitleText);
    if (c.Margin >= 0) {
      chart.SetMarginLeft(c.Margin);
      chart.SetMarginTop(c.Margin);
      chart.SetMarginRight(c.Margin);
      chart.SetMarginBottom(c.Margin);
    }
    TFakeDevice device(400, 250);
    DrawUnbuffered(chart, device);
    EXPECT_EQ(chart.ChartRect(), c.Expected);
  }
}

TEST(Chart, FootTakesItsRoomFromTheBottomAndTitlesAreWrittenByAlignment)
{
  TChart chart;
  chart.SetAxisVisible(false);
  chart.SetMarginLeft(0);
  chart.SetMarginTop(0);
  chart.SetMarginRight(0);
  chart.SetMarginBottom(0);
  chart.Title().SetText({"ab"});
  chart.Title().SetAlignment(TAlignment::taLeftJustify);
  chart.Foot().SetText({"abcd"});
  chart.Foot().SetAlignment(TAlignment::taRightJustify);
  TFakeDevice device(400, 250);
  DrawUnbuffered(chart, device);

  // The foot takes one line plus 5 from the bottom, so the plot ends at 250 − 18 = 232.
  EXPECT_EQ(chart.ChartRect(), (TRect{0, 18, 400, 250 - 13 - 5}));
  // Only the title and foot write text, because the axes are hidden.
  ASSERT_EQ(device.Texts().size(), 2u);
  EXPECT_EQ(device.Texts()[0].Text, "ab");
  EXPECT_EQ(device.Texts()[0].X, 3);  // half a "W" in
  EXPECT_EQ(device.Texts()[0].Y, 0);
  // The default title colour is clBlue.
  EXPECT_EQ(device.Texts()[0].TextColor, clBlue);
  EXPECT_EQ(device.Texts()[1].Text, "abcd");
  // Right-justified "abcd" is 4 × 6 = 24 wide and ends half a "W" (3) short of the right edge, so
  // it starts at 373. Its Y of 237 puts its 13-pixel line against the bottom.
  EXPECT_EQ(device.Texts()[1].X, 400 - 24 - 3);
  EXPECT_EQ(device.Texts()[1].Y, 250 - 13);
}

TEST(Chart, SqueezedPlotRectangleIsRepaired)
{
  TChart chart;
  chart.SetAxisVisible(false);
  chart.Title().SetVisible(false);
  // Margins of 60% on both sides of the 400-pixel width put the left edge at 240 and the right at
  // 400 − 240 = 160.
  chart.SetMarginLeft(60);
  chart.SetMarginRight(60);
  TFakeDevice device(400, 250);
  DrawUnbuffered(chart, device);
  // Left 240, right 160: the right edge comes back to one past the left.
  EXPECT_EQ(chart.ChartRect().Left, 240);
  EXPECT_EQ(chart.ChartRect().Right, 241);
}

TEST(Chart, BevelBackWallAndPanelPixels)
{
  TChart chart;
  chart.SetSize(60, 40);
  chart.SetAxisVisible(false);
  chart.Title().SetVisible(false);
  chart.SetBevelOuter(TPanelBevel::bvNone);
  chart.SetBevelInner(TPanelBevel::bvLowered);
  chart.SetColor(clScrollBar);
  chart.SetMarginLeft(10);
  chart.SetMarginTop(10);
  chart.SetMarginRight(10);
  chart.SetMarginBottom(10);
  chart.BackWall().Brush().SetColor(clWhite);
  chart.BackWall().SetColor(clWhite);
  TFakeDevice device(60, 40);
  DrawUnbuffered(chart, device);

  const TRect plot = chart.ChartRect();
  // Margins of 10% give 6 of 60 and 4 of 40 on each side.
  ASSERT_EQ(plot, (TRect{6, 4, 54, 36}));
  // The lowered ring along the very edge: shadow top and left, highlight bottom and right.
  EXPECT_EQ(device.Pixel(0, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(device.Pixel(30, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(device.Pixel(0, 20), ColorToRGB(clBtnShadow));
  EXPECT_EQ(device.Pixel(59, 20), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(device.Pixel(30, 39), ColorToRGB(clBtnHighlight));
  // The bevel ring is one pixel wide; pixel (1,1) is already panel colour.
  EXPECT_EQ(device.Pixel(1, 1), ColorToRGB(clScrollBar));
  // The back wall frame lies on the plot rectangle's own edge pixels, white inside.
  for (TPoint p : {TPoint{plot.Left, plot.Top}, TPoint{plot.Right, plot.Top}, TPoint{plot.Left, plot.Bottom},
                   TPoint{plot.Right, plot.Bottom}, TPoint{30, plot.Top}, TPoint{plot.Left, 20}})
    EXPECT_EQ(device.Pixel(p.X, p.Y), clBlack) << p.X << "," << p.Y;
  EXPECT_EQ(device.Pixel(plot.Left + 1, plot.Top + 1), clWhite);
  EXPECT_EQ(device.Pixel(plot.Right - 1, plot.Bottom - 1), clWhite);
  // The frame covers Right and Bottom themselves, so one pixel further out is panel again.
  EXPECT_EQ(device.Pixel(plot.Right + 1, plot.Bottom + 1), ColorToRGB(clScrollBar));
}

TEST(Chart, DefaultBackWallIsAFrameWithoutFill)
{
  TChart chart;
  chart.SetSize(60, 40);
  chart.SetAxisVisible(false);
  chart.Title().SetVisible(false);
  chart.SetColor(clRed);
  TFakeDevice device(60, 40);
  DrawUnbuffered(chart, device);
  const TRect plot = chart.ChartRect();
  EXPECT_EQ(device.Pixel(plot.Left, plot.Top), clBlack);
  // Three pixels inside the frame, the red panel shows through, so the default wall draws no fill.
  EXPECT_EQ(device.Pixel(plot.Left + 3, plot.Top + 3), clRed);
}

TEST(Chart, PaintSequenceRunsInOrderAndClipsSeries)
{
  std::vector<std::string> log;
  TChart chart;
  TLoggingSeries luf(log, "LUF"), muf(log, "MUF"), off(log, "Off");
  luf.SetParentChart(&chart);
  muf.SetParentChart(&chart);
  off.SetParentChart(&chart);
  // The inactive series must appear nowhere in the log.
  off.SetActive(false);
  for (TLineSeries* s : {&luf, &muf})
    for (int x = 0; x <= 24; ++x)
      s->AddPoint(x, 10);
  chart.OnBeforeDrawAxes = [&] { log.push_back("OnBeforeDrawAxes"); };
  chart.OnBeforeDrawSeries = [&] { log.push_back("OnBeforeDrawSeries"); };
  chart.OnAfterDraw = [&] { log.push_back("OnAfterDraw"); };
  TFakeDevice device(400, 250);
  DrawUnbuffered(chart, device);

  // Each active series runs BeforeChartDraw, in list order, before the axis and series
  // notifications. DrawAllValues runs per active series between OnBeforeDrawSeries and
  // OnAfterDraw.
  EXPECT_EQ(log, (std::vector<std::string>{"LUF.BeforeChartDraw", "MUF.BeforeChartDraw", "OnBeforeDrawAxes",
                                           "OnBeforeDrawSeries", "LUF.DrawAllValues", "MUF.DrawAllValues",
                                           "OnAfterDraw"}));
  const TRect plot = chart.ChartRect();
  // The clip rectangle is inset by one from the plot rectangle at the left, top and bottom, but
  // not at the right. It is set once for each drawn series, which is why the expected list holds
  // two entries.
  const std::string clip = "SetClipRect(" + std::to_string(plot.Left + 1) + "," + std::to_string(plot.Top + 1) +
                           "," + std::to_string(plot.Right) + "," + std::to_string(plot.Bottom - 1) + ")";
  EXPECT_EQ(device.Calls("SetClipRect"), (std::vector<std::string>{clip, clip}));

  log.clear();
  chart.SetClipPoints(false);
  TFakeDevice second(400, 250);
  DrawUnbuffered(chart, second);
  // With point clipping off, no clip rectangle is set at all.
  EXPECT_TRUE(second.Calls("SetClipRect").empty());
}

TEST(Chart, WhichSideAxesCount)
{
  TChart chart;
  // No active series: all four side axes count, the depth axis does not.
  EXPECT_TRUE(chart.BottomAxis()->IsAxisVisible());
  EXPECT_TRUE(chart.TopAxis()->IsAxisVisible());
  EXPECT_TRUE(chart.LeftAxis()->IsAxisVisible());
  EXPECT_TRUE(chart.RightAxis()->IsAxisVisible());
  EXPECT_FALSE(chart.DepthAxis()->IsAxisVisible());

  TLineSeries series;
  series.SetParentChart(&chart);
  // A default series uses the bottom and left axes, so only those two stay visible.
  EXPECT_TRUE(chart.BottomAxis()->IsAxisVisible());
  EXPECT_FALSE(chart.TopAxis()->IsAxisVisible());
  EXPECT_TRUE(chart.LeftAxis()->IsAxisVisible());
  EXPECT_FALSE(chart.RightAxis()->IsAxisVisible());
}

TEST(Chart, SecondPaintCopiesTheKeptPicture)
{
  std::vector<std::string> log;
  TChart chart;
  int requests = 0;
  chart.OnInvalidate = [&] { ++requests; };
  TLoggingSeries series(log, "S");
  series.SetParentChart(&chart);
  series.AddPoint(0, 1);
  series.AddPoint(1, 2);
  TFakeDevice window(400, 250);

  // Painting is buffered. The first Paint draws into one bitmap and copies it, and the second
  // copies that same bitmap without drawing again, so the log holds one round and a single bitmap
  // is created.
  chart.Paint(window);
  chart.Paint(window);
  EXPECT_EQ(log, (std::vector<std::string>{"S.BeforeChartDraw", "S.DrawAllValues"}));
  EXPECT_EQ(window.Copies().size(), 2u);
  EXPECT_EQ(window.BitmapsCreated(), 1);

  // Several changes in a row: one frame at the next paint.
  requests = 0;
  chart.SetColor(clRed);
  chart.LeftAxis()->SetTickLength(6);
  chart.Title().SetText({"x"});
  // Each of the three changes asks for a repaint, yet the next two paints draw only one frame, so
  // the log grows from 2 to 4.
  EXPECT_EQ(requests, 3);
  chart.Paint(window);
  chart.Paint(window);
  EXPECT_EQ(log.size(), 4u);
  // A value equal to the current one changes nothing.
  requests = 0;
  chart.SetColor(clRed);
  EXPECT_EQ(requests, 0);
}

// 8 points are MulDiv(8, ppi, 72) pixels: 11, 16 and 21 at 96, 144 and 192 pixels per inch. The
// density is read at every frame, so a window paint at another one draws anew.
TEST(Chart, TextFollowsThePixelsPerInchOfEveryFrame)
{
  TChart chart;
  TLineSeries muf, luf;
  for (TLineSeries* series : {&muf, &luf}) {
    series->SetParentChart(&chart);
    series->AddPoint(0, 10);
    series->AddPoint(24, 20);
  }
  chart.Title().SetText({"Path"});
  chart.LeftAxis()->Title().SetCaption("MHz");
  chart.BottomAxis()->Title().SetCaption("UTC");
  TFakeDevice window(400, 250);
  const struct {
    int PixelsPerInch, Pixels;
  } frames[] = {{96, 11}, {144, 16}, {192, 21}, {96, 11}};
  std::size_t seen = 0;
  for (const auto& frame : frames) {
    SCOPED_TRACE(frame.PixelsPerInch);
    window.SetPixelsPerInch(frame.PixelsPerInch);
    chart.Paint(window);
    // The texts come from the kept bitmap, whose log builds up across frames. Only the entries
    // after `seen` belong to the current frame.
    const std::vector<TFakeText>& texts = dynamic_cast<const TFakeDevice&>(*chart.Canvas().Bitmap()).Texts();
    ASSERT_GT(texts.size(), seen) << "drawn anew";
    for (std::size_t i = seen; i < texts.size(); ++i)
      EXPECT_EQ(texts[i].Font.PixelHeight, frame.Pixels) << texts[i].Text;
    seen = texts.size();
    chart.Paint(window);
    // Painting again at the same density only copies, so no text is added.
    EXPECT_EQ(texts.size(), seen) << "the same density again: the kept picture";
  }
}

TEST(Chart, PagingClampsThePageAndRefusesNegativeSizes)
{
  TChart chart;
  TLineSeries series;
  series.SetParentChart(&chart);
  for (int x = 0; x <= 24; ++x)
    series.AddPoint(x, 1);
  int changes = 0;
  chart.OnPageChange = [&] { ++changes; };
  // Before any page size is set, all 25 points fit on one page.
  EXPECT_EQ(chart.NumPages(), 1);
  chart.SetMaxPointsPerPage(24);
  // A page size of 24 with 25 points gives two pages.
  EXPECT_EQ(chart.NumPages(), 2);
  chart.SetPage(5);
  EXPECT_EQ(chart.Page(), 2);
  chart.SetPage(0);
  EXPECT_EQ(chart.Page(), 1);
  // SetPage(5) is clamped to 2 and SetPage(0) to 1. Each clamp still changed the page, so two
  // changes are reported.
  EXPECT_EQ(changes, 2);

  int first = 0, last = 0;
  chart.SetPage(2);
  chart.PagePointRange(25, first, last);
  EXPECT_EQ(first, 24);
  // Page 2 of 25 points at 24 per page holds only point 24.
  EXPECT_EQ(last, 24);
  chart.PagePointRange(0, first, last);
  EXPECT_EQ(first, 0);
  // With no points, the range is empty: last is one below first.
  EXPECT_EQ(last, -1);

  // A larger page leaves too few pages for the current one.
  chart.SetMaxPointsPerPage(30);
  // A page size of 30 leaves a single page, so page 2 is clamped back to 1.
  EXPECT_EQ(chart.Page(), 1);

  // The largest page holds every point without overflowing the page arithmetic.
  chart.SetMaxPointsPerPage(INT_MAX);
  EXPECT_EQ(chart.NumPages(), 1);
  chart.PagePointRange(25, first, last);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, 24);
  chart.SetMaxPointsPerPage(30);

  try {
    chart.SetMaxPointsPerPage(-1);
    FAIL();
  } catch (const ChartException& e) {
    EXPECT_EQ(e.Message(), "MaxPointsPerPage must be >= 0");
  }
  // The refused size leaves the previous 30 in place.
  EXPECT_EQ(chart.MaxPointsPerPage(), 30);
}

TEST(Chart, RefusedPanelValuesKeepTheOldValue)
{
  TChart chart;
  for (int value : {0, 101}) {
    try {
      chart.SetChart3DPercent(value);
      FAIL() << value;
    } catch (const ChartException& e) {
      EXPECT_EQ(e.Message(), "3D effect percent must be between 1 and 100");
    }
  }
  // Both 0 and 101 are refused and the default of 15 stays; 1 is the lowest accepted value.
  EXPECT_EQ(chart.Chart3DPercent(), 15);
  chart.SetChart3DPercent(1);
  EXPECT_EQ(chart.Chart3DPercent(), 1);
}

TEST(Chart, SeriesAreListedOnceAndCutLooseWithTheChart)
{
  // Both series are declared outside the chart's scope so their parent pointers can be read after
  // the chart is destroyed.
  TLineSeries a, b;
  {
    TChart chart;
    a.SetParentChart(&chart);
    // Series a joined the chart through SetParentChart, so adding it again does not list it twice,
    // and neither does adding b a second time.
    chart.AddSeries(a);
    chart.AddSeries(b);
    chart.AddSeries(b);
    ASSERT_EQ(chart.SeriesList(), (std::vector<TChartSeries*>{&a, &b}));
    EXPECT_EQ(a.SeriesColor(), clRed);
    // AddSeries picks colours like joining does: red for a, then green for b, leaving yellow as
    // the next free colour.
    EXPECT_EQ(b.SeriesColor(), clGreen);
    EXPECT_EQ(b.ParentChart(), &chart);
    EXPECT_EQ(chart.FreeSeriesColor(true), clYellow);

    chart.RemoveSeries(a);
    EXPECT_EQ(a.ParentChart(), nullptr);
    EXPECT_EQ(chart.SeriesList(), (std::vector<TChartSeries*>{&b}));
  }
  // Destroying the chart clears the parent of the series still listed in it.
  EXPECT_EQ(b.ParentChart(), nullptr);
}

TEST(Chart, ClickedPart)
{
  TChart chart;
  chart.Title().SetText({"Title"});
  chart.Title().Brush().SetColor(clYellow);
  TFakeDevice device(400, 250);
  DrawUnbuffered(chart, device);
  const TRect title = chart.Title().TitleRect();
  const TRect plot = chart.ChartRect();

  EXPECT_EQ(chart.CalcClickedPart((title.Left + title.Right) / 2, title.Top + 2).Part, TChartClickedPartStyle::cpTitle);
  // The plot area counts only with an active series.
  EXPECT_EQ(chart.CalcClickedPart(plot.Left + 20, plot.Top + 20).Part, TChartClickedPartStyle::cpNone);
  TLineSeries series;
  series.SetParentChart(&chart);
  EXPECT_EQ(chart.CalcClickedPart(plot.Left + 20, plot.Top + 20).Part, TChartClickedPartStyle::cpChartRect);
  // The panel corner at (1,1) belongs to no part.
  EXPECT_EQ(chart.CalcClickedPart(1, 1).Part, TChartClickedPartStyle::cpNone);
}

TEST(Chart, BackImageStretchesOverThePanelOrInsideTheWalls)
{
  TChart chart;
  chart.SetSize(60, 40);
  chart.SetAxisVisible(false);
  chart.Title().SetVisible(false);
  chart.SetBackImage(std::make_shared<TPicture>(2, 2, std::vector<std::uint32_t>(4, 0xFF00FF00u)));
  TFakeDevice panel(60, 40);
  DrawUnbuffered(chart, panel);
  // By default the image is stretched over the whole 60 × 40 panel.
  EXPECT_EQ(panel.Calls("StretchDraw"), (std::vector<std::string>{"StretchDraw(0,0,60,40,2x2)"}));

  chart.SetBackImageInside(true);
  TFakeDevice inside(60, 40);
  DrawUnbuffered(chart, inside);
  const TRect plot = chart.ChartRect();
  // Inside the walls, the image spans Left to Right but starts one pixel below Top and ends one
  // pixel above Bottom.
  const std::string expected = "StretchDraw(" + std::to_string(plot.Left) + "," + std::to_string(plot.Top + 1) + "," +
                               std::to_string(plot.Right) + "," + std::to_string(plot.Bottom - 1) + ",2x2)";
  EXPECT_EQ(inside.Calls("StretchDraw"), (std::vector<std::string>{expected}));
}

TEST(Chart, WallBrushBitmapFillsThePlotAreaAndTheZoomRectangleIsDrawnLast)
{
  TChart chart;
  chart.SetSize(60, 40);
  chart.SetAxisVisible(false);
  chart.Title().SetVisible(false);
  chart.SetColor(clWhite);
  // A 2 x 1 pattern: red, green, tiled from the device's origin.
  chart.BackWall().Brush().SetBitmap(
      std::make_shared<TPicture>(2, 1, std::vector<std::uint32_t>{0xFFFF0000u, 0xFF00FF00u}));
  chart.SetZoomRectangle(TRect{2, 2, 10, 10});
  TFakeDevice device(60, 40);
  DrawUnbuffered(chart, device);
  const TRect plot = chart.ChartRect();
  // The pattern repeats every two pixels from x 0, so even x 10 is red and odd x 11 is green.
  EXPECT_EQ(device.Pixel(10, 20), clRed);
  EXPECT_EQ(device.Pixel(11, 20), clLime);
  EXPECT_EQ(device.Pixel(plot.Left, 20), clBlack);  // the frame stays on top
  // Drawn after everything else, with an inverting pen: the frame under its left edge turns
  // white, the pattern's green under its right edge magenta.
  EXPECT_EQ(device.Calls("Rectangle").back(), "Rectangle(2,2,10,10)");
  const std::vector<std::string> pens = device.Calls("SetPen");
  EXPECT_NE(std::find(pens.begin(), pens.end(), "SetPen(clBlack,1,Solid,Not)"), pens.end());
  // With default margins on a 60-wide panel, the plot's left frame sits at x 2, under the zoom
  // rectangle's left edge. At x 9, an odd column, the pattern is green.
  ASSERT_EQ(plot.Left, 2);
  EXPECT_EQ(device.Pixel(2, 5), clWhite);
  EXPECT_EQ(device.Pixel(9, 5), clFuchsia);
}

TEST(Chart, LegendNeedsAnActiveSeries)
{
  TChart chart;
  chart.SetAxisVisible(false);
  TLineSeries series;
  series.SetTitle("Hidden");
  series.SetParentChart(&chart);
  series.SetActive(false);
  TFakeDevice device(400, 250);
  DrawUnbuffered(chart, device);
  // An inactive series gets no legend, so only the 12-pixel right margin is taken.
  EXPECT_EQ(chart.ChartRect().Right, 388);  // only the right margin
  for (const TFakeText& text : device.Texts())
    EXPECT_NE(text.Text, "Hidden");

  series.SetActive(true);
  series.AddPoint(0, 1);  // one series alone lists its points
  TFakeDevice shown(400, 250);
  DrawUnbuffered(chart, shown);
  // Once the series is active and has a point, the legend takes room on the right of the plot.
  EXPECT_LT(chart.ChartRect().Right, 388);
}

TEST(Chart, MonochromeFramesHaveTwoColours)
{
  TChart chart;
  chart.SetColor(clScrollBar);
  TLineSeries luf, muf;
  luf.SetParentChart(&chart);  // red
  muf.SetParentChart(&chart);  // green
  for (int x = 0; x <= 24; ++x) {
    luf.AddPoint(x, 5 + x % 3);
    muf.AddPoint(x, 20 - x % 4);
  }
  TFakeDevice window(400, 250);
  // Paints the window, then collects every distinct pixel colour on it.
  auto colours = [&] {
    chart.Paint(window);
    std::set<TColor> found;
    for (int y = 0; y < window.Height(); ++y)
      for (int x = 0; x < window.Width(); ++x)
        found.insert(window.Pixel(x, y));
    return found;
  };
  // In colour, the panel, the two series, the frame and the text give more than four colours.
  EXPECT_GT(colours().size(), 4u);
  chart.SetMonochrome(true);
  EXPECT_EQ(colours(), (std::set<TColor>{clBlack, clWhite}));
}

TEST(Chart, DefaultFontFollowsTheUsersLanguage)
{
  struct Case {
    const char* Name;
    TChartFontLocale Locale;
    std::string FontName;
    int Size;
  };
  const Case cases[] = {
      {"not Japanese: Arial 8 whatever the framework's font", {false, "Noto Sans CJK JP", -16, 96}, "Arial", 8},
      {"Japanese: the framework's font at its size", {true, "Noto Sans CJK JP", -12, 96}, "Noto Sans CJK JP", 9},
      {"its height in points at the screen's resolution", {true, "IPAGothic", -16, 120}, "IPAGothic", 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFont font;
    font.SetColor(clRed);
    font.SetStyle(FontStyle::Bold);
    SetDefaultChartFont(font, c.Locale);
    EXPECT_EQ(font.Name(), c.FontName);
    EXPECT_EQ(font.Size(), c.Size);
    EXPECT_EQ(font.Color(), clBlack);
    // Setting the default font also resets the colour to black and clears the style, whatever was
    // set before.
    EXPECT_EQ(font.Style(), 0);
  }

  // Every font of a new chart starts so.
  const TChartFontLocale saved = ChartFontLocale;
  // The global locale is read when the chart is built, so it is swapped in only for the
  // construction and restored straight after.
  ChartFontLocale = cases[2].Locale;
  TChart chart;
  ChartFontLocale = saved;
  for (const TFont* font : {&chart.Title().Font(), &chart.Foot().Font(), &chart.Legend().Font(),
                            &chart.LeftAxis()->Title().Font(), &chart.BottomAxis()->LabelsFont()}) {
    EXPECT_EQ(font->Name(), "IPAGothic");
    EXPECT_EQ(font->Size(), 10);
  }
}

namespace {

std::string ClickText(TMouseButton button, TShiftState shift, int x, int y)
{
  // The names are indexed by the button's enum value, in the order left, right, middle.
  const char* names[] = {"left", "right", "middle"};
  return std::string(names[int(button)]) + (shift & ssShift ? "+shift" : "") + (shift & ssDouble ? "+double" : "") +
         " at " + std::to_string(x) + "," + std::to_string(y);
}

}  // namespace

TEST(Chart, MouseUpRaisesTheNotificationOfThePartUnderIt)
{
  TChart chart;
  chart.Title().SetText({"Title"});
  TLineSeries series;
  series.SetParentChart(&chart);
  for (int x = 0; x <= 10; ++x)
    series.AddPoint(x, x % 2 ? 8 : 2);
  series.Pointer().SetVisible(true);
  TFakeDevice device(400, 250);
  // One paint lays out the chart, so point, axis, legend and title positions exist for the hit
  // points below.
  chart.Paint(device);

  std::vector<std::string> log;
  auto seriesClick = [&](const char* name) {
    // The name points at a string literal, which lasts for the whole program, so capturing the
    // pointer is enough.
    return [&log, &series, name](TChartSeries& s, int index, TMouseButton b, TShiftState sh, int x, int y) {
      log.push_back(std::string(name) + " " + (&s == &series ? "series" : "?") + " point " + std::to_string(index) +
                    " " + ClickText(b, sh, x, y));
    };
  };
  auto chartClick = [&](const char* name) {
    return [&log, name](TMouseButton b, TShiftState sh, int x, int y) {
      log.push_back(std::string(name) + " " + ClickText(b, sh, x, y));
    };
  };
  auto assignAll = [&] {
    series.OnClick = seriesClick("OnClick");
    series.OnDblClick = seriesClick("OnDblClick");
    chart.OnClickSeries = seriesClick("OnClickSeries");
    chart.OnClickAxis = [&](TCustomChartAxis& axis, TMouseButton b, TShiftState sh, int x, int y) {
      log.push_back(std::string("OnClickAxis ") + (&axis == chart.LeftAxis() ? "left" : "?") + " " +
                    ClickText(b, sh, x, y));
    };
    chart.OnClickLegend = chartClick("OnClickLegend");
    chart.OnClickBackground = chartClick("OnClickBackground");
  };

  const TPoint point{series.PointScreenX(3), series.PointScreenY(3)};
  const TCustomChartAxis& left = *chart.LeftAxis();
  // This point lies on the left axis line, at the axis's middle pixel.
  const TPoint axis{left.AxisLinePos(), left.PixelCenter()};
  const TRect box = chart.Legend().LegendBox();
  const TPoint legend{(box.Left + box.Right) / 2, box.Top + 2};
  const TRect title = chart.Title().TitleRect();
  const TPoint titled{(title.Left + title.Right) / 2, title.Top + 2};
  const TRect plot = chart.ChartRect();
  const TPoint inside{plot.Left + 10, plot.Top + 3};
  // These checks make sure each hit point really lands on the part that its case depends on.
  ASSERT_EQ(chart.CalcClickedPart(point.X, point.Y).Part, TChartClickedPartStyle::cpSeries);
  ASSERT_EQ(chart.CalcClickedPart(axis.X, axis.Y).Part, TChartClickedPartStyle::cpAxis);
  ASSERT_EQ(chart.CalcClickedPart(legend.X, legend.Y).Part, TChartClickedPartStyle::cpLegend);
  ASSERT_EQ(chart.CalcClickedPart(titled.X, titled.Y).Part, TChartClickedPartStyle::cpTitle);
  ASSERT_EQ(chart.CalcClickedPart(inside.X, inside.Y).Part, TChartClickedPartStyle::cpChartRect);
  auto at = [](const TPoint& p) { return " at " + std::to_string(p.X) + "," + std::to_string(p.Y); };

  struct Case {
    const char* Name;
    bool Assigned;  // every notification, else OnClickBackground alone
    TPoint Where;
    TMouseButton Button;
    TShiftState Shift;
    std::vector<std::string> Expected;
  };
  // A series click runs the series' own OnClick (or OnDblClick when ssDouble is set) and then the
  // chart's OnClickSeries. Clicks on the title, the plot area, empty space or extreme coordinates
  // reach OnClickBackground. So do clicks on a series, axis or legend that has no notification
  // assigned.
  const Case cases[] = {
      {"series: its own handling, then the chart's", true, point, TMouseButton::mbRight, ssShift,
       {"OnClick series point 3 right+shift" + at(point), "OnClickSeries series point 3 right+shift" + at(point)}},
      {"a double click", true, point, TMouseButton::mbLeft, ssDouble,
       {"OnDblClick series point 3 left+double" + at(point), "OnClickSeries series point 3 left+double" + at(point)}},
      {"axis", true, axis, TMouseButton::mbMiddle, 0, {"OnClickAxis left middle" + at(axis)}},
      {"legend: the position, not the row", true, legend, TMouseButton::mbLeft, 0,
       {"OnClickLegend left" + at(legend)}},
      {"plot area", true, inside, TMouseButton::mbLeft, 0, {"OnClickBackground left" + at(inside)}},
      {"title: no notification of its own", true, titled, TMouseButton::mbLeft, 0,
       {"OnClickBackground left" + at(titled)}},
      {"nothing there", true, {1, 1}, TMouseButton::mbLeft, 0, {"OnClickBackground left at 1,1"}},
      // Hit tests measure distances to the axis line and the markers without overflowing.
      {"far left, level with the axis", true, {INT_MIN, axis.Y}, TMouseButton::mbLeft, 0,
       {"OnClickBackground left at -2147483648," + std::to_string(axis.Y)}},
      {"far below a point", true, {point.X, INT_MAX}, TMouseButton::mbLeft, 0,
       {"OnClickBackground left at " + std::to_string(point.X) + ",2147483647"}},
      {"series untaken", false, point, TMouseButton::mbLeft, 0, {"OnClickBackground left" + at(point)}},
      {"axis untaken", false, axis, TMouseButton::mbLeft, 0, {"OnClickBackground left" + at(axis)}},
      {"legend untaken", false, legend, TMouseButton::mbLeft, 0, {"OnClickBackground left" + at(legend)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // All other handlers are cleared before each case, so they fire only where Assigned is set;
    // OnClickBackground is assigned in both branches.
    series.OnClick = series.OnDblClick = nullptr;
    chart.OnClickSeries = nullptr;
    chart.OnClickAxis = nullptr;
    chart.OnClickLegend = nullptr;
    if (c.Assigned)
      assignAll();
    else
      chart.OnClickBackground = chartClick("OnClickBackground");
    log.clear();
    chart.MouseUp(c.Button, c.Shift, c.Where.X, c.Where.Y);
    EXPECT_EQ(log, c.Expected);
  }
}

// The window's chart assigns no notification: clicks anywhere leave it and its picture alone.
TEST(Chart, ClicksWithoutNotificationsChangeNothing)
{
  TMainChart main;
  std::array<double, 25> muf{}, luf{};
  for (int k = 0; k < 25; ++k) {
    muf[k] = 20 + k % 5;
    luf[k] = 5 + k % 3;
  }
  PlotHourCurves(main, muf, luf);
  int requests = 0;
  main.Chart.OnInvalidate = [&] { ++requests; };
  TFakeDevice window(MainChartWidth, MainChartHeight);
  main.Chart.Paint(window);
  auto pixels = [&] {
    std::vector<TColor> all;
    for (int y = 0; y < MainChartHeight; ++y)
      for (int x = 0; x < MainChartWidth; ++x)
        all.push_back(window.Pixel(x, y));
    return all;
  };
  const std::vector<TColor> before = pixels();

  // Every pixel gets a left click, and every seventh diagonal also gets a shifted right click and
  // a middle double click.
  for (int y = 0; y < MainChartHeight; ++y)
    for (int x = 0; x < MainChartWidth; ++x) {
      main.Chart.MouseUp(TMouseButton::mbLeft, 0, x, y);
      if ((x + y) % 7 == 0) {
        main.Chart.MouseUp(TMouseButton::mbRight, ssShift | ssCtrl, x, y);
        main.Chart.MouseUp(TMouseButton::mbMiddle, ssDouble, x, y);
      }
    }
  EXPECT_EQ(requests, 0);
  // No click asked for a repaint or marked the kept picture as changed.
  EXPECT_FALSE(main.Chart.Canvas().Dirty());
  window.ClearLog();
  main.Chart.Paint(window);
  // The next paint's only call copies the kept 750 × 250 picture, so nothing is drawn again.
  EXPECT_EQ(window.Log(), (std::vector<std::string>{"CopyBitmap(750x250,0,0)"}));
  EXPECT_EQ(pixels(), before);
}
