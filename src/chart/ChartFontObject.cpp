/*
 * Fills a font with the chart default chosen by the locale settings, and gives each font object
 * that default before its owner's handler is attached.
 */
#include "chart/ChartFontObject.h"

TChartFontLocale ChartFontLocale;

void SetDefaultChartFont(TFont& font, const TChartFontLocale& locale)
{
  if (locale.Japanese) {
    // A scratch font turns the framework's pixel height into a point size at the screen's
    // resolution.
    TFont framework;
    framework.SetPixelsPerInch(locale.ScreenPixelsPerInch);
    framework.SetHeight(locale.FrameworkFontHeight);
    font.SetName(locale.FrameworkFontName);
    font.SetSize(framework.Size());
  } else {
    font.SetName("Arial");
    font.SetSize(8);
  }
  font.SetColor(clBlack);
  font.SetStyle(0);
}

TChartFontObject::TChartFontObject(std::function<void()> onChange) : FOnChange(std::move(onChange))
{
  SetDefaultChartFont(FFont);
  FFont.OnChange = FOnChange;
}
