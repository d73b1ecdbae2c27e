/*
 * Provides the helpers that the grid pictures share. A scale factor is fixed once per picture from
 * its size and pixel density. Text is measured and placed through the canvas's current font, a
 * step is chosen for sparse axis labels, and the sRGB relative luminance of a colour is computed.
 * A canvas opens one unbuffered frame over the whole device. UseFont is the only place the font is
 * set, so MeasureText and DrawPlaced each call it before measuring or drawing rather than relying
 * on what the canvas last used.
 */
#include "operating/GridPicture.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* FontName = "Arial";  // the main chart's font

}  // namespace

TPictureScale::TPictureScale(int width, int height, int defaultWidth, int defaultHeight, int pixelsPerInch)
{
  // Density is clamped to 72..600 ppi and taken relative to 96, so 192 ppi gives 2. The picture's
  // ratio to the density-scaled default size is taken by its smaller side, clamped to 0.6..5, then
  // multiplied by the density. For example, 800 by 500 against a default of 400 by 300 at 96 ppi
  // gives min(2, 1.67) = 1.67.
  const double density = std::clamp(pixelsPerInch, 72, 600) / 96.0;
  FFactor = density * std::clamp(std::min(width / (defaultWidth * density), height / (defaultHeight * density)), 0.6, 5.0);
}

int TPictureScale::operator()(double base, int least) const
{
  // Rounds half away from zero, then floors at least. With a factor of 1.25, a base of 10 gives
  // 12.5, which becomes 13; a base of 0.3 with least 1 gives 1.
  return std::max(least, int(std::lround(base * FFactor)));
}

void UseFont(TKivCanvas& canvas, int pixels, int style)
{
  canvas.Font().SetName(FontName);
  canvas.Font().SetHeight(-pixels);
  canvas.Font().SetStyle(style);
}

TSize MeasureText(TKivCanvas& canvas, int pixels, int style, const std::string& text)
{
  UseFont(canvas, pixels, style);
  return {canvas.MeasureTextWidth(text), canvas.MeasureTextHeight(text)};
}

std::optional<TPlacedText> FittingLine(TKivCanvas& canvas, int pixels, int style,
                                       const std::vector<std::string>& alternatives, int width, int room, int top)
{
  // Alternatives are tried in the given order, so callers list them from most to least preferred.
  // The integer halving of the spare width leaves any odd pixel on the right.
  for (const std::string& text : alternatives) {
    const TSize size = MeasureText(canvas, pixels, style, text);
    if (size.Width <= room)
      return TPlacedText{text, BoxAt((width - size.Width) / 2, top, size)};
  }
  return std::nullopt;
}

int LabelStep(int cell, int labelSize, std::initializer_list<int> steps)
{
  // Example with cell 8, label 30 and steps {1, 2, 3, 6}: 8, 16 and 24 are all under 30, and 48 is
  // not, so the step is 6. When none is wide enough, the last step is returned. steps must not be
  // empty.
  for (const int step : steps)
    if (step * cell >= labelSize)
      return step;
  return *(steps.end() - 1);
}

double LinearChannel(int channel)
{
  const double c = channel / 255.0;
  // The sRGB decoding curve: linear below the 0.04045 threshold, and a 2.4 power above it.
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(TColor color)
{
  return 0.2126 * LinearChannel(RedOf(color)) + 0.7152 * LinearChannel(GreenOf(color)) +
         0.0722 * LinearChannel(BlueOf(color));
}

TPictureCanvas::TPictureCanvas(TDrawingDevice& device, int width, int height) : TKivCanvas3D(device)
{
  // Unbuffered, so drawing lands directly on the device rather than in an off-screen copy.
  SetBufferedDisplay(false);
  BeginFrame(device, TRect{0, 0, width, height});
  // Paints the white paper first, so cells drawn with spacing show white hairlines between them.
  FillBox(*this, {0, 0, width, height}, clWhite);
}

// The frame ends only when the canvas is destroyed. Copying is deleted so that EndFrame runs once
// per BeginFrame.
TPictureCanvas::~TPictureCanvas() { EndFrame(); }

void DrawPlaced(TKivCanvas3D& canvas, const TPlacedText& text, int pixels, int style, TColor color)
{
  UseFont(canvas, pixels, style);
  canvas.Font().SetColor(color);
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  canvas.SetTextAlign(TextAlign::Left | TextAlign::Top);
  if (text.Upward)
    canvas.RotatedTextAt(text.Box.Left, text.Box.Bottom, 90, text.Text);
  else
    canvas.TextAt(text.Box.Left, text.Box.Top, text.Text);
}

void FillBox(TKivCanvas3D& canvas, const TRect& rect, TColor color)
{
  canvas.Brush().SetColor(color);
  canvas.Brush().SetStyle(TBrushStyle::Solid);
  canvas.FillRect(rect);
}

void OutlineBox(TKivCanvas3D& canvas, const TRect& rect, TColor color)
{
  canvas.Pen().SetColor(color);
  canvas.Pen().SetWidth(1);
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  // Each edge is pushed one pixel out, so the line does not cover the box's own filled pixels.
  canvas.Rectangle(rect.Left - 1, rect.Top - 1, rect.Right + 1, rect.Bottom + 1);
}
