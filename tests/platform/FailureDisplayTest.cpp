/*
 * FailureBoxText turns an error message into the box's text: it adds a full stop where these cases
 * expect one, and cuts a quoted value longer than 200 characters to 200 with an ellipsis.
 * BreakableAnywhere puts zero-width spaces between the characters of runs longer than
 * LongestUnbrokenRunInBox, so that Qt may wrap them. ShowFailure shows the text in a modal
 * critical box. Each Qt test creates a TModalBoxCloser before calling ShowFailure and reads the
 * boxes it recorded from Boxes() afterwards; a test may also give it a callback that inspects the
 * box while it is the active modal widget.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <string>

#include "ModalBoxCloser.h"
#include "platform/ApplicationTitle.h"
#include "platform/FailureDisplay.h"

namespace {

// The ellipsis, in UTF-8, that stands where a long quote was cut.
const std::string Ellipsis = "\u2026";

std::string Repeated(const std::string& piece, int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += piece;
  return text;
}

// The zero-width space that BreakableAnywhere inserts; removing every one gives back the original
// text.
const QString ZeroWidthSpace(QChar(0x200B));

// Joined("1", 3, "") gives "111"; with ZeroWidthSpace as the separator, a break opportunity lies
// between each two pieces.
QString Joined(const QString& piece, int count, const QString& separator) {
  QStringList pieces;
  for (int i = 0; i < count; ++i)
    pieces.append(piece);
  return pieces.join(separator);
}

}  // namespace

TEST(FailureDisplay, BoxTextEndsWithAFullStopAndShortensLongQuotes) {
  const std::string invalid = "' is not a valid floating point value";
  struct Case {
    const char* Name;
    std::string Message;
    std::string Expected;
  };
  // The limit counts characters, not bytes, from the opening quote to the closing quote of the "'
  // is not a valid" part. So 200 two-byte characters stay whole, and 199 letters plus one
  // three-byte character fill the 200 before a four-byte one is cut. "don't " 33 times is 198
  // characters, and "do" makes 200, so apostrophes inside the value do not end the quote. Messages
  // that already end in '.' or ')', and the empty message, are left as they are.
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
  // Once with an owning window and once with none; the box's owner must be the one given.
  for (QWidget* owner : {&window, static_cast<QWidget*>(nullptr)}) {
    SCOPED_TRACE(owner ? "owned" : "no owner");
    TModalBoxCloser closer;
    // The tags must reach the box as plain text, not as markup.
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
  // Focus goes to the second edit, so getting it back shows that the focused widget was restored
  // rather than the first one chosen.
  QLineEdit* first = new QLineEdit(&window);
  QLineEdit* second = new QLineEdit(&window);
  second->move(0, 30);
  window.show();
  window.activateWindow();
  // Without an active window first, the activation check after the box would prove nothing.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  second->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), second);

  TModalBoxCloser closer;
  ShowFailure(&window, "x");
  ASSERT_EQ(closer.Boxes().size(), 1u);
  // Lets the window take back activation and focus after the box closes, before they are checked.
  QCoreApplication::processEvents();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_EQ(QApplication::focusWidget(), second);
  EXPECT_NE(QApplication::focusWidget(), first);
}

TEST(FailureDisplay, LongRunsMayBreakAnywhereAndWordsKeepWhole) {
  // Runs of exactly this length stay whole; with one character more, breaks go between all of its
  // characters.
  const int longest = LongestUnbrokenRunInBox;
  struct Case {
    const char* Name;
    QString Text;
    QString Shown;
  };
  const QString words = Joined("word", 60, " ");
  // Breaks go between whole letter-and-mark pairs, never between a letter and its combining mark.
  const QString combined = QString("e") + QChar(0x301);  // e and a combining acute accent
  const QString bold = QString::fromUcs4(U"\U0001D400");  // a letter beyond the BMP: a surrogate pair
  const Case cases[] = {
      {"normal message", "'7O' is not a valid floating point value.", "'7O' is not a valid floating point value."},
      {"many short words", words, words},
      {"longest run stays", Joined("1", longest, ""), Joined("1", longest, "")},
      {"one more breaks", Joined("1", longest + 1, ""), Joined("1", longest + 1, ZeroWidthSpace)},
      {"only the long run breaks", "see " + Joined("z", 30, "") + " here",
       "see " + Joined("z", 30, ZeroWidthSpace) + " here"},
      {"combining marks stay on their letter", Joined(combined, longest + 1, ""),
       Joined(combined, longest + 1, ZeroWidthSpace)},
      {"surrogate pairs stay whole", Joined(bold, longest + 1, ""), Joined(bold, longest + 1, ZeroWidthSpace)},
      {"empty", "", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BreakableAnywhere(c.Text), c.Shown) << c.Name;
}

// Qt's box is at most about 800 pixels wide and breaks lines only where the text allows: a long
// run without blanks used to run off its right edge, the end of the quote with it.
TEST(FailureDisplay, BoxShowsTheWholeTextWithinTheScreen) {
  const std::string invalid = "' is not a valid floating point value";
  struct Case {
    const char* Name;
    std::string Message;
    bool ShownAsIs;
    const char* Picture;  // saved in the build directory for people to look at
  };
  const Case cases[] = {
      {"121 characters", "'" + std::string(120, '1') + "x" + invalid, false, "failure-box-121.png"},
      {"100,000 characters", "'" + std::string(99999, '1') + "x" + invalid, false, "failure-box-100000.png"},
      {"long run outside quotes", std::string(300, 'z'), false, nullptr},
      {"short message", "'7O" + invalid, true, nullptr},
  };
  QWidget window;
  window.show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const QString expected = QString::fromStdString(FailureBoxText(c.Message));
    // Runs while the box is open and finds the label showing the box text. It checks that the
    // text, wrapped to the label's width, needs no more room than the label has, that the label
    // lies inside the box, and that the box is no wider than the screen's available area.
    TModalBoxCloser closer([&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      QLabel* text = nullptr;
      for (QLabel* label : box->findChildren<QLabel*>())
        if (label->text() == box->text())
          text = label;
      ASSERT_NE(text, nullptr);
      const QRect area = text->contentsRect();
      // The size the text needs when wrapped at word breaks within the label's area and alignment.
      const QRect needed =
          text->fontMetrics().boundingRect(area, int(Qt::TextWordWrap | text->alignment()), text->text());
      EXPECT_LE(needed.width(), area.width());
      EXPECT_LE(needed.height(), area.height());
      EXPECT_TRUE(box->rect().contains(text->geometry()));
      EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
      if (c.Picture) {
        const QString path = QString(SKYHOP_BUILD_DIR) + "/" + c.Picture;
        EXPECT_TRUE(box->grab().save(path)) << path.toStdString();
      }
    });
    ShowFailure(&window, c.Message);
    ASSERT_EQ(closer.Boxes().size(), 1u);
    const QString shown = closer.Boxes()[0].Text;
    // Apart from the zero-width spaces, the shown text is exactly FailureBoxText's result; the
    // short message gets none at all.
    EXPECT_EQ(QString(shown).remove(ZeroWidthSpace), expected);
    if (c.ShownAsIs) {
      EXPECT_EQ(shown, expected);
    }
  }
}
