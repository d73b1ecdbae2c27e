// Maidenhead locators: the centres of well-known ones, positions back to their locator, and
// what is not a locator.

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "operating/Maidenhead.h"

namespace {

// The longitude difference brought into -180..180.
double LongitudeGap(double a, double b) { return std::remainder(a - b, 360.0); }

}  // namespace

TEST(Maidenhead, CentresOfKnownLocators)
{
  struct TCase {
    std::string Locator;
    double Latitude;
    double LongitudeWest;  // west positive, as the program takes it
  };
  const TCase cases[] = {
      {"JO01", 51.5, -1},
      {"FN31", 41.5, 73},
      {"AA00", -89.5, 179},
      {"RR99", 89.5, -179},
      {"JJ", 5, -10},  // the field east and north of 0, 0
      {"IO91wm", 51 + 12.0 / 24 + 1.0 / 48, 0.125},
      {"FN31pr", 41 + 17.0 / 24 + 1.0 / 48, 72 + 45.0 / 60 - 1.0 / 24},
      {"IO91wm48", 24737.0 / 480, 31.0 / 240},
      {"io91WM48", 24737.0 / 480, 31.0 / 240},  // either case
      {"rr99xx99", 90 - 1.0 / 480, -(180 - 1.0 / 240)},
  };
  for (const TCase& c : cases) {
    double latitude = 0, longitude = 0;
    std::string error;
    ASSERT_TRUE(ParseLocator(c.Locator, latitude, longitude, error)) << c.Locator << ": " << error;
    EXPECT_NEAR(latitude, c.Latitude, 1e-12) << c.Locator;
    EXPECT_NEAR(longitude, c.LongitudeWest, 1e-12) << c.Locator;
    EXPECT_EQ(error, "");
    // Written back in the usual form: upper case but the subsquare.
    std::string usual = c.Locator;
    for (std::size_t i = 0; i < usual.size(); ++i)
      {
      const auto ch = static_cast<unsigned char>(usual[i]);
      usual[i] = static_cast<char>(i / 2 == 2 ? std::tolower(ch) : std::toupper(ch));
    }
    EXPECT_EQ(LocatorOf(latitude, longitude, static_cast<int>(usual.size())), usual);
  }
  // Shortened to the square and beyond, one centre lies inside the other's area.
  double latitude = 0, longitude = 0;
  std::string error;
  ASSERT_TRUE(ParseLocator("JO01", latitude, longitude, error));
  EXPECT_EQ(LocatorOf(latitude, longitude, 2), "JO");
  EXPECT_EQ(LocatorOf(latitude, longitude), "JO01mm");
  EXPECT_EQ(LocatorOf(latitude, longitude, 8), "JO01mm00");
}

TEST(Maidenhead, EdgesOfTheMapBelongToOneArea)
{
  struct TCase {
    double Latitude;
    double LongitudeWest;
    int Characters;
    std::string Locator;
  };
  const TCase cases[] = {
      {90, 0, 6, "JR09ax"},        // the pole lies in the top row
      {-90, 180, 6, "AA00aa"},     // 180 W starts the first column
      {0, -180, 2, "AJ"},          // 180 E is the same meridian
      {0, 540, 2, "AJ"},           // longitudes wrap round
      {0, 0, 2, "JJ"},             // Greenwich and the equator start their areas
      {0, 1e-300, 2, "IJ"},        // the smallest step west is the field before
      {-1e-300, 0, 2, "JI"},       // and south the row below
      {51.5, -1, 8, "JO01mm00"},   // on every edge inside a square, the area east and north
      {51.5, 0.001, 3, "IO91xm"},  // another length gives six characters
  };
  for (const TCase& c : cases)
    EXPECT_EQ(LocatorOf(c.Latitude, c.LongitudeWest, c.Characters), c.Locator)
        << c.Latitude << ", " << c.LongitudeWest;
  for (const double latitude : {90.000001, -91.0, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(LocatorOf(latitude, 0), "") << latitude;
  EXPECT_EQ(LocatorOf(0, INFINITY), "");
  EXPECT_EQ(LocatorOf(10, 1e300).size(), 6u);
}

TEST(Maidenhead, PositionToLocatorToCentreStaysInTheArea)
{
  // Width and height of the area of each length, in degrees.
  struct TLevel {
    int Characters;
    double Width;
    double Height;
  };
  const TLevel levels[] = {{2, 20, 10}, {4, 2, 1}, {6, 1.0 / 12, 1.0 / 24}, {8, 1.0 / 120, 1.0 / 240}};
  std::mt19937_64 random(20240611);
  std::uniform_real_distribution<double> latitudes(-90, 90);
  std::uniform_real_distribution<double> longitudes(-180, 180);
  for (int i = 0; i < 2000; ++i) {
    const double latitude = latitudes(random);
    const double longitude = longitudes(random);
    for (const TLevel& level : levels) {
      const std::string locator = LocatorOf(latitude, longitude, level.Characters);
      ASSERT_EQ(locator.size(), static_cast<std::size_t>(level.Characters));
      double centreLatitude = 0, centreLongitude = 0;
      std::string error;
      ASSERT_TRUE(ParseLocator(locator, centreLatitude, centreLongitude, error)) << locator << ": " << error;
      EXPECT_LE(std::fabs(centreLatitude - latitude), level.Height / 2) << locator;
      EXPECT_LE(std::fabs(LongitudeGap(centreLongitude, longitude)), level.Width / 2) << locator;
      EXPECT_EQ(LocatorOf(centreLatitude, centreLongitude, level.Characters), locator);
    }
  }
}

TEST(Maidenhead, WhatIsNotALocatorIsSaid)
{
  struct TCase {
    std::string Text;
    std::string Says;  // besides what a locator looks like
  };
  const TCase cases[] = {
      {"", "the locator is empty"},
      {"J", "'J' has 1 characters"},
      {"JO0", "'JO0' has 3 characters"},
      {"JO01AA00XX", "'JO01AA00XX' has 10 characters"},
      {"SA", "'S' is not a field letter A-R"},
      {"AS", "'S' is not a field letter A-R"},
      {"J001", "'0' is not a field letter A-R"},
      {"JOA1", "'A' is not a square digit 0-9"},
      {"JO01YA", "'Y' is not a subsquare letter A-X"},
      {"JO01aa0a", "'a' is not an extended square digit 0-9"},
      {"JO 1", "'JO 1' is not a locator"},
      {"J\xc3\x96" "01", "is not a locator"},
      {"JO01\n", "is not a locator"},
  };
  for (const TCase& c : cases) {
    double latitude = 7, longitude = 8;
    std::string error;
    EXPECT_FALSE(ParseLocator(c.Text, latitude, longitude, error)) << c.Text;
    EXPECT_NE(error.find(c.Says), std::string::npos) << error;
    EXPECT_NE(error.find("a locator is 2, 4, 6 or 8 characters"), std::string::npos) << error;
    EXPECT_EQ(latitude, 7);
    EXPECT_EQ(longitude, 8);
  }
}
