/*
 * Checks that ColorToRGB gives system colours fixed RGB values. An unknown system index, clDefault
 * and clNone all give black, while plain RGB colours pass through with bits above the low 24
 * dropped.
 */
#include <gtest/gtest.h>

#include "chart/Colors.h"

TEST(ColorToRGB, ResolvesSystemColoursAndMarkers)
{
  struct Case {
    TColor Color;
    TColor Expected;
  };
  const Case cases[] = {
      {clBtnFace, RGBColor(0xEF, 0xEF, 0xEF)},
      {clScrollBar, RGBColor(0xEF, 0xEF, 0xEF)},
      {clBtnShadow, RGBColor(0x9F, 0x9F, 0x9F)},
      {clBtnHighlight, clWhite},
      {clWindow, clWhite},
      {clWindowText, clBlack},
      {clHighlight, RGBColor(0x30, 0x8C, 0xC6)},
      {clInfoBk, RGBColor(0xFF, 0xFF, 0xDC)},
      {clGrayText, RGBColor(0xBE, 0xBE, 0xBE)},
      {SystemColor(200), clBlack},  // an index no palette entry has
      {clDefault, clBlack},
      {clNone, clBlack},
      {clRed, clRed},
      {RGBColor(1, 2, 3), RGBColor(1, 2, 3)},
      {TColor(0x02123456), 0x123456},  // stray high bits never reach a device
  };
  // std::hex prints the failing colour in hexadecimal.
  for (const Case& c : cases)
    EXPECT_EQ(ColorToRGB(c.Color), c.Expected) << std::hex << c.Color;
}
