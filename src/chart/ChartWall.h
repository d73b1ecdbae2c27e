#pragma once
// A wall of the chart: the back wall frames and fills the plot area; the left and bottom walls
// only show in 3-D.

#include <functional>

#include "chart/ChartBrush.h"
#include "chart/ChartPen.h"

class TChartWall {
public:
  // defaultColor: the colour this wall has unless set (clDefault for the back wall).
  TChartWall(std::function<void()> onChange, TColor defaultColor = clDefault);
  TChartWall(const TChartWall&) = delete;
  TChartWall& operator=(const TChartWall&) = delete;

  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  // Whether Color would be stored with the chart: only when it differs from the wall's default.
  bool IsColorStored() const { return FColor != FDefaultColor; }
  TChartBrush& Brush() { return FBrush; }
  const TChartBrush& Brush() const { return FBrush; }
  TChartPen& Pen() { return FPen; }
  const TChartPen& Pen() const { return FPen; }
  bool Dark3D() const { return FDark3D; }
  void SetDark3D(bool value);
  int Size() const { return FSize; }
  void SetSize(int value);

private:
  std::function<void()> FOnChange;
  TColor FDefaultColor;
  TColor FColor;
  TChartBrush FBrush;
  TChartPen FPen;
  bool FDark3D = true;
  int FSize = 0;
};
