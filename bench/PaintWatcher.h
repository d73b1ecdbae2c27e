#pragma once
// Counts the paint events a widget receives. An event filter sees each one before the widget
// does, so a count that moved while processEvents ran means the paint has finished.

#include <QEvent>
#include <QObject>
#include <QWidget>

class TPaintWatcher : public QObject {
public:
  explicit TPaintWatcher(QWidget* widget) { widget->installEventFilter(this); }

  int Paints() const { return FPaints; }

protected:
  bool eventFilter(QObject*, QEvent* event) override
  {
    if (event->type() == QEvent::Paint)
      ++FPaints;
    return false;
  }

private:
  int FPaints = 0;
};
