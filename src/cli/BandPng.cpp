/*
 * Draws the band openings chart at the requested size on the device that AnswerPainted passes in
 * and returns its status, with the PNG or the failure message in the out strings.
 */
#include "cli/BandPng.h"

#include <type_traits>

#include "cli/PicturePainting.h"
#include "operating/BandChart.h"

// skyhop-cli-png.so's entry point for the band openings picture.
extern "C" [[gnu::visibility("default")]] TChartPngStatus SkyhopCliBandPng(const TBandOpenings& openings,
                                                                         const std::vector<std::string>& titles,
                                                                         TPictureSize size,
                                                                         const TFormatSettings& settings,
                                                                         std::string& png, std::string& failure)
{
  const auto draw = [&](TDrawingDevice& device) {
    DrawBandChart(device, size.Width, size.Height, openings, titles, settings);
  };
  return AnswerPainted(settings, size, draw, png, failure);
}

// Breaks the build if the entry's signature stops matching TBandPngEntry, the pointer type
// declared for it.
static_assert(std::is_same_v<decltype(&SkyhopCliBandPng), TBandPngEntry>);
