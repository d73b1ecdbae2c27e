// The main window's chart with the sample path's curves, drawn through the real device: a few
// pixels that a person would check, and chart-frame.png in the build directory to look at.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <vector>

#include "chart/MainChart.h"
#include "model/MainView.h"
#include "model/SampleInputs.h"
#include "model/dAvedEzuz.h"
#include "platform/PicturePng.h"
#include "platform/RasterDevice.h"

namespace {

class TSampleView : public TMainView {
public:
  std::string InputText(TInputField field) const override { return SampleInputText(field); }
  void PlotCurves(THourValues muf, THourValues luf) override
  {
    Muf = muf;
    Luf = luf;
  }
  void SetResultText(TResultField, const std::string&) override {}
  THourValues Muf{};
  THourValues Luf{};
};

TColor At(const TPixelImage& image, int x, int y) { return TPixelRaster::FromPixel(image.Pixel(x, y)); }

// The window's chart with the curves of one run of the sample path.
void PlotSampleRun(TMainChart& main)
{
  TSampleView view;
  {
    const TMainViewScope scope(view);
    RunCalculation();
  }
  PlotHourCurves(main, view.Muf, view.Luf);
}

// That chart painted on a device of its size; the device goes after the chart that draws on it.
struct TSampleFrame {
  TRasterDevice Device{MainChartWidth, MainChartHeight};
  TMainChart Main;

  TSampleFrame()
  {
    PlotSampleRun(Main);
    Main.Chart.Paint(Device);
  }
};

}  // namespace

TEST(ChartFrameImage, SampleChartShowsFrameAxesAndGrid)
{
  TSampleFrame frame;
  TMainChart& main = frame.Main;
  const TPixelImage image = frame.Device.Image();
  const std::optional<std::string> png = EncodePng(image);
  ASSERT_TRUE(png);
  std::ofstream(std::string(SKYHOP_BUILD_DIR) + "/chart-frame.png", std::ios::binary) << *png;

  // The lowered one-pixel bevel along the edge, the panel inside it.
  EXPECT_EQ(At(image, 0, 0), ColorToRGB(clBtnShadow));
  EXPECT_EQ(At(image, 0, 100), ColorToRGB(clBtnShadow));
  EXPECT_EQ(At(image, 749, 100), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(At(image, 300, 249), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(At(image, 1, 1), ColorToRGB(clScrollBar));

  // The plot area: the title line takes its height plus 5 at the top.
  const TRect plot = main.Chart.ChartRect();
  TChartAxis& left = *main.Chart.LeftAxis();
  TChartAxis& bottom = *main.Chart.BottomAxis();
  EXPECT_EQ(plot.Top, 12 + 5);
  // Back wall frame on the plot rectangle's top and right edge pixels, white inside.
  EXPECT_EQ(At(image, plot.Left + 40, plot.Top), clBlack);
  EXPECT_EQ(At(image, plot.Right, plot.Top + 40), clBlack);
  EXPECT_EQ(At(image, plot.Left + 3, plot.Top + 3), clWhite);
  // Width-2 axis lines: the left one covers the column before the plot's left edge too.
  EXPECT_EQ(left.AxisLinePos(), plot.Left);
  EXPECT_EQ(At(image, plot.Left - 1, plot.Top + 40), clBlack);
  EXPECT_EQ(At(image, plot.Left, plot.Top + 40), clBlack);
  EXPECT_EQ(bottom.AxisLinePos(), plot.Bottom);
  EXPECT_EQ(At(image, plot.Left + 40, plot.Bottom - 1), clBlack);
  EXPECT_EQ(At(image, plot.Left + 40, plot.Bottom), clBlack);
  // The labels fit on the whole scales: every hour and every 5 MHz.
  EXPECT_EQ(bottom.ComputeLabelStep(), 1.0);
  EXPECT_EQ(left.ComputeLabelStep(), 5.0);
}

// The axis titles are written without a box: the bevel runs down the whole left edge, behind
// "MHz" too, and the title's band shows the panel between its glyphs.
TEST(ChartFrameImage, LeftAxisTitleLeavesTheBevelAndThePanel)
{
  TSampleFrame frame;
  TMainChart& main = frame.Main;
  const TPixelImage image = frame.Device.Image();
  std::vector<int> notBevel;
  for (int y = 0; y < MainChartHeight - 1; ++y)
    if (At(image, 0, y) != ColorToRGB(clBtnShadow))
      notBevel.push_back(y);
  EXPECT_EQ(notBevel, std::vector<int>{});
  const TRect plot = main.Chart.ChartRect();
  const int band = main.Chart.LeftAxis()->TitlePos();
  int white = 0, glyph = 0;
  for (int y = plot.Top; y < plot.Bottom; ++y)
    for (int x = 1; x < band; ++x) {
      white += At(image, x, y) == clWhite;
      glyph += At(image, x, y) == clBlack;
    }
  EXPECT_EQ(white, 0);
  EXPECT_GT(glyph, 0) << "the title is there";
}

// Text is sized for the device's pixels per inch at every frame, also when they change between
// two paints of one device: the empty title line takes the height of "W" at 8 points, plus 5.
TEST(ChartFrameImage, TextFollowsThePixelsPerInchOfEveryFrame)
{
  TSampleFrame frame;
  const struct {
    int PixelsPerInch, Pixels;
  } densities[] = {{96, 11}, {144, 16}, {192, 21}, {96, 11}};
  int previousRow = 0;
  for (const auto& density : densities) {
    SCOPED_TRACE(density.PixelsPerInch);
    TRasterDevice probe(1, 1);
    probe.SetFont(TDeviceFont{"Arial", density.Pixels});
    const int row = probe.TextExtent("W").Height;
    EXPECT_NE(row, previousRow) << "each density measures apart";
    previousRow = row;
    frame.Device.SetPixelsPerInch(density.PixelsPerInch);
    frame.Main.Chart.Paint(frame.Device);
    EXPECT_EQ(frame.Main.Chart.ChartRect().Top, row + 5);
  }
}

// UTC hour h at x = h: each hour's point lies on its own blue curve pixel, taken from the model's
// index h - 1.
TEST(ChartFrameImage, CurvesShowEachUtcHourAtItsHour)
{
  TMainChart main;
  TSampleView view;
  {
    const TMainViewScope scope(view);
    RunCalculation();
  }
  PlotHourCurves(main, view.Muf, view.Luf);
  TRasterDevice device(MainChartWidth, MainChartHeight);
  main.Chart.Paint(device);
  const TPixelImage image = device.Image();
  TChartAxis& left = *main.Chart.LeftAxis();
  TChartAxis& bottom = *main.Chart.BottomAxis();
  for (int hour = 1; hour <= 23; ++hour) {
    const int x = bottom.ValueToPixel(hour);
    EXPECT_EQ(At(image, x, left.ValueToPixel(view.Muf[hour - 1])), clBlue) << hour << " UTC";
  }
  // The sample's MUF at 13 UTC differs from its neighbours', so a shift by an hour would show.
  ASSERT_NE(left.ValueToPixel(view.Muf[12]), left.ValueToPixel(view.Muf[13]));
  EXPECT_NE(At(image, bottom.ValueToPixel(13), left.ValueToPixel(view.Muf[13])), clBlue);
  EXPECT_EQ(main.Series1.PointY(0), view.Muf[23]);
  EXPECT_EQ(main.Series1.PointY(24), view.Muf[23]);
}

// A frame drawn again on the same device, from its kept text measures and glyphs, has the pixels
// of the first frame of a new device.
TEST(ChartFrameImage, RedrawnFrameMatchesFirstFrame)
{
  TMainChart main;
  PlotSampleRun(main);
  const TRect frame{0, 0, MainChartWidth, MainChartHeight};
  TRasterDevice first(MainChartWidth, MainChartHeight);
  main.Chart.Draw(first, frame);
  TRasterDevice again(MainChartWidth, MainChartHeight);
  main.Chart.Draw(again, frame);
  again.SetBrush(TDeviceBrush{clRed, TBrushStyle::Solid});
  again.FillRect(frame);
  main.Chart.Draw(again, frame);
  EXPECT_EQ(again.Image(), first.Image());
}

// Monochrome, the whole frame, text included, is black and white.
TEST(ChartFrameImage, MonochromeFrameIsBlackAndWhite)
{
  TMainChart main;
  PlotSampleRun(main);
  main.Chart.SetMonochrome(true);
  TRasterDevice device(MainChartWidth, MainChartHeight);
  main.Chart.Paint(device);
  std::set<TColor> colours;
  const TPixelImage image = device.Image();
  for (int y = 0; y < MainChartHeight; ++y)
    for (int x = 0; x < MainChartWidth; ++x)
      colours.insert(At(image, x, y));
  EXPECT_EQ(colours, (std::set<TColor>{clBlack, clWhite}));
}
