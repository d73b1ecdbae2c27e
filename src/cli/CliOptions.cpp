#include "cli/CliOptions.h"

#include <charconv>
#include <limits>
#include <string_view>
#include <utility>

const char* const CliUsage =
    "usage: skyhop-cli [--dest-lat TEXT] [--dest-lon TEXT] [--source-lat TEXT]\n"
    "                  [--source-lon TEXT] [--flux TEXT] [--month TEXT]\n"
    "                  [--format text|csv|json] [--png FILE [--size WIDTHxHEIGHT]]\n"
    "       skyhop-cli --help | --version\n"
    "\n"
    "Computes the path between two stations and its MUF and LUF for every UTC hour.\n"
    "Latitudes are north positive and longitudes WEST positive, in degrees. London to Tokyo:\n"
    "  skyhop-cli --source-lat 51.5 --source-lon 0.1 --dest-lat 35.7 --dest-lon -139.7\n"
    "The month is 1 to 12; other months wrap round (13 is January, 0 December).\n"
    "Each TEXT is read as the window reads its field, with this locale's decimal separator.\n"
    "Left out, a value takes the window's sample: -28, -23, 47.5, 122.2, 75, 2.\n"
    "\n"
    "  --format FORMAT   the report on standard output: text (the default), csv or json.\n"
    "                    Index 0 of the JSON arrays muf and luf is UTC hour 1, index 23\n"
    "                    hour 24, and index 24 repeats hour 1 to close the day.\n"
    "  --png FILE        draws the window's chart of the run into FILE as a PNG; standard\n"
    "                    output then stays empty unless --format is given as well.\n"
    "  --size WxH        the picture's size in pixels, 100x80 to 8000x8000 (750x250).\n"
    "  --help            shows this text.\n"
    "  --version         shows the program's name and version.\n"
    "\n"
    "Exit status: 0 done, 1 the calculation or a write failed, 2 wrong usage.\n";

namespace {

const std::pair<const char*, TInputField> InputOptions[] = {
    {"--dest-lat", TInputField::LatDest},     {"--dest-lon", TInputField::LongDest},
    {"--source-lat", TInputField::LatSource}, {"--source-lon", TInputField::LongSource},
    {"--flux", TInputField::Flux},            {"--month", TInputField::Month},
};

// Digits only, so no sign, blank or "+" slips through from_chars' wider grammar; -1 when not
// such a number. Too many digits for an int are merely too large.
int ParseSide(std::string_view text)
{
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos)
    return -1;
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range)
    return std::numeric_limits<int>::max();
  return error == std::errc() && end == text.data() + text.size() ? value : -1;
}

}  // namespace

const char* InputOptionName(TInputField field)
{
  for (const auto& [option, f] : InputOptions)
    if (f == field)
      return option;
  return "";
}

std::optional<TPictureSize> ParsePictureSize(const std::string& text, std::string& error)
{
  const std::string_view all = text;
  const auto x = all.find('x');
  const int width = x == std::string_view::npos ? -1 : ParseSide(all.substr(0, x));
  const int height = x == std::string_view::npos ? -1 : ParseSide(all.substr(x + 1));
  const std::string limits = std::to_string(MinPictureWidth) + "x" + std::to_string(MinPictureHeight) + " to " +
                             std::to_string(MaxPictureSide) + "x" + std::to_string(MaxPictureSide);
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
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    // "--flux=75" as well as "--flux 75"; a value may itself start with "-".
    if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.erase(equals);
    }
    if (name == "--help" || name == "-h" || name == "--version") {
      if (value) {
        result.Error = name + " takes no value";
        return result;
      }
      if (name == "--version")
        options.Version = true;
      else
        options.Help = true;
      continue;
    }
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
    if (name == "--png") {
      if (!takeValue())
        return result;
      if (value->empty()) {
        result.Error = "--png needs a file name";
        return result;
      }
      options.PngPath = *value;
      continue;
    }
    if (name == "--size") {
      if (!takeValue())
        return result;
      options.Size = ParsePictureSize(*value, result.Error);
      if (!options.Size)
        return result;
      continue;
    }
    result.Error = "unknown argument '" + arguments[i] + "'";
    return result;
  }
  if (options.Size && !options.PngPath)
    result.Error = "--size goes with --png";
  return result;
}
