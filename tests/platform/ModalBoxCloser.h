#pragma once
// Message boxes are modal and wait for the user: while a test calls something that opens one,
// this notes what each box shows and closes it with the Return key, as a user would.

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>
#include <vector>

struct TSeenBox {
  QString Caption;
  QString Text;
  QMessageBox::Icon Icon = QMessageBox::NoIcon;
  Qt::TextFormat Format = Qt::AutoText;
  std::vector<QMessageBox::StandardButton> Buttons;
  QWidget* Owner = nullptr;
  bool Modal = false;
};

class TModalBoxCloser {
public:
  // whileFirstOpen runs once, while the first box is open; the box is closed a moment later.
  explicit TModalBoxCloser(std::function<void()> whileFirstOpen = {}) : FWhileFirstOpen(std::move(whileFirstOpen)) {
    FTimer.setInterval(10);
    QObject::connect(&FTimer, &QTimer::timeout, [this] { Look(); });
    FTimer.start();
  }

  const std::vector<TSeenBox>& Boxes() const { return FBoxes; }
  // A box ignored the key and had to be rejected.
  bool Forced() const { return FForced; }

private:
  void Look() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box)
      return;
    if (!FOpen.contains(box)) {
      FOpen.removeAll(nullptr);
      FOpen.append(box);
      FBoxes.push_back(Describe(*box));
      FTicksOnBox = 0;
      if (FBoxes.size() == 1 && FWhileFirstOpen) {
        FWhileFirstOpen();
        return;
      }
    }
    if (++FTicksOnBox > 100) {  // a second: the key did not work, and the test must not hang
      FForced = true;
      box->reject();
      return;
    }
    QTest::keyClick(box, Qt::Key_Return);
  }

  static TSeenBox Describe(const QMessageBox& box) {
    TSeenBox seen{box.windowTitle(), box.text(), box.icon(), box.textFormat(), {}, box.parentWidget(),
                  box.windowModality() != Qt::NonModal};
    for (QAbstractButton* button : box.buttons())
      seen.Buttons.push_back(box.standardButton(button));
    return seen;
  }

  std::function<void()> FWhileFirstOpen;
  QTimer FTimer;
  // Boxes still open that were seen already; a closed box's pointer turns null, so a new box at
  // the same address counts as new.
  QList<QPointer<QMessageBox>> FOpen;
  std::vector<TSeenBox> FBoxes;
  int FTicksOnBox = 0;
  bool FForced = false;
};
