/*
 * Maps any int onto the fixed 16-colour palette and picks the first colour free of every series,
 * the panel and the back wall; with all 16 taken, the choice falls back to entry 0.
 */
#include "chart/SeriesPalette.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<TColor, PaletteSize> Palette = {
    clRed,  clGreen, clYellow, clBlue,   clWhite, clGray,   clFuchsia, clTeal,
    clNavy, clMaroon, clLime,  clOlive, clPurple, clSilver, clAqua,    clBlack,
};

}  // namespace

TColor PaletteColor(int index)
{
  // Adding PaletteSize after the first % keeps negative indices in range: -1 % 16 is -1, plus 16
  // gives 15, the last entry.
  return Palette[((index % PaletteSize) + PaletteSize) % PaletteSize];
}

TColor FirstFreePaletteColor(const std::function<bool(TColor)>& isFree)
{
  for (int i = 0; i < PaletteSize; ++i)
    if (isFree(PaletteColor(i)))
      return PaletteColor(i);
  return PaletteColor(PaletteSize);
}

bool IsFreeSeriesColor(TColor color, std::span<const TColor> seriesColors, TColor panelColor,
                       TColor backColor)
{
  return color != panelColor && color != backColor &&
         std::find(seriesColors.begin(), seriesColors.end(), color) == seriesColors.end();
}

TColor FreeSeriesColor(std::span<const TColor> seriesColors, TColor panelColor, TColor backColor)
{
  return FirstFreePaletteColor(
      [&](TColor c) { return IsFreeSeriesColor(c, seriesColors, panelColor, backColor); });
}
