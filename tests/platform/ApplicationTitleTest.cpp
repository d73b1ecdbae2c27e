#include <gtest/gtest.h>

#include <utility>
#include <string>

#include "platform/ApplicationTitle.h"

TEST(ApplicationTitle, IsTheFileNameUpToItsFirstDotCapitalised) {
  const std::pair<std::string, std::string> cases[] = {
      {"/usr/bin/RAZUVOVE.EXE", "Razuvove"},
      {"skyhop", "Skyhop"},
      {"./skyhop-cli", "Skyhop-cli"},
      {"a.b.c", "A"},
      {"/opt/sky.hop/bin/skyhop", "Skyhop"},  // a dot in a folder name does not count
      {"", ""},
      {".skyhop", ""},
      {"/usr/bin/", ""},
      {"2SKY", "2sky"},
      {"/opt/\xC3\x89T\xC3\x89.bin", "\xC3\x89t\xC3\x89"},  // "ÉTÉ" gives "ÉtÉ": only ASCII letters change case
  };
  for (const auto& [path, title] : cases)
    EXPECT_EQ(ApplicationTitleFrom(path), title) << path;
}
