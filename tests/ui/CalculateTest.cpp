#include <gtest/gtest.h>

#include <QKeyEvent>
#include <string>

#include "WindowTestSupport.h"
#include "base/FormatSettings.h"
#include "model/dAvedEzuz.h"
#include "platform/ApplicationTitle.h"
#include "ui/ChartView.h"

namespace {

// Pixels of exactly this colour in the chart's picture.
int CountPixels(const QImage& picture, QRgb colour)
{
  int count = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      count += picture.pixel(x, y) == colour;
  return count;
}

}  // namespace

TEST_F(MainWindowTest, CalculateShowsTheResultsAndBothCurves)
{
  const QImage before = Window->Chart1->grab().toImage();
  QWidget* focus = QApplication::focusWidget();
  ClickCalculate();

  EXPECT_EQ(Results(), SampleResults);
  EXPECT_EQ(Window->Plots, 1);
  EXPECT_EQ(QApplication::focusWidget(), focus);  // the button takes no focus
  const TPoints muf = Points(*Window->Series1), luf = Points(*Window->Series2);
  ASSERT_EQ(muf.size(), 25u);
  ASSERT_EQ(luf.size(), 25u);
  for (int i = 0; i < 25; ++i) {
    EXPECT_EQ(muf[i].first, i);
    EXPECT_EQ(luf[i].first, i);
  }
  // UTC hour h at x = h: the model keeps it at index h - 1, and 00 UTC (index 23) at both ends.
  for (const auto& [x, index] : {std::pair{13, 12}, {1, 0}, {23, 22}, {0, 23}, {24, 23}}) {
    EXPECT_EQ(muf[x].second, Model.MufByHour[index]) << "x = " << x;
    EXPECT_EQ(luf[x].second, Model.LufByHour[index]) << "x = " << x;
  }

  // The chart repaints from the new points: blue and red curves across the plot, where before
  // there were only the legend's short samples.
  const QImage after = Window->Chart1->grab().toImage();
  EXPECT_GT(CountPixels(after, qRgb(0, 0, 255)), CountPixels(before, qRgb(0, 0, 255)) + 150);
  EXPECT_GT(CountPixels(after, qRgb(255, 0, 0)), CountPixels(before, qRgb(255, 0, 0)) + 150);
  EXPECT_TRUE(Window->grab().save(QString(SKYHOP_BUILD_DIR) + "/main-window-calculated.png"));

  // A second run replaces, never adds to, the first.
  ClickCalculate();
  EXPECT_EQ(Window->Plots, 2);
  EXPECT_EQ(Results(), SampleResults);
  EXPECT_EQ(Points(*Window->Series1), muf);
  EXPECT_EQ(Points(*Window->Series2), luf);
}

TEST_F(MainWindowTest, EnterReleasedAnywhereInTheWindowRunsCalculate)
{
  TMain& w = *Window;
  struct Case {
    QLineEdit* Focus;
    int Key;
    Qt::KeyboardModifiers Modifiers;
  };
  const Case cases[] = {
      {w.edFlux, Qt::Key_Return, Qt::NoModifier},
      {w.edHops, Qt::Key_Return, Qt::NoModifier},  // read-only
      {w.edDistance, Qt::Key_Return, Qt::NoModifier},
      {w.edMonth, Qt::Key_Return, Qt::ShiftModifier},
      {w.edLatDest, Qt::Key_Return, Qt::ControlModifier},
      {w.edLongSource, Qt::Key_Return, Qt::AltModifier},
      {w.edAzFromSource, Qt::Key_Enter, Qt::KeypadModifier},
      {w.edLatSource, Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier | Qt::ControlModifier},
  };
  int runs = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Focus->objectName().toStdString() + " key " + std::to_string(c.Key) + " modifiers " +
                 std::to_string(c.Modifiers.toInt()));
    c.Focus->setFocus(Qt::OtherFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), c.Focus);
    ClearResults();
    // Only the release: the press may have been made in another program.
    ReleaseKey(c.Key, c.Modifiers);
    EXPECT_EQ(Window->Plots, ++runs);
    EXPECT_EQ(Results(), SampleResults);
  }
}

TEST_F(MainWindowTest, OtherKeyEventsDoNotRunCalculate)
{
  TMain& w = *Window;
  struct Case {
    const char* Name;
    std::function<void()> Send;
  };
  QWidget other;
  const Case cases[] = {
      {"press of Enter", [] { QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return); }},
      {"auto-repeat release",
       [] {
         QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, "\r", /*autorep=*/true);
         QApplication::sendEvent(QApplication::focusWidget(), &release);
       }},
      {"release of Space", [] { QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space); }},
      {"release of A", [] { QTest::keyRelease(QApplication::focusWidget(), Qt::Key_A); }},
      {"release while another window is active",
       [&] {
         other.show();
         other.activateWindow();
         ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
         QTest::keyRelease(w.edFlux, Qt::Key_Return);
         other.hide();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    c.Send();
    EXPECT_EQ(Window->Plots, 0);
    EXPECT_EQ(Results(), std::vector<QString>(4, ""));
  }
}

// The window system hands a key to the window and then to the focused edit; the filter sees both.
TEST_F(MainWindowTest, OneReleaseThroughTheWindowSystemRunsCalculateOnce)
{
  QTest::keyPress(Window->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(Window->Plots, 0);
  QTest::keyRelease(Window->windowHandle(), Qt::Key_Return);
  EXPECT_EQ(Window->Plots, 1);
  EXPECT_EQ(Results(), SampleResults);
  EXPECT_EQ(Window->edFlux->text(), "75");  // Enter inserts nothing
}

TEST_F(MainWindowTest, FailureShowsTheBoxAndKeepsThePreviousResults)
{
  ClickCalculate();
  ASSERT_EQ(Results(), SampleResults);
  const TPoints muf = Points(*Window->Series1), luf = Points(*Window->Series2);

  Window->edMonth->setText("2.0");
  QWidget* focus = QApplication::focusWidget();
  TBoxWatcher watcher;
  ClickCalculate();

  ASSERT_EQ(watcher.Boxes().size(), 1u);
  const TSeenBox& box = watcher.Boxes()[0];
  EXPECT_EQ(box.Text, "'2.0' is not a valid integer value.");
  EXPECT_EQ(box.Caption.toStdString(), ApplicationTitle());
  EXPECT_EQ(box.Caption, "Test_ui");
  EXPECT_EQ(box.Icon, QMessageBox::Critical);
  EXPECT_EQ(box.Buttons, 1);
  EXPECT_TRUE(box.OkButton);
  EXPECT_EQ(box.Owner, Window.get());
  EXPECT_TRUE(box.Modal);
  EXPECT_FALSE(watcher.Forced());

  // The window goes on as it was: results, curves, texts and focus.
  EXPECT_EQ(Window->Plots, 1);
  EXPECT_EQ(Results(), SampleResults);
  EXPECT_EQ(Points(*Window->Series1), muf);
  EXPECT_EQ(Points(*Window->Series2), luf);
  EXPECT_EQ(Window->edMonth->text(), "2.0");
  EXPECT_TRUE(Window->isVisible());
  EXPECT_TRUE(Window->isEnabled());
  Reactivate();
  EXPECT_EQ(QApplication::focusWidget(), focus);

  // And it still calculates.
  Window->edMonth->setText("2");
  ClickCalculate();
  EXPECT_EQ(Window->Plots, 2);
  EXPECT_EQ(watcher.Boxes().size(), 1u);
}

TEST_F(MainWindowTest, OnlyTheFirstInvalidFieldIsReported)
{
  TMain& w = *Window;
  struct Case {
    const char* Name;
    std::vector<std::pair<QLineEdit*, QString>> Texts;
    QString Message;
  };
  const Case cases[] = {
      {"destination latitude before month", {{w.edLatDest, "abc"}, {w.edMonth, "2.0"}},
       "'abc' is not a valid floating point value."},
      {"decimal comma", {{w.edLatSource, "47,5"}}, "'47,5' is not a valid floating point value."},
      {"flux before month", {{w.edFlux, " 7 5"}, {w.edMonth, ""}}, "' 7 5' is not a valid floating point value."},
      {"empty month", {{w.edMonth, ""}}, "'' is not a valid integer value."},
      {"trailing blank", {{w.edMonth, "2 "}}, "'2 ' is not a valid integer value."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    w.FormCreate(&w);
    for (const auto& [field, text] : c.Texts)
      field->setText(text);
    TBoxWatcher watcher;
    ClickCalculate();
    ASSERT_EQ(watcher.Boxes().size(), 1u);
    EXPECT_EQ(watcher.Boxes()[0].Text, c.Message);
    EXPECT_EQ(Window->Plots, 0);
  }

  // A leading blank is taken.
  w.FormCreate(&w);
  w.edMonth->setText(" 2");
  ClickCalculate();
  EXPECT_EQ(Results(), SampleResults);
}

// The failure box closes on the press of Enter; the release that follows reaches the window. Run
// again, the command would fail again and bring the box back, for as long as the user answers
// with Enter.
TEST_F(MainWindowTest, EnterThatClosesTheFailureBoxDoesNotBringItBack)
{
  Window->edMonth->setText("2.0");
  TBoxWatcher watcher;
  watcher.Close = TBoxWatcher::TClose::PressReturn;

  ReleaseKey(Qt::Key_Return);  // opens the box, which the press of Return closes
  ASSERT_EQ(watcher.Boxes().size(), 1u);
  Reactivate();
  ReleaseKey(Qt::Key_Return);  // that press's release
  EXPECT_EQ(watcher.Boxes().size(), 1u);

  // Every later release runs the command again.
  watcher.Close = TBoxWatcher::TClose::ClickOk;
  ReleaseKey(Qt::Key_Return);
  EXPECT_EQ(watcher.Boxes().size(), 2u);
  Reactivate();
  ReleaseKey(Qt::Key_Return);
  EXPECT_EQ(watcher.Boxes().size(), 3u);
  Reactivate();

  // Also after a box closed by Enter when its release never came: a new press in the window
  // owns the next release.
  watcher.Close = TBoxWatcher::TClose::PressReturn;
  ReleaseKey(Qt::Key_Return);
  ASSERT_EQ(watcher.Boxes().size(), 4u);
  Reactivate();
  watcher.Close = TBoxWatcher::TClose::ClickOk;
  QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
  ReleaseKey(Qt::Key_Return);
  EXPECT_EQ(watcher.Boxes().size(), 5u);
  EXPECT_FALSE(watcher.Forced());
  Reactivate();

  // A good input then runs as ever.
  Window->edMonth->setText("2");
  ReleaseKey(Qt::Key_Return);
  EXPECT_EQ(Results(), SampleResults);
}

TEST(MainWindowLocale, SampleTextsAndResultsFollowTheDecimalComma)
{
  const QByteArray saved = qgetenv("LC_ALL");
  qputenv("LC_ALL", "de_DE.UTF-8");
  QEvent change(QEvent::LocaleChange);
  QCoreApplication::sendEvent(qApp, &change);
  {
    TMain window;
    window.show();
    EXPECT_EQ(window.edLatSource->text(), "47,5");
    EXPECT_EQ(window.edLongSource->text(), "122,2");
    QTest::mouseClick(window.btnCalculate, Qt::LeftButton);
    EXPECT_EQ(window.edDistance->text(), "16.300");
    EXPECT_EQ(window.Series1->PointCount(), 25);
  }
  if (saved.isEmpty())
    qunsetenv("LC_ALL");
  else
    qputenv("LC_ALL", saved);
  QCoreApplication::sendEvent(qApp, &change);
}
