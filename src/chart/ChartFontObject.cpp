#include "chart/ChartFontObject.h"

void SetDefaultChartFont(TFont& font)
{
  font.SetName("Arial");
  font.SetSize(8);
  font.SetColor(clBlack);
  font.SetStyle(0);
}

TChartFontObject::TChartFontObject(std::function<void()> onChange) : FOnChange(std::move(onChange))
{
  SetDefaultChartFont(FFont);
  FFont.OnChange = FOnChange;
}
