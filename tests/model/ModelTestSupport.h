#pragma once
// Shared by the model tests: the sample path, a relative tolerance, and a view that records.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "base/FormatSettings.h"
#include "model/MainView.h"
#include "model/dAvedEzuz.h"

// The start-up inputs, stored as RunCalculation stores them.
inline void SetSampleInputs()
{
  ResetModel();
  Model.DestLat = -28;
  Model.DestLon = -23;
  Model.SourceLat = 47.5;
  Model.SourceLon = 122.2;
  Model.SunspotNumber = FluxToSunspotNumber(75);
  Model.Month = 2;
}

// A figure given to n significant digits is met within half a unit of its last digit.
#define EXPECT_REL_NEAR(actual, expected, relative) \
  EXPECT_NEAR((actual), (expected), std::fabs(expected) * (relative))

constexpr double TenDigits = 5e-10;
constexpr double SixDigits = 5e-6;

// Records every call; its input texts can be changed between runs.
class TFakeMainView : public TMainView {
public:
  TFakeMainView(std::string latDest, std::string longDest, std::string latSource,
                std::string longSource, std::string flux, std::string month)
  {
    Inputs = {{TInputField::LatDest, std::move(latDest)},
              {TInputField::LongDest, std::move(longDest)},
              {TInputField::LatSource, std::move(latSource)},
              {TInputField::LongSource, std::move(longSource)},
              {TInputField::Flux, std::move(flux)},
              {TInputField::Month, std::move(month)}};
  }

  std::string InputText(TInputField field) const override
  {
    Fetched.push_back(field);
    return Inputs.at(field);
  }
  void PlotCurves(THourValues muf, THourValues luf) override
  {
    Plots.push_back({muf, luf});
    Events.push_back("PlotCurves");
  }
  void SetResultText(TResultField field, const std::string& text) override
  {
    Results[field] = text;
    Events.push_back("SetResultText");
  }

  std::map<TInputField, std::string> Inputs;
  mutable std::vector<TInputField> Fetched;
  std::vector<std::pair<THourValues, THourValues>> Plots;
  std::map<TResultField, std::string> Results;
  std::vector<std::string> Events;
};

// Points Main at a view for one test and sets the number format; both come back afterwards.
class TViewScope {
public:
  TViewScope(TMainView& view, char decimal = '.', char thousands = ',')
      : FMain(view), FOldSettings(FormatSettings)
  {
    FormatSettings.DecimalSeparator = decimal;
    FormatSettings.ThousandSeparator = thousands;
  }
  ~TViewScope() { FormatSettings = FOldSettings; }
  TViewScope(const TViewScope&) = delete;
  TViewScope& operator=(const TViewScope&) = delete;

private:
  TMainViewScope FMain;
  TFormatSettings FOldSettings;
};
