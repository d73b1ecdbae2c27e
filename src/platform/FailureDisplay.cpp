#include "platform/FailureDisplay.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <cstdio>

#include "base/Exceptions.h"
#include "platform/ApplicationTitle.h"

namespace {

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte length of the first count characters of text[begin, end); end when there are fewer.
std::size_t BytesOfCharacters(const std::string& text, std::size_t begin, std::size_t end, int count) {
  std::size_t position = begin;
  for (int characters = 0; position < end; ++characters) {
    if (characters == count)
      return position - begin;
    ++position;
    while (position < end && IsUtf8Continuation(text[position]))
      ++position;
  }
  return end - begin;
}

// What a reader takes as one character: a base and its combining marks, a surrogate pair.
QStringList Graphemes(const QString& text) {
  QStringList graphemes;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype start = 0, end; (end = finder.toNextBoundary()) != -1; start = end)
    graphemes.append(text.mid(start, end - start));
  return graphemes;
}

}  // namespace

QString BreakableAnywhere(const QString& text) {
  const QString zeroWidthSpace(QChar(0x200B));
  QString shown;
  QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
  for (qsizetype start = 0, end; (end = breaks.toNextBoundary()) != -1; start = end) {
    // A piece between two break opportunities ends with the blanks after its run, if any.
    qsizetype runEnd = end;
    while (runEnd > start && text.at(runEnd - 1).isSpace())
      --runEnd;
    const QStringList graphemes = Graphemes(text.mid(start, runEnd - start));
    shown += graphemes.join(graphemes.size() > LongestUnbrokenRunInBox ? zeroWidthSpace : QString());
    shown += text.mid(runEnd, end - runEnd);
  }
  return shown;
}

std::string FailureBoxText(const std::string& message) {
  std::string text = FailureText(message);
  const std::size_t open = text.find('\'');
  const std::size_t close = text.rfind('\'');
  if (open == std::string::npos || close == open)
    return text;
  const std::size_t begin = open + 1;
  const std::size_t kept = BytesOfCharacters(text, begin, close, MaxQuotedLengthInBox);
  if (begin + kept < close)
    text.replace(begin + kept, close - begin - kept, "\u2026");
  return text;
}

void ShowFailure(QWidget* owner, const std::string& message) {
  const std::string text = FailureBoxText(message);
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    std::fprintf(stderr, "%s\n", text.c_str());
    return;
  }
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(ApplicationTitle()),
                  BreakableAnywhere(QString::fromStdString(text)), QMessageBox::Ok, owner);
  // User input such as "<b>" shows as typed.
  box.setTextFormat(Qt::PlainText);
  // Without a window manager nothing reactivates the window the box covered: do it here, and
  // give the focus back to where it was.
  const QPointer<QWidget> previousWindow = QApplication::activeWindow();
  const QPointer<QWidget> previousFocus = QApplication::focusWidget();
  box.exec();
  if (previousWindow) {
    previousWindow->activateWindow();
    if (previousFocus)
      previousFocus->setFocus(Qt::ActiveWindowFocusReason);
  }
}
