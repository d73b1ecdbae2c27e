/*
 * Checks that FailureText adds a full stop only when the message's last character sorts after '.',
 * and that empty text stays empty.
 */
#include <gtest/gtest.h>

#include "base/Exceptions.h"

namespace {

TEST(FailureText, AppendsFullStopAfterCharactersSortingAfterIt)
{
  // '-' sorts just before '.' and '/' just after, so "a-" and "a/" bracket the rule from both
  // sides.
  const std::pair<std::string, std::string> cases[] = {
      {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
      {"Floating point overflow", "Floating point overflow."},
      {"ends with a stop.", "ends with a stop."},
      {"List index out of bounds (3)", "List index out of bounds (3)"},  // ')' sorts before '.'
      {"a-", "a-"},
      {"a/", "a/."},
      {"caf\u00E9", "caf\u00E9."},
      {"", ""},
  };
  for (const auto& [message, expected] : cases)
    EXPECT_EQ(FailureText(message), expected) << message;
}

}  // namespace
