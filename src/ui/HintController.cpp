/*
 * Pops up one tool-tip label, owned by the window, for the hinted control the pointer rests on.
 * The controller filters events on each hinted control: Enter and mouse moves go to PointerOn,
 * Leave goes to PointerOff, and clicks, keys and the wheel put a showing hint away. Three
 * single-shot timers decide when a hint appears, when it goes, and whether leaving one control may
 * hand over at once to the next. FPointed, FShown and FSpent are guarded pointers, so they turn
 * null if their control is destroyed. Show and Hide keep FShown in step with the label's
 * visibility.
 */
#include "ui/HintController.h"

#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QToolTip>
#include <algorithm>

THintController::THintController(QWidget* window) : QObject(window), FWindow(window)
{
  FPopup = new QLabel(window, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
  FPopup->setAttribute(Qt::WA_ShowWithoutActivating);
  FPopup->setPalette(QToolTip::palette());
  FPopup->setForegroundRole(QPalette::ToolTipText);
  FPopup->setBackgroundRole(QPalette::ToolTipBase);
  FPopup->setAutoFillBackground(true);
  FPopup->setFrameStyle(QFrame::Box | QFrame::Plain);
  FPopup->setMargin(2);
  FPopup->setTextFormat(Qt::PlainText);
  FPopup->hide();

  FShowTimer.setSingleShot(true);
  FShowTimer.setInterval(ShowDelay);
  connect(&FShowTimer, &QTimer::timeout, this, [this] {
    if (FPointed)
      Show(FPointed);
  });
  FHideTimer.setSingleShot(true);
  FHideTimer.setInterval(HideDelay);
  connect(&FHideTimer, &QTimer::timeout, this, [this] {
    // A hint that ran its time is marked spent. Mouse moves on the same control do not call
    // PointerOn again, and Show refuses a spent control, so the hint stays away until the pointer
    // leaves and comes back.
    FSpent = FShown;
    Hide();
  });
  FGraceTimer.setSingleShot(true);
  FGraceTimer.setInterval(SwitchGrace);
}

THintController::~THintController()
{
  for (auto& [control, text] : FHints)
    control->removeEventFilter(this);
}

void THintController::SetHint(QWidget* control, const QString& text)
{
  // emplace succeeds only for a new control. A repeated SetHint therefore replaces the text
  // without a second filter or a second destroyed connection.
  if (FHints.emplace(control, text).second) {
    control->installEventFilter(this);
    // The entry must not outlive its control.
    connect(control, &QObject::destroyed, this, [this, control] { FHints.erase(control); });
  } else {
    FHints[control] = text;
  }
}

QString THintController::Hint(QWidget* control) const
{
  const auto found = FHints.find(control);
  return found == FHints.end() ? QString() : found->second;
}

QString THintController::ShownText() const { return FPopup->isVisible() ? FPopup->text() : QString(); }

void THintController::Cancel()
{
  FShowTimer.stop();
  FGraceTimer.stop();
  FPointed = nullptr;
  FSpent = nullptr;
  Hide();
}

bool THintController::eventFilter(QObject* watched, QEvent* event)
{
  // The cast holds because SetHint, which takes a QWidget, is the only place that installs this
  // filter.
  auto* control = static_cast<QWidget*>(watched);  // only widgets are watched
  switch (event->type()) {
    case QEvent::Enter:
    case QEvent::MouseMove:  // also where an Enter went missing
      if (control != FPointed)
        PointerOn(control);
      break;
    case QEvent::Leave:
      PointerOff(control);
      break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::Wheel:
      // Doing something with the control puts its hint away, as a hint would be in the way.
      FShowTimer.stop();
      if (FShown) {
        FSpent = FShown;
        Hide();
      }
      break;
    case QEvent::Hide:
      if (control == FPointed || control == FShown)
        Cancel();
      break;
    default:
      break;
  }
  return false;
}

void THintController::PointerOn(QWidget* control)
{
  FPointed = control;
  FShowTimer.stop();
  // While a hint shows, or within SwitchGrace ms after one was left, the new control's hint
  // appears at once, without ShowDelay.
  if (FShown || FGraceTimer.isActive()) {
    FGraceTimer.stop();
    Show(control);
  } else {
    FShowTimer.start();
  }
}

void THintController::PointerOff(QWidget* control)
{
  // A Leave from a control other than the pointed one is ignored, so it cannot clear the newer
  // control's state.
  if (control != FPointed)
    return;
  FPointed = nullptr;
  FSpent = nullptr;
  FShowTimer.stop();
  if (FShown) {
    Hide();
    FGraceTimer.start();
  }
}

void THintController::Show(QWidget* control)
{
  const QString text = Hint(control);
  // Hint returns empty for a control that was never given one. In each refusing case any hint on
  // screen is hidden instead.
  if (text.isEmpty() || control == FSpent || !control->isVisible()) {
    Hide();
    return;
  }
  FPopup->setFont(FWindow->font());
  FPopup->setText(text);
  FPopup->adjustSize();

  // Below the pointer, as tool tips stand, and kept on the pointer's screen.
  const QPoint cursor = QCursor::pos();
  QPoint place = cursor + QPoint(0, 20);
  if (const QScreen* screen = QGuiApplication::screenAt(cursor)) {
    const QRect area = screen->availableGeometry();
    // For example, with a 200-pixel-wide popup, a screen whose right edge is 1919 and the cursor
    // at x 1800, the popup would overrun, so x becomes 1920 - 200 = 1720. A popup that would run
    // past the bottom flips above the cursor with a 4-pixel gap.
    if (place.x() + FPopup->width() > area.right())
      place.setX(area.right() + 1 - FPopup->width());
    if (place.y() + FPopup->height() > area.bottom())
      place.setY(cursor.y() - 4 - FPopup->height());
    // The clamps to left and top come last, so a popup larger than the area keeps its top-left
    // corner visible.
    place.setX(std::max(place.x(), area.left()));
    place.setY(std::max(place.y(), area.top()));
  }
  FPopup->move(place);
  FPopup->show();
  FPopup->raise();
  FShown = control;
  FHideTimer.start();
}

void THintController::Hide()
{
  FHideTimer.stop();
  FShown = nullptr;
  FPopup->hide();
}
