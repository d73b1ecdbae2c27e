// The baseline of the start-up comparison: a plain Qt window with as many widgets as Skyhop's
// (12 labels, 10 edits, 2 buttons, one 750 by 250 area), ending right after its first frame.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolButton>
#include <QWidget>

#include "PaintWatcher.h"

namespace {

class TArea : public QWidget {
public:
  using QWidget::QWidget;

protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), Qt::white); }
};

}  // namespace

int main(int argc, char** argv)
{
  int qtArgc = argc > 0 ? 1 : 0;
  char* qtArgv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  QApplication application(qtArgc, qtArgv);

  QWidget window;
  window.setFixedSize(769, 363);
  for (int i = 0; i < 12; ++i)
    (new QLabel(QString("Label %1").arg(i), &window))->setGeometry(10 + 60 * i, 270, 55, 13);
  for (int i = 0; i < 10; ++i)
    (new QLineEdit(QString::number(i), &window))->setGeometry(10 + 60 * i, 300, 55, 21);
  for (int i = 0; i < 2; ++i)
    (new QToolButton(&window))->setGeometry(640, 285 + 32 * i, 70, 22);
  auto* area = new TArea(&window);
  area->setGeometry(10, 11, 750, 250);

  const TPaintWatcher watcher(area);
  window.show();
  while (watcher.Paints() == 0)
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return 0;
}
