/*
 * Turns one CSV record into the six input texts the model's view offers, runs the calculation
 * against a view made for that row, and appends a CSV or a JSON line to the caller's string.
 * TakeTexts checks the record's read error and field count, takes each end from a locator or its
 * coordinates, and converts every text to the model's form. Run installs the view with
 * TMainViewScope, calls RunCalculation and RunResults, and maps a thrown ESkyhopError back to the
 * input column last fetched. Band openings are computed only for rows that succeed, and only when
 * bands were asked for.
 */
#include "cli/BatchRow.h"

#include <array>
#include <optional>
#include <sstream>

#include "base/Exceptions.h"
#include "base/FormatSettings.h"
#include "base/NumberText.h"
#include "cli/CliInputs.h"
#include "cli/InputText.h"
#include "cli/TerminalText.h"
#include "base/ExactNumberText.h"
#include "operating/Maidenhead.h"
#include "operating/PathReport.h"
#include "operating/PathResults.h"
#include "operating/PathText.h"
#include "model/MainView.h"
#include "model/dAvedEzuz.h"

namespace {

// Serves the texts that TakeTexts prepared, and discards everything the model would draw or
// display.
class TBatchView : public TMainView {
public:
  std::string InputText(TInputField field) const override
  {
    // Remembered so that a failure can be blamed on the field being converted when it was thrown.
    LastFetched = field;
    return Texts[static_cast<int>(field)];
  }
  // The results are read from the model afterwards (RunResults).
  void PlotCurves(THourValues, THourValues) override {}
  void SetResultText(TResultField, const std::string&) override {}

  std::array<std::string, 6> Texts;
  // RunCalculation fetches each field just before converting it.
  mutable std::optional<TInputField> LastFetched;
};

// A row's failure message, with the batch column to blame when one is known.
struct TRowFailure {
  std::string Message;
  std::optional<TBatchColumn> Column;
};

// Read by TInputField's value, to map each model input back to the batch column it came from.
constexpr TBatchColumn InputColumns[6] = {TBatchColumn::DestLat,   TBatchColumn::DestLon, TBatchColumn::SourceLat,
                                          TBatchColumn::SourceLon, TBatchColumn::Flux,    TBatchColumn::Month};

// The end's two texts from its locator, or from its latitude and longitude fields.
std::optional<TRowFailure> TakeEnd(const TBatchColumns& columns, const std::vector<std::string>& row,
                                   TBatchColumn latColumn, TBatchColumn lonColumn, TBatchColumn locatorColumn,
                                   std::string& latText, std::string& lonText)
{
  const std::string* locator = columns.Field(row, locatorColumn);
  const std::string* lat = columns.Field(row, latColumn);
  const std::string* lon = columns.Field(row, lonColumn);
  // Under a header with both kinds of column, a row fills in one kind and leaves the other empty.
  if (!locator || (locator->empty() && lat)) {
    latText = *lat;
    lonText = *lon;
    return std::nullopt;
  }
  // A filled locator together with a filled coordinate is refused. The message names the latitude
  // when that field is filled, otherwise the longitude.
  if (lat && (!lat->empty() || !lon->empty())) {
    const TBatchColumn given = lat->empty() ? lonColumn : latColumn;
    return TRowFailure{std::string(BatchColumnName(locatorColumn)) + " and " + BatchColumnName(given) +
                           " both give that end's position; give only one",
                       locatorColumn};
  }
  double latitude = 0;
  double longitude = 0;
  std::string error;
  // ParseLocator's own message becomes the row's error, blamed on the locator column.
  if (!ParseLocator(*locator, latitude, longitude, error))
    return TRowFailure{error, locatorColumn};
  // The model reads texts: these read back as exactly the locator's centre, as in a single run.
  const std::optional<std::string> latExact = ExactNumberText(latitude, FormatSettings);
  const std::optional<std::string> lonExact = ExactNumberText(longitude, FormatSettings);
  if (!latExact || !lonExact)
    return TRowFailure{"no number text in this locale reads back as the locator's centre", locatorColumn};
  latText = *latExact;
  lonText = *lonExact;
  return std::nullopt;
}

std::optional<TRowFailure> TakeTexts(const TBatchColumns& columns, const TCsvRecord& record,
                                     std::array<std::string, 6>& texts)
{
  // A record the reader could not parse fails with the reader's message and no column.
  if (!record.Error.empty())
    return TRowFailure{record.Error, std::nullopt};
  if (std::string error = columns.CountError(record.Fields.size()); !error.empty())
    return TRowFailure{error, std::nullopt};
  const auto text = [&](TInputField field) -> std::string& { return texts[static_cast<int>(field)]; };
  if (auto failure = TakeEnd(columns, record.Fields, TBatchColumn::DestLat, TBatchColumn::DestLon,
                             TBatchColumn::DestLocator, text(TInputField::LatDest), text(TInputField::LongDest)))
    return failure;
  if (auto failure = TakeEnd(columns, record.Fields, TBatchColumn::SourceLat, TBatchColumn::SourceLon,
                             TBatchColumn::SourceLocator, text(TInputField::LatSource), text(TInputField::LongSource)))
    return failure;
  // Flux and month are needed under a header and always exist by position, and CountError has
  // passed, so both fields are present.
  text(TInputField::Flux) = *columns.Field(record.Fields, TBatchColumn::Flux);
  text(TInputField::Month) = *columns.Field(record.Fields, TBatchColumn::Month);
  // A locator's texts are already the model's; they pass unchanged.
  for (int i = 0; i < 6; ++i) {
    std::string why;
    // The texts are converted in TInputField order; the first one that fails is blamed on its
    // column, and the rest are not tried.
    const auto modelText = ModelInputText(static_cast<TInputField>(i), texts[i], FormatSettings, why);
    if (!modelText)
      return TRowFailure{why, InputColumns[i]};
    texts[i] = *modelText;
  }
  return std::nullopt;
}

std::string CsvField(const std::string& given, bool toTerminal)
{
  const std::string text = toTerminal ? EscapeControlCharacters(given) : given;
  // A field is quoted only when it holds a comma, a quote, CR or LF, and each quote inside is
  // doubled: a"b becomes "a""b".
  if (text.find_first_of(",\"\r\n") == std::string::npos)
    return text;
  std::string quoted = "\"";
  for (const char c : text) {
    quoted += c;
    if (c == '"')
      quoted += '"';
  }
  return quoted + "\"";
}

void AppendCsvHours(std::string& out, const THourValues& values)
{
  for (int hour = 0; hour < UtcHours; ++hour)
    out += "," + RoundTripNumber(AtUtcHour(values, hour));
}

void AppendCsvLine(std::string& out, const std::string* id, const std::optional<TRowFailure>& failure,
                   const TPathResults& r, const std::optional<TBandOpenings>& openings, std::size_t bandCount,
                   bool toTerminal)
{
  out += id ? CsvField(*id, toTerminal) : "";
  if (failure) {
    // Keeps the header's column count. With no bands, 5 + 48 = 53 commas cover the four results
    // and 48 hours and stop before error_column, so the line has the header's 55 columns.
    out += std::string(5 + (2 + bandCount) * UtcHours, ',');  // the results left empty
    out += failure->Column ? BatchColumnName(*failure->Column) : "";
    out += "," + CsvField(failure->Message, toTerminal) + "\n";
    return;
  }
  out += "," + RoundTripNumber(r.DistanceKm) + "," + RoundTripNumber(r.AzimuthFromDest) + "," +
         RoundTripNumber(r.AzimuthFromSource) + "," + std::to_string(r.Hops);
  AppendCsvHours(out, r.Muf);
  AppendCsvHours(out, r.Luf);
  if (openings)
    for (const auto& states : openings->States)
      for (const TBandState state : states)
        out += std::string(",") + BandStateName(state);
  // A row that succeeded leaves error_column and error empty.
  out += ",,\n";
}

void AppendJsonLine(std::string& out, std::uint64_t number, const std::string* id,
                    const std::optional<TRowFailure>& failure, const TPathResults& r,
                    const std::optional<TBandOpenings>& openings)
{
  // The data-row number is always written, so a line can be matched to its input even without an
  // id.
  out += "{\"row\":" + std::to_string(number);
  if (id)
    out += ",\"id\":" + JsonString(*id);
  if (failure) {
    out += ",\"error\":" + JsonString(failure->Message);
    if (failure->Column)
      out += ",\"error_column\":\"" + std::string(BatchColumnName(*failure->Column)) + "\"";
    out += "}\n";
    return;
  }
  // The single run's object, members and all, after the row's own.
  std::ostringstream single;
  const std::optional<TBandReport> bands =
      openings ? std::optional<TBandReport>(TBandReport{*openings, 0}) : std::nullopt;
  WriteReport(single, r, TOutputFormat::Json, FormatSettings, bands ? &*bands : nullptr);
  out += ",";
  // Drops WriteReport's opening brace, so its members continue this object after the row's own.
  out += single.view().substr(1);
}

}  // namespace

std::string BatchCsvHeader(const std::optional<std::vector<TBand>>& bands)
{
  std::string header = "id,distance_km,azimuth_from_dest,azimuth_from_source,hops";
  for (const char* name : {"muf_", "luf_"})
    for (int hour = 0; hour < UtcHours; ++hour)
      header += "," + std::string(name) + UtcHourText(hour);
  // In the order of the table's rows, highest frequency first.
  if (bands)
    for (const TBand& band : BandsDownward(*bands))
      for (int hour = 0; hour < UtcHours; ++hour)
        header += "," + BandColumnName(band) + "_" + UtcHourText(hour);
  return header + ",error_column,error\n";
}

TBatchRowRunner::TBatchRowRunner(const TBatchColumns& columns, const TBatchOutput& output)
    : FColumns(columns), FOutput(output)
{
}

bool TBatchRowRunner::Run(const TCsvRecord& record, std::uint64_t number, std::string& out)
{
  // A fresh view per row, so no texts or LastFetched carry over from the previous row.
  TBatchView view;
  TPathResults results;
  std::optional<TRowFailure> failure = TakeTexts(FColumns, record, view.Texts);
  if (!failure) {
    // Installed only for rows whose texts were taken; it is gone before the line is written.
    const TMainViewScope scope(view);
    try {
      RunCalculation();
      results = RunResults(view.Texts[static_cast<int>(TInputField::Flux)]);
    } catch (const ESkyhopError& error) {
      failure = TRowFailure{FailureText(error.Message()), std::nullopt};
      const std::optional<TInputField> field = view.LastFetched;
      // The last fetched field is blamed only when its own text fails to convert; otherwise the
      // error has no column.
      if (field && InputConversionFails(*field, view.Texts[static_cast<int>(*field)]))
        failure->Column = InputColumns[static_cast<int>(*field)];
    }
  }

  std::optional<TBandOpenings> openings;
  const auto& bands = FOutput.Bands;
  // Openings are built from the row's MUF and LUF, so a failed row gets none.
  if (bands && !failure)
    openings = ComputeBandOpenings(results.Muf, results.Luf, *bands);
  const std::string* id = FColumns.Field(record.Fields, TBatchColumn::Id);
  if (FOutput.Format == TOutputFormat::Csv)
    AppendCsvLine(out, id, failure, results, openings, bands ? bands->size() : 0, FOutput.ToTerminal);
  else
    AppendJsonLine(out, number, id, failure, results, openings);
  return !failure;
}
