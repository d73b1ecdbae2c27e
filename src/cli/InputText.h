#pragma once
// The text the model reads for a text given on the command line or in a --batch row. Scripts
// write "." as the decimal point whatever their user's locale, and log books put a hemisphere
// letter on a coordinate (35.7N, E139.7); the window's fields know neither, so such texts are
// written in its terms: the locale's decimal separator, and a plain number, north and west
// positive.

#include <optional>
#include <string>

#include "base/FormatSettings.h"
#include "model/MainView.h"

// The text for the field. A text that reads under the settings stays as it is, unless it ends
// or starts with a hemisphere letter (a coordinate's N, S, E, W, any case): "139.7E" is 139.7
// east, while "139.7e0" stays a number with an exponent. One that reads only with "." as the
// decimal separator gets the same digits with the settings' separator. A text whose number does
// not read at all comes back unchanged, for the model to fail on with the window's message.
// Nothing, with the reason in failure (which quotes the text but names no field), for a letter
// on the wrong axis, two letters, or a letter and a sign.
std::optional<std::string> ModelInputText(TInputField field, const std::string& given,
                                          const TFormatSettings& settings, std::string& failure);
