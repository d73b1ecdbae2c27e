/*
 * Paints pictures for the CLI modules without starting a windowing toolkit. PictureFontLocale
 * builds the chart font settings from the messages locale, and PaintedPng installs them and
 * rasterises paint into PNG contents. AnswerPainted first copies the program's settings into
 * FormatSettings, and AnswerPicture turns the outcome or its exceptions into a status.
 */
#include "cli/PicturePainting.h"

#include "cli/CliLocale.h"
#include "platform/PicturePng.h"

TChartFontLocale PictureFontLocale()
{
  TChartFontLocale locale;
  // "ja", "ja_JP", "ja_JP.UTF-8" and "ja_JP@variant" all name the language.
  if (const std::optional<std::string> name = LocaleNameOf({"LC_ALL", "LC_MESSAGES", "LANG"}))
    locale.Japanese = name->substr(0, name->find_first_of("_.@")) == "ja";
  locale.FrameworkFontName = "Sans Serif";
  locale.FrameworkFontHeight = -12;
  locale.ScreenPixelsPerInch = 96;
  return locale;
}

std::optional<std::string> PaintedPng(TPictureSize size, const std::function<void(TDrawingDevice&)>& paint)
{
  // The window's chart, drawn here, takes the window's default font.
  ChartFontLocale = PictureFontLocale();
  const TPixelImage image = PaintedImage(size.Width, size.Height, paint, size.PixelsPerInch);
  // A null image means the pixels could not be had; AnswerPicture reports the empty result as
  // NoMemoryForPicture.
  if (image.IsNull())
    return std::nullopt;
  return EncodePng(image);
}

TChartPngStatus AnswerPainted(const TFormatSettings& settings, TPictureSize size,
                              const std::function<void(TDrawingDevice&)>& paint, std::string& png,
                              std::string& failure)
{
  FormatSettings = settings;
  return AnswerPicture([&] { return PaintedPng(size, paint); }, png, failure);
}
