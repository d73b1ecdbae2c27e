/*
 * Decides whether a batch input's first line is a header, then tells where each input stands in
 * every later row. IsHeader is asked first. A header goes to FromHeader, which records the field
 * index of each column it names and checks that both ends, flux and month are covered. Without a
 * header, the default TBatchColumns reads by position. Either way, the resulting object answers
 * Field, Has and CountError for every row that follows.
 */
#include "cli/BatchColumns.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

// Indexed by TBatchColumn's value, so this order must match the enum's; BatchColumnCount sizes it.
const char* const ColumnNames[BatchColumnCount] = {"id",         "dest_lat", "dest_lon", "source_lat",   "source_lon",
                                                   "flux",       "month",    "dest_locator", "source_locator"};

std::string HeaderName(const std::string& field)
{
  // Trims blanks and tabs at both ends and lowercases: " Dest_Lat " becomes "dest_lat". A field of
  // blanks only gives the empty string, which names no column.
  const auto first = field.find_first_not_of(" \t");
  if (first == std::string::npos)
    return "";
  std::string name = field.substr(first, field.find_last_not_of(" \t") - first + 1);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

// The column's index in ColumnNames, or -1 for any name not listed there.
int ColumnOf(const std::string& field)
{
  const std::string name = HeaderName(field);
  for (int i = 0; i < BatchColumnCount; ++i)
    if (name == ColumnNames[i])
      return i;
  return -1;
}

std::string Name(TBatchColumn column) { return BatchColumnName(column); }

// Digits, and no letter but a hemisphere's or an exponent's: "-28", "35.7N", "1e3"; not "lat2".
bool LooksLikeNumber(const std::string& field)
{
  // A field with no digit at all, such as "N" or "", is not a number.
  bool digit = false;
  for (const char c : field) {
    if (std::isalpha(static_cast<unsigned char>(c)) && !std::strchr("NSEWnsew", c))
      return false;
    digit = digit || std::isdigit(static_cast<unsigned char>(c));
  }
  return digit;
}

// An end is a latitude and a longitude, or a locator, or both (a row then uses either).
std::string EndError(const TBatchColumns& columns, TBatchColumn lat, TBatchColumn lon, TBatchColumn locator)
{
  const bool hasLat = columns.Has(lat);
  const bool hasLon = columns.Has(lon);
  // Only one of the pair is present: the message names the one present and the one missing.
  if (hasLat != hasLon)
    return "the header has " + Name(hasLat ? lat : lon) + " but no " + Name(hasLat ? lon : lat);
  if (!hasLat && !columns.Has(locator))
    return "the header has neither " + Name(lat) + " and " + Name(lon) + " nor " + Name(locator);
  return "";
}

}  // namespace

const char* BatchColumnName(TBatchColumn column) { return ColumnNames[static_cast<int>(column)]; }

bool TBatchColumns::IsHeader(const std::vector<std::string>& fields, bool whole)
{
  bool number = false;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // In a row every field is a number but the id, first of seven.
    if (ColumnOf(fields[i]) >= 0 && (i > 0 || fields.size() != 7))
      return true;
    number = number || LooksLikeNumber(fields[i]);
  }
  // No field named a column here. A line read whole is then a header only when none of its fields
  // looks like a number; a line not read whole is always taken as a row.
  return whole && !number;
}

std::optional<TBatchColumns> TBatchColumns::FromHeader(const std::vector<std::string>& fields, std::string& error)
{
  TBatchColumns columns;
  columns.FByHeader = true;
  columns.FFieldCount = fields.size();
  columns.FIndex.fill(-1);
  // With fewer than two recognised names, the line is refused, and the error lists every accepted
  // name.
  if (std::count_if(fields.begin(), fields.end(), [](const std::string& f) { return ColumnOf(f) >= 0; }) < 2) {
    error = "the header line is not recognised: it names fewer than two of the columns";
    for (int i = 0; i < BatchColumnCount; ++i)
      error += std::string(i ? ", " : " ") + ColumnNames[i];
    return std::nullopt;
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const int column = ColumnOf(fields[i]);
    if (column < 0)
      continue;
    // A name that repeats is refused, even when the two fields would agree.
    if (columns.FIndex[column] >= 0) {
      error = std::string("the header has ") + ColumnNames[column] + " twice";
      return std::nullopt;
    }
    columns.FIndex[column] = static_cast<int>(i);
  }
  // The checks run in order and the first error found is kept: the destination end, then the
  // source end, then flux, then month.
  error = EndError(columns, TBatchColumn::DestLat, TBatchColumn::DestLon, TBatchColumn::DestLocator);
  if (error.empty())
    error = EndError(columns, TBatchColumn::SourceLat, TBatchColumn::SourceLon, TBatchColumn::SourceLocator);
  for (const TBatchColumn needed : {TBatchColumn::Flux, TBatchColumn::Month})
    if (error.empty() && !columns.Has(needed))
      error = "the header has no " + Name(needed);
  if (!error.empty())
    return std::nullopt;
  return columns;
}

const std::string* TBatchColumns::Field(const std::vector<std::string>& row, TBatchColumn column) const
{
  if (FByHeader) {
    // A row shorter than the header gives nullptr for a column beyond its end, rather than reading
    // past it.
    const int at = FIndex[Index(column)];
    return at >= 0 && static_cast<std::size_t>(at) < row.size() ? &row[static_cast<std::size_t>(at)] : nullptr;
  }
  // By position: the id only in a row of 7, and no locators.
  if (column >= TBatchColumn::DestLocator || (column == TBatchColumn::Id && row.size() != 7))
    return nullptr;
  // A 7-field row keeps the enum's positions. A 6-field row has no id, so every column shifts left
  // by one: DestLat (1) reads field 0, Month (6) reads field 5.
  const std::size_t at = Index(column) - (row.size() == 7 ? 0 : 1);
  return at < row.size() ? &row[at] : nullptr;
}

std::string TBatchColumns::CountError(std::size_t fieldCount) const
{
  if (FByHeader) {
    // Under a header, every row must have exactly the header's field count.
    if (fieldCount == FFieldCount)
      return "";
    return "the row has " + std::to_string(fieldCount) + (fieldCount == 1 ? " field" : " fields") +
           " where the header has " + std::to_string(FFieldCount);
  }
  if (fieldCount == 6 || fieldCount == 7)
    return "";
  return "the row has " + std::to_string(fieldCount) + (fieldCount == 1 ? " field" : " fields") +
         " where 6 are expected (dest_lat,dest_lon,source_lat,source_lon,flux,month), or 7 with an id first";
}
