#pragma once
// The line-chart control: panel, title and foot, walls, legend, axes and series, drawn in one
// pass through its canvas. See AxisPanel.cpp for the order of a frame.

#include <functional>
#include <memory>

#include "chart/AxisPanel.h"
#include "chart/ChartLegend.h"
#include "chart/ChartSeries.h"
#include "chart/ChartTitle.h"
#include "chart/ChartWall.h"
#include "chart/MouseInput.h"

enum class TChartClickedPartStyle { cpNone, cpLegend, cpAxis, cpSeries, cpTitle, cpFoot, cpChartRect };

struct TChartClickedPart {
  TChartClickedPartStyle Part = TChartClickedPartStyle::cpNone;
  int PointIndex = -1;  // the point of a series, the row of the legend
  TChartSeries* ASeries = nullptr;
  TCustomChartAxis* AAxis = nullptr;
};

class TChart : public TCustomAxisPanel {
public:
  TChart();
  ~TChart() override;

  TChartTitle& Title() { return *FTitle; }
  TChartTitle& Foot() { return *FFoot; }
  TChartWall& BackWall() { return *FBackWall; }
  TChartWall& LeftWall() { return *FLeftWall; }
  TChartWall& BottomWall() { return *FBottomWall; }
  TChartLegend& Legend() { return *FLegend; }
  const TChartLegend& Legend() const { return *FLegend; }

  // The back wall's colour and pen under other names.
  TColor BackColor() const { return FBackWall->Color(); }
  void SetBackColor(TColor value);
  TChartPen& Frame() { return FBackWall->Pen(); }

  // The part of the chart under (x, y) in the last frame.
  TChartClickedPart CalcClickedPart(int x, int y);

  // --- Clicks ---
  // A host calls MouseUp when a button is released over the chart at (x, y). The part there
  // (CalcClickedPart) raises its notification: a series its own click handling, then
  // OnClickSeries; an axis OnClickAxis; the legend OnClickLegend. OnClickBackground takes the
  // plot area and every click no other notification took. With none assigned nothing happens:
  // dragging to zoom or pan is not offered.
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  using TChartClick = std::function<void(TMouseButton button, TShiftState shift, int x, int y)>;
  TChartSeries::TSeriesClick OnClickSeries;
  std::function<void(TCustomChartAxis& axis, TMouseButton button, TShiftState shift, int x, int y)> OnClickAxis;
  TChartClick OnClickLegend;
  TChartClick OnClickBackground;

  bool IsFreeSeriesColor(TColor color) const override;
  int WallSize(const TCustomChartAxis& axis) const override;

protected:
  void DrawTitlesAndLegend() override;
  void DrawWalls() override;

private:
  std::unique_ptr<TChartTitle> FTitle;
  std::unique_ptr<TChartTitle> FFoot;
  std::unique_ptr<TChartWall> FBackWall;
  std::unique_ptr<TChartWall> FLeftWall;
  std::unique_ptr<TChartLegend> FLegend;
  std::unique_ptr<TChartWall> FBottomWall;
};
