// The flux for a sunspot number, found back through the model's own relation, and the texts
// that carry such numbers to the model.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "base/NumberText.h"
#include "base/ExactNumberText.h"
#include "operating/Sunspot.h"
#include "model/dAvedEzuz.h"

TEST(Sunspot, TheFluxFoundGivesTheNumberBack)
{
  const double numbers[] = {-549.5, -136.1466509, -100, 0, 1e-300, 4.782017238, 12.5, 50, 100, 150.7, 250, 400,
                            1e6, 1e100, 1e300};
  for (const double wanted : numbers) {
    double flux = 0;
    std::string error;
    ASSERT_TRUE(FluxForSunspot(wanted, flux, error)) << wanted << ": " << error;
    const double got = FluxToSunspotNumber(flux);
    EXPECT_NEAR(got, wanted, 1e-13 * std::max(1.0, std::fabs(wanted))) << wanted;
    // No neighbouring flux comes nearer: the search went down to the last bit.
    for (const double neighbour : {std::nextafter(flux, -INFINITY), std::nextafter(flux, INFINITY)})
      EXPECT_LE(std::fabs(got - wanted), std::fabs(FluxToSunspotNumber(neighbour) - wanted)) << wanted;
  }
  // Where the relation has an exact answer, that is the one.
  double flux = 0;
  std::string error;
  ASSERT_TRUE(FluxForSunspot(0, flux, error));
  EXPECT_EQ(flux, 67);
}

TEST(Sunspot, NumbersOutOfReachAreRefused)
{
  const double numbers[] = {-550, -551, -1e6, -INFINITY, INFINITY, std::numeric_limits<double>::quiet_NaN()};
  for (const double wanted : numbers) {
    double flux = 12345;
    std::string error;
    EXPECT_FALSE(FluxForSunspot(wanted, flux, error)) << wanted;
    EXPECT_EQ(flux, 12345);
    EXPECT_NE(error.find(std::isfinite(wanted) ? "out of range: it must be above -550" : "not a finite number"),
              std::string::npos)
        << error;
  }
}

TEST(ExactNumberText, ReadsBackAsTheSameDoubleInEveryFormat)
{
  struct TCase {
    double Value;
    char Separator;
    std::string Text;
  };
  const TCase cases[] = {
      {51.5, '.', "51.5"},         {51.5, ',', "51,5"},       {-1, ',', "-1"},
      {31.0 / 240, '.', "0.12916666666666668"},                {1e-300, '.', "1e-300"},
      {51.5, '\0', "515e-1"},     // no separator in this locale: digits and an exponent
      {2.5e20, '\0', "2.5e+20"},  // the exponent alone does it
  };
  for (const TCase& c : cases) {
    TFormatSettings settings;
    settings.DecimalSeparator = c.Separator;
    if (c.Separator == '\0')
      EXPECT_EQ(ExactNumberText(c.Value, settings).value_or("none").find_first_of(".,"), std::string::npos);
    else
      EXPECT_EQ(ExactNumberText(c.Value, settings), c.Text);
  }
  // Random doubles of every size, in three number formats.
  std::mt19937_64 random(7);
  for (int i = 0; i < 20000; ++i) {
    const double value = std::ldexp(std::uniform_real_distribution<double>(-1, 1)(random),
                                     std::uniform_int_distribution<int>(-200, 200)(random));
    for (const char separator : {'.', ',', '\0'}) {
      TFormatSettings settings;
      settings.DecimalSeparator = separator;
      const std::optional<std::string> text = ExactNumberText(value, settings);
      ASSERT_TRUE(text.has_value()) << value;
      EXPECT_EQ(static_cast<double>(TextToReal(*text, settings)), value) << *text;
    }
  }
  EXPECT_FALSE(ExactNumberText(INFINITY, TFormatSettings{}).has_value());
  EXPECT_FALSE(ExactNumberText(NAN, TFormatSettings{}).has_value());
}
