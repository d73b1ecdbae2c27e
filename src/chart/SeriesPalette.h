#pragma once
// The 16-colour series palette and the choice of a free colour for a series joining a chart.

#include <functional>
#include <span>

#include "chart/Colors.h"

constexpr int PaletteSize = 16;

// Entry i mod 16; a negative i counts from the end (-1 is the last entry).
TColor PaletteColor(int index);

// The first palette entry (0..15) that isFree accepts, else PaletteColor(16).
TColor FirstFreePaletteColor(const std::function<bool(TColor)>& isFree);

// A colour is free when no series has it and it is neither the panel nor the back colour.
bool IsFreeSeriesColor(TColor color, std::span<const TColor> seriesColors, TColor panelColor,
                       TColor backColor);

TColor FreeSeriesColor(std::span<const TColor> seriesColors, TColor panelColor, TColor backColor);
