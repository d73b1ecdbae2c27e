#include "platform/SkyhopApplication.h"

#include <exception>
#include <string>

#include "base/Exceptions.h"
#include "base/FormatSettings.h"
#include "platform/ApplicationTitle.h"
#include "platform/ChartFontLocale.h"
#include "platform/FailureDisplay.h"
#include "platform/LocaleSettings.h"
#include "platform/X11Session.h"

TSkyhopApplication::TSkyhopApplication(int& argc, char** argv) : QApplication(argc, argv) {
  const std::string title = ApplicationTitleFrom(argc > 0 && argv && argv[0] ? argv[0] : "");
  SetApplicationTitle(title);
  // The display name defaults to this; setting it as well would make the X11 platform append
  // it to every window caption.
  setApplicationName(QString::fromStdString(title));
  ReadLocaleSeparators(FormatSettings);
  // Enter held down runs Calculate once, on the release.
  UseDetectableKeyRepeat();
  ReadChartFontLocale(ChartFontLocale);
}

bool TSkyhopApplication::notify(QObject* receiver, QEvent* event) {
  bool handled = true;  // stays so when the handler failed
  // The last resort: handlers catch their own failures (see RunShowingFailure).
  RunShowingFailure([&] {
    if (receiver == this && event->type() == QEvent::LocaleChange)
      ReadLocaleSeparators(FormatSettings);
    handled = QApplication::notify(receiver, event);
  });
  return handled;
}

void TSkyhopApplication::ShowCaughtFailure(const std::string& message) {
  if (FShowingFailure)
    return;  // one box at a time (see the header)
  FShowingFailure = true;
  try {
    ShowFailure(activeWindow(), message);
    FShowingFailure = false;
    if (OnFailureShown)
      OnFailureShown();
  } catch (...) {
    // Nothing may leave notify into Qt's loop: a failure in here (no memory for the box, or one
    // from OnFailureShown) is dropped too.
    FShowingFailure = false;
  }
}

namespace {

void ShowHandlerFailure(const std::string& message) {
  if (auto* application = dynamic_cast<TSkyhopApplication*>(QCoreApplication::instance()))
    application->ShowCaughtFailure(message);
  else
    ShowFailure(QApplication::activeWindow(), message);
}

}  // namespace

void RunShowingFailure(const std::function<void()>& command) {
  try {
    command();
  } catch (const ESkyhopError& failure) {
    ShowHandlerFailure(failure.Message());
  } catch (const std::exception& failure) {
    ShowHandlerFailure(failure.what());
  }
}
