/*
 * Formats one TPathResults as a human text report, CSV or JSON, chosen by WriteReport. The text
 * form uses the settings' number formatting and fixed-width columns. CSV and JSON use
 * RoundTripNumber, so scripts read exact, locale-independent values. The band table, the CSV band
 * columns and the JSON "bands" member appear only when a TBandReport is passed, and each assumes
 * that Openings.States holds one row per entry of Openings.Bands, in the same order. JsonString is
 * shared by every JSON string value here.
 */
#include "operating/PathReport.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <iomanip>

#include "base/NumberText.h"
#include "base/Utf8.h"
#include "operating/Maidenhead.h"
#include "operating/PathText.h"

namespace {

// Whether a backslash before text[i] must be written twice, so that it cannot be read as the
// start of an escape that stands for an invalid byte: before "x", another backslash or such a
// byte.
bool BackslashNeedsDoubling(std::string_view text, std::size_t i)
{
  // The index check means a backslash at the very end of the text is written once. A zero sequence
  // length marks a byte that does not start valid UTF-8, the same test JsonString uses.
  return i < text.size() && (text[i] == 'x' || text[i] == '\\' || Utf8SequenceLength(text, i) == 0);
}

void AppendUnicodeEscape(std::string& out, unsigned char code)
{
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
  out += escaped;
}

}  // namespace

std::string JsonString(const std::string& text)
{
  std::string out = "\"";
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    const std::size_t length = Utf8SequenceLength(text, i);
    // Decoded, an invalid byte such as 0xff reads as the text \xff. A literal backslash before "x"
    // decodes as two backslashes, so the literal text \xff reads as \\xff and stays distinct from
    // the invalid byte.
    if (length == 0) {
      out += '\\';  // the text \xHH, its backslash written twice as JSON writes one
      AppendHexEscape(out, c);
      ++i;
      continue;
    }
    if (c == '\\')
      out += BackslashNeedsDoubling(text, i + 1) ? "\\\\\\\\" : "\\\\";
    else if (c == '"')
      out += "\\\"";
    else if (c < 0x20 || c == 0x7f)
      AppendUnicodeEscape(out, c);
    else if (const unsigned char control = C1ControlAt(text, i))
      AppendUnicodeEscape(out, control);  // so that no terminal showing the line obeys it
    else
      out.append(text, i, length);
    // Advancing by the sequence length keeps each multi-byte character together, so it is appended
    // or escaped as a unit.
    i += length;
  }
  return out + "\"";
}

namespace {

// Index h is UTC hour h.
std::string JsonArray(const THourValues& values)
{
  std::string out = "[";
  for (int hour = 0; hour < UtcHours; ++hour)
    out += (hour ? "," : "") + RoundTripNumber(AtUtcHour(values, hour));
  return out + "]";
}

// Columns 00 to 23 with a label every six hours.
void WriteBandTable(std::ostream& out, const TBandReport& report)
{
  const TBandOpenings& openings = report.Openings;
  // The name column is at least 6 wide and two wider than the longest name; for example, "160 m"
  // gives 7.
  std::size_t nameWidth = 6;
  for (const TBand& band : openings.Bands)
    nameWidth = std::max(nameWidth, band.Name.size() + 2);
  out << '\n' << "Band openings by UTC hour\n" << std::left << std::setw(static_cast<int>(nameWidth)) << "";
  // Labels 00, 06, 12 and 18 are each 2 characters plus 4 spaces, giving 6 columns, which matches
  // the six one-character marks per hour beneath them.
  for (int hour = 0; hour < UtcHours; hour += 6)
    out << UtcHourText(hour) << (hour + 6 < UtcHours ? "    " : "\n");
  for (std::size_t i = 0; i < openings.Bands.size(); ++i) {
    out << std::left << std::setw(static_cast<int>(nameWidth)) << openings.Bands[i].Name;
    for (const TBandState state : openings.States[i])
      out << BandStateMark(state);
    out << '\n';
  }
  out << BandStateMark(TBandState::Open) << " open (LUF to FOT = 0.85 x MUF)  " << BandStateMark(TBandState::Marginal)
      << " marginal (FOT to MUF)  " << BandStateMark(TBandState::Closed) << " closed\n";
  const std::vector<TBand> open = OpenBands(openings, report.NowHour);
  if (open.empty()) {
    out << "No band open now (" << UtcHourText(report.NowHour) << " UTC)\n";
    return;
  }
  out << "Open now (" << UtcHourText(report.NowHour) << " UTC):";
  for (std::size_t i = 0; i < open.size(); ++i)
    out << (i ? ", " : " ") << open[i].Name;
  out << '\n';
}

void WriteText(std::ostream& out, const TPathResults& r, const TFormatSettings& settings, const TBandReport* bands)
{
  static const char* const labels[] = {"Distance, km", "Azimuth from destination",
                                       "Azimuth from source", "Hops"};
  for (int i = 0; i < 4; ++i)
    out << std::left << std::setw(26) << labels[i] << r.Texts[i] << '\n';
  WritePathLines(out, r, settings);
  out << '\n' << "UTC  MUF MHz  LUF MHz\n";
  for (int hour = 0; hour < UtcHours; ++hour)
    out << UtcHourText(hour) << "   " << std::right << std::setw(7) << NumberToText(AtUtcHour(r.Muf, hour), 18, 2, settings)
        << "  " << std::setw(7) << NumberToText(AtUtcHour(r.Luf, hour), 18, 2, settings) << '\n';
  if (bands)
    WriteBandTable(out, *bands);
}

void WriteCsv(std::ostream& out, const TPathResults& r, const TBandReport* bands)
{
  out << "utc,muf_mhz,luf_mhz";
  // Header columns follow Bands order, and each row below follows States order, so the two must
  // stay parallel.
  if (bands)
    for (const TBand& band : bands->Openings.Bands)
      out << ',' << BandColumnName(band);
  out << '\n';
  for (int hour = 0; hour < UtcHours; ++hour) {
    out << UtcHourText(hour) << ',' << RoundTripNumber(AtUtcHour(r.Muf, hour)) << ','
        << RoundTripNumber(AtUtcHour(r.Luf, hour));
    if (bands)
      for (const auto& states : bands->Openings.States)
        out << ',' << BandStateName(states[hour]);
    out << '\n';
  }
}

std::string BandsJson(const TBandOpenings& openings)
{
  // Starts with a comma because it is appended after earlier members. WriteJson appends nothing
  // when no bands are given, which keeps the object valid.
  std::string out = ",\"bands\":[";
  for (std::size_t i = 0; i < openings.Bands.size(); ++i) {
    out += (i ? ",{\"name\":" : "{\"name\":") + JsonString(openings.Bands[i].Name) +
           ",\"mhz\":" + RoundTripNumber(openings.Bands[i].Mhz) + ",\"states\":[";
    for (int hour = 0; hour < UtcHours; ++hour)
      out += std::string(hour ? ",\"" : "\"") + BandStateName(openings.States[i][hour]) + "\"";
    out += "]}";
  }
  return out + "]";
}

void WriteJson(std::ostream& out, const TPathResults& r, const TBandReport* bands)
{
  // PathJsonMembers and BandsJson each begin with their own comma, so they can be concatenated
  // directly after the "texts" object.
  out << "{\"distance_km\":" << RoundTripNumber(r.DistanceKm)
      << ",\"azimuth_from_dest\":" << RoundTripNumber(r.AzimuthFromDest)
      << ",\"azimuth_from_source\":" << RoundTripNumber(r.AzimuthFromSource)
      << ",\"hops\":" << r.Hops << ",\"muf\":" << JsonArray(r.Muf) << ",\"luf\":" << JsonArray(r.Luf)
      << ",\"texts\":{\"distance\":" << JsonString(r.Texts[0])
      << ",\"az_from_dest\":" << JsonString(r.Texts[1])
      << ",\"az_from_source\":" << JsonString(r.Texts[2]) << ",\"hops\":" << JsonString(r.Texts[3])
      << "}" << PathJsonMembers(r) << (bands ? BandsJson(bands->Openings) : "") << "}\n";
}

}  // namespace

std::string RoundTripNumber(double value)
{
  if (!std::isfinite(value))
    return "null";  // JSON has no infinities; the model never hands one over
  char buffer[64];
  // Without a format argument, to_chars writes the shortest text that reads back as the same
  // double, ignoring the locale; 64 bytes covers any double.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return error == std::errc() ? std::string(buffer, end) : "null";
}

void WritePathLines(std::ostream& out, const TPathResults& r, const TFormatSettings& settings)
{
  // The locator is left off when LocatorOf returns empty, which happens for a latitude outside
  // -90..90 or a non-finite longitude.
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
    // An unplaceable position becomes JSON null rather than an empty string.
    return text.empty() ? std::string("null") : JsonString(text);
  };
  return ",\"flux\":" + RoundTripNumber(r.Flux) + ",\"sunspot_number\":" + RoundTripNumber(r.SunspotNumber) +
         ",\"dest_lat\":" + RoundTripNumber(r.DestLat) + ",\"dest_lon\":" + RoundTripNumber(r.DestLon) +
         ",\"source_lat\":" + RoundTripNumber(r.SourceLat) + ",\"source_lon\":" + RoundTripNumber(r.SourceLon) +
         ",\"dest_locator\":" + locator(r.DestLat, r.DestLon) +
         ",\"source_locator\":" + locator(r.SourceLat, r.SourceLon);
}

char BandStateMark(TBandState state)
{
  switch (state) {
  // Closed, and any value outside the three enumerators, falls through to '.'.
  case TBandState::Open: return '#';
  case TBandState::Marginal: return '+';
  case TBandState::Closed: break;
  }
  return '.';
}

std::string BandColumnName(const TBand& band)
{
  // Spaces are dropped and only ASCII capitals are lowered: "20 m" becomes "band_20m", and "7.05
  // MHz" becomes "band_7.05mhz".
  std::string name = "band_";
  for (const char c : band.Name)
    if (c != ' ')
      name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return name;
}

void WriteReport(std::ostream& out, const TPathResults& results, TOutputFormat format,
                 const TFormatSettings& settings, const TBandReport* bands)
{
  // A format value outside the three listed writes nothing.
  switch (format) {
  case TOutputFormat::Text: WriteText(out, results, settings, bands); break;
  case TOutputFormat::Csv: WriteCsv(out, results, bands); break;
  case TOutputFormat::Json: WriteJson(out, results, bands); break;
  }
}
