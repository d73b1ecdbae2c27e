#pragma once
// Series drawn point by point (TCustomSeries) and the line series: each visible point is joined
// to the one before by a segment in its colour, with an optional marker at every point. Flat only.
//
// One drawing, run by the chart: DrawAllValues -> DrawPoint(FirstVisible .. LastVisible), each
// drawing the segment from (PrevX, PrevY) to its own pixel, then moving PrevX, PrevY there.

#include <functional>

#include "chart/ChartPen.h"
#include "chart/ChartSeries.h"
#include "chart/SeriesPointer.h"

class TCustomSeries : public TChartSeries {
public:
  TCustomSeries();

  TSeriesPointer& Pointer() { return FPointer; }
  const TSeriesPointer& Pointer() const { return FPointer; }
  TChartPen& LinePen() { return FLinePen; }
  const TChartPen& LinePen() const { return FLinePen; }
  TBrushStyle LineBrush() const { return FLineBrush; }
  void SetLineBrush(TBrushStyle value);
  int LineHeight() const { return FLineHeight; }
  void SetLineHeight(int value);  // within +-MaxPixelSize
  bool Stairs() const { return FStairs; }
  void SetStairs(bool value);
  bool InvertedStairs() const { return FInvertedStairs; }
  void SetInvertedStairs(bool value);
  bool Dark3D() const { return FDark3D; }
  void SetDark3D(bool value);
  // For area series.
  TChartPen& AreaLinesPen() { return FAreaLinesPen; }
  TColor AreaColor() const { return FAreaColor; }
  void SetAreaColor(TColor value);
  bool DrawsLine() const { return FDrawsLine; }
  bool DrawsArea() const { return FDrawsArea; }
  // Whether a click on a segment counts as a click on the series.
  bool ClickableLine() const { return FClickableLine; }
  void SetClickableLine(bool value);

  // Per-point marker style; Pointer().Style() when unassigned.
  std::function<TSeriesPointerStyle(TCustomSeries& series, int valueIndex)> OnGetPointerStyle;

  // The previous drawn point's pixel and the previous point's colour, carried between DrawPoint calls.
  int PrevX() const { return FPrevX; }
  int PrevY() const { return FPrevY; }
  TColor PrevColor() const { return FPrevColor; }

  void DrawPoint(int index) override;
  void CalcHorizMargins(int& left, int& right) const override;
  void CalcVerticalMargins(int& top, int& bottom) const override;
  // Point index i for its pixel or marker, i - 1 for the segment into point i.
  int Clicked(int x, int y) const override;

protected:
  void PrepareLegendCanvas(int valueIndex, TColor& backColor, TBrushStyle& style) override;
  void DrawLegendShape(int valueIndex, const TRect& rect) override;

  bool FDrawsLine = false;
  bool FDrawsArea = false;

private:
  TSeriesPointerStyle PointerStyle(int index);
  void DrawPointer(int x, int y, TColor color, int index);
  // LinePen on the canvas, in color, with a clear brush.
  void PrepareLinePen(TColor color);
  // The segment from (PrevX, PrevY) to (x, y) in point index's colour.
  void DrawSegment(int x, int y, TColor color, int index, bool isLast, bool withPointers);
  bool OnSegment(int x0, int y0, int x1, int y1, int x, int y) const;

  TSeriesPointer FPointer;
  TChartPen FLinePen;
  TBrushStyle FLineBrush = TBrushStyle::Solid;
  int FLineHeight = 0;
  bool FStairs = false;
  bool FInvertedStairs = false;
  bool FDark3D = true;
  TChartPen FAreaLinesPen;
  TColor FAreaColor = clDefault;
  bool FClickableLine = true;

  int FPrevX = 0;
  int FPrevY = 0;
  TColor FPrevColor = clNone;
  bool FHasStart = false;  // PrevX, PrevY hold a drawn point of the current drawing
};

// A polyline through the points in the series colour; no markers.
class TLineSeries : public TCustomSeries {
public:
  TLineSeries();
};
