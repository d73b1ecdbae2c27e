#pragma once
// The chart's series, axes and paging, and the paint sequence of one frame (InternalDraw).

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/ChartAxis.h"
#include "chart/KivPanel.h"
#include "chart/SeriesOwner.h"

class TChartSeries;

class TCustomAxisPanel : public TCustomKivPanel, public TSeriesOwner {
public:
  TCustomAxisPanel();
  ~TCustomAxisPanel() override;

  // --- Series ---
  // The series in drawing order. The chart does not own them; series outliving it are cut loose.
  const std::vector<TChartSeries*>& SeriesList() const { return FSeriesList; }
  int SeriesCount() const { return int(FSeriesList.size()); }
  // Through the series' parent-chart setter: nothing for a series already listed.
  void AddSeries(TChartSeries& series) override;
  void RemoveSeries(TChartSeries& series) override;
  int CountActiveSeries() const;
  // The first palette colour no series uses (and, with checkBackground, neither the panel's nor
  // the back colour); PaletteColor(0) when all are taken.
  TColor FreeSeriesColor(bool checkBackground) const;

  // --- Axes ---
  TChartAxis* BottomAxis() const override { return FBottomAxis.get(); }
  TChartAxis* TopAxis() const override { return FTopAxis.get(); }
  TChartAxis* LeftAxis() const override { return FLeftAxis.get(); }
  TChartAxis* RightAxis() const override { return FRightAxis.get(); }
  TChartDepthAxis* DepthAxis() const { return FDepthAxis.get(); }
  // Bottom, top, left, right, depth: the order of layout and drawing.
  const std::array<TCustomChartAxis*, 5>& Axes() const { return FAxes; }
  bool AxisVisible() const { return FAxisVisible; }
  void SetAxisVisible(bool value) { Set(FAxisVisible, value); }
  // An active series that uses axes exists.
  bool ActiveSeriesUseAxis() const;
  // Thickness of the wall along the axis; 0 when flat.
  virtual int WallSize(const TCustomChartAxis& axis) const = 0;
  TAxisOnGetLabel OnGetAxisLabel;
  TAxisOnGetNextLabel OnGetNextAxisLabel;

  // --- Paging ---
  int MaxPointsPerPage() const { return FMaxPointsPerPage; }
  void SetMaxPointsPerPage(int value);  // ChartException "MaxPointsPerPage must be >= 0"
  int Page() const { return FPage; }
  void SetPage(int value);  // clamped to 1..NumPages
  bool ScaleLastPage() const { return FScaleLastPage; }
  void SetScaleLastPage(bool value) { Set(FScaleLastPage, value); }
  int NumPages() const;
  // The indexes of the current page's first and last point among count points.
  void PagePointRange(int count, int& first, int& last) const;
  std::function<void()> OnPageChange;

  // --- Drawing switches and hooks ---
  void SetClipPoints(bool value) { Set(FClipPoints, value); }
  bool View3DWalls() const { return FView3DWalls; }
  void SetView3DWalls(bool value) { Set(FView3DWalls, value); }
  std::function<void()> OnBeforeDrawAxes;
  std::function<void()> OnBeforeDrawSeries;
  std::function<void()> OnAfterDraw;
  // Legend hooks: the box, each row's place, each item's text.
  std::function<void(TRect& rect)> OnGetLegendRect;
  std::function<void(int index, int& x, int& y, int& symbolX)> OnGetLegendPos;
  std::function<void(int index, std::string& text)> OnGetLegendText;
  // Canvas brush for a filled area; a patterned brush in the back colour is made visible.
  void SetBrushCanvas(TColor color, TBrushStyle style, TColor backColor);
  void SetLegendBackColor(TColor value) { FLegendBackColor = value; }

  // --- What series ask of the chart ---
  void Invalidate() override { TCustomKivPanel::Invalidate(); }
  bool IsDestroying() const override { return Destroying(); }
  TRect PlotRect() const override { return ChartRect(); }
  bool IsValidDataSource(const TChartSeries& series, const TChartSeries& source) const override;
  TKivCanvas3D& Canvas() override { return TCustomKivPanel::Canvas(); }
  bool ClipPoints() const override { return FClipPoints; }
  int Width3D() const override { return FWidth3D; }
  bool Printing() const override { return TCustomKivPanel::Printing(); }
  TColor PanelColor() const override { return Color(); }
  TColor LegendBackColor() const override { return FLegendBackColor; }

protected:
  void InternalDraw(const TRect& bounds) override;
  // Title, foot and legend, each taking its room from the plot area.
  virtual void DrawTitlesAndLegend() = 0;
  virtual void DrawWalls() = 0;
  // Cuts every series loose; the most derived chart calls it first thing in its destructor.
  void ReleaseSeries();

private:
  void CalcAxisRect();
  void DrawSeries(TChartSeries& series);

  std::vector<TChartSeries*> FSeriesList;
  std::unique_ptr<TChartAxis> FBottomAxis;
  std::unique_ptr<TChartAxis> FTopAxis;
  std::unique_ptr<TChartAxis> FLeftAxis;
  std::unique_ptr<TChartAxis> FRightAxis;
  std::unique_ptr<TChartDepthAxis> FDepthAxis;
  std::array<TCustomChartAxis*, 5> FAxes{};
  bool FAxisVisible = true;
  bool FClipPoints = true;
  bool FView3DWalls = true;
  int FMaxPointsPerPage = 0;
  int FPage = 1;
  bool FScaleLastPage = true;
  int FWidth3D = 0;
  TColor FLegendBackColor = clWhite;
};
