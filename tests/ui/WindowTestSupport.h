#pragma once
// What the window tests share: a shown, active main window that counts its Calculate runs, and a
// watcher that notes and closes the failure boxes the window opens.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>
#include <utility>
#include <vector>

#include "chart/ChartSeries.h"
#include "ui/frmMain.h"

// Counts the runs that got as far as the results hand-off.
class TCountingMain : public TMain {
public:
  void PlotCurves(THourValues muf, THourValues luf) override
  {
    ++Plots;
    TMain::PlotCurves(muf, luf);
  }
  int Plots = 0;
};

using TPoints = std::vector<std::pair<double, double>>;

inline TPoints Points(const TLineSeries& series)
{
  TPoints points;
  for (int i = 0; i < series.PointCount(); ++i)
    points.emplace_back(series.PointX(i), series.PointY(i));
  return points;
}

struct TSeenBox {
  QString Caption;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  int Buttons = 0;
  bool OkButton = false;
  QWidget* Owner = nullptr;
  bool Modal = false;
};

// Closes every message box that opens while it lives: by a click on OK, or by a press of
// Return alone (its release is the test's to send). A box still open after two seconds is
// rejected, so that a test fails rather than hangs.
class TBoxWatcher {
public:
  enum class TClose { ClickOk, PressReturn };

  TBoxWatcher()
  {
    FTimer.setInterval(10);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Look(); });
    FTimer.start();
  }

  TClose Close = TClose::ClickOk;
  const std::vector<TSeenBox>& Boxes() const { return FBoxes; }
  bool Forced() const { return FForced; }

private:
  void Look()
  {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
      return;
    if (box != FCurrent) {
      FCurrent = box;
      FTicks = 0;
      FBoxes.push_back({box->windowTitle(), box->text(), box->icon(), int(box->buttons().size()),
                        box->button(QMessageBox::Ok) != nullptr, box->parentWidget(), box->isModal()});
    }
    if (++FTicks > 200) {
      FForced = true;
      box->reject();
      return;
    }
    if (Close == TClose::ClickOk) {
      if (QAbstractButton* ok = box->button(QMessageBox::Ok))
        ok->click();
    } else {
      QTest::keyPress(box->focusWidget() ? box->focusWidget() : static_cast<QWidget*>(box), Qt::Key_Return);
    }
  }

  QTimer FTimer;
  QPointer<QMessageBox> FCurrent;
  std::vector<TSeenBox> FBoxes;
  int FTicks = 0;
  bool FForced = false;
};

// Each test gets a fresh window, shown and active, as the program's start leaves it.
class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // A window shown under the pointer gets an Enter with no Leave to follow offscreen: keep the
    // pointer off it until a test moves it.
    QCursor::setPos(0, 0);
    Window = std::make_unique<TCountingMain>();
    Window->show();
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }
  void TearDown() override { Window.reset(); }

  // The failure display gives the activation back; this makes sure of it before a key is sent.
  void Reactivate()
  {
    Window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
  }

  void ClickCalculate() { QTest::mouseClick(Window->btnCalculate, Qt::LeftButton); }

  // Sent to the focused control, as a key released on the keyboard would be.
  static void ReleaseKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
  {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyRelease(focus, Qt::Key(key), modifiers);
  }

  std::vector<QString> Results() const
  {
    return {Window->edDistance->text(), Window->edAzFromDest->text(), Window->edAzFromSource->text(),
            Window->edHops->text()};
  }

  void ClearResults()
  {
    for (QLineEdit* field : {Window->edDistance, Window->edAzFromDest, Window->edAzFromSource, Window->edHops})
      field->clear();
  }

  std::unique_ptr<TCountingMain> Window;
};

inline const std::vector<QString> SampleResults = {"16,300", "315", "67", "5"};
