#include "cli/ChartPng.h"

#include <QBuffer>
#include <QByteArray>
#include <QGuiApplication>
#include <QImage>
#include <iostream>
#include <new>
#include <type_traits>

#include "base/Exceptions.h"
#include "chart/MainChart.h"
#include "cli/CliModules.h"
#include "platform/RasterDevice.h"

namespace {

// Qt's warnings (no XDG_RUNTIME_DIR, a display it could not reach) are no concern of a user
// who asked for a file; only its serious failures are shown.
void KeepQtQuiet(QtMsgType type, const QMessageLogContext&, const QString& message)
{
  if (type == QtCriticalMsg || type == QtFatalMsg)
    std::cerr << "skyhop-cli: " << message.toStdString() << '\n';
}

}  // namespace

std::optional<std::string> ChartPng(const THourValues& muf, const THourValues& luf, TPictureSize size)
{
  qInstallMessageHandler(KeepQtQuiet);
  // A platform the user chose still gets offscreen as its fallback: without one that loads,
  // Qt aborts the program (xcb with no DISPLAY, say).
  const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
  qputenv("QT_QPA_PLATFORM", chosen.isEmpty() ? QByteArray("offscreen") : chosen + ";offscreen");
  int argc = 1;
  char name[] = "skyhop-cli";
  char* argv[] = {name, nullptr};
  // Only the program's name: Qt must not take options such as -platform from the user's.
  QGuiApplication application(argc, argv);

  TMainChart main;
  main.Chart.SetSize(size.Width, size.Height);
  PlotHourCurves(main, muf, luf);
  TRasterDevice device(size.Width, size.Height);
  if (device.Image().isNull())
    return std::nullopt;
  main.Chart.Paint(device);

  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!device.Image().save(&buffer, "PNG"))
    return std::nullopt;
  return png.toStdString();
}

// skyhop-cli-png.so's entry point (see CliModules.h).
extern "C" [[gnu::visibility("default")]] TChartPngStatus SkyhopCliChartPng(const THourValues& muf,
                                                                          const THourValues& luf, TPictureSize size,
                                                                          const TFormatSettings& settings,
                                                                          std::string& png, std::string& failure)
{
  FormatSettings = settings;
  try {
    std::optional<std::string> picture = ChartPng(muf, luf, size);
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

static_assert(std::is_same_v<decltype(&SkyhopCliChartPng), TChartPngEntry>);
