#pragma once
// The sanitizer settings of this test run (scripts/test-sanitize.sh) go to every program it
// starts, whatever environment a case gives it: the suppressions hold there too.

#include <cstdlib>
#include <string>
#include <vector>

inline std::vector<std::string> WithSanitizerOptions(std::vector<std::string> environment)
{
  for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
    if (const char* value = std::getenv(name))
      environment.push_back(std::string(name) + "=" + value);
  return environment;
}
