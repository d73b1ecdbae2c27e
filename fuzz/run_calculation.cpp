// The Calculate command on six arbitrary texts. Input: the texts of the destination latitude and
// longitude, source latitude and longitude, flux and month, each ended by a newline (missing
// ones are empty); a seventh line's first two bytes, if present, are the decimal and thousands
// separator.
//
// Every run shows its results or raises one of the system's failures; a run that succeeds hands
// over finite curves and four result texts.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/FormatSettings.h"
#include "model/MainView.h"
#include "model/dAvedEzuz.h"

namespace {

class TFuzzView : public TMainView {
public:
  std::vector<std::string> Texts;
  int Plots = 0;
  int ResultTexts = 0;
  bool FiniteCurves = true;

  std::string InputText(TInputField field) const override
  {
    return Texts.at(static_cast<std::size_t>(field));
  }
  void PlotCurves(THourValues muf, THourValues luf) override
  {
    ++Plots;
    for (int k = 0; k < HourPoints; ++k)
      FiniteCurves = FiniteCurves && std::isfinite(muf[k]) && std::isfinite(luf[k]);
  }
  void SetResultText(TResultField, const std::string& text) override
  {
    if (!text.empty())
      ++ResultTexts;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string input(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (lines.size() < 7) {
    const std::size_t end = input.find('\n', start);
    lines.push_back(input.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos)
      break;
    start = end + 1;
  }
  lines.resize(7);

  TFuzzView view;
  view.Texts.assign(lines.begin(), lines.begin() + 6);
  FormatSettings = TFormatSettings{};
  if (!lines[6].empty())
    FormatSettings.DecimalSeparator = lines[6][0];
  if (lines[6].size() > 1)
    FormatSettings.ThousandSeparator = lines[6][1];
  const TMainViewScope scope(view);
  try {
    RunCalculation();
    if (view.Plots != 1 || view.ResultTexts != 4 || !view.FiniteCurves)
      __builtin_trap();
  } catch (const ESkyhopError&) {
    if (view.Plots != 0)
      __builtin_trap();
  }
  return 0;
}
