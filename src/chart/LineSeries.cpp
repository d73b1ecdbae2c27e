#include "chart/LineSeries.h"

#include <algorithm>
#include <cstdlib>

#include "chart/KivCanvas3D.h"
#include "chart/PropertyChange.h"

namespace {

// Devices take 16-bit coordinates; a point beyond them is left out rather than wrapped around.
constexpr int ScreenLimit = 32766;

bool OffScreen(int x, int y) { return x < -ScreenLimit || x > ScreenLimit || y < -ScreenLimit || y > ScreenLimit; }

}  // namespace

TCustomSeries::TCustomSeries()
    : FPointer(*this), FLinePen([this] { RequestRepaint(); }), FAreaLinesPen([this] { RequestRepaint(); })
{
  // The first point beyond the right edge stays in range, so that the line runs to the edge.
  FKeepEdgePoint = true;
}

TLineSeries::TLineSeries()
{
  FDrawsLine = true;
  FSinglePointAllowed = false;
  Pointer().SetVisible(false);
}

// --- Properties ---

void TCustomSeries::SetLineBrush(TBrushStyle value)
{
  if (ChangeValue(FLineBrush, value))
    RequestRepaint();
}

void TCustomSeries::SetLineHeight(int value)
{
  if (ChangeValue(FLineHeight, ClampPixelSize(value)))
    RequestRepaint();
}

void TCustomSeries::SetStairs(bool value)
{
  if (ChangeValue(FStairs, value))
    RequestRepaint();
}

void TCustomSeries::SetInvertedStairs(bool value)
{
  if (ChangeValue(FInvertedStairs, value))
    RequestRepaint();
}

void TCustomSeries::SetDark3D(bool value)
{
  if (ChangeValue(FDark3D, value))
    RequestRepaint();
}

void TCustomSeries::SetAreaColor(TColor value)
{
  if (ChangeValue(FAreaColor, value))
    RequestRepaint();
}

void TCustomSeries::SetClickableLine(bool value)
{
  if (ChangeValue(FClickableLine, value))
    RequestRepaint();
}

// --- Drawing ---

void TCustomSeries::DrawPoint(int index)
{
  const TColor color = PointColor(index);
  const int x = PointScreenX(index);
  const int y = PointScreenY(index);
  // Nothing of an earlier drawing may start this one's line, even when this point is skipped.
  if (index == FirstVisible())
    FHasStart = false;
  if (OffScreen(x, y)) {
    FPrevColor = color;
    return;
  }
  TKivCanvas3D& canvas = ParentChart()->Canvas();
  canvas.Pen().SetColor(clBlack);
  canvas.Brush().SetColor(color);
  // After a null point, and until this drawing has drawn a point, the line starts afresh here.
  if (FPrevColor == clNone || !FHasStart) {
    FPrevX = x;
    FPrevY = y;
  }
  const bool isLast = index == LastVisible();

  if (index == FirstVisible()) {
    if (index > 0) {
      // The point before the range is off the plot: run the line in from the plot's edge, at the
      // height the segment between the two points has there.
      const TSeriesAxis& horizAxis = *ActiveHorizAxis();
      const TRect plot = ParentChart()->PlotRect();
      FPrevX = horizAxis.Inverted() ? plot.Right : plot.Left;
      const double x0 = PointX(index - 1);
      const double dx = PointX(index) - x0;
      if (FStairs || dx == 0) {
        FPrevY = PointScreenY(index - 1);
      } else {
        const double edge = horizAxis.PixelToValue(FPrevX);
        const double y0 = PointY(index - 1);
        FPrevY = ActiveVertAxis()->ValueToPixel((PointY(index) - y0) * (edge - x0) / dx + y0);
      }
      if (!IsNullPoint(index - 1))
        DrawSegment(x, y, color, index, isLast, false);
    }
    if (isLast && FPointer.Visible() && color != clNone)
      DrawPointer(x, y, color, index);
  } else {
    DrawSegment(x, y, color, index, isLast, true);
  }
  FPrevX = x;
  FPrevY = y;
  FPrevColor = color;
  FHasStart = color != clNone;
}

void TCustomSeries::DrawSegment(int x, int y, TColor color, int index, bool isLast, bool withPointers)
{
  if ((x == FPrevX && y == FPrevY) || color == clNone)
    return;
  TKivCanvas3D& canvas = ParentChart()->Canvas();
  if (FDrawsLine) {
    PrepareLinePen(color);
    if (!FStairs) {
      canvas.Line(FPrevX, FPrevY, x, y);
    } else if (FInvertedStairs) {
      canvas.VerticalLine(FPrevX, FPrevY, y);
      canvas.LineTo(x, y);
    } else {
      canvas.HorizontalLine(FPrevX, x, FPrevY);
      canvas.LineTo(x, y);
    }
  }
  // Markers after the lines that touch them, so that they lie on top.
  if (withPointers && FPointer.Visible()) {
    if (FPrevColor != clNone)
      DrawPointer(FPrevX, FPrevY, FPrevColor, index - 1);
    if (isLast)
      DrawPointer(x, y, color, index);
  }
}

void TCustomSeries::PrepareLinePen(TColor color)
{
  TKivCanvas3D& canvas = ParentChart()->Canvas();
  ApplyChartPen(canvas, FLinePen);
  AdjustPrintPen(canvas.Pen(), ParentChart()->Printing());
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  canvas.Pen().SetColor(color);
}

TSeriesPointerStyle TCustomSeries::PointerStyle(int index)
{
  return OnGetPointerStyle && index >= 0 ? OnGetPointerStyle(*this, index) : FPointer.Style();
}

void TCustomSeries::DrawPointer(int x, int y, TColor color, int index)
{
  FPointer.Draw(ParentChart()->Canvas(), x, y, color, PointerStyle(index));
}

// --- Margins ---

void TCustomSeries::CalcHorizMargins(int& left, int& right) const
{
  left = right = 0;
  if (FPointer.Visible() && FPointer.InflateMargins())
    left = right = FPointer.HorizSize() + 1;
  // Stair runs lie on the points' own rows and columns; a wide pen needs room at the plot's edges.
  if (FStairs && FDrawsLine) {
    left = std::max(left, FLinePen.Width());
    right = std::max(right, FLinePen.Width());
  }
}

void TCustomSeries::CalcVerticalMargins(int& top, int& bottom) const
{
  top = bottom = 0;
  if (FPointer.Visible() && FPointer.InflateMargins())
    top = bottom = FPointer.VertSize() + 1;
  if (FStairs && FDrawsLine) {
    top = std::max(top, FLinePen.Width());
    bottom = std::max(bottom, FLinePen.Width() + 1);
  }
  if (FLineHeight > 0 && !FDrawsArea)
    bottom = std::max(bottom, FLineHeight);
}

// --- Legend ---

void TCustomSeries::PrepareLegendCanvas(int /*valueIndex*/, TColor& /*backColor*/, TBrushStyle& style)
{
  ApplyChartPen(ParentChart()->Canvas(), FLinePen);
  style = FLineBrush;
}

void TCustomSeries::DrawLegendShape(int valueIndex, const TRect& rect)
{
  const TColor color = valueIndex == -1 ? SeriesColor() : PointColor(valueIndex);
  TKivCanvas3D& canvas = ParentChart()->Canvas();
  auto line = [&] {
    PrepareLinePen(color);
    canvas.HorizontalLine(rect.Left, rect.Right, (rect.Top + rect.Bottom) / 2);
  };
  if (FPointer.Visible()) {
    if (FDrawsLine)
      line();
    FPointer.DrawLegendShape(canvas, rect, color, PointerStyle(valueIndex));
  } else if (FDrawsLine && !FDrawsArea) {
    line();
  } else {
    TChartSeries::DrawLegendShape(valueIndex, rect);
  }
}

// --- Hit test ---

bool TCustomSeries::OnSegment(int x0, int y0, int x1, int y1, int x, int y) const
{
  if (x < std::min(x0, x1) || x > std::max(x0, x1) || y < std::min(y0, y1) || y > std::max(y0, y1))
    return false;
  // The cross product is the distance from the line times the segment's length, for which the
  // longer of dx and dy stands in.
  const long long dx = x1 - x0, dy = y1 - y0;
  const long long cross = std::llabs((x - x0) * dy - (y - y0) * dx);
  return cross < std::max(std::llabs(dx), std::llabs(dy));
}

int TCustomSeries::Clicked(int x, int y) const
{
  // The visible points are the last frame's: points removed since then are not there to hit.
  const int first = FirstVisible(), last = std::min(LastVisible(), PointCount() - 1);
  if (first < 0 || first > last || !ActiveHorizAxis() || !ActiveVertAxis())
    return -1;
  int x0 = 0, y0 = 0;
  for (int i = first; i <= last; ++i) {
    const int x1 = PointScreenX(i), y1 = PointScreenY(i);
    if ((x == x1 && y == y1) || (FPointer.Visible() && FPointer.Contains(x1, y1, x, y)))
      return i;
    if (i > first && FClickableLine) {
      bool hit;
      if (!FStairs)
        hit = OnSegment(x0, y0, x1, y1, x, y);
      else if (FInvertedStairs)
        hit = OnSegment(x0, y0, x0, y1, x, y) || OnSegment(x0, y1, x1, y1, x, y);
      else
        hit = OnSegment(x0, y0, x1, y0, x, y) || OnSegment(x1, y0, x1, y1, x, y);
      if (hit)
        return i - 1;
    }
    x0 = x1;
    y0 = y1;
  }
  return -1;
}
