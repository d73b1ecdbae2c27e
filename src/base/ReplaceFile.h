#pragma once
// Writes a whole file so that a reader never finds it half written: the bytes go to a new file
// beside it, which then takes its name. A failed write leaves the old file, if any, untouched.

#include <string>
#include <string_view>

// 0, or the errno of the step that failed. An existing device or pipe (/dev/stdout, a FIFO)
// cannot be replaced and is written to directly; a symbolic link stays, its file is replaced.
int ReplaceFileContents(const std::string& path, std::string_view bytes);
