/*
 * Lays out and paints the chart's panel through a TKivCanvas3D, which starts out bound to a device
 * that paints nothing. Paint shows the canvas's kept picture when it can. Otherwise Draw begins a
 * frame, derives the plot rectangle from the border and the percentage margins, clamps it, lets
 * the derived class draw, and ends the frame. Property setters store their value through Set, and
 * the gradient reports its changes through its callback. Both end in Invalidate, which stays
 * silent until EndCreation and after BeginDestruction.
 */
#include "chart/KivPanel.h"

#include "base/Exceptions.h"
#include "chart/Picture.h"
#include "chart/PixelDevice.h"
#include "chart/PropertyChange.h"

namespace {

// Where the canvas points before the first frame: a device without pixels, so it paints and
// measures nothing.
class TNoDevice : public TPixelDevice {
public:
  TNoDevice() = default;
  void TextOut(int, int, const std::string&) override {}
  TSize TextExtent(const std::string&) override { return {}; }
  std::unique_ptr<TOffscreenBitmap> CreateBitmap(int, int, bool) override { return nullptr; }

protected:
  TPixelBuffer PixelsForWriting() override { return {}; }
  TPixelBuffer PixelsForReading() const override { return {}; }
};

}  // namespace

// --- Gradient ---

void TChartGradient::SetVisible(bool value)
{
  // The callback runs only when ChangeValue reports that the stored value changed.
  if (ChangeValue(FVisible, value) && FOnChange)
    FOnChange();
}

void TChartGradient::SetDirection(TGradientDirection value)
{
  if (ChangeValue(FDirection, value) && FOnChange)
    FOnChange();
}

void TChartGradient::SetStartColor(TColor value)
{
  if (ChangeValue(FStartColor, value) && FOnChange)
    FOnChange();
}

void TChartGradient::SetEndColor(TColor value)
{
  if (ChangeValue(FEndColor, value) && FOnChange)
    FOnChange();
}

// --- Panel ---

TCustomKivPanel::TCustomKivPanel()
    : FNoDevice(std::make_unique<TNoDevice>()),
      FCanvas(std::make_unique<TKivCanvas3D>(*FNoDevice)),
      FGradient([this] { Invalidate(); })
{
}

// Members go in reverse order, so the canvas is destroyed before the device it may still point at.
TCustomKivPanel::~TCustomKivPanel() = default;

void TCustomKivPanel::Invalidate()
{
  // Before EndCreation, or once destruction has begun, the picture is not even marked out of date.
  if (!FReady || FDestroying)
    return;
  FCanvas->Invalidate();
  if (OnInvalidate)
    OnInvalidate();
}

void TCustomKivPanel::Paint(TDrawingDevice& destination)
{
  // While printing, a window paint shows nothing, not even the kept picture.
  if (FPrinting)
    return;
  if (FCanvas->ShowCached(destination))
    return;
  Draw(destination, TRect{0, 0, FWidth, FHeight});
}

void TCustomKivPanel::Draw(TDrawingDevice& destination, const TRect& rect)
{
  // When buffered, the bounds come back as (0, 0, width, height), so the layout below is relative
  // to the bitmap.
  FPanelBounds = FCanvas->BeginFrame(destination, rect);
  const int width = FPanelBounds.Width();
  const int height = FPanelBounds.Height();
  // Margins are percentages of the panel. For example, a 400-pixel-wide panel with margins of 3
  // and no border gives a left edge of 12 and a right edge of 388.
  FChartRect = TRect{FPanelBounds.Left + FBorderWidth + MulDiv(FMarginLeft, width, 100),
                     FPanelBounds.Top + FBorderWidth + MulDiv(FMarginTop, height, 100),
                     FPanelBounds.Right - FBorderWidth - MulDiv(FMarginRight, width, 100),
                     FPanelBounds.Bottom - FBorderWidth - MulDiv(FMarginBottom, height, 100)};
  RecalcWidthHeight();
  InternalDraw(FPanelBounds);
  FCanvas->EndFrame();
}

void TCustomKivPanel::RecalcWidthHeight()
{
  // If Right is before Left, say Left 50 and Right 40, Right becomes 51. If they are equal, the
  // width becomes the panel's whole FWidth. Top and bottom work the same way with FHeight.
  TRect& r = FChartRect;
  if (r.Left < FPanelBounds.Left)
    r.Left = FPanelBounds.Left;
  if (r.Top < FPanelBounds.Top)
    r.Top = FPanelBounds.Top;
  if (r.Right < r.Left)
    r.Right = r.Left + 1;
  else if (r.Right == r.Left)
    r.Right = r.Left + FWidth;
  if (r.Bottom < r.Top)
    r.Bottom = r.Top + 1;
  else if (r.Bottom == r.Top)
    r.Bottom = r.Top + FHeight;
}

void TCustomKivPanel::PaintPanel()
{
  TKivCanvas3D& canvas = Canvas();
  if (FGradient.Visible()) {
    // These two directions run from the end colour.
    const TGradientDirection direction = FGradient.Direction();
    // GradientFill puts its start colour on the first row or column. With the swap, TopBottom
    // shows EndColor at the top and StartColor at the bottom; the other directions are passed
    // unchanged.
    const bool exchanged =
        direction == TGradientDirection::TopBottom || direction == TGradientDirection::LeftRight;
    canvas.GradientFill(FPanelBounds, exchanged ? FGradient.EndColor() : FGradient.StartColor(), direction,
                        exchanged ? FGradient.StartColor() : FGradient.EndColor());
  } else if (!FPrinting) {
    canvas.Brush().SetColor(FColor);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    canvas.FillRect(FPanelBounds);
  }
  // With BackImageInside set, the picture is not drawn here.
  if (FBackImage && !FBackImageInside)
    DrawBackImage(FPanelBounds);
  if (FPrinting)
    return;

  // Bevels nest: outer, a band of panel colour, inner.
  canvas.Pen().SetStyle(TPenStyle::Solid);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetMode(TPenMode::Copy);
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  // Each Frame3D shrinks rect, so the next ring nests inside the one before.
  TRect rect = FPanelBounds;
  auto bevel = [&](TPanelBevel kind) {
    if (kind == TPanelBevel::bvNone)
      return;
    // bvSpace is neither lowered nor raised, so it gets highlight on both sides.
    const TColor top = kind == TPanelBevel::bvLowered ? clBtnShadow : clBtnHighlight;
    const TColor bottom = kind == TPanelBevel::bvRaised ? clBtnShadow : clBtnHighlight;
    canvas.Frame3D(rect, top, bottom, FBevelWidth);
  };
  bevel(FBevelOuter);
  // This is the same border width that Draw keeps clear around the plot area.
  if (FBorderWidth > 0)
    canvas.Frame3D(rect, FColor, FColor, FBorderWidth);
  bevel(FBevelInner);
}

void TCustomKivPanel::DrawBackImage(const TRect& rect)
{
  if (!FBackImage || FBackImage->Empty())
    return;
  TKivCanvas3D& canvas = Canvas();
  const TPicture& picture = *FBackImage;
  switch (FBackImageMode) {
  case TBackImageMode::pbmStretch:
    canvas.StretchPicture(rect, picture);
    break;
  case TBackImageMode::pbmTile:
    // Tiles that run past the right or bottom edge are clipped, and the clip is cleared
    // afterwards.
    canvas.ClipToRect(rect);
    for (int y = rect.Top; y < rect.Bottom; y += picture.Height())
      for (int x = rect.Left; x < rect.Right; x += picture.Width())
        canvas.DrawPicture(x, y, picture);
    canvas.ClearClip();
    break;
  case TBackImageMode::pbmCenter:
    // For example, a 100-pixel picture in a rectangle from 0 to 400 lands at x = 150. A picture
    // larger than the rectangle starts left of or above it.
    canvas.DrawPicture((rect.Left + rect.Right - picture.Width()) / 2,
                       (rect.Top + rect.Bottom - picture.Height()) / 2, picture);
    break;
  }
}

void TCustomKivPanel::SetZoomRectangle(const TRect& rect) { Set(FZoomRect, rect); }

void TCustomKivPanel::DrawZoomRectangle()
{
  // The rectangle is skipped only when both extents are zero; a zero extent in just one direction
  // still draws.
  if (FZoomRect.Width() == 0 && FZoomRect.Height() == 0)
    return;
  TKivCanvas3D& canvas = Canvas();
  // Not mode inverts the pixels under the pen, so drawing the same rectangle twice restores the
  // picture.
  canvas.Pen().SetMode(TPenMode::Not);
  canvas.Pen().SetStyle(TPenStyle::Solid);
  canvas.Pen().SetWidth(1);
  canvas.Pen().SetColor(ColorToRGB(FColor) == clWhite ? clBlack : FColor);
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  canvas.RectangleOf(FZoomRect);
  // Copy mode is restored so that later drawing is not inverted.
  canvas.Pen().SetMode(TPenMode::Copy);
}

// --- Properties ---

void TCustomKivPanel::SetSize(int width, int height)
{
  if (width == FWidth && height == FHeight)
    return;
  FWidth = width;
  FHeight = height;
  Invalidate();
}

void TCustomKivPanel::SetColor(TColor value) { Set(FColor, value); }
void TCustomKivPanel::SetBevelOuter(TPanelBevel value) { Set(FBevelOuter, value); }
void TCustomKivPanel::SetBevelInner(TPanelBevel value) { Set(FBevelInner, value); }
void TCustomKivPanel::SetBevelWidth(int value) { Set(FBevelWidth, ClampPixelSize(value)); }
void TCustomKivPanel::SetBorderWidth(int value) { Set(FBorderWidth, ClampPixelSize(value)); }
void TCustomKivPanel::SetMarginLeft(int value) { Set(FMarginLeft, ClampPixelSize(value)); }
void TCustomKivPanel::SetMarginTop(int value) { Set(FMarginTop, ClampPixelSize(value)); }
void TCustomKivPanel::SetMarginRight(int value) { Set(FMarginRight, ClampPixelSize(value)); }
void TCustomKivPanel::SetMarginBottom(int value) { Set(FMarginBottom, ClampPixelSize(value)); }
void TCustomKivPanel::SetView3D(bool value) { Set(FView3D, value); }

void TCustomKivPanel::SetChart3DPercent(int value)
{
  // It throws before storing, so the old value stays.
  if (value < 1 || value > 100)
    throw ChartException("3D effect percent must be between 1 and 100");
  Set(FChart3DPercent, value);
}

void TCustomKivPanel::SetBackImage(std::shared_ptr<const TPicture> value)
{
  // Pointers are compared, so a new pointer to an equal picture still invalidates, while a change
  // made inside the shared picture does not.
  if (FBackImage == value)
    return;
  FBackImage = std::move(value);
  Invalidate();
}

void TCustomKivPanel::SetBackImageMode(TBackImageMode value) { Set(FBackImageMode, value); }
void TCustomKivPanel::SetBackImageInside(bool value) { Set(FBackImageInside, value); }

void TCustomKivPanel::SetMonochrome(bool value)
{
  if (!ChangeValue(FMonochrome, value))
    return;
  // The canvas drops its bitmap, so the next buffered frame creates a new one with this setting.
  FCanvas->ApplyMonochrome(value);
  Invalidate();
}
