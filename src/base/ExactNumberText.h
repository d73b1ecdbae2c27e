#pragma once
// Numbers the command line works out itself (a locator's centre, the flux for a sunspot number)
// reach the model as input texts, which it reads as the window reads its fields.

#include <optional>
#include <string>

#include "base/FormatSettings.h"

// The shortest text, with the settings' decimal separator, that the field conversion reads back
// as exactly this double; nothing for a value that is not finite or no text gives.
std::optional<std::string> ExactNumberText(double value, const TFormatSettings& settings);
