#pragma once
// Records of comma-separated text as RFC 4180 writes them: a field in double quotes may hold
// commas, line ends and doubled quotes. A line ends at LF or at CR LF; any other CR is text.
// Fields are kept exactly as written, blanks and all.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

struct TCsvRecord {
  std::vector<std::string> Fields;
  // Why the record cannot be used, or empty. The fields are then incomplete.
  std::string Error;
  std::size_t Bytes = 0;  // of input, line end included
};

class TCsvReader {
public:
  // A record of more bytes (quotes and commas count) or fields is read to its end but kept only
  // up to the limit, with an error: an unclosed quote, or a line of nothing but commas, must not
  // take a large file into memory.
  TCsvReader(std::istream& in, std::size_t maxRecordBytes, std::size_t maxFields = 1024);

  // The next record; false at the end of the input. Empty lines are skipped, and so is a UTF-8
  // byte order mark at the start; one at the start of any other record is its error.
  bool Next(TCsvRecord& record);

  // Whether more input is at hand without waiting for it.
  bool Ready() const { return FPosition < FLength || FIn.rdbuf()->in_avail() > 0; }

private:
  static constexpr int End = -1;

  int Peek()
  {
    if (FPosition == FLength && !Fill())
      return End;
    return static_cast<unsigned char>(FBuffer[FPosition]);
  }
  void Skip()
  {
    ++FPosition;
    ++FRecordBytes;
  }
  // Fill starts the buffer afresh once it is used up; ReadMore adds to what it holds.
  bool Fill();
  bool ReadMore();
  // The field the next characters go to: a new one of the record, or a scratch one past the limit.
  std::string& NewField(TCsvRecord& record);
  void Keep(TCsvRecord& record, std::string& field, char c);
  // False at the end of the record.
  bool ReadField(TCsvRecord& record);

  std::istream& FIn;
  std::vector<char> FBuffer;
  std::size_t FLength = 0;
  std::size_t FPosition = 0;
  std::size_t FMaxRecordBytes;
  std::size_t FMaxFields;
  std::size_t FRecordBytes = 0;
  std::size_t FLineEndBytes = 0;  // of the record just read: 0, 1 or 2
  std::string FDiscarded;
  bool FAtStart = true;
  bool FFirstRecord = true;
};
