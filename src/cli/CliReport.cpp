#include "cli/CliReport.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>

#include "base/NumberText.h"

namespace {

// x = 0..24 shows UTC hour x + 1; x = 24 closes the day with hour 1 again.
int UtcHourOf(int x) { return x == HourPoints - 1 ? 1 : x + 1; }

std::string JsonString(const std::string& text)
{
  std::string out = "\"";
  for (const char c : text) {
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

std::string JsonArray(const THourValues& values)
{
  std::string out = "[";
  for (int i = 0; i < HourPoints; ++i)
    out += (i ? "," : "") + RoundTripNumber(values[i]);
  return out + "]";
}

void WriteText(std::ostream& out, const TCliResults& r, const TFormatSettings& settings)
{
  static const char* const labels[] = {"Distance, km", "Azimuth from destination",
                                       "Azimuth from source", "Hops"};
  for (int i = 0; i < 4; ++i)
    out << std::left << std::setw(26) << labels[i] << r.Texts[i] << '\n';
  out << '\n' << " x  UTC  MUF MHz  LUF MHz\n";
  for (int x = 0; x < HourPoints; ++x) {
    out << std::right << std::setw(2) << x << "  " << std::setw(3) << UtcHourOf(x) << "  "
        << std::setw(7) << NumberToText(r.Muf[x], 18, 2, settings) << "  " << std::setw(7)
        << NumberToText(r.Luf[x], 18, 2, settings) << '\n';
  }
}

void WriteCsv(std::ostream& out, const TCliResults& r)
{
  out << "x,utc_hour,muf_mhz,luf_mhz\n";
  for (int x = 0; x < HourPoints; ++x)
    out << x << ',' << UtcHourOf(x) << ',' << RoundTripNumber(r.Muf[x]) << ','
        << RoundTripNumber(r.Luf[x]) << '\n';
}

void WriteJson(std::ostream& out, const TCliResults& r)
{
  out << "{\"distance_km\":" << RoundTripNumber(r.DistanceKm)
      << ",\"azimuth_from_dest\":" << RoundTripNumber(r.AzimuthFromDest)
      << ",\"azimuth_from_source\":" << RoundTripNumber(r.AzimuthFromSource)
      << ",\"hops\":" << r.Hops << ",\"muf\":" << JsonArray(r.Muf) << ",\"luf\":" << JsonArray(r.Luf)
      << ",\"texts\":{\"distance\":" << JsonString(r.Texts[0])
      << ",\"az_from_dest\":" << JsonString(r.Texts[1])
      << ",\"az_from_source\":" << JsonString(r.Texts[2]) << ",\"hops\":" << JsonString(r.Texts[3])
      << "}}\n";
}

}  // namespace

std::string RoundTripNumber(double value)
{
  if (!std::isfinite(value))
    return "null";  // JSON has no infinities; the model never hands one over
  char buffer[64];
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "null";
}

void WriteReport(std::ostream& out, const TCliResults& results, TOutputFormat format,
                 const TFormatSettings& settings)
{
  switch (format) {
  case TOutputFormat::Text: WriteText(out, results, settings); break;
  case TOutputFormat::Csv: WriteCsv(out, results); break;
  case TOutputFormat::Json: WriteJson(out, results); break;
  }
}
