#pragma once
// The pen of every chart element: a canvas pen that can also be switched off or drawn as
// alternating single pixels. Every change of value is announced to the owner (OnChange).

#include <functional>

#include "chart/GraphicObjects.h"

class TKivCanvas;

class TChartPen : public TPen {
public:
  explicit TChartPen(std::function<void()> onChange = {});

  bool Visible() const { return FVisible; }
  bool SmallDots() const { return FSmallDots; }
  void SetVisible(bool value);
  void SetSmallDots(bool value);

  // Takes Visible and SmallDots too when the source is a chart pen.
  void Assign(const TPen& source) override;

private:
  bool FVisible = true;
  bool FSmallDots = false;
};

// Title frames, the minor grid, legend pens.
class TChartHiddenPen : public TChartPen {
public:
  explicit TChartHiddenPen(std::function<void()> onChange = {});
};

// Axis grid.
class TDottedGrayPen : public TChartPen {
public:
  explicit TDottedGrayPen(std::function<void()> onChange = {});
};

// Axis ticks.
class TDarkGrayPen : public TChartPen {
public:
  explicit TDarkGrayPen(std::function<void()> onChange = {});
};

// Axis lines.
class TChartAxisPen : public TChartPen {
public:
  explicit TChartAxisPen(std::function<void()> onChange = {});
};

// Series mark arrows.
class TChartArrowPen : public TChartPen {
public:
  explicit TChartArrowPen(std::function<void()> onChange = {});
};

// Makes the canvas pen draw as the chart pen: not at all when invisible, alternating pixels for
// small dots of width 1, else with its colour, width, style and mode.
void ApplyChartPen(TKivCanvas& canvas, const TChartPen& pen);

// While printing, a thin pen that is not solid becomes the device's thinnest (width 0).
void AdjustPrintPen(TPen& pen, bool printing);
