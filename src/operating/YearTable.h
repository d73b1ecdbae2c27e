#pragma once
// The path over a whole year: the MUF and LUF of every month and UTC hour, from one run of the
// Calculate command per month with the other five input texts unchanged.

#include <array>
#include <string>
#include <vector>

#include "base/FormatSettings.h"
#include "operating/PathResults.h"

constexpr int YearMonths = 12;
constexpr int DayHours = 24;

// [month - 1][h] is UTC hour h, 0 to 23, of that month's run (its index h - 1).
using TMonthHours = std::array<std::array<double, DayHours>, YearMonths>;

struct TYearTable {
  TMonthHours Muf{};
  TMonthHours Luf{};
};

// Runs the model for months 1 to 12 with these texts (the month's own is not read). A failed
// run raises ESkyhopError, its message led by the month. Main is restored afterwards.
TYearTable ComputeYearTable(const std::array<std::string, 6>& texts);

// The year picture's size unless --size gives another.
constexpr int YearPictureWidth = 900;
constexpr int YearPictureHeight = 420;

// The year picture's two title lines, each as alternatives from the fullest to the shortest:
// the picture takes the first that fits its width.
struct TYearCaptions {
  std::vector<std::string> Title;     // the path's ends and length
  std::vector<std::string> Subtitle;  // positions and the solar activity
};

TYearCaptions YearCaptions(const TPathResults& path, const TFormatSettings& settings);

// "Jan" to "Dec"; empty for any other number.
inline const char* MonthAbbreviation(int month)
{
  constexpr const char* names[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return month >= 1 && month <= YearMonths ? names[month - 1] : "";
}
