// ComputeHours with ComputePointMuf and ComputePointLufTerm, on the sample path.

#include <array>

#include "ModelTestSupport.h"
#include "base/Exceptions.h"

namespace {

// Runs the sample setup in a fixed order: inputs, then path, then source azimuth. Every test calls
// it before touching Model, so each case starts from the same shared state and not from whatever
// an earlier test left behind.
void PrepareSamplePath()
{
  SetSampleInputs();
  ComputePath();
  ComputeSourceAzimuth();
}

// Hour and PointPosition are both set before LocatePoint runs, so the point it locates matches the
// case's hour and position.
void LocateAt(std::int32_t hour, double position)
{
  Model.Hour = hour;
  Model.PointPosition = position;
  LocatePoint();
}

TEST(ComputePointMuf, IntermediatesAtThreePoints)
{
  struct TCase {
    std::int32_t Hour;
    double Position;
    double OffsetParam, LatOffset, MagLat, LocalTime, SeasonMonth, SummerWeight, WinterWeight,
        ShiftedLocalTime, DiurnalAngle, ActivityFactor, CriticalFreq, SecantFactor, PointMuf;
  };
  // Position 0.5 at hours 1 and 13 gives the same OffsetParam, LatOffset, MagLat, ActivityFactor
  // and SecantFactor. LocalTime moves by exactly 12, from 1.8178 to 13.8178, and the MUF rises
  // from 14.68 to 22.40.
  const TCase cases[] = {
      {1, 0.5, 0.6453379079, 6.580328732, 23.73934932, 1.817793026, 8, 0.7071067812, 0,
       25.81779303, 49.54208119, 1.041986537, 4.257516503, 3.446869731, 14.67510476},
      {1, 4.5, -1.606740109, 0.9999737059, 50.35361712, 18.3108663, 2, 0, 0.7071067812,
       18.3108663, 54.83277388, 1.071675502, 3.080058796, 3.446869731, 10.61656143},
      {13, 0.5, 0.6453379079, 6.580328732, 23.73934932, 13.81779303, 8, 0.7071067812, 0,
       13.81779303, -7.998617649, 1.041986537, 6.49740466, 3.446869731, 22.39570745},
  };
  PrepareSamplePath();
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "hour " << c.Hour << ", position " << c.Position);
    LocateAt(c.Hour, c.Position);
    ComputePointMuf();
    EXPECT_REL_NEAR(Model.OffsetParam, c.OffsetParam, TenDigits);
    EXPECT_REL_NEAR(Model.LatOffset, c.LatOffset, TenDigits);
    EXPECT_REL_NEAR(Model.MagLat, c.MagLat, TenDigits);
    EXPECT_REL_NEAR(Model.LocalTime, c.LocalTime, TenDigits);
    // SeasonMonth is compared exactly. The two weights use an absolute bound because each weight
    // is exactly 0 in some case.
    EXPECT_EQ(Model.SeasonMonth, c.SeasonMonth);
    EXPECT_NEAR(Model.SummerWeight, c.SummerWeight, 5e-11);
    EXPECT_NEAR(Model.WinterWeight, c.WinterWeight, 5e-11);
    EXPECT_REL_NEAR(Model.ShiftedLocalTime, c.ShiftedLocalTime, TenDigits);
    EXPECT_REL_NEAR(Model.DiurnalAngle, c.DiurnalAngle, TenDigits);
    EXPECT_REL_NEAR(Model.ActivityFactor, c.ActivityFactor, TenDigits);
    EXPECT_REL_NEAR(Model.CriticalFreq, c.CriticalFreq, TenDigits);
    EXPECT_REL_NEAR(Model.SecantFactor, c.SecantFactor, TenDigits);
    EXPECT_REL_NEAR(Model.PointMuf, c.PointMuf, TenDigits);
  }
}

TEST(ComputePointMuf, EquatorOffsetIsSingularAtLongitude45)
{
  PrepareSamplePath();
  Model.Hour = 1;
  Model.PointLat = 10;
  Model.PointLon = 45;
  // At latitude 10 and longitude 45 the offset divides by zero, and the model raises EZeroDivide
  // rather than returning a value.
  EXPECT_THROW(ComputePointMuf(), EZeroDivide);

  // Next to it the offset is huge but finite, and the latitude is clamped.
  Model.PointLon = 45.000001;
  // A millionth of a degree away the call returns, but the huge offset pushes MagLat to its cap of
  // 77.5.
  ComputePointMuf();
  EXPECT_EQ(Model.MagLat, 77.5);
}

TEST(ComputePointLufTerm, IntermediatesAtThreePoints)
{
  struct TCase {
    std::int32_t Hour;
    double Position;
    double PointLat, PointLon, SolarZenith, AbsorptionIndex, PointLufTerm;
  };
  // The three cases span hours 1 and 13 and positions 0.25 to 4.25, with solar zeniths on both
  // sides of 90 degrees.
  const TCase cases[] = {
      {1, 0.25, -22.66874268, -17.421071, 131.3101515, 0.4841800356, 0.03439851075},
      {13, 2.25, 22.53879044, 21.02913418, 37.25503436, 3.238724962, 1.539125458},
      {13, 4.25, 51.61290672, 88.55180991, 91.28676931, 1.032342251, 0.1563771482},
  };
  PrepareSamplePath();
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "hour " << c.Hour << ", position " << c.Position);
    LocateAt(c.Hour, c.Position);
    ComputePointLufTerm();
    EXPECT_REL_NEAR(Model.PointLat, c.PointLat, TenDigits);
    EXPECT_REL_NEAR(Model.PointLon, c.PointLon, TenDigits);
    EXPECT_REL_NEAR(Model.SolarZenith, c.SolarZenith, TenDigits);
    EXPECT_REL_NEAR(Model.AbsorptionIndex, c.AbsorptionIndex, TenDigits);
    // ObliquityFactor takes the same value, 5.24044121, at every point and hour of the sample
    // path.
    EXPECT_REL_NEAR(Model.ObliquityFactor, 5.24044121, TenDigits);
    EXPECT_REL_NEAR(Model.PointLufTerm, c.PointLufTerm, TenDigits);
  }
}

TEST(ComputeHours, SamplePathArrays)
{
  // Indices 1 to 12 hold the same MUF, 9.21633, so the night MUF stays flat until index 13.
  const std::array<double, 25> muf = {
      10.6166, 9.21633, 9.21633, 9.21633, 9.21633, 9.21633, 9.21633, 9.21633, 9.21633,
      9.21633, 9.21633, 9.21633, 9.21633, 11.3845, 13.6641, 15.5531, 16.9974, 17.9558,
      18.4009, 18.3200, 17.7154, 16.6043, 15.0185, 13.0034, 10.6166};
  const std::array<double, 25> luf = {
      2.26854, 2.26651, 2.29730, 2.38907, 2.91320, 3.97999, 5.45335, 7.16747, 8.91092,
      10.5278, 11.9081, 12.8383, 13.4862, 13.7157, 13.2814, 12.1402, 10.0824, 7.55946,
      5.54079, 4.16884, 3.30008, 2.78618, 2.40575, 2.30748, 2.26854};
  PrepareSamplePath();
  ComputeHours();
  for (int k = 0; k < 25; ++k) {
    EXPECT_REL_NEAR(Model.MufByHour[k], muf[k], SixDigits) << "index " << k;
    EXPECT_REL_NEAR(Model.LufByHour[k], luf[k], SixDigits) << "index " << k;
  }
  // The last entry repeats the first exactly, so the 25 values close the day on itself.
  EXPECT_EQ(Model.MufByHour[24], Model.MufByHour[0]);
  EXPECT_EQ(Model.LufByHour[24], Model.LufByHour[0]);
  // ComputeHours leaves Model.Hour one past the last index filled.
  EXPECT_EQ(Model.Hour, 25);
}

TEST(ComputeHours, MonthsATwelvemonthApartGiveTheSameDay)
{
  // The same up to the last bits: 360 degrees times the double DegToRad is not exactly 2 pi.
  auto expectSameDay = [](double month, double sameMonth) {
    PrepareSamplePath();
    Model.Month = month;
    ComputeHours();
    const auto muf = Model.MufByHour;
    const auto luf = Model.LufByHour;
    // The path is prepared again before the second month, so nothing computed for the first month
    // carries into the second.
    PrepareSamplePath();
    Model.Month = sameMonth;
    ComputeHours();
    for (int k = 0; k < 25; ++k) {
      EXPECT_REL_NEAR(Model.MufByHour[k], muf[k], 1e-13) << "month " << month << ", index " << k;
      EXPECT_REL_NEAR(Model.LufByHour[k], luf[k], 1e-13) << "month " << month << ", index " << k;
    }
  };
  // Months 2 and 14, and 0 and 12, are each twelve apart and must give the same hourly arrays.
  expectSameDay(2, 14);
  expectSameDay(0, 12);
}

TEST(ComputeHours, LufNeverFallsBelowTheBase)
{
  // A polar path in the northern winter lies in darkness all day: its LUF stays close to 2.
  SetSampleInputs();
  // The path is set to 80N 0E and 85N 90E in month 12, and ComputePath runs only after these
  // inputs change.
  Model.DestLat = 80;
  Model.DestLon = 0;
  Model.SourceLat = 85;
  Model.SourceLon = 90;
  Model.Month = 12;
  ComputePath();
  ComputeHours();
  for (int k = 0; k < 25; ++k) {
    // Every hour, the last one included, stays within [2.0, 2.5).
    EXPECT_GE(Model.LufByHour[k], 2.0) << "index " << k;
    EXPECT_LT(Model.LufByHour[k], 2.5) << "index " << k;
  }
}

}  // namespace
