// The texts the model reads for the texts given: hemisphere letters on coordinates, and "." as
// the decimal point beside the locale's own separator.

#include <gtest/gtest.h>

#include <string>

#include "cli/InputText.h"

namespace {

const TFormatSettings FullStop{'.', ','};
const TFormatSettings Comma{',', '.'};  // as de_DE
const TFormatSettings NoSeparator{'\0', ','};

}  // namespace

TEST(InputText, LettersAndDecimalPointsBecomeTheWindowsTexts)
{
  using enum TInputField;
  struct TCase {
    TInputField Field;
    std::string Given;
    TFormatSettings Settings;
    std::string Expected;  // the model's text, or the failure
    bool Fails = false;
  };
  const std::string wrongForLongitude = ": N and S are for latitudes; a longitude takes E or W";
  const std::string wrongForLatitude = ": E and W are for longitudes; a latitude takes N or S";
  const std::string signAndLetter = " has both a sign and a hemisphere letter; give one or the other";
  const TCase cases[] = {
      // North and west positive, the letter before or after, any case, blanks between.
      {LongDest, "139.7E", FullStop, "-139.7"},
      {LongSource, "E139.7", FullStop, "-139.7"},
      {LongDest, "139.7e", FullStop, "-139.7"},
      {LongDest, "139.7e0", FullStop, "139.7e0"},  // an exponent, not a letter: west
      {LongSource, "0.1w", FullStop, "0.1"},
      {LatDest, "N35.7", FullStop, "35.7"},
      {LatSource, " S 33.9 ", FullStop, "-33.9"},
      {LatDest, "35.7 n", FullStop, "35.7"},
      {LongDest, "-139.7", FullStop, "-139.7"},
      // Letters that cannot be meant.
      {LongDest, "35.7N", FullStop, "'35.7N'" + wrongForLongitude, true},
      {LatDest, "35.7E", FullStop, "'35.7E'" + wrongForLatitude, true},
      {LatSource, "-35.7S", FullStop, "'-35.7S'" + signAndLetter, true},
      {LatSource, "-S33.9", FullStop, "'-S33.9'" + signAndLetter, true},
      {LatDest, "35.7NS", FullStop, "'35.7NS' has 2 hemisphere letters; give one, before or after the number", true},
      // A number that does not read is left to fail as the window's field would.
      {LongDest, "139,7E", FullStop, "139,7E"},
      {LatDest, "N", FullStop, "N"},
      {LatDest, "1.234,5", Comma, "1.234,5"},
      // The point beside the locale's comma: the same digits with the comma.
      {LatSource, "47.5", FullStop, "47.5"},
      {LatSource, "47,5", FullStop, "47,5"},
      {LatSource, "47.5", Comma, "47,5"},
      {LatSource, "47,5", Comma, "47,5"},
      {LongDest, "139.7E", Comma, "-139,7"},
      {LongDest, "E 139,7", Comma, "-139,7"},
      {LongDest, "35.7N", Comma, "'35.7N'" + wrongForLongitude, true},
      {Flux, "150.5", Comma, "150,5"},
      {LatDest, "47.5", NoSeparator, "475e-1"},
      // Letters are for coordinates only; the month is an integer in any locale.
      {Flux, "75E", FullStop, "75E"},
      {Month, "2.0", Comma, "2.0"},
  };
  for (const TCase& c : cases) {
    std::string failure;
    const std::optional<std::string> text = ModelInputText(c.Field, c.Given, c.Settings, failure);
    const std::string shown = "'" + c.Given + "' with decimal '" + SeparatorText(c.Settings.DecimalSeparator) + "'";
    if (c.Fails) {
      EXPECT_FALSE(text) << shown << " gave " << text.value_or("");
      EXPECT_EQ(failure, c.Expected) << shown;
    } else {
      EXPECT_EQ(text.value_or("(failed: " + failure + ")"), c.Expected) << shown;
    }
  }
}
