/*
 * Splits a byte stream into CSV records through a 64 KiB buffer. Peek and Skip walk the buffer,
 * refilling it when it is used up, and Skip counts each byte taken toward the record's size. Next
 * drops a byte order mark at the very start, then calls ReadField until the record ends, and skips
 * records that were only a line end. NewField and Keep enforce the limits: past them the text is
 * still read, so that the next record starts in the right place, but it is dropped and the record
 * carries the first error found.
 */
#include "cli/CsvReader.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t BufferBytes = 64 * 1024;
constexpr char ByteOrderMark[] = "\xEF\xBB\xBF";

}  // namespace

TCsvReader::TCsvReader(std::istream& in, std::size_t maxRecordBytes, std::size_t maxFields)
    : FIn(in), FBuffer(BufferBytes), FMaxRecordBytes(maxRecordBytes), FMaxFields(maxFields)
{
}

bool TCsvReader::Fill()
{
  FPosition = 0;
  FLength = 0;
  return ReadMore();
}

// Takes what the stream has ready rather than waiting for a full buffer, so that rows piped in
// one at a time are answered one at a time.
bool TCsvReader::ReadMore()
{
  std::streambuf* const buffer = FIn.rdbuf();
  if (!buffer || FLength == FBuffer.size() || buffer->sgetc() == std::char_traits<char>::eof())
    return false;
  const auto room = static_cast<std::streamsize>(FBuffer.size() - FLength);
  // in_avail can be 0 or -1 when nothing is buffered; taking at least one byte makes sgetn wait
  // for that byte instead of asking for nothing.
  const std::streamsize ready = std::clamp<std::streamsize>(buffer->in_avail(), 1, room);
  const std::streamsize count = buffer->sgetn(FBuffer.data() + FLength, ready);
  FLength += static_cast<std::size_t>(std::max<std::streamsize>(count, 0));
  return count > 0;
}

std::string& TCsvReader::NewField(TCsvRecord& record)
{
  if (record.Fields.size() < FMaxFields)
    return record.Fields.emplace_back();
  if (record.Error.empty())
    record.Error = "the row has more than " + std::to_string(FMaxFields) + " fields";
  FDiscarded.clear();
  return FDiscarded;
}

void TCsvReader::Keep(TCsvRecord& record, std::string& field, char c)
{
  // Skip has already counted this byte, so with a limit of 4 the row abcde keeps abcd and sets the
  // error at e.
  if (FRecordBytes <= FMaxRecordBytes)
    field += c;
  else if (record.Error.empty())
    record.Error = "the row is longer than " + std::to_string(FMaxRecordBytes) + " bytes";
}

bool TCsvReader::ReadField(TCsvRecord& record)
{
  std::string& field = NewField(record);
  bool closed = false;  // a quoted field's closing quote has been read
  if (Peek() == '"') {
    Skip();
    for (;;) {
      const int c = Peek();
      if (c == End) {
        if (record.Error.empty())
          record.Error = "a field's opening quote is never closed";
        return false;
      }
      Skip();
      // A doubled quote keeps one quote; a single one closes the field.
      if (c == '"') {
        if (Peek() != '"')
          break;
        Skip();
      }
      Keep(record, field, static_cast<char>(c));
    }
    closed = true;
  }
  for (;;) {
    const int c = Peek();
    if (c == End)
      return false;
    Skip();
    if (c == ',')
      return true;
    if (c == '\n') {
      FLineEndBytes = 1;
      return false;
    }
    if (c == '\r') {
      // A CR followed by anything but LF or the end of input falls through and is kept as text.
      const int next = Peek();
      if (next == '\n') {
        Skip();
        FLineEndBytes = 2;
        return false;
      }
      if (next == End) {
        FLineEndBytes = 1;
        return false;
      }
    }
    if (closed && record.Error.empty())
      record.Error = "text follows a field's closing quote (a quote inside quotes is written twice)";
    Keep(record, field, static_cast<char>(c));
  }
}

bool TCsvReader::Next(TCsvRecord& record)
{
  if (FAtStart) {
    FAtStart = false;
    // The mark may come split over reads.
    while (FLength < 3 && ReadMore()) {
    }
    if (FLength >= 3 && std::memcmp(FBuffer.data(), ByteOrderMark, 3) == 0)
      FPosition = 3;
  }
  for (;;) {
    if (Peek() == End)
      return false;
    record.Fields.clear();
    record.Error.clear();
    FRecordBytes = 0;
    FLineEndBytes = 0;
    while (ReadField(record)) {
    }
    record.Bytes = FRecordBytes;
    // A line of just CR LF gives 2 bytes against a line end of 2, and is skipped.
    if (FRecordBytes <= FLineEndBytes)
      continue;  // an empty line
    // Files joined together keep their marks: the fields would start with invisible bytes.
    if (record.Error.empty() && record.Fields[0].rfind(ByteOrderMark, 0) == 0)
      record.Error = FFirstRecord ? "the input starts with two byte order marks (U+FEFF)"
                                  : "the line starts with a byte order mark (U+FEFF), as a file joined on may; "
                                    "only the start of the input may have one";
    FFirstRecord = false;
    return true;
  }
}
