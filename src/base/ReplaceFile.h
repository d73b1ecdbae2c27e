#pragma once
// Writes a whole file so that a reader never finds it half written: the bytes go to a new file
// beside it, which then takes its name. A failed write leaves the old file, if any, untouched.

#include <string>
#include <string_view>

struct TReplaceResult {
  int Error = 0;  // the errno of the step that failed; 0 when the file was written
  // What failed, for a message after the file's name: the error's text, or for a folder that
  // would not take the new file, that folder named as well.
  std::string Reason;
};

// Through symbolic links the file they lead to is replaced, and never a link: a link that leads
// nowhere yet creates its target, a loop of links fails (ELOOP). An existing device or pipe
// (/dev/stdout, a FIFO) cannot be replaced and is written to directly.
TReplaceResult ReplaceFileContents(const std::string& path, std::string_view bytes);
