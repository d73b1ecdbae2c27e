// The sample inputs must convert under whatever separators the locale gives.

#include <gtest/gtest.h>

#include "ModelTestSupport.h"
#include "model/SampleInputs.h"

// Each case sets one locale's separators; the sample texts must be written with them, and the run
// must give the same path, so only the separators in the results change.
TEST(SampleInputs, ConvertAndGiveTheSamplePathUnderEitherDecimalSeparator)
{
  struct TCase {
    char Decimal, Thousands;
    const char* SourceLat;
    const char* Distance;
  };
  // The third case uses a non-ASCII thousands separator byte, which the distance text carries as
  // its two-byte UTF-8 form.
  const TCase cases[] = {{'.', ',', "47.5", "16,300"}, {',', '.', "47,5", "16.300"}, {',', '\xA0', "47,5", "16\xC2\xA0" "300"}};
  for (const TCase& c : cases) {
    TFormatSettings settings{c.Decimal, c.Thousands};
    TFakeMainView view(SampleInputText(TInputField::LatDest, settings),
                       SampleInputText(TInputField::LongDest, settings),
                       SampleInputText(TInputField::LatSource, settings),
                       SampleInputText(TInputField::LongSource, settings),
                       SampleInputText(TInputField::Flux, settings),
                       SampleInputText(TInputField::Month, settings));
    EXPECT_EQ(view.Inputs[TInputField::LatSource], c.SourceLat);
    // The run that follows reads and writes this view, with the case's separators.
    TViewScope scope(view, c.Decimal, c.Thousands);
    RunCalculation();
    EXPECT_EQ(view.Results[TResultField::Distance], c.Distance);
    EXPECT_EQ(view.Results[TResultField::Hops], "5");
  }
}
