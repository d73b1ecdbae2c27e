/*
 * Builds the line chart's title, foot, three walls and legend, and supplies the two drawing steps
 * that TCustomAxisPanel::InternalDraw leaves open: titles with legend, and the back wall. Each
 * wall repaints the whole chart when it changes. CalcClickedPart hit-tests the last frame's
 * layout, and MouseUp routes the part it finds to the matching notification, with
 * OnClickBackground taking whatever no other notification took.
 */
#include "chart/Chart.h"

#include "chart/ChartPen.h"
#include "chart/ChartSeries.h"
#include "chart/Picture.h"
#include "chart/SeriesPalette.h"

TChart::TChart()
{
  // Every wall shares this callback, so any wall change repaints the whole chart.
  auto changed = [this] { Invalidate(); };
  FTitle = std::make_unique<TChartTitle>(*this, false);
  FFoot = std::make_unique<TChartTitle>(*this, true);
  FBackWall = std::make_unique<TChartWall>(changed);
  FLeftWall = std::make_unique<TChartWall>(changed, TColor(0x80FFFF));
  FLegend = std::make_unique<TChartLegend>(*this);
  FBottomWall = std::make_unique<TChartWall>(changed, clWhite);
  // By default the back wall fills nothing, so the panel shows through the plot area.
  FBackWall->Brush().SetStyle(TBrushStyle::Clear);
  EndCreation();
}

// Series are cut loose while the chart's parts still exist.
TChart::~TChart() { ReleaseSeries(); }

// The constructor clears the back wall's brush, so setting a colour makes it solid again;
// otherwise the colour would not show.
void TChart::SetBackColor(TColor value)
{
  FBackWall->SetColor(value);
  // Read from a stored chart, the wall brush keeps the style stored with it.
  if (!Loading())
    FBackWall->Brush().SetStyle(TBrushStyle::Solid);
}

bool TChart::IsFreeSeriesColor(TColor color) const
{
  // Colours of all series count, active or not, against the panel and back colours.
  std::vector<TColor> used;
  for (const TChartSeries* series : SeriesList())
    used.push_back(series->SeriesColor());
  return ::IsFreeSeriesColor(color, used, Color(), BackColor());
}

int TChart::WallSize(const TCustomChartAxis& /*axis*/) const { return 0; }  // walls have depth only in 3-D

void TChart::DrawTitlesAndLegend()
{
  // A legend is drawn only when it is visible and at least one series is active.
  const bool legend = FLegend->Visible() && CountActiveSeries() > 0;
  const bool beside =
      FLegend->Alignment() == TLegendAlignment::laLeft || FLegend->Alignment() == TLegendAlignment::laRight;
  // Whichever is drawn first narrows the plot first: a side legend takes its strip before the
  // title and foot, while a top or bottom legend takes its strip after them.
  if (legend && beside)
    FLegend->Draw();
  FTitle->Draw();
  FFoot->Draw();
  if (legend && !beside)
    FLegend->Draw();
}

void TChart::DrawWalls()
{
  TKivCanvas3D& canvas = Canvas();
  TChartWall& wall = *FBackWall;
  ApplyChartPen(canvas, wall.Pen());
  // Clears any bitmap left on the canvas brush by earlier drawing.
  canvas.Brush().SetBitmap(nullptr);
  // A wall picture wins over everything else; a default colour with a solid style fills nothing;
  // any other combination goes through SetBrushCanvas, which uses the brush colour as the
  // pattern's back colour.
  if (wall.Brush().HasBitmap()) {
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.Brush().SetBitmap(wall.Brush().Bitmap());
  } else if (wall.Color() == clDefault && wall.Brush().Style() == TBrushStyle::Solid) {
    canvas.Brush().SetStyle(TBrushStyle::Clear);
  } else {
    SetBrushCanvas(wall.Color(), wall.Brush().Style(), wall.Brush().Color());
  }
  // Right and bottom one further, so that the frame lies on the plot rectangle's edge pixels.
  const TRect& plot = ChartRect();
  canvas.Rectangle(plot.Left, plot.Top, plot.Right + 1, plot.Bottom + 1);
  // Later fills must not reuse the wall's picture.
  canvas.Brush().SetBitmap(nullptr);

  if (BackImage() && BackImageInside()) {
    // With a visible frame pen, the image stays off the top and bottom frame lines.
    const int inset = wall.Pen().Visible() ? 1 : 0;
    DrawBackImage(TRect{plot.Left, plot.Top + inset, plot.Right, plot.Bottom - inset});
  }
}

TChartClickedPart TChart::CalcClickedPart(int x, int y)
{
  // The first hit wins, tested in this order: series, axes, title, foot, plot area, legend. With
  // no hit the result stays cpNone.
  TChartClickedPart part;
  const auto& list = SeriesList();
  // Series are tested last-drawn first, so the series on top takes the click.
  for (auto it = list.rbegin(); it != list.rend(); ++it) {
    TChartSeries* series = *it;
    if (!series->Active())
      continue;
    const int index = series->Clicked(x, y);
    if (index != -1) {
      part.Part = TChartClickedPartStyle::cpSeries;
      part.ASeries = series;
      part.PointIndex = index;
      return part;
    }
  }
  for (TCustomChartAxis* axis : Axes())
    if (axis->Clicked(x, y)) {
      part.Part = TChartClickedPartStyle::cpAxis;
      part.AAxis = axis;
      return part;
    }
  if (FTitle->Clicked(x, y)) {
    part.Part = TChartClickedPartStyle::cpTitle;
    return part;
  }
  if (FFoot->Clicked(x, y)) {
    part.Part = TChartClickedPartStyle::cpFoot;
    return part;
  }
  const TRect& plot = ChartRect();
  // The plot area counts only while a series is active; the right and bottom edges are excluded.
  if (CountActiveSeries() > 0 && x >= plot.Left && x < plot.Right && y >= plot.Top && y < plot.Bottom) {
    part.Part = TChartClickedPartStyle::cpChartRect;
    return part;
  }
  if (FLegend->Visible()) {
    const int row = FLegend->RowAt(x, y);
    if (row != -1) {
      part.Part = TChartClickedPartStyle::cpLegend;
      part.PointIndex = row;
    }
  }
  return part;
}

void TChart::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
  const TChartClickedPart part = CalcClickedPart(x, y);
  // Anything not taken falls to OnClickBackground, including a series click that neither
  // ClickPoint nor OnClickSeries claimed.
  bool taken = false;
  switch (part.Part) {
  case TChartClickedPartStyle::cpSeries:
    taken = part.ASeries->ClickPoint(part.PointIndex, button, shift, x, y);
    if (OnClickSeries) {
      OnClickSeries(*part.ASeries, part.PointIndex, button, shift, x, y);
      taken = true;
    }
    break;
  case TChartClickedPartStyle::cpAxis:
    if (OnClickAxis) {
      OnClickAxis(*part.AAxis, button, shift, x, y);
      taken = true;
    }
    break;
  case TChartClickedPartStyle::cpLegend:
    // The position, not the row: the row is only how the legend was found.
    if (OnClickLegend) {
      OnClickLegend(button, shift, x, y);
      taken = true;
    }
    break;
  default:
    break;  // the title, the foot and the plot area have no notification of their own
  }
  if (!taken && OnClickBackground)
    OnClickBackground(button, shift, x, y);
}
