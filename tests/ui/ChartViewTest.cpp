// The chart's view draws in the screen's own pixels. The test program runs at Qt's scale of 1
// and again at 1.5 (tests/CMakeLists.txt), where the picture must not be a small one enlarged.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <cmath>

#include "chart/MainChart.h"
#include "platform/ImageDevice.h"
#include "platform/PicturePng.h"
#include "ui/ChartView.h"

TEST(ChartView, DrawsTheChartInTheScreensPixels)
{
  TChartView view;
  view.resize(300, 120);
  view.show();
  const double ratio = view.devicePixelRatioF();
  const int width = int(std::lround(300 * ratio)), height = int(std::lround(120 * ratio));
  const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(shown.size(), QSize(width, height));
  EXPECT_EQ(view.Chart().Chart.Width(), width);
  EXPECT_EQ(view.Chart().Chart.Height(), height);

  // The picture the command line would draw at that size and density, pixel for pixel.
  const int pixelsPerInch = int(std::lround(view.logicalDpiY() * ratio));
  QImage expected = QImageOf(PaintedImage(width, height, [&](TDrawingDevice& device) {
    PaintMainChart(device, width, height);
  }, pixelsPerInch));
  expected.setDevicePixelRatio(shown.devicePixelRatio());
  EXPECT_EQ(shown, expected) << "scale " << ratio;
}
