// Skyhop's start as src/app/main.cpp does it, ending right after the first painted frame of the
// chart: the measured side of the start-up comparison in processes.sh.

#include <QCoreApplication>

#include "PaintWatcher.h"
#include "platform/SkyhopApplication.h"
#include "platform/SystemPalette.h"
#include "ui/ChartView.h"
#include "ui/frmMain.h"

int main(int argc, char** argv)
{
  int qtArgc = argc > 0 ? 1 : 0;
  char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  TSkyhopApplication application(qtArgc, qtArgv);
  UseLightFusionStyle();

  TMain window;
  const TPaintWatcher chart(window.Chart1);
  window.show();
  while (chart.Paints() == 0)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return 0;
}
