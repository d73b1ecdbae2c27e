#pragma once
// The main window's chart of one run, drawn off screen and encoded as PNG: the content of
// skyhop-cli-png.so, which the program loads for --png alone (CliModules.h).

#include <optional>
#include <string>

#include "cli/CliOptions.h"
#include "model/MainView.h"

// The PNG file's bytes; nothing when memory for the picture runs out. No display is ever
// required.
std::optional<std::string> ChartPng(const THourValues& muf, const THourValues& luf, const std::string& title,
                                    TPictureSize size);
