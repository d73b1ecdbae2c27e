#include "chart/Colors.h"

#include <array>

namespace {

// System colours resolve to the light standard palette of Qt's Fusion style, which Skyhop uses
// on every desktop, so a chart looks the same everywhere. Values as 0x00BBGGRR; the Fusion role
// each one comes from is noted (active group unless said otherwise).
constexpr std::array<TColor, 25> SystemPalette = {
    RGBColor(0xEF, 0xEF, 0xEF),  //  0 clScrollBar            Button
    RGBColor(0xEF, 0xEF, 0xEF),  //  1 clBackground           Window
    RGBColor(0x30, 0x8C, 0xC6),  //  2 clActiveCaption        Highlight
    RGBColor(0x91, 0x91, 0x91),  //  3 clInactiveCaption      Highlight, disabled
    RGBColor(0xEF, 0xEF, 0xEF),  //  4 clMenu                 Window
    RGBColor(0xFF, 0xFF, 0xFF),  //  5 clWindow               Base
    RGBColor(0x76, 0x76, 0x76),  //  6 clWindowFrame          Shadow
    RGBColor(0x00, 0x00, 0x00),  //  7 clMenuText             WindowText
    RGBColor(0x00, 0x00, 0x00),  //  8 clWindowText           Text
    RGBColor(0xFF, 0xFF, 0xFF),  //  9 clCaptionText          HighlightedText
    RGBColor(0xEF, 0xEF, 0xEF),  // 10 clActiveBorder         Button
    RGBColor(0xEF, 0xEF, 0xEF),  // 11 clInactiveBorder       Button
    RGBColor(0x9F, 0x9F, 0x9F),  // 12 clAppWorkSpace         Dark
    RGBColor(0x30, 0x8C, 0xC6),  // 13 clHighlight            Highlight
    RGBColor(0xFF, 0xFF, 0xFF),  // 14 clHighlightText        HighlightedText
    RGBColor(0xEF, 0xEF, 0xEF),  // 15 clBtnFace              Button
    RGBColor(0x9F, 0x9F, 0x9F),  // 16 clBtnShadow            Dark
    RGBColor(0xBE, 0xBE, 0xBE),  // 17 clGrayText             Text, disabled
    RGBColor(0x00, 0x00, 0x00),  // 18 clBtnText              ButtonText
    RGBColor(0xFF, 0xFF, 0xFF),  // 19 clInactiveCaptionText  HighlightedText, disabled
    RGBColor(0xFF, 0xFF, 0xFF),  // 20 clBtnHighlight         Light
    RGBColor(0x76, 0x76, 0x76),  // 21 cl3DDkShadow           Shadow
    RGBColor(0xCA, 0xCA, 0xCA),  // 22 cl3DLight              Midlight
    RGBColor(0x00, 0x00, 0x00),  // 23 clInfoText             ToolTipText
    RGBColor(0xFF, 0xFF, 0xDC),  // 24 clInfoBk               ToolTipBase
};

}  // namespace

TColor ColorToRGB(TColor color)
{
  if (color == clDefault || color == clNone)
    return clBlack;
  if (IsSystemColor(color)) {
    const unsigned index = unsigned(color) & 0xFFu;
    // Indexes the palette does not know read as black, as the platform answers them.
    return index < SystemPalette.size() ? SystemPalette[index] : clBlack;
  }
  return color & 0xFFFFFF;
}

TColor MonochromeOf(TColor color)
{
  // Luminance weights of the television standard, in thousandths; mid grey 128 weighs 128000.
  const int luminance = 299 * RedOf(color) + 587 * GreenOf(color) + 114 * BlueOf(color);
  return luminance > 128000 ? clWhite : clBlack;
}
