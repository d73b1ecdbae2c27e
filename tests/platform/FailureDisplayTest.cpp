#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <string>

#include "ModalBoxCloser.h"
#include "platform/ApplicationTitle.h"
#include "platform/FailureDisplay.h"

namespace {

const std::string Ellipsis = "\u2026";

std::string Repeated(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += piece;
  return text;
}

}  // namespace

TEST(FailureDisplay, BoxTextEndsWithAFullStopAndShortensLongQuotes) {
  const std::string invalid = "' is not a valid floating point value";
  struct Case {
    const char* Name;
    std::string Message;
    std::string Expected;
  };
  const Case cases[] = {
      {"full stop added", "'x'" + invalid.substr(1), "'x'" + invalid.substr(1) + "."},
      {"plain message", "Floating point overflow", "Floating point overflow."},
      {"ends before the full stop", "List index out of bounds (3)", "List index out of bounds (3)"},
      {"has its full stop", "Done.", "Done."},
      {"empty", "", ""},
      {"one quote only", "Can't divide", "Can't divide."},
      {"empty quote", "''" + invalid.substr(1), "''" + invalid.substr(1) + "."},
      {"200 characters stay", "'" + std::string(200, '7') + invalid, "'" + std::string(200, '7') + invalid + "."},
      {"201 characters", "'" + std::string(201, '7') + invalid,
       "'" + std::string(200, '7') + Ellipsis + invalid + "."},
      {"100,000 characters", "'" + std::string(100000, '7') + invalid,
       "'" + std::string(200, '7') + Ellipsis + invalid + "."},
      {"two-byte characters", "'" + Repeated("\xC3\xA9", 201) + invalid,
       "'" + Repeated("\xC3\xA9", 200) + Ellipsis + invalid + "."},
      {"cut after a three-byte character", "'" + std::string(199, 'a') + "\xE2\x82\xAC\xF0\x9D\x84\x9E" + invalid,
       "'" + std::string(199, 'a') + "\xE2\x82\xAC" + Ellipsis + invalid + "."},
      {"the user's text holds quotes", "'" + Repeated("don't ", 40) + invalid,
       "'" + Repeated("don't ", 33) + "do" + Ellipsis + invalid + "."},
      {"long text outside quotes stays", std::string(300, 'z'), std::string(300, 'z') + "."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FailureBoxText(c.Message), c.Expected) << c.Name;
}

TEST(FailureDisplay, ShowsAModalErrorBoxWithOneOkButton) {
  QWidget window;
  window.show();
  for (QWidget* owner : {&window, static_cast<QWidget*>(nullptr)}) {
    SCOPED_TRACE(owner ? "owned" : "no owner");
    TModalBoxCloser closer;
    ShowFailure(owner, "'<b>1</b>' is not a valid integer value");
    ASSERT_EQ(closer.Boxes().size(), 1u);
    EXPECT_FALSE(closer.Forced());
    const TSeenBox& box = closer.Boxes()[0];
    EXPECT_EQ(box.Caption, QString::fromStdString(ApplicationTitle()));
    EXPECT_EQ(box.Text, "'<b>1</b>' is not a valid integer value.");
    EXPECT_EQ(box.Format, Qt::PlainText);
    EXPECT_EQ(box.Icon, QMessageBox::Critical);
    EXPECT_EQ(box.Buttons, std::vector<QMessageBox::StandardButton>{QMessageBox::Ok});
    EXPECT_EQ(box.Owner, owner);
    EXPECT_TRUE(box.Modal);
  }
}

TEST(FailureDisplay, GivesActivationAndFocusBackWhenClosed) {
  QWidget window;
  QLineEdit* first = new QLineEdit(&window);
  QLineEdit* second = new QLineEdit(&window);
  second->move(0, 30);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  second->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), second);

  TModalBoxCloser closer;
  ShowFailure(&window, "x");
  ASSERT_EQ(closer.Boxes().size(), 1u);
  QCoreApplication::processEvents();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(QApplication::focusWidget(), second);
  EXPECT_NE(QApplication::focusWidget(), first);
}
