#pragma once
// The widget that hosts the main window's chart: it owns the chart, passes its size on, and
// shows the chart's kept picture when Qt asks for a paint.

#include <QImage>
#include <QWidget>
#include <memory>

#include "chart/MainChart.h"
#include "platform/ImageDevice.h"

class TChartView : public QWidget {
  Q_OBJECT

public:
  explicit TChartView(QWidget* parent = nullptr);
  ~TChartView() override;

  TMainChart& Chart() { return FChart; }

protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  // The widget's size in device pixels, which the chart is drawn in.
  QSize PixelSize() const;

  // The chart's canvas keeps pointing at the last device it painted on: image and device are
  // declared first so that the chart goes before them.
  QImage FImage;
  std::unique_ptr<TImageDevice> FDevice;
  TMainChart FChart;
};
