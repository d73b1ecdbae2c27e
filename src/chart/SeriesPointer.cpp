/*
 * Holds the settings of a series' point marker and draws it on the chart's canvas. Each setter
 * stores through ChangeValue and asks the owning series for a repaint only on a real change, and
 * edits to the pen and brush reach the same path through their callbacks. Draw and DrawLegendShape
 * both end in DrawShape, which sets pen and brush and then paints the chosen style within horiz
 * and vert of the centre.
 */
#include "chart/SeriesPointer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "base/Exceptions.h"
#include "chart/ChartSeries.h"
#include "chart/KivCanvas3D.h"
#include "chart/PropertyChange.h"

TSeriesPointer::TSeriesPointer(TChartSeries& owner)
    : FOwner(owner), FPen([this] { Changed(); }), FBrush([this] { Changed(); })
{
}

void TSeriesPointer::Changed() { FOwner.RequestRepaint(); }

void TSeriesPointer::SetVisible(bool value)
{
  if (ChangeValue(FVisible, value))
    Changed();
}

void TSeriesPointer::SetStyle(TSeriesPointerStyle value)
{
  if (ChangeValue(FStyle, value))
    Changed();
}

namespace {

void CheckPointerSize(int value)
{
  if (value < 1)
    throw ChartException("Pointer size must be greater than zero");
}

}  // namespace

void TSeriesPointer::SetHorizSize(int value)
{
  CheckPointerSize(value);
  // The size is checked before it is clamped, so 0 or a negative value throws and leaves the field
  // unchanged, while a large value is clamped by ClampPixelSize, not rejected.
  if (ChangeValue(FHorizSize, ClampPixelSize(value)))
    Changed();
}

void TSeriesPointer::SetVertSize(int value)
{
  CheckPointerSize(value);
  if (ChangeValue(FVertSize, ClampPixelSize(value)))
    Changed();
}

void TSeriesPointer::SetInflateMargins(bool value)
{
  if (ChangeValue(FInflateMargins, value))
    Changed();
}

void TSeriesPointer::SetDark3D(bool value)
{
  if (ChangeValue(FDark3D, value))
    Changed();
}

void TSeriesPointer::SetDraw3D(bool value)
{
  if (ChangeValue(FDraw3D, value))
    Changed();
}

void TSeriesPointer::Draw(TKivCanvas3D& canvas, int x, int y, TColor color, TSeriesPointerStyle style) const
{
  DrawShape(canvas, x, y, FHorizSize, FVertSize, color, style);
}

void TSeriesPointer::DrawLegendShape(TKivCanvas3D& canvas, const TRect& rect, TColor color,
                                     TSeriesPointerStyle style) const
{
  // Half the rect caps each half-size, and the floor of 1 keeps a small legend box from collapsing
  // the marker: a 10x6 rect with size 4 gives horiz 4, vert 3.
  const int horiz = std::max(std::min(FHorizSize, rect.Width() / 2), 1);
  const int vert = std::max(std::min(FVertSize, rect.Height() / 2), 1);
  DrawShape(canvas, (rect.Left + rect.Right) / 2, (rect.Top + rect.Bottom) / 2, horiz, vert, color, style);
}

// The hit box is the whole rectangle at the marker's own sizes, edges included, whatever the
// style.
bool TSeriesPointer::Contains(int pointX, int pointY, int x, int y) const
{
  // Wide, since a click may come from anywhere.
  return std::llabs((long long)x - pointX) <= FHorizSize && std::llabs((long long)y - pointY) <= FVertSize;
}

void TSeriesPointer::DrawShape(TKivCanvas3D& canvas, int x, int y, int horiz, int vert, TColor color,
                               TSeriesPointerStyle style) const
{
  ApplyChartPen(canvas, FPen);
  canvas.Brush().SetColor(color);
  // Only the brush's style comes from FBrush; its colour is always the point's.
  canvas.Brush().SetStyle(FBrush.Style());
  const int left = x - horiz, right = x + horiz, top = y - vert, bottom = y + vert;
  // Lines leave their end point, so each runs one pixel past the marker's edge.
  auto cross = [&] {
    canvas.Line(left, y, right + 1, y);
    canvas.Line(x, top, x, bottom + 1);
  };
  auto diagonalCross = [&] {
    canvas.Line(left, top, right + 1, bottom + 1);
    // This diagonal runs upward, so it ends at top - 1 to pass the corner by one step, as the
    // first does at bottom + 1.
    canvas.Line(left, bottom, right + 1, top - 1);
  };

  using enum TSeriesPointerStyle;
  switch (style) {
  case psRectangle:
    canvas.Rectangle(left, top, right + 1, bottom + 1);
    break;
  case psCircle: {
    // The canvas has no ellipse: a polygon through rounded points of it.
    constexpr int Steps = 24;
    std::vector<TPoint> points;
    for (int k = 0; k < Steps; ++k) {
      const double angle = 2 * std::numbers::pi * k / Steps;
      const TPoint p{x + int(std::lround(horiz * std::cos(angle))), y + int(std::lround(vert * std::sin(angle)))};
      // Small radii round several angles to the same point; skipping a repeat of the previous one
      // keeps consecutive vertices distinct.
      if (points.empty() || !(points.back() == p))
        points.push_back(p);
    }
    canvas.Polygon(points);
    break;
  }
  case psTriangle:
    canvas.Polygon({{left, bottom}, {x, top}, {right, bottom}});
    break;
  case psDownTriangle:
    canvas.Polygon({{left, top}, {right, top}, {x, bottom}});
    break;
  case psDiamond:
    canvas.Polygon({{x, top}, {right, y}, {x, bottom}, {left, y}});
    break;
  // The shapes without a fill show the point's colour in their lines.
  case psCross:
    canvas.Pen().SetColor(color);
    cross();
    break;
  case psDiagCross:
    canvas.Pen().SetColor(color);
    diagonalCross();
    break;
  case psStar:
    canvas.Pen().SetColor(color);
    cross();
    diagonalCross();
    break;
  case psSmallDot:
    canvas.PlotPixel(x, y, color);
    break;
  }
}
