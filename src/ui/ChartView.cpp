#include "ui/ChartView.h"

#include <QPainter>
#include <QResizeEvent>

TChartView::TChartView(QWidget* parent) : QWidget(parent)
{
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
    FDevice = std::make_unique<TRasterDevice>(FImage);
  }
  FDevice->SetPixelsPerInch(logicalDpiY());
  // A copy of the kept picture when nothing changed, else a whole new frame.
  FChart.Chart.Paint(*FDevice);
  QPainter(this).drawImage(0, 0, FImage);
}
