#pragma once
// Pictures from files, in any format QImage reads (PNG among them).

#include <string>

#include "chart/Picture.h"

// Reads the file into picture, alpha composed over white; false, with picture left as it was,
// when the file cannot be read as a picture.
bool LoadPicture(const std::string& fileName, TPicture& picture);
