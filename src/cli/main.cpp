// skyhop-cli: the Calculate command for scripts. The options stand in for the window's six input
// fields; the run, its conversions and its failures are the window's own. Then the pictures go
// to the PNG files named, and the report to standard output.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/FormatSettings.h"
#include "base/NumberText.h"
#include "base/ReplaceFile.h"
#include "chart/MainChart.h"
#include "cli/BandPng.h"
#include "cli/Batch.h"
#include "cli/CliInputs.h"
#include "cli/CliLocale.h"
#include "cli/CliModules.h"
#include "cli/CliOptions.h"
#include "cli/StandardStreams.h"
#include "cli/TerminalText.h"
#include "cli/YearPng.h"
#include "cli/YearReport.h"
#include "operating/PathText.h"
#include "model/MainView.h"
#include "model/SampleInputs.h"
#include "model/dAvedEzuz.h"
#include "operating/BandChart.h"
#include "operating/BandOpenings.h"
#include "operating/PathReport.h"
#include "operating/PathResults.h"

#ifndef SKYHOP_VERSION
#error "SKYHOP_VERSION comes from the project's version in CMakeLists.txt"
#endif

namespace {

class TCliView : public TMainView {
public:
  explicit TCliView(const TCliOptions& options)
  {
    for (int i = 0; i < 6; ++i) {
      const auto field = static_cast<TInputField>(i);
      FInputs[i] = options.Inputs[i].value_or(SampleInputText(field));
    }
  }

  std::string InputText(TInputField field) const override
  {
    FLastFetched = field;
    return Text(field);
  }

  // The results are read from the model afterwards (RunResults).
  void PlotCurves(THourValues, THourValues) override {}
  void SetResultText(TResultField, const std::string&) override {}

  const std::string& Text(TInputField field) const { return FInputs[static_cast<int>(field)]; }
  // RunCalculation fetches each field just before converting it.
  std::optional<TInputField> LastFetched() const { return FLastFetched; }

private:
  std::array<std::string, 6> FInputs;
  mutable std::optional<TInputField> FLastFetched;
};

// The one place that reads the clock.
int UtcHourNow()
{
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  return gmtime_r(&now, &utc) ? utc.tm_hour : 0;
}

void Complain(const std::string& message) { StandardError() << "skyhop-cli: " << ForStandardError(message) << '\n'; }

// A picture module's answer: the PNG written to path, or the failure told; 0 when written.
int WritePicture(TChartPngStatus status, const std::string& png, const std::string& failure, TPictureSize size,
                 const std::string& path)
{
  switch (status) {
  case TChartPngStatus::Written: break;
  case TChartPngStatus::NoMemoryForPicture:
    Complain("not enough memory for a " + std::to_string(size.Width) + "x" + std::to_string(size.Height) +
             " picture");
    return 1;
  case TChartPngStatus::ChartFailed: throw ESkyhopError(failure);
  case TChartPngStatus::OutOfMemory: throw std::bad_alloc();
  }
  if (const TReplaceResult written = ReplaceFileContents(path, png); written.Error) {
    Complain("cannot write '" + path + "': " + written.Reason);
    return 1;
  }
  return 0;
}

// Loads the picture module's entry and writes what draw(entry, png, failure) answers to path;
// 0 when written.
template <class TEntry, class TDraw>
int MakePicture(const char* entryName, TPictureSize size, const std::string& path, TDraw draw)
{
  std::string failure;
  const auto entry = LoadModuleEntryAs<TEntry>(ChartPngModuleFile, entryName, failure);
  if (!entry) {
    Complain(failure);
    return 1;
  }
  std::string png;
  const TChartPngStatus status = draw(entry, png, failure);
  return WritePicture(status, png, failure, size, path);
}

// The run's band openings, for --freq's frequencies or the amateur bands.
TBandOpenings RunOpenings(const TCliOptions& options, const TPathResults& path)
{
  return ComputeBandOpenings(path.Muf, path.Luf, ReportBands(options));
}

std::string RunFailureMessage(const ESkyhopError& failure, const TCliView& view)
{
  const std::string shown = FailureText(failure.Message());
  const std::optional<TInputField> field = view.LastFetched();
  if (field && InputConversionFails(*field, view.Text(*field)))
    return std::string(InputOptionName(*field)) + ": " + shown;
  return shown;
}

// A closed standard stream's number would go to the next file opened (the PNG, a font),
// and writes meant for the stream with it; a descriptor open for reading only keeps the place
// and makes every write fail.
void KeepStandardStreamsTaken()
{
  for (int fd = 0; fd <= 2; ++fd)
    if (fcntl(fd, F_GETFD) < 0 && errno == EBADF)
      open("/dev/null", O_RDONLY);  // takes the lowest free descriptor: this one
}

// A full disk or a closed standard output shows only now: the status must say so. The caller
// clears errno before writing, since the first failed write may come before the flush.
int FinishStandardOutput()
{
  StandardOutput().flush();
  if (StandardOutput())
    return 0;
  const int error = errno;
  Complain(std::string("cannot write to standard output") + (error ? std::string(": ") + std::strerror(error) : ""));
  return 1;
}

// Twelve runs more, one per month, with the texts of the run just made; then the year's picture
// if one is asked for. 0, or the status to end with.
int MakeYear(const TCliOptions& options, const TCliView& view, const TPathResults& path, TYearTable& table)
{
  std::array<std::string, 6> texts;
  for (int i = 0; i < 6; ++i)
    texts[i] = view.Text(static_cast<TInputField>(i));
  try {
    table = ComputeYearTable(texts);
  } catch (const ESkyhopError& failure) {
    Complain(FailureText(failure.Message()));
    return 1;
  }
  if (!options.YearPngPath)
    return 0;
  const TPictureSize size = PictureSize(options, YearPictureWidth, YearPictureHeight);
  return MakePicture<TYearPngEntry>(
      YearPngEntryName, size, *options.YearPngPath, [&](auto yearPng, auto& png, auto& failure) {
        return yearPng(table.Muf, YearCaptions(path, FormatSettings), size, FormatSettings, png, failure);
      });
}

int Run(const TCliOptions& given)
{
  std::string failure;
  if (!ReadCliLocaleSeparators(FormatSettings, failure)) {
    Complain(failure);
    return 1;
  }
  // Locators and a sunspot number become input texts in the locale's number format.
  TCliOptions options = given;
  if (!ResolveInputTexts(options, FormatSettings, failure)) {
    Complain(failure);
    return 1;
  }
  TCliView view(options);
  try {
    const TMainViewScope scope(view);
    RunCalculation();
  } catch (const ESkyhopError& failure) {
    Complain(RunFailureMessage(failure, view));
    return 1;
  }
  const TPathResults results = RunResults(view.Text(TInputField::Flux));

  if (options.PngPath) {
    const TPictureSize size = PictureSize(options, MainChartWidth, MainChartHeight);
    const std::string title =
        options.Title == "auto" ? PathCaption(results, FormatSettings) : options.Title.value_or("");
    const int status = MakePicture<TChartPngEntry>(
        ChartPngEntryName, size, *options.PngPath, [&](auto chartPng, auto& png, auto& failure) {
          return chartPng(results.Muf, results.Luf, title, size, FormatSettings, png, failure);
        });
    if (status)
      return status;
  }
  if (options.BandsPngPath) {
    const TPictureSize size = PictureSize(options, BandPictureWidth, BandPictureHeight);
    const int status = MakePicture<TBandPngEntry>(
        BandPngEntryName, size, *options.BandsPngPath, [&](auto bandPng, auto& png, auto& failure) {
          return bandPng(RunOpenings(options, results), BandTitles(results, FormatSettings), size, FormatSettings, png,
                         failure);
        });
    if (status)
      return status;
  }

  TYearTable year;
  if (options.Year || options.YearPngPath)
    if (const int status = MakeYear(options, view, results, year))
      return status;
  // A picture alone leaves standard output empty.
  const bool picture = options.PngPath || options.YearPngPath || options.BandsPngPath;
  if (!options.Format && !options.Year && !options.Bands && picture)
    return 0;
  errno = 0;
  const TOutputFormat format = options.Format.value_or(TOutputFormat::Text);
  if (options.Year)
    WriteYearReport(StandardOutput(), results, year, format, FormatSettings);
  else if (options.Bands) {
    const TBandReport bands{RunOpenings(options, results), options.UtcHour.value_or(UtcHourNow())};
    WriteReport(StandardOutput(), results, format, FormatSettings, &bands);
  } else
    WriteReport(StandardOutput(), results, format, FormatSettings);
  return FinishStandardOutput();
}

}  // namespace

int main(int argc, char** argv)
{
  KeepStandardStreamsTaken();
  const TCliParse parse = ParseCliArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!parse.Error.empty()) {
    Complain(parse.Error);
    StandardError() << CliTryHelp;
    return 2;
  }
  errno = 0;
  if (parse.Options.Help) {
    StandardOutput() << CliUsage;
    return FinishStandardOutput();
  }
  if (parse.Options.Version) {
    StandardOutput() << "skyhop-cli " << SKYHOP_VERSION << "\nLicence: MIT\n";
    return FinishStandardOutput();
  }
  try {
    if (parse.Options.Batch)
      return RunBatchCommand(parse.Options, StandardOutput(), StandardError());
    return Run(parse.Options);
  } catch (const ESkyhopError& failure) {
    // The chart's own failures, which name no option.
    Complain(FailureText(failure.Message()));
  } catch (const std::bad_alloc&) {
    Complain("out of memory");
  }
  return 1;
}
