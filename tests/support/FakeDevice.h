#pragma once
// A drawing device for tests, with fixed metrics whatever the font: every character is 6 pixels
// wide and a line of text 13 high ("W" measures 6 x 13); 96 pixels per inch unless set.
//
// Lines, shapes, fills and pixels are painted into a white pixel buffer by the same rasteriser as
// the real device, so pixel checks hold for both. Text is not painted: each TextOut is recorded
// with the state it was drawn in. Every call is also written to a log of short lines:
//   SetPen(clRed,1,Solid)  SetPen(clGray,1,AlternateDots)  SetPen(clBlack,1,Solid,Xor)
//   SetBrush(clWhite,Solid)
//   SetBrush(clWhite,Solid,bitmap=8x8)
//   SetFont(Arial,11,bold,esc=900)  SetTextColor(clBlack)  SetBackColor(0x123456)
//   SetBackMode(Transparent)  SetTextAlign(Center|Bottom)
//   MoveTo(1,2)  LineTo(10,0)  Polyline((0,0),(5,5))  Polygon((0,0),(5,0),(0,5))
//   Rectangle(0,0,10,10)  FillRect(0,0,10,10)  SetPixel(3,4,clRed)  StretchDraw(0,0,4,4,2x2)
//   TextOut(5,6,"MUF")  TextExtent("W")  SetClipRect(2,2,7,7)  ClearClip()
//   CreateBitmap(100,50)  CreateBitmap(100,50,monochrome)  CopyBitmap(100x50,0,0)
// Colours are written by name when they have one (clRed), else as 0xBBGGRR.

#include <string>
#include <vector>

#include "chart/PixelDevice.h"

struct TFakeText {
  int X = 0;
  int Y = 0;
  std::string Text;
  TDeviceFont Font;
  unsigned Align = 0;
  TColor TextColor = clBlack;
  TBackMode BackMode = TBackMode::Opaque;
  TColor BackColor = clWhite;
};

struct TFakeCopy {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

class TFakeDevice : public TPixelDevice {
public:
  static constexpr int CharWidth = 6;
  static constexpr int TextHeight = 13;

  TFakeDevice(int width, int height);

  // Logged, then passed on.
  void SetPen(const TDevicePen& pen) override;
  void SetBrush(const TDeviceBrush& brush) override;
  void SetFont(const TDeviceFont& font) override;
  void SetTextColor(TColor color) override;
  void SetBackColor(TColor color) override;
  void SetBackMode(TBackMode mode) override;
  void SetTextAlign(unsigned flags) override;
  void MoveTo(int x, int y) override;
  void LineTo(int x, int y) override;
  void Polyline(const std::vector<TPoint>& points) override;
  void Polygon(const std::vector<TPoint>& points) override;
  void Rectangle(int left, int top, int right, int bottom) override;
  void FillRect(const TRect& rect) override;
  void SetPixel(int x, int y, TColor color) override;
  void StretchDraw(const TRect& rect, const TPicture& picture) override;
  void SetClipRect(const TRect& rect) override;
  void ClearClip() override;
  void CopyBitmap(const TOffscreenBitmap& bitmap, int x, int y) override;

  void TextOut(int x, int y, const std::string& text) override;
  TSize TextExtent(const std::string& text) override;
  std::unique_ptr<TOffscreenBitmap> CreateBitmap(int width, int height, bool monochrome) override;

  // What was done so far.
  const std::vector<std::string>& Log() const { return FLog; }
  // The log lines of one operation, e.g. Calls("LineTo").
  std::vector<std::string> Calls(const std::string& operation) const;
  void ClearLog() { FLog.clear(); }
  const std::vector<TFakeText>& Texts() const { return FTexts; }
  const std::vector<TFakeCopy>& Copies() const { return FCopies; }
  int BitmapsCreated() const { return FBitmapsCreated; }

  // The pixels as text, one string a row: '.' for white, '#' for any other colour.
  std::vector<std::string> Rows() const;
  // Row y from x = left to right - 1 in the same characters.
  std::string Row(int y, int left, int right) const;

  static std::string ColorName(TColor color);

protected:
  TPixelBuffer PixelsForWriting() override { return {FPixels.data(), FWidth, FHeight, FWidth}; }
  TPixelBuffer PixelsForReading() const override {
    return {const_cast<std::uint32_t*>(FPixels.data()), FWidth, FHeight, FWidth};  // read only
  }

private:
  void Record(std::string entry) { FLog.push_back(std::move(entry)); }

  int FWidth;
  int FHeight;
  std::vector<std::uint32_t> FPixels;
  int FBitmapsCreated = 0;
  std::vector<std::string> FLog;
  std::vector<TFakeText> FTexts;
  std::vector<TFakeCopy> FCopies;
};
