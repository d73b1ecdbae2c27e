#pragma once
// The command line: six input texts, each converted as the window converts its field, and the
// output format.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/MainView.h"

enum class TOutputFormat { Text, Csv, Json };

struct TCliOptions {
  std::array<std::optional<std::string>, 6> Inputs;  // indexed by TInputField; empty = sample text
  TOutputFormat Format = TOutputFormat::Text;
  bool Help = false;
};

struct TCliParse {
  TCliOptions Options;
  std::string Error;  // empty when the arguments were understood
};

TCliParse ParseCliArguments(const std::vector<std::string>& arguments);

extern const char* const CliUsage;
