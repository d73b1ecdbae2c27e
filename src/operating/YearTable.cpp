/*
 * Runs the model once for each month and builds the year picture's caption lines. TYearView stands
 * in as the model's view while the TMainViewScope lives: it hands back the six input texts with
 * only the month replaced and keeps the MUF and LUF curves that each run plots. ComputeYearTable
 * copies those curves into the table after every run, before the next month replaces them.
 */
#include "operating/YearTable.h"

#include "base/Exceptions.h"
#include "base/NumberText.h"
#include "operating/PathText.h"
#include "model/MainView.h"
#include "model/dAvedEzuz.h"

namespace {

// Gives the model the texts, with the month swapped in, and keeps the curves it plots.
class TYearView : public TMainView {
public:
  explicit TYearView(const std::array<std::string, 6>& texts) : FTexts(texts) {}

  // Only the Month slot changes, so the twelve runs differ in month alone.
  void SetMonth(int month) { FTexts[static_cast<int>(TInputField::Month)] = IntToText(month); }

  std::string InputText(TInputField field) const override { return FTexts[static_cast<int>(field)]; }
  void PlotCurves(THourValues muf, THourValues luf) override
  {
    Muf = muf;
    Luf = luf;
  }
  void SetResultText(TResultField, const std::string&) override {}

  THourValues Muf{};
  THourValues Luf{};

private:
  std::array<std::string, 6> FTexts;
};

}  // namespace

TYearTable ComputeYearTable(const std::array<std::string, 6>& texts)
{
  TYearView view(texts);
  TMainViewScope scope(view);
  TYearTable table;
  for (int month = 1; month <= YearMonths; ++month) {
    view.SetMonth(month);
    try {
      RunCalculation();
    } catch (const ESkyhopError& failure) {
      // The failure is raised again with the month leading, e.g. "month Mar: …", and the months
      // already filled are discarded.
      throw ESkyhopError(std::string("month ") + MonthAbbreviation(month) + ": " + failure.Message());
    }
    for (int hour = 0; hour < DayHours; ++hour) {
      table.Muf[month - 1][hour] = AtUtcHour(view.Muf, hour);
      table.Luf[month - 1][hour] = AtUtcHour(view.Luf, hour);
    }
  }
  return table;
}

TYearCaptions YearCaptions(const TPathResults& path, const TFormatSettings& settings)
{
  const std::string ends = EndName(path.SourceLat, path.SourceLon, settings) + " to " +
                           EndName(path.DestLat, path.DestLon, settings);
  const std::string length = " (" + path.Texts[0] + " km)";
  const std::string flux = ShortNumberText(path.Flux, 2, settings);
  const std::string activity = "solar flux " + flux + " (sunspot number " +
                               ShortNumberText(path.SunspotNumber, 1, settings) + ")";
  const std::string places = "Source " + PositionText(path.SourceLat, path.SourceLon, settings) +
                             "; destination " + PositionText(path.DestLat, path.DestLon, settings);
  TYearCaptions captions;
  // Alternatives run from fullest to shortest, so a narrow picture falls back to "ends (length
  // km)" and then to the ends alone.
  captions.Title = {"MUF through the year, " + ends + length, ends + length, ends};
  // Shorter subtitles drop the sunspot number first, then the positions.
  captions.Subtitle = {places + "; " + activity, places + "; solar flux " + flux, "Solar flux " + flux};
  return captions;
}
