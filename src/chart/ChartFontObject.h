#pragma once
// Base of every chart object that owns a font (titles, axis titles, the legend). The font starts
// as the chart's default font and a change of it repaints the chart.

#include <functional>
#include <string>

#include "chart/GraphicObjects.h"

// "Arial", 8 points, black, no style.
void SetDefaultChartFont(TFont& font);

class TChartFontObject {
public:
  explicit TChartFontObject(std::function<void()> onChange);
  TChartFontObject(const TChartFontObject&) = delete;
  TChartFontObject& operator=(const TChartFontObject&) = delete;
  virtual ~TChartFontObject() = default;

  TFont& Font() { return FFont; }
  const TFont& Font() const { return FFont; }

protected:
  // Asks the chart for a repaint.
  void Changed() const
  {
    if (FOnChange)
      FOnChange();
  }
  const std::function<void()>& ChangeHandler() const { return FOnChange; }

private:
  std::function<void()> FOnChange;
  TFont FFont;
};
