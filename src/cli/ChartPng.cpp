/*
 * Paints the MUF and LUF hour curves with a title into a PNG of the size asked for, and exposes
 * that through a C entry point for skyhop-cli-png.so. The entry point copies the caller's number
 * settings into FormatSettings before painting. It leaves the returned status and the png and
 * failure strings to AnswerPicture.
 */
#include "cli/ChartPng.h"

#include <new>
#include <type_traits>

#include "base/Exceptions.h"
#include "chart/MainChart.h"
#include "cli/CliModules.h"
#include "cli/PicturePainting.h"

std::optional<std::string> ChartPng(const THourValues& muf, const THourValues& luf, const std::string& title,
                                    TPictureSize size)
{
  return PaintedPng(
      size, [&](TDrawingDevice& device) { PaintMainChart(device, size.Width, size.Height, muf, luf, title); });
}

// skyhop-cli-png.so's entry point (see CliModules.h).
extern "C" [[gnu::visibility("default")]] TChartPngStatus SkyhopCliChartPng(const THourValues& muf,
                                                                          const THourValues& luf,
                                                                          const std::string& title, TPictureSize size,
                                                                          const TFormatSettings& settings,
                                                                          std::string& png, std::string& failure)
{
  // Set before painting, so the chart formats its numbers as the caller does.
  FormatSettings = settings;
  return AnswerPicture([&] { return ChartPng(muf, luf, title, size); }, png, failure);
}

// Compilation fails if this entry point's signature stops matching TChartPngEntry.
static_assert(std::is_same_v<decltype(&SkyhopCliChartPng), TChartPngEntry>);
