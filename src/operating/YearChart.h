#pragma once
// The year at a glance: the path's MUF as a grid of coloured cells, the months down the side
// and the UTC hours along the bottom, with a colour bar in MHz, the title lines and the axis
// captions. Laid out first, through the canvas's measuring, then drawn from the layout.

#include <optional>
#include <string>
#include <vector>

#include "base/FormatSettings.h"
#include "chart/Colors.h"
#include "chart/DrawingDevice.h"
#include "chart/Geometry.h"
#include "chart/KivCanvas.h"
#include "operating/GridPicture.h"
#include "operating/YearTable.h"

// The colours span Low to High MHz; the bar is labelled every Step, with Decimals places.
struct TColorScale {
  double Low = 0;
  double High = 1;
  double Step = 1;
  int Decimals = 0;
};

// Round bounds around the values with about maxLabels labels (at least 2) between them.
TColorScale ChooseColorScale(double lowest, double highest, int maxLabels);

// The ramp at t = 0..1 (clamped): dark violet through blue and green to yellow, with steps of
// even lightness.
TColor RampColor(double t);

// Black or white, whichever stands out more against the colour.
TColor TextColorOn(TColor background);

struct TYearLayout {
  int TitleFont = 0;
  int SubtitleFont = 0;
  int LabelFont = 0;
  int CaptionFont = 0;
  int CellFont = 0;  // 0: the values do not fit in the cells
  std::optional<TPlacedText> Title, Subtitle;
  std::optional<TPlacedText> HourCaption, MonthCaption, BarCaption;
  std::vector<TPlacedText> HourLabels, MonthLabels, BarLabels;
  TRect Grid;  // 24 by 12 cells of CellWidth by CellHeight
  int CellWidth = 0;
  int CellHeight = 0;
  TRect Bar;
  TColorScale Scale;
};

TYearLayout LayOutYearChart(TKivCanvas& canvas, int width, int height, const TMonthHours& muf,
                            const TYearCaptions& captions, const TFormatSettings& settings);

// The picture on the device, whose size it fills.
void DrawYearChart(TDrawingDevice& device, int width, int height, const TMonthHours& muf,
                   const TYearCaptions& captions, const TFormatSettings& settings);

// A cell's value as written in it: one decimal, the settings' separator.
std::string CellText(double muf, const TFormatSettings& settings);
