/*
 * Writes a year of MUF and LUF values, held as YearMonths rows of DayHours values, in the form
 * WriteYearReport picks. Text output is right-aligned blocks after the path lines, CSV is one row
 * per month, and JSON is one object. CSV and JSON numbers go through RoundTripNumber; text numbers
 * go through the locale settings.
 */
#include "cli/YearReport.h"

#include <iomanip>

#include "base/NumberText.h"
#include "operating/PathReport.h"
#include "operating/PathText.h"

namespace {

void WriteTextBlock(std::ostream& out, const char* title, const TMonthHours& values, const TFormatSettings& settings)
{
  out << '\n' << title << ", MHz, by month and UTC hour\n" << "UTC ";
  // Each hour label is six characters wide and right-aligned, so every value below sits under its
  // hour.
  for (int hour = 0; hour < DayHours; ++hour)
    out << std::right << std::setw(6) << UtcHourText(hour);
  out << '\n';
  for (int m = 0; m < YearMonths; ++m) {
    out << MonthAbbreviation(m + 1) << ' ';
    for (int k = 0; k < DayHours; ++k)
      out << std::right << std::setw(6) << NumberToText(values[m][k], 18, 1, settings);
    out << '\n';
  }
}

void WriteCsv(std::ostream& out, const TYearTable& table)
{
  out << "month";
  // Header: DayHours MUF columns, then DayHours LUF columns, the same order in which each row
  // writes its values.
  for (const char* name : {"muf", "luf"})
    for (int k = 0; k < DayHours; ++k)
      out << ',' << name << '_' << UtcHourText(k);
  out << '\n';
  for (int m = 0; m < YearMonths; ++m) {
    out << m + 1;
    for (const TMonthHours* values : {&table.Muf, &table.Luf})
      for (int k = 0; k < DayHours; ++k)
        out << ',' << RoundTripNumber((*values)[m][k]);
    out << '\n';
  }
}

std::string JsonTable(const TMonthHours& values)
{
  std::string out = "[";
  for (int m = 0; m < YearMonths; ++m) {
    // A comma goes before every row but the first, giving a nested array such as [[1,2],[3,4]].
    out += m ? ",[" : "[";
    for (int k = 0; k < DayHours; ++k)
      out += (k ? "," : "") + RoundTripNumber(values[m][k]);
    out += "]";
  }
  return out + "]";
}

void WriteJson(std::ostream& out, const TPathResults& path, const TYearTable& table)
{
  out << "{\"distance_km\":" << RoundTripNumber(path.DistanceKm) << PathJsonMembers(path) << ",\"months\":[";
  // months (1 to YearMonths) and utc (0 onward) label the two axes of the muf and luf arrays that
  // follow.
  for (int m = 1; m <= YearMonths; ++m)
    out << (m > 1 ? "," : "") << m;
  out << "],\"utc\":[";
  for (int hour = 0; hour < DayHours; ++hour)
    out << (hour ? "," : "") << hour;
  out << "],\"muf\":" << JsonTable(table.Muf) << ",\"luf\":" << JsonTable(table.Luf) << "}\n";
}

}  // namespace

void WriteYearReport(std::ostream& out, const TPathResults& path, const TYearTable& table, TOutputFormat format,
                     const TFormatSettings& settings)
{
  // A format outside the three cases writes nothing.
  switch (format) {
  case TOutputFormat::Text:
    // Texts[0] is the distance already formatted for display; the label is padded to 26 columns so
    // that the values line up.
    out << std::left << std::setw(26) << "Distance, km" << path.Texts[0] << '\n';
    WritePathLines(out, path, settings);
    WriteTextBlock(out, "MUF", table.Muf, settings);
    WriteTextBlock(out, "LUF", table.Luf, settings);
    break;
  case TOutputFormat::Csv: WriteCsv(out, table); break;
  case TOutputFormat::Json: WriteJson(out, path, table); break;
  }
}
