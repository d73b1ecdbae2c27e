#include "platform/SystemPalette.h"

#include <QApplication>
#include <QToolTip>

namespace {

// The colour halfway between two table colours, for the roles the table has no entry for.
QColor Between(TColor first, TColor second) {
  const TColor a = ColorToRGB(first), b = ColorToRGB(second);
  return QColor((RedOf(a) + RedOf(b)) / 2, (GreenOf(a) + GreenOf(b)) / 2, (BlueOf(a) + BlueOf(b)) / 2);
}

}  // namespace

QColor ToQColor(TColor color) {
  const TColor rgb = ColorToRGB(color);
  return QColor(RedOf(rgb), GreenOf(rgb), BlueOf(rgb));
}

QPalette LightPalette() {
  QColor placeholder = ToQColor(clWindowText);
  placeholder.setAlpha(128);  // as Qt's own palettes dim it

  // Every role in every group is set, so that nothing of a dark desktop palette shows through.
  QPalette palette;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    const QColor text = ToQColor(disabled ? clGrayText : clWindowText);
    palette.setColor(group, QPalette::Window, ToQColor(clBtnFace));
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::Base, ToQColor(disabled ? clBtnFace : clWindow));  // disabled edits are grey
    palette.setColor(group, QPalette::AlternateBase, Between(clWindow, clBtnFace));
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::PlaceholderText, placeholder);
    palette.setColor(group, QPalette::BrightText, ToQColor(clHighlightText));
    palette.setColor(group, QPalette::Button, ToQColor(clBtnFace));
    palette.setColor(group, QPalette::ButtonText, ToQColor(disabled ? clGrayText : clBtnText));
    palette.setColor(group, QPalette::Light, ToQColor(clBtnHighlight));
    palette.setColor(group, QPalette::Midlight, ToQColor(cl3DLight));
    palette.setColor(group, QPalette::Mid, Between(clBtnFace, clBtnShadow));
    palette.setColor(group, QPalette::Dark, ToQColor(clBtnShadow));
    palette.setColor(group, QPalette::Shadow, ToQColor(cl3DDkShadow));
    palette.setColor(group, QPalette::Highlight, ToQColor(disabled ? clInactiveCaption : clHighlight));
    palette.setColor(group, QPalette::HighlightedText, ToQColor(disabled ? clInactiveCaptionText : clHighlightText));
    palette.setColor(group, QPalette::Link, ToQColor(clBlue));
    palette.setColor(group, QPalette::LinkVisited, ToQColor(clFuchsia));
    palette.setColor(group, QPalette::ToolTipBase, ToQColor(clInfoBk));
    palette.setColor(group, QPalette::ToolTipText, ToQColor(clInfoText));
  }
  return palette;
}

void UseLightFusionStyle() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    return;
  QApplication::setStyle(QStringLiteral("Fusion"));
  const QPalette palette = LightPalette();
  QApplication::setPalette(palette);
  // Tool tips keep a palette of their own, taken from the desktop theme.
  QToolTip::setPalette(palette);
}
