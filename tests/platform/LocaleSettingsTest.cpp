#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>

#include "ScopedEnvironment.h"
#include "platform/ChartFontLocale.h"
#include "platform/LocaleSettings.h"

// The variables are read afresh on every call, so that a changed locale is seen.
TEST(LocaleSettings, SeparatorsFollowTheVariablesInOrder) {
  struct Case {
    const char* All;
    const char* Numeric;
    const char* Lang;
    char Decimal;
    char Thousand;
  };
  const Case cases[] = {
      {"", "", "", '.', ','},
      {"de_DE.UTF-8", "", "", ',', '.'},
      {"C", "de_DE.UTF-8", "de_DE.UTF-8", '.', ','},  // LC_ALL wins
      {"", "de_DE.UTF-8", "en_US.UTF-8", ',', '.'},   // then LC_NUMERIC
      {"", "", "de_DE@euro", ',', '.'},
      {"", "", "fr_FR.UTF-8", ',', '\xA0'},  // its narrow no-break space stands as the no-break space
      {"de_CH.UTF-8", "", "", '.', ','},     // "’" is no 8-bit character: the default stays
      {"ar_EG.UTF-8", "", "", '.', ','},
      {"no such locale", "", "", '.', ','},
      {"POSIX", "", "", '.', ','},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.All) + " | " + c.Numeric + " | " + c.Lang);
    TScopedEnvironment environment;
    environment.Set("LC_ALL", c.All);
    environment.Set("LC_NUMERIC", c.Numeric);
    environment.Set("LANG", c.Lang);
    TFormatSettings settings{'?', '?'};
    ReadLocaleSeparators(settings);
    EXPECT_EQ(settings.DecimalSeparator, c.Decimal);
    EXPECT_EQ(settings.ThousandSeparator, c.Thousand);
  }
}

// Japanese is the language of the messages category; the framework's font is Qt's default.
TEST(LocaleSettings, ChartFontLocaleFollowsTheMessagesLanguage) {
  struct Case {
    const char* All;
    const char* Messages;
    const char* Lang;
    bool Japanese;
  };
  const Case cases[] = {
      {"", "", "", false},
      {"ja_JP.UTF-8", "", "", true},
      {"", "ja_JP.UTF-8", "de_DE.UTF-8", true},
      {"", "", "ja_JP.eucJP", true},
      {"C", "ja_JP.UTF-8", "ja_JP.UTF-8", false},  // LC_ALL wins
      {"", "de_DE.UTF-8", "ja_JP.UTF-8", false},   // then LC_MESSAGES
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.All) + " | " + c.Messages + " | " + c.Lang);
    TScopedEnvironment environment;
    environment.Set("LC_ALL", c.All);
    environment.Set("LC_MESSAGES", c.Messages);
    environment.Set("LANG", c.Lang);
    TChartFontLocale locale;
    ReadChartFontLocale(locale);
    EXPECT_EQ(locale.Japanese, c.Japanese);
    EXPECT_EQ(locale.FrameworkFontName, QGuiApplication::font().family().toStdString());
    EXPECT_EQ(locale.ScreenPixelsPerInch, 96);  // offscreen
    EXPECT_LT(locale.FrameworkFontHeight, 0);
  }
}
