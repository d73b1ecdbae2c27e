// What must hold for every input within the ranges the window's hints name: latitudes -89.9 to
// 89.9, longitudes -180 to 180, flux 60 to 300, months 1 to 12.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>

#include "ModelTestSupport.h"
#include "base/Exceptions.h"

namespace {

// Texts as a user types them, a few decimals each. The ends of the ranges, coincident and
// antipodal ends and shared meridians come up more often than chance would have them.
class THintedInputs {
public:
  explicit THintedInputs(std::uint64_t seed) : FRandom(seed) {}

  TFakeMainView Next()
  {
    const double destLat = Coordinate(89.9);
    const double destLon = Coordinate(180);
    double sourceLat = Coordinate(89.9);
    double sourceLon = Coordinate(180);
    switch (Pick(12)) {
    case 0:  // coincident ends
      sourceLat = destLat;
      sourceLon = destLon;
      break;
    case 1:  // antipodal ends
      sourceLat = -destLat;
      sourceLon = destLon > 0 ? destLon - 180 : destLon + 180;
      break;
    case 2:  // one meridian
      sourceLon = destLon;
      break;
    }
    return TFakeMainView(Text(destLat), Text(destLon), Text(sourceLat), Text(sourceLon),
                         Text(Uniform(60, 300)), std::to_string(Pick(12) + 1));
  }

private:
  double Coordinate(double limit)
  {
    if (Pick(16) == 0)
      return Pick(2) ? limit : -limit;
    return Uniform(-limit, limit);
  }
  static std::string Text(double value)
  {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", value);
    return text;
  }
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(FRandom); }
  double Uniform(double low, double high)
  {
    return std::uniform_real_distribution<double>(low, high)(FRandom);
  }

  std::mt19937_64 FRandom;
};

std::string Describe(const TFakeMainView& view)
{
  const auto text = [&](TInputField field) { return view.Inputs.at(field); };
  return text(TInputField::LatDest) + ", " + text(TInputField::LongDest) + " to " +
         text(TInputField::LatSource) + ", " + text(TInputField::LongSource) + ", flux " +
         text(TInputField::Flux) + ", month " + text(TInputField::Month);
}

TEST(ModelInvariants, HoldForInputsWithinTheHintedRanges)
{
  THintedInputs inputs(77031);
  int completed = 0;
  for (int run = 0; run < 2500; ++run) {
    TFakeMainView view = inputs.Next();
    SCOPED_TRACE(Describe(view));
    TViewScope scope(view);
    try {
      RunCalculation();
    } catch (const ESkyhopError& failure) {
      ADD_FAILURE() << failure.Message();
      continue;
    }
    ++completed;
    ASSERT_EQ(view.Plots.size(), 1u);
    const auto [muf, luf] = view.Plots[0];

    EXPECT_GE(Model.HopCount, 1.0);
    EXPECT_GE(Model.PathDistance, 0.0);
    EXPECT_LE(Model.PathDistance, 19998.0);
    EXPECT_GE(Model.AzimuthFromDest, 0.0);
    EXPECT_LE(Model.AzimuthFromDest, 360.0);
    EXPECT_GE(Model.AzimuthFromSource, 0.0);
    EXPECT_LE(Model.AzimuthFromSource, 360.0);
    for (int k = 0; k < HourPoints; ++k) {
      EXPECT_GT(muf[k], 0.0) << "index " << k;
      EXPECT_GE(luf[k], 2.0) << "index " << k;
    }
    EXPECT_EQ(muf[24], muf[0]);
    EXPECT_EQ(luf[24], luf[0]);

    // The seasons repeat every twelve months.
    const int month = std::stoi(view.Inputs[TInputField::Month]);
    view.Inputs[TInputField::Month] = std::to_string(month + 12);
    RunCalculation();
    ASSERT_EQ(view.Plots.size(), 2u);
    for (int k = 0; k < HourPoints; ++k) {
      EXPECT_REL_NEAR(view.Plots[1].first[k], muf[k], 1e-12) << "index " << k;
      EXPECT_REL_NEAR(view.Plots[1].second[k], luf[k], 1e-12) << "index " << k;
    }
  }
  EXPECT_EQ(completed, 2500);
}

// A path along a meridian at high latitude: rounding once carried a point's longitude term past
// the arc cosine's range, and the run failed with "Invalid floating point operation".
TEST(ModelInvariants, PathAlongAMeridianEndsWithResults)
{
  TFakeMainView view("-70.5048", "138.3", "29.5468", "138.3", "181.2151", "7");
  TViewScope scope(view);
  ASSERT_NO_THROW(RunCalculation());
  EXPECT_NEAR(Model.PathDistance, 111.1 * (29.5468 + 70.5048), 1e-6);
  // Due north from the destination.
  EXPECT_LT(std::min(Model.AzimuthFromDest, 360 - Model.AzimuthFromDest), 1e-3);
}

}  // namespace
