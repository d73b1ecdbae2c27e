// The window's chart with the sample curves, 750 by 250 on the raster device: a whole frame, and
// a repaint with nothing changed, beside a plain copy of an image that size.

#include <benchmark/benchmark.h>

#include <QImage>
#include <cstring>

#include "SampleView.h"
#include "chart/MainChart.h"
#include "platform/ImageDevice.h"

namespace {

// The window's logical resolution under the offscreen platform.
constexpr int ScreenPixelsPerInch = 96;

void PlotSampleCurves(TMainChart& main)
{
  const TSampleView run = SampleRun();
  PlotHourCurves(main, run.Muf, run.Luf);
}

void BM_ChartFullFrame(benchmark::State& state)
{
  TMainChart main;
  PlotSampleCurves(main);
  QImage image(MainChartWidth, MainChartHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  TImageDevice device(image);  // as the window draws
  device.SetPixelsPerInch(ScreenPixelsPerInch);
  main.Chart.Paint(device);  // the first frame also fills the glyph caches
  for (auto _ : state) {
    main.Chart.Draw(device, TRect{0, 0, MainChartWidth, MainChartHeight});
    benchmark::DoNotOptimize(device.QtImage().constBits());
  }
}
BENCHMARK(BM_ChartFullFrame);

void BM_ChartCachedRepaint(benchmark::State& state)
{
  TMainChart main;
  PlotSampleCurves(main);
  QImage image(MainChartWidth, MainChartHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  TImageDevice device(image);  // as the window draws
  device.SetPixelsPerInch(ScreenPixelsPerInch);
  main.Chart.Paint(device);
  for (auto _ : state) {
    main.Chart.Paint(device);
    benchmark::DoNotOptimize(device.QtImage().constBits());
  }
}
BENCHMARK(BM_ChartCachedRepaint);

// The baseline: the bits of one image into another of the same size, neither allocated here.
void BM_ImageCopy(benchmark::State& state)
{
  QImage source(MainChartWidth, MainChartHeight, QImage::Format_RGB32);
  source.fill(Qt::white);
  QImage target(source.size(), source.format());
  for (auto _ : state) {
    std::memcpy(target.bits(), source.constBits(), static_cast<std::size_t>(source.sizeInBytes()));
    benchmark::DoNotOptimize(target.constBits());
  }
}
BENCHMARK(BM_ImageCopy);

}  // namespace
