#pragma once
// Base of every chart object that owns a font (titles, axis titles, the legend). The font starts
// as the chart's default font and a change of it repaints the chart.

#include <functional>
#include <string>

#include "chart/GraphicObjects.h"

// What the default chart font takes from the user's settings. Where the user's primary language
// is Japanese, whose texts Arial cannot show, the windowing framework's default font takes its
// place. The platform fills this in at start; until then it holds the framework's initial font.
struct TChartFontLocale {
  bool Japanese = false;
  std::string FrameworkFontName = "MS Sans Serif";
  int FrameworkFontHeight = -11;  // pixels, as TFont::Height, at the screen's resolution
  int ScreenPixelsPerInch = 96;   // vertical
};

// Read by every new chart font.
extern TChartFontLocale ChartFontLocale;

// "Arial", 8 points, black, no style; in Japanese the framework's font name, and its height as
// points at the screen's resolution.
void SetDefaultChartFont(TFont& font, const TChartFontLocale& locale = ChartFontLocale);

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
