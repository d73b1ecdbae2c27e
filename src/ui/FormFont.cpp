#include "ui/FormFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace {

const char* const DesignFace = "Tahoma";
// 13 pixels high at 11, like Tahoma, and the narrowest such face on common Linux desktops.
const char* const StandInFace = "DejaVu Sans Condensed";

// Narrower than this, text no longer reads well.
constexpr int NarrowestStretch = 70;

// a * b / c rounded to the nearest integer, halves away from zero.
int MulDivRounded(int a, int b, int c)
{
  const long long product = static_cast<long long>(a) * b;
  const long long quotient = (2 * std::llabs(product) + std::llabs(c)) / (2 * std::llabs(c));
  return int((product < 0) != (c < 0) ? -quotient : quotient);
}

bool AllFit(const QFont& font, const std::vector<std::pair<QString, int>>& captions)
{
  const QFontMetrics metrics(font);
  // The ink counts, not the advance: a trailing blank may stick out, a letter may not.
  for (const auto& [caption, width] : captions)
    if (metrics.boundingRect(caption).right() >= width)
      return false;
  return true;
}

}  // namespace

QFont FormFont(int pixelsPerInch)
{
  const bool haveTahoma = QFontDatabase::families().contains(DesignFace, Qt::CaseInsensitive);
  QFont font(haveTahoma ? DesignFace : StandInFace);
  font.setStyleHint(QFont::SansSerif);
  int pixels = DesignFontPixels;
  if (pixelsPerInch > 0 && pixelsPerInch != DesignPixelsPerInch)
    pixels = MulDivRounded(pixels, pixelsPerInch, DesignPixelsPerInch);
  font.setPixelSize(std::max(pixels, 1));
  return font;
}

bool IsStandInFont(const QFont& font) { return font.family() != DesignFace; }

QRect ScaledToTextHeight(const QRect& stored, int textHeight)
{
  if (textHeight == DesignTextHeight || textHeight <= 0)
    return stored;
  auto scale = [textHeight](int value) { return MulDivRounded(value, textHeight, DesignTextHeight); };
  const int left = scale(stored.x());
  const int top = scale(stored.y());
  return QRect(left, top, scale(stored.x() + stored.width()) - left, scale(stored.y() + stored.height()) - top);
}

QFont NarrowedToFit(QFont font, const std::vector<std::pair<QString, int>>& captions)
{
  if (AllFit(font, captions))
    return font;
  // Qt takes a stretch as a share of the normal width and picks the face nearest to it, so
  // counting down from 100 passes the stand-in's own width first. Narrower never fits less, and
  // the ink shrinks about in proportion to the stretch: one try in the middle tells where the
  // widest fitting stretch lies, and steps from there find it. Each try is a font that Qt must
  // look up and load, half a millisecond at start.
  constexpr int Probe = (NarrowestStretch + QFont::Unstretched) / 2;
  font.setStretch(Probe);
  const QFontMetrics metrics(font);
  double room = 1;
  for (const auto& [caption, width] : captions)
    room = std::min(room, width / double(std::max(metrics.boundingRect(caption).right() + 1, 1)));
  const auto fitsAt = [&](int stretch) {
    font.setStretch(stretch);
    return AllFit(font, captions);
  };
  // The ink shrinks a little faster than the stretch (its side bearings stay): one above the
  // proportion is where the answer usually is.
  int fits = std::clamp(int(Probe * room) + 1, NarrowestStretch, QFont::Unstretched - 1);
  if (fitsAt(fits)) {
    while (fits + 1 < QFont::Unstretched && fitsAt(fits + 1))
      ++fits;
  } else {
    while (fits > NarrowestStretch && !fitsAt(fits - 1))
      --fits;
    fits = std::max(fits - 1, NarrowestStretch);
  }
  font.setStretch(fits);
  return font;
}
