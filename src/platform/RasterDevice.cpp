#include "platform/RasterDevice.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <cmath>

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

void TRasterDevice::SetFont(const TDeviceFont& font) {
  if (font == Font())
    return;
  TPixelDevice::SetFont(font);
  FQFont.reset();
  FMetrics.reset();
}

QFont TRasterDevice::CurrentQFont() {
  if (!FQFont) {
    const TDeviceFont wanted = Font();
    QFont font(QString::fromStdString(wanted.Name));
    font.setPixelSize(std::clamp(wanted.PixelHeight, 1, MaxFontPixels));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setBold(wanted.Style & FontStyle::Bold);
    font.setItalic(wanted.Style & FontStyle::Italic);
    font.setUnderline(wanted.Style & FontStyle::Underline);
    font.setStrikeOut(wanted.Style & FontStyle::StrikeOut);
    FQFont = font;
  }
  return *FQFont;
}

const QFontMetrics& TRasterDevice::Metrics() {
  if (!FMetrics)
    FMetrics = std::make_unique<QFontMetrics>(CurrentQFont());
  return *FMetrics;
}

TSize TRasterDevice::TextExtent(const std::string& text) {
  if (!QGuiApplication::instance())
    return {0, 0};
  const QFontMetrics& metrics = Metrics();
  return {metrics.horizontalAdvance(QString::fromUtf8(text)), metrics.height()};
}

void TRasterDevice::TextOut(int x, int y, const std::string& text) {
  const TRect clip = Raster().ClipRect();
  if (!QGuiApplication::instance() || clip.Right <= clip.Left || clip.Bottom <= clip.Top)
    return;
  const QString string = QString::fromUtf8(text);
  const QFontMetrics& metrics = Metrics();
  const int width = metrics.horizontalAdvance(string);
  const int height = metrics.height();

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
    painter.fillRect(cell, ToQColor(BackColor()));
  }

  // Glyphs are rendered antialiased into a coverage mask over the cell (with room for overhangs
  // and bearings), and the pixels at least half covered get the text colour: whole-pixel
  // antialiased metrics with crisp two-colour glyphs, which the aliased hinter cramps.
  const int margin = height / 2 + 2;
  const QRectF bounds = transform.mapRect(QRectF(cell.adjusted(-margin, -margin, margin, margin)));
  const double maskLeft = std::max<double>(clip.Left, std::floor(bounds.left()));
  const double maskTop = std::max<double>(clip.Top, std::floor(bounds.top()));
  const double maskRight = std::min<double>(clip.Right, std::ceil(bounds.right()));
  const double maskBottom = std::min<double>(clip.Bottom, std::ceil(bounds.bottom()));
  if (maskRight <= maskLeft || maskBottom <= maskTop || string.isEmpty())
    return;
  const int originX = int(maskLeft), originY = int(maskTop);
  QImage mask(int(maskRight - maskLeft), int(maskBottom - maskTop), QImage::Format_ARGB32_Premultiplied);
  mask.fill(Qt::transparent);
  {
    QPainter painter(&mask);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setTransform(transform * QTransform::fromTranslate(-originX, -originY));
    painter.setFont(CurrentQFont());
    painter.setPen(Qt::black);
    painter.drawText(QPoint(left, top + metrics.ascent()), string);
  }

  TPixelRaster& raster = Raster();  // after the back fill, which may have detached the image
  const TColor color = TextColor();
  for (int row = 0; row < mask.height(); ++row) {
    const auto* coverage = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
    for (int column = 0; column < mask.width(); ++column)
      if (qAlpha(coverage[column]) >= 128)
        raster.SetPixel(originX + column, originY + row, color);
  }
}

std::unique_ptr<TOffscreenBitmap> TRasterDevice::CreateBitmap(int width, int height, bool /*monochrome*/) {
  auto bitmap = std::make_unique<TRasterDevice>(width, height);
  bitmap->SetPixelsPerInch(PixelsPerInch());
  return bitmap;
}
