#pragma once
// The command line: six input texts, each converted as the window converts its field, the
// report's format and the chart picture.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/MainView.h"
#include "operating/BandOpenings.h"
#include "operating/PathReport.h"

// The picture sizes --size accepts.
constexpr int MinPictureWidth = 100;
constexpr int MinPictureHeight = 80;
constexpr int MaxPictureSide = 8000;

// The pixels per inch --dpi accepts; text and margins follow them.
constexpr int DefaultPictureDpi = 96;
constexpr int MinPictureDpi = 72;
constexpr int MaxPictureDpi = 600;

// A picture's pixels, and the pixels per inch its text is sized for.
struct TPictureSize {
  int Width = 0;
  int Height = 0;
  int PixelsPerInch = DefaultPictureDpi;
};

// An end given by its Maidenhead locator: the text as given and the centre it stands for.
struct TLocatorEnd {
  std::string Locator;
  double Latitude = 0;
  double LongitudeWest = 0;
};

struct TCliOptions {
  std::array<std::optional<std::string>, 6> Inputs;  // indexed by TInputField; empty = sample text
  // In place of the latitude and longitude texts of that end.
  std::optional<TLocatorEnd> SourceLocator;
  std::optional<TLocatorEnd> DestLocator;
  // In place of the flux text; read as the flux field is read.
  std::optional<std::string> SunspotText;
  // The year table replaces the run's report; the year picture goes to its own file.
  bool Year = false;
  std::optional<std::string> YearPngPath;
  // No report is written when a picture is asked for without a format.
  std::optional<TOutputFormat> Format;
  std::optional<std::string> PngPath;
  std::optional<std::string> BandsPngPath;  // the band openings picture
  std::optional<TPictureSize> Size;  // for each picture; its own default size when left out
  std::optional<int> Dpi;            // for each picture
  // The chart picture's title: as given, or for "auto" the path, month and flux; none when empty.
  std::optional<std::string> Title;
  // The band table in the report (and in each --batch row), for these frequencies or the
  // amateur bands; the text report's last line names the bands open at UtcHour, or now.
  bool Bands = false;
  std::optional<std::vector<TBand>> Frequencies;
  std::optional<int> UtcHour;
  bool Help = false;
  bool Version = false;
  // One path per CSV row of this file ("-": standard input), on Jobs threads (all cores).
  std::optional<std::string> Batch;
  std::optional<unsigned> Jobs;
};

// The threads --jobs accepts.
constexpr int MaxJobs = 256;

struct TCliParse {
  TCliOptions Options;
  std::string Error;  // empty when the arguments were understood
};

TCliParse ParseCliArguments(const std::vector<std::string>& arguments);

// A picture of --size's size, or of the default one grown by --dpi's pixels per inch over 96, at
// those pixels per inch.
TPictureSize PictureSize(const TCliOptions& options, int defaultWidth, int defaultHeight);

// "WIDTHxHEIGHT" in decimal digits, within the accepted sizes; the reason in error otherwise.
std::optional<TPictureSize> ParsePictureSize(const std::string& text, std::string& error);

// --freq's frequencies, or the amateur bands.
std::vector<TBand> ReportBands(const TCliOptions& options);

// The option that gives the field its text, e.g. "--flux".
const char* InputOptionName(TInputField field);

extern const char* const CliUsage;
// The line after a usage error's message, in place of the whole usage.
extern const char* const CliTryHelp;
