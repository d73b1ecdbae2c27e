#pragma once
// The sample inputs the window opens with (and the command line falls back to), written with the
// given decimal separator so that they convert wherever the program runs.

#include <string>

#include "base/FormatSettings.h"
#include "model/MainView.h"

std::string SampleInputText(TInputField field, const TFormatSettings& settings = FormatSettings);
