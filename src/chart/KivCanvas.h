#pragma once
// The canvas the chart draws through: the current drawing device with the pen, brush and font
// the chart works with, and text measuring. A changed pen, brush or font reaches the device only
// with the next call that goes to the device (Handle() and every drawing or text operation), and
// handing over a changed brush also sets the text background: opaque in the brush colour for a
// solid brush, transparent otherwise. Code that calls the device itself sees what was handed over
// last. The drawing operations and the off-screen frame are in TKivCanvas3D.

#include <string>

#include "chart/DrawingDevice.h"
#include "chart/GraphicObjects.h"

class TKivCanvas {
public:
  explicit TKivCanvas(TDrawingDevice& device);
  TKivCanvas(const TKivCanvas&) = delete;
  TKivCanvas& operator=(const TKivCanvas&) = delete;
  virtual ~TKivCanvas() = default;

  TPen& Pen() { return FPen; }
  TBrush& Brush() { return FBrush; }
  TFont& Font() { return FFont; }
  const TPen& Pen() const { return FPen; }
  const TBrush& Brush() const { return FBrush; }
  const TFont& Font() const { return FFont; }

  // The device drawing goes to now, with the pending pen, brush and font handed over.
  TDrawingDevice& Handle();

  TColor QueryBackColor();
  void ApplyBackColor(TColor color);
  TBackMode QueryBackMode();
  void ApplyBackMode(TBackMode mode);
  unsigned GetTextAlign();
  void SetTextAlign(unsigned flags);

  // Extent of the text in the current font; 0 when the device cannot measure it.
  int MeasureTextWidth(const std::string& text);
  int MeasureTextHeight(const std::string& text);

  // The device objects the current pen, brush and font stand for.
  TDevicePen DevicePen() const;
  TDeviceBrush DeviceBrush() const;
  TDeviceFont DeviceFont() const;

protected:
  // Drawing goes to another device from now on; every object is handed over to it afresh.
  void BindDevice(TDrawingDevice& device);
  // Text is sized for this many pixels per inch from now on; the font keeps its size in points.
  void UsePixelsPerInch(int pixelsPerInch);
  bool IsBoundTo(const TDrawingDevice& device) const { return FDevice == &device; }

private:
  TDrawingDevice* FDevice;
  TPen FPen;
  TBrush FBrush;
  TFont FFont;
  bool FPenPending = true;
  bool FBrushPending = true;
  bool FFontPending = true;
};

// Height of a text row in the canvas's current font.
int TextRowHeight(TKivCanvas& canvas);

// Pen black, width 1, solid; brush white, solid; font black, 10 points; back colour white;
// transparent text background.
void RestoreCanvasDefaults(TKivCanvas& canvas);
