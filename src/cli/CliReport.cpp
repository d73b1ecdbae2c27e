/*
 * Turns one TPathResults into a report in the chosen format, with WriteReport picking the text,
 * CSV or JSON writer. The text report formats its numbers through NumberToText and ShortNumberText
 * with the user's settings. CSV and JSON use RoundTripNumber, so scripts get "." decimals and
 * exact values whatever the locale. The JSON object is built in two pieces: WriteJson's own
 * members, then PathJsonMembers, whose every member begins with its comma. WritePathLines and
 * PathJsonMembers are also declared in the header.
 */
#include "cli/CliReport.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>

#include "base/NumberText.h"
#include "operating/Maidenhead.h"
#include "operating/PathText.h"

namespace {

// x = 0..24 shows UTC hour x + 1; x = 24 closes the day with hour 1 again.
int UtcHourOf(int x) { return x == HourPoints - 1 ? 1 : x + 1; }

}  // namespace

std::string JsonString(const std::string& text)
{
  std::string out = "\"";
  for (const char c : text) {
    // The unsigned copy keeps bytes from 0x80 up, as in UTF-8 text, out of the control-character
    // branch, where a signed char would put them below 0x20; they are copied unchanged.
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

namespace {

std::string JsonArray(const THourValues& values)
{
  std::string out = "[";
  for (int i = 0; i < HourPoints; ++i)
    out += (i ? "," : "") + RoundTripNumber(values[i]);
  return out + "]";
}

void WriteText(std::ostream& out, const TPathResults& r, const TFormatSettings& settings)
{
  static const char* const labels[] = {"Distance, km", "Azimuth from destination",
                                       "Azimuth from source", "Hops"};
  // The four labels go with Texts[0] to Texts[3], in that order.
  for (int i = 0; i < 4; ++i)
    out << std::left << std::setw(26) << labels[i] << r.Texts[i] << '\n';
  WritePathLines(out, r, settings);
  out << '\n' << " x  UTC  MUF MHz  LUF MHz\n";
  for (int x = 0; x < HourPoints; ++x) {
    out << std::right << std::setw(2) << x << "  " << std::setw(3) << UtcHourOf(x) << "  "
        << std::setw(7) << NumberToText(r.Muf[x], 18, 2, settings) << "  " << std::setw(7)
        << NumberToText(r.Luf[x], 18, 2, settings) << '\n';
  }
}

void WriteCsv(std::ostream& out, const TPathResults& r)
{
  out << "x,utc_hour,muf_mhz,luf_mhz\n";
  for (int x = 0; x < HourPoints; ++x)
    out << x << ',' << UtcHourOf(x) << ',' << RoundTripNumber(r.Muf[x]) << ','
        << RoundTripNumber(r.Luf[x]) << '\n';
}

void WriteJson(std::ostream& out, const TPathResults& r)
{
  out << "{\"distance_km\":" << RoundTripNumber(r.DistanceKm)
      << ",\"azimuth_from_dest\":" << RoundTripNumber(r.AzimuthFromDest)
      << ",\"azimuth_from_source\":" << RoundTripNumber(r.AzimuthFromSource)
      << ",\"hops\":" << r.Hops << ",\"muf\":" << JsonArray(r.Muf) << ",\"luf\":" << JsonArray(r.Luf)
      << ",\"texts\":{\"distance\":" << JsonString(r.Texts[0])
      << ",\"az_from_dest\":" << JsonString(r.Texts[1])
      << ",\"az_from_source\":" << JsonString(r.Texts[2]) << ",\"hops\":" << JsonString(r.Texts[3])
      << "}" << PathJsonMembers(r) << "}\n";
}

}  // namespace

std::string RoundTripNumber(double value)
{
  if (!std::isfinite(value))
    return "null";  // JSON has no infinities; the model never hands one over
  char buffer[64];
  // With no format or precision given, to_chars writes the shortest text that reads back as the
  // same double, and it never uses the locale.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "null";
}

void WritePathLines(std::ostream& out, const TPathResults& r, const TFormatSettings& settings)
{
  const auto end = [&](const char* label, double lat, double lon) {
    const std::string locator = LocatorOf(lat, lon);
    out << std::left << std::setw(26) << label << PositionText(lat, lon, settings)
        << (locator.empty() ? "" : "  " + locator) << '\n';
  };
  end("Destination", r.DestLat, r.DestLon);
  end("Source", r.SourceLat, r.SourceLon);
  out << std::left << std::setw(26) << "Solar flux" << ShortNumberText(r.Flux, 2, settings) << " (sunspot number "
      << ShortNumberText(r.SunspotNumber, 1, settings) << ")\n";
}

std::string PathJsonMembers(const TPathResults& r)
{
  const auto locator = [](double lat, double lon) {
    const std::string text = LocatorOf(lat, lon);
    // An empty locator is written as JSON null rather than as an empty string.
    return text.empty() ? std::string("null") : JsonString(text);
  };
  return ",\"flux\":" + RoundTripNumber(r.Flux) + ",\"sunspot_number\":" + RoundTripNumber(r.SunspotNumber) +
         ",\"dest_lat\":" + RoundTripNumber(r.DestLat) + ",\"dest_lon\":" + RoundTripNumber(r.DestLon) +
         ",\"source_lat\":" + RoundTripNumber(r.SourceLat) + ",\"source_lon\":" + RoundTripNumber(r.SourceLon) +
         ",\"dest_locator\":" + locator(r.DestLat, r.DestLon) +
         ",\"source_locator\":" + locator(r.SourceLat, r.SourceLon);
}

void WriteReport(std::ostream& out, const TPathResults& results, TOutputFormat format,
                 const TFormatSettings& settings)
{
  // A format outside these three cases writes nothing.
  switch (format) {
  case TOutputFormat::Text: WriteText(out, results, settings); break;
  case TOutputFormat::Csv: WriteCsv(out, results); break;
  case TOutputFormat::Json: WriteJson(out, results); break;
  }
}
