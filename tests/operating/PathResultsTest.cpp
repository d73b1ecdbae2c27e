// A run's results as read back from the model's state.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <tuple>
#include <utility>

#include "model/ModelTestSupport.h"
#include "model/dAvedEzuz.h"
#include "operating/PathResults.h"

namespace {

// Under a decimal comma too: the texts are the ones shown, in the settings of the run.
TEST(PathResults, AreWhatTheRunShowedAndTheInputsAsTheModelTookThem)
{
  // Each case is a decimal and a thousands separator, with the source latitude, longitude and
  // expected distance texts written in them. Both cases must read back as the same 47.5 and 122.2,
  // so only the texts change with the separators.
  const std::tuple<char, char, const char*, const char*, const char*> cases[] = {
      {'.', ',', "47.5", "122.2", "16,300"}, {',', '.', "47,5", "122,2", "16.300"}};
  for (const auto& [decimal, thousands, lat, lon, distance] : cases) {
    TFakeMainView view("-28", "-23", lat, lon, "75", "14");
    // The scope lasts the whole loop body, so the calculation and the readback below both work
    // under this case's separators.
    const TViewScope scope(view, decimal, thousands);
    RunCalculation();
    const TPathResults results = RunResults(view.Inputs[TInputField::Flux]);
    ASSERT_EQ(view.Plots.size(), 1u);
    EXPECT_EQ(results.Muf, view.Plots[0].first);
    EXPECT_EQ(results.Luf, view.Plots[0].second);
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(results.Texts[i], view.Results[static_cast<TResultField>(i)]) << i;
    EXPECT_EQ(results.Texts, (std::array<std::string, 4>{distance, "315", "67", "5"}));
    EXPECT_EQ(results.DistanceKm, Model.PathDistance);
    EXPECT_EQ(results.AzimuthFromDest, Model.AzimuthFromDest);
    EXPECT_EQ(results.AzimuthFromSource, Model.AzimuthFromSource);
    EXPECT_EQ(results.Hops, 5);
    EXPECT_EQ(std::make_pair(results.SourceLat, results.SourceLon), std::make_pair(47.5, 122.2));
    EXPECT_EQ(std::make_pair(results.DestLat, results.DestLon), std::make_pair(-28.0, -23.0));
    EXPECT_EQ(results.Flux, 75);
    EXPECT_EQ(results.SunspotNumber, FluxToSunspotNumber(75));
    EXPECT_EQ(results.Month, 2);
  }
}

TEST(PathResults, TheMonthShownIsTheOneTheModelsSeasonsRepeat)
{
  // Shown is ((given - 1) mod 12) + 1 with a non-negative remainder: 13 gives 1, 0 gives 12 and -1
  // gives 11. For 2147483647, 2147483646 mod 12 is 6, plus 1 gives 7, so even the int limits must
  // not overflow.
  const std::pair<double, int> cases[] = {{6, 6},   {12, 12}, {13, 1},          {0, 12},
                                          {-1, 11}, {-12, 12}, {2147483647, 7}, {-2147483648.0, 4}};
  for (const auto& [given, shown] : cases) {
    Model.Month = given;
    EXPECT_EQ(RunResults("75").Month, shown) << given;
  }
}

}  // namespace
