// skyhop-cli: the Calculate command for scripts. The options stand in for the window's six input
// fields; the run, its conversions and its failures are the window's own.

#include <iostream>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/FormatSettings.h"
#include "cli/CliOptions.h"
#include "cli/CliReport.h"
#include "model/MainView.h"
#include "model/SampleInputs.h"
#include "model/dAvedEzuz.h"
#include "platform/LocaleSettings.h"

namespace {

class TCliView : public TMainView {
public:
  explicit TCliView(const TCliOptions& options)
  {
    for (int i = 0; i < 6; ++i) {
      const auto field = static_cast<TInputField>(i);
      FInputs[i] = options.Inputs[i].value_or(SampleInputText(field));
    }
  }

  std::string InputText(TInputField field) const override { return FInputs[static_cast<int>(field)]; }

  void PlotCurves(THourValues muf, THourValues luf) override
  {
    Results.Muf = muf;
    Results.Luf = luf;
  }

  void SetResultText(TResultField field, const std::string& text) override
  {
    Results.Texts[static_cast<int>(field)] = text;
  }

  TCliResults Results;

private:
  std::array<std::string, 6> FInputs;
};

}  // namespace

int main(int argc, char** argv)
{
  const TCliParse parse = ParseCliArguments(std::vector<std::string>(argv + 1, argv + argc));
  if (!parse.Error.empty()) {
    std::cerr << "skyhop-cli: " << parse.Error << "\n\n" << CliUsage;
    return 2;
  }
  if (parse.Options.Help) {
    std::cout << CliUsage;
    return 0;
  }

  ReadLocaleSeparators(FormatSettings);
  TCliView view(parse.Options);
  Main = &view;
  try {
    RunCalculation();
  } catch (const ESkyhopError& failure) {
    std::cerr << FailureText(failure.Message()) << '\n';
    return 1;
  }
  Main = nullptr;

  view.Results.DistanceKm = Model.PathDistance;
  view.Results.AzimuthFromDest = Model.AzimuthFromDest;
  view.Results.AzimuthFromSource = Model.AzimuthFromSource;
  view.Results.Hops = ShownHopCount();
  WriteReport(std::cout, view.Results, parse.Options.Format, FormatSettings);
  return 0;
}
