// ComputeHours locates each point once, in hour 1, and reuses its place for the later hours. It
// must leave exactly what locating every point every hour leaves: the same bits in every field,
// and the same fault, raised at the same operation, for inputs that fault.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "ModelTestSupport.h"
#include "ReferenceSweep.h"
#include "base/Exceptions.h"

namespace {

// The scalar fields up to Hour are doubles without gaps, so they compare as one block.
static_assert(std::is_standard_layout_v<TModelState>);
static_assert(offsetof(TModelState, Hour) % sizeof(double) == 0);

struct TOutcome {
  TModelState State;
  std::string Fault;  // class and message; empty when the sweep ran through
};

template <class TSweep>
TOutcome SweepFrom(const TModelState& start, TSweep sweep)
{
  Model = start;
  TOutcome outcome;
  try {
    sweep();
  } catch (const ESkyhopError& error) {
    outcome.Fault = std::string(typeid(error).name()) + ": " + error.Message();
  }
  outcome.State = Model;
  return outcome;
}

// Index of the first double field whose bits differ, or -1.
int FirstDifferentField(const TModelState& a, const TModelState& b)
{
  const std::size_t count = offsetof(TModelState, Hour) / sizeof(double);
  const auto* left = reinterpret_cast<const unsigned char*>(&a);
  const auto* right = reinterpret_cast<const unsigned char*>(&b);
  for (std::size_t k = 0; k < count; ++k)
    if (std::memcmp(left + k * sizeof(double), right + k * sizeof(double), sizeof(double)) != 0)
      return static_cast<int>(k);
  return -1;
}

void ExpectSameOutcome(const TOutcome& actual, const TOutcome& expected)
{
  EXPECT_EQ(actual.Fault, expected.Fault);
  EXPECT_EQ(FirstDifferentField(actual.State, expected.State), -1);
  EXPECT_EQ(actual.State.Hour, expected.State.Hour);
  EXPECT_EQ(std::memcmp(actual.State.MufByHour.data(), expected.State.MufByHour.data(),
                        sizeof(double) * HourPoints),
            0);
  EXPECT_EQ(std::memcmp(actual.State.LufByHour.data(), expected.State.LufByHour.data(),
                        sizeof(double) * HourPoints),
            0);
}

// Inputs across the ranges of the window's hints and well beyond them: poles, latitudes and
// longitudes of any size, fluxes that put the layer below the earth's centre or overflow, any
// month.
class TInputSource {
public:
  explicit TInputSource(std::uint64_t seed) : FRandom(seed) {}

  double Latitude()
  {
    switch (Pick(10)) {
    case 0: return Pick(2) ? 90 : -90;
    case 1: return (Pick(2) ? 1 : -1) * (90 - Uniform(0, 1e-9));
    case 2: return Uniform(-1000, 1000);
    default: return Uniform(-89.9, 89.9);
    }
  }
  double Longitude(double other)
  {
    switch (Pick(10)) {
    case 0: return other;  // the same meridian
    case 1: return Pick(2) ? 180 : -180;
    case 2: return Uniform(-1000, 1000);
    default: return Uniform(-180, 180);
    }
  }
  double Flux()
  {
    switch (Pick(12)) {
    case 0: return Uniform(-2000, -772);             // layer below the earth's centre
    case 1: return Uniform(-100, 60);                // a low layer: many hops
    case 2: return std::pow(10.0, Uniform(3, 110));  // up to overflow
    default: return Uniform(60, 300);
    }
  }
  double Month()
  {
    switch (Pick(8)) {
    case 0: return static_cast<double>(static_cast<std::int32_t>(FRandom()));
    case 1: return static_cast<double>(Pick(25)) - 12;
    default: return static_cast<double>(Pick(12) + 1);
    }
  }
  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(FRandom); }

private:
  double Uniform(double low, double high)
  {
    return std::uniform_real_distribution<double>(low, high)(FRandom);
  }

  std::mt19937_64 FRandom;
};

// Moves the destination along its parallel until the point at the position lies exactly on
// longitude 45, where the equator-offset term divides by zero, if a double gets it there. A
// point's longitude offset does not depend on the destination's longitude.
void PutPointOnLongitude45(double position)
{
  Model.PointPosition = position;
  LocatePoint();
  double lon = 45 - Model.PointLonOffset;
  for (int attempt = 0; attempt < 4; ++attempt) {
    Model.DestLon = lon;
    LocatePoint();
    if (Model.PointLon == 45)
      return;
    lon = std::nextafter(lon, Model.PointLon > 45 ? -INFINITY : INFINITY);
  }
}

TEST(ComputeHours, PlacesFromHourOneGiveTheSameBitsAndFaultsAsLocatingEveryHour)
{
  TInputSource source(20240611);
  int ranThrough = 0, zeroDivide = 0, overflow = 0;
  for (int run = 0; run < 3000; ++run) {
    ResetModel();
    Model.DestLat = source.Latitude();
    Model.DestLon = source.Longitude(0);
    Model.SourceLat = source.Latitude();
    Model.SourceLon = source.Longitude(Model.DestLon);
    const double flux = source.Flux();
    Model.Month = source.Month();
    try {
      Model.SunspotNumber = FluxToSunspotNumber(flux);
      ComputePath();
      ComputeSourceAzimuth();
      // Now and then one of the two control points sits on the singular longitude.
      if (source.Pick(6) == 0)
        PutPointOnLongitude45(source.Pick(2) ? 0.5 : Model.HopCount - 0.5);
    } catch (const ESkyhopError&) {
      continue;  // the sweep never starts
    }
    const TModelState start = Model;

    SCOPED_TRACE(testing::Message()
                 << "run " << run << ": " << start.DestLat << ", " << start.DestLon << " to "
                 << start.SourceLat << ", " << start.SourceLon << ", flux " << flux << ", month "
                 << start.Month);
    const TOutcome expected = SweepFrom(start, ReferenceComputeHours);
    const TOutcome actual = SweepFrom(start, ComputeHours);
    ExpectSameOutcome(actual, expected);

    const std::string& fault = expected.Fault;
    ranThrough += fault.empty();
    zeroDivide += fault.find("division by zero") != std::string::npos;
    overflow += fault.find("overflow") != std::string::npos;
  }
  // The inputs reach the sweep's faults, not only clean runs. (Its invalid operations came from
  // rounding on meridian paths, which no longer faults.)
  EXPECT_GT(ranThrough, 1000);
  EXPECT_GT(zeroDivide, 10);
  EXPECT_GT(overflow, 10);
}

}  // namespace
