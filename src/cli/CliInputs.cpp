/*
 * Puts the command line's input texts into the model's terms before a run. ResolveInputTexts first
 * rewrites each given text through ModelInputText. It then writes the locators' positions and the
 * flux worked out from a sunspot number into options.Inputs, as texts that read back as exactly
 * those numbers in the settings' format. The parser refuses a locator together with that end's
 * latitude or longitude, and --sunspot together with --flux, so these writes fill fields that were
 * left empty. InputConversionFails stands apart: it repeats a field's conversion so that a failure
 * can be pinned on that field.
 */
#include "cli/CliInputs.h"

#include "base/Exceptions.h"
#include "base/NumberText.h"
#include "base/ExactNumberText.h"
#include "cli/InputText.h"
#include "operating/Sunspot.h"
#include "model/CheckedMath.h"

namespace {

// ExactNumberText gives no text when no text in this format reads back as value. The message then
// shows the number as the default settings would write it, or "?" when even they have none.
bool SetNumber(TCliOptions& options, TInputField field, double value, const TFormatSettings& settings,
               const std::string& option, std::string& failure)
{
  const std::optional<std::string> text = ExactNumberText(value, settings);
  if (!text) {
    failure = option + ": no number text in this locale reads back as " + ExactNumberText(value, {}).value_or("?");
    return false;
  }
  options.Inputs[static_cast<int>(field)] = *text;
  return true;
}

}  // namespace

bool ResolveInputTexts(TCliOptions& options, const TFormatSettings& settings, std::string& failure)
{
  // The six slots of options.Inputs are indexed by TInputField's value. An empty slot keeps the
  // sample text and is skipped here.
  for (int i = 0; i < 6; ++i) {
    auto& given = options.Inputs[i];
    const auto field = static_cast<TInputField>(i);
    if (!given)
      continue;
    std::string why;
    const std::optional<std::string> text = ModelInputText(field, *given, settings, why);
    if (!text) {
      failure = std::string(InputOptionName(field)) + ": " + why;
      return false;
    }
    // The given text is replaced in place, so the run later reads the model's form of it and not
    // the user's.
    given = *text;
  }
  // Each end is written latitude first, then longitude. The first failure returns at once, leaving
  // the fields already written in place.
  if (const auto& end = options.SourceLocator) {
    if (!SetNumber(options, TInputField::LatSource, end->Latitude, settings, "--source-locator", failure) ||
        !SetNumber(options, TInputField::LongSource, end->LongitudeWest, settings, "--source-locator", failure))
      return false;
  }
  if (const auto& end = options.DestLocator) {
    if (!SetNumber(options, TInputField::LatDest, end->Latitude, settings, "--dest-locator", failure) ||
        !SetNumber(options, TInputField::LongDest, end->LongitudeWest, settings, "--dest-locator", failure))
      return false;
  }
  if (options.SunspotText) {
    double sunspot = 0;
    try {
      // As the flux field would be read.
      std::string unused;  // the flux's text never fails here
      // A failing ModelInputText leaves the raw text to TextToReal, so that conversion's exception
      // gives the message.
      const std::string text =
          ModelInputText(TInputField::Flux, *options.SunspotText, settings, unused).value_or(*options.SunspotText);
      sunspot = StoreDouble(TextToReal(text, settings));
    } catch (const ESkyhopError& error) {
      failure = "--sunspot: " + FailureText(error.Message());
      return false;
    }
    double flux = 0;
    std::string error;
    // FluxForSunspot refuses sunspot numbers outside its range with a reason in error, and the
    // reason goes into failure behind the option's name.
    if (!FluxForSunspot(sunspot, flux, error)) {
      failure = "--sunspot: " + FailureText(error);
      return false;
    }
    // The sunspot step is the last one, so its result is the whole function's result.
    return SetNumber(options, TInputField::Flux, flux, settings, "--sunspot", failure);
  }
  return true;
}

// This mirrors the run's conversion: Month is read as a 32-bit integer and every other field as a
// real passed through StoreDouble. Both are read without a settings argument. Only an ESkyhopError
// counts as a failed conversion.
bool InputConversionFails(TInputField field, const std::string& text)
{
  try {
    if (field == TInputField::Month)
      TextToInt32(text);
    else
      StoreDouble(TextToReal(text));
    return false;
  } catch (const ESkyhopError&) {
    return true;
  }
}
