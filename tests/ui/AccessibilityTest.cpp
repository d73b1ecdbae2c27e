// What a screen reader gets from the window through Qt's accessibility interface: every edit and
// button named by its caption and described by its hint, and the chart read out in words.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QRegularExpression>
#include <QSet>

#include "WindowTestSupport.h"
#include "base/FormatSettings.h"
#include "model/dAvedEzuz.h"
#include "operating/CurveDescription.h"
#include "ui/ChartView.h"
#include "ui/HintController.h"

namespace {

QAccessibleInterface* Accessible(QWidget* widget)
{
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
  EXPECT_NE(accessible, nullptr) << widget->objectName().toStdString();
  return accessible;
}

QString Description(QWidget* widget) { return Accessible(widget)->text(QAccessible::Description); }

// Restores the process-wide separators when a test changes them.
class TFormatSettingsScope {
public:
  TFormatSettingsScope() : FSaved(FormatSettings) {}
  ~TFormatSettingsScope() { FormatSettings = FSaved; }

private:
  TFormatSettings FSaved;
};

}  // namespace

TEST_F(MainWindowTest, EditsAndButtonsAreNamedByCaptionAndDescribedByHint)
{
  TMain& w = *Window;
  const struct {
    QWidget* Control;
    QAccessible::Role Role;
    const char* Name;
    bool ReadOnly;
  } cases[] = {
      {w.edLongSource, QAccessible::EditableText, "Source longitude", false},
      {w.edLatSource, QAccessible::EditableText, "Source latitude", false},
      {w.edLongDest, QAccessible::EditableText, "Destination longitude", false},
      {w.edLatDest, QAccessible::EditableText, "Destination latitude", false},
      {w.edFlux, QAccessible::EditableText, "Solar flux", false},
      {w.edMonth, QAccessible::EditableText, "Month", false},
      {w.edDistance, QAccessible::EditableText, "Distance", true},
      {w.edAzFromSource, QAccessible::EditableText, "Azimuth from source", true},
      {w.edAzFromDest, QAccessible::EditableText, "Azimuth from destination", true},
      {w.edHops, QAccessible::EditableText, "Hops", true},
      {w.btnCalculate, QAccessible::Button, "Calculate", false},
      {w.btnClose, QAccessible::Button, "Close", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    QAccessibleInterface* accessible = Accessible(c.Control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), c.Role);
    EXPECT_EQ(accessible->text(QAccessible::Name), c.Name);
    const QString hint = w.Hints().Hint(c.Control);
    EXPECT_FALSE(hint.isEmpty());
    EXPECT_EQ(accessible->text(QAccessible::Description), hint);
    EXPECT_EQ(accessible->state().readOnly, c.ReadOnly);
  }
  // What is read in an edit is still its text.
  EXPECT_EQ(Accessible(w.edFlux)->text(QAccessible::Value), w.edFlux->text());
}

TEST_F(MainWindowTest, EveryControlAScreenReaderReachesHasItsOwnNameAndADescription)
{
  // Walked from the window, as a screen reader finds them: a control added later without a name
  // shows here. Labels speak their text and need nothing more.
  QAccessibleInterface* window = Accessible(Window.get());
  ASSERT_NE(window, nullptr);
  QSet<QString> names;
  int controls = 0;
  for (int i = 0; i < window->childCount(); ++i) {
    QAccessibleInterface* child = window->child(i);
    if (child->role() == QAccessible::StaticText)
      continue;
    ++controls;
    const QString name = child->text(QAccessible::Name);
    SCOPED_TRACE(child->object()->objectName().toStdString());
    EXPECT_FALSE(name.isEmpty());
    EXPECT_FALSE(child->text(QAccessible::Description).isEmpty());
    EXPECT_FALSE(names.contains(name)) << name.toStdString();
    names.insert(name);
  }
  EXPECT_EQ(controls, 13);  // ten edits, two buttons, the chart
}

TEST_F(MainWindowTest, ChartIsReadInWordsAfterEachCalculate)
{
  QAccessibleInterface* chart = Accessible(Window->Chart1);
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->role(), QAccessible::Chart);
  EXPECT_EQ(chart->text(QAccessible::Name), "MUF and LUF chart");
  const QString before = chart->text(QAccessible::Description);
  EXPECT_TRUE(before.contains("Calculate")) << before.toStdString();
  EXPECT_FALSE(before.contains("MUF from"));

  ClickCalculate();
  ASSERT_EQ(Window->Plots, 1);
  const QString first = chart->text(QAccessible::Description);
  EXPECT_TRUE(first.startsWith("MUF from")) << first.toStdString();
  EXPECT_EQ(first.toStdString(), CurvesDescription(Model.MufByHour, Model.LufByHour, FormatSettings));

  // Another path and season: other curves, other words.
  Window->edLatSource->setText("51.5");
  Window->edLongSource->setText("0.1");
  Window->edLatDest->setText("35.7");
  Window->edLongDest->setText("-139.7");
  Window->edFlux->setText("150");
  Window->edMonth->setText("6");
  ClickCalculate();
  ASSERT_EQ(Window->Plots, 2);
  const QString second = chart->text(QAccessible::Description);
  EXPECT_NE(second, first);
  EXPECT_EQ(second.toStdString(), CurvesDescription(Model.MufByHour, Model.LufByHour, FormatSettings));

  // A run that fails keeps the curves, and so their words.
  {
    TBoxWatcher watcher;
    Window->edMonth->setText("6.5");
    ClickCalculate();
    EXPECT_EQ(watcher.Boxes().size(), 1u);
  }
  EXPECT_EQ(Window->Plots, 2);
  EXPECT_EQ(chart->text(QAccessible::Description), second);
}

TEST_F(MainWindowTest, ChartWordsUseTheUsersDecimalSeparator)
{
  TFormatSettingsScope scope;
  FormatSettings = TFormatSettings{',', '.'};
  Window->FormCreate(Window.get());  // the sample inputs with a decimal comma
  ClickCalculate();
  ASSERT_EQ(Window->Plots, 1);
  const QString words = Description(Window->Chart1);
  EXPECT_EQ(words.toStdString(), CurvesDescription(Model.MufByHour, Model.LufByHour, FormatSettings));
  // Decimals are there, and all of them with a comma.
  EXPECT_TRUE(words.contains(QRegularExpression("\\d,\\d"))) << words.toStdString();
  EXPECT_FALSE(words.contains('.')) << words.toStdString();
}
