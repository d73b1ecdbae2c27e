#pragma once
// The chart of the main window as its layout sets it up: 750 x 250, flat, UTC 0 to 24 along the
// bottom, 0 to 35 MHz up the left, LUF (red) and MUF (blue) in that order. The window and the
// command line both draw this one chart, so their pictures agree.

#include <array>
#include <string>

#include "chart/Chart.h"
#include "chart/ChartSeries.h"
#include "chart/DrawingDevice.h"

constexpr int MainChartWidth = 750;
constexpr int MainChartHeight = 250;

// The chart with its two series, in creation order: Series2 is the chart's first series.
struct TMainChart {
  TMainChart();
  TMainChart(const TMainChart&) = delete;
  TMainChart& operator=(const TMainChart&) = delete;

  TChart Chart;
  TLineSeries Series2;  // "LUF", red
  TLineSeries Series1;  // "MUF", blue
};

void ConfigureMainChart(TChart& chart, TLineSeries& series2, TLineSeries& series1);

// Both series emptied, then UTC hour h at x = h for h = 0 to 24 (muf and luf as the model keeps
// them, index k for hour k + 1), in the series' own colour.
void PlotHourCurves(TMainChart& chart, const std::array<double, 25>& muf, const std::array<double, 25>& luf);

// A chart of that size drawn once on the device: the picture of a run that the window shows
// and skyhop-cli --png writes. Without curves, the empty chart the window opens with; a title,
// when not empty, above the plot.
void PaintMainChart(TDrawingDevice& device, int width, int height);
void PaintMainChart(TDrawingDevice& device, int width, int height, const std::array<double, 25>& muf,
                    const std::array<double, 25>& luf, const std::string& title = "");
