// ComputePath, ComputeSourceAzimuth and LocatePoint.

#include "ModelTestSupport.h"

namespace {

// Starts from the sample inputs, so the month stays 2. It then replaces the ends and the flux and
// runs ComputePath and ComputeSourceAzimuth, leaving in Model every field the tests below read.
void SetPath(double destLat, double destLon, double sourceLat, double sourceLon, double flux)
{
  SetSampleInputs();
  Model.DestLat = destLat;
  Model.DestLon = destLon;
  Model.SourceLat = sourceLat;
  Model.SourceLon = sourceLon;
  Model.SunspotNumber = FluxToSunspotNumber(flux);
  ComputePath();
  ComputeSourceAzimuth();
}

TEST(PathGeometry, SamplePath)
{
  // The figures hang together: PathDistance is 111.1 km per degree of PathAngle (146.7154182 ×
  // 111.1 = 16300.08296), and HopLength is that distance over five hops (16300.08296 / 5 =
  // 3260.016592).
  SetPath(-28, -23, 47.5, 122.2, 75);
  EXPECT_REL_NEAR(Model.PathAngle, 146.7154182, TenDigits);
  EXPECT_REL_NEAR(Model.PathDistance, 16300.08296, TenDigits);
  EXPECT_REL_NEAR(Model.AzimuthFromDest, 315.3665025, TenDigits);
  EXPECT_REL_NEAR(Model.AzimuthFromSource, 66.66537890, TenDigits);
  EXPECT_REL_NEAR(Model.LayerHeight, 281.2716065, TenDigits);
  EXPECT_EQ(Model.HopCount, 5.0);
  EXPECT_REL_NEAR(Model.HopLength, 3260.016592, TenDigits);
  EXPECT_REL_NEAR(Model.HopAngle, 29.34308364, TenDigits);
  EXPECT_REL_NEAR(Model.ElevationAngle, 2.193497014, TenDigits);
}

TEST(PathGeometry, OtherPaths)
{
  struct TCase {
    const char* Name;
    double DestLat, DestLon, SourceLat, SourceLon, Flux;
    double Distance, AzFromDest, AzFromSource, Hops, Tolerance;
  };
  // Tolerance applies to the distance only. The coincident case gets a loose one because its
  // distance is just the guarded arc cosine's floor: 5.73e-5 degrees × 111.1 = 0.006366 km.
  const TCase cases[] = {
      // Equal longitudes take the reflected branch: 270 at coincident ends, 360 rather than 0.
      {"coincident", 10, 20, 10, 20, 100, 0.006366, 270.000005, 270.000005, 1, 5e-4},
      {"same meridian", 50, 10, 10, 10, 100, 4444, 180.000112, 359.999915, 2, 5e-7},
      {"equator", 0, 0, 0, 90, 100, 9999, 270, 90, 3, 5e-7},
      {"antipodal", 10, 20, -10, -160, 100, 19997.99, 270, 90, 6, 5e-7},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    SetPath(c.DestLat, c.DestLon, c.SourceLat, c.SourceLon, c.Flux);
    EXPECT_REL_NEAR(Model.PathDistance, c.Distance, c.Tolerance);
    EXPECT_REL_NEAR(Model.AzimuthFromDest, c.AzFromDest, 5e-7);
    EXPECT_REL_NEAR(Model.AzimuthFromSource, c.AzFromSource, 5e-7);
    EXPECT_EQ(Model.HopCount, c.Hops);
  }
}

TEST(PathGeometry, CoincidentEndsKeepAStraightUpHop)
{
  SetPath(10, 20, 10, 20, 100);
  // GuardedArcCos keeps arccos(1) about 1e-6 rad off zero, which is 5.73e-5 degrees. So one hop
  // still exists and rises almost straight up.
  EXPECT_NEAR(Model.PathAngle, 5.73e-5, 5e-8);
  EXPECT_NEAR(Model.ElevationAngle, 89.9994, 5e-5);
}

TEST(PathGeometry, NearlyAntipodalEnds)
{
  SetPath(10, 20, -10, -160, 100);
  // The same margin at the other end of the range: 180 − 5.73e-5 = 179.9999427.
  EXPECT_REL_NEAR(Model.PathAngle, 179.9999427, TenDigits);
}

TEST(PathGeometry, ShortPathHasOneSteepHop)
{
  SetPath(48, 122, 47.5, 122.2, 75);
  EXPECT_REL_NEAR(Model.PathDistance, 57.5239, 5e-6);
  EXPECT_EQ(Model.HopCount, 1.0);
  EXPECT_NEAR(Model.ElevationAngle, 83.90, 5e-3);
}

// Running ComputePath a second time without ResetModel gives a different hop count, so the search
// depends on the HopCount already stored. Callers must reset the model before computing a path
// afresh.
TEST(PathGeometry, HopCountCountsOnFromWhatItFinds)
{
  SetPath(-28, -23, 47.5, 122.2, 75);
  ComputePath();
  EXPECT_NE(Model.HopCount, 5.0);
  ResetModel();
  EXPECT_EQ(Model.HopCount, 0.0);
}

TEST(LocatePoint, PointsAlongTheSamplePath)
{
  struct TCase {
    double Position, Lat, LonOffset, Lon;
  };
  const TCase cases[] = {
      {0.5, -17.15902059, 10.7331046, -12.2668954},
      {4.5, 51.35359083, 123.3370055, 100.3370055},
      {0.25, -22.66874268, 0, -17.421071},  // offset not among the figures
  };
  // PointPosition counts in hops along the stored path, so 0.5 is the middle of the first hop.
  // PointLon is the destination longitude plus the offset: −23 + 10.7331046 = −12.2668954.
  SetPath(-28, -23, 47.5, 122.2, 75);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Position);
    Model.PointPosition = c.Position;
    LocatePoint();
    EXPECT_REL_NEAR(Model.PointLat, c.Lat, TenDigits);
    // A zero offset marks a case whose offset has no reference figure, so only the latitude and
    // longitude are checked.
    if (c.LonOffset != 0) {
      EXPECT_REL_NEAR(Model.PointLonOffset, c.LonOffset, TenDigits);
    }
    EXPECT_REL_NEAR(Model.PointLon, c.Lon, TenDigits);
  }
}

TEST(LocatePoint, LongitudeWrapsAcrossTheDateLine)
{
  // Along the equator eastward from 175 E to 165 W: the midpoint, 185 E, is shown as 175 W.
  SetPath(0, -175, 0, 165, 100);
  // With a single hop, position 0.5 is the middle of the whole path, so the expected longitude is
  // the wrapped midpoint.
  ASSERT_EQ(Model.HopCount, 1.0);
  Model.PointPosition = 0.5;
  LocatePoint();
  EXPECT_NEAR(Model.PointLon, 175, 1e-6);
}

}  // namespace
