/*
 * Returns the fixed sample text for each input field. Decimal values are built around the
 * settings' separator, so they parse under those same settings; a value outside the enum gives an
 * empty text.
 */
#include "model/SampleInputs.h"

std::string SampleInputText(TInputField field, const TFormatSettings& settings)
{
  const std::string point = SeparatorText(settings.DecimalSeparator);
  switch (field) {
  case TInputField::LatDest: return "-28";
  case TInputField::LongDest: return "-23";
  case TInputField::LatSource: return "47" + point + "5";
  case TInputField::LongSource: return "122" + point + "2";
  case TInputField::Flux: return "75";
  case TInputField::Month: return "2";
  }
  return {};
}
