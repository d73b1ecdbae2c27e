#pragma once
// The six input texts of a run when some were given in other terms: a coordinate with a
// hemisphere letter or a number with a decimal point the locale does not use (InputText.h), an
// end as a locator, the solar activity as a sunspot number. The model reads texts, so the numbers
// worked out here are written as texts that read back as exactly those numbers.

#include <string>

#include "base/FormatSettings.h"
#include "cli/CliOptions.h"

// Puts the given texts in the model's terms and fills options.Inputs from the locators and the
// sunspot number, in the settings' number format. False, with the message (which names the
// option), for a misplaced hemisphere letter, or when the sunspot text does not convert or is
// out of range.
bool ResolveInputTexts(TCliOptions& options, const TFormatSettings& settings, std::string& failure);

// Whether text fails to convert as RunCalculation converts that field. A run's failure names the
// field (option, column) only then: later failures (the model's faults, a pole) belong to none.
bool InputConversionFails(TInputField field, const std::string& text);
