#include "operating/Sunspot.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/Exceptions.h"
#include "base/ExactNumberText.h"
#include "model/dAvedEzuz.h"

namespace {

// The model puts the reflecting layer at SunspotNumber / 2 + 275 km and rejects a run whose
// layer is not above the ground.
constexpr double LowestWorkableSunspot = -550;

// Doubles as integers in the same order, so that halving an interval of keys halves the count
// of doubles in it: the bisection ends on two neighbours within 64 steps.
std::int64_t KeyOf(double value)
{
  const auto bits = std::bit_cast<std::int64_t>(value);
  return bits >= 0 ? bits : std::numeric_limits<std::int64_t>::min() - bits;
}

double ValueOf(std::int64_t key)
{
  return std::bit_cast<double>(key >= 0 ? key : std::numeric_limits<std::int64_t>::min() - key);
}

// Keys of values of opposite sign lie more than the int64 range apart: span them unsigned.
std::uint64_t KeySpan(std::int64_t low, std::int64_t high)
{
  return static_cast<std::uint64_t>(high) - static_cast<std::uint64_t>(low);
}

std::int64_t MiddleKey(std::int64_t low, std::int64_t high)
{
  return low + static_cast<std::int64_t>(KeySpan(low, high) / 2);
}

bool Overflows(double flux)
{
  try {
    FluxToSunspotNumber(flux);
    return false;
  } catch (const ESkyhopError&) {
    return true;
  }
}

// The largest flux whose sunspot number is still a finite double.
double LargestFlux()
{
  static const double largest = [] {
    std::int64_t fits = KeyOf(67);
    std::int64_t overflows = KeyOf(std::numeric_limits<double>::max());
    while (KeySpan(fits, overflows) > 1) {
      const std::int64_t middle = MiddleKey(fits, overflows);
      (Overflows(ValueOf(middle)) ? overflows : fits) = middle;
    }
    return ValueOf(fits);
  }();
  return largest;
}

std::string Shown(double value) { return ExactNumberText(value, TFormatSettings{}).value_or("?"); }

}  // namespace

bool FluxForSunspot(double sunspot, double& flux, std::string& error)
{
  const double highestFlux = LargestFlux();
  const double highest = FluxToSunspotNumber(highestFlux);
  if (!std::isfinite(sunspot)) {
    error = "the sunspot number is not a finite number";
    return false;
  }
  if (sunspot <= LowestWorkableSunspot || sunspot > highest) {
    error = "the sunspot number " + Shown(sunspot) + " is out of range: it must be above " +
            Shown(LowestWorkableSunspot) + " (lower puts the reflecting layer at or below the ground) and at most " +
            Shown(highest) + " (the largest the solar flux relation gives)";
    return false;
  }
  // Bracket: the sunspot number is below the wanted one at low, at least it at high. The flux
  // for -550 lies near -114, so -1000 starts below every workable number.
  std::int64_t low = KeyOf(-1000);
  std::int64_t high = KeyOf(highestFlux);
  while (KeySpan(low, high) > 1) {
    const std::int64_t middle = MiddleKey(low, high);
    (FluxToSunspotNumber(ValueOf(middle)) < sunspot ? low : high) = middle;
  }
  // Of the two neighbours, the one nearer the wanted number; the smaller flux on a tie.
  const double below = ValueOf(low);
  const double above = ValueOf(high);
  const bool takeAbove = FluxToSunspotNumber(above) - sunspot < sunspot - FluxToSunspotNumber(below);
  flux = takeAbove ? above : below;
  if (FluxToSunspotNumber(flux) <= LowestWorkableSunspot)
    flux = above;  // just above -550 the nearer one may lie at -550 itself
  return true;
}
