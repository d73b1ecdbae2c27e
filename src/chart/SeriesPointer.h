#pragma once
// The marker a series may draw at each point: a shape inside (x +- HorizSize, y +- VertSize),
// outlined with Pen and filled in the point's colour. Flat only.

#include "chart/ChartBrush.h"
#include "chart/ChartPen.h"
#include "chart/Colors.h"
#include "chart/Geometry.h"

class TChartSeries;
class TKivCanvas3D;

enum class TSeriesPointerStyle {
  psRectangle,
  psCircle,
  psTriangle,
  psDownTriangle,
  psCross,
  psDiagCross,
  psStar,
  psDiamond,
  psSmallDot
};

class TSeriesPointer {
public:
  explicit TSeriesPointer(TChartSeries& owner);
  TSeriesPointer(const TSeriesPointer&) = delete;
  TSeriesPointer& operator=(const TSeriesPointer&) = delete;

  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  TSeriesPointerStyle Style() const { return FStyle; }
  void SetStyle(TSeriesPointerStyle value);
  int HorizSize() const { return FHorizSize; }
  // ChartException "Pointer size must be greater than zero"; at most MaxPixelSize.
  void SetHorizSize(int value);
  int VertSize() const { return FVertSize; }
  void SetVertSize(int value);  // likewise
  bool InflateMargins() const { return FInflateMargins; }
  void SetInflateMargins(bool value);
  bool Dark3D() const { return FDark3D; }
  void SetDark3D(bool value);
  bool Draw3D() const { return FDraw3D; }
  void SetDraw3D(bool value);
  TChartPen& Pen() { return FPen; }
  const TChartPen& Pen() const { return FPen; }
  TChartBrush& Brush() { return FBrush; }
  const TChartBrush& Brush() const { return FBrush; }

  // The marker of one point at (x, y).
  void Draw(TKivCanvas3D& canvas, int x, int y, TColor color, TSeriesPointerStyle style) const;
  // The marker centred in a legend symbol, shrunk to fit it.
  void DrawLegendShape(TKivCanvas3D& canvas, const TRect& rect, TColor color, TSeriesPointerStyle style) const;
  // Whether (x, y) lies on the marker of a point drawn at (pointX, pointY).
  bool Contains(int pointX, int pointY, int x, int y) const;

private:
  void DrawShape(TKivCanvas3D& canvas, int x, int y, int horiz, int vert, TColor color,
                 TSeriesPointerStyle style) const;
  void Changed();

  TChartSeries& FOwner;
  bool FVisible = true;
  TSeriesPointerStyle FStyle = TSeriesPointerStyle::psRectangle;
  int FHorizSize = 4;
  int FVertSize = 4;
  bool FInflateMargins = true;
  bool FDark3D = true;
  bool FDraw3D = true;
  TChartPen FPen;
  TChartBrush FBrush;
};
