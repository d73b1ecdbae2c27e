/*
 * Implements a series' point storage, its visible range, its axis lookup and the passing of
 * changes from a source series to the series it feeds. Points live in index-aligned lists: every
 * registered value list, plus a colour vector and a label vector. AddPoint puts X at its sorted
 * place and inserts every other entry at that same index. AddPoint, DeletePoint and ClearPoints
 * pass the change to the fed series through NotifyLinked, each by its own RecalcOptions bits. The
 * axis pointers are cached by ResolveAxes and refreshed on every change of chart or axis choice.
 * DrawAllValues draws only the range the last ComputeVisibleRange left.
 */
#include "chart/ChartSeries.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/Exceptions.h"
#include "base/NumberPattern.h"
#include "chart/AxisPanel.h"
#include "chart/KivCanvas3D.h"
#include "chart/PropertyChange.h"
#include "chart/SeriesPalette.h"

void TSeriesMarks::SetVisible(bool value)
{
  // Repaints only when ChangeValue reports that the stored value actually changed.
  if (ChangeValue(FVisible, value))
    FOwner.RequestRepaint();
}

TChartSeries::TChartSeries() : FXValues(*this, "X"), FYValues(*this, "Y"), FMarks(*this)
{
  // AddOrdered relies on this order to keep the points sorted by X, and ComputeVisibleRange scans
  // that order.
  FXValues.SetOrder(TChartListOrder::loAscending);
}

TChartSeries::~TChartSeries()
{
  // Cut the links both ways first, so the final clear reaches no other series.
  if (FDataSource)
    FDataSource->RemoveLinkedSeries(*this);
  FDataSource = nullptr;
  for (TChartSeries* linked : FLinkedSeries)
    linked->FDataSource = nullptr;
  FLinkedSeries.clear();
  // The links are already cut here, so NotifyLinked sees an empty list; OnClearValues and the
  // chart invalidation still run.
  ClearPoints();
  SetParentChart(nullptr);
}

// --- Points ---

int TChartSeries::AddPoint(double x, double y, const std::string& label, TColor color)
{
  // The candidate values are set on both lists before OnBeforeAdd runs, so they are already in
  // place while the handler decides.
  FXValues.SetPendingValue(x);
  FYValues.SetPendingValue(y);
  // A refused point leaves every list untouched.
  if (OnBeforeAdd && !OnBeforeAdd(*this))
    return -1;
  // The sorted position decides where Y, the colour and the label go. For example, with X values 1
  // and 3, adding x = 2 returns index 1 in all four lists.
  int index = FXValues.AddOrdered(x);
  FYValues.InsertValueAt(index, y);
  FColors.insert(FColors.begin() + index, color);
  FLabels.insert(FLabels.begin() + index, label);
  PointAdded(index);
  return index;
}

void TChartSeries::PointAdded(int index)
{
  // The order is the handler, then the fed series, then a repaint, which happens only while the
  // series is active.
  if (OnAfterAdd)
    OnAfterAdd(*this, index);
  NotifyLinked(TSeriesChange::Add, index);
  if (FActive)
    RequestRepaint();
}

void TChartSeries::EmptyStorage()
{
  for (TChartValueList* list : FValueLists)
    list->EmptyValues();
  // Swapping with an empty vector also frees the capacity, which clear() would keep.
  std::vector<TColor>().swap(FColors);
  std::vector<std::string>().swap(FLabels);
}

void TChartSeries::ClearPoints()
{
  EmptyStorage();
  if (OnClearValues)
    OnClearValues(*this);
  NotifyLinked(TSeriesChange::Clear, 0);
  // Invalidate is called directly so that it can be skipped while the chart itself is being
  // destroyed.
  if (FActive && FParentChart && !FParentChart->IsDestroying())
    FParentChart->Invalidate();
}

int TChartSeries::AppendValue(double value, const std::string& label, TColor color)
{
  // The point count is the next position. For example, with 3 points and Y mandatory the value
  // becomes Y at x = 3; otherwise it becomes X, with y = 3.
  if (YIsMandatory())
    return AddPoint(PointCount(), value, label, color);
  return AddPoint(value, PointCount(), label, color);
}

int TChartSeries::AppendNull(double value)
{
  // The clNone colour makes IsNullPoint true for this point.
  return AppendValue(value, "", clNone);
}

int TChartSeries::AddNullPoint(double x, double y, const std::string& label)
{
  return AddPoint(x, y, label, clNone);
}

void TChartSeries::DeletePoint(int index)
{
  // The range is checked against the X list; PointCount reads that list.
  if (index < 0 || index >= PointCount())
    throw EListError::IndexOutOfBounds(index);
  for (TChartValueList* list : FValueLists)
    list->RemoveValueAt(index);
  // The colour and label vectors are touched only where they hold that index.
  if (index < int(FColors.size()))
    FColors.erase(FColors.begin() + index);
  if (index < int(FLabels.size()))
    FLabels.erase(FLabels.begin() + index);
  // Fed series with RecalcOnDelete drop the same index.
  NotifyLinked(TSeriesChange::Delete, index);
  if (FActive)
    RequestRepaint();
}

// This neither checks the indices against PointCount, notifies linked series nor requests a
// repaint.
void TChartSeries::SwapPoints(int a, int b)
{
  for (TChartValueList* list : FValueLists)
    list->ExchangeValues(a, b);
  if (a < int(FColors.size()) && b < int(FColors.size()))
    std::swap(FColors[a], FColors[b]);
  if (a < int(FLabels.size()) && b < int(FLabels.size()))
    std::swap(FLabels[a], FLabels[b]);
}

void TChartSeries::FillSampleValues(int count)
{
  if (count <= 0)
    throw ChartException("FillSampleValues NumValues must be > 0");
  ClearPoints();
  for (int i = 0; i < count; ++i)
    AppendValue(std::round(50.0 + 40.0 * std::sin(i * 0.4)));
}

TColor TChartSeries::PointColor(int index) const
{
  if (index < 0)
    throw EListError::IndexOutOfBounds(index);
  // A value that is not a number has no place on the axes: the point is a null one.
  if (index < PointCount() && (std::isnan(PointX(index)) || std::isnan(PointY(index))))
    return clNone;
  // Colours are chosen in order: a NaN coordinate gives clNone, a point past the colour vector
  // gives the series colour, and a stored non-default colour wins; clDefault gives the palette
  // colour under ColorEachPoint, else the series colour.
  if (index >= int(FColors.size()))
    return FSeriesColor;
  TColor color = FColors[index];
  if (color != clDefault)
    return color;
  return FColorEachPoint ? PaletteColor(index) : FSeriesColor;
}

std::string TChartSeries::PointLabel(int index) const
{
  if (index < 0)
    throw EListError::IndexOutOfBounds(index);
  return index < int(FLabels.size()) ? FLabels[index] : std::string();
}

// --- Drawing range ---

void TChartSeries::ComputeVisibleRange()
{
  FFirstVisible = -1;
  FLastVisible = -1;
  int count = PointCount();
  if (count < 1)
    return;
  int last = count - 1;

  // With Y mandatory the X list is the ordered one, and it is compared with the horizontal axis.
  bool horizontal = YIsMandatory();
  const TChartValueList& ordered = horizontal ? FXValues : FYValues;
  TSeriesAxis* axis = horizontal ? FActiveHorizAxis : FActiveVertAxis;
  // Without a chart and its axes there is no edge to compare with: everything is in range.
  if (!FLimitToVisible || ordered.Order() == TChartListOrder::loNone || !axis || !FParentChart) {
    FFirstVisible = 0;
    FLastVisible = last;
    return;
  }

  TRect plot = FParentChart->PlotRect();
  int lowEdge, highEdge;
  if (horizontal) {
    // An inverted axis swaps the edges, so lowEdge always maps to the smaller value. On screen the
    // bottom pixel is the low end of a plain vertical axis.
    lowEdge = axis->Inverted() ? plot.Right : plot.Left;
    highEdge = axis->Inverted() ? plot.Left : plot.Right;
  }
  else {
    lowEdge = axis->Inverted() ? plot.Top : plot.Bottom;
    highEdge = axis->Inverted() ? plot.Bottom : plot.Top;
  }

  double lo = axis->PixelToValue(lowEdge);
  int first = 0;
  // A linear scan finds the first value not below lo. When every value is below it, the range
  // stays -1, -1.
  while (first < count && ordered.ValueAt(first) < lo)
    ++first;
  if (first == count)
    return;
  FFirstVisible = first;

  double hi = axis->PixelToValue(highEdge);
  // When the last value fits, everything from first on is visible and the second scan is skipped.
  if (ordered.LastValue() <= hi) {
    FLastVisible = last;
    return;
  }
  int lastVisible = first;
  // The scan stops at the first value not below hi, or at the last point.
  while (lastVisible < last && ordered.ValueAt(lastVisible) < hi)
    ++lastVisible;
  // Example: values 0, 10, 20, 30 with lo = 5 and hi = 25 give first = 1. The scan stops at 3,
  // whose value 30 is past hi. Without KeepEdgePoint the range is 1..2; with it, the range is
  // 1..3.
  if (!FKeepEdgePoint && ordered.ValueAt(lastVisible) > hi)
    --lastVisible;
  FLastVisible = lastVisible;
}

// --- Chart and axes ---

void TChartSeries::SetParentChart(TSeriesOwner* chart)
{
  if (FParentChart == chart)
    return;
  if (FParentChart) {
    TSeriesOwner* old = FParentChart;
    // The field is cleared before RemoveSeries, so a call back into SetParentChart(nullptr) from
    // the old chart returns at once.
    FParentChart = nullptr;
    old->RemoveSeries(*this);
  }
  FParentChart = chart;
  if (chart) {
    // The series joins the chart's list first, and the chart's free-colour test then picks the
    // series colour.
    chart->AddSeries(*this);
    if (FSeriesColor == clDefault)
      FSeriesColor = FirstFreePaletteColor([chart](TColor c) { return chart->IsFreeSeriesColor(c); });
  }
  // The axes are resolved again so that they belong to the new chart, or are null without one.
  ResolveAxes();
  RequestRepaint();
}

void TChartSeries::ResolveAxes()
{
  FActiveHorizAxis = nullptr;
  FActiveVertAxis = nullptr;
  if (!FParentChart)
    return;

  // aBothHorizAxis, aBottomAxis, and a custom choice with no custom axis set all use the bottom
  // axis. The vertical axis works the same way with the left axis.
  if (FHorizAxis == THorizAxis::aTopAxis)
    FActiveHorizAxis = FParentChart->TopAxis();
  else if (FHorizAxis == THorizAxis::aCustomHorizAxis && FCustomHorizAxis)
    FActiveHorizAxis = FCustomHorizAxis;
  else
    FActiveHorizAxis = FParentChart->BottomAxis();

  if (FVertAxis == TVertAxis::aRightAxis)
    FActiveVertAxis = FParentChart->RightAxis();
  else if (FVertAxis == TVertAxis::aCustomVertAxis && FCustomVertAxis)
    FActiveVertAxis = FCustomVertAxis;
  else
    FActiveVertAxis = FParentChart->LeftAxis();
}

bool TChartSeries::AssociatedToAxis(const TSeriesAxis* axis) const
{
  if (!axis)
    return false;
  if (axis == FActiveHorizAxis || axis == FActiveVertAxis)
    return true;
  if (!FParentChart)
    return false;
  // The Both settings also claim the opposite axis, which is not an active one.
  if (FHorizAxis == THorizAxis::aBothHorizAxis &&
      (axis == FParentChart->TopAxis() || axis == FParentChart->BottomAxis()))
    return true;
  return FVertAxis == TVertAxis::aBothVertAxis &&
         (axis == FParentChart->LeftAxis() || axis == FParentChart->RightAxis());
}

void TChartSeries::SetHorizAxis(THorizAxis value)
{
  if (!ChangeValue(FHorizAxis, value))
    return;
  // Every axis setter re-resolves the cached active axes before repainting.
  ResolveAxes();
  RequestRepaint();
}

void TChartSeries::SetVertAxis(TVertAxis value)
{
  if (!ChangeValue(FVertAxis, value))
    return;
  ResolveAxes();
  RequestRepaint();
}

void TChartSeries::SetCustomHorizAxis(TSeriesAxis* axis)
{
  if (!ChangeValue(FCustomHorizAxis, axis))
    return;
  ResolveAxes();
  RequestRepaint();
}

void TChartSeries::SetCustomVertAxis(TSeriesAxis* axis)
{
  if (!ChangeValue(FCustomVertAxis, axis))
    return;
  ResolveAxes();
  RequestRepaint();
}

void TChartSeries::RequestRepaint()
{
  if (FParentChart)
    FParentChart->Invalidate();
}

// --- Properties ---

void TChartSeries::SetActive(bool value)
{
  if (ChangeValue(FActive, value))
    RequestRepaint();
}

void TChartSeries::SetSeriesColor(TColor value)
{
  if (ChangeValue(FSeriesColor, value))
    RequestRepaint();
}

void TChartSeries::SetColorEachPoint(bool value)
{
  if (FColorEachPoint == value)
    return;
  FColorEachPoint = value;
  // Every stored colour is overwritten, clNone included.
  if (!value)
    std::fill(FColors.begin(), FColors.end(), clDefault);
  RequestRepaint();
}

void TChartSeries::SetTitle(const std::string& value)
{
  if (ChangeValue(FTitle, value))
    RequestRepaint();
}

void TChartSeries::SetShowInLegend(bool value)
{
  if (ChangeValue(FShowInLegend, value))
    RequestRepaint();
}

void TChartSeries::SetValueFormat(const std::string& value)
{
  if (ChangeValue(FValueFormat, value))
    RequestRepaint();
}

void TChartSeries::SetPercentFormat(const std::string& value)
{
  if (ChangeValue(FPercentFormat, value))
    RequestRepaint();
}

// --- Linked series ---

void TChartSeries::SetDataSource(TChartSeries* source)
{
  if (FDataSource == source)
    return;
  if (source) {
    // A data source can be checked only through a parent chart.
    if (!FParentChart)
      throw ChartException("No ParentChart to validate DataSource");
    if (!FParentChart->IsValidDataSource(*this, *source))
      throw ChartException("No valid DataSource: " + source->Name());
    // This walks the source's own chain of data sources. For example, if A feeds B, setting B as
    // A's source finds A on that chain and throws.
    for (const TChartSeries* s = source; s; s = s->FDataSource)
      if (s == this)
        throw ChartException("Circular Series dependences are not allowed");
  }
  // The series is taken out of the old source's list before it joins the new one.
  if (FDataSource)
    FDataSource->RemoveLinkedSeries(*this);
  FDataSource = source;
  if (source) {
    source->FLinkedSeries.push_back(this);
    // Copies every point the source already has.
    RefreshFromSource();
  }
}

void TChartSeries::RemoveLinkedSeries(TChartSeries& series)
{
  // Removes every occurrence of the series, not only the first.
  std::erase(FLinkedSeries, &series);
}

void TChartSeries::NotifyLinked(TSeriesChange change, int index)
{
  // A copy: a handler may link or unlink series while we walk the list.
  std::vector<TChartSeries*> linked = FLinkedSeries;
  for (TChartSeries* series : linked) {
    // The fed series' own option bits decide what it follows. Refresh ignores them.
    unsigned options = series->FRecalcOptions;
    switch (change) {
    case TSeriesChange::Clear:
      if (options & RecalcOnClear)
        series->ClearPoints();
      break;
    case TSeriesChange::Add:
      if (options & RecalcOnInsert)
        series->SourcePointAdded(*this, index);
      break;
    case TSeriesChange::Delete:
      // A fed series that refused some points may be shorter than its source.
      if ((options & RecalcOnDelete) && index < series->PointCount())
        series->DeletePoint(index);
      break;
    case TSeriesChange::ValueChanged:
      if (options & RecalcOnModify)
        series->RefreshFromSource();
      break;
    case TSeriesChange::Refresh:
      series->RefreshFromSource();
      break;
    }
  }
}

void TChartSeries::SourcePointAdded(const TChartSeries& source, int index)
{
  double x = source.PointX(index);
  double y = source.PointY(index);
  // When the orientations differ, the source's ordered coordinate becomes this series' mandatory
  // one.
  if (source.YIsMandatory() != YIsMandatory())
    std::swap(x, y);
  int at = FXValues.AddOrdered(x);
  FYValues.InsertValueAt(at, y);
  for (std::size_t k = 2; k < FValueLists.size(); ++k) {
    const auto& from = source.FValueLists;
    // Further value lists take the source's list at the same position, or 0 when the source has
    // fewer lists.
    FValueLists[k]->InsertValueAt(at, k < from.size() ? from[k]->ValueAt(index) : 0.0);
  }
  // A missing source colour or label becomes clDefault or an empty string. OnBeforeAdd is not
  // consulted on this path.
  FColors.insert(FColors.begin() + at,
                 index < int(source.FColors.size()) ? source.FColors[index] : clDefault);
  FLabels.insert(FLabels.begin() + at,
                 index < int(source.FLabels.size()) ? source.FLabels[index] : std::string());
  // PointAdded passes the point on, so a chain of fed series fills one level after another.
  PointAdded(at);
}

void TChartSeries::RefreshFromSource()
{
  if (!FDataSource)
    return;
  // ClearPoints also clears this series' own fed series when they follow clears.
  ClearPoints();
  for (int i = 0; i < FDataSource->PointCount(); ++i)
    SourcePointAdded(*FDataSource, i);
}

void TChartSeries::CheckDataSource()
{
  // Nothing is rebuilt outside a chart.
  if (FParentChart && FDataSource)
    RefreshFromSource();
}

// --- What the chart asks ---

bool TChartSeries::HasPointLabels() const
{
  return std::any_of(FLabels.begin(), FLabels.end(), [](const std::string& label) { return !label.empty(); });
}

std::string TChartSeries::MarkText(int index) const
{
  std::string label = PointLabel(index);
  // The label wins only in label style and only when it is non-empty; otherwise the Y value is
  // formatted with ValueFormat.
  if (FMarks.Style == TSeriesMarksStyle::smsLabel && !label.empty())
    return label;
  return FormatFloat(FValueFormat, FYValues.ValueAt(index));
}

void TChartSeries::DrawAllValues()
{
  // -1 means the last ComputeVisibleRange found no point, or that it has not run yet.
  if (FFirstVisible < 0)
    return;
  for (int i = FFirstVisible; i <= FLastVisible; ++i)
    DrawPoint(i);
}

void TChartSeries::DrawLegend(int valueIndex, const TRect& rect)
{
  // The whole-series symbol is skipped while each point has its own colour.
  if (!FParentChart || (valueIndex == -1 && FColorEachPoint))
    return;
  const TColor color = valueIndex == -1 ? FSeriesColor : PointColor(valueIndex);
  if (color == clNone)
    return;
  TColor back = FParentChart->LegendBackColor();
  TBrushStyle style = TBrushStyle::Solid;
  // A subclass may change the back colour and the brush style here. A clDefault back colour then
  // falls back to the legend colour, and after that to the panel colour.
  PrepareLegendCanvas(valueIndex, back, style);
  if (back == clDefault)
    back = FParentChart->LegendBackColor();
  if (back == clDefault)
    back = FParentChart->PanelColor();
  // An axis panel sets the brush together with the back colour; any other owner gets only the
  // brush colour and style.
  if (auto* chart = dynamic_cast<TCustomAxisPanel*>(FParentChart)) {
    chart->SetBrushCanvas(color, style, back);
  } else {
    FParentChart->Canvas().Brush().SetColor(color);
    FParentChart->Canvas().Brush().SetStyle(style);
  }
  DrawLegendShape(valueIndex, rect);
}

void TChartSeries::DrawLegendShape(int /*valueIndex*/, const TRect& rect)
{
  TKivCanvas3D& canvas = FParentChart->Canvas();
  canvas.RectangleOf(rect);
  // A box in the legend's own colour would vanish: outline it once more over a clear brush.
  const TColor back = FParentChart->LegendBackColor();
  if (canvas.Brush().Color() == back) {
    // On a black legend the extra outline is white. The pen is left black afterwards, whatever its
    // colour was before.
    if (back == clBlack)
      canvas.Pen().SetColor(clWhite);
    canvas.Brush().SetStyle(TBrushStyle::Clear);
    canvas.RectangleOf(rect);
    canvas.Pen().SetColor(clBlack);
  }
}

bool TChartSeries::ClickPoint(int valueIndex, TMouseButton button, TShiftState shift, int x, int y)
{
  // ssDouble in the shift state selects the double-click handler.
  const TSeriesClick& handler = (shift & ssDouble) ? OnDblClick : OnClick;
  if (!handler)
    return false;
  handler(*this, valueIndex, button, shift, x, y);
  return true;
}
