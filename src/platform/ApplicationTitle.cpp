#include "platform/ApplicationTitle.h"

namespace {

// ASCII only: std::toupper/tolower follow the C library's locale, which could rewrite single
// bytes of a UTF-8 sequence.
char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

std::string& TitleStore() {
  static std::string title;
  return title;
}

}  // namespace

std::string ApplicationTitleFrom(const std::string& executablePath) {
  const std::size_t slash = executablePath.find_last_of('/');
  std::string title = slash == std::string::npos ? executablePath : executablePath.substr(slash + 1);
  title = title.substr(0, title.find('.'));
  for (std::size_t i = 0; i < title.size(); ++i)
    title[i] = i == 0 ? AsciiUpper(title[i]) : AsciiLower(title[i]);
  return title;
}

void SetApplicationTitle(const std::string& title) { TitleStore() = title; }

const std::string& ApplicationTitle() { return TitleStore(); }
