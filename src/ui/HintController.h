#pragma once
// The window's hints: a control's hint pops up once the pointer has rested on it for ShowDelay
// and goes after HideDelay; while one shows, the pointer moving onto another hinted control
// shows that one's at once. Qt's own tool tips have other delays, so the timing is kept here.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <map>

class QLabel;
class QWidget;

class THintController : public QObject {
  Q_OBJECT

public:
  static constexpr int ShowDelay = 500;  // ms
  static constexpr int HideDelay = 2500;
  // Crossing the gap between two controls takes a moment; the hint showing counts as showing
  // for that long after the pointer left its control.
  static constexpr int SwitchGrace = 100;

  // The pop-up belongs to window and is drawn in its font.
  explicit THintController(QWidget* window);
  ~THintController() override;

  void SetHint(QWidget* control, const QString& text);
  QString Hint(QWidget* control) const;

  // The text of the hint on the screen, empty when none shows.
  QString ShownText() const;
  // Hides the hint and forgets the pointer (the window lost the user's attention).
  void Cancel();

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void PointerOn(QWidget* control);
  void PointerOff(QWidget* control);
  void Show(QWidget* control);
  void Hide();

  QWidget* FWindow;
  QLabel* FPopup;  // a tool-tip window owned by FWindow
  std::map<QWidget*, QString> FHints;
  QPointer<QWidget> FPointed;  // the hinted control under the pointer
  QPointer<QWidget> FShown;    // whose hint shows
  // The pointer's control whose hint has shown its time: not shown again until the pointer
  // leaves it and comes back.
  QPointer<QWidget> FSpent;
  QTimer FShowTimer;
  QTimer FHideTimer;
  QTimer FGraceTimer;  // runs while a hint just left behind may hand over to the next
};
