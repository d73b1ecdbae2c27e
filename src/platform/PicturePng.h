#pragma once
// Pictures drawn through the chart's drawing device into an image, and their PNG files: the
// window and skyhop-cli both make their pictures here, so that theirs are the same bytes.

#include <QImage>
#include <functional>
#include <optional>
#include <string>

class TDrawingDevice;

// What paint draws on a white picture of that size, its text sized for those pixels per inch; a
// null image when there is no memory for it. Text needs a QGuiApplication.
QImage PaintedImage(int width, int height, const std::function<void(TDrawingDevice&)>& paint,
                    int pixelsPerInch = 96);

// The image as PNG file contents; none when it cannot be encoded (no memory).
std::optional<std::string> EncodePng(const QImage& image);
