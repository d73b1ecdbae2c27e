/*
 * Checks the light colour scheme against the desktop's. ToQColor must turn system colour constants
 * and plain RGB colours into fixed QColors. LightPalette must fill every role of every colour
 * group from that table, so that nothing of a dark desktop palette remains. UseLightFusionStyle
 * must switch to Fusion and bring the light palette both to widgets that already exist and to
 * tooltips. TSavedLook puts the application's style, palette and tooltip palette back when each
 * changing test ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QStyle>
#include <QToolTip>
#include <QWidget>
#include <utility>
#include <vector>

#include "platform/SystemPalette.h"

namespace {

// These three groups are the ones every palette check loops over.
constexpr QPalette::ColorGroup Groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// The application's style and palettes come back when a test ends.
class TSavedLook {
public:
  // The style is kept by name and restored through setStyle by that name.
  TSavedLook()
      : FStyle(QApplication::style()->name()), FPalette(QApplication::palette()), FToolTips(QToolTip::palette()) {}
  ~TSavedLook() {
    QApplication::setStyle(FStyle);
    QApplication::setPalette(FPalette);
    QToolTip::setPalette(FToolTips);
  }

private:
  QString FStyle;
  QPalette FPalette;
  QPalette FToolTips;
};

// A palette no role of which looks like the light one.
QPalette DarkPalette() {
  // Every role of every group is also set by hand, so no role is left to be derived from the
  // constructor's colour.
  QPalette dark(QColor(0x20, 0x21, 0x22));
  for (const QPalette::ColorGroup group : Groups)
    for (int role = 0; role < QPalette::NColorRoles; ++role)
      dark.setColor(group, QPalette::ColorRole(role), QColor(0x20, 0x21, 0x22));
  return dark;
}

}  // namespace

// The cases include clNone, which comes back as black.
TEST(SystemPalette, ToQColorResolvesSystemColours) {
  const std::pair<TColor, QColor> cases[] = {
      {clBtnFace, QColor(0xEF, 0xEF, 0xEF)}, {clInfoBk, QColor(0xFF, 0xFF, 0xDC)},
      {clHighlight, QColor(0x30, 0x8C, 0xC6)}, {RGBColor(1, 2, 3), QColor(1, 2, 3)},
      {clRed, QColor(0xFF, 0, 0)}, {clNone, QColor(0, 0, 0)},
  };
  for (const auto& [color, expected] : cases)
    EXPECT_EQ(ToQColor(color), expected) << std::hex << color;
}

TEST(SystemPalette, LightPaletteTakesItsRolesFromTheColourTable) {
  const QPalette palette = LightPalette();
  for (const QPalette::ColorGroup group : Groups) {
    // The disabled group swaps text and highlight colours for grey and inactive ones, and uses the
    // button face as its base.
    SCOPED_TRACE(group);
    const bool disabled = group == QPalette::Disabled;
    const std::pair<QPalette::ColorRole, TColor> roles[] = {
        {QPalette::Window, clBtnFace},
        {QPalette::Button, clBtnFace},
        {QPalette::Base, disabled ? clBtnFace : clWindow},
        {QPalette::Text, disabled ? clGrayText : clWindowText},
        {QPalette::WindowText, disabled ? clGrayText : clWindowText},
        {QPalette::ButtonText, disabled ? clGrayText : clBtnText},
        {QPalette::Highlight, disabled ? clInactiveCaption : clHighlight},
        {QPalette::HighlightedText, disabled ? clInactiveCaptionText : clHighlightText},
        {QPalette::ToolTipBase, clInfoBk},
        {QPalette::ToolTipText, clInfoText},
        {QPalette::Light, clBtnHighlight},
        {QPalette::Dark, clBtnShadow},
        {QPalette::Shadow, cl3DDkShadow},
        {QPalette::Midlight, cl3DLight},
    };
    for (const auto& [role, color] : roles)
      EXPECT_EQ(palette.color(group, role), ToQColor(color)) << role;
    // Mid lies between Button and Dark.
    EXPECT_LT(palette.color(group, QPalette::Mid).value(), palette.color(group, QPalette::Button).value());
    EXPECT_GT(palette.color(group, QPalette::Mid).value(), palette.color(group, QPalette::Dark).value());
  }
  // Placeholder text must differ from ordinary text, so that it can be told apart in an empty
  // field.
  EXPECT_NE(palette.color(QPalette::PlaceholderText), palette.color(QPalette::Text));
}

// Nothing of a dark desktop palette may show through: every role is set.
TEST(SystemPalette, LightPaletteLeavesNoRoleOfTheDesktops) {
  TSavedLook saved;
  const QPalette dark = DarkPalette();
  QApplication::setPalette(dark);
  const QPalette palette = LightPalette();
  for (const QPalette::ColorGroup group : Groups)
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      // NoRole lies inside the 0..NColorRoles range but is left out of the comparison.
      if (role == QPalette::NoRole)
        continue;
      EXPECT_NE(palette.color(group, QPalette::ColorRole(role)), dark.color(group, QPalette::ColorRole(role)))
          << group << " " << role;
    }
}

TEST(SystemPalette, LightFusionStyleReplacesADarkPalette) {
  TSavedLook saved;
  QApplication::setPalette(DarkPalette());
  QToolTip::setPalette(DarkPalette());
  QWidget widget;
  // This check shows the dark palette reached the widget first, so the checks after the switch
  // prove a change.
  ASSERT_EQ(widget.palette().color(QPalette::Window), QColor(0x20, 0x21, 0x22));

  UseLightFusionStyle();
  // Without running the posted events, the existing widget would still show the dark colours.
  QCoreApplication::sendPostedEvents();  // existing widgets take the new palette from the loop
  // The style name is compared in lower case.
  EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
  EXPECT_EQ(widget.palette().color(QPalette::Window), ToQColor(clBtnFace));
  EXPECT_EQ(widget.palette().color(QPalette::Base), ToQColor(clWindow));
  for (const QPalette::ColorGroup group : Groups) {
    // The tooltip palette is set apart from the application's, so it is checked on its own for
    // every group.
    EXPECT_EQ(QToolTip::palette().color(group, QPalette::ToolTipBase), ToQColor(clInfoBk)) << group;
    EXPECT_EQ(QToolTip::palette().color(group, QPalette::ToolTipText), ToQColor(clInfoText)) << group;
  }
}
