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

void TChartView::resizeEvent(QResizeEvent* event)
{
  FChart.Chart.SetSize(event->size().width(), event->size().height());
  QWidget::resizeEvent(event);
}

void TChartView::paintEvent(QPaintEvent*)
{
  if (FImage.size() != size() || !FDevice) {
    FDevice.reset();
    FImage = QImage(size(), QImage::Format_RGB32);
    FImage.fill(Qt::white);
    FDevice = std::make_unique<TImageDevice>(FImage);
  }
  FDevice->SetPixelsPerInch(logicalDpiY());
  // A copy of the kept picture when nothing changed, else a whole new frame.
  FChart.Chart.Paint(*FDevice);
  QPainter(this).drawImage(0, 0, FImage);
}
