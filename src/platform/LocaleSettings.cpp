#include "platform/LocaleSettings.h"

#include <QLocale>

namespace {

// A group separator that is a space of some kind (French uses U+202F) stands as the no-break
// space, which fits in one 8-bit character; otherwise the default "," would be taken, which
// reads as a decimal comma there.
QString FittingGroupSeparator(const QString& separator)
{
  if (separator.size() == 1 && separator.at(0).unicode() > 0xFF && separator.at(0).isSpace())
    return QString(QChar(0x00A0));
  return separator;
}

}  // namespace

void ReadLocaleSeparators(TFormatSettings& settings)
{
  const QLocale locale = QLocale::system();
  ApplyLocaleSeparators(settings, locale.decimalPoint().toStdString(),
                        FittingGroupSeparator(locale.groupSeparator()).toStdString());
}
