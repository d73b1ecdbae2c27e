/*
 * Turns numbers, UTC hours and positions into the short strings used in captions, chart
 * descriptions and the text report. ShortNumberText underlies the rest: it formats with the
 * settings' decimal separator and then trims trailing zeros. PositionText builds coordinates from
 * it, EndName prefers a Maidenhead locator over coordinates, and PathCaption joins both ends, the
 * month and the flux.
 */
#include "operating/PathText.h"

#include <cmath>

#include "base/NumberText.h"
#include "operating/PathResults.h"
#include "operating/Maidenhead.h"

std::string ShortNumberText(double value, int decimals, const TFormatSettings& settings)
{
  TFormatSettings shown = settings;
  // An unset separator falls back to '.', so that the trimming below has a separator to find.
  if (shown.DecimalSeparator == '\0')
    shown.DecimalSeparator = '.';
  std::string text = NumberToText(value, 18, decimals, shown);
  const std::string separator = SeparatorText(shown.DecimalSeparator);
  // Not in an exponent form ("1.5E+20"), whose zeros are no decimals.
  if (decimals > 0 && text.find(separator) != std::string::npos && text.find('E') == std::string::npos) {
    // Trailing zeros go first, then a bare separator: "18.40" becomes "18.4", and "2.00" becomes
    // "2." and then "2".
    while (text.back() == '0')
      text.pop_back();
    if (text.size() >= separator.size() &&
        text.compare(text.size() - separator.size(), separator.size(), separator) == 0)
      text.erase(text.size() - separator.size());
  }
  // A small negative value that rounds to zero, such as -0.04 at 1 decimal, gives "-0.0", trimmed
  // to "-0", and is shown as "0".
  return text == "-0" ? "0" : text;
}

std::string UtcHourText(int hour)
{
  // Always two digits: 7 gives "07" and 23 gives "23".
  const char text[] = {static_cast<char>('0' + hour / 10 % 10), static_cast<char>('0' + hour % 10)};
  return std::string(text, 2);
}

std::string PositionText(double latitude, double longitudeWest, const TFormatSettings& settings)
{
  const auto part = [&](double value, const char* positive, const char* negative) {
    const std::string magnitude = ShortNumberText(std::fabs(value), 4, settings);
    // A magnitude that reads as zero carries no hemisphere letter, so latitude 0 is "0" rather
    // than "0 N".
    if (magnitude == "0")
      return magnitude;
    return magnitude + " " + (value > 0 ? positive : negative);
  };
  // No comma between them: it may be the decimal separator.
  return part(latitude, "N", "S") + " " + part(longitudeWest, "W", "E");
}

std::string EndName(double latitude, double longitudeWest, const TFormatSettings& settings)
{
  const std::string locator = LocatorOf(latitude, longitudeWest);
  // Falls back to coordinates only when LocatorOf returns empty, meaning the position cannot hold
  // a locator.
  return locator.empty() ? PositionText(latitude, longitudeWest, settings) : locator;
}

const char* MonthName(int month)
{
  constexpr const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
  // A month outside 1..12 gives an empty name rather than indexing out of the table.
  return month >= 1 && month <= 12 ? names[month - 1] : "";
}

std::string PathCaption(const TPathResults& path, const TFormatSettings& settings)
{
  return EndName(path.SourceLat, path.SourceLon, settings) + " to " + EndName(path.DestLat, path.DestLon, settings) +
         ", " + MonthName(path.Month) + ", solar flux " + ShortNumberText(path.Flux, 2, settings);
}
