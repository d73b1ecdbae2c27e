#include "platform/LocaleSettings.h"

#include <QLocale>

// QLocale::system() reads the environment only once per process, so a locale change would go
// unseen: the locale is built from the variables themselves.
QLocale LocaleFromVariables(std::initializer_list<const char*> variables)
{
  for (const char* variable : variables) {
    const QString name = qEnvironmentVariable(variable);
    if (!name.isEmpty())
      return QLocale(name);  // "de_DE.UTF-8" and "de_DE@euro" read as de_DE; unknown names as C
  }
  return QLocale::c();
}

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
  const QLocale locale = LocaleFromVariables({"LC_ALL", "LC_NUMERIC", "LANG"});
  ApplyLocaleSeparators(settings, locale.decimalPoint().toStdString(),
                        FittingGroupSeparator(locale.groupSeparator()).toStdString());
}
