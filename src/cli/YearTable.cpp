/*
 * Builds a year table by running the model once per month on the same input texts, then makes
 * captions and reports for it. TYearView stands in for the main window: it serves the stored texts
 * with the month replaced, ignores result texts and keeps the last plotted curves.
 * ComputeYearTable copies those curves out after each run. The writers render the table as text,
 * CSV or JSON.
 */
#include "cli/YearTable.h"

#include <iomanip>

#include "base/Exceptions.h"
#include "base/NumberText.h"
#include "cli/Maidenhead.h"
#include "cli/PathText.h"
#include "model/MainView.h"
#include "model/dAvedEzuz.h"

namespace {

// Gives the model the texts, with the month swapped in, and keeps the curves it plots.
class TYearView : public TMainView {
public:
  // Texts are indexed by TInputField's underlying value; SetMonth overwrites the Month entry
  // before each run.
  explicit TYearView(const std::array<std::string, 6>& texts) : FTexts(texts) {}

  void SetMonth(int month) { FTexts[static_cast<int>(TInputField::Month)] = IntToText(month); }

  std::string InputText(TInputField field) const override { return FTexts[static_cast<int>(field)]; }
  // The model calls this at the end of a successful run, so these arrays hold the latest month's
  // curves until the next run.
  void PlotCurves(THourValues muf, THourValues luf) override
  {
    Muf = muf;
    Luf = luf;
  }
  // Result texts are ignored; the path figures come from the caller's TCliResults instead.
  void SetResultText(TResultField, const std::string&) override {}

  THourValues Muf{};
  THourValues Luf{};

private:
  std::array<std::string, 6> FTexts;
};

void WriteTextBlock(std::ostream& out, const char* title, const TMonthHours& values, const TFormatSettings& settings)
{
  out << '\n' << title << ", MHz, by month and UTC hour\n" << "UTC ";
  // Column k is labelled k + 1 because index k of the model's hour arrays is UTC hour k + 1.
  for (int k = 0; k < DayHours; ++k)
    out << std::right << std::setw(6) << k + 1;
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
  for (const char* name : {"muf", "luf"})
    for (int k = 0; k < DayHours; ++k)
      out << ',' << name << "_utc_" << k + 1;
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
    out += m ? ",[" : "[";
    for (int k = 0; k < DayHours; ++k)
      out += (k ? "," : "") + RoundTripNumber(values[m][k]);
    out += "]";
  }
  return out + "]";
}

void WriteJson(std::ostream& out, const TCliResults& path, const TYearTable& table)
{
  out << "{\"distance_km\":" << RoundTripNumber(path.DistanceKm) << PathJsonMembers(path) << ",\"months\":[";
  for (int m = 1; m <= YearMonths; ++m)
    out << (m > 1 ? "," : "") << m;
  out << "],\"utc_hours\":[";
  // utc_hours gives, for each position of an inner array, the UTC hour it stands for, starting at
  // 1.
  for (int k = 0; k < DayHours; ++k)
    out << (k ? "," : "") << k + 1;
  out << "],\"muf\":" << JsonTable(table.Muf) << ",\"luf\":" << JsonTable(table.Luf) << "}\n";
}

}  // namespace

TYearTable ComputeYearTable(const std::array<std::string, 6>& texts)
{
  TYearView view(texts);
  // Points Main at this view for all twelve runs, and restores the previous view when the function
  // returns or throws.
  TMainViewScope scope(view);
  TYearTable table;
  for (int month = 1; month <= YearMonths; ++month) {
    // Only the month text changes between runs; each RunCalculation resets the model and fetches
    // the texts again.
    view.SetMonth(month);
    try {
      RunCalculation();
    } catch (const ESkyhopError& failure) {
      // Prefixes the failing month's abbreviation to the model's message, so the caller knows
      // which run failed.
      throw ESkyhopError(std::string("month ") + MonthAbbreviation(month) + ": " + failure.Message());
    }
    // Only the first DayHours entries of each curve are copied into the month's row.
    for (int k = 0; k < DayHours; ++k) {
      table.Muf[month - 1][k] = view.Muf[k];
      table.Luf[month - 1][k] = view.Luf[k];
    }
  }
  return table;
}

TYearCaptions YearCaptions(const TCliResults& path, const TFormatSettings& settings)
{
  // An end is named by its locator, or by its position text when LocatorOf returns an empty
  // string.
  const auto name = [&](double lat, double lon) {
    const std::string locator = LocatorOf(lat, lon);
    return locator.empty() ? PositionText(lat, lon, settings) : locator;
  };
  const std::string ends = name(path.SourceLat, path.SourceLon) + " to " + name(path.DestLat, path.DestLon);
  const std::string length = " (" + path.Texts[0] + " km)";
  const std::string flux = ShortNumberText(path.Flux, 2, settings);
  const std::string activity = "solar flux " + flux + " (sunspot number " +
                               ShortNumberText(path.SunspotNumber, 1, settings) + ")";
  const std::string places = "Source " + PositionText(path.SourceLat, path.SourceLon, settings) +
                             "; destination " + PositionText(path.DestLat, path.DestLon, settings);
  TYearCaptions captions;
  // Each caption has three alternatives, each shorter than the one before.
  captions.Title = {"MUF through the year, " + ends + length, ends + length, ends};
  captions.Subtitle = {places + "; " + activity, places + "; solar flux " + flux, "Solar flux " + flux};
  return captions;
}

void WriteYearReport(std::ostream& out, const TCliResults& path, const TYearTable& table, TOutputFormat format,
                     const TFormatSettings& settings)
{
  switch (format) {
  case TOutputFormat::Text:
    // Texts[0] is the formatted distance, the same text the captions use.
    out << std::left << std::setw(26) << "Distance, km" << path.Texts[0] << '\n';
    WritePathLines(out, path, settings);
    WriteTextBlock(out, "MUF", table.Muf, settings);
    WriteTextBlock(out, "LUF", table.Luf, settings);
    break;
  case TOutputFormat::Csv: WriteCsv(out, table); break;
  case TOutputFormat::Json: WriteJson(out, path, table); break;
  }
}
