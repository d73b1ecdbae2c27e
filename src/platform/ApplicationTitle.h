#pragma once
// The application title: the caption of every failure box and the name of the taskbar entry
// (not the window caption).

#include <string>

// The executable's file name without its directory, cut at its first ".", the first character
// in upper case and the others in lower case: "/usr/bin/RAZUVOVE.EXE" gives "Razuvove". Only
// ASCII letters change case; other UTF-8 characters stay as they are.
std::string ApplicationTitleFrom(const std::string& executablePath);

// The process-wide title, set once at start-up.
void SetApplicationTitle(const std::string& title);
const std::string& ApplicationTitle();
