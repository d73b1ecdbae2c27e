/*
 * Keeps the pen, brush and font on the canvas side and sends them to the bound device only on
 * demand. Each object's OnChange raises its pending flag, and Handle() sends just the flagged
 * objects before it returns the device. Every query, setter and measurement here goes through
 * Handle() first, so it sees the current objects.
 */
#include "chart/KivCanvas.h"

#include <algorithm>

TKivCanvas::TKivCanvas(TDrawingDevice& device) : FDevice(&device)
{
  FFont.SetPixelsPerInch(device.PixelsPerInch());
  // The flags start out true, so the first Handle() sends all three objects.
  FPen.OnChange = [this] { FPenPending = true; };
  FBrush.OnChange = [this] { FBrushPending = true; };
  FFont.OnChange = [this] { FFontPending = true; };
}

void TKivCanvas::BindDevice(TDrawingDevice& device)
{
  FDevice = &device;
  FPenPending = FBrushPending = FFontPending = true;
}

void TKivCanvas::UsePixelsPerInch(int pixelsPerInch)
{
  // A zero or negative density is ignored. So is a repeat of the current density, which would
  // change nothing.
  if (pixelsPerInch <= 0 || pixelsPerInch == FFont.PixelsPerInch())
    return;
  // The size is read before the density changes and set again afterwards, so the font keeps its
  // size under the new density.
  const int size = FFont.Size();
  FFont.SetPixelsPerInch(pixelsPerInch);
  FFont.SetSize(size);
}

TDevicePen TKivCanvas::DevicePen() const
{
  // Width 0 is the thinnest pen the device has.
  return TDevicePen{ColorToRGB(FPen.Color()), std::max(FPen.Width(), 1), FPen.Style(), FPen.AlternateDots(),
                    FPen.Mode()};
}

TDeviceBrush TKivCanvas::DeviceBrush() const
{
  return TDeviceBrush{ColorToRGB(FBrush.Color()), FBrush.Style(), FBrush.Bitmap()};
}

// Escapement 0 gives upright text; rotated text builds its own font from this one.
TDeviceFont TKivCanvas::DeviceFont() const { return TDeviceFont{FFont.Name(), FFont.PixelHeight(), FFont.Style(), 0}; }

TDrawingDevice& TKivCanvas::Handle()
{
  if (FPenPending) {
    FDevice->SetPen(DevicePen());
    FPenPending = false;
  }
  if (FBrushPending) {
    const TDeviceBrush brush = DeviceBrush();
    FDevice->SetBrush(brush);
    // The text background follows the brush only here, when the brush is sent to the device.
    if (brush.Style == TBrushStyle::Solid) {
      FDevice->SetBackColor(brush.Color);
      FDevice->SetBackMode(TBackMode::Opaque);
    } else {
      FDevice->SetBackMode(TBackMode::Transparent);
    }
    FBrushPending = false;
  }
  if (FFontPending) {
    FDevice->SetFont(DeviceFont());
    FFontPending = false;
  }
  return *FDevice;
}

TColor TKivCanvas::QueryBackColor() { return Handle().BackColor(); }
void TKivCanvas::ApplyBackColor(TColor color) { Handle().SetBackColor(ColorToRGB(color)); }
TBackMode TKivCanvas::QueryBackMode() { return Handle().BackMode(); }
void TKivCanvas::ApplyBackMode(TBackMode mode) { Handle().SetBackMode(mode); }
unsigned TKivCanvas::GetTextAlign() { return Handle().TextAlignment(); }
void TKivCanvas::SetTextAlign(unsigned flags) { Handle().SetTextAlign(flags); }

int TKivCanvas::MeasureTextWidth(const std::string& text) { return Handle().TextExtent(text).Width; }
int TKivCanvas::MeasureTextHeight(const std::string& text) { return Handle().TextExtent(text).Height; }

// The row height is measured on one capital letter; it is 0 on a device that cannot measure.
int TextRowHeight(TKivCanvas& canvas) { return canvas.MeasureTextHeight("W"); }

void RestoreCanvasDefaults(TKivCanvas& canvas)
{
  TPen& pen = canvas.Pen();
  pen.SetColor(clBlack);
  pen.SetWidth(1);
  pen.SetStyle(TPenStyle::Solid);
  canvas.Brush().SetColor(clWhite);
  canvas.Brush().SetStyle(TBrushStyle::Solid);
  canvas.Font().SetColor(clBlack);
  canvas.Font().SetSize(10);
  // This Handle() call sends the solid white brush first, which makes the background opaque. The
  // transparent mode set on the next line lasts only until the brush is sent again.
  canvas.ApplyBackColor(clWhite);
  canvas.ApplyBackMode(TBackMode::Transparent);
}
