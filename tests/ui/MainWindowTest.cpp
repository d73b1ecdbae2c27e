/*
 * Exercises the main window through the shared MainWindowTest fixture, which gives each test a
 * freshly shown, active TCountingMain whose Plots counts the runs that reached PlotCurves. The
 * tests check the starting inputs, that Main follows the window's life, the fixed and centred
 * frame, each control's place, kind and caption fit, the Tab order, that Close ends the event
 * loop, and hover hints timed against THintController's delays. State is read back through
 * Results(), the line series and Plots, and the hint tests poll ShownText() with WaitFor instead
 * of sleeping a fixed time.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QToolButton>
#include <functional>
#include <string>

#include "WindowTestSupport.h"
#include "chart/Colors.h"
#include "platform/SystemPalette.h"
#include "ui/ChartView.h"
#include "ui/HintController.h"

namespace {

// Grabs the widget and saves the picture in the build folder, with the format taken from the
// file's extension; a failed save is only an EXPECT, so the test goes on.
void SavePicture(QWidget& window, const char* fileName)
{
  const QString path = QString(SKYHOP_BUILD_DIR) + "/" + fileName;
  EXPECT_TRUE(window.grab().save(path)) << path.toStdString();
}

}  // namespace

// Plots is 0 here because construction alone never calls PlotCurves: the sample inputs are shown,
// but no run has filled the results or either series.
TEST_F(MainWindowTest, OpensWithTheSampleInputsAndNoResults)
{
  EXPECT_EQ(Main, Window.get());
  EXPECT_EQ(Window->windowTitle(), "Skyhop HF Propagation Calculator");
  EXPECT_EQ(Window->edFlux->text(), "75");
  EXPECT_EQ(Window->edMonth->text(), "2");
  EXPECT_EQ(Window->edLongSource->text(), "122.2");
  EXPECT_EQ(Window->edLatSource->text(), "47.5");
  EXPECT_EQ(Window->edLongDest->text(), "-23");
  EXPECT_EQ(Window->edLatDest->text(), "-28");
  EXPECT_EQ(Results(), std::vector<QString>(4, ""));
  EXPECT_EQ(Window->Series1->PointCount(), 0);
  EXPECT_EQ(Window->Series2->PointCount(), 0);
  EXPECT_EQ(Window->Series1->Title(), "MUF");
  EXPECT_EQ(Window->Series2->Title(), "LUF");
  EXPECT_EQ(Window->Plots, 0);

  // The focus starts in the first tab stop, its text selected as keyboard entry selects it.
  EXPECT_EQ(QApplication::focusWidget(), Window->edFlux);
  EXPECT_EQ(Window->edFlux->selectedText(), "75");

  SavePicture(*Window, "main-window.png");
}

// Resetting the unique_ptr destroys the window, and Main must then read null instead of pointing
// at freed memory.
TEST_F(MainWindowTest, MainRefersToTheWindowWhileItLives)
{
  EXPECT_EQ(Main, Window.get());
  Window.reset();
  EXPECT_EQ(Main, nullptr);
}

TEST_F(MainWindowTest, IsAFixedWindowCentredOnTheScreen)
{
  EXPECT_EQ(Window->size(), QSize(769, 363));
  // Equal minimum and maximum sizes make the frame fixed, matching the missing maximize button.
  EXPECT_EQ(Window->minimumSize(), Window->maximumSize());
  const Qt::WindowFlags flags = Window->windowFlags();
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
  EXPECT_EQ(Window->palette().color(QPalette::Window), ToQColor(clBtnFace));

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const QRect outer = Window->frameGeometry();
  // Integer division centres the frame: on a 1920x1080 screen at the origin, a 785x400 frame goes
  // to (567, 340), half a pixel left for an odd difference.
  EXPECT_EQ(outer.topLeft(), QPoint(screen.x() + (screen.width() - outer.width()) / 2,
                                    screen.y() + (screen.height() - outer.height()) / 2));

  // Only the first showing centres it.
  Window->move(3, 4);
  // Hiding and showing again must keep the moved position, so the centring is tied to the first
  // show only.
  Window->hide();
  Window->show();
  EXPECT_EQ(Window->pos(), QPoint(3, 4));
}

TEST_F(MainWindowTest, ControlsSitWhereTheLayoutPutsThem)
{
  // The stored layout is used unscaled only with a form font 13 pixels high.
  ASSERT_EQ(QFontMetrics(Window->font()).height(), 13) << Window->font().family().toStdString();
  struct Place {
    QWidget* Control;
    int Left, Top, Width, Height;
  };
  TMain& w = *Window;
  // Each rectangle is in the window's coordinates as left, top, width, height, in the order of the
  // Place fields.
  const Place places[] = {
      {w.btnCalculate, 640, 285, 70, 22}, {w.btnClose, 640, 317, 70, 22},
      {w.Label1, 181, 270, 47, 13},       {w.Label2, 260, 270, 39, 13},
      {w.Label3, 9, 290, 47, 13},         {w.Label4, 137, 290, 33, 13},
      {w.Label5, 116, 322, 54, 13},       {w.Label6, 321, 322, 81, 13},
      {w.Label7, 343, 290, 60, 13},       {w.Label8, 416, 270, 41, 13},
      {w.Label9, 480, 290, 41, 13},       {w.Label10, 497, 322, 24, 13},
      {w.Label11, 25, 322, 30, 13},       {w.edFlux, 62, 286, 41, 21},
      {w.Chart1, 10, 11, 750, 250},       {w.edHops, 527, 318, 57, 21},
      {w.edDistance, 527, 286, 57, 21},   {w.edAzFromDest, 409, 318, 57, 21},
      {w.edAzFromSource, 409, 286, 57, 21}, {w.edLatDest, 252, 318, 57, 21},
      {w.edLatSource, 252, 286, 57, 21},  {w.edLongDest, 176, 318, 57, 21},
      {w.edLongSource, 176, 286, 57, 21}, {w.edMonth, 62, 318, 41, 21},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.Control->objectName().toStdString());
    EXPECT_EQ(place.Control->geometry(), QRect(place.Left, place.Top, place.Width, place.Height));
  }
  // The chart's drawing surface is sized from the control, so it must match the 750x250 control
  // exactly.
  EXPECT_EQ(w.Chart1->Chart().Chart.Width(), 750);
  EXPECT_EQ(w.Chart1->Chart().Chart.Height(), 250);
}

TEST_F(MainWindowTest, ControlsAreOfTheirKinds)
{
  TMain& w = *Window;
  const std::pair<QToolButton*, const char*> buttons[] = {{w.btnCalculate, "Calculate"}, {w.btnClose, "Close"}};
  for (const auto& [button, caption] : buttons) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(button->text(), caption);  // no "&", so no accelerator
    EXPECT_TRUE(button->autoRaise());
    // NoFocus keeps a click on a button from taking the keyboard focus away from the edit that has
    // it.
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
  }
  EXPECT_EQ(w.Chart1->focusPolicy(), Qt::NoFocus);

  for (QLineEdit* edit : {w.edFlux, w.edMonth, w.edLongSource, w.edLatSource, w.edLongDest, w.edLatDest}) {
    SCOPED_TRACE(edit->objectName().toStdString());
    EXPECT_FALSE(edit->isReadOnly());
    EXPECT_TRUE(edit->hasFrame());
  }
  // Result fields are read-only yet framed, and they still take focus and selection, as the Tab
  // test relies on.
  for (QLineEdit* edit : {w.edDistance, w.edAzFromDest, w.edAzFromSource, w.edHops}) {
    SCOPED_TRACE(edit->objectName().toStdString());
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_TRUE(edit->hasFrame());
  }

  // Any text, however long: nothing is cut off before the command sees it.
  const QString longText(40000, '7');
  // 40000 one-byte characters come back as 40000 bytes of UTF-8 from InputText.
  w.edLatDest->setText(longText);
  EXPECT_EQ(w.edLatDest->text(), longText);
  EXPECT_EQ(w.InputText(TInputField::LatDest).size(), 40000u);
  // Blanks and a non-ASCII character must come back byte for byte, with nothing trimmed or
  // converted.
  w.edMonth->setText(QString::fromUtf8(" 2 \xC3\xA9"));
  EXPECT_EQ(w.InputText(TInputField::Month), " 2 \xC3\xA9");  // whole, blanks and all, as UTF-8
}

// A caption wider than its label would be cut off or run into the next control.
TEST_F(MainWindowTest, EveryLabelShowsItsWholeCaption)
{
  TMain& w = *Window;
  const std::pair<QLabel*, const char*> labels[] = {
      {w.Label1, "Longitude"},    {w.Label2, "Latitude"}, {w.Label3, "Solar Flux"},
      {w.Label4, "Source"},       {w.Label5, "Destination"}, {w.Label6, "From Destination"},
      {w.Label7, "From Source"},  {w.Label8, "Azimuth "}, {w.Label9, "Distance"},
      {w.Label10, "Hops"},        {w.Label11, "Month"},
  };
  for (const auto& [label, caption] : labels) {
    SCOPED_TRACE(caption);
    EXPECT_EQ(label->text(), caption);
    // The ink rectangle's right is its last pixel column, so it must be less than the label's
    // width, and its left at least 0, for the whole caption to be drawn inside the label.
    const QRect ink = QFontMetrics(label->font()).boundingRect(label->text());
    EXPECT_GE(ink.left(), 0);
    EXPECT_LT(ink.right(), label->width());
    EXPECT_LE(QFontMetrics(label->font()).height(), label->height());
  }
}

TEST_F(MainWindowTest, TabVisitsTheEditsInOrderBothWays)
{
  // Without a run the result fields are empty, so a full selection could not be told from none.
  ClickCalculate();  // so that the result fields have text to select
  ASSERT_EQ(Window->edHops->text(), "5");
  TMain& w = *Window;
  const std::vector<QLineEdit*> order = {w.edFlux,    w.edHops,     w.edDistance, w.edAzFromDest, w.edAzFromSource,
                                         w.edLatDest, w.edLatSource, w.edLongDest, w.edLongSource, w.edMonth};
  ASSERT_EQ(QApplication::focusWidget(), w.edFlux);
  // Forward: step % size wraps, so after 10 Tabs the focus is back on edFlux at index 0; the
  // buttons and chart are NoFocus and never visited.
  for (std::size_t step = 1; step <= order.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QLineEdit* expected = order[step % order.size()];
    ASSERT_EQ(QApplication::focusWidget(), expected) << "after " << step << " Tab";
    // Arriving by keyboard must select the whole text of each field.
    EXPECT_EQ(expected->selectedText(), expected->text()) << expected->objectName().toStdString();
  }
  for (std::size_t step = 1; step <= order.size(); ++step) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    // Backward: (size - step) % size gives index 9, edMonth, for the first Shift+Tab and 0,
    // edFlux, after the tenth.
    QLineEdit* expected = order[(order.size() - step) % order.size()];
    ASSERT_EQ(QApplication::focusWidget(), expected) << "after " << step << " Shift+Tab";
    EXPECT_EQ(expected->selectedText(), expected->text()) << expected->objectName().toStdString();
  }
}

TEST_F(MainWindowTest, CloseButtonEndsTheLoopWithStatusZero)
{
  // Filled results must not make Close ask anything before it ends the loop.
  Window->edDistance->setText("16,300");  // results on show: still no question
  // A zero-delay timer runs the click only once exec() has started the loop it is meant to end.
  QTimer::singleShot(0, [this] { QTest::mouseClick(Window->btnClose, Qt::LeftButton); });
  // Should the click not end the loop, the test fails instead of hanging.
  QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
  // exec() returns 0 when Close ends the loop and 99 when the guard timer fires.
  EXPECT_EQ(QApplication::exec(), 0);
  EXPECT_FALSE(Window->isVisible());
}

// --- Hints ---

namespace {

// Waits until the condition holds, or up to five seconds.
bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

}  // namespace

TEST_F(MainWindowTest, ControlsCarryTheirHintsAndLabelsNone)
{
  TMain& w = *Window;
  THintController& hints = w.Hints();
  const std::pair<QWidget*, const char*> expected[] = {
      {w.btnCalculate, "Click to begin calculations"},
      {w.btnClose, "Click to exit the program"},
      {w.edFlux, "Enter the Solar Flux"},
      {w.Chart1, "Blue line: MUF. Red line: LUF."},
      {w.edHops, "Number of hops in the path"},
      {w.edDistance, "Path distance, km"},
      {w.edAzFromDest, "Great circle azimuth, true, from destination toward source"},
      {w.edAzFromSource, "Great circle azimuth, true, from source toward destination"},
      {w.edLatDest, "Enter destination latitude, -90 to 90, north positive, south negative"},
      {w.edLatSource, "Enter source latitude, -90 to 90, north positive, south negative"},
      {w.edLongDest, "Enter destination longitude, -180 to 180, west positive, east negative"},
      {w.edLongSource, "Enter source longitude, -180 to 180, west positive, east negative"},
      {w.edMonth, "Enter the Month, 1 to 12"},
  };
  // Each listed control must give its exact hint text through the controller.
  for (const auto& [control, text] : expected)
    EXPECT_EQ(hints.Hint(control), text) << control->objectName().toStdString();
  // Every label, found by type, must have an empty hint.
  for (QLabel* label : w.findChildren<QLabel*>())
    EXPECT_EQ(hints.Hint(label), "") << label->objectName().toStdString();
  // Qt's own tool tips, with their other delays, are not used.
  for (QWidget* control : w.findChildren<QWidget*>())
    EXPECT_EQ(control->toolTip(), "") << control->objectName().toStdString();
}

TEST_F(MainWindowTest, HintShowsAfterTheShowDelayAndGoesAfterTheHideDelay)
{
  THintController& hints = Window->Hints();
  QElapsedTimer clock;
  QTest::mouseMove(Window->edFlux, QPoint(10, 10));
  clock.start();
  // qWait can overshoot on a busy machine, so the early check below runs only when enough time is
  // left to tell a hint that came too soon.
  QTest::qWait(200);
  // Only a check made well before the delay can tell a hint that came too early.
  if (clock.elapsed() < THintController::ShowDelay - 100) {
    EXPECT_EQ(hints.ShownText(), "");
  }
  // WaitFor polls for up to five seconds, well past ShowDelay.
  ASSERT_TRUE(WaitFor([&] { return !hints.ShownText().isEmpty(); }));
  EXPECT_GE(clock.elapsed(), THintController::ShowDelay - 50);  // the clock started just after the move
  EXPECT_EQ(hints.ShownText(), "Enter the Solar Flux");

  clock.restart();
  QTest::qWait(1500);
  // As before, the check that the hint stays is made only when the wait ended well before
  // HideDelay.
  if (clock.elapsed() < THintController::HideDelay - 500) {
    EXPECT_EQ(hints.ShownText(), "Enter the Solar Flux");
  }
  ASSERT_TRUE(WaitFor([&] { return hints.ShownText().isEmpty(); }));
  // The hint showed up to one poll before the clock restarted.
  EXPECT_GE(clock.elapsed(), THintController::HideDelay - 200);

  // Resting on after that brings it no more.
  QTest::mouseMove(Window->edFlux, QPoint(12, 10));
  // A small move inside the same control after the hint has gone must not bring it back, even past
  // ShowDelay.
  QTest::qWait(THintController::ShowDelay + 300);
  EXPECT_EQ(hints.ShownText(), "");
}

TEST_F(MainWindowTest, HintSwitchesAtOnceToTheNextControl)
{
  THintController& hints = Window->Hints();
  QTest::mouseMove(Window->Chart1, QPoint(300, 100));
  ASSERT_TRUE(WaitFor([&] { return !hints.ShownText().isEmpty(); }));
  EXPECT_EQ(hints.ShownText(), "Blue line: MUF. Red line: LUF.");

  QTest::mouseMove(Window->btnCalculate, QPoint(30, 10));
  // Checked straight after the move with no wait: while a hint is shown, the next control's hint
  // replaces it with no show delay.
  EXPECT_EQ(hints.ShownText(), "Click to begin calculations");
}

TEST_F(MainWindowTest, LabelsShowNoHint)
{
  THintController& hints = Window->Hints();
  QTest::mouseMove(Window->Label6, QPoint(5, 5));
  // Resting on a label well past ShowDelay must still show nothing.
  QTest::qWait(THintController::ShowDelay + 500);
  EXPECT_EQ(hints.ShownText(), "");

  // Nor does a hint showing move over to a label.
  QTest::mouseMove(Window->edAzFromDest, QPoint(5, 5));
  ASSERT_TRUE(WaitFor([&] { return !hints.ShownText().isEmpty(); }));
  QTest::mouseMove(Window->Label6, QPoint(5, 5));
  // Waiting past SwitchGrace gives a switch time to happen; the hint must be gone, not replaced by
  // anything from the label.
  QTest::qWait(THintController::SwitchGrace + 100);
  EXPECT_EQ(hints.ShownText(), "");
}
