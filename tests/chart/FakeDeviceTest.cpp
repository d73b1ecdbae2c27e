// The fake's own promises: fixed metrics, the call log and the text records.
#include <gtest/gtest.h>

#include "support/FakeDevice.h"

// TextExtent gives 6 pixels per character by 13 high, whatever font is set, so "MUF" is 18 wide
// and an empty string is still 13 high.
TEST(FakeDevice, MeasuresSixByThirteenPerCharacterWhateverTheFont) {
  TFakeDevice device(10, 10);
  EXPECT_EQ(device.TextExtent("W"), (TSize{6, 13}));
  device.SetFont({"Courier", 40, FontStyle::Bold, 900});
  EXPECT_EQ(device.TextExtent("MUF"), (TSize{18, 13}));
  EXPECT_EQ(device.TextExtent(""), (TSize{0, 13}));
  EXPECT_EQ(device.TextExtent("5\xC2\xB0"), (TSize{12, 13}));  // a two-byte character counts once
  EXPECT_EQ(device.PixelsPerInch(), 96);
  // Bitmaps created afterwards carry the device's pixels per inch.
  device.SetPixelsPerInch(120);
  EXPECT_EQ(device.CreateBitmap(2, 2, false)->PixelsPerInch(), 120);
}

TEST(FakeDevice, LogsEveryCallAndRecordsTextWithItsState) {
  TFakeDevice device(20, 20);
  device.SetPen({clRed, 2, TPenStyle::Dot, false});
  // With its last field true, this pen logs as AlternateDots although its style is Solid.
  device.SetPen({0x123456, 1, TPenStyle::Solid, true});
  device.SetBrush({clWhite, TBrushStyle::Clear});
  device.SetFont({"Arial", 11, FontStyle::Bold | FontStyle::Underline, 900});
  device.SetTextAlign(TextAlign::Center | TextAlign::Bottom);
  device.SetBackMode(TBackMode::Transparent);
  device.SetTextColor(clNavy);
  device.MoveTo(1, 2);
  device.LineTo(10, 0);
  device.Polyline({{0, 0}, {5, 5}});
  device.Rectangle(0, 0, 10, 10);
  device.FillRect({1, 2, 3, 4});
  device.SetClipRect({2, 2, 7, 7});
  device.TextOut(5, 6, "MUF");
  device.ClearClip();
  auto bitmap = device.CreateBitmap(4, 3, true);
  device.CopyBitmap(*bitmap, 7, 8);

  // Named colours log by name and others in hex; font styles log as words and the escapement as
  // esc=.
  const std::vector<std::string> expected = {
      "SetPen(clRed,2,Dot)", "SetPen(0x123456,1,AlternateDots)", "SetBrush(clWhite,Clear)",
      "SetFont(Arial,11,bold,underline,esc=900)", "SetTextAlign(Center|Bottom)", "SetBackMode(Transparent)",
      "SetTextColor(clNavy)", "MoveTo(1,2)", "LineTo(10,0)", "Polyline((0,0),(5,5))", "Rectangle(0,0,10,10)",
      "FillRect(1,2,3,4)", "SetClipRect(2,2,7,7)", "TextOut(5,6,\"MUF\")", "ClearClip()",
      "CreateBitmap(4,3,monochrome)", "CopyBitmap(4x3,7,8)"};
  EXPECT_EQ(device.Log(), expected);
  // Calls filters the log by call name, and PenPosition follows the last LineTo.
  EXPECT_EQ(device.Calls("SetPen").size(), 2u);
  EXPECT_EQ(device.PenPosition(), (TPoint{10, 0}));

  // Each TextOut is recorded with the font, alignment, text colour and back mode in force at that
  // moment.
  ASSERT_EQ(device.Texts().size(), 1u);
  const TFakeText& text = device.Texts()[0];
  EXPECT_EQ(text.Text, "MUF");
  EXPECT_EQ(text.Font.Escapement, 900);
  EXPECT_EQ(text.Align, TextAlign::Center | TextAlign::Bottom);
  EXPECT_EQ(text.TextColor, clNavy);
  EXPECT_EQ(text.BackMode, TBackMode::Transparent);
  EXPECT_EQ(device.BitmapsCreated(), 1);
  // Copies records each CopyBitmap together with its destination.
  ASSERT_EQ(device.Copies().size(), 1u);
  EXPECT_EQ(device.Copies()[0].X, 7);
}
