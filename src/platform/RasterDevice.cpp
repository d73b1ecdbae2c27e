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

TPixelRaster RasterOver(QImage& image) {
  if (image.isNull())
    return {};
  return TPixelRaster(reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
                      int(image.bytesPerLine() / 4));
}

}  // namespace

TRasterDevice::TRasterDevice(int width, int height) : FOwnImage(WhiteImage(width, height)), FImage(&FOwnImage) {}

TRasterDevice::TRasterDevice(QImage& image) : FImage(&image) {
  if (!image.isNull() && image.format() != QImage::Format_RGB32)
    image.convertTo(QImage::Format_RGB32);
}

TRasterDevice::~TRasterDevice() = default;

TPixelRaster& TRasterDevice::Raster() {
  // bits() detaches a shared image, so the view is rebuilt for every call; the clip goes with it.
  FRaster = RasterOver(*FImage);
  if (FClip)
    FRaster.SetClipRect(*FClip);
  return FRaster;
}

void TRasterDevice::LineTo(int x, int y) {
  Raster().Line(FPosition, {x, y}, FPen);
  FPosition = {x, y};
}

void TRasterDevice::Polyline(const std::vector<TPoint>& points) { Raster().Polyline(points, FPen); }

void TRasterDevice::Polygon(const std::vector<TPoint>& points) { Raster().Polygon(points, FPen, FBrush); }

void TRasterDevice::Rectangle(int left, int top, int right, int bottom) {
  Raster().Rectangle(left, top, right, bottom, FPen, FBrush);
}

void TRasterDevice::FillRect(const TRect& rect) { Raster().FillRect(rect, FBrush); }

void TRasterDevice::SetPixel(int x, int y, TColor color) { Raster().SetPixel(x, y, color); }

void TRasterDevice::SetClipRect(const TRect& rect) {
  FClip = rect;
  Raster();
}

void TRasterDevice::ClearClip() {
  FClip.reset();
  Raster().ClearClip();
}

void TRasterDevice::SetFont(const TDeviceFont& font) {
  if (font == FFont)
    return;
  FFont = font;
  FQFont.reset();
  FMetrics.reset();
}

QFont TRasterDevice::CurrentQFont() {
  if (!FQFont) {
    QFont font(QString::fromStdString(FFont.Name));
    font.setPixelSize(std::clamp(FFont.PixelHeight, 1, MaxFontPixels));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setBold(FFont.Style & FontStyle::Bold);
    font.setItalic(FFont.Style & FontStyle::Italic);
    font.setUnderline(FFont.Style & FontStyle::Underline);
    font.setStrikeOut(FFont.Style & FontStyle::StrikeOut);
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
  switch (FAlign & TextAlign::HorizontalMask) {
    case TextAlign::Right: left = -width; break;
    case TextAlign::Center: left = -(width / 2); break;
    default: break;
  }
  switch (FAlign & TextAlign::VerticalMask) {
    case TextAlign::Bottom: top = -height; break;
    case 24: top = -metrics.ascent(); break;  // baseline
    default: break;
  }
  const QRect cell(left, top, width, height);

  QTransform transform;
  transform.translate(x, y);
  const int escapement = ((FFont.Escapement % 3600) + 3600) % 3600;
  if (escapement != 0)
    transform.rotate(-escapement / 10.0);  // counter-clockwise on screen, where y grows downward

  if (FBackMode == TBackMode::Opaque) {
    QPainter painter(FImage);
    painter.setClipRect(QRect(clip.Left, clip.Top, clip.Width(), clip.Height()));
    painter.setTransform(transform);
    painter.fillRect(cell, ToQColor(FBackColor));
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
  for (int row = 0; row < mask.height(); ++row) {
    const auto* coverage = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
    for (int column = 0; column < mask.width(); ++column)
      if (qAlpha(coverage[column]) >= 128)
        raster.SetPixel(originX + column, originY + row, FTextColor);
  }
}

std::unique_ptr<TOffscreenBitmap> TRasterDevice::CreateBitmap(int width, int height, bool /*monochrome*/) {
  auto bitmap = std::make_unique<TRasterDevice>(width, height);
  bitmap->FPixelsPerInch = FPixelsPerInch;
  return bitmap;
}

void TRasterDevice::CopyBitmap(const TOffscreenBitmap& bitmap, int x, int y) {
  const auto* source = dynamic_cast<const TRasterDevice*>(&bitmap);
  if (!source || source->FImage->isNull())
    return;
  TPixelRaster& target = Raster();  // detaches first, so a copy onto itself reads the live rows
  const QImage& image = *source->FImage;
  // Read only: the source's rows are not written through this view.
  const TPixelRaster view(const_cast<std::uint32_t*>(reinterpret_cast<const std::uint32_t*>(image.constBits())),
                          image.width(), image.height(), int(image.bytesPerLine() / 4));
  target.CopyFrom(view, x, y);
}
