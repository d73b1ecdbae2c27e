#pragma once
// The application object: the message loop's guard that shows every failure leaving an event
// handler in the failure display and lets the loop go on, and the re-reading of the number
// format settings when the locale changes.

#include <QApplication>
#include <functional>
#include <string>

class TSkyhopApplication : public QApplication {
public:
  // Takes the application title from argv[0] and reads the locale's number separators and its
  // part in the default chart font; on X11, a key held down comes as one release
  // (UseDetectableKeyRepeat).
  TSkyhopApplication(int& argc, char** argv);

  // Delivers the event; a failure (ESkyhopError, or any std::exception) thrown while handling it
  // is shown with ShowFailure, owned by the active window, and the event counts as handled.
  // A failure while a failure box is open (the box's own loop delivers events too) is dropped,
  // so that a failing repaint behind the box cannot open boxes without end.
  // A LocaleChange sent to the application re-reads the separators before it is delivered.
  bool notify(QObject* receiver, QEvent* event) override;

  // Called after a failure box was closed (for the window's key handling); may be empty.
  std::function<void()> OnFailureShown;

  // Shows a failure as notify does, one box at a time.
  void ShowCaughtFailure(const std::string& message);

private:

  bool FShowingFailure = false;
};

// Runs an event handler's command and shows a failure it throws (ESkyhopError, or any
// std::exception) as notify does. Handlers call it themselves: a failure left to unwind through
// Qt's event code leaks what that code holds. Works under a plain QApplication too.
void RunShowingFailure(const std::function<void()>& command);
