#pragma once
// The view the model benchmarks run against: the sample texts in, the results kept.

#include <string>

#include "model/MainView.h"
#include "model/SampleInputs.h"
#include "model/dAvedEzuz.h"

class TSampleView : public TMainView {
public:
  std::string InputText(TInputField field) const override { return SampleInputText(field); }
  void PlotCurves(THourValues muf, THourValues luf) override
  {
    Muf = muf;
    Luf = luf;
  }
  void SetResultText(TResultField field, const std::string& text) override
  {
    Texts[static_cast<int>(field)] = text;
  }

  THourValues Muf{}, Luf{};
  std::string Texts[4];
};

// One run of the sample path, for the curves the chart benchmarks draw.
inline TSampleView SampleRun()
{
  TSampleView view;
  const TMainViewScope scope(view);
  RunCalculation();
  return view;
}
