/*
 * Each drawing call is passed on to TPixelDevice, so pixels are painted as on the real device, and
 * then a short text line is appended to the log; the helpers in the anonymous namespace build
 * those lines. TextOut and TextExtent are not passed on: TextOut only stores the text with the
 * state it was drawn in, and TextExtent answers from fixed sizes. CreateBitmap hands back another
 * TFakeDevice with its own log and pixels. Calls, Row and Rows read the log and the pixels back
 * for assertions.
 */
#include "FakeDevice.h"

#include <algorithm>
#include <cstdio>

namespace {

// Takes long long, so int and size values are all widened before std::to_string writes them in
// plain decimal with a leading minus sign if negative.
std::string Number(long long value) { return std::to_string(value); }

// A comma goes between points and none before the first, so {(0,0),(5,5)} gives "(0,0),(5,5)" and
// an empty vector gives "", logged as "Polyline()".
std::string PointList(const std::vector<TPoint>& points) {
  std::string text;
  for (const TPoint& p : points) {
    if (!text.empty())
      text += ",";
    text += "(" + Number(p.X) + "," + Number(p.Y) + ")";
  }
  return text;
}

std::string RectText(int left, int top, int right, int bottom) {
  return Number(left) + "," + Number(top) + "," + Number(right) + "," + Number(bottom);
}

// A value not named by any case falls out of the switch and is logged as "?".
const char* PenStyleName(TPenStyle style) {
  switch (style) {
    case TPenStyle::Solid: return "Solid";
    case TPenStyle::Dash: return "Dash";
    case TPenStyle::Dot: return "Dot";
    case TPenStyle::DashDot: return "DashDot";
    case TPenStyle::DashDotDot: return "DashDotDot";
    case TPenStyle::Clear: return "Clear";
    case TPenStyle::InsideFrame: return "InsideFrame";
  }
  return "?";
}

// Nothing for the usual copy mode, so that most logs stay short.
std::string PenModeText(TPenMode mode) {
  // Each non-empty result starts with a comma, so SetPen can append it directly after the style
  // name.
  switch (mode) {
    case TPenMode::Copy: return "";
    case TPenMode::Not: return ",Not";
    case TPenMode::Xor: return ",Xor";
    case TPenMode::NotXor: return ",NotXor";
  }
  return ",?";
}

// The horizontal part is named and the vertical part follows after '|', for example
// "Center|Bottom". A value with no name is written as its number, and any bits outside both masks
// are appended as one more number.
std::string AlignText(unsigned flags) {
  std::string text;
  switch (flags & TextAlign::HorizontalMask) {
    case TextAlign::Left: text = "Left"; break;
    case TextAlign::Right: text = "Right"; break;
    case TextAlign::Center: text = "Center"; break;
    default: text = Number(flags & TextAlign::HorizontalMask); break;
  }
  switch (flags & TextAlign::VerticalMask) {
    case TextAlign::Top: text += "|Top"; break;
    case TextAlign::Bottom: text += "|Bottom"; break;
    case 24: text += "|Baseline"; break;
    default: text += "|" + Number(flags & TextAlign::VerticalMask); break;
  }
  const unsigned rest = flags & ~(TextAlign::HorizontalMask | TextAlign::VerticalMask);
  if (rest != 0)
    text += "|" + Number(rest);
  return text;
}

// A lead byte, and any malformed byte of 0xC0 or above, counts as one character, while
// continuation bytes count as none. For example, "Ångström" is 10 bytes but 8 characters.
int CharacterCount(const std::string& text) {
  // UTF-8: count every byte that does not continue a character.
  return int(std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// Negative sizes are clamped to 0. The buffer starts all white, and the product is taken in size_t
// so that it is not computed in int.
TFakeDevice::TFakeDevice(int width, int height)
    : FWidth(std::max(0, width)), FHeight(std::max(0, height)),
      FPixels(std::size_t(FWidth) * std::size_t(FHeight), TPixelRaster::ToPixel(clWhite)) {}

std::string TFakeDevice::ColorName(TColor color) {
  static const struct {
    TColor Color;
    const char* Name;
  } names[] = {
      {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"},   {clOlive, "clOlive"},
      {clNavy, "clNavy"},   {clPurple, "clPurple"}, {clTeal, "clTeal"},     {clGray, "clGray"},
      {clSilver, "clSilver"}, {clRed, "clRed"},     {clLime, "clLime"},     {clYellow, "clYellow"},
      {clBlue, "clBlue"},   {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"},   {clWhite, "clWhite"},
      {clDefault, "clDefault"}, {clNone, "clNone"},
  };
  // The first entry whose colour is equal wins. A colour with no entry is written as at least six
  // hex digits, for example 0x123456.
  for (const auto& entry : names)
    if (entry.Color == color)
      return entry.Name;
  char text[16];
  std::snprintf(text, sizeof text, "0x%06X", unsigned(color));
  return text;
}

void TFakeDevice::SetPen(const TDevicePen& pen) {
  TPixelDevice::SetPen(pen);
  // AlternateDots replaces the style name in the log, so a dotted pen logs as "AlternateDots"
  // whatever its Style holds.
  Record("SetPen(" + ColorName(pen.Color) + "," + Number(pen.Width) + "," +
         (pen.AlternateDots ? "AlternateDots" : PenStyleName(pen.Style)) + PenModeText(pen.Mode) + ")");
}

void TFakeDevice::SetBrush(const TDeviceBrush& brush) {
  TPixelDevice::SetBrush(brush);
  // Only Clear is named; every other brush style is logged as "Solid". A bitmap brush adds its
  // size.
  std::string text = "SetBrush(" + ColorName(brush.Color) + "," + (brush.Style == TBrushStyle::Clear ? "Clear" : "Solid");
  if (brush.Bitmap)
    text += ",bitmap=" + Number(brush.Bitmap->Width()) + "x" + Number(brush.Bitmap->Height());
  Record(text + ")");
}

void TFakeDevice::SetFont(const TDeviceFont& font) {
  TPixelDevice::SetFont(font);
  // Style flags are appended in a fixed order, and the escapement only when it is not zero.
  std::string text = "SetFont(" + font.Name + "," + Number(font.PixelHeight);
  if (font.Style & FontStyle::Bold) text += ",bold";
  if (font.Style & FontStyle::Italic) text += ",italic";
  if (font.Style & FontStyle::Underline) text += ",underline";
  if (font.Style & FontStyle::StrikeOut) text += ",strikeout";
  if (font.Escapement != 0) text += ",esc=" + Number(font.Escapement);
  Record(text + ")");
}

void TFakeDevice::SetTextColor(TColor color) {
  TPixelDevice::SetTextColor(color);
  Record("SetTextColor(" + ColorName(color) + ")");
}

void TFakeDevice::SetBackColor(TColor color) {
  TPixelDevice::SetBackColor(color);
  Record("SetBackColor(" + ColorName(color) + ")");
}

void TFakeDevice::SetBackMode(TBackMode mode) {
  TPixelDevice::SetBackMode(mode);
  Record(std::string("SetBackMode(") + (mode == TBackMode::Opaque ? "Opaque" : "Transparent") + ")");
}

void TFakeDevice::SetTextAlign(unsigned flags) {
  TPixelDevice::SetTextAlign(flags);
  Record("SetTextAlign(" + AlignText(flags) + ")");
}

void TFakeDevice::MoveTo(int x, int y) {
  TPixelDevice::MoveTo(x, y);
  Record("MoveTo(" + Number(x) + "," + Number(y) + ")");
}

void TFakeDevice::LineTo(int x, int y) {
  TPixelDevice::LineTo(x, y);
  Record("LineTo(" + Number(x) + "," + Number(y) + ")");
}

void TFakeDevice::Polyline(const std::vector<TPoint>& points) {
  TPixelDevice::Polyline(points);
  Record("Polyline(" + PointList(points) + ")");
}

void TFakeDevice::Polygon(const std::vector<TPoint>& points) {
  TPixelDevice::Polygon(points);
  Record("Polygon(" + PointList(points) + ")");
}

void TFakeDevice::Rectangle(int left, int top, int right, int bottom) {
  TPixelDevice::Rectangle(left, top, right, bottom);
  Record("Rectangle(" + RectText(left, top, right, bottom) + ")");
}

void TFakeDevice::FillRect(const TRect& rect) {
  TPixelDevice::FillRect(rect);
  Record("FillRect(" + RectText(rect.Left, rect.Top, rect.Right, rect.Bottom) + ")");
}

void TFakeDevice::SetPixel(int x, int y, TColor color) {
  TPixelDevice::SetPixel(x, y, color);
  Record("SetPixel(" + Number(x) + "," + Number(y) + "," + ColorName(color) + ")");
}

void TFakeDevice::StretchDraw(const TRect& rect, const TPicture& picture) {
  TPixelDevice::StretchDraw(rect, picture);
  Record("StretchDraw(" + RectText(rect.Left, rect.Top, rect.Right, rect.Bottom) + "," + Number(picture.Width()) + "x" +
         Number(picture.Height()) + ")");
}

void TFakeDevice::TextOut(int x, int y, const std::string& text) {
  // Not passed on, so text never reaches the pixels. The record copies the font, alignment and
  // colours in force now, so later Set calls do not change it.
  FTexts.push_back({x, y, text, Font(), TextAlignment(), TextColor(), BackMode(), BackColor()});
  Record("TextOut(" + Number(x) + "," + Number(y) + ",\"" + text + "\")");
}

TSize TFakeDevice::TextExtent(const std::string& text) {
  Record("TextExtent(\"" + text + "\")");
  // For example, "MUF" measures 18 x 13, and an empty string measures 0 x 13.
  return {CharWidth * CharacterCount(text), TextHeight};
}

void TFakeDevice::SetClipRect(const TRect& rect) {
  TPixelDevice::SetClipRect(rect);
  Record("SetClipRect(" + RectText(rect.Left, rect.Top, rect.Right, rect.Bottom) + ")");
}

void TFakeDevice::ClearClip() {
  TPixelDevice::ClearClip();
  Record("ClearClip()");
}

std::unique_ptr<TOffscreenBitmap> TFakeDevice::CreateBitmap(int width, int height, bool monochrome) {
  // The new device is separate: its drawing goes to its own log, not this one. Only the creation
  // is logged here and counted in FBitmapsCreated.
  auto bitmap = std::make_unique<TFakeDevice>(width, height);
  bitmap->SetMonochrome(monochrome);
  bitmap->SetPixelsPerInch(PixelsPerInch());
  ++FBitmapsCreated;
  Record("CreateBitmap(" + Number(width) + "," + Number(height) + (monochrome ? ",monochrome" : "") + ")");
  return bitmap;
}

void TFakeDevice::CopyBitmap(const TOffscreenBitmap& bitmap, int x, int y) {
  TPixelDevice::CopyBitmap(bitmap, x, y);
  // Copies keeps the position and size even after ClearLog empties the log.
  FCopies.push_back({x, y, bitmap.Width(), bitmap.Height()});
  Record("CopyBitmap(" + Number(bitmap.Width()) + "x" + Number(bitmap.Height()) + "," + Number(x) + "," +
         Number(y) + ")");
}

std::vector<std::string> TFakeDevice::Calls(const std::string& operation) const {
  std::vector<std::string> calls;
  // The prefix includes "(", so Calls("Line") matches no "LineTo(...)" entry and Calls("Poly")
  // matches neither Polyline nor Polygon.
  for (const std::string& entry : FLog)
    if (entry.compare(0, operation.size() + 1, operation + "(") == 0)
      calls.push_back(entry);
  return calls;
}

std::string TFakeDevice::Row(int y, int left, int right) const {
  std::string text;
  for (int x = left; x < right; ++x)
    text += Pixel(x, y) == clWhite ? '.' : '#';
  return text;
}

std::vector<std::string> TFakeDevice::Rows() const {
  std::vector<std::string> rows;
  // One string per row from y = 0 down, each covering the full width.
  for (int y = 0; y < Height(); ++y)
    rows.push_back(Row(y, 0, Width()));
  return rows;
}
