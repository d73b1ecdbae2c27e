/*
 * Copies the state of the run just made out of the global Model into a TPathResults. It must be
 * called after the run and before the model changes. Only the flux is re-read, from the text the
 * run used.
 */
#include "operating/PathResults.h"

#include "base/NumberText.h"
#include "model/CheckedMath.h"
#include "model/dAvedEzuz.h"

TPathResults RunResults(const std::string& fluxText)
{
  TPathResults results;
  for (int i = 0; i < 4; ++i)
    results.Texts[i] = ResultText(static_cast<TResultField>(i));
  results.DistanceKm = Model.PathDistance;
  results.AzimuthFromDest = Model.AzimuthFromDest;
  results.AzimuthFromSource = Model.AzimuthFromSource;
  results.Hops = ShownHopCount();
  results.Muf = Model.MufByHour;
  results.Luf = Model.LufByHour;
  results.DestLat = Model.DestLat;
  results.DestLon = Model.DestLon;
  results.SourceLat = Model.SourceLat;
  results.SourceLon = Model.SourceLon;
  results.SunspotNumber = Model.SunspotNumber;
  // The model takes any whole month; its seasons repeat every 12, so 13 is January, 0 December.
  const auto month = static_cast<long long>(Model.Month);
  // Folds any month into 1..12: 13 gives (12 % 12 + 12) % 12 + 1 = 1; 0 gives (-1 % 12 + 12) % 12
  // + 1 = 12; -12 also gives 12.
  results.Month = static_cast<int>(((month - 1) % 12 + 12) % 12 + 1);
  results.Flux = StoreDouble(TextToReal(fluxText));
  return results;
}
