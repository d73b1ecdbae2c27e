#pragma once
// Text lines above (Title) or below (Foot) the plot area. Drawing one takes its room from the
// chart's PlotRect.

#include <string>
#include <vector>

#include "chart/ChartBrush.h"
#include "chart/ChartFontObject.h"
#include "chart/ChartPen.h"
#include "chart/Geometry.h"

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

class TCustomAxisPanel;

class TChartTitle : public TChartFontObject {
public:
  TChartTitle(TCustomAxisPanel& chart, bool isFoot);

  bool IsFoot() const { return FIsFoot; }
  const std::vector<std::string>& Text() const { return FText; }
  void SetText(const std::vector<std::string>& value);
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TChartBrush& Brush() { return FBrush; }
  const TChartBrush& Brush() const { return FBrush; }
  TChartHiddenPen& Frame() { return FFrame; }
  const TChartHiddenPen& Frame() const { return FFrame; }
  bool AdjustFrame() const { return FAdjustFrame; }
  void SetAdjustFrame(bool value);

  // Draws the lines (when visible) and moves the chart's PlotRect edge past them.
  void Draw();
  // The box of the last Draw; empty before.
  const TRect& TitleRect() const { return FTitleRect; }
  bool Clicked(int x, int y) const;

private:
  TCustomAxisPanel& FChart;
  bool FIsFoot;
  std::vector<std::string> FText;
  bool FVisible = true;
  TAlignment FAlignment = TAlignment::taCenter;
  TColor FColor = clDefault;
  TChartBrush FBrush;
  TChartHiddenPen FFrame;
  bool FAdjustFrame = true;
  TRect FTitleRect;
};
