#pragma once
// What one run of the Calculate command gave, with the inputs as the model took them: what the
// reports, the pictures' captions and the band table are made from.

#include <array>
#include <string>

#include "model/MainView.h"

struct TPathResults {
  // As the window shows them: distance, azimuth from destination, azimuth from source, hops.
  std::array<std::string, 4> Texts;
  double DistanceKm = 0;
  double AzimuthFromDest = 0;
  double AzimuthFromSource = 0;
  int Hops = 0;
  THourValues Muf{};  // as the model keeps them: index k is UTC hour k + 1
  THourValues Luf{};
  // The inputs as the model took them; longitudes west positive.
  double DestLat = 0, DestLon = 0;
  double SourceLat = 0, SourceLon = 0;
  double Flux = 0;
  double SunspotNumber = 0;
  int Month = 1;  // 1 to 12: the month the model's seasons stand for
};

// The results of the run just made on this thread, all from the model's state: the curves and
// texts it showed, the path's figures, the inputs as it took them, and the flux as the run read
// fluxText (the model keeps only the sunspot number made from it).
TPathResults RunResults(const std::string& fluxText);
