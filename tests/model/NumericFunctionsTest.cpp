// The shared numeric functions and the solar and season inputs.

#include <cmath>

#include "ModelTestSupport.h"
#include "base/Exceptions.h"

namespace {

TEST(GuardedArcCos, StaysJustInsideTheEndsOfItsRange)
{
  // The 1e-12 margin keeps arccos(1) about 1e-6 rad off zero instead of dividing by zero.
  EXPECT_NEAR(static_cast<double>(GuardedArcCos(1)), 1.0e-6, 1e-9);
  EXPECT_NEAR(static_cast<double>(GuardedArcCos(-1)), M_PI - 1.0e-6, 1e-9);
  EXPECT_NEAR(static_cast<double>(GuardedArcCos(0.5)), M_PI / 3, 1e-12);
}

TEST(GuardedArcCos, ArgumentBeyondTheMarginIsAnInvalidOperation)
{
  // Rounding noise just past the margin reads as the end of the range.
  EXPECT_EQ(GuardedArcCos(1 + 3e-12), GuardedArcCos(1));
  EXPECT_EQ(GuardedArcCos(-1 - 3e-12), GuardedArcCos(-1));
  EXPECT_THROW(GuardedArcCos(1.000001), EInvalidOp);
  EXPECT_THROW(GuardedArcSin(-1.000001), EInvalidOp);
}

TEST(RaisePower, Cases)
{
  struct TCase {
    long double Base, Exponent;
    double Expected;
  };
  const TCase cases[] = {
      {-2, 3, -8},       // whole exponents take negative bases
      {-3, 2, 9},
      {0, 0.5L, 0},      // zero base, positive exponent
      {0, 0, 1},         // a zero exponent wins over everything
      {-5, 0, 1},
      {4, 0.5L, 2},
      {4, -0.5L, 0.5},
      {2, -2, 0.25},     // whole negative exponents invert
      {8, 1.0L / 3, 2},
  };
  for (const TCase& c : cases)
    EXPECT_NEAR(RaisePower(c.Base, c.Exponent), c.Expected, 1e-15)
        << "RaisePower(" << static_cast<double>(c.Base) << ", " << static_cast<double>(c.Exponent) << ")";
}

TEST(RaisePower, Faults)
{
  EXPECT_THROW(RaisePower(-4, 0.5L), EInvalidOp);  // logarithm of a negative base
  EXPECT_THROW(RaisePower(0, -0.5L), EInvalidOp);  // logarithm of zero
  EXPECT_THROW(RaisePower(0, -2), EZeroDivide);    // 1 / 0^2
  EXPECT_THROW(RaisePower(1e200L, 2), EOverflow);  // fine in extended, too large for a double
}

TEST(FluxToSunspotNumber, Table)
{
  const std::pair<double, double> cases[] = {
      {0, -136.1466509},  {50, -28.99068252},  {70, 4.782017238},    {75, 12.54321293},
      {100, 47.77571588}, {150, 104.5205443},  {200, 151.6118027},   {300, 258.3056095},
  };
  for (const auto& [flux, sunspots] : cases)
    EXPECT_REL_NEAR(FluxToSunspotNumber(flux), sunspots, TenDigits) << "flux " << flux;
  EXPECT_EQ(FluxToSunspotNumber(67), 0.0);
}

TEST(FluxToSunspotNumber, CubeBeyondTheDoubleRangeOverflows)
{
  EXPECT_THROW(FluxToSunspotNumber(1e200), EOverflow);
  EXPECT_THROW(FluxToSunspotNumber(-1e120), EOverflow);
}

// SolarDeclination and LayerHeight are stored by ComputePath.
TEST(ComputePath, SolarDeclinationByMonth)
{
  const std::pair<double, double> cases[] = {
      {1, -21.61878106}, {2, -14.24501744}, {3, -3.054312898},
      {6, 23.19980976},  {9, 3.054312898},  {12, -23.19980976},
  };
  auto declination = [](double month) {
    SetSampleInputs();
    Model.Month = month;
    ComputePath();
    return Model.SolarDeclination;
  };
  for (const auto& [month, expected] : cases)
    EXPECT_REL_NEAR(declination(month), expected, TenDigits) << "month " << month;
  EXPECT_NEAR(declination(0), declination(12), 1e-12);
  EXPECT_NEAR(declination(13), declination(1), 1e-12);
}

TEST(ComputePath, LayerHeightFromTheFlux)
{
  SetSampleInputs();
  ComputePath();
  EXPECT_REL_NEAR(Model.LayerHeight, 281.2716065, TenDigits);

  SetSampleInputs();
  Model.SunspotNumber = FluxToSunspotNumber(67);
  ComputePath();
  EXPECT_EQ(Model.LayerHeight, 275.0);
}

}  // namespace
