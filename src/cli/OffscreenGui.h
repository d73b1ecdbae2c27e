#pragma once
// The QGuiApplication that drawing text needs, on the offscreen platform so that no display is
// ever required, and with Qt's chatter kept off standard error. Lives as long as the object.

#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <string>

#include "base/Exceptions.h"
#include "cli/CliModules.h"

class QGuiApplication;
class TDrawingDevice;

class TOffscreenGui {
public:
  TOffscreenGui();
  ~TOffscreenGui();
  TOffscreenGui(const TOffscreenGui&) = delete;
  TOffscreenGui& operator=(const TOffscreenGui&) = delete;

private:
  std::unique_ptr<QGuiApplication> FApplication;
};

// What paint draws on a raster device of that size, with the GUI running, as PNG file
// contents; none when there is no memory for the pixels or the file.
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
