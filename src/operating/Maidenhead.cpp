#include "operating/Maidenhead.h"

#include <cmath>
#include <cstdint>

namespace {

// Each pair of characters splits the area before it: (longitude parts, latitude parts).
struct TLevel {
  char First;
  int Parts;  // per axis
  const char* Kind;
};
constexpr TLevel Levels[] = {{'A', 18, "a field letter A-R"},
                             {'0', 10, "a square digit 0-9"},
                             {'A', 24, "a subsquare letter A-X"},
                             {'0', 10, "an extended square digit 0-9"}};

// The finest areas are 1/120 degree of longitude by 1/240 of latitude; the index of one counts
// them from 180 W and from the south pole.
constexpr std::int64_t FinestPerDegreeLon = 120;
constexpr std::int64_t FinestPerDegreeLat = 240;
constexpr std::int64_t FinestLonCount = 360 * FinestPerDegreeLon;
constexpr std::int64_t FinestLatCount = 180 * FinestPerDegreeLat;

// Finest areas per area of a locator of pairs pairs of characters, along either axis.
std::int64_t FinestPer(int pairs)
{
  std::int64_t count = 1;
  for (int level = pairs; level < 4; ++level)
    count *= Levels[level].Parts;
  return count;
}

constexpr const char* LocatorShape =
    "a locator is 2, 4, 6 or 8 characters: field letters A-R, square digits 0-9, subsquare "
    "letters A-X, extended square digits 0-9, such as JO01, FN31pr or IO91wm48";

bool IsAsciiLetterOrDigit(char c)
{
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

bool ParseLocator(const std::string& text, double& latitude, double& longitudeWestPositive, std::string& error)
{
  if (text.empty()) {
    error = std::string("the locator is empty; ") + LocatorShape;
    return false;
  }
  for (const char c : text) {
    if (!IsAsciiLetterOrDigit(c)) {
      error = "'" + text + "' is not a locator: " + LocatorShape;
      return false;
    }
  }
  if (text.size() % 2 != 0 || text.size() > 8) {
    error = "'" + text + "' has " + std::to_string(text.size()) + " characters; " + LocatorShape;
    return false;
  }
  const int pairs = static_cast<int>(text.size() / 2);
  std::int64_t lonIndex = 0;
  std::int64_t latIndex = 0;
  for (int level = 0; level < pairs; ++level) {
    const TLevel& l = Levels[level];
    std::int64_t digits[2];
    for (int axis = 0; axis < 2; ++axis) {
      const char c = Upper(text[static_cast<std::size_t>(2 * level + axis)]);
      const int value = c - l.First;
      if (value < 0 || value >= l.Parts) {
        error = "'" + text + "' is not a locator: '" + std::string(1, text[2 * level + axis]) + "' is not " +
                l.Kind + "; " + LocatorShape;
        return false;
      }
      digits[axis] = value;
    }
    lonIndex = lonIndex * l.Parts + digits[0];
    latIndex = latIndex * l.Parts + digits[1];
  }
  // The centre in halves of the area, so that one division rounds it: 2 * index + 1 halves
  // from the corner at 180 W, 90 S.
  const std::int64_t halfInFinest = FinestPer(pairs);  // half an area, in halves of the finest area
  const std::int64_t lonHalves = -180 * 2 * FinestPerDegreeLon + (2 * lonIndex + 1) * halfInFinest;
  const std::int64_t latHalves = -90 * 2 * FinestPerDegreeLat + (2 * latIndex + 1) * halfInFinest;
  // Exact integers well below 2^53, so each result is the double nearest the true centre.
  longitudeWestPositive = -static_cast<double>(lonHalves) / (2 * FinestPerDegreeLon);
  latitude = static_cast<double>(latHalves) / (2 * FinestPerDegreeLat);
  return true;
}

std::string LocatorOf(double latitude, double longitudeWestPositive, int characters)
{
  if (!(latitude >= -90 && latitude <= 90) || !std::isfinite(longitudeWestPositive))
    return {};
  if (characters != 2 && characters != 4 && characters != 8)
    characters = 6;
  // A double times 120 or 240 needs at most 61 significant bits: exact in long double, so
  // a position on an area's edge is never rounded across it.
  const long double east = -static_cast<long double>(longitudeWestPositive) * FinestPerDegreeLon;
  const long double north = static_cast<long double>(latitude) * FinestPerDegreeLat;
  // fmod is exact; the floor of an exact value is the area's index.
  std::int64_t lonIndex =
      static_cast<std::int64_t>(std::floor(std::fmod(east, static_cast<long double>(FinestLonCount)))) +
      FinestLonCount / 2;
  lonIndex = ((lonIndex % FinestLonCount) + FinestLonCount) % FinestLonCount;
  std::int64_t latIndex = static_cast<std::int64_t>(std::floor(north)) + FinestLatCount / 2;
  if (latIndex >= FinestLatCount)
    latIndex = FinestLatCount - 1;  // 90 N belongs to the top row

  const int pairs = characters / 2;
  std::string locator(static_cast<std::size_t>(characters), ' ');
  for (int level = 0; level < pairs; ++level) {
    const TLevel& l = Levels[level];
    const std::int64_t below = FinestPer(level + 1);
    const char first = level == 2 ? 'a' : l.First;  // subsquares are written in lower case
    locator[static_cast<std::size_t>(2 * level)] = static_cast<char>(first + lonIndex / below % l.Parts);
    locator[static_cast<std::size_t>(2 * level + 1)] = static_cast<char>(first + latIndex / below % l.Parts);
  }
  return locator;
}
