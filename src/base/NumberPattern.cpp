#include "base/NumberPattern.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>
#include <vector>

#include "base/QuietFpuScope.h"

namespace {

// A magnitude 0.Digits * 10^Exponent, without leading or trailing zero digits; no digits
// means zero.
struct TDecimal {
  std::string Digits;
  int Exponent = 0;

  bool IsZero() const { return Digits.empty(); }
};

// The shortest digits that read back to the same magnitude. Rounding works on these rather
// than on the exact binary expansion, so halves round as the user reads them: 0.0005 with
// three decimals gives 0.001 and 2.675 with two gives 2.68.
TDecimal ShortestDigits(double magnitude)
{
  char buffer[64];
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
  TDecimal decimal;
  const std::size_t e = text.find('e');
  if (result.ec != std::errc() || e == std::string_view::npos)
    return decimal;  // not reached: the buffer holds any double
  for (const char c : text.substr(0, e))
    if (c != '.')
      decimal.Digits += c;
  int power = 0;
  for (std::size_t i = e + 2; i < text.size(); ++i)
    power = power * 10 + (text[i] - '0');
  decimal.Exponent = (text[e + 1] == '-' ? -power : power) + 1;
  while (!decimal.Digits.empty() && decimal.Digits.back() == '0')
    decimal.Digits.pop_back();
  return decimal;
}

// Keeps the first `kept` digits, rounding half away from zero; none kept gives zero, or the
// next power of ten when the first dropped digit is 5 or more.
void RoundDigits(TDecimal& decimal, long long kept)
{
  if (decimal.IsZero() || kept >= static_cast<long long>(decimal.Digits.size()))
    return;
  if (kept < 0) {
    decimal = {};
    return;
  }
  const auto position = static_cast<std::size_t>(kept);
  const bool up = decimal.Digits[position] >= '5';
  decimal.Digits.resize(position);
  if (up) {
    std::size_t k = position;
    while (k > 0 && decimal.Digits[k - 1] == '9')
      decimal.Digits[--k] = '0';
    if (k == 0) {
      decimal.Digits = "1";
      ++decimal.Exponent;
    } else {
      ++decimal.Digits[k - 1];
    }
  }
  while (!decimal.Digits.empty() && decimal.Digits.back() == '0')
    decimal.Digits.pop_back();
}

// Plain digits for moderate magnitudes, "d.dddE-7" beyond; no grouping.
std::string GeneralFormat(const TDecimal& decimal, bool negative, const TFormatSettings& settings)
{
  if (decimal.IsZero())
    return "0";
  const std::string point = SeparatorText(settings.DecimalSeparator);
  const std::string& digits = decimal.Digits;
  const long long size = static_cast<long long>(digits.size());
  const int power = decimal.Exponent - 1;
  std::string text = negative ? "-" : "";
  if (power < -5 || power >= 15) {
    text += digits[0];
    if (size > 1)
      text += point + digits.substr(1);
    return text + 'E' + std::to_string(power);
  }
  if (decimal.Exponent <= 0)
    return text + '0' + point + std::string(static_cast<std::size_t>(-decimal.Exponent), '0') +
           digits;
  const auto integerDigits = static_cast<std::size_t>(decimal.Exponent);
  text += digits.substr(0, integerDigits);
  if (size < decimal.Exponent)
    text.append(integerDigits - digits.size(), '0');
  else if (size > decimal.Exponent)
    text += point + digits.substr(integerDigits);
  return text;
}

enum class TItemKind { Literal, IntegerDigit, FractionDigit, Point, Exponent };

struct TItem {
  TItemKind Kind = TItemKind::Literal;
  std::string Text;       // Literal: the text; Exponent: "E" or "e"
  long long Index = 0;    // IntegerDigit: 0 for the leftmost; FractionDigit: 1 for the first
  bool PlusSign = false;  // Exponent: "E+"
  int Width = 0;          // Exponent: least number of digits
};

struct TSection {
  bool Empty = true;
  std::vector<TItem> Items;
  long long IntegerPlaceholders = 0;
  long long FractionPlaceholders = 0;
  long long MinimumIntegerDigits = 0;   // from the leftmost "0" before the point
  long long MinimumFractionDigits = 0;  // up to the rightmost "0" after the point
  bool Grouping = false;
  bool Scientific = false;
};

// Splits at ";" outside quotes; anything after a third section is ignored.
std::vector<std::string_view> SplitSections(std::string_view pattern)
{
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (quote != 0) {
      if (c == quote)
        quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
      if (sections.size() == 3)
        return sections;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

TItem NumberItem(TItemKind kind, long long index)
{
  TItem item;
  item.Kind = kind;
  item.Index = index;
  return item;
}

void AddLiteral(TSection& section, std::string_view text)
{
  if (section.Items.empty() || section.Items.back().Kind != TItemKind::Literal)
    section.Items.push_back({});
  section.Items.back().Text += text;
}

// An unclosed quote runs to the end of the section. After the exponent, digits, points and
// commas are text.
TSection ParseSection(std::string_view text)
{
  TSection section;
  section.Empty = text.empty();
  bool point = false;
  long long firstZero = -1;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool number = !section.Scientific;
    if (c == '\'' || c == '"') {
      const std::size_t close = std::min(text.find(c, i + 1), text.size());
      AddLiteral(section, text.substr(i + 1, close - i - 1));
      i = close;
    } else if (number && (c == '0' || c == '#') && !point) {
      if (c == '0' && firstZero < 0)
        firstZero = section.IntegerPlaceholders;
      section.Items.push_back(NumberItem(TItemKind::IntegerDigit, section.IntegerPlaceholders++));
    } else if (number && (c == '0' || c == '#')) {
      const long long index = ++section.FractionPlaceholders;
      if (c == '0')
        section.MinimumFractionDigits = index;
      section.Items.push_back(NumberItem(TItemKind::FractionDigit, index));
    } else if (number && c == '.') {
      if (!point)
        section.Items.push_back(NumberItem(TItemKind::Point, 0));
      point = true;
    } else if (number && c == ',') {
      section.Grouping = section.Grouping || !point;
    } else if (number && (c == 'E' || c == 'e') && i + 1 < text.size() &&
               (text[i + 1] == '+' || text[i + 1] == '-') &&
               section.IntegerPlaceholders + section.FractionPlaceholders > 0) {
      TItem exponent;
      exponent.Kind = TItemKind::Exponent;
      exponent.Text = std::string(1, c);
      exponent.PlusSign = text[i + 1] == '+';
      i += 2;
      for (; i < text.size() && text[i] == '0'; ++i)
        exponent.Width = std::min(exponent.Width + 1, 4);
      --i;
      section.Items.push_back(exponent);
      section.Scientific = true;
    } else {
      AddLiteral(section, std::string_view(&text[i], 1));
    }
  }
  if (firstZero >= 0)
    section.MinimumIntegerDigits = section.IntegerPlaceholders - firstZero;
  return section;
}

// Fills the section's placeholders with a rounded magnitude. Integer digits beyond the
// placeholders go to the leftmost one; "-" goes before the first digit or point written.
std::string Render(const TSection& section, const TDecimal& number, bool negative,
                   int exponent, const TFormatSettings& settings)
{
  const std::string& digits = number.Digits;
  const long long size = static_cast<long long>(digits.size());
  const long long placeholders = section.IntegerPlaceholders;
  long long integerDigits =
      std::max(number.IsZero() ? 0LL : number.Exponent, section.MinimumIntegerDigits);
  if (section.Scientific && placeholders > 0)
    integerDigits = std::max(integerDigits, 1LL);  // a zero mantissa still shows "0"
  const long long fractionDigits =
      std::max(number.IsZero() ? 0LL : size - number.Exponent, section.MinimumFractionDigits);
  const std::string thousands =
      section.Grouping ? SeparatorText(settings.ThousandSeparator) : std::string();

  std::string text;
  bool signPending = negative;
  const auto startNumber = [&] {
    if (signPending)
      text += '-';
    signPending = false;
  };
  const auto digitAt = [&](long long index) {
    return index >= 0 && index < size ? digits[static_cast<std::size_t>(index)] : '0';
  };
  // p counts from the units digit leftwards.
  const auto writeInteger = [&](long long p) {
    startNumber();
    text += digitAt(number.Exponent - 1 - p);
    if (p > 0 && p % 3 == 0)
      text += thousands;
  };

  for (const TItem& item : section.Items) {
    switch (item.Kind) {
    case TItemKind::Literal:
      text += item.Text;
      break;
    case TItemKind::IntegerDigit: {
      const long long p = placeholders - 1 - item.Index;
      if (item.Index == 0)
        for (long long q = integerDigits - 1; q > p; --q)
          writeInteger(q);
      if (p < integerDigits)
        writeInteger(p);
      break;
    }
    case TItemKind::Point:
      if (placeholders == 0)
        for (long long q = integerDigits - 1; q >= 0; --q)
          writeInteger(q);
      if (fractionDigits > 0) {
        startNumber();
        text += SeparatorText(settings.DecimalSeparator);
      }
      break;
    case TItemKind::FractionDigit:
      if (item.Index <= fractionDigits) {
        startNumber();
        text += digitAt(number.Exponent - 1 + item.Index);
      }
      break;
    case TItemKind::Exponent: {
      text += item.Text;
      if (exponent < 0)
        text += '-';
      else if (item.PlusSign)
        text += '+';
      const std::string power = std::to_string(exponent < 0 ? -exponent : exponent);
      if (power.size() < static_cast<std::size_t>(item.Width))
        text.append(static_cast<std::size_t>(item.Width) - power.size(), '0');
      text += power;
      break;
    }
    }
  }
  if (signPending)
    text.insert(0, 1, '-');  // a section without placeholders
  return text;
}

// Zero as the first section would write it. A scientific section never rounds a value away.
bool RoundsToZero(const TSection& first, TDecimal number)
{
  if (first.Empty || first.Scientific)
    return number.IsZero();
  RoundDigits(number, number.Exponent + first.FractionPlaceholders);
  return number.IsZero();
}

std::string FormatSection(const TSection& section, TDecimal number, bool negative,
                          const TFormatSettings& settings)
{
  if (section.Empty)
    return GeneralFormat(number, negative, settings);
  int exponent = 0;
  if (section.Scientific) {
    const long long placeholders = section.IntegerPlaceholders;
    RoundDigits(number, placeholders + section.FractionPlaceholders);
    if (!number.IsZero()) {
      exponent = static_cast<int>(number.Exponent - placeholders);
      number.Exponent = static_cast<int>(placeholders);
    }
  } else {
    RoundDigits(number, number.Exponent + section.FractionPlaceholders);
  }
  return Render(section, number, negative && !number.IsZero(), exponent, settings);
}

// Out of line so that its floating-point steps stay inside the caller's quiet scope.
SKYHOP_OUT_OF_LINE std::string FormatQuietly(const std::string& pattern, double value,
                                         const TFormatSettings& settings)
{
  if (std::isnan(value))
    return "NAN";
  if (std::isinf(value))
    return value < 0 ? "-INF" : "INF";
  const bool negative = value < 0;
  const TDecimal magnitude = ShortestDigits(std::fabs(value));

  std::vector<TSection> sections;
  for (const std::string_view text : SplitSections(pattern))
    sections.push_back(ParseSection(text));
  const auto usable = [&](std::size_t index) {
    return index < sections.size() && !sections[index].Empty;
  };

  if (usable(2) && RoundsToZero(sections[0], magnitude))
    return FormatSection(sections[2], {}, false, settings);
  const bool negativeSection = negative && usable(1);
  const TSection& section = sections[negativeSection ? 1 : 0];
  // 1e18 and beyond: the digits would say nothing more than the general format does.
  if (!section.Scientific && magnitude.Exponent > 18)
    return GeneralFormat(magnitude, negative, settings);
  return FormatSection(section, magnitude, negative && !negativeSection, settings);
}

}  // namespace

std::string FormatFloat(const std::string& pattern, double value, const TFormatSettings& settings)
{
  TQuietFpuScope scope;
  return FormatQuietly(pattern, value, settings);
}
