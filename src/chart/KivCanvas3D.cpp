#include "chart/KivCanvas3D.h"

#include <algorithm>

#include "chart/PropertyChange.h"

TKivCanvas3D::TKivCanvas3D(TDrawingDevice& destination) : TKivCanvas(destination), FDestination(&destination) {}

// Frames -------------------------------------------------------------------------------------

void TKivCanvas3D::DiscardBitmap()
{
  if (FBitmap && IsBoundTo(*FBitmap))
    BindDevice(*FDestination);
  FBitmap.reset();
}

TRect TKivCanvas3D::BeginFrame(TDrawingDevice& destination, const TRect& bounds)
{
  FDestination = &destination;
  FBounds = bounds;
  // Read at every frame: a window can move to a screen of another density, and its text with it.
  FFramePixelsPerInch = destination.PixelsPerInch();
  UsePixelsPerInch(FFramePixelsPerInch);
  if (!FBufferedDisplay) {
    BindDevice(destination);
    return bounds;
  }
  const int width = std::max(bounds.Width(), 0);
  const int height = std::max(bounds.Height(), 0);
  if (FBitmap && (FBitmap->Width() != width || FBitmap->Height() != height))
    DiscardBitmap();
  if (!FBitmap)
    FBitmap = destination.CreateBitmap(width, height, FMonochrome);
  BindDevice(*FBitmap);
  return TRect{0, 0, width, height};
}

void TKivCanvas3D::EndFrame()
{
  if (FBufferedDisplay && FBitmap) {
    FDestination->CopyBitmap(*FBitmap, FBounds.Left, FBounds.Top);
    FDirty = false;
  }
  BindDevice(*FDestination);
}

bool TKivCanvas3D::ShowCached(TDrawingDevice& destination)
{
  if (FDirty || !FBitmap || destination.PixelsPerInch() != FFramePixelsPerInch)
    return false;
  // A window paint shows the whole control, so the picture goes to its corner.
  destination.CopyBitmap(*FBitmap, 0, 0);
  return true;
}

void TKivCanvas3D::SetBufferedDisplay(bool value)
{
  if (!ChangeValue(FBufferedDisplay, value))
    return;
  if (!value)
    DiscardBitmap();
  FDirty = true;
}

void TKivCanvas3D::ApplyMonochrome(bool value)
{
  if (!ChangeValue(FMonochrome, value))
    return;
  DiscardBitmap();
  FDirty = true;
}

// Lines and shapes ---------------------------------------------------------------------------

void TKivCanvas3D::PlotPixel(int x, int y, TColor color) { Handle().SetPixel(x, y, ColorToRGB(color)); }
void TKivCanvas3D::MoveTo(int x, int y) { Handle().MoveTo(x, y); }
void TKivCanvas3D::LineTo(int x, int y) { Handle().LineTo(x, y); }

void TKivCanvas3D::Line(int x0, int y0, int x1, int y1)
{
  TDrawingDevice& device = Handle();
  device.MoveTo(x0, y0);
  device.LineTo(x1, y1);
}

void TKivCanvas3D::HorizontalLine(int left, int right, int y) { Line(left, y, right, y); }
void TKivCanvas3D::VerticalLine(int x, int top, int bottom) { Line(x, top, x, bottom); }
void TKivCanvas3D::Polygon(const std::vector<TPoint>& points) { Handle().Polygon(points); }
void TKivCanvas3D::Rectangle(int x0, int y0, int x1, int y1) { Handle().Rectangle(x0, y0, x1, y1); }
void TKivCanvas3D::RectangleOf(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
void TKivCanvas3D::FillRect(const TRect& rect) { Handle().FillRect(rect); }

void TKivCanvas3D::BevelFrame(const TRect& rect, TColor topColor, TColor bottomColor, int width)
{
  TRect copy = rect;
  Frame3D(copy, topColor, bottomColor, width);
}

void TKivCanvas3D::Frame3D(TRect& rect, TColor topColor, TColor bottomColor, int width)
{
  Pen().SetWidth(1);
  // The ring runs on the last row and column inside the rectangle; a polyline leaves its end
  // point, so the bottom line goes one past the left edge.
  int left = rect.Left, top = rect.Top, right = rect.Right - 1, bottom = rect.Bottom - 1;
  for (int ring = 0; ring < width; ++ring) {
    Pen().SetColor(topColor);
    Handle().Polyline({{left, bottom}, {left, top}, {right, top}});
    Pen().SetColor(bottomColor);
    Handle().Polyline({{right, top}, {right, bottom}, {left - 1, bottom}});
    ++left, ++top, --right, --bottom;
  }
  if (width > 0)
    rect = TRect{rect.Left + width, rect.Top + width, rect.Right - width, rect.Bottom - width};
}

namespace {

// The colour step of `step` out of `steps` on the way from one colour to the other.
TColor Blend(TColor from, TColor to, int step, int steps)
{
  if (steps <= 0)
    return from;
  auto channel = [&](int a, int b) { return a + (b - a) * step / steps; };
  return RGBColor(channel(RedOf(from), RedOf(to)), channel(GreenOf(from), GreenOf(to)),
                  channel(BlueOf(from), BlueOf(to)));
}

}  // namespace

void TKivCanvas3D::GradientFill(const TRect& rect, TColor startColor, TGradientDirection direction, TColor endColor)
{
  const int width = rect.Width(), height = rect.Height();
  if (width <= 0 || height <= 0)
    return;
  const TColor from = ColorToRGB(startColor), to = ColorToRGB(endColor);
  TDrawingDevice& device = Handle();
  const TDeviceBrush saved = device.Brush();
  auto band = [&](const TRect& area, TColor color) {
    device.SetBrush(TDeviceBrush{color, TBrushStyle::Solid});
    device.FillRect(area);
  };

  using enum TGradientDirection;
  if (direction == TopBottom || direction == BottomTop || direction == LeftRight || direction == RightLeft) {
    // One band per run of rows (or columns) that share a colour.
    const bool rows = direction == TopBottom || direction == BottomTop;
    const bool reversed = direction == BottomTop || direction == RightLeft;
    const int count = rows ? height : width;
    auto colorAt = [&](int i) { return Blend(from, to, reversed ? count - 1 - i : i, count - 1); };
    for (int first = 0; first < count;) {
      const TColor color = colorAt(first);
      int last = first + 1;
      while (last < count && colorAt(last) == color)
        ++last;
      band(rows ? TRect{rect.Left, rect.Top + first, rect.Right, rect.Top + last}
                : TRect{rect.Left + first, rect.Top, rect.Left + last, rect.Bottom},
           color);
      first = last;
    }
  } else {
    // Nested rectangles about the starting point, the far colour first and the start colour last.
    constexpr int Steps = 64;
    for (int k = Steps; k >= 1; --k) {
      const int w = std::max(width * k / Steps, 1), h = std::max(height * k / Steps, 1);
      TRect area;
      if (direction == FromCenter)
        area = TRect{rect.Left + (width - w) / 2, rect.Top + (height - h) / 2, 0, 0};
      else if (direction == FromTopLeft)
        area = TRect{rect.Left, rect.Top, 0, 0};
      else
        area = TRect{rect.Left, rect.Bottom - h, 0, 0};
      area.Right = area.Left + w;
      area.Bottom = area.Top + h;
      band(area, Blend(from, to, k, Steps));
    }
  }
  device.SetBrush(saved);
}

// Pictures -----------------------------------------------------------------------------------

void TKivCanvas3D::DrawPicture(int x, int y, const TPicture& picture)
{
  StretchPicture(TRect{x, y, x + picture.Width(), y + picture.Height()}, picture);
}

void TKivCanvas3D::StretchPicture(const TRect& rect, const TPicture& picture)
{
  if (picture.Empty())
    return;
  TDrawingDevice& device = Handle();
  // As the platform does, so that a two-colour picture would take the canvas's colours.
  device.SetBackColor(ColorToRGB(Brush().Color()));
  device.SetTextColor(ColorToRGB(Font().Color()));
  device.StretchDraw(rect, picture);
}

// Text and clipping --------------------------------------------------------------------------

void TKivCanvas3D::TextAt(int x, int y, const std::string& text)
{
  TDrawingDevice& device = Handle();
  device.SetTextColor(ColorToRGB(Font().Color()));
  device.TextOut(x, y, text);
}

void TKivCanvas3D::RotatedTextAt(int x, int y, int angle, const std::string& text)
{
  Brush().SetStyle(TBrushStyle::Clear);
  // Any angle is brought into one turn, so the device always gets an escapement of 0..3599.
  angle %= 360;
  if (angle < 0)
    angle += 360;
  TDrawingDevice& device = Handle();
  TDeviceFont rotated = DeviceFont();
  rotated.Escapement = angle * 10;
  device.SetFont(rotated);
  TextAt(x, y, text);
  device.SetFont(DeviceFont());
}

void TKivCanvas3D::ClipToRect(const TRect& rect) { Handle().SetClipRect(rect); }
void TKivCanvas3D::ClearClip() { Handle().ClearClip(); }

// Depth variants -----------------------------------------------------------------------------

void TKivCanvas3D::Pixel3D(int x, int y, int /*z*/, TColor color)
{
  if (Pen().Width() <= 1) {
    PlotPixel(x, y, color);
    return;
  }
  // A zero-length line paints nothing; one step to the right paints the pen's square at (x, y) alone.
  Line(x, y, x + 1, y);
}

void TKivCanvas3D::ClipPlotVolume(const TRect& rect, int /*z0*/, int /*z1*/)
{
  ClipToRect(TRect{rect.Left + 1, rect.Top + 1, rect.Right, rect.Bottom - 1});
}
