#pragma once
// The pictures of skyhop-cli's modules: what a drawing paints on the raster device, as PNG file
// contents. No windowing toolkit is started, whatever the environment names.

#include <functional>
#include <new>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "chart/ChartFontObject.h"
#include "cli/CliModules.h"

class TDrawingDevice;

// The chart font's part of the locale as the window reads it on a display-less platform: Japanese
// when the messages locale (LC_ALL, LC_MESSAGES, LANG) is, and the platform's default font,
// "Sans Serif" at 9 points (12 pixels at 96 per inch).
TChartFontLocale PictureFontLocale();

// What paint draws on a raster device of that size, as PNG file contents; none when there is no
// memory for the pixels or the file.
std::optional<std::string> PaintedPng(TPictureSize size, const std::function<void(TDrawingDevice&)>& paint);

// A picture module's answer for what paint draws at that size, with the program's settings in
// the module's FormatSettings.
TChartPngStatus AnswerPainted(const TFormatSettings& settings, TPictureSize size,
                              const std::function<void(TDrawingDevice&)>& paint, std::string& png,
                              std::string& failure);

// A picture module's answer for the picture that draw makes (its PNG, or none when there is no
// memory for it): the module's failures become statuses, as nothing may be thrown across dlopen.
template <class TDraw>
TChartPngStatus AnswerPicture(TDraw draw, std::string& png, std::string& failure)
{
  try {
    std::optional<std::string> picture = draw();
    if (!picture)
      return TChartPngStatus::NoMemoryForPicture;
    png = std::move(*picture);
    return TChartPngStatus::Written;
  } catch (const ESkyhopError& error) {
    failure = error.Message();
    return TChartPngStatus::ChartFailed;
  } catch (const std::bad_alloc&) {
    return TChartPngStatus::OutOfMemory;
  }
}
