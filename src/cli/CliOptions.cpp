#include "cli/CliOptions.h"

#include <utility>

const char* const CliUsage =
    "usage: skyhop-cli [--dest-lat TEXT] [--dest-lon TEXT] [--source-lat TEXT]\n"
    "                  [--source-lon TEXT] [--flux TEXT] [--month TEXT]\n"
    "                  [--format text|csv|json]\n"
    "\n"
    "Computes the path between two stations and its MUF and LUF for every UTC hour.\n"
    "Latitudes are north positive, longitudes west positive, in degrees; the month is 1 to 12.\n"
    "Each TEXT is read as the window reads its field, with this locale's decimal separator.\n"
    "Left out, a value takes the window's sample: -28, -23, 47.5, 122.2, 75, 2.\n";

namespace {

const std::pair<const char*, TInputField> InputOptions[] = {
    {"--dest-lat", TInputField::LatDest},     {"--dest-lon", TInputField::LongDest},
    {"--source-lat", TInputField::LatSource}, {"--source-lon", TInputField::LongSource},
    {"--flux", TInputField::Flux},            {"--month", TInputField::Month},
};

}  // namespace

TCliParse ParseCliArguments(const std::vector<std::string>& arguments)
{
  TCliParse result;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::optional<std::string> value;
    // "--flux=75" as well as "--flux 75"; a value may itself start with "-".
    if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name.erase(equals);
    }
    if (name == "--help" || name == "-h") {
      if (value) {
        result.Error = "--help takes no value";
        return result;
      }
      result.Options.Help = true;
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
        result.Options.Inputs[static_cast<int>(field)] = *value;
        known = true;
      }
    }
    if (known)
      continue;
    if (name == "--format") {
      if (!takeValue())
        return result;
      if (*value == "text")
        result.Options.Format = TOutputFormat::Text;
      else if (*value == "csv")
        result.Options.Format = TOutputFormat::Csv;
      else if (*value == "json")
        result.Options.Format = TOutputFormat::Json;
      else {
        result.Error = "unknown format '" + *value + "' (text, csv or json)";
        return result;
      }
      continue;
    }
    result.Error = "unknown argument '" + arguments[i] + "'";
    return result;
  }
  return result;
}
