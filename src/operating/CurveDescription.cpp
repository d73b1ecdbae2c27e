#include "operating/CurveDescription.h"

#include <array>
#include <cmath>
#include <vector>

#include "operating/BandOpenings.h"
#include "operating/PathText.h"

namespace {

// "19", "19 and 20", "03, 10 and 15".
std::string HourList(const std::vector<int>& hours)
{
  std::string text;
  for (std::size_t i = 0; i < hours.size(); ++i) {
    if (i > 0)
      text += i + 1 == hours.size() ? " and " : ", ";
    text += UtcHourText(hours[i]);
  }
  return text;
}

}  // namespace

std::string CurveWords(const std::string& name, const THourValues& values, const TFormatSettings& settings)
{
  const auto shown = [&](double value) { return ShortNumberText(value, 1, settings); };
  bool any = false;
  double low = 0, high = 0;
  for (int hour = 0; hour < UtcHours; ++hour) {
    const double value = AtUtcHour(values, hour);
    if (std::isnan(value))
      continue;
    low = any ? std::fmin(low, value) : value;
    high = any ? std::fmax(high, value) : value;
    any = true;
  }
  if (!any)
    return name + " has no values";
  const std::string lowText = shown(low), highText = shown(high);
  if (lowText == highText)
    return name + " " + highText + " MHz at every hour";

  // Compared as read, so that the listener is never told of a peak that sounds like its
  // neighbours.
  std::array<bool, UtcHours> top{};
  for (int hour = 0; hour < UtcHours; ++hour) {
    const double value = AtUtcHour(values, hour);
    top[hour] = !std::isnan(value) && shown(value) == highText;
  }
  // Named in the order of the day from the first hour that follows a lower one, so that a run
  // across midnight stays whole; not every hour is highest, so there is one.
  const auto startsRun = [&](int hour) { return top[hour] && !top[(hour + UtcHours - 1) % UtcHours]; };
  int first = 0;
  while (!startsRun(first))
    ++first;
  std::vector<int> hours;
  int runs = 0;
  for (int i = 0; i < UtcHours; ++i) {
    const int hour = (first + i) % UtcHours;
    if (top[hour])
      hours.push_back(hour);
    runs += startsRun(hour);
  }

  std::string where;
  if (hours.size() <= 3)
    where = "at " + HourList(hours) + " UTC";
  else if (runs == 1)
    where = "from " + UtcHourText(hours.front()) + " to " + UtcHourText(hours.back()) + " UTC";
  else
    where = "at " + UtcHourText(hours.front()) + " UTC and " + std::to_string(hours.size() - 1) + " other hours";
  return name + " from " + lowText + " to " + highText + " MHz, highest " + where;
}

std::string CurvesDescription(const THourValues& muf, const THourValues& luf, const TFormatSettings& settings)
{
  return CurveWords("MUF", muf, settings) + "; " + CurveWords("LUF", luf, settings);
}
