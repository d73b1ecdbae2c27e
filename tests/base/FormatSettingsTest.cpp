#include <gtest/gtest.h>

#include "base/FormatSettings.h"

namespace {

TEST(FormatSettings, DefaultsAreFullStopAndComma)
{
  const TFormatSettings settings;
  EXPECT_EQ(settings.DecimalSeparator, '.');
  EXPECT_EQ(settings.ThousandSeparator, ',');
}

TEST(FormatSettings, ApplyLocaleSeparatorsTakesOneLatin1CharacterOnly)
{
  struct TCase {
    const char* Decimal;
    const char* Thousands;
    char ExpectedDecimal;
    char ExpectedThousands;
  };
  const TCase cases[] = {
      {".", ",", '.', ','},
      {",", ".", ',', '.'},
      {"", "", '\0', '\0'},                 // empty: no separator
      {",", "\u00A0", ',', '\xA0'},         // no-break space, two UTF-8 bytes
      {"\u00E9", "'", '\xE9', '\''},        // top of Latin-1 range
      {"ab", ",,", '.', ','},               // too long
      {"\u066B", "\u202F", '.', ','},       // beyond Latin-1
      {"\xA0", "\xC2", '.', ','},           // not UTF-8
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string("decimal '") + c.Decimal + "' thousands '" + c.Thousands + "'");
    // Start from other values: a setting that does not fit gives the default, not the old one.
    TFormatSettings settings{';', ':'};
    ApplyLocaleSeparators(settings, c.Decimal, c.Thousands);
    EXPECT_EQ(settings.DecimalSeparator, c.ExpectedDecimal);
    EXPECT_EQ(settings.ThousandSeparator, c.ExpectedThousands);
  }
}

TEST(FormatSettings, SeparatorTextIsUtf8)
{
  EXPECT_EQ(SeparatorText('\0'), "");
  EXPECT_EQ(SeparatorText(','), ",");
  EXPECT_EQ(SeparatorText('\xA0'), "\u00A0");
  EXPECT_EQ(SeparatorText('\xFF'), "\u00FF");
}

}  // namespace
