// The Calculate command end to end, through a view that records what it is given.

#include <cstdio>
#include <string>
#include <vector>

#include "ModelTestSupport.h"
#include "base/Exceptions.h"

namespace {

// The same texts as SetSampleInputs stores, so results can be compared with the PathGeometry
// figures.
TFakeMainView SampleView() { return TFakeMainView("-28", "-23", "47.5", "122.2", "75", "2"); }

// Runs the command and returns the message of the failure it raises, or "" on success.
template <class TError>
std::string FailureOf(TFakeMainView& view, char decimal = '.', char thousands = ',')
{
  // Only failures of type TError are caught and turned into their message. Any other exception
  // leaves the helper and fails the test. The scope restores the number format when the helper
  // returns.
  TViewScope scope(view, decimal, thousands);
  try {
    RunCalculation();
  } catch (const TError& error) {
    return error.Message();
  }
  return "";
}

TEST(RunCalculation, ResultTextsForFivePaths)
{
  struct TCase {
    const char *LatDest, *LongDest, *LatSource, *LongSource, *Flux, *Month;
    const char *Distance, *AzFromDest, *AzFromSource, *Hops;
  };
  // Result texts are rounded to whole numbers and grouped with the thousands separator. For
  // example, 16300.08 becomes "16,300", 66.665 becomes "67", and the same-meridian azimuth
  // 359.999915 becomes "360", not "0".
  const TCase cases[] = {
      {"-28", "-23", "47.5", "122.2", "75", "2", "16,300", "315", "67", "5"},
      {"10", "20", "10", "20", "100", "6", "0", "270", "270", "1"},
      {"50", "10", "10", "10", "100", "6", "4,444", "180", "360", "2"},
      {"0", "0", "0", "90", "100", "6", "9,999", "270", "90", "3"},
      {"10", "20", "-10", "-160", "100", "6", "19,998", "270", "90", "6"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.LatDest << ", " << c.LongDest << " to " << c.LatSource
                                    << ", " << c.LongSource);
    TFakeMainView view(c.LatDest, c.LongDest, c.LatSource, c.LongSource, c.Flux, c.Month);
    TViewScope scope(view);
    RunCalculation();
    EXPECT_EQ(view.Results[TResultField::Distance], c.Distance);
    EXPECT_EQ(view.Results[TResultField::AzFromDest], c.AzFromDest);
    EXPECT_EQ(view.Results[TResultField::AzFromSource], c.AzFromSource);
    EXPECT_EQ(view.Results[TResultField::Hops], c.Hops);
  }
}

TEST(RunCalculation, FetchesInOrderAndPlotsBeforeTheTexts)
{
  TFakeMainView view = SampleView();
  TViewScope scope(view);
  RunCalculation();

  const std::vector<TInputField> order = {TInputField::LatDest,    TInputField::LongDest,
                                          TInputField::LatSource,  TInputField::LongSource,
                                          TInputField::Flux,       TInputField::Month};
  // Fields are fetched in the order the form lists them, destination first.
  EXPECT_EQ(view.Fetched, order);
  // The curves are plotted once, before any of the four result texts is set.
  const std::vector<std::string> events = {"PlotCurves", "SetResultText", "SetResultText",
                                           "SetResultText", "SetResultText"};
  EXPECT_EQ(view.Events, events);
  ASSERT_EQ(view.Plots.size(), 1u);
  EXPECT_EQ(view.Plots[0].first, Model.MufByHour);
  EXPECT_EQ(view.Plots[0].second, Model.LufByHour);
  EXPECT_REL_NEAR(view.Plots[0].first[0], 10.6166, SixDigits);
  EXPECT_REL_NEAR(view.Plots[0].second[13], 13.7157, SixDigits);
}

TEST(RunCalculation, SecondRunGivesIdenticalResults)
{
  TFakeMainView view = SampleView();
  TViewScope scope(view);
  RunCalculation();
  const auto firstResults = view.Results;
  RunCalculation();
  ASSERT_EQ(view.Plots.size(), 2u);
  EXPECT_EQ(view.Plots[0], view.Plots[1]);
  EXPECT_EQ(view.Results, firstResults);
  // Still five hops on the second run, so RunCalculation resets the model before ComputePath;
  // otherwise the hop count would build on the first run's count.
  EXPECT_EQ(Model.HopCount, 5.0);
}

TEST(RunCalculation, FirstTextThatDoesNotConvertIsReported)
{
  TFakeMainView view("abc", "-23", "47.5", "122.2", "75", "x");
  EXPECT_EQ(FailureOf<EConvertError>(view), "'abc' is not a valid floating point value");
  // Each text is converted as soon as it is fetched. Conversion stops at the first failure, so the
  // month "x" is never reached.
  EXPECT_EQ(view.Fetched, std::vector<TInputField>{TInputField::LatDest});

  // The checks of converted values wait until all six texts have converted.
  TFakeMainView pole("90", "-23", "47.5", "122.2", "75", "2.0");
  // The destination latitude 90 would be rejected as a pole, but the month's conversion failure is
  // reported first.
  EXPECT_EQ(FailureOf<EConvertError>(pole), "'2.0' is not a valid integer value");
}

TEST(RunCalculation, ValuesBeyondTheDoubleRangeOverflow)
{
  TFakeMainView latitude("1e400", "-23", "47.5", "122.2", "75", "2");
  // 1e400 is beyond the double range, so storing the first field overflows and nothing more is
  // fetched.
  EXPECT_EQ(FailureOf<EOverflow>(latitude), "Floating point overflow");
  EXPECT_EQ(latitude.Fetched.size(), 1u);

  TFakeMainView flux("-28", "-23", "47.5", "122.2", "1e200", "2");
  EXPECT_EQ(FailureOf<EOverflow>(flux), "Floating point overflow");
  // Found before the month is read: the sunspot number is computed as the flux is stored.
  EXPECT_EQ(flux.Fetched.size(), 5u);
}

TEST(RunCalculation, FailedRunLeavesTheViewAsItWas)
{
  struct TCase {
    const char* Name;
    int Field;
    const char* Text;
  };
  // Field is cast to TInputField, so it relies on the enumerators' values. By the case names, 5 is
  // the month, 0 the destination latitude, 4 the flux and 2 the source latitude.
  const TCase cases[] = {
      {"conversion", 5, "2.0"},
      {"overflow on storing", 0, "1e400"},
      {"overflow inside the hourly sweep", 4, "1e60"},
      {"pole", 2, "-90"},
      {"layer below the ground", 4, "-200"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeMainView view = SampleView();
    TViewScope scope(view);
    // A successful run first, so there is a plot and texts that a failed run must leave untouched.
    RunCalculation();
    const auto events = view.Events;
    const auto results = view.Results;

    view.Inputs[static_cast<TInputField>(c.Field)] = c.Text;
    EXPECT_THROW(RunCalculation(), ESkyhopError);
    // No new events appear, so each of these failures is raised before PlotCurves and before any
    // result text is set.
    EXPECT_EQ(view.Events, events);
    EXPECT_EQ(view.Results, results);
  }
}

TEST(RunCalculation, PoleAtEitherEndIsRejected)
{
  struct TCase {
    const char *LatDest, *LatSource;
    char Decimal, Thousands;
    const char* Message;
  };
  // The suggested latitude keeps the sign of the input and uses the decimal separator currently
  // set, as in 89,999.
  const TCase cases[] = {
      {"90", "47", '.', ',',
       "The destination latitude is a pole, where a path has no defined azimuth. Enter a latitude "
       "just off the pole, such as 89.999."},
      {"-90", "90", '.', ',',  // the destination is checked first
       "The destination latitude is a pole, where a path has no defined azimuth. Enter a latitude "
       "just off the pole, such as -89.999."},
      {"-28", "90", ',', '.',
       "The source latitude is a pole, where a path has no defined azimuth. Enter a latitude just "
       "off the pole, such as 89,999."},
      {"-28", "-90", ',', '.',
       "The source latitude is a pole, where a path has no defined azimuth. Enter a latitude just "
       "off the pole, such as -89,999."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.LatDest << " to " << c.LatSource);
    TFakeMainView view(c.LatDest, "-23", c.LatSource, "122", "75", "2");
    EXPECT_EQ(FailureOf<EInputRejected>(view, c.Decimal, c.Thousands), c.Message);
  }

  // The path that used to end in an invalid operation now gets the message.
  TFakeMainView formerFault("90", "0", "10", "10", "75", "2");
  EXPECT_EQ(FailureOf<EInputRejected>(formerFault), cases[0].Message);

  // Just off the pole the formulas run as they are.
  TFakeMainView offPole("89.999", "-23", "47.5", "122.2", "75", "2");
  // Catching the base class and getting "" means the run ended without any fault.
  EXPECT_EQ(FailureOf<ESkyhopError>(offPole), "");
}

TEST(RunCalculation, FluxTooLowIsRejected)
{
  const std::string layer =
      "The solar flux is too low: the reflecting layer would lie at or below the ground. Enter a "
      "larger solar flux.";
  const std::string hops =
      "The solar flux is too low for this path: it would need more than 1000 hops. Enter a larger "
      "solar flux.";
  // The two messages meet between −114.1214 and −114.1210. Above the ground, a thin layer needs so
  // many hops that the hop limit rejects it first.
  const std::pair<const char*, std::string> cases[] = {
      {"-200", layer},       // layer below the ground
      {"-800", layer},       // a layer below the earth's centre
      {"-114.1214", layer},  // just below the ground
      {"-114.1210", hops},   // a layer of a metre would need thousands of hops
      {"-114.0324", hops},   // the last flux step that needs more than 1000
  };
  for (const auto& [flux, message] : cases) {
    TFakeMainView view("-28", "-23", "47.5", "122.2", flux, "2");
    EXPECT_EQ(FailureOf<EInputRejected>(view), message) << "flux " << flux;
  }

  // A path of exactly 1000 hops is still computed.
  TFakeMainView view("-28", "-23", "47.5", "122.2", "-114.0322", "2");
  EXPECT_EQ(FailureOf<ESkyhopError>(view), "");
  EXPECT_EQ(view.Results[TResultField::Hops], "1000");
}

TEST(RunCalculation, EveryLowFluxEndsPromptly)
{
  // Each flux either gives a result or is rejected; none may loop without end.
  std::vector<std::string> fluxes;
  // Each flux is written with four decimals, as a user would type it. The value stepped in the
  // loop only picks which texts are tried.
  auto addFluxes = [&fluxes](double from, double to, double step) {
    for (double flux = from; flux <= to; flux += step) {
      char text[32];
      std::snprintf(text, sizeof text, "%.4f", flux);
      fluxes.push_back(text);
    }
  };
  addFluxes(-800, -100, 2.5);
  // The finer sweep in 0.01 steps crosses both the ground and the 1000-hop limit.
  addFluxes(-114.13, -113.9, 0.01);  // across the ground and the 1000-hop limit

  int succeeded = 0, rejected = 0;
  for (const std::string& flux : fluxes) {
    TFakeMainView view("-28", "-23", "47.5", "122.2", flux, "2");
    TViewScope scope(view);
    try {
      RunCalculation();
      ++succeeded;
      EXPECT_LE(Model.HopCount, 1000.0) << "flux " << flux;
    } catch (const EInputRejected&) {
      ++rejected;
    }
  }
  // Both outcomes must occur, so the sweep really spans the boundary.
  EXPECT_GT(succeeded, 0);
  EXPECT_GT(rejected, 0);
}

}  // namespace
