#include "ui/ChartView.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QResizeEvent>

namespace {

// Screen readers announce the view as a chart, not as an empty panel.
QAccessibleInterface* ChartAccessible(const QString& className, QObject* object)
{
  if (className == QLatin1String(TChartView::staticMetaObject.className()) && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Chart);
  return nullptr;
}

}  // namespace

TChartView::TChartView(QWidget* parent) : QWidget(parent)
{
  [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(ChartAccessible), true);
  setFocusPolicy(Qt::NoFocus);
  // Every pixel is the chart's: Qt need not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  FChart.Chart.OnInvalidate = [this] { update(); };
}

TChartView::~TChartView() { FChart.Chart.OnInvalidate = nullptr; }

QSize TChartView::PixelSize() const
{
  const qreal ratio = devicePixelRatioF();
  return QSize(qRound(width() * ratio), qRound(height() * ratio));
}

void TChartView::resizeEvent(QResizeEvent* event)
{
  const QSize pixels = PixelSize();
  FChart.Chart.SetSize(pixels.width(), pixels.height());
  QWidget::resizeEvent(event);
}

void TChartView::paintEvent(QPaintEvent*)
{
  // The chart is drawn in the screen's own pixels: on a screen that Qt scales (1.5 device
  // pixels to a widget pixel, say) it is laid out and its text sized for those, not drawn small
  // and enlarged. The window may have moved to such a screen since the last resize.
  const qreal ratio = devicePixelRatioF();
  const QSize pixels = PixelSize();
  FChart.Chart.SetSize(pixels.width(), pixels.height());
  if (FImage.size() != pixels || !FDevice) {
    FDevice.reset();
    FImage = QImage(pixels, QImage::Format_RGB32);
    FImage.fill(Qt::white);
    FDevice = std::make_unique<TImageDevice>(FImage);
  }
  FImage.setDevicePixelRatio(ratio);
  FDevice->SetPixelsPerInch(qRound(logicalDpiY() * ratio));
  // A copy of the kept picture when nothing changed, else a whole new frame.
  FChart.Chart.Paint(*FDevice);
  QPainter(this).drawImage(0, 0, FImage);
}
