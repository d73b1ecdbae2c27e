// Start-up and the message loop: the application object (which reads the locale's number
// separators and sets the application title), the light style, the main window, the loop.
// Closing the window ends the loop, and the program ends with status 0.

#include <cstdio>

#include <QByteArray>
#include <QtGlobal>

#include "platform/SkyhopApplication.h"
#include "platform/SystemPalette.h"
#include "ui/frmMain.h"

namespace {

bool HasDisplay()
{
  return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
         !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char** argv)
{
  // Qt would abort with a long message of its own.
  if (!HasDisplay()) {
    std::fprintf(stderr,
                 "skyhop: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
                 "run it on a desktop, under xvfb-run, or with QT_QPA_PLATFORM=offscreen\n");
    return 1;
  }
  // The program takes no arguments: Qt gets only the program's name, so that none of its own
  // options (-platform, -style, ...) is taken from the command line.
  int qtArgc = argc > 0 ? 1 : 0;
  char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  TSkyhopApplication application(qtArgc, qtArgv);
  UseLightFusionStyle();

  TMain window;
  window.show();
  return application.exec();
}
