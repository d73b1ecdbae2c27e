// The benchmarks run inside the window's own application object on the offscreen platform: text
// needs a QGuiApplication, and the window bench needs the whole of it.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <QByteArray>
#include <QtGlobal>

#include "BenchSummary.h"
#include "platform/SkyhopApplication.h"
#include "platform/SystemPalette.h"

int main(int argc, char** argv)
{
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv))
    return 2;

  // Offscreen whatever the desktop: the figures must not depend on a display server.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  int qtArgc = 1;
  char* qtArgv[] = {argv[0], nullptr};
  TSkyhopApplication application(qtArgc, qtArgv);
  UseLightFusionStyle();

  // Colours only for a person at a terminal, not in a saved report.
  TSummaryReporter reporter(isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                                  : benchmark::ConsoleReporter::OO_Tabular);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintSummary({
      {"model work / math calls", "BM_RunCalculation", "BM_MathCallsOfOneRun", 1.5},
      {"model, no memo / math calls", "BM_RunCalculationWithoutMemo", "BM_MathCallsOfOneRun", 1.5},
      {"full frame / image copy", "BM_ChartFullFrame", "BM_ImageCopy", 20},
      {"cached / image copy", "BM_ChartCachedRepaint", "BM_ImageCopy", 2},
      {"Enter to repainted", "BM_EnterToRepainted", "", 16},
  });
  benchmark::Shutdown();
  // A missed target is a finding to read, not a failure of the run.
  return 0;
}
