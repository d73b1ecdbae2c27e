#include "platform/ChartFontLocale.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <cmath>

#include "platform/LocaleSettings.h"

void ReadChartFontLocale(TChartFontLocale& locale)
{
  // The language the user reads the program's texts in: the messages category.
  locale.Japanese = LocaleFromVariables({"LC_ALL", "LC_MESSAGES", "LANG"}).language() == QLocale::Japanese;
  if (const QScreen* screen = QGuiApplication::primaryScreen(); screen && screen->logicalDotsPerInchY() >= 1)
    locale.ScreenPixelsPerInch = int(std::lround(screen->logicalDotsPerInchY()));
  const QFont font = QGuiApplication::font();
  locale.FrameworkFontName = font.family().toStdString();
  // Negative: the character height, as a size in points gives it.
  const int height = font.pixelSize() > 0
                         ? font.pixelSize()
                         : int(std::lround(font.pointSizeF() * locale.ScreenPixelsPerInch / 72.0));
  if (height > 0)
    locale.FrameworkFontHeight = -height;
}
