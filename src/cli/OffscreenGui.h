#pragma once
// The QGuiApplication that drawing text needs, on the offscreen platform so that no display is
// ever required, and with Qt's chatter kept off standard error. Lives as long as the object.

#include <memory>
#include <optional>
#include <string>

class QGuiApplication;
class QImage;

class TOffscreenGui {
public:
  TOffscreenGui();
  ~TOffscreenGui();
  TOffscreenGui(const TOffscreenGui&) = delete;
  TOffscreenGui& operator=(const TOffscreenGui&) = delete;

private:
  std::unique_ptr<QGuiApplication> FApplication;
};

// The image as PNG file contents; none when it cannot be encoded (no memory).
std::optional<std::string> EncodePng(const QImage& image);
