#pragma once
// Where each input of a --batch row stands: by position ([id,]dest_lat,dest_lon,source_lat,
// source_lon,flux,month), or by name under a header line, where an end may be given as a
// locator instead.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

enum class TBatchColumn { Id, DestLat, DestLon, SourceLat, SourceLon, Flux, Month, DestLocator, SourceLocator };
constexpr int BatchColumnCount = 9;

// The header name, e.g. "dest_lat".
const char* BatchColumnName(TBatchColumn column);

class TBatchColumns {
public:
  // Rows of 6 fields, or 7 with the id first; each row is taken by its own count.
  TBatchColumns() = default;

  // A first line that cannot be a row: it names a column where a row has a number (a row of
  // seven may have any id first), or, when its fields were read whole, none of them looks like
  // a number.
  static bool IsHeader(const std::vector<std::string>& fields, bool whole);
  // The columns a header names, case and surrounding blanks aside; other columns are left
  // alone. Nothing, with the reason, when fewer than two columns are named (the header is not
  // recognised), a needed column is missing or one comes twice.
  static std::optional<TBatchColumns> FromHeader(const std::vector<std::string>& fields, std::string& error);

  // The row's field for the column, or nullptr when the row has no such column.
  const std::string* Field(const std::vector<std::string>& row, TBatchColumn column) const;
  bool Has(TBatchColumn column) const
  {
    return FByHeader ? FIndex[Index(column)] >= 0 : column < TBatchColumn::DestLocator;
  }
  // Empty when the row's field count fits, else why not.
  std::string CountError(std::size_t fieldCount) const;

private:
  static std::size_t Index(TBatchColumn column) { return static_cast<std::size_t>(column); }

  bool FByHeader = false;
  std::size_t FFieldCount = 0;
  std::array<int, BatchColumnCount> FIndex{};
};
