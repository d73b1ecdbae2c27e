// ComputeHours locates each point once, in hour 1, and reuses its place for the later hours. It
// must leave exactly what locating every point every hour leaves: the same bits in every field,
// and the same fault, raised at the same operation, for inputs that fault.

#include <cmath>
#include <string>

#include "InputSource.h"
#include "ModelOutcome.h"
#include "ModelTestSupport.h"
#include "ReferenceSweep.h"
#include "base/Exceptions.h"

namespace {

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
    const double flux = source.NextPath();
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
