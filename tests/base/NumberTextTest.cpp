#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

#include <fpu_control.h>

#include "base/Exceptions.h"
#include "base/NumberText.h"

namespace {

const TFormatSettings FullStop{'.', ','};
const TFormatSettings Comma{',', '.'};
const TFormatSettings NoGrouping{'.', '\0'};
const TFormatSettings NoBreakSpace{',', '\xA0'};

// The message of the conversion failure, or a note that there was none.
template <typename TConversion>
std::string FailureOf(TConversion conversion)
{
  try {
    conversion();
  } catch (const EConvertError& error) {
    return error.Message();
  }
  return "(converted)";
}

std::string RealFailure(const std::string& text)
{
  return "'" + text + "' is not a valid floating point value";
}

std::string IntegerFailure(const std::string& text)
{
  return "'" + text + "' is not a valid integer value";
}

TEST(TextToReal, AcceptsTheDocumentedSyntax)
{
  const std::pair<const char*, long double> cases[] = {
      {" 47.5 ", 47.5L},
      {"47.5", 47.5L},
      {"   -12.25e-1", -1.225L},
      {"+3", 3.0L},
      {"5.", 5.0L},
      {".5", 0.5L},
      {".", 0.0L},
      {"1E+02", 100.0L},
      {"1e0000000005", 100000.0L},  // leading zeros do not count towards 500
      {"1e", 1.0L},
      {"2e-", 2.0L},
      {".e7", 0.0L},
      {"1e500", 1e500L},
      {"0.1", 0.1L},
      {"1e28", 1e28L},  // first power of ten that is not exact
      {"1e4932", 1e4932L},
      {"1e-4940", 1e-4940L},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(TextToReal(text, FullStop), expected) << text;
}

TEST(TextToReal, LoneSeparatorAfterMinusIsMinusZero)
{
  const long double value = TextToReal("-.", FullStop);
  EXPECT_EQ(value, 0.0L);
  EXPECT_TRUE(std::signbit(value));
}

TEST(TextToReal, BeyondDoubleButWithinExtendedConverts)
{
  const long double value = TextToReal("1e400", FullStop);
  EXPECT_TRUE(std::isfinite(value));
  EXPECT_GT(value, static_cast<long double>(DBL_MAX));
}

TEST(TextToReal, TooManyFractionDigitsGiveZero)
{
  // A decimal exponent of -5120 or below is taken as 0 whatever the digits.
  EXPECT_EQ(TextToReal("0." + std::string(5119, '0') + "9", FullStop), 0.0L);
  EXPECT_GT(TextToReal("0." + std::string(4940, '0') + "9", FullStop), 0.0L);
  // Significant fraction digits count too, though the value itself (about 3e-4890) is in range.
  const std::string digits = "3." + std::string(230, '3');
  EXPECT_EQ(TextToReal(digits + "e-4890", FullStop), 0.0L);
  EXPECT_GT(TextToReal(digits + "e-4889", FullStop), 0.0L);
}

TEST(TextToReal, RejectsWithTheWholeText)
{
  const std::string cases[] = {
      "",        "   ",     "-",        "+-1",     "4 7.5",    "47,5",    "1,000.5",
      "1e5000",  "0e5000",  "1e4933",   "-1e4999", "\t5",      "5\t",     "e5",
      "0x1A",    "$1A",     "1.2.3",    "1 e5",    "1e 5",     "1e+-5",   "5 .",
      "1e2.5",   "47\xA0""5",
      std::string("1\0", 2),
      std::string(5000, '9'),                     // the digits alone overflow
      std::string(5000, '9') + "e-4999",
  };
  for (const std::string& text : cases)
    EXPECT_EQ(FailureOf([&] { TextToReal(text, FullStop); }), RealFailure(text));
}

TEST(TextToReal, FollowsTheDecimalSeparatorOfTheSettings)
{
  EXPECT_EQ(TextToReal("47,5", Comma), 47.5L);
  EXPECT_EQ(TextToReal(" -,25 ", Comma), -0.25L);
  EXPECT_EQ(FailureOf([] { TextToReal("47.5", Comma); }), RealFailure("47.5"));
  EXPECT_EQ(FailureOf([] { TextToReal("1.000,5", Comma); }), RealFailure("1.000,5"));

  // A NUL separator matches nothing.
  EXPECT_EQ(TextToReal("475", {'\0', ','}), 475.0L);
  EXPECT_EQ(FailureOf([] { TextToReal("47.5", {'\0', ','}); }), RealFailure("47.5"));

  // The global settings are the default argument.
  const TFormatSettings saved = FormatSettings;
  FormatSettings = Comma;
  EXPECT_EQ(TextToReal("2,5"), 2.5L);
  FormatSettings = saved;
}

TEST(TextToReal, SeparatorAboveAsciiRoundTrips)
{
  const TFormatSettings settings{'\xA0', ','};
  const std::string text = NumberToText(47.5L, 7, 1, settings);
  EXPECT_EQ(text, "47\u00A05");
  EXPECT_EQ(TextToReal(text, settings), 47.5L);
  // The character itself is the UTF-8 pair; its lone Latin-1 byte is an ordinary character.
  EXPECT_EQ(FailureOf([&] { TextToReal("47\xA0""5", settings); }), RealFailure("47\xA0""5"));
}

// Sets the x87 control word for one test and puts the previous one back.
class TControlWordScope {
public:
  explicit TControlWordScope(fpu_control_t word)
  {
    _FPU_GETCW(FSaved);
    _FPU_SETCW(word);
  }
  ~TControlWordScope()
  {
    feclearexcept(FE_ALL_EXCEPT);
    _FPU_SETCW(FSaved);
  }

private:
  fpu_control_t FSaved;
};

TEST(TextToReal, RunsInItsOwnFloatingPointState)
{
  // Double precision and unmasked overflow and invalid operation in the caller.
  const fpu_control_t callerWord = (_FPU_DEFAULT & ~_FPU_EXTENDED & ~_FPU_MASK_OM & ~_FPU_MASK_IM) |
                                   _FPU_DOUBLE;
  TControlWordScope scope(callerWord);

  // Overflow is a conversion failure, not a trap.
  EXPECT_EQ(FailureOf([] { TextToReal("1e4999", FullStop); }), RealFailure("1e4999"));
  // Full 64-bit significand: 2^64 - 1 is exact only in extended precision.
  EXPECT_EQ(TextToReal("18446744073709551615", FullStop), 18446744073709551615.0L);

  fpu_control_t after;
  _FPU_GETCW(after);
  EXPECT_EQ(after, callerWord);
  EXPECT_FALSE(fetestexcept(FE_ALL_EXCEPT));
}

TEST(TextToInt32, AcceptsDecimalAndHexadecimal)
{
  const std::pair<const char*, std::int32_t> cases[] = {
      {"12", 12},
      {"   12", 12},
      {"+12", 12},
      {"-12", -12},
      {"-0", 0},
      {"0", 0},
      {"012", 12},
      {"$1A", 26},
      {"x1A", 26},
      {"0x1A", 26},
      {"0X1a", 26},
      {"-$10", -16},
      {"$00000000FF", 255},  // leading zeros are not significant digits
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"00000000002147483647", INT32_MAX},
      {"$7FFFFFFF", INT32_MAX},
      {"$80000000", INT32_MIN},
      {"-$80000000", INT32_MIN},
      {"$FFFFFFFF", -1},
      {"-$FFFFFFFF", 1},
  };
  for (const auto& [text, expected] : cases)
    EXPECT_EQ(TextToInt32(text), expected) << text;
}

TEST(TextToInt32, RejectsWithTheWholeText)
{
  const std::string cases[] = {
      "",           " ",           "-",           "+-1",        "--1",  "12 ",  "1 2",
      "\t12",       "$",           "0x",          "x",          "-$",   "$ 1",  "$G",
      "0x-1",       "2147483648",  "-2147483649", "4294967296", "21474836470",
      "$100000000", "1.0",         "2.0",         "1e2",        "1,000", "$1A ",
  };
  for (const std::string& text : cases)
    EXPECT_EQ(FailureOf([&] { TextToInt32(text); }), IntegerFailure(text));
}

TEST(TextToInt32, IgnoresTheDecimalSeparator)
{
  const TFormatSettings saved = FormatSettings;
  FormatSettings = Comma;
  EXPECT_EQ(FailureOf([] { TextToInt32("1,0"); }), IntegerFailure("1,0"));
  FormatSettings = saved;
}

TEST(NumberToText, FormatsGroupedNumbers)
{
  struct TCase {
    long double Value;
    int Precision;
    int Decimals;
    const TFormatSettings& Settings;
    const char* Expected;
  };
  const long double infinity = std::numeric_limits<long double>::infinity();
  const TCase cases[] = {
      // What the window shows: precision 7, no decimals.
      {0.49L, 7, 0, FullStop, "0"},
      {0.5L, 7, 0, FullStop, "1"},
      {-0.4L, 7, 0, FullStop, "0"},
      {-0.5L, 7, 0, FullStop, "-1"},
      {359.5L, 7, 0, FullStop, "360"},
      {1000.0L, 7, 0, FullStop, "1,000"},
      {1000.0L, 7, 0, NoGrouping, "1000"},
      {12345.5L, 7, 0, FullStop, "12,346"},
      {9999999.4L, 7, 0, FullStop, "9,999,999"},
      {9999999.6L, 7, 0, FullStop, "1E7"},
      {16300.08296L, 7, 0, FullStop, "16,300"},
      {315.3665025L, 7, 0, FullStop, "315"},
      {66.6653789L, 7, 0, FullStop, "67"},
      {359.999915L, 7, 0, FullStop, "360"},
      {4444.0L, 7, 0, FullStop, "4,444"},
      {10.0L, 7, 0, FullStop, "10"},
      {0.0L, 7, 0, FullStop, "0"},
      {-0.0L, 7, 0, FullStop, "0"},
      {-1234567.0L, 7, 0, FullStop, "-1,234,567"},
      {1234567.0L, 7, 0, NoBreakSpace, "1\u00A0234\u00A0567"},
      // Decimals: leading zeros of the fraction, filling, ties away from zero on the digits.
      {3.14159L, 7, 2, FullStop, "3.14"},
      {2.5L, 7, 3, FullStop, "2.500"},
      {0.0L, 7, 2, FullStop, "0.00"},
      {0.05L, 7, 1, FullStop, "0.1"},
      {0.0123L, 7, 4, FullStop, "0.0123"},
      {0.004L, 7, 2, FullStop, "0.00"},
      {-0.004L, 7, 2, FullStop, "0.00"},
      {0.125L, 7, 2, FullStop, "0.13"},
      {static_cast<double>(2.675), 7, 2, FullStop, "2.67"},  // the double lies below 2.675
      {9.995L, 7, 2, FullStop, "10.00"},
      // Values from 10 to 16 and the like first scale to 19 digits; the 18-digit expansion is
      // rounded, not cut: the double 11.2645 is 11.26449999999999995737..., 11.2645000000000000
      // to 18 digits.
      {11.2645, 9, 3, FullStop, "11.265"},
      {11.2635, 9, 3, FullStop, "11.264"},  // the double lies above the half
      {11.2655, 9, 3, FullStop, "11.265"},  // and this one below it
      {1000.2645, 9, 3, FullStop, "1,000.265"},
      {10.0625L, 7, 3, FullStop, "10.063"},  // an exact tie, away from zero
      // The 18th digit comes from one rounding of the value, not from rounding a rounded integer.
      {11.37952391740376105119803L, 18, 16, FullStop, "11.3795239174037611"},
      {13.56398680798488154755632L, 18, 16, FullStop, "13.5639868079848815"},
      {1234.5L, 7, 1, NoBreakSpace, "1\u00A0234,5"},
      {1234.5L, 7, 1, {'\0', ','}, "1,2345"},
      {12345678.0L, 18, 2, FullStop, "12,345,678.00"},
      {static_cast<double>(0.3), 18, 18, FullStop, "0.299999999999999989"},
      {0.5L, 18, 30, FullStop, "0.500000000000000000"},  // decimals clamped to 18
      // More integer digits than the precision: the general format.
      {123456789.0L, 7, 0, FullStop, "1.234568E8"},
      {123456789.0L, 7, 2, FullStop, "1.234568E08"},
      {-123456789.0L, 7, 0, Comma, "-1,234568E8"},
      {100000000.0L, 7, 3, FullStop, "1E008"},
      {100000000.0L, 7, 5, FullStop, "1E8"},
      {1e300L, 7, 0, FullStop, "1E300"},
      {1e18L, 18, 0, FullStop, "1E18"},
      {123.0L, 1, 0, FullStop, "1.2E2"},  // precision clamped to 2
      // Values that are not finite numbers, or too small to be normal.
      {infinity, 7, 0, FullStop, "INF"},
      {-infinity, 7, 0, FullStop, "-INF"},
      {std::numeric_limits<long double>::quiet_NaN(), 7, 0, FullStop, "NAN"},
      {std::numeric_limits<long double>::denorm_min(), 18, 18, FullStop, "0.000000000000000000"},
      {1e-4000L, 7, 0, FullStop, "0"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(NumberToText(c.Value, c.Precision, c.Decimals, c.Settings), c.Expected)
        << "value " << static_cast<double>(c.Value) << " precision " << c.Precision
        << " decimals " << c.Decimals;
  }
}

TEST(NumberToText, UsesTheGlobalSettingsByDefault)
{
  const TFormatSettings saved = FormatSettings;
  FormatSettings = Comma;
  EXPECT_EQ(NumberToText(16300.08296L, 7, 1), "16.300,1");
  FormatSettings = saved;
}

TEST(IntToText, CoversTheWholeRange)
{
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "0"}, {5, "5"}, {-1, "-1"}, {1000, "1000"}, {INT32_MAX, "2147483647"},
      {INT32_MIN, "-2147483648"},
  };
  for (const auto& [value, expected] : cases)
    EXPECT_EQ(IntToText(value), expected);
}

}  // namespace
