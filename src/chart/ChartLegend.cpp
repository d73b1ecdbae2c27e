/*
 * Lays out, paints and hit-tests the legend from the owning panel's series list, canvas and
 * rectangles. EffectiveStyle decides what the items are, and LegendItemCount and ItemText give
 * their number and texts. Draw measures the items in the legend font, sizes the box with its rows
 * and columns, paints the box and the items, then moves an edge of the plot rectangle. The layout
 * is kept in fields that DrawItem reads during the paint and RowAt reads afterwards, so RowAt
 * answers only for the last paint.
 */
#include "chart/ChartLegend.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "base/NumberPattern.h"
#include "chart/AxisPanel.h"
#include "chart/ChartAxis.h"
#include "chart/ChartSeries.h"
#include "chart/DrawingDevice.h"
#include "chart/KivCanvas3D.h"
#include "chart/PropertyChange.h"
#include "chart/Rounding.h"

namespace {

}  // namespace

// The base is built first, so ChangeHandler() already holds the repaint lambda when the brush and
// both pens take their copies of it.
TChartLegend::TChartLegend(TCustomAxisPanel& chart)
    : TChartFontObject([&chart] { chart.Invalidate(); }),
      FChart(chart),
      FBrush(ChangeHandler()),
      FFrame(ChangeHandler()),
      FDividingLines(ChangeHandler())
{
}

void TChartLegend::Assign(const TChartLegend& source)
{
  // Values go through the setters, so the range checks apply and each differing value asks for a
  // repaint; an exception from one leaves the earlier values already copied.
  SetVisible(source.FVisible);
  SetLegendStyle(source.FLegendStyle);
  SetFirstValue(source.FFirstValue);
  SetAlignment(source.FAlignment);
  SetTextStyle(source.FTextStyle);
  SetColorWidth(source.FColorWidth);
  SetHorizMargin(source.FHorizMargin);
  SetVertMargin(source.FVertMargin);
  SetResizeChart(source.FResizeChart);
  SetInverted(source.FInverted);
  SetTopPos(source.FTopPos);
  SetColor(source.FColor);
  FFrame.Assign(source.FFrame);
  SetMaxNumRows(source.FMaxNumRows);
  FBrush.Assign(source.FBrush);
  Font().Assign(source.Font());
}

// --- Properties ---

void TChartLegend::SetVisible(bool value)
{
  // Repaints only when ChangeValue returns true; the setters below follow the same pattern.
  if (ChangeValue(FVisible, value))
    Changed();
}

void TChartLegend::SetAlignment(TLegendAlignment value)
{
  if (ChangeValue(FAlignment, value))
    Changed();
}

void TChartLegend::SetLegendStyle(TLegendStyle value)
{
  if (ChangeValue(FLegendStyle, value))
    Changed();
}

void TChartLegend::SetTextStyle(TLegendTextStyle value)
{
  if (ChangeValue(FTextStyle, value))
    Changed();
}

void TChartLegend::SetColor(TColor value)
{
  if (ChangeValue(FColor, value))
    Changed();
}

void TChartLegend::SetColorWidth(int value)
{
  // The range is inclusive, and the throw comes before anything changes.
  if (value < 0 || value > 100)
    throw LegendException("Legend Color Width must be between 0 and 100 %");
  if (ChangeValue(FColorWidth, value))
    Changed();
}

void TChartLegend::SetTopPos(int value)
{
  if (value < 0 || value > 100)
    throw LegendException("Top Legend Position must be between 0 and 100 %");
  if (ChangeValue(FTopPos, value))
    Changed();
}

void TChartLegend::SetMaxNumRows(int value)
{
  if (ChangeValue(FMaxNumRows, value))
    Changed();
}

void TChartLegend::SetFirstValue(int value)
{
  // 0 is accepted; a negative value throws and leaves the old value in place.
  if (value < 0)
    throw LegendException("First Legend Value must be > 0");
  if (ChangeValue(FFirstValue, value))
    Changed();
}

void TChartLegend::SetHorizMargin(int value)
{
  // The clamped value is the one compared, so a value that clamps to the current margin causes no
  // repaint.
  if (ChangeValue(FHorizMargin, ClampPixelSize(value)))
    Changed();
}

void TChartLegend::SetVertMargin(int value)
{
  if (ChangeValue(FVertMargin, ClampPixelSize(value)))
    Changed();
}

void TChartLegend::SetShadowColor(TColor value)
{
  if (ChangeValue(FShadowColor, value))
    Changed();
}

void TChartLegend::SetShadowSize(int value)
{
  if (ChangeValue(FShadowSize, ClampPixelSize(value)))
    Changed();
}

void TChartLegend::SetResizeChart(bool value)
{
  if (ChangeValue(FResizeChart, value))
    Changed();
}

void TChartLegend::SetInverted(bool value)
{
  if (ChangeValue(FInverted, value))
    Changed();
}

// --- Items ---

TLegendStyle TChartLegend::EffectiveStyle() const
{
  if (FLegendStyle != TLegendStyle::lsAuto)
    return FLegendStyle;
  // Example: one active series lists its points, while two or more list the series; no active
  // series also gives lsValues.
  return FChart.CountActiveSeries() < 2 ? TLegendStyle::lsValues : TLegendStyle::lsSeries;
}

TChartSeries* TChartLegend::ListedSeries(int index) const
{
  // Post-decrement counts down over the matching series, so index 2 returns the third one; a
  // negative index never reaches 0 and gives nullptr.
  for (TChartSeries* series : FChart.SeriesList())
    if (series->Active() && series->ShowInLegend() && index-- == 0)
      return series;
  return nullptr;
}

TChartSeries* TChartLegend::FirstActiveSeries() const
{
  for (TChartSeries* series : FChart.SeriesList())
    if (series->Active())
      return series;
  return nullptr;
}

int TChartLegend::LegendItemCount() const
{
  int count = 0;
  // lsValues counts the points of the first active series, but only if that series is shown in the
  // legend; the other styles count the listed series.
  if (EffectiveStyle() == TLegendStyle::lsValues) {
    const TChartSeries* series = FirstActiveSeries();
    if (series && series->ShowInLegend())
      count = series->PointCount();
  } else {
    const auto& list = FChart.SeriesList();
    count = int(std::count_if(list.begin(), list.end(),
                              [](const TChartSeries* s) { return s->Active() && s->ShowInLegend(); }));
  }
  // Example: 5 items with FirstValue 2 give 3, and FirstValue 7 gives 0, never a negative count.
  return std::max(count - FFirstValue, 0);
}

std::string TChartLegend::PointText(TChartSeries& series, int index) const
{
  const std::string label = series.PointLabel(index);
  const double y = series.YValues().ValueAt(index);
  const auto value = [&] { return FormatFloat(series.ValueFormat(), y); };
  const auto percent = [&] {
    // Uses the sum of absolute values, so mixed signs do not cancel; a zero sum reports 100.
    // Example: y 3 with a sum of 12 gives 25.
    const double sum = series.YValues().SumAbs();
    return FormatFloat(series.PercentFormat(), sum == 0.0 ? 100.0 : 100.0 * y / sum);
  };
  switch (FTextStyle) {
  case TLegendTextStyle::ltsPlain:
    return label;
  case TLegendTextStyle::ltsLeftValue:
    return value() + " " + label;
  case TLegendTextStyle::ltsRightValue:
    return label + " " + value();
  case TLegendTextStyle::ltsLeftPercent:
    return percent() + " " + label;
  case TLegendTextStyle::ltsRightPercent:
    return label + " " + percent();
  case TLegendTextStyle::ltsXValue: {
    const double x = series.XValues().ValueAt(index);
    // An axis of this type formats the X value as its own labels do; otherwise the series' value
    // format is used.
    if (auto* axis = dynamic_cast<TCustomChartAxis*>(series.ActiveHorizAxis()))
      return axis->LabelText(x);
    return FormatFloat(series.ValueFormat(), x);
  }
  }
  // Reached only for a text style outside the enumeration.
  return label;
}

std::string TChartLegend::ItemText(int index) const
{
  std::string text;
  switch (EffectiveStyle()) {
  case TLegendStyle::lsValues:
    // Uses the first active series whether or not it is shown in the legend; an index outside its
    // points leaves the text empty.
    if (TChartSeries* series = FirstActiveSeries(); series && index >= 0 && index < series->PointCount())
      text = PointText(*series, index);
    break;
  case TLegendStyle::lsLastValues: {
    // Counted over the whole series list, unlike the rows.
    const auto& list = FChart.SeriesList();
    // Takes the last point of the index-th series in the list, active or not; a series with no
    // points gives an empty text.
    if (index >= 0 && index < int(list.size()) && list[index]->PointCount() > 0)
      text = PointText(*list[index], list[index]->PointCount() - 1);
    break;
  }
  default:
    // lsSeries lands here, since EffectiveStyle never returns lsAuto. The title is used first,
    // then the name, then a numbered fallback made from the listed index.
    if (const TChartSeries* series = ListedSeries(index)) {
      if (!series->Title().empty())
        text = series->Title();
      else if (!series->Name().empty())
        text = series->Name();
      else
        text = "Series " + std::to_string(index);
    }
    break;
  }
  // One row per item.
  std::replace(text.begin(), text.end(), LabelLineSeparator, ' ');
  // The handler sees every index, empty texts included, and its result gets no separator
  // replacement.
  if (FChart.OnGetLegendText)
    FChart.OnGetLegendText(index, text);
  return text;
}

int TChartLegend::WidestItemText(int n) const
{
  // Measures with whatever font the canvas holds, so Draw assigns the legend font before calling
  // this.
  if (n == -1)
    n = LegendItemCount();
  int widest = 0;
  for (int i = FFirstValue; i < FFirstValue + n; ++i)
    widest = std::max(widest, FChart.Canvas().MeasureTextWidth(ItemText(i)));
  return widest;
}

int TChartLegend::MaxRows(int top, int rowHeight) const
{
  const TRect& plot = FChart.ChartRect();
  // Top and bottom legends count columns across: the plot's left edge is taken as 0 there.
  const int end = Beside() ? plot.Bottom : plot.Right;
  const int start = Beside() ? plot.Top : 0;
  const int extent = Beside() ? plot.Height() : plot.Width();
  // The guard on rowHeight also keeps the division below from dividing by zero.
  if (top >= end || rowHeight <= 0)
    return 0;
  // Example for a top legend: plot width 400, frame width 1, offset 8 and columns 90 wide give
  // (400 - 2 - 8) / 90 = 4 columns, then capped by the item count.
  return std::min((start + extent - 2 * FFrame.Width() - top) / rowHeight, LegendItemCount());
}

// --- Painting ---

//  Right-aligned, with the frame visible:
//
//   SymbolX-4  SymbolX      TextX               right = plot.Right - (fw+1) - ShadowSize
//      |  4   |<-Symbol->| 4 |<- widest text ->| 2 |
//      +----------------------------------------+   top = panel top + TopPos % of its height
//      |      ------        MUF                 |   RowHeight per row
//      |      ------        LUF                 |
//      +----------------------------------------+   bottom = top + Rows * RowHeight + 2
//   the plot's right edge moves to the box's left, then by the gap HorizMargin
void TChartLegend::Draw()
{
  TKivCanvas3D& canvas = FChart.Canvas();
  TRect& plot = FChart.ChartRect();
  const TRect& bounds = FChart.PanelBounds();

  // 1-2. Font, row height and the first symbol width.
  FChart.SetLegendBackColor(FColor);
  // Measurements and row height must use the legend font, not what the canvas last held.
  canvas.Font().Assign(Font());
  FRowHeight = TextRowHeight(canvas);
  const int widest = WidestItemText(-1) + 4;
  // Example: a widest text of 96 becomes 100, and 12 % of that gives a 12-pixel symbol.
  FSymbolWidth = NearestInt(widest * FColorWidth * 0.01);
  FItemCount = LegendItemCount();
  const int frameRoom = FFrame.Visible() ? FFrame.Width() + 1 : 0;

  int itemsToDraw;
  if (Beside()) {
    // 3-4. One column; rows as fit below TopPos, the box as wide as the texts shown.
    FColumns = 1;
    // Example: panel top 0, height 300 and TopPos 10 give a box top of 30.
    FLegendBox.Top = bounds.Top + NearestInt(FTopPos * 1.0 * bounds.Height() * 0.01);
    FRows = MaxRows(FLegendBox.Top, FRowHeight);
    FLegendBox.Bottom = FLegendBox.Top + FRows * FRowHeight + 2;
    // Only the rows that fit are measured, and the symbol width is recomputed from them.
    const int w = WidestItemText(FRows);
    // Example: w 80 at 12 % gives NearestInt(10.8) = 11.
    FSymbolWidth = NearestInt((w + 10) * FColorWidth * 0.01);
    if (FAlignment == TLegendAlignment::laRight) {
      // Example: plot right 500, frame width 1 (room 2) and shadow 3 give a right edge of 495.
      // With w 80 the text starts at 413, with symbol 11 the symbol starts at 398, and the box
      // starts at 394.
      FLegendBox.Right = plot.Right - frameRoom - FShadowSize;
      FTextX = FLegendBox.Right - w - 2;
      FSymbolX = FTextX - FSymbolWidth - 4;
      FLegendBox.Left = FSymbolX - 4;
    } else {
      FLegendBox.Left = plot.Left + frameRoom;
      FSymbolX = FLegendBox.Left + 4;
      FTextX = FSymbolX + FSymbolWidth + 4;
      FLegendBox.Right = FTextX + w + 2;
    }
    itemsToDraw = FRows;
  } else {
    // 5. Columns across the plot, rows as needed; the box centred and shifted by TopPos.
    FColumns = MaxRows(8, widest + FSymbolWidth + 8);
    if (FColumns <= 0)
      FRows = 0;
    else
      // A row limit below zero shows no rows, as zero does.
      FRows = std::max(0, std::min(FItemCount / FColumns + (FItemCount % FColumns != 0 ? 1 : 0), FMaxNumRows));
    if (FAlignment == TLegendAlignment::laTop) {
      FLegendBox.Top = plot.Top + frameRoom;
      FLegendBox.Bottom = FLegendBox.Top + FRows * FRowHeight + 2;
    } else {
      FLegendBox.Bottom = plot.Bottom - FShadowSize - frameRoom;
      FLegendBox.Top = FLegendBox.Bottom - FRows * FRowHeight - 2;
    }
    // Example: shadow 3, symbol 12, widest 100 and 4 columns give 6 + 116 * 4 + 8 = 478, but never
    // wider than the plot.
    const int b = std::min(plot.Width(), 2 * FShadowSize + (FSymbolWidth + widest + 4) * FColumns + 8);
    // TopPos shifts the box by a percentage of the spare panel width: a panel 600 wide with b 478
    // gives 12.2, so 12.
    const int offset = NearestInt(FTopPos * 1.0 * (bounds.Width() - b) * 0.01);
    const int centre = FChart.ChartXCenter();
    // b / 2 truncates, so an odd b such as 479 gives a box 478 wide.
    FLegendBox.Left = centre - b / 2 + offset;
    FLegendBox.Right = b / 2 + centre + offset;
    FSymbolX = FLegendBox.Left + 4;
    FTextX = FSymbolWidth + FSymbolX + 4;
    itemsToDraw = FColumns * FRows;
  }

  // 6-7.
  if (FChart.OnGetLegendRect)
    FChart.OnGetLegendRect(FLegendBox);
  // With nothing to draw, the method returns before painting, and the plot rectangle keeps its
  // full size with no gap.
  if (itemsToDraw <= 0)
    return;

  // 8-10. Box, then the rows.
  PaintBox(canvas);
  // Black, or white on a black legend.
  canvas.Pen().SetColor(FColor == clBlack ? clWhite : clBlack);
  canvas.Pen().SetStyle(TPenStyle::Solid);
  canvas.Pen().SetWidth(1);
  // Texts hang from their top-left corner, whatever the last frame's axes left behind.
  canvas.SetTextAlign(TextAlign::Left | TextAlign::Top);
  // Example: FirstValue 2, 3 items and room for 10 give last 4, so items 2 to 4 are drawn.
  const int last = std::min(FItemCount, itemsToDraw) + FFirstValue - 1;
  // Inverted puts the last item at position 0, the first row.
  if (FInverted)
    for (int k = last; k >= FFirstValue; --k)
      DrawItem(canvas, k, last - k, widest);
  else
    for (int k = FFirstValue; k <= last; ++k)
      DrawItem(canvas, k, k - FFirstValue, widest);

  // 11-13. Room, then the gap, both sized by the plot as it was before.
  const int plotWidth = plot.Width();
  const int plotHeight = plot.Height();
  if (FResizeChart) {
    switch (FAlignment) {
    case TLegendAlignment::laLeft:
      plot.Left = FLegendBox.Right;
      break;
    case TLegendAlignment::laRight:
      plot.Right = FLegendBox.Left;
      break;
    case TLegendAlignment::laTop:
      // A top legend also gives up its shadow, which lies below the box.
      plot.Top = FLegendBox.Bottom + FShadowSize;
      break;
    case TLegendAlignment::laBottom:
      plot.Bottom = FLegendBox.Top;
      break;
    }
  }
  // Example: a plot 400 wide gets a gap of 12 and a plot 250 high a gap of 10, unless a margin is
  // set.
  const int h = FHorizMargin != 0 ? FHorizMargin : MulDiv(3, plotWidth, 100);
  const int v = FVertMargin != 0 ? FVertMargin : MulDiv(4, plotHeight, 100);
  switch (FAlignment) {
  case TLegendAlignment::laLeft:
    plot.Left += h;
    break;
  case TLegendAlignment::laRight:
    plot.Right -= h;
    break;
  case TLegendAlignment::laTop:
    plot.Top += v;
    break;
  case TLegendAlignment::laBottom:
    plot.Bottom -= v;
    break;
  }
  // Called once the plot rectangle is final.
  FChart.RecalcWidthHeight();
}

void TChartLegend::PaintBox(TKivCanvas3D& canvas)
{
  // The frame is drawn outside FLegendBox, so the rectangle grows by the frame width on every side
  // while the shadow stays measured from the unframed box.
  TRect r = FLegendBox;
  int e;  // how far the shadow reaches past the box's right and bottom
  ApplyChartPen(canvas, FFrame);
  if (FFrame.Visible()) {
    // A frame left at clDefault is drawn black.
    if (FFrame.Color() == clDefault)
      canvas.Pen().SetColor(clBlack);
    const int fw = FFrame.Width();
    r = TRect{r.Left - fw, r.Top - fw, r.Right + fw, r.Bottom + fw};
    // Example: frame width 1 and shadow 3 give e = 4; without a frame, e = 2.
    e = FShadowSize + fw + (fw - 1) / 2;
  } else {
    e = FShadowSize - 1;
  }
  canvas.Brush().SetStyle(TBrushStyle::Solid);
  if (FShadowSize > 0) {
    canvas.Brush().SetColor(FShadowColor);
    canvas.FillRect(TRect{FLegendBox.Left + FShadowSize, FLegendBox.Top + FShadowSize, FLegendBox.Right + e,
                          FLegendBox.Bottom + e});
  }
  canvas.Brush().Assign(FBrush);
  // A patterned brush paints its pattern over the legend colour as an opaque background; a solid
  // brush is recoloured to the legend colour instead of keeping its own.
  if (FBrush.Style() != TBrushStyle::Solid) {
    canvas.ApplyBackColor(FColor);
    canvas.ApplyBackMode(TBackMode::Opaque);
  } else {
    canvas.Brush().SetColor(FColor);
  }
  // Drawn after the shadow so the box covers the shadow's top-left part.
  canvas.RectangleOf(r);
}

void TChartLegend::DrawItem(TKivCanvas3D& canvas, int index, int position, int textWidth)
{
  // Positions beyond the item count from this paint draw nothing.
  if (position >= FItemCount)
    return;
  canvas.Brush().SetColor(FColor);
  canvas.Brush().SetStyle(TBrushStyle::Solid);
  int x = FTextX;
  int y;
  if (Beside()) {
    y = FLegendBox.Top + 1 + FRowHeight * position;
  } else {
    // Example with 3 columns: position 5 lies in row 1, column 2, so x moves right by two column
    // steps.
    y = FLegendBox.Top + 1 + (position / FColumns) * FRowHeight;
    x = FTextX + (position % FColumns) * (textWidth + FSymbolWidth + 4);
  }
  // The symbol rectangle below is built from x and y after this call.
  if (FChart.OnGetLegendPos)
    FChart.OnGetLegendPos(index, x, y, FSymbolX);

  // A clear brush keeps the text from painting a background block over the box.
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  const std::string text = ItemText(index);
  // The symbol ends 4 pixels left of the text and is inset 2 pixels from the row's top and bottom.
  const TRect symbol{x - 4 - FSymbolWidth, y + 2, x - 4, y + FRowHeight - 2};
  // An empty text draws neither text nor symbol.
  if (!text.empty()) {
    canvas.TextAt(x, y, text);
    TChartSeries* series = nullptr;
    int valueIndex = -1;
    // In lsValues the index is a point of the first active series; otherwise the series is found
    // by listed index and gets -1 as its value index.
    if (EffectiveStyle() == TLegendStyle::lsValues) {
      series = FirstActiveSeries();
      valueIndex = index;
    } else {
      series = ListedSeries(index);
    }
    if (series) {
      series->DrawLegend(valueIndex, symbol);
    } else {
      // A text from OnGetLegendText with no series behind it.
      canvas.Brush().SetColor(clWhite);
      canvas.Brush().SetStyle(TBrushStyle::Solid);
      canvas.RectangleOf(symbol);
    }
  }

  // The first position gets no line, so lines fall only between items.
  if (position > 0 && FDividingLines.Visible()) {
    canvas.Pen().Assign(FDividingLines);
    canvas.ApplyBackMode(TBackMode::Transparent);
    if (Beside())
      canvas.HorizontalLine(FLegendBox.Left, FLegendBox.Right, y);
    else
      canvas.VerticalLine(symbol.Left - 4, FLegendBox.Top, FLegendBox.Bottom);
  }
}

int TChartLegend::RowAt(int x, int y) const
{
  const TRect& box = FLegendBox;
  // Right and bottom edges are exclusive; with no rows nothing is hit.
  if (x < box.Left || x >= box.Right || y < box.Top || y >= box.Bottom || FRows <= 0)
    return -1;
  const auto rowIn = [&](int rowHeight) {
    for (int row = 0; row < FRows; ++row) {
      const int top = box.Top + row * rowHeight + 1;
      // Both ends are inclusive, so a y on a shared border matches the upper row first.
      if (y >= top && y <= top + rowHeight)
        return row;
    }
    return -1;
  };
  if (Beside())
    return rowIn(box.Height() / FRows);
  if (FColumns <= 0)
    return -1;
  const int columnWidth = box.Width() / FColumns;
  for (int column = 0; column < FColumns; ++column) {
    const int left = box.Left + column * columnWidth + 1;
    if (x < left || x > left + columnWidth)
      continue;
    // Rows of text height here, not of the box divided.
    if (const int row = rowIn(FRowHeight); row != -1)
      return column + row * FColumns;
  }
  return -1;
}
