#include "chart/AxisPanel.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "chart/ChartPen.h"
#include "chart/ChartSeries.h"
#include "chart/PropertyChange.h"
#include "chart/SeriesPalette.h"

TCustomAxisPanel::TCustomAxisPanel()
    : FBottomAxis(std::make_unique<TChartAxis>(*this, true, false, false, 0)),
      FTopAxis(std::make_unique<TChartAxis>(*this, true, true, false, 0)),
      FLeftAxis(std::make_unique<TChartAxis>(*this, false, false, false, 90)),
      FRightAxis(std::make_unique<TChartAxis>(*this, false, true, false, 270)),
      FDepthAxis(std::make_unique<TChartDepthAxis>(*this)),
      FAxes{FBottomAxis.get(), FTopAxis.get(), FLeftAxis.get(), FRightAxis.get(), FDepthAxis.get()}
{
}

TCustomAxisPanel::~TCustomAxisPanel() { ReleaseSeries(); }

void TCustomAxisPanel::ReleaseSeries()
{
  BeginDestruction();
  for (TChartSeries* series : std::vector<TChartSeries*>(FSeriesList))
    series->SetParentChart(nullptr);
  FSeriesList.clear();
}

// --- Series ---

void TCustomAxisPanel::AddSeries(TChartSeries& series)
{
  if (std::find(FSeriesList.begin(), FSeriesList.end(), &series) != FSeriesList.end())
    return;
  // The series' own setter calls back here once it has let go of its old chart.
  if (series.ParentChart() != this) {
    series.SetParentChart(this);
    return;
  }
  FSeriesList.push_back(&series);
  Invalidate();
}

void TCustomAxisPanel::RemoveSeries(TChartSeries& series)
{
  auto found = std::find(FSeriesList.begin(), FSeriesList.end(), &series);
  if (found == FSeriesList.end())
    return;
  FSeriesList.erase(found);
  if (series.ParentChart() == this)
    series.SetParentChart(nullptr);
  Invalidate();
}

int TCustomAxisPanel::CountActiveSeries() const
{
  return int(std::count_if(FSeriesList.begin(), FSeriesList.end(), [](const TChartSeries* s) { return s->Active(); }));
}

bool TCustomAxisPanel::ActiveSeriesUseAxis() const
{
  return std::any_of(FSeriesList.begin(), FSeriesList.end(),
                     [](const TChartSeries* s) { return s->Active() && s->UsesAxes(); });
}

TColor TCustomAxisPanel::FreeSeriesColor(bool checkBackground) const
{
  if (checkBackground)
    return FirstFreePaletteColor([this](TColor c) { return IsFreeSeriesColor(c); });
  return FirstFreePaletteColor([this](TColor c) {
    return std::none_of(FSeriesList.begin(), FSeriesList.end(),
                        [c](const TChartSeries* s) { return s->SeriesColor() == c; });
  });
}

bool TCustomAxisPanel::IsValidDataSource(const TChartSeries& series, const TChartSeries& source) const
{
  return &series != &source && source.ParentChart() == this;
}

void TCustomAxisPanel::SetBrushCanvas(TColor color, TBrushStyle style, TColor backColor)
{
  TKivCanvas3D& canvas = Canvas();
  // A pattern in the colour of its own background would not show.
  if (style != TBrushStyle::Solid && color == backColor)
    color = backColor == clBlack ? clWhite : clBlack;
  canvas.Brush().SetColor(color);
  canvas.Brush().SetStyle(style);
  if (style != TBrushStyle::Solid) {
    canvas.ApplyBackMode(TBackMode::Opaque);
    canvas.ApplyBackColor(backColor);
  } else {
    canvas.ApplyBackMode(TBackMode::Transparent);
  }
}

// --- Paging ---

void TCustomAxisPanel::SetMaxPointsPerPage(int value)
{
  if (value < 0)
    throw ChartException("MaxPointsPerPage must be >= 0");
  Set(FMaxPointsPerPage, value);
  if (NumPages() < FPage)
    SetPage(NumPages());
}

void TCustomAxisPanel::SetPage(int value)
{
  value = std::max(std::min(value, NumPages()), 1);
  if (!ChangeValue(FPage, value))
    return;
  Invalidate();
  if (OnPageChange)
    OnPageChange();
}

int TCustomAxisPanel::NumPages() const
{
  if (FMaxPointsPerPage < 1 || FSeriesList.empty())
    return 1;
  // Pages run along the series' ordered values: x, unless the first series keeps x as its
  // mandatory list.
  const bool vertical = !FSeriesList.front()->YIsMandatory();
  auto pagesOn = [this](const TCustomChartAxis* axis) {
    int most = 0;
    for (const TChartSeries* s : FSeriesList)
      if (s->Active() && s->AssociatedToAxis(axis))
        most = std::max(most, s->PointCount());
    return most <= 0 ? 1 : int((most + (long long)FMaxPointsPerPage - 1) / FMaxPointsPerPage);
  };
  return vertical ? std::max(pagesOn(FLeftAxis.get()), pagesOn(FRightAxis.get()))
                  : std::max(pagesOn(FTopAxis.get()), pagesOn(FBottomAxis.get()));
}

void TCustomAxisPanel::PagePointRange(int count, int& first, int& last) const
{
  const int perPage = std::max(FMaxPointsPerPage, 1);
  // The page may be left over from more points: its start is then past count, not past int.
  first = int(std::min<long long>((long long)perPage * (FPage - 1), count));
  if (count <= first)
    first = std::max(0, count / perPage - 1) * perPage;
  last = first + perPage - 1;
  if (count <= last)
    last = first + count % perPage - 1;
}

// --- One frame ---
//
//  PanelBounds ------------------------------------------+
//  | legend (right) | title, foot | axes' bands |        |
//  |                 each narrows ChartRect in turn       |
//  |   +-- ChartRect: back wall frame on its edge pixels  |
//  |   |   series clipped to left+1..right-1, top+1..bottom-2
//  +------------------------------------------------------+
void TCustomAxisPanel::InternalDraw(const TRect& /*bounds*/)
{
  // 1. Panel: background, back picture, bevels.
  PaintPanel();
  // 2. Series that prepare the frame.
  for (TChartSeries* series : FSeriesList)
    if (series->Active())
      series->BeforeChartDraw();
  // 3. Title, foot and legend take their room.
  DrawTitlesAndLegend();
  // 4-5. Every series is on the one flat row; the axes take their room.
  CalcAxisRect();
  // 6-7. No depth bands when flat; series margins on the side axes.
  for (TCustomChartAxis* axis : {FTopAxis.get(), FLeftAxis.get(), FRightAxis.get(), FBottomAxis.get()})
    axis->ApplySeriesMargins();
  // 8-9. No projection to set up; walls.
  DrawWalls();
  // 10. Axes before series, so that the lines lie over grid and ticks.
  if (OnBeforeDrawAxes)
    OnBeforeDrawAxes();
  for (TCustomChartAxis* axis : FAxes)
    if (axis->IsAxisVisible())
      axis->DrawAxis(true);
  // 11-12. Series in list order.
  if (OnBeforeDrawSeries)
    OnBeforeDrawSeries();
  for (TChartSeries* series : FSeriesList)
    if (series->Active())
      DrawSeries(*series);
  // 13-15.
  DrawZoomRectangle();
  RestoreCanvasDefaults(Canvas());
  if (OnAfterDraw)
    OnAfterDraw();
}

void TCustomAxisPanel::CalcAxisRect()
{
  for (TCustomChartAxis* axis : FAxes)
    axis->ComputeEffectiveRange();
  // The chart is drawn flat even with View3D on: no depth.
  FWidth3D = 0;
  RecalcWidthHeight();
  for (TCustomChartAxis* axis : FAxes) {
    if (!axis->IsAxisVisible())
      continue;
    TRect rest = ChartRect();
    axis->ReserveAxisSpace(rest);
    const TRect& plot = ChartRect();
    const TRect common{std::max(rest.Left, plot.Left), std::max(rest.Top, plot.Top), std::min(rest.Right, plot.Right),
                       std::min(rest.Bottom, plot.Bottom)};
    if (common.Left < common.Right && common.Top < common.Bottom)
      ChartRect() = common;
  }
  RecalcWidthHeight();
  for (TCustomChartAxis* axis : FAxes)
    axis->ComputePixelExtent(ChartRect());
}

void TCustomAxisPanel::DrawSeries(TChartSeries& series)
{
  series.ComputeVisibleRange();
  if (series.FirstVisible() < 0)
    return;
  if (series.BeforeDrawValues)
    series.BeforeDrawValues(series);
  TKivCanvas3D& canvas = Canvas();
  if (FClipPoints)
    canvas.ClipPlotVolume(ChartRect(), 0, FWidth3D);
  series.DrawAllValues();
  canvas.ClearClip();
  if (series.Marks().Visible())
    series.DrawMarks();
  if (series.AfterDrawValues)
    series.AfterDrawValues(series);
}
