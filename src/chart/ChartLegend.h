#pragma once
// The legend: a framed box beside (or above, below) the plot area. With two or more active
// series it has one row per series, a symbol in the series colour and the title; with fewer it
// lists the points of the one series. Draw lays the box out from the chart's panel bounds and
// plot rectangle, paints it, and then takes its room out of the plot rectangle.

#include <string>

#include "chart/ChartBrush.h"
#include "chart/ChartFontObject.h"
#include "chart/ChartPen.h"
#include "chart/Colors.h"
#include "chart/Geometry.h"

enum class TLegendAlignment { laLeft, laRight, laTop, laBottom };
enum class TLegendStyle { lsAuto, lsSeries, lsValues, lsLastValues };
enum class TLegendTextStyle { ltsPlain, ltsLeftValue, ltsRightValue, ltsLeftPercent, ltsRightPercent, ltsXValue };

class TCustomAxisPanel;
class TChartSeries;
class TKivCanvas3D;

class TChartLegend : public TChartFontObject {
public:
  explicit TChartLegend(TCustomAxisPanel& chart);

  // Copies everything but the shadow and the dividing lines.
  void Assign(const TChartLegend& source);

  // --- Properties ---
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  TLegendAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TLegendAlignment value);
  TLegendStyle LegendStyle() const { return FLegendStyle; }
  void SetLegendStyle(TLegendStyle value);
  TLegendTextStyle TextStyle() const { return FTextStyle; }
  void SetTextStyle(TLegendTextStyle value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TChartBrush& Brush() { return FBrush; }
  const TChartBrush& Brush() const { return FBrush; }
  TChartPen& Frame() { return FFrame; }
  const TChartPen& Frame() const { return FFrame; }
  TChartHiddenPen& DividingLines() { return FDividingLines; }
  const TChartHiddenPen& DividingLines() const { return FDividingLines; }
  // Symbol width in percent of the widest text.
  int ColorWidth() const { return FColorWidth; }
  void SetColorWidth(int value);  // LegendException outside 0..100
  // Top of a side legend in percent of the panel height; shift of a top or bottom one.
  int TopPos() const { return FTopPos; }
  void SetTopPos(int value);  // LegendException outside 0..100
  // Limits the rows of top and bottom legends only.
  int MaxNumRows() const { return FMaxNumRows; }
  void SetMaxNumRows(int value);
  int FirstValue() const { return FFirstValue; }
  void SetFirstValue(int value);  // LegendException below 0
  // Gap between box and plot; 0 takes 3 % of the plot width (4 % of its height).
  int HorizMargin() const { return FHorizMargin; }
  void SetHorizMargin(int value);  // within +-MaxPixelSize, like VertMargin and ShadowSize
  int VertMargin() const { return FVertMargin; }
  void SetVertMargin(int value);
  TColor ShadowColor() const { return FShadowColor; }
  void SetShadowColor(TColor value);
  int ShadowSize() const { return FShadowSize; }
  void SetShadowSize(int value);
  // Whether the box takes its room from the plot; the gap is taken either way.
  bool ResizeChart() const { return FResizeChart; }
  void SetResizeChart(bool value);
  // Last item on the top row.
  bool Inverted() const { return FInverted; }
  void SetInverted(bool value);

  // --- Items ---
  // LegendStyle with lsAuto resolved: the points of the series when fewer than two are active.
  TLegendStyle EffectiveStyle() const;
  int LegendItemCount() const;
  // Item index's text as listed (the chart's OnGetLegendText may replace it); empty for none.
  std::string ItemText(int index) const;
  // The widest of n texts from FirstValue on, in the canvas's current font; n = -1 for all.
  int WidestItemText(int n) const;
  // Rows of rowHeight that fit below top (columns of that width right of top for top and
  // bottom legends), at most LegendItemCount.
  int MaxRows(int top, int rowHeight) const;

  // --- Painting ---
  // Lays out and paints the legend, then takes its room out of the chart's plot rectangle.
  void Draw();
  // The row position (not the item) under (x, y) in the last paint, or -1.
  int RowAt(int x, int y) const;

  // Layout of the last paint.
  const TRect& LegendBox() const { return FLegendBox; }
  int Rows() const { return FRows; }
  int Columns() const { return FColumns; }
  int SymbolWidth() const { return FSymbolWidth; }

private:
  bool Beside() const { return FAlignment == TLegendAlignment::laLeft || FAlignment == TLegendAlignment::laRight; }
  // The index-th series that is active and shown in the legend.
  TChartSeries* ListedSeries(int index) const;
  TChartSeries* FirstActiveSeries() const;
  // Point index of series as TextStyle composes it.
  std::string PointText(TChartSeries& series, int index) const;
  void PaintBox(TKivCanvas3D& canvas);
  void DrawItem(TKivCanvas3D& canvas, int index, int position, int textWidth);

  TCustomAxisPanel& FChart;
  bool FVisible = true;
  TLegendAlignment FAlignment = TLegendAlignment::laRight;
  TLegendStyle FLegendStyle = TLegendStyle::lsAuto;
  TLegendTextStyle FTextStyle = TLegendTextStyle::ltsLeftValue;
  TColor FColor = clWhite;
  TChartBrush FBrush;
  TChartPen FFrame;
  TChartHiddenPen FDividingLines;
  int FColorWidth = 12;
  int FTopPos = 10;
  int FMaxNumRows = 10;
  int FFirstValue = 0;
  int FHorizMargin = 0;
  int FVertMargin = 0;
  TColor FShadowColor = clBlack;
  int FShadowSize = 3;
  bool FResizeChart = true;
  bool FInverted = false;

  // Kept from the last paint.
  TRect FLegendBox;
  int FRows = 0;
  int FColumns = 0;
  int FSymbolWidth = 0;
  int FRowHeight = 0;
  // Only meaningful during a paint.
  int FItemCount = 0;
  int FTextX = 0;
  int FSymbolX = 0;
};
