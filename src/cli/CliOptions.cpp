/*
 * Turns the argument vector into TCliOptions in one pass. Each option may appear at most once, and
 * its value is checked where that can be done alone: formats, file names, locators, frequency
 * lists and numeric ranges. After the pass, combinations are checked in a fixed order, and the
 * first one at fault is the only error reported. On any error result.Error is set and the options
 * may be partly filled, so the caller must look at Error first. PictureSize and ReportBands then
 * give each picture's size and the band list from the parsed options.
 */
#include "cli/CliOptions.h"

#include <charconv>
#include <limits>
#include <set>
#include <string_view>
#include <utility>

#include "operating/Maidenhead.h"

// The ranges and default sizes written out here (100x80 to 8000x8000, 72 to 600 dpi, 1 to 256
// jobs, 750x250 and the other defaults) are plain text. They do not follow the constants in
// CliOptions.h or the callers' default sizes, so changing one means editing the other.
const char* const CliUsage =
    "usage: skyhop-cli [--dest-lat TEXT] [--dest-lon TEXT] [--source-lat TEXT]\n"
    "                  [--source-lon TEXT] [--flux TEXT] [--month TEXT]\n"
    "                  [--source-locator LOC] [--dest-locator LOC] [--sunspot TEXT]\n"
    "                  [--format text|csv|json] [--year] [--png FILE]\n"
    "                  [--year-png FILE] [--bands-png FILE] [--size WIDTHxHEIGHT]\n"
    "                  [--bands] [--freq LIST] [--utc-hour H] [--dpi N]\n"
    "                  [--title TEXT]\n"
    "       skyhop-cli --batch FILE|- [--format json|csv] [--jobs N] [--bands]\n"
    "                  [--freq LIST]\n"
    "       skyhop-cli --help | --version\n"
    "\n"
    "Computes the path between two stations and its MUF and LUF for every UTC hour.\n"
    "Latitudes and longitudes are in degrees: plain numbers are north and WEST\n"
    "positive, or a letter N, S, E or W (any case) goes before or after the number.\n"
    "London to Tokyo:\n"
    "  skyhop-cli --source-lat 51.5 --source-lon 0.1 --dest-lat 35.7 \\\n"
    "             --dest-lon -139.7\n"
    "  skyhop-cli --source-lat 51.5N --source-lon 0.1W --dest-lat N35.7 \\\n"
    "             --dest-lon 139.7E\n"
    "The month is 1 to 12; other months wrap round (13 is January, 0 December).\n"
    "Each TEXT is read as the window reads its field; \".\" always works as the\n"
    "decimal point, as well as this locale's own separator.\n"
    "Left out, a value takes the window's sample: -28, -23, 47.5, 122.2, 75, 2.\n"
    "Each option is given once at most; -- ends the options.\n"
    "\n"
    "  --format FORMAT   the report on standard output: text (the default), csv or\n"
    "                    json. Every report lists UTC hours 00 to 23: rows utc\n"
    "                    00..23 in text and csv, index h of the JSON arrays muf and\n"
    "                    luf, columns muf_00..muf_23.\n"
    "  --bands           adds which band is open at each UTC hour: open from the\n"
    "                    LUF to the FOT (0.85 x MUF), marginal from there to the\n"
    "                    MUF, else closed; the text report ends with the bands open\n"
    "                    now.\n"
    "  --freq LIST       the table's frequencies in MHz in place of the amateur\n"
    "                    bands (160 m 1.9 to 10 m 28.5), with '.' as the decimal\n"
    "                    point:\n"
    "                      skyhop-cli --freq 7.05,10.12,14.2\n"
    "  --utc-hour H      the hour, 0 to 23, that the text report's \"open now\" line\n"
    "                    is for; the clock's hour when left out.\n"
    "  --source-locator LOC, --dest-locator LOC\n"
    "                    that end's position as a Maidenhead locator of 2, 4, 6 or\n"
    "                    8 characters, such as JO01, FN31pr or IO91wm48: the centre\n"
    "                    of its area. Not together with that end's latitude or\n"
    "                    longitude.\n"
    "                      skyhop-cli --source-locator IO91wm --dest-locator PM95vq\n"
    "  --sunspot TEXT    the sunspot number in place of --flux: the run takes the\n"
    "                    flux whose sunspot number it is, by the model's own\n"
    "                    relation, and shows it.\n"
    "                      skyhop-cli --sunspot 120 --month 6\n"
    "  --year            in place of the report, the MUF and LUF of every month (1\n"
    "                    to 12, the other inputs as given) and UTC hour (00 to 23).\n"
    "                      skyhop-cli --year --format csv\n"
    "  --png FILE        draws the window's chart of the run into FILE as a PNG;\n"
    "                    standard output then stays empty unless --format or --year\n"
    "                    is given as well.\n"
    "  --year-png FILE   draws the MUF of every month and UTC hour into FILE as a\n"
    "                    colour grid; standard output as with --png.\n"
    "                      skyhop-cli --dest-locator FN31 --year-png y.png\n"
    "  --bands-png FILE  draws which amateur bands are open, marginal or closed at\n"
    "                    each UTC hour (00 to 23) into FILE as a colour grid;\n"
    "                    standard output as with --png.\n"
    "                      skyhop-cli --dest-locator PM95 --bands-png b.png\n"
    "  --size WxH        each picture's size in pixels, 100x80 to 8000x8000\n"
    "                    (750x250 for --png, 900x420 for --year-png, 900x360 for\n"
    "                    --bands-png).\n"
    "  --dpi N           each picture's pixels per inch, 72 to 600 (96), for print\n"
    "                    or a high-density screen: the default sizes and the\n"
    "                    chart's text and margins grow with it.\n"
    "                      skyhop-cli --png chart.png --dpi 192 --size 1500x500\n"
    "  --title TEXT      a title above the --png chart; \"auto\" names both ends with\n"
    "                    their locators, the month and the flux.\n"
    "  --batch FILE      one path per row of the CSV file FILE (- for standard\n"
    "                    input), all computed as above:\n"
    "                    dest_lat,dest_lon,source_lat,source_lon,flux,month, with\n"
    "                    an id first if wanted. After a header line that names\n"
    "                    them, the columns may come in any order, and dest_locator\n"
    "                    or source_locator may stand for that end's pair (a row\n"
    "                    fills in one or the other). Fields are TEXTs as given,\n"
    "                    blanks and all; one that holds a comma, such as 47,5 with\n"
    "                    a decimal comma, goes in double quotes (\"47,5\"), a quote\n"
    "                    inside them twice. Lines may end in CR LF.\n"
    "                    The results come in input order, one JSON object per line\n"
    "                    by default (the members above, with \"row\", counted from 1,\n"
    "                    and \"id\") or with --format csv one row each: id,\n"
    "                    distance_km, both azimuths, hops, muf_00..muf_23 and\n"
    "                    luf_00..luf_23 (UTC hours), with --bands a column per band\n"
    "                    and hour (band_20m_00 ...). A row that fails gets its\n"
    "                    message in \"error\" (and the column at fault in\n"
    "                    \"error_column\"), and the rest go on. In JSON, a byte that\n"
    "                    is not UTF-8 is written \\xHH, and a backslash before x,\n"
    "                    another backslash or such a byte is written twice.\n"
    "                      skyhop-cli --batch paths.csv --format csv > results.csv\n"
    "  --jobs N          the threads --batch computes on, 1 to 256 (one per core).\n"
    "  -h, --help        shows this text.\n"
    "  -V, --version     shows the program's name and version.\n"
    "\n"
    "Exit status: 0 done, 1 the calculation or a write failed, 2 wrong usage (an\n"
    "invalid locator too). With --batch: 1 when any row failed, 2 for a header\n"
    "without the columns needed or an input that cannot be opened.\n";

// Printed after a usage error's message, so the error does not drown in the whole usage text.
const char* const CliTryHelp = "Try 'skyhop-cli --help'.\n";

namespace {

// Gives each input option's name and field. ParseCliArguments, InputOptionName and
// BatchOptionsError all read it, so a new input option added here reaches all three.
const std::pair<const char*, TInputField> InputOptions[] = {
    {"--dest-lat", TInputField::LatDest},     {"--dest-lon", TInputField::LongDest},
    {"--source-lat", TInputField::LatSource}, {"--source-lon", TInputField::LongSource},
    {"--flux", TInputField::Flux},            {"--month", TInputField::Month},
};

// Digits only, so no sign, blank or "+" slips through from_chars' wider grammar; -1 when not
// such a number. Too many digits for an int are merely too large.
int ParseSide(std::string_view text)
{
  // The digit test refuses text that from_chars would read or stop early on, e.g. "-1", "+5", " 5"
  // or "5 ". All of them give -1, which every caller treats as out of range.
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
    return -1;
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // For example, "--size 99999999999x100" gives INT_MAX for the width, so the message says "is
  // outside" the limits and not that the text is malformed.
  if (error == std::errc::result_out_of_range)
    return std::numeric_limits<int>::max();
  return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

// The rows of --batch give every input, and its report goes to standard output alone.
std::string BatchOptionsError(const TCliOptions& options)
{
  // Without --batch the only misplaced option is --jobs. The empty string means no error.
  if (!options.Batch)
    return options.Jobs ? "--jobs goes with --batch" : "";
  for (const auto& [option, field] : InputOptions)
    if (options.Inputs[static_cast<int>(field)])
      return std::string(option) + " does not go with --batch, whose rows give the inputs";
  // The locators and --sunspot also stand for inputs, which a batch takes from each row.
  const std::pair<bool, const char*> others[] = {
      {options.SourceLocator.has_value(), "--source-locator"}, {options.DestLocator.has_value(), "--dest-locator"},
      {options.SunspotText.has_value(), "--sunspot"}};
  for (const auto& [given, option] : others)
    if (given)
      return std::string(option) + " does not go with --batch, whose rows give the inputs";
  const std::pair<bool, const char*> outputs[] = {{options.Year, "--year"},
                                                  {options.PngPath.has_value(), "--png"},
                                                  {options.YearPngPath.has_value(), "--year-png"},
                                                  {options.BandsPngPath.has_value(), "--bands-png"},
                                                  {options.Size.has_value(), "--size"},
                                                  {options.Dpi.has_value(), "--dpi"},
                                                  {options.Title.has_value(), "--title"}};
  for (const auto& [given, option] : outputs)
    if (given)
      return std::string(option) + " does not go with --batch";
  // Format is optional, so a batch with no --format passes here; only an explicit "text" is
  // refused.
  if (options.Format == TOutputFormat::Text)
    return "--batch writes json or csv, not text";
  return "";
}

}  // namespace

// Returns the empty string for a field that is not in InputOptions.
const char* InputOptionName(TInputField field)
{
  for (const auto& [option, f] : InputOptions)
    if (f == field)
      return option;
  return "";
}

// The text is split at the first 'x', and the height is everything after it. So "100x80x5" fails
// because "80x5" is not all digits, and an upper-case "X" is not accepted.
std::optional<TPictureSize> ParsePictureSize(const std::string& text, std::string& error)
{
  const std::string_view all = text;
  const auto x = all.find('x');
  const int width = x == std::string_view::npos ? -1 : ParseSide(all.substr(0, x));
  const int height = x == std::string_view::npos ? -1 : ParseSide(all.substr(x + 1));
  const std::string limits = std::to_string(MinPictureWidth) + "x" + std::to_string(MinPictureHeight) + " to " +
                             std::to_string(MaxPictureSide) + "x" + std::to_string(MaxPictureSide);
  // Malformed text and a well-formed size outside the limits get different messages. Both list the
  // accepted range.
  if (width < 0 || height < 0) {
    error = "--size: '" + text + "' is not WIDTHxHEIGHT in pixels (" + limits + ")";
    return std::nullopt;
  }
  if (width < MinPictureWidth || width > MaxPictureSide || height < MinPictureHeight || height > MaxPictureSide) {
    error = "--size: " + text + " is outside " + limits;
    return std::nullopt;
  }
  return TPictureSize{width, height};
}

TCliParse ParseCliArguments(const std::vector<std::string>& arguments)
{
  TCliParse result;
  TCliOptions& options = result.Options;
  // Holds names after "=value" has been cut off and -h or -V has been turned into its long form.
  // So "--flux=1 --flux 2" and "-h --help" are both caught as repeats.
  std::set<std::string> seen;
  bool optionsEnded = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    // Any argument after "--" is an error, because the program takes no operands. A trailing "--"
    // on its own is accepted.
    if (optionsEnded) {
      result.Error = "unexpected argument '" + arguments[i] + "' after --: skyhop-cli takes options only";
      return result;
    }
    if (arguments[i] == "--") {
      optionsEnded = true;
      continue;
    }
    std::string name = arguments[i];
    std::optional<std::string> value;
    // "--flux=75" as well as "--flux 75"; a value may itself start with "-".
    if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.erase(equals);
    }
    if (name == "-h")
      name = "--help";
    else if (name == "-V")
      name = "--version";
    // The second of two values would silently win; an unknown name fails before it could repeat.
    if (!seen.insert(name).second) {
      result.Error = name + " is given more than once";
      return result;
    }
    // The four flags refuse an inline value, e.g. "--year=1". Without one they take no following
    // argument.
    if (name == "--help" || name == "--version" || name == "--year" || name == "--bands") {
      if (value) {
        result.Error = name + " takes no value";
        return result;
      }
      if (name == "--version")
        options.Version = true;
      else if (name == "--year")
        options.Year = true;
      else if (name == "--bands")
        options.Bands = true;
      else
        options.Help = true;
      continue;
    }
    // Uses the inline value when there is one. Otherwise it takes the next argument whatever it
    // looks like, so "--dest-lon -139.7" works. It advances i so that the loop does not read that
    // argument again as an option.
    auto takeValue = [&]() -> bool {
      if (value)
        return true;
      if (i + 1 >= arguments.size()) {
        result.Error = name + " needs a value";
        return false;
      }
      value = arguments[++i];
      return true;
    };
    bool known = false;
    // Each input option matches at most one table entry. The text is stored unconverted, and
    // ResolveInputTexts converts it later.
    for (const auto& [option, field] : InputOptions) {
      if (name == option) {
        if (!takeValue())
          return result;
        options.Inputs[static_cast<int>(field)] = *value;
        known = true;
      }
    }
    if (known)
      continue;
    if (name == "--format") {
      if (!takeValue())
        return result;
      if (*value == "text")
        options.Format = TOutputFormat::Text;
      else if (*value == "csv")
        options.Format = TOutputFormat::Csv;
      else if (*value == "json")
        options.Format = TOutputFormat::Json;
      else {
        result.Error = "unknown format '" + *value + "' (text, csv or json)";
        return result;
      }
      continue;
    }
    if (name == "--png" || name == "--year-png" || name == "--bands-png") {
      if (!takeValue())
        return result;
      // Refuses "--png=" or an empty following argument, which would otherwise reach the picture
      // writer as a path.
      if (value->empty()) {
        result.Error = name + " needs a file name";
        return result;
      }
      (name == "--png" ? options.PngPath : name == "--year-png" ? options.YearPngPath : options.BandsPngPath) = *value;
      continue;
    }
    if (name == "--source-locator" || name == "--dest-locator") {
      if (!takeValue())
        return result;
      // The locator is decoded now, so an invalid one is reported as a parse error together with
      // ParseLocator's reason. The text is kept for titles.
      TLocatorEnd end;
      end.Locator = *value;
      std::string error;
      if (!ParseLocator(*value, end.Latitude, end.LongitudeWest, error)) {
        result.Error = name + ": " + error;
        return result;
      }
      (name == "--source-locator" ? options.SourceLocator : options.DestLocator) = end;
      continue;
    }
    if (name == "--batch") {
      if (!takeValue())
        return result;
      if (value->empty()) {
        result.Error = "--batch needs a file name, or - for standard input";
        return result;
      }
      options.Batch = *value;
      continue;
    }
    if (name == "--jobs") {
      if (!takeValue())
        return result;
      // Reuses ParseSide's digits-only reading. "0", "300" and "-1" fall outside 1 to MaxJobs and
      // give the same message.
      const int jobs = ParseSide(*value);
      if (jobs < 1 || jobs > MaxJobs) {
        result.Error = "--jobs: '" + *value + "' is not a number of threads from 1 to " + std::to_string(MaxJobs);
        return result;
      }
      options.Jobs = static_cast<unsigned>(jobs);
      continue;
    }
    if (name == "--freq") {
      if (!takeValue())
        return result;
      std::string error;
      // ParseFrequencyList returns none on failure, which leaves Frequencies empty and error
      // filled.
      options.Frequencies = ParseFrequencyList(*value, error);
      if (!options.Frequencies) {
        result.Error = "--freq: " + error;
        return result;
      }
      continue;
    }
    if (name == "--utc-hour") {
      if (!takeValue())
        return result;
      const int hour = ParseSide(*value);
      // The hour must lie from 0 to below UtcHours, and the message states that range as 0 to 23.
      if (hour < 0 || hour >= UtcHours) {
        result.Error = "--utc-hour: '" + *value + "' is not an hour from 0 to 23";
        return result;
      }
      options.UtcHour = hour;
      continue;
    }
    if (name == "--sunspot") {
      if (!takeValue())
        return result;
      // The sunspot text is kept raw, because turning it into a flux needs the locale settings,
      // which ResolveInputTexts receives later.
      options.SunspotText = *value;
      continue;
    }
    if (name == "--dpi") {
      if (!takeValue())
        return result;
      const int dpi = ParseSide(*value);
      if (dpi < MinPictureDpi || dpi > MaxPictureDpi) {
        result.Error = "--dpi: '" + *value + "' is not a number of pixels per inch from " +
                       std::to_string(MinPictureDpi) + " to " + std::to_string(MaxPictureDpi);
        return result;
      }
      options.Dpi = dpi;
      continue;
    }
    if (name == "--title") {
      if (!takeValue())
        return result;
      options.Title = *value;
      continue;
    }
    if (name == "--size") {
      if (!takeValue())
        return result;
      // ParsePictureSize writes its message straight into result.Error, so Size being empty is
      // enough to stop.
      options.Size = ParsePictureSize(*value, result.Error);
      if (!options.Size)
        return result;
      continue;
    }
    // The message quotes the argument as typed, including any "=value".
    result.Error = "unknown argument '" + arguments[i] + "'";
    return result;
  }
  // One end's position, and the solar activity, come from one option or one pair only.
  const auto& inputs = options.Inputs;
  const auto given = [&](TInputField field) { return inputs[static_cast<int>(field)].has_value(); };
  // Names the first of a and b that was given. With --sunspot both are Flux. For example,
  // "--source-locator IO91 --source-lon 0.1" gives "--source-locator and --source-lon both give
  // that end's position; give only one".
  const auto clash = [&](const char* first, TInputField a, TInputField b) {
    const TInputField other = given(a) ? a : b;
    result.Error = std::string(first) + " and " + InputOptionName(other) + " both give " +
                   (other == TInputField::Flux ? "the solar activity" : "that end's position") + "; give only one";
  };
  // The else-if chain reports only the first clash found.
  if (options.SourceLocator && (given(TInputField::LatSource) || given(TInputField::LongSource)))
    clash("--source-locator", TInputField::LatSource, TInputField::LongSource);
  else if (options.DestLocator && (given(TInputField::LatDest) || given(TInputField::LongDest)))
    clash("--dest-locator", TInputField::LatDest, TInputField::LongDest);
  else if (options.SunspotText && given(TInputField::Flux))
    clash("--sunspot", TInputField::Flux, TInputField::Flux);
  else if (options.Size && !options.PngPath && !options.YearPngPath && !options.BandsPngPath)
    result.Error = "--size goes with --png, --year-png or --bands-png";
  else if (options.Dpi && !options.PngPath && !options.YearPngPath && !options.BandsPngPath)
    result.Error = "--dpi goes with --png, --year-png or --bands-png";
  else if (options.Title && !options.PngPath)
    result.Error = "--title goes with --png";
  // --freq asks for the table it sets, unless only the band picture is asked for.
  if (options.Frequencies && !options.BandsPngPath)
    options.Bands = true;
  // The checks below depend on Bands, which --freq may have set just above, so they run only when
  // the checks before them passed.
  if (!result.Error.empty())
    return result;
  // Bands may have come from --freq, so the message names the option the user actually typed.
  if (options.Bands && options.Year)
    result.Error = std::string(options.Frequencies ? "--freq" : "--bands") + " does not go with --year";
  else if (options.UtcHour && !options.Bands)
    result.Error = "--utc-hour goes with --bands";
  else if (options.UtcHour && options.Batch)
    result.Error = "--utc-hour does not go with --batch";
  else
    result.Error = BatchOptionsError(options);
  return result;
}

// Picks each picture's size in pixels. A --size given by the user is used unchanged, while the
// default is scaled by the chosen pixels per inch. Either way, that resolution is recorded in the
// result.
TPictureSize PictureSize(const TCliOptions& options, int defaultWidth, int defaultHeight)
{
  const int dpi = options.Dpi.value_or(DefaultPictureDpi);
  // Without --size, the default picture at those pixels per inch: as large as it is at 96.
  const auto scaled = [dpi](int side) { return (side * dpi + DefaultPictureDpi / 2) / DefaultPictureDpi; };
  TPictureSize size = options.Size.value_or(TPictureSize{scaled(defaultWidth), scaled(defaultHeight)});
  size.PixelsPerInch = dpi;
  return size;
}

// The frequencies given with --freq replace the amateur bands completely, rather than being added
// to them.
std::vector<TBand> ReportBands(const TCliOptions& options) { return options.Frequencies.value_or(AmateurBands()); }
