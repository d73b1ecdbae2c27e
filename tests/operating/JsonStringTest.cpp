// Texts in JSON reports: always valid UTF-8, and distinct texts stay distinct once a JSON reader
// has decoded them.

#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <string>
#include <utility>

#include "base/Utf8.h"
#include "operating/PathReport.h"

namespace {

bool IsValidUtf8(const std::string& text)
{
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, i);
    if (length == 0)
      return false;
    i += length;
  }
  return true;
}

void AppendUtf8(std::string& out, unsigned code)
{
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xc0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3f));
  } else {
    out += static_cast<char>(0xe0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
    out += static_cast<char>(0x80 | (code & 0x3f));
  }
}

// What a JSON reader makes of the string (as far as JsonString writes them).
std::string DecodeJson(const std::string& json)
{
  std::string out;
  for (std::size_t i = 1; i + 1 < json.size(); ++i) {
    if (json[i] != '\\') {
      out += json[i];
      continue;
    }
    const char c = json[++i];
    if (c == 'u') {
      AppendUtf8(out, static_cast<unsigned>(std::stoul(json.substr(i + 1, 4), nullptr, 16)));
      i += 4;
    } else {
      out += c;  // \" and \\ only
    }
  }
  return out;
}

// The text back from the decoded string, by the rule the README gives: \\ is one backslash,
// \xHH the byte HH, any other backslash itself.
std::string Unescape(const std::string& decoded)
{
  std::string out;
  for (std::size_t i = 0; i < decoded.size(); ++i) {
    if (decoded[i] == '\\' && i + 1 < decoded.size() && decoded[i + 1] == '\\') {
      out += '\\';
      ++i;
    } else if (decoded[i] == '\\' && i + 3 < decoded.size() && decoded[i + 1] == 'x') {
      out += static_cast<char>(std::stoi(decoded.substr(i + 2, 2), nullptr, 16));
      i += 3;
    } else {
      out += decoded[i];
    }
  }
  return out;
}

TEST(JsonString, InvalidUtf8AndControlsAreEscapedAndBackslashesOnlyWhereTheyCouldMislead)
{
  const std::pair<std::string, std::string> cases[] = {
      {"Tokyo \xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80", "\"Tokyo \xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\data\\a", "\"C:\\\\data\\\\a\""},
      // Invalid bytes, and the texts they would be folded into or read as.
      {"\xff\xfe", "\"\\\\xff\\\\xfe\""},
      {"\xef\xbf\xbd\xef\xbf\xbd", "\"\xef\xbf\xbd\xef\xbf\xbd\""},
      {"\\xff\\xfe", "\"\\\\\\\\xff\\\\\\\\xfe\""},
      {"\\\\", "\"\\\\\\\\\\\\\""},
      {"\\\xff", "\"\\\\\\\\\\\\xff\""},
      {"x\xc3", "\"x\\\\xc3\""},                          // cut short at the end
      {"\xed\xa0\x80", "\"\\\\xed\\\\xa0\\\\x80\""},      // a surrogate
      {"\xc0\xaf", "\"\\\\xc0\\\\xaf\""},                 // overlong
      // Controls: C0, DEL and C1.
      {std::string("\0\x1b]0;t\x07\x7f", 8), "\"\\u0000\\u001b]0;t\\u0007\\u007f\""},
      {"\xc2\x9b" "1m \xc2\xa0", "\"\\u009b1m \xc2\xa0\""},
  };
  for (const auto& [text, json] : cases) {
    EXPECT_EQ(JsonString(text), json) << testing::PrintToString(text);
    EXPECT_EQ(Unescape(DecodeJson(JsonString(text))), text) << testing::PrintToString(text);
  }
}

// Texts of the bytes that could be confused: whatever a reader decodes leads back to one text.
TEST(JsonString, EveryTextComesBackFromItsJson)
{
  const std::string alphabet[] = {"\\", "x", "f", "a", "\"", "\xff", "\xc3", "\xa9", "\xc2\x9b", "\x1b",
                                  "\xef\xbf\xbd"};
  std::mt19937 random(7);
  std::uniform_int_distribution<std::size_t> pick(0, std::size(alphabet) - 1), length(0, 8);
  for (int n = 0; n < 20000; ++n) {
    std::string text;
    for (std::size_t k = length(random); k > 0; --k)
      text += alphabet[pick(random)];
    const std::string json = JsonString(text);
    ASSERT_TRUE(IsValidUtf8(json)) << testing::PrintToString(text);
    ASSERT_EQ(Unescape(DecodeJson(json)), text) << testing::PrintToString(text) << " " << json;
  }
}

}  // namespace
