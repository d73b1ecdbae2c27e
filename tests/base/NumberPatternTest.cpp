#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/NumberPattern.h"

namespace {

const TFormatSettings FullStop{'.', ','};
const TFormatSettings Comma{',', '.'};
const TFormatSettings NoGrouping{'.', '\0'};
const TFormatSettings NoBreakSpace{'.', '\xA0'};
const TFormatSettings NoPoint{'\0', ','};

struct TCase {
  const char* Pattern;
  double Value;
  const char* Expected;
};

template <std::size_t N>
void ExpectAll(const TCase (&cases)[N], const TFormatSettings& settings = FullStop)
{
  for (const TCase& c : cases)
    EXPECT_EQ(FormatFloat(c.Pattern, c.Value, settings), c.Expected)
        << "pattern \"" << c.Pattern << "\", value " << c.Value;
}

TEST(FormatFloat, AxisLabelPattern)
{
  const TCase cases[] = {
      {"#,##0.###", 35, "35"},
      {"#,##0.###", 0, "0"},
      {"#,##0.###", -0.0, "0"},
      {"#,##0.###", 2.5, "2.5"},
      {"#,##0.###", 1250.5, "1,250.5"},
      {"#,##0.###", 1.776e-15, "0"},
      {"#,##0.###", -3.25, "-3.25"},
      {"#,##0.###", -0.0001, "0"},  // rounds to zero: no minus
      {"#,##0.###", 1234567.891, "1,234,567.891"},
      {"#,##0.###", 0.0005, "0.001"},
      {"#,##0.###", 0.12345, "0.123"},
      {"#,##0.###", 999.9995, "1,000"},  // the carry crosses a group
      {"#,##0.###", 123456, "123,456"},  // no separator in front of a full group
      {"#,##0.###", 5e-324, "0"},
  };
  ExpectAll(cases);
}

TEST(FormatFloat, SeparatorsComeFromTheSettings)
{
  const struct {
    TFormatSettings Settings;
    TCase Case;
  } cases[] = {
      {Comma, {"#,##0.###", 1250.5, "1.250,5"}},
      {NoGrouping, {"#,##0.###", 1250.5, "1250.5"}},
      {NoBreakSpace, {"#,##0.###", 1250.5, "1\xC2\xA0" "250.5"}},
      {NoPoint, {"0.00", 1.5, "150"}},
      {Comma, {"", 2.5, "2,5"}},
      {Comma, {"0.00E+00", 1234, "1,23E+03"}},
  };
  for (const auto& [settings, c] : cases)
    EXPECT_EQ(FormatFloat(c.Pattern, c.Value, settings), c.Expected) << c.Pattern;
}

TEST(FormatFloat, DigitPlaceholders)
{
  const TCase cases[] = {
      {"0.00", 3, "3.00"},
      {"0", 1234, "1234"},  // integer digits beyond the placeholders are all written
      {"#,##0", 1234567, "1,234,567"},
      {"000", 7, "007"},
      {"#", 0, ""},
      {"#.##", 0.5, ".5"},
      {"#.##", -0.5, "-.5"},
      {"0.#0", 1.5, "1.50"},
      {".##", 12.5, "12.5"},  // no integer placeholder: the digits go before the point
      {"00-00", 1234, "12-34"},
      {"00-00", 123456, "1234-56"},
      {"$#,##0.00", -1234.5, "$-1,234.50"},
      {"0.0.0", 1.25, "1.25"},  // a second point is not written, its digit still counts
  };
  ExpectAll(cases);
}

// Halves round away from zero on the shortest text of the double, not on its binary value.
TEST(FormatFloat, RoundsHalvesAwayFromZero)
{
  const TCase cases[] = {
      {"0", 0.5, "1"},
      {"0", 1.5, "2"},
      {"0", 2.5, "3"},
      {"0", -2.5, "-3"},
      {"0", 0.49, "0"},
      {"0.00", 2.675, "2.68"},  // 2.67499999... in binary
      {"0.000", 1.0005, "1.001"},
      {"0.00", -0.005, "-0.01"},
      {"0.00", -0.001, "0.00"},
      {"0.#", 9.96, "10"},
  };
  ExpectAll(cases);
}

TEST(FormatFloat, Percent)
{
  const TCase cases[] = {
      // "%" is a plain character: the legend hands over values that are percentages already.
      {"##0.## %", 12.5, "12.5 %"},
      {"##0.## %", 75, "75 %"},
      {"##0.## %", 100, "100 %"},
      {"0.00%", 0.115, "0.12%"},
  };
  ExpectAll(cases);
}

TEST(FormatFloat, Scientific)
{
  const TCase cases[] = {
      {"0.00E+00", 1234, "1.23E+03"},
      {"0.00E+00", -1234, "-1.23E+03"},
      {"0.00E+00", 0.000123, "1.23E-04"},
      {"0.00E+00", 9.999, "1.00E+01"},
      {"0.00E+00", 0, "0.00E+00"},
      {"0.0E-0", 1234, "1.2E3"},
      {"0.0E-0", 0.0125, "1.3E-2"},
      {"0.##e+0000", 1.5e-300, "1.5e-0300"},
      {"00.0E+0", 1234, "12.3E+2"},
      {"0E+", 5, "5E+0"},
      {"#.##E+0", 0, "0E+0"},
      {"0.0E+00000000", 1e10, "1.0E+0010"},  // four exponent digits at most
      {"0.00E+00", 1e300, "1.00E+300"},     // no fallback: scientific stays short
      {"E+0", 5, "E+5"},                    // no digit before: E is text
  };
  ExpectAll(cases);
}

TEST(FormatFloat, Sections)
{
  const TCase cases[] = {
      {"#;(#);zero", -5, "(5)"},
      {"#;(#);zero", 0, "zero"},
      {"#;(#);zero", 5, "5"},
      {"0.0;;zero", -0.04, "zero"},  // rounds to zero under the first section
      {"0.0;;zero", -3, "-3.0"},     // an empty negative section stands for the first
      {"0;(0.00)", -0.3, "(0.30)"},  // the negative section rounds by its own decimals
      {"0;(0);", 0, "0"},            // an empty zero section stands for the first
      {"0;-0;0.00;ignored", 0, "0.00"},
      {"0'a;b'0", 12, "1a;b2"},  // a quoted ";" does not split
      {";", 5, "5"},
      {";(0)", 2.5, "2.5"},
      {";(0)", -2.5, "(3)"},
  };
  ExpectAll(cases);
}

TEST(FormatFloat, LiteralText)
{
  const TCase cases[] = {
      {"0 'dB'", 3, "3 dB"},
      {"'#'0", 5, "#5"},
      {"\"E+\"0", 5, "E+5"},
      {"0 \"km/h\"", 5, "5 km/h"},
      {"0 'MHz", 5, "5 MHz"},  // an unclosed quote runs to the end
      {"abc", 5, "abc"},
      {"abc", -5, "-abc"},
      {"0 \xC2\xB5s", 5, "5 \xC2\xB5s"},
  };
  ExpectAll(cases);
}

TEST(FormatFloat, GeneralFormat)
{
  const TCase cases[] = {
      {"", 2.5, "2.5"},
      {"", 0, "0"},
      {"", 0.1, "0.1"},
      {"", -1234.5, "-1234.5"},
      {"", 123456789, "123456789"},
      {"", 0.00001, "0.00001"},
      {"", 1e20, "1E20"},
      {"", -1.5e-7, "-1.5E-7"},
      {"", 5e-324, "5E-324"},
  };
  ExpectAll(cases);
}

TEST(FormatFloat, SpecialAndHugeValues)
{
  const double infinity = std::numeric_limits<double>::infinity();
  const TCase cases[] = {
      {"#,##0.###", std::numeric_limits<double>::quiet_NaN(), "NAN"},
      {"", infinity, "INF"},
      {"0.00E+00", -infinity, "-INF"},
      {"#,##0", 999999999999999872.0, "999,999,999,999,999,900"},  // shortest digits
      {"#,##0", 1e18, "1E18"},
      {"0.00", -1e300, "-1E300"},
      {"#;(#)", -1e20, "-1E20"},
      {"#,##0", std::numeric_limits<double>::max(), "1.7976931348623157E308"},
  };
  ExpectAll(cases);
}

TEST(FormatFloat, AnyPatternFormats)
{
  const std::string patterns[] = {
      "'", "\"", ";", ";;", ";;;;", "E+", "e-", "0E", "0E+", ".", ",", "%", "%%", ",.,.",
      "0.0.0,,,", "#E-0000000000", "''''", "0;'", std::string("0\0#", 3),
      std::string(5000, '0') + "." + std::string(5000, '#'), "\xFF\xFE" "0",
  };
  const double values[] = {0, -0.0, 1, -1, 0.5, 1e-300, -1e300,
                           std::numeric_limits<double>::quiet_NaN()};
  for (const std::string& pattern : patterns)
    for (const double value : values)
      EXPECT_NO_THROW(FormatFloat(pattern, value)) << pattern;
  EXPECT_EQ(FormatFloat(std::string(5000, '0'), 1).size(), 5000u);
}

}  // namespace
