#pragma once
// Pictures drawn through the chart's drawing device, and their PNG files: the window and
// skyhop-cli both make their pictures here, so that theirs are the same bytes. No windowing
// toolkit is involved.

#include <functional>
#include <optional>
#include <string>

#include "platform/RasterDevice.h"

class TDrawingDevice;

// What paint draws on a white picture of that size, its text sized for those pixels per inch; a
// null image when there is no memory for it.
TPixelImage PaintedImage(int width, int height, const std::function<void(TDrawingDevice&)>& paint,
                         int pixelsPerInch = 96);

// The image as PNG file contents: 8-bit indices into a palette when it has at most 256 colours,
// else 8-bit RGB; none when it cannot be encoded (no memory).
std::optional<std::string> EncodePng(const TPixelImage& image);
