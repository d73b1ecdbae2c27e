/*
 * Exports the year picture under a fixed C name. The wrapper wraps DrawYearChart in a callback,
 * and AnswerPainted renders it at the requested size and fills png or failure.
 */
#include "cli/YearPng.h"

#include <type_traits>

#include "base/Exceptions.h"
#include "cli/PicturePainting.h"
#include "operating/YearChart.h"

// skyhop-cli-png.so's entry point for the year picture.
extern "C" [[gnu::visibility("default")]] TChartPngStatus SkyhopCliYearPng(const TMonthHours& muf,
                                                                         const TYearCaptions& captions,
                                                                         TPictureSize size,
                                                                         const TFormatSettings& settings,
                                                                         std::string& png, std::string& failure)
{
  const auto draw = [&](TDrawingDevice& device) {
    DrawYearChart(device, size.Width, size.Height, muf, captions, settings);
  };
  return AnswerPainted(settings, size, draw, png, failure);
}

// Fails the build if the exported signature drifts from TYearPngEntry, the type a loader casts the
// looked-up symbol to.
static_assert(std::is_same_v<decltype(&SkyhopCliYearPng), TYearPngEntry>);
