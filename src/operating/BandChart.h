#pragma once
// The band openings of one run at a glance: a grid of the bands, the highest frequency at the
// top, by UTC hour, 00 to 23 across, each cell coloured by the band's state at that hour; with
// a title and a key to the colours. Laid out first, through the canvas's measuring, then drawn
// from the layout.

#include <optional>
#include <string>
#include <vector>

#include "base/FormatSettings.h"
#include "chart/Colors.h"
#include "chart/DrawingDevice.h"
#include "chart/Geometry.h"
#include "chart/KivCanvas.h"
#include "operating/BandOpenings.h"
#include "operating/GridPicture.h"
#include "operating/PathResults.h"

// The band picture's size unless --size gives another.
constexpr int BandPictureWidth = 900;
constexpr int BandPictureHeight = 360;

// Closed light grey, marginal amber, open blue: told apart by colour-blind eyes, and in grey
// as light, mid and dark.
TColor BandStateColor(TBandState state);

// The title as alternatives from the fullest to the shortest, the picture taking the first
// that fits its width: the ends by their locators, the month and the flux.
std::vector<std::string> BandTitles(const TPathResults& path, const TFormatSettings& settings);

// A state's colour in the key, with what it means beside it.
struct TBandKeyEntry {
  TBandState State = TBandState::Closed;
  TRect Swatch;
  TPlacedText Text;
};

struct TBandLayout {
  int TitleFont = 0;
  int LabelFont = 0;
  int CaptionFont = 0;
  std::optional<TPlacedText> Title, HourCaption;
  std::vector<TPlacedText> HourLabels, BandLabels;
  std::vector<TBandKeyEntry> Key;  // empty: no room for it
  TRect Grid;                      // 24 columns of CellWidth, a row of CellHeight per band
  int CellWidth = 0;
  int CellHeight = 0;
};

TBandLayout LayOutBandChart(TKivCanvas& canvas, int width, int height, const TBandOpenings& openings,
                            const std::vector<std::string>& titles, const TFormatSettings& settings);

// The picture on the device, whose size it fills.
void DrawBandChart(TDrawingDevice& device, int width, int height, const TBandOpenings& openings,
                   const std::vector<std::string>& titles, const TFormatSettings& settings);
