#include "ui/frmMain.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QToolButton>
#include <limits>
#include <utility>
#include <vector>

#include "base/FormatSettings.h"
#include "chart/Colors.h"
#include "chart/MainChart.h"
#include "model/SampleInputs.h"
#include "model/dAvedEzuz.h"
#include "operating/CurveDescription.h"
#include "platform/SkyhopApplication.h"
#include "platform/SystemPalette.h"
#include "platform/X11Session.h"
#include "ui/ChartMenu.h"
#include "ui/ChartView.h"
#include "ui/FormFont.h"
#include "ui/HintController.h"

namespace {

constexpr int ClientWidth = 769;
constexpr int ClientHeight = 363;

const char* const ChartName = "MUF and LUF chart";
const char* const NoCurvesDescription = "No curves yet; Calculate draws the MUF and LUF for each UTC hour.";

bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TMain::TMain(QWidget* parent) : QWidget(parent)
{
  Main = this;
  BuildLayout();
  qApp->installEventFilter(this);
  FormCreate(this);
  // The first tab stop takes the focus when the window first shows, entered as by the keyboard,
  // which selects the whole text; Qt's focus for a newly active window selects nothing.
  edFlux->selectAll();
}

TMain::~TMain()
{
  qApp->removeEventFilter(this);
  if (Main == this)
    Main = nullptr;
}

void TMain::BuildLayout()
{
  setObjectName("Main");
  setWindowTitle("Skyhop HF Propagation Calculator");
  // A single fixed border: no maximise box, no resizing.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(clBtnFace));
  colours.setColor(QPalette::WindowText, ToQColor(clWindowText));
  setPalette(colours);
  setAutoFillBackground(true);

  QFont font = FormFont(logicalDpiY());
  const int textHeight = QFontMetrics(font).height();
  auto place = [textHeight](QWidget* control, int left, int top, int width, int height) {
    control->setGeometry(ScaledToTextHeight(QRect(left, top, width, height), textHeight));
  };
  setFixedSize(ScaledToTextHeight(QRect(0, 0, ClientWidth, ClientHeight), textHeight).size());

  FHints = new THintController(this);
  auto button = [&](const char* name, const char* caption, int left, int top, const char* hint) {
    auto* control = new QToolButton(this);
    control->setObjectName(name);
    control->setText(caption);  // no "&": no keyboard accelerator
    control->setToolButtonStyle(Qt::ToolButtonTextOnly);
    control->setAutoRaise(true);
    control->setFocusPolicy(Qt::NoFocus);
    place(control, left, top, 70, 22);
    FHints->SetHint(control, hint);
    control->setAccessibleName(caption);
    control->setAccessibleDescription(hint);
    return control;
  };
  auto label = [&](const char* name, const char* caption, int left, int top, int width) {
    auto* control = new QLabel(caption, this);
    control->setObjectName(name);
    control->setTextFormat(Qt::PlainText);
    control->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    place(control, left, top, width, 13);
    return control;
  };
  // spoken: what a screen reader calls the edit, from its caption and where it stands.
  auto edit = [&](const char* name, const char* spoken, int left, int top, int width, const char* hint,
                  bool readOnly = false) {
    auto* control = new QLineEdit(this);
    control->setObjectName(name);
    control->setMaxLength(std::numeric_limits<int>::max());  // any text, however long
    control->setReadOnly(readOnly);
    place(control, left, top, width, 21);
    FHints->SetHint(control, hint);
    control->setAccessibleName(spoken);
    control->setAccessibleDescription(hint);
    return control;
  };

  // Creation order, which is also the overlap order and, for the edits, the tab order.
  btnCalculate = button("btnCalculate", "Calculate", 640, 285, "Click to begin calculations");
  btnClose = button("btnClose", "Close", 640, 317, "Click to exit the program");
  Label1 = label("Label1", "Longitude", 181, 270, 47);
  Label2 = label("Label2", "Latitude", 260, 270, 39);
  Label3 = label("Label3", "Solar Flux", 9, 290, 47);
  Label4 = label("Label4", "Source", 137, 290, 33);
  Label5 = label("Label5", "Destination", 116, 322, 54);
  Label6 = label("Label6", "From Destination", 321, 322, 81);
  Label7 = label("Label7", "From Source", 343, 290, 60);
  Label8 = label("Label8", "Azimuth ", 416, 270, 41);
  Label9 = label("Label9", "Distance", 480, 290, 41);
  Label10 = label("Label10", "Hops", 497, 322, 24);
  Label11 = label("Label11", "Month", 25, 322, 30);
  edFlux = edit("edFlux", "Solar flux", 62, 286, 41, "Enter the Solar Flux");
  Chart1 = new TChartView(this);
  Chart1->setObjectName("Chart1");
  place(Chart1, 10, 11, MainChartWidth, MainChartHeight);
  // The layout's own hint named the colours the wrong way round.
  FHints->SetHint(Chart1, "Blue line: MUF. Red line: LUF.");
  Chart1->setAccessibleName(ChartName);
  Chart1->setAccessibleDescription(NoCurvesDescription);
  FChartMenu = new TChartMenu(Chart1);
  Series2 = &Chart1->Chart().Series2;
  Series1 = &Chart1->Chart().Series1;
  edHops = edit("edHops", "Hops", 527, 318, 57, "Number of hops in the path", true);
  edDistance = edit("edDistance", "Distance", 527, 286, 57, "Path distance, km", true);
  edAzFromDest = edit("edAzFromDest", "Azimuth from destination", 409, 318, 57,
                      "Great circle azimuth, true, from destination toward source", true);
  edAzFromSource = edit("edAzFromSource", "Azimuth from source", 409, 286, 57,
                        "Great circle azimuth, true, from source toward destination", true);
  edLatDest = edit("edLatDest", "Destination latitude", 252, 318, 57,
                   "Enter destination latitude, -90 to 90, north positive, south negative");
  edLatSource = edit("edLatSource", "Source latitude", 252, 286, 57,
                     "Enter source latitude, -90 to 90, north positive, south negative");
  edLongDest = edit("edLongDest", "Destination longitude", 176, 318, 57,
                    "Enter destination longitude, -180 to 180, west positive, east negative");
  edLongSource = edit("edLongSource", "Source longitude", 176, 286, 57,
                      "Enter source longitude, -180 to 180, west positive, east negative");
  edMonth = edit("edMonth", "Month", 62, 318, 41, "Enter the Month, 1 to 12");

  connect(btnCalculate, &QToolButton::clicked, this, [this] { btnCalculateClick(btnCalculate); });
  connect(btnClose, &QToolButton::clicked, this, [this] { btnCloseClick(btnClose); });

  QWidget* const tabOrder[] = {edFlux,         edHops,    edDistance,  edAzFromDest, edAzFromSource,
                               edLatDest,      edLatSource, edLongDest, edLongSource, edMonth};
  for (std::size_t i = 1; i < std::size(tabOrder); ++i)
    setTabOrder(tabOrder[i - 1], tabOrder[i]);

  if (IsStandInFont(font)) {
    std::vector<std::pair<QString, int>> captions;
    for (QLabel* control : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9, Label10, Label11})
      captions.emplace_back(control->text(), control->width());
    font = NarrowedToFit(font, captions);
  }
  setFont(font);
}

void TMain::FormCreate(QObject*)
{
  edLongSource->setText(QString::fromStdString(SampleInputText(TInputField::LongSource)));
  edLatSource->setText(QString::fromStdString(SampleInputText(TInputField::LatSource)));
  edLongDest->setText(QString::fromStdString(SampleInputText(TInputField::LongDest)));
  edLatDest->setText(QString::fromStdString(SampleInputText(TInputField::LatDest)));
  edFlux->setText(QString::fromStdString(SampleInputText(TInputField::Flux)));
  edMonth->setText(QString::fromStdString(SampleInputText(TInputField::Month)));
}

void TMain::FormKeyUp(QObject* sender, int& key, Qt::KeyboardModifiers)
{
  if (IsEnter(key))
    btnCalculateClick(sender);
}

void TMain::btnCalculateClick(QObject*)
{
  Main = this;
  RunShowingFailure([this] {
    RunCalculation();
    FChartMenu->TakeRun(*this);
  });
}

void TMain::btnCloseClick(QObject*) { close(); }

std::string TMain::InputText(TInputField field) const
{
  const QLineEdit* source = nullptr;
  switch (field) {
    case TInputField::LatDest: source = edLatDest; break;
    case TInputField::LongDest: source = edLongDest; break;
    case TInputField::LatSource: source = edLatSource; break;
    case TInputField::LongSource: source = edLongSource; break;
    case TInputField::Flux: source = edFlux; break;
    case TInputField::Month: source = edMonth; break;
  }
  return source ? source->text().toStdString() : std::string();
}

void TMain::PlotCurves(THourValues muf, THourValues luf)
{
  PlotHourCurves(Chart1->Chart(), muf, luf);
  Chart1->setAccessibleDescription(QString::fromStdString(CurvesDescription(muf, luf, FormatSettings)));
}

void TMain::SetResultText(TResultField field, const std::string& text)
{
  QLineEdit* target = nullptr;
  switch (field) {
    case TResultField::Distance: target = edDistance; break;
    case TResultField::AzFromDest: target = edAzFromDest; break;
    case TResultField::AzFromSource: target = edAzFromSource; break;
    case TResultField::Hops: target = edHops; break;
  }
  if (target)
    target->setText(QString::fromStdString(text));
}

bool TMain::eventFilter(QObject* watched, QEvent* event)
{
  const QEvent::Type type = event->type();
  // Each key event passes here twice, for the QWindow and then for the widget: only the
  // widget's pass counts.
  if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWidgetType())
    return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->isAutoRepeat())
    return false;
  QWidget* const receiverWindow = static_cast<QWidget*>(watched)->window();

  // A failure box closes on the press of Enter, and the release then comes to this window: run
  // again, an unchanged input would fail again and bring the box back for ever. A menu item
  // chosen with Enter is as much another window's key. So the one release that follows an
  // Enter pressed in another window is passed over.
  if (IsEnter(key->key())) {
    if (type == QEvent::KeyPress) {
      FSkipEnterRelease = receiverWindow != this;
      return false;
    }
    if (FSkipEnterRelease) {
      FSkipEnterRelease = false;
      return false;
    }
  }

  if (type == QEvent::KeyRelease && receiverWindow == this && isActiveWindow()) {
    int code = key->key();
    FormKeyUp(watched, code, key->modifiers());
  }
  return false;  // the key goes on to the focused control
}

void TMain::showEvent(QShowEvent* event)
{
  // The outer frame centred on the primary screen the first time; after that the window stays
  // where it is. A window manager's frame is known only once the window maps, so the manager is
  // asked beforehand: placed then, the window never jumps.
  if (!FPlaced && !event->spontaneous()) {
    FPlaced = true;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
      const QRect area = screen->geometry();
      const QMargins frame = ExpectedFrameMargins(*this);
      const QSize outer = size().grownBy(frame);
      const QPoint client(area.x() + (area.width() - outer.width()) / 2 + frame.left(),
                          area.y() + (area.height() - outer.height()) / 2 + frame.top());
      setGeometry(QRect(client, size()));
    }
  }
  QWidget::showEvent(event);
}

void TMain::changeEvent(QEvent* event)
{
  if (event->type() == QEvent::ActivationChange && !isActiveWindow())
    FHints->Cancel();
  QWidget::changeEvent(event);
}
