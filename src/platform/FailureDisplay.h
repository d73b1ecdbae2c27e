#pragma once
// The application's failure display: what a failure that leaves a command looks like.

#include <string>

class QString;
class QWidget;

// Quoted texts longer than this many characters are shortened in the box (the command line
// keeps them whole).
constexpr int MaxQuotedLengthInBox = 200;

// The box's text: FailureText(message) (a full stop appended when the last character sorts
// after "."), with the text between its first and its last single quote, when longer than
// MaxQuotedLengthInBox characters, cut to that many characters and an ellipsis. The user's
// text may hold quotes itself: messages put all of it between one pair. A UTF-8 character is
// never cut in half.
std::string FailureBoxText(const std::string& message);

// Runs of more than this many characters without a place to break a line may break anywhere
// in the box; shorter words keep whole.
constexpr int LongestUnbrokenRunInBox = 20;

// text as the box shows it: each run of more than LongestUnbrokenRunInBox characters between two
// line break opportunities gets a zero-width space between its characters, so that the box
// (which breaks lines only where the text allows, and is no wider than the screen) shows all of
// it. A character made of several code units or code points is never split.
QString BreakableAnywhere(const QString& text);

// A modal box owned by owner (or by no window when null): the box text as plain text, one OK
// button, the error icon, the application title as caption, the text through BreakableAnywhere.
// Returns when the box is closed. Without a QApplication the text goes to standard error
// instead, as it is.
void ShowFailure(QWidget* owner, const std::string& message);
