#include "cli/OffscreenGui.h"

#include <QByteArray>
#include <QGuiApplication>
#include <iostream>

#include "platform/ChartFontLocale.h"
#include "platform/PicturePng.h"

namespace {

// Qt's warnings (no XDG_RUNTIME_DIR, a display it could not reach) are no concern of a user
// who asked for a file; only its serious failures are shown.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "skyhop-cli: " << message.toStdString() << '\n';
}

// QGuiApplication keeps references to these for its whole life.
int ArgumentCount = 1;
char ProgramName[] = "skyhop-cli";
char* Arguments[] = {ProgramName, nullptr};

}  // namespace

TOffscreenGui::TOffscreenGui()
{
  qInstallMessageHandler(KeepQtQuiet);
  // A platform the user chose still gets offscreen as its fallback: without one that loads,
  // Qt aborts the program (xcb with no DISPLAY, say).
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  qputenv("QT_QPA_PLATFORM", chosen.isEmpty() ? QByteArray("offscreen") : chosen + ";offscreen");
  // Only the program's name: Qt must not take options such as -platform from the user's.
  FApplication = std::make_unique<QGuiApplication>(ArgumentCount, Arguments);
  // The window's chart, drawn here, takes the window's default font.
  ReadChartFontLocale(ChartFontLocale);
}

TOffscreenGui::~TOffscreenGui() = default;

std::optional<std::string> PaintedPng(TPictureSize size, const std::function<void(TDrawingDevice&)>& paint)
{
  const TOffscreenGui gui;
  const QImage image = PaintedImage(size.Width, size.Height, paint, size.PixelsPerInch);
  if (image.isNull())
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
