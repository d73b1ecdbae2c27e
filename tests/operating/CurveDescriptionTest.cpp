// The chart's curves in words: which hours are named, how ties and runs read, and the numbers
// in the user's separators.

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

#include "operating/CurveDescription.h"

namespace {

// base at every hour, then the given UTC hours set as the model keeps them (index h - 1, 00 UTC
// at index 23); index 24 holds a value no hour may read.
THourValues Curve(double base, std::initializer_list<std::pair<int, double>> hours)
{
  THourValues values;
  values.fill(base);
  for (const auto& [hour, value] : hours)
    values[(hour + 23) % 24] = value;
  values[24] = 99;
  return values;
}

TEST(CurveDescription, NamesTheRangeAndTheHighestHours)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* Case;
    THourValues Values;
    std::string Words;
  } cases[] = {
      {"one peak, read at its UTC hour", Curve(9.2, {{18, 17.9}, {19, 18.44}, {20, 16}}),
       "MUF from 9.2 to 18.4 MHz, highest at 19 UTC"},
      {"whole numbers drop the decimal", Curve(9, {{1, 18}}), "MUF from 9 to 18 MHz, highest at 01 UTC"},
      {"00 UTC is the model's last hour", Curve(9, {{0, 18}}), "MUF from 9 to 18 MHz, highest at 00 UTC"},
      {"hours that read alike tie", Curve(9, {{19, 18.43}, {20, 18.36}, {21, 18.34}}),
       "MUF from 9 to 18.4 MHz, highest at 19 and 20 UTC"},
      {"three apart are listed", Curve(9, {{3, 18}, {10, 18}, {15, 18}}),
       "MUF from 9 to 18 MHz, highest at 03, 10 and 15 UTC"},
      {"a run across midnight stays whole", Curve(9, {{22, 18}, {23, 18}, {0, 18}, {1, 18}, {2, 18}}),
       "MUF from 9 to 18 MHz, highest from 22 to 02 UTC"},
      {"more than three apart are counted", Curve(9, {{3, 18}, {4, 18}, {10, 18}, {15, 18}}),
       "MUF from 9 to 18 MHz, highest at 03 UTC and 3 other hours"},
      {"all hours but one", Curve(18, {{5, 9}}), "MUF from 9 to 18 MHz, highest from 06 to 04 UTC"},
      {"flat as read", Curve(2.01, {{7, 1.99}}), "MUF 2 MHz at every hour"},
      {"an hour that is not a number is passed over", Curve(9, {{12, nan}, {13, 18}}),
       "MUF from 9 to 18 MHz, highest at 13 UTC"},
      {"no hour is a number", Curve(nan, {}), "MUF has no values"},
  };
  const TFormatSettings settings;
  for (const auto& c : cases)
    EXPECT_EQ(CurveWords("MUF", c.Values, settings), c.Words) << c.Case;
}

TEST(CurveDescription, BothCurvesInTheUsersSeparators)
{
  const THourValues muf = Curve(9.2, {{19, 18.4}}), luf = Curve(2.3, {{14, 13.7}});
  EXPECT_EQ(CurvesDescription(muf, luf, TFormatSettings{}),
            "MUF from 9.2 to 18.4 MHz, highest at 19 UTC; LUF from 2.3 to 13.7 MHz, highest at 14 UTC");
  EXPECT_EQ(CurvesDescription(muf, luf, TFormatSettings{',', '.'}),
            "MUF from 9,2 to 18,4 MHz, highest at 19 UTC; LUF from 2,3 to 13,7 MHz, highest at 14 UTC");
  // A Latin-1 separator stands as its UTF-8 text.
  EXPECT_EQ(CurveWords("LUF", luf, TFormatSettings{'\xB7', ' '}), "LUF from 2\xC2\xB7" "3 to 13\xC2\xB7" "7 MHz, highest at 14 UTC");
}

}  // namespace
