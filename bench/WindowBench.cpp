// The window under the offscreen platform: from the release of Enter, sent to the focused edit,
// to the end of the chart's repaint with the new curves.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <chrono>

#include "PaintWatcher.h"
#include "ui/ChartView.h"
#include "ui/frmMain.h"

namespace {

// Counts the runs that reach the results hand-off, so that an iteration that ran nothing shows.
class TCountingMain : public TMain {
public:
  void PlotCurves(THourValues muf, THourValues luf) override
  {
    ++Plots;
    TMain::PlotCurves(muf, luf);
  }
  int Plots = 0;
};

// Processes events until done() holds; false after a second without it.
template <class TDone>
bool ProcessEventsUntil(TDone done)
{
  QElapsedTimer timer;
  timer.start();
  while (!done()) {
    if (timer.elapsed() > 1000)
      return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
  return true;
}

void BM_EnterToRepainted(benchmark::State& state)
{
  TCountingMain window;
  const TPaintWatcher chart(window.Chart1);
  window.show();
  window.activateWindow();
  if (!ProcessEventsUntil([&] { return window.isActiveWindow() && chart.Paints() > 0; }) ||
      !QApplication::focusWidget()) {
    state.SkipWithError("the window did not become active and painted");
    return;
  }

  for (auto _ : state) {
    const int plots = window.Plots;
    const int paints = chart.Paints();
    const auto start = std::chrono::steady_clock::now();
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &release);
    const bool painted = ProcessEventsUntil([&] { return chart.Paints() != paints; });
    const auto end = std::chrono::steady_clock::now();
    if (!painted || window.Plots != plots + 1) {
      state.SkipWithError("Enter gave no calculation and repaint");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
}
BENCHMARK(BM_EnterToRepainted)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
