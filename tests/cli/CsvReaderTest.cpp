// The CSV records --batch reads: RFC 4180 quoting, line ends, the size limit, and input that
// arrives a byte at a time.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/CsvReader.h"

namespace {

struct TRecord {
  std::vector<std::string> Fields;
  std::string Error;
  bool operator==(const TRecord&) const = default;
};

void PrintTo(const TRecord& record, std::ostream* out)
{
  *out << testing::PrintToString(record.Fields) << " " << testing::PrintToString(record.Error);
}

// Hands out one byte per read, as a slow pipe may.
class TTrickleBuffer : public std::streambuf {
public:
  explicit TTrickleBuffer(std::string text) : FText(std::move(text)) {}

protected:
  int_type underflow() override
  {
    if (gptr() < egptr())
      return traits_type::to_int_type(*gptr());
    if (FNext == FText.size())
      return traits_type::eof();
    FByte = FText[FNext++];
    setg(&FByte, &FByte, &FByte + 1);
    return traits_type::to_int_type(FByte);
  }

private:
  std::string FText;
  std::size_t FNext = 0;
  char FByte = 0;
};

std::vector<TRecord> ReadAll(std::istream& in, std::size_t limit)
{
  TCsvReader reader(in, limit);
  std::vector<TRecord> records;
  TCsvRecord record;
  while (reader.Next(record))
    records.push_back({record.Fields, record.Error});
  return records;
}

}  // namespace

TEST(BatchCsvReader, RecordsAsWritten)
{
  using R = std::vector<TRecord>;
  const std::string quoteNotClosed = "a field's opening quote is never closed";
  const std::string afterQuote = "text follows a field's closing quote (a quote inside quotes is written twice)";
  const std::string laterMark = "the line starts with a byte order mark (U+FEFF), as a file joined on may; only the "
                                "start of the input may have one";
  const std::pair<std::string, R> cases[] = {
      {"", {}},
      {"\n\r\n\n", {}},
      {"a,b\nc", {{{"a", "b"}, ""}, {{"c"}, ""}}},
      {"a,b\r\nc,d\r\n", {{{"a", "b"}, ""}, {{"c", "d"}, ""}}},
      {"a\r", {{{"a"}, ""}}},                          // CR at the very end ends the line
      {"a\rb,c\r\r\n", {{{"a\rb", "c\r"}, ""}}},       // other CRs are text
      {" a , b \t\n", {{{" a ", " b \t"}, ""}}},       // blanks are kept
      {",\n,,\n", {{{"", ""}, ""}, {{"", "", ""}, ""}}},
      {"\"\"\n", {{{""}, ""}}},                        // one empty quoted field is a row
      {"\"a,b\",\"c\"\"d\",\"e\nf\"\n", {{{"a,b", "c\"d", "e\nf"}, ""}}},
      {"\"a\r\n\"\r\n", {{{"a\r\n"}, ""}}},
      {"a\"b,c\n", {{{"a\"b", "c"}, ""}}},             // a quote inside an unquoted field is text
      {"\"a\"b,c\nd\n", {{{"ab", "c"}, afterQuote}, {{"d"}, ""}}},
      {"\"a\" ,c\n", {{{"a ", "c"}, afterQuote}}},
      {"x,\"a\nb\n", {{{"x", "a\nb\n"}, quoteNotClosed}}},
      // A byte order mark at the start is skipped; at the start of any other line it is an error.
      {"\xEF\xBB\xBF" "a\n\xEF\xBB\xBF", {{{"a"}, ""}, {{"\xEF\xBB\xBF"}, laterMark}}},
      {"a\n\xEF\xBB\xBF" "b,c\n", {{{"a"}, ""}, {{"\xEF\xBB\xBF" "b", "c"}, laterMark}}},
      {"\xEF\xBB\xBF\xEF\xBB\xBF" "a\n", {{{"\xEF\xBB\xBF" "a"}, "the input starts with two byte order marks (U+FEFF)"}}},
      {"a\xEF\xBB\xBF,\xEF\xBB\xBF\n", {{{"a\xEF\xBB\xBF", "\xEF\xBB\xBF"}, ""}}},  // elsewhere it is text
  };
  for (const auto& [input, expected] : cases) {
    std::istringstream whole(input);
    EXPECT_EQ(ReadAll(whole, 100), expected) << testing::PrintToString(input);
    TTrickleBuffer trickle(input);
    std::istream slow(&trickle);
    EXPECT_EQ(ReadAll(slow, 100), expected) << "a byte at a time: " << testing::PrintToString(input);
  }
}

TEST(BatchCsvReader, LongRecordsAreCutAndReadToTheirEnd)
{
  // Every byte counts, commas and quotes too, but not the line end.
  const std::string tooLong = "the row is longer than 5 bytes";
  std::istringstream in("abcde\r\nab,cd\nabcdef,g\n\"abcdefgh\nijk\",l\nm\n");
  const std::vector<TRecord> expected = {
      {{"abcde"}, ""},
      {{"ab", "cd"}, ""},
      {{"abcde", ""}, tooLong},
      {{"abcd", ""}, tooLong},
      {{"m"}, ""},
  };
  EXPECT_EQ(ReadAll(in, 5), expected);

  // A line of commas alone makes no more than so many fields.
  std::istringstream commas(std::string(100000, ',') + "\na,b\n");
  TCsvReader reader(commas, 1 << 20, 3);
  TCsvRecord record;
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.Fields, std::vector<std::string>(3));
  EXPECT_EQ(record.Error, "the row has more than 3 fields");
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.Fields, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(record.Error, "");
}

TEST(BatchCsvReader, BytesCountTheLineEnd)
{
  std::istringstream in("a,b\r\n\n\"c\"\n");
  TCsvReader reader(in, 100);
  TCsvRecord record;
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.Bytes, 5u);
  ASSERT_TRUE(reader.Next(record));
  EXPECT_EQ(record.Bytes, 4u);  // the skipped empty line is not the record's
  EXPECT_FALSE(reader.Next(record));
}
