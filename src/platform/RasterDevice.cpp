#include "platform/RasterDevice.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Larger requests are drawn this size: a glyph a million pixels high would exhaust memory.
constexpr int MaxFontPixels = 2000;

QColor ToQColor(TColor color) { return QColor(RedOf(color), GreenOf(color), BlueOf(color)); }

QImage WhiteImage(int width, int height) {
  QImage image(std::max(0, width), std::max(0, height), QImage::Format_RGB32);
  if (!image.isNull())
    image.fill(Qt::white);
  return image;
}

}  // namespace

struct TRasterDevice::TFontEntry {
  std::string Key;  // what the QFont is built from
  QFont Font;
  std::optional<QFontMetrics> Metrics;  // needs a QGuiApplication
  std::unordered_map<std::string, int> Advances;

  const QFontMetrics& GetMetrics() {
    if (!Metrics)
      Metrics.emplace(Font);
    return *Metrics;
  }
};

TRasterDevice::TRasterDevice(int width, int height) : FOwnImage(WhiteImage(width, height)), FImage(&FOwnImage) {}

TRasterDevice::TRasterDevice(QImage& image) : FImage(&image) {
  if (!image.isNull() && image.format() != QImage::Format_RGB32)
    image.convertTo(QImage::Format_RGB32);
}

TRasterDevice::~TRasterDevice() = default;

TPixelDevice::TPixelBuffer TRasterDevice::PixelsForWriting() {
  if (FImage->isNull())
    return {};
  // bits() detaches an image shared with a copy, so the rows are looked up afresh every time.
  return {reinterpret_cast<std::uint32_t*>(FImage->bits()), FImage->width(), FImage->height(),
          int(FImage->bytesPerLine() / 4)};
}

TPixelDevice::TPixelBuffer TRasterDevice::PixelsForReading() const {
  if (FImage->isNull())
    return {};
  // constBits() leaves a shared image shared; these rows are only read.
  return {const_cast<std::uint32_t*>(reinterpret_cast<const std::uint32_t*>(FImage->constBits())), FImage->width(),
          FImage->height(), int(FImage->bytesPerLine() / 4)};
}

namespace {

constexpr std::size_t MaxFonts = 16;
constexpr std::size_t MaxTextsPerFont = 256;
constexpr std::size_t MaxCoverages = 256;
constexpr long long MaxCachedMaskPixels = 256 * 256;

}  // namespace

void TRasterDevice::SetFont(const TDeviceFont& font) {
  if (font == Font())
    return;
  TPixelDevice::SetFont(font);
  FCurrentFont = nullptr;
}

TRasterDevice::TFontEntry& TRasterDevice::CurrentFont() {
  if (FCurrentFont)
    return *FCurrentFont;
  const TDeviceFont wanted = Font();
  const int pixels = std::clamp(wanted.PixelHeight, 1, MaxFontPixels);
  std::string key = wanted.Name;
  key += '\0';
  key += std::to_string(pixels);
  key += ',';
  key += std::to_string(wanted.Style);
  auto found = FFonts.find(key);
  if (found == FFonts.end()) {
    if (FFonts.size() >= MaxFonts)
      FFonts.clear();
    auto entry = std::make_unique<TFontEntry>();
    QFont font(QString::fromStdString(wanted.Name));
    font.setPixelSize(pixels);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setBold(wanted.Style & FontStyle::Bold);
    font.setItalic(wanted.Style & FontStyle::Italic);
    font.setUnderline(wanted.Style & FontStyle::Underline);
    font.setStrikeOut(wanted.Style & FontStyle::StrikeOut);
    entry->Key = key;
    entry->Font = font;
    found = FFonts.emplace(std::move(key), std::move(entry)).first;
  }
  FCurrentFont = found->second.get();
  return *FCurrentFont;
}

QFont TRasterDevice::CurrentQFont() { return CurrentFont().Font; }

TSize TRasterDevice::Extent(TFontEntry& font, const std::string& text) {
  const QFontMetrics& metrics = font.GetMetrics();
  auto found = font.Advances.find(text);
  if (found == font.Advances.end()) {
    if (font.Advances.size() >= MaxTextsPerFont)
      font.Advances.clear();
    found = font.Advances.emplace(text, metrics.horizontalAdvance(QString::fromUtf8(text))).first;
  }
  return {found->second, metrics.height()};
}

TSize TRasterDevice::TextExtent(const std::string& text) {
  if (!QGuiApplication::instance())
    return {0, 0};
  return Extent(CurrentFont(), text);
}

namespace {

// Glyphs are rendered antialiased into a coverage mask (with room for overhangs and bearings),
// and the pixels at least half covered get the text colour: whole-pixel antialiased metrics with
// crisp two-colour glyphs, which the aliased hinter cramps.
QImage RenderMask(int width, int height, const QTransform& transform, const QFont& font, QPoint at,
                  const QString& string) {
  QImage mask(width, height, QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setTransform(transform);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(at, string);
  return mask;
}

}  // namespace

void TRasterDevice::DrawCoverage(const TCoverage& coverage, int x, int y, const TRect& clip) {
  TPixelRaster& raster = Raster();  // after the back fill, which may have detached the image
  const TColor color = TextColor();
  for (const TGlyphRun& run : coverage.Runs) {
    const long long row = (long long)y + run.Row;
    if (row < clip.Top || row >= clip.Bottom)
      continue;
    const long long left = std::max<long long>((long long)x + run.Left, clip.Left);
    const long long right = std::min<long long>((long long)x + run.Right, clip.Right);
    if (left < right)
      raster.FillRect(TRect{int(left), int(row), int(right), int(row) + 1}, color);
  }
}

void TRasterDevice::TextOut(int x, int y, const std::string& text) {
  const TRect clip = Raster().ClipRect();
  if (!QGuiApplication::instance() || clip.Right <= clip.Left || clip.Bottom <= clip.Top)
    return;
  TFontEntry& font = CurrentFont();
  const QFontMetrics& metrics = font.GetMetrics();
  const TSize extent = Extent(font, text);
  const int width = extent.Width;
  const int height = extent.Height;

  // The text cell relative to (x, y), in the text's own direction.
  int left = 0, top = 0;
  switch (TextAlignment() & TextAlign::HorizontalMask) {
    case TextAlign::Right: left = -width; break;
    case TextAlign::Center: left = -(width / 2); break;
    default: break;
  }
  switch (TextAlignment() & TextAlign::VerticalMask) {
    case TextAlign::Bottom: top = -height; break;
    case 24: top = -metrics.ascent(); break;  // baseline
    default: break;
  }
  const QRect cell(left, top, width, height);

  QTransform transform;
  transform.translate(x, y);
  const int escapement = ((Font().Escapement % 3600) + 3600) % 3600;
  if (escapement != 0)
    transform.rotate(-escapement / 10.0);  // counter-clockwise on screen, where y grows downward

  if (BackMode() == TBackMode::Opaque) {
    QPainter painter(FImage);
    painter.setClipRect(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()));
    painter.setTransform(transform);
    painter.fillRect(cell, ToQColor(Ink(BackColor())));
  }

  const int margin = height / 2 + 2;
  const QRect maskCell = cell.adjusted(-margin, -margin, margin, margin);
  const QRectF bounds = transform.mapRect(QRectF(maskCell));
  const double maskLeft = std::max<double>(clip.Left, std::floor(bounds.left()));
  const double maskTop = std::max<double>(clip.Top, std::floor(bounds.top()));
  const double maskRight = std::min<double>(clip.Right, std::ceil(bounds.right()));
  const double maskBottom = std::min<double>(clip.Bottom, std::ceil(bounds.bottom()));
  if (maskRight <= maskLeft || maskBottom <= maskTop || text.empty())
    return;

  // The pixels of the mask at least half covered, as runs relative to its top left pixel moved by
  // (dx, dy).
  auto runsOf = [](const QImage& mask, int dx = 0, int dy = 0) {
    TCoverage coverage;
    const int maskWidth = mask.width(), maskHeight = mask.height();
    for (int row = 0; row < maskHeight; ++row) {
      const auto* alpha = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
      for (int column = 0; column < maskWidth;) {
        if (qAlpha(alpha[column]) < 128) {
          ++column;
          continue;
        }
        const int start = column;
        while (column < maskWidth && qAlpha(alpha[column]) >= 128)
          ++column;
        coverage.Runs.push_back({row + dy, start + dx, column + dx});
      }
    }
    return coverage;
  };
  const QPoint at(left, top + metrics.ascent());

  // Unrotated text moves by whole pixels only, so its coverage is the same wherever it is drawn.
  // Rotated text lands on fractional positions, and a huge text would keep a huge mask: their
  // masks are made for this place alone, cut to the clip.
  if (escapement != 0 || (long long)maskCell.width() * maskCell.height() > MaxCachedMaskPixels) {
    const int originX = int(maskLeft), originY = int(maskTop);
    const QImage mask = RenderMask(int(maskRight - maskLeft), int(maskBottom - maskTop),
                                   transform * QTransform::fromTranslate(-originX, -originY), font.Font, at,
                                   QString::fromUtf8(text));
    DrawCoverage(runsOf(mask), originX, originY, clip);
    return;
  }

  std::string key = font.Key;
  key += '\0';
  key += std::to_string(left);
  key += ',';
  key += std::to_string(top);
  key += '\0';
  key += text;
  auto found = FCoverages.find(key);
  if (found == FCoverages.end()) {
    if (FCoverages.size() >= MaxCoverages)
      FCoverages.clear();
    const QImage mask = RenderMask(maskCell.width(), maskCell.height(),
                                   QTransform::fromTranslate(-maskCell.left(), -maskCell.top()), font.Font, at,
                                   QString::fromUtf8(text));
    found = FCoverages.emplace(std::move(key), runsOf(mask, maskCell.left(), maskCell.top())).first;
  }
  DrawCoverage(found->second, x, y, clip);
}

std::unique_ptr<TOffscreenBitmap> TRasterDevice::CreateBitmap(int width, int height, bool monochrome) {
  auto bitmap = std::make_unique<TRasterDevice>(width, height);
  bitmap->SetPixelsPerInch(PixelsPerInch());
  bitmap->SetMonochrome(monochrome);
  return bitmap;
}
