#pragma once
// The command line: six input texts, each converted as the window converts its field, the
// report's format and the chart picture.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/MainView.h"

enum class TOutputFormat { Text, Csv, Json };

// The picture sizes --size accepts.
constexpr int MinPictureWidth = 100;
constexpr int MinPictureHeight = 80;
constexpr int MaxPictureSide = 8000;

struct TPictureSize {
  int Width = 0;
  int Height = 0;
};

struct TCliOptions {
  std::array<std::optional<std::string>, 6> Inputs;  // indexed by TInputField; empty = sample text
  // No report is written when a picture is asked for without a format.
  std::optional<TOutputFormat> Format;
  std::optional<std::string> PngPath;
  std::optional<TPictureSize> Size;  // the main chart's own size when left out
  bool Help = false;
  bool Version = false;
};

struct TCliParse {
  TCliOptions Options;
  std::string Error;  // empty when the arguments were understood
};

TCliParse ParseCliArguments(const std::vector<std::string>& arguments);

// "WIDTHxHEIGHT" in decimal digits, within the accepted sizes; the reason in error otherwise.
std::optional<TPictureSize> ParsePictureSize(const std::string& text, std::string& error);

// The option that gives the field its text, e.g. "--flux".
const char* InputOptionName(TInputField field);

extern const char* const CliUsage;
