#include "cli/YearPng.h"

#include <QImage>
#include <new>
#include <optional>
#include <utility>
#include <type_traits>

#include "base/Exceptions.h"
#include "cli/OffscreenGui.h"
#include "operating/YearChart.h"
#include "platform/RasterDevice.h"

// skyhop-cli-png.so's entry point for the year picture.
extern "C" [[gnu::visibility("default")]] TChartPngStatus SkyhopCliYearPng(const TMonthHours& muf,
                                                                         const TYearCaptions& captions,
                                                                         TPictureSize size,
                                                                         const TFormatSettings& settings,
                                                                         std::string& png, std::string& failure)
{
  FormatSettings = settings;
  return AnswerPicture(
      [&]() -> std::optional<std::string> {
        const TOffscreenGui gui;
        TRasterDevice device(size.Width, size.Height);
        if (device.Image().isNull())
          return std::nullopt;
        DrawYearChart(device, size.Width, size.Height, muf, captions, settings);
        return EncodePng(device.Image());
      },
      png, failure);
}

static_assert(std::is_same_v<decltype(&SkyhopCliYearPng), TYearPngEntry>);
