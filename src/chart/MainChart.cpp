/*
 * Sets up the main window's chart and draws it. TMainChart's constructor passes its chart and both
 * line series to ConfigureMainChart, which fixes the axis ranges, styles the chart and attaches
 * the series. PlotHourCurves refills the two series with one point per hour. PaintChart builds a
 * fresh TMainChart for each call, resizes it, adds a title and curves when they are given, and
 * paints it once on the device; both PaintMainChart overloads go through it.
 */
#include "chart/MainChart.h"

#include "model/HourValues.h"

TMainChart::TMainChart() { ConfigureMainChart(Chart, Series2, Series1); }

namespace {

// Switching off every automatic flag keeps the axis at the range given here rather than one worked
// out from the data.
void FixAxis(TCustomChartAxis& axis, double minimum, double maximum)
{
  axis.SetAutomatic(false);
  axis.SetAutomaticMaximum(false);
  axis.SetAutomaticMinimum(false);
  axis.SetMaximum(maximum);
  axis.SetMinimum(minimum);
}

// The series is attached to the chart only as the last step, after its name, colour, title and
// value orders are set; X values are kept ascending, Y values unordered.
void ConfigureSeries(TLineSeries& series, TChart& chart, const char* name, const char* title, TColor color)
{
  series.SetName(name);
  series.Marks().SetVisible(false);
  series.Marks().ArrowLength = 8;
  series.SetSeriesColor(color);
  series.SetTitle(title);
  series.XValues().SetOrder(TChartListOrder::loAscending);
  series.YValues().SetOrder(TChartListOrder::loNone);
  series.SetParentChart(&chart);
}

}  // namespace

void ConfigureMainChart(TChart& chart, TLineSeries& series2, TLineSeries& series1)
{
  // As a stored layout is read: ends may come in any order.
  chart.SetLoading(true);
  chart.SetSize(MainChartWidth, MainChartHeight);
  chart.SetAllowPanning(TPanningMode::pmNone);
  chart.SetAllowZoom(false);
  chart.BackWall().Brush().SetColor(clWhite);
  chart.BackWall().SetColor(clWhite);
  chart.BackWall().SetDark3D(false);
  chart.Gradient().SetDirection(TGradientDirection::BottomTop);
  chart.SetMarginBottom(0);
  chart.SetMarginLeft(0);
  chart.SetMarginRight(0);
  chart.SetMarginTop(0);
  chart.Title().SetText({""});
  chart.SetBackColor(clWhite);

  TChartAxis& bottom = *chart.BottomAxis();
  FixAxis(bottom, 0.0, 24.0);
  bottom.SetExactDateTime(false);
  bottom.SetIncrement(1.0);
  bottom.Title().SetCaption("UTC");
  chart.SetChart3DPercent(1);
  FixAxis(*chart.DepthAxis(), -0.5, 0.5);
  TChartAxis& left = *chart.LeftAxis();
  FixAxis(left, 1.776e-15, 35.0);  // the stored minimum, not quite 0
  left.Title().SetCaption("MHz");
  chart.Legend().SetHorizMargin(3);
  chart.Legend().SetInverted(true);
  chart.Legend().SetShadowSize(0);
  chart.SetMaxPointsPerPage(24);
  TChartAxis& right = *chart.RightAxis();
  FixAxis(right, 1.776e-15, 35.0);
  right.Title().SetAngle(90);
  chart.SetView3D(false);
  chart.SetBevelInner(TPanelBevel::bvLowered);
  chart.SetBevelOuter(TPanelBevel::bvNone);
  chart.SetColor(clScrollBar);

  ConfigureSeries(series2, chart, "Series2", "LUF", clRed);
  ConfigureSeries(series1, chart, "Series1", "MUF", clBlue);
  chart.SetLoading(false);
}

void PlotHourCurves(TMainChart& chart, const std::array<double, 25>& muf, const std::array<double, 25>& luf)
{
  // Clearing first makes a second call replace the curves rather than append 25 more points to
  // each series.
  chart.Series1.ClearPoints();
  chart.Series2.ClearPoints();
  // Hours 0 to 24 inclusive give 25 points per series, the last at x = 24, which is the bottom
  // axis's fixed maximum.
  for (int hour = 0; hour <= 24; ++hour) {
    chart.Series1.AddPoint(hour, AtUtcHour(muf, hour), "", clDefault);
    chart.Series2.AddPoint(hour, AtUtcHour(luf, hour), "", clDefault);
  }
}

namespace {

void PaintChart(TDrawingDevice& device, int width, int height, const std::array<double, 25>* muf,
                const std::array<double, 25>* luf, const std::string& title)
{
  // A chart built for this call only, so nothing from an earlier painting carries over; the size
  // set next replaces the configured 750 x 250.
  TMainChart main;
  main.Chart.SetSize(width, height);
  if (!title.empty())
    main.Chart.Title().SetText({title});
  // Curves are plotted only when both arrays are given; otherwise both series stay empty.
  if (muf && luf)
    PlotHourCurves(main, *muf, *luf);
  main.Chart.Paint(device);
}

}  // namespace

void PaintMainChart(TDrawingDevice& device, int width, int height)
{
  PaintChart(device, width, height, nullptr, nullptr, "");
}

void PaintMainChart(TDrawingDevice& device, int width, int height, const std::array<double, 25>& muf,
                    const std::array<double, 25>& luf, const std::string& title)
{
  PaintChart(device, width, height, &muf, &luf, title);
}
