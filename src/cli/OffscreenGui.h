#pragma once
// The QGuiApplication that drawing text needs, on the offscreen platform so that no display is
// ever required, and with Qt's chatter kept off standard error. Lives as long as the object.

#include <memory>

class QGuiApplication;

class TOffscreenGui {
public:
  TOffscreenGui();
  ~TOffscreenGui();
  TOffscreenGui(const TOffscreenGui&) = delete;
  TOffscreenGui& operator=(const TOffscreenGui&) = delete;

private:
  std::unique_ptr<QGuiApplication> FApplication;
};
