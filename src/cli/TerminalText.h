#pragma once
// Text from the command line, made safe to show on a terminal: a stray escape sequence in an
// argument must not move the cursor or recolour the screen when it is echoed in a message.

#include <string>

// Control characters (C0, DEL and C1), and bytes that are not valid UTF-8, as C escapes:
// \t, \n, \r, else \xHH per byte. Valid UTF-8 and backslashes stay as they are.
std::string EscapeControlCharacters(const std::string& text);

// The text as it should go to standard error: escaped on a terminal, unchanged for files and
// pipes, where scripts want the bytes they passed.
std::string ForStandardError(const std::string& text);
