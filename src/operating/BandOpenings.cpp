/*
 * Works out each band's state at each UTC hour from the hourly MUF and LUF, and turns a
 * comma-separated frequency list into bands. ComputeBandOpenings sorts the bands from the highest
 * frequency down. It then fills one row of States per band, in the same order as Bands, by
 * applying BandState to each hour's MUF and LUF. OpenBands reads one hour's column of that table
 * back out.
 */
#include "operating/BandOpenings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/Exceptions.h"
#include "base/NumberText.h"

namespace {

// More would make neither a readable table nor a picture.
constexpr std::size_t MaxFrequencies = 100;

std::string MhzName(double mhz)
{
  char buffer[32];
  // With no format given, to_chars writes the shortest text that reads back as the same double, so
  // 14.1 gives "14.1 MHz"; if it fails, the name is "? MHz".
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, mhz);
  return (error == std::errc() ? std::string(buffer, end) : std::string("?")) + " MHz";
}

}  // namespace

const std::vector<TBand>& AmateurBands()
{
  static const std::vector<TBand> bands = {{"160 m", 1.9},  {"80 m", 3.6},  {"60 m", 5.36}, {"40 m", 7.1},
                                           {"30 m", 10.12}, {"20 m", 14.1}, {"17 m", 18.1}, {"15 m", 21.2},
                                           {"12 m", 24.94}, {"10 m", 28.5}};
  return bands;
}

TBandState BandState(double mhz, double muf, double luf)
{
  // Written so that a NaN anywhere closes the band.
  if (!(luf <= muf) || !(mhz >= luf) || !(mhz <= muf))
    return TBandState::Closed;
  // Inside the LUF to MUF range, a frequency up to FotFactor times the MUF is open and one above
  // that is marginal.
  return mhz <= FotFactor * muf ? TBandState::Open : TBandState::Marginal;
}

const char* BandStateName(TBandState state)
{
  switch (state) {
  case TBandState::Open: return "open";
  case TBandState::Marginal: return "marginal";
  case TBandState::Closed: break;
  }
  return "closed";
}

std::vector<TBand> BandsDownward(std::vector<TBand> bands)
{
  // Descending order puts the highest band in row 0, the top of the grid; stable_sort keeps equal
  // frequencies in the order they were given.
  std::stable_sort(bands.begin(), bands.end(), [](const TBand& a, const TBand& b) { return a.Mhz > b.Mhz; });
  return bands;
}

TBandOpenings ComputeBandOpenings(const THourValues& muf, const THourValues& luf, const std::vector<TBand>& bands)
{
  TBandOpenings openings;
  openings.Bands = BandsDownward(bands);
  for (const TBand& band : openings.Bands) {
    std::array<TBandState, UtcHours> states{};
    for (int hour = 0; hour < UtcHours; ++hour)
      states[hour] = BandState(band.Mhz, AtUtcHour(muf, hour), AtUtcHour(luf, hour));
    openings.States.push_back(states);
  }
  return openings;
}

std::vector<TBand> OpenBands(const TBandOpenings& openings, int hour)
{
  std::vector<TBand> open;
  for (std::size_t i = 0; i < openings.Bands.size(); ++i)
    if (hour >= 0 && hour < UtcHours && openings.States[i][hour] == TBandState::Open)
      open.push_back(openings.Bands[i]);
  return open;
}

std::optional<std::vector<TBand>> ParseFrequencyList(const std::string& text, std::string& error)
{
  // "." whatever the locale: a decimal comma could not be told from the list's own commas.
  const TFormatSettings point{'.', '\0'};
  std::vector<TBand> bands;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = text.find(',', start);
    const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    double mhz = 0;
    // An empty or all-blank item, as in "7.1,,14" or after a trailing comma, is an error rather
    // than being skipped.
    bool valid = item.find_first_not_of(' ') != std::string::npos;
    if (valid) {
      try {
        mhz = static_cast<double>(TextToReal(item, point));
      } catch (const ESkyhopError&) {
        valid = false;
      }
    }
    if (!valid || !std::isfinite(mhz) || !(mhz > 0)) {
      error = "'" + item + "' is not a frequency in MHz (a positive number with '.' as the decimal point)";
      return std::nullopt;
    }
    // An exact repeat is dropped silently, and the first one keeps its place, so repeats do not
    // count toward the limit.
    if (std::none_of(bands.begin(), bands.end(), [&](const TBand& band) { return band.Mhz == mhz; }))
      bands.push_back({MhzName(mhz), mhz});
    // The count is checked after each addition and before the end test, so the 101st distinct
    // value fails even when it is the last item.
    if (bands.size() > MaxFrequencies) {
      error = "more than " + std::to_string(MaxFrequencies) + " frequencies";
      return std::nullopt;
    }
    if (comma == std::string::npos)
      return bands;
    start = comma + 1;
  }
}
