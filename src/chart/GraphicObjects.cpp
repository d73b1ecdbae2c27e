/*
 * Pen and brush setters funnel into one store step that compares the whole new value with the old
 * and fires OnChange only on a difference, so a setter call announces at most one change. The
 * pen's store also decides whether alternate dots survive, and the brush's compares pictures by
 * pointer. The font keeps its height in pixels and converts to points through MulDiv at its own
 * resolution.
 */
#include "chart/GraphicObjects.h"

#include <cstdlib>
#include <utility>

#include "chart/PropertyChange.h"

void TPen::Store(TColor color, int width, TPenStyle style, TPenMode mode, bool alternateDots)
{
  if (color == FColor && width == FWidth && style == FStyle && mode == FMode && alternateDots == FAlternateDots)
    return;
  FColor = color;
  FWidth = width;
  FStyle = style;
  FMode = mode;
  FAlternateDots = alternateDots;
  Changed();
}

// A dotted line drawn in another colour is still dotted.
void TPen::SetColor(TColor value) { Store(value, FWidth, FStyle, FMode, FAlternateDots); }
// Width, style and mode pass false, ending alternate dots; the width is clamped first.
void TPen::SetWidth(int value) { Store(FColor, ClampPixelSize(value), FStyle, FMode, false); }
void TPen::SetStyle(TPenStyle value) { Store(FColor, FWidth, value, FMode, false); }
void TPen::SetMode(TPenMode value) { Store(FColor, FWidth, FStyle, value, false); }
// Forces width 1 and solid style, so they read plainly while alternate dots are on.
void TPen::UseAlternateDots(TColor color) { Store(color, 1, TPenStyle::Solid, FMode, true); }

void TPen::Assign(const TPen& source)
{
  // Passes false: copying never carries alternate dots, even from a pen that has them.
  Store(source.FColor, source.FWidth, source.FStyle, source.FMode, false);
}

void TBrush::Store(TColor color, TBrushStyle style, std::shared_ptr<const TPicture> bitmap)
{
  if (color == FColor && style == FStyle && bitmap == FBitmap)
    return;
  FColor = color;
  FStyle = style;
  FBitmap = std::move(bitmap);
  Changed();
}

void TBrush::SetColor(TColor value)
{
  // On a clear brush the style changes too, so Store fires even for the same colour.
  Store(value, FStyle == TBrushStyle::Clear ? TBrushStyle::Solid : FStyle, FBitmap);
}

void TBrush::SetStyle(TBrushStyle value) { Store(FColor, value, FBitmap); }
void TBrush::SetBitmap(std::shared_ptr<const TPicture> bitmap) { Store(FColor, FStyle, std::move(bitmap)); }
void TBrush::Assign(const TBrush& source) { Store(source.FColor, source.FStyle, source.FBitmap); }

// Height -11 at 96: MulDiv(-11, 72, 96) is -8.25, rounded -8, so Size 8.
int TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

int TFont::PixelHeight() const
{
  // A positive height counts the whole cell; the device only takes the em size, so it is
  // used as it is. Zero would be an invisible font.
  const int height = std::abs(FHeight);
  return height > 0 ? height : 1;
}

void TFont::SetName(const std::string& value)
{
  if (ChangeValue(FName, value))
    Changed();
}

void TFont::SetHeight(int value)
{
  if (ChangeValue(FHeight, value))
    Changed();
}

// SetSize(10) at 96: 960 / 72 is 13.33, so the height becomes -13.
void TFont::SetSize(int value) { SetHeight(-MulDiv(value, FPixelsPerInch, 72)); }

void TFont::SetStyle(int value)
{
  if (ChangeValue(FStyle, value))
    Changed();
}

void TFont::SetColor(TColor value)
{
  if (ChangeValue(FColor, value))
    Changed();
}

void TFont::Assign(const TFont& source)
{
  // From -11 at 96 (8 points) to 120 pixels per inch: MulDiv(8, 120, 72) rounds 13.33 to 13,
  // height -13.
  const int height =
      source.FPixelsPerInch == FPixelsPerInch ? source.FHeight : -MulDiv(source.Size(), FPixelsPerInch, 72);
  if (source.FName == FName && source.FStyle == FStyle && source.FColor == FColor && height == FHeight)
    return;
  FName = source.FName;
  FStyle = source.FStyle;
  FColor = source.FColor;
  FHeight = height;
  Changed();
}
