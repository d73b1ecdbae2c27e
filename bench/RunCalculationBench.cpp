// One whole Calculate command, from the sample input texts to the result texts.

#include <benchmark/benchmark.h>

#include <string>

#include "model/MainView.h"
#include "model/SampleInputs.h"
#include "model/dAvedEzuz.h"

namespace {

class TSampleView : public TMainView {
public:
  std::string InputText(TInputField field) const override { return SampleInputText(field); }
  void PlotCurves(THourValues muf, THourValues luf) override
  {
    Muf = muf;
    Luf = luf;
  }
  void SetResultText(TResultField, const std::string& text) override { LastText = text; }

  THourValues Muf{}, Luf{};
  std::string LastText;
};

void BM_RunCalculation(benchmark::State& state)
{
  TSampleView view;
  Main = &view;
  for (auto _ : state) {
    RunCalculation();
    benchmark::DoNotOptimize(view.Muf.data());
    benchmark::DoNotOptimize(view.LastText.data());
  }
  Main = nullptr;
}
BENCHMARK(BM_RunCalculation);

}  // namespace
