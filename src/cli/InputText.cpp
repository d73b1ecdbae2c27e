#include "cli/InputText.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "base/Exceptions.h"
#include "base/ExactNumberText.h"
#include "base/NumberText.h"

namespace {

bool IsBlank(char c)
{
  return c == ' ';  // as the field conversion: a tab is no blank
}

bool IsHemisphereLetter(char c)
{
  return c != '\0' && std::strchr("NSEWnsew", c) != nullptr;
}

std::optional<long double> Read(const std::string& text, const TFormatSettings& settings)
{
  try {
    return TextToReal(text, settings);
  } catch (const ESkyhopError&) {
    return std::nullopt;
  }
}

// The text as the settings read it, "." taken as the decimal point when they do not; nothing
// when neither reads it.
std::optional<std::string> InLocaleTerms(const std::string& text, const TFormatSettings& settings)
{
  if (Read(text, settings))
    return text;
  TFormatSettings point = settings;
  point.DecimalSeparator = '.';
  const std::optional<long double> value = Read(text, point);
  if (!value)
    return std::nullopt;
  // The same digits read as the same bits.
  std::string local = text;
  if (const auto at = local.find('.'); at != std::string::npos)
    local.replace(at, 1, SeparatorText(settings.DecimalSeparator));
  if (Read(local, settings) == value)
    return local;
  // No separator (or one the reader takes for part of a number): a text without one.
  const double stored = static_cast<double>(*value);
  if (std::isfinite(stored))
    return ExactNumberText(stored, settings);
  return std::nullopt;
}

bool IsLatitude(TInputField field)
{
  return field == TInputField::LatDest || field == TInputField::LatSource;
}

bool IsLongitude(TInputField field)
{
  return field == TInputField::LongDest || field == TInputField::LongSource;
}

}  // namespace

std::optional<std::string> ModelInputText(TInputField field, const std::string& given,
                                          const TFormatSettings& settings, std::string& failure)
{
  if (field == TInputField::Month)
    return given;
  if (!IsLatitude(field) && !IsLongitude(field))
    return InLocaleTerms(given, settings).value_or(given);

  // [sign] [letters] number [letters], blanks between; a sign before a letter is caught here
  // so that it is named as one.
  std::size_t begin = 0;
  std::size_t end = given.size();
  const auto skipBlanks = [&] {
    while (begin < end && IsBlank(given[begin]))
      ++begin;
    while (end > begin && IsBlank(given[end - 1]))
      --end;
  };
  skipBlanks();
  bool signBeforeLetter = false;
  if (begin < end && (given[begin] == '+' || given[begin] == '-')) {
    std::size_t next = begin + 1;
    while (next < end && IsBlank(given[next]))
      ++next;
    if (next < end && IsHemisphereLetter(given[next])) {
      signBeforeLetter = true;
      begin = next;
    }
  }
  std::string letters;
  while (begin < end && IsHemisphereLetter(given[begin])) {
    letters += given[begin++];
    skipBlanks();
  }
  // "139.7e" ends in a letter, east; "139.7e0" ends in a digit and keeps its exponent.
  while (end > begin && IsHemisphereLetter(given[end - 1])) {
    letters += given[--end];
    skipBlanks();
  }
  if (letters.empty())
    return InLocaleTerms(given, settings).value_or(given);

  const std::string number = given.substr(begin, end - begin);
  const std::optional<std::string> text = InLocaleTerms(number, settings);
  if (!text)
    return given;
  const std::string quoted = "'" + given + "'";
  if (letters.size() > 1) {
    failure = quoted + " has " + std::to_string(letters.size()) +
              " hemisphere letters; give one, before or after the number";
    return std::nullopt;
  }
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letters[0])));
  const bool northSouth = letter == 'N' || letter == 'S';
  if (IsLongitude(field) && northSouth) {
    failure = quoted + ": N and S are for latitudes; a longitude takes E or W";
    return std::nullopt;
  }
  if (IsLatitude(field) && !northSouth) {
    failure = quoted + ": E and W are for longitudes; a latitude takes N or S";
    return std::nullopt;
  }
  if (signBeforeLetter || number[0] == '+' || number[0] == '-') {
    failure = quoted + " has both a sign and a hemisphere letter; give one or the other";
    return std::nullopt;
  }
  // North and west are positive.
  return (letter == 'S' || letter == 'E' ? "-" : "") + *text;
}
