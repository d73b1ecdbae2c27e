#pragma once
// The main window. How one Calculate runs through it:
//   a click on Calculate, or Enter released anywhere in the window, calls btnCalculateClick,
//   which runs RunCalculation (model/dAvedEzuz). That fetches the six input texts through
//   InputText as it converts them, resets and runs the model, and hands the results back here:
//   PlotCurves refills the chart's two series and SetResultText writes the four read-only
//   fields. The series only mark the chart out of date; Qt's next paint of Chart1 draws it.
//   Last, the chart's menu (ChartMenu) takes the run's results and the texts it read.
//   A failure is not caught here: it leaves the handler, the application's notify shows it in
//   the failure box, and the window keeps the previous run's results and curves.

#include <QWidget>
#include <string>

#include "model/MainView.h"

class QLabel;
class QLineEdit;
class QToolButton;
class TChartMenu;
class TChartView;
class THintController;
class TLineSeries;

class TMain : public QWidget, public TMainView {
  Q_OBJECT

public:
  // Sets Main, builds the layout, then runs FormCreate.
  explicit TMain(QWidget* parent = nullptr);
  ~TMain() override;

  // The controls, in the layout's declaration order; the window owns them all.
  QLineEdit* edFlux = nullptr;
  QToolButton* btnCalculate = nullptr;
  TChartView* Chart1 = nullptr;
  TLineSeries* Series2 = nullptr;  // "LUF", red: the chart's first series
  TLineSeries* Series1 = nullptr;  // "MUF", blue
  QToolButton* btnClose = nullptr;
  QLineEdit* edHops = nullptr;
  QLineEdit* edDistance = nullptr;
  QLineEdit* edAzFromDest = nullptr;
  QLineEdit* edAzFromSource = nullptr;
  QLineEdit* edLatDest = nullptr;
  QLineEdit* edLatSource = nullptr;
  QLineEdit* edLongDest = nullptr;
  QLineEdit* edLongSource = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  QLabel* Label10 = nullptr;
  QLabel* Label11 = nullptr;
  QLineEdit* edMonth = nullptr;

  // The sample inputs; nothing is calculated.
  void FormCreate(QObject* sender);
  // Every key release in the window comes here first; Enter runs the Calculate command.
  void FormKeyUp(QObject* sender, int& key, Qt::KeyboardModifiers shift);
  void btnCalculateClick(QObject* sender);
  void btnCloseClick(QObject* sender);

  std::string InputText(TInputField field) const override;
  void PlotCurves(THourValues muf, THourValues luf) override;
  void SetResultText(TResultField field, const std::string& text) override;

  THintController& Hints() { return *FHints; }
  TChartMenu& ChartMenu() { return *FChartMenu; }

protected:
  // Installed on the application, so that key releases are seen before the focused edit
  // takes them.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

private:
  void BuildLayout();

  THintController* FHints = nullptr;
  TChartMenu* FChartMenu = nullptr;
  bool FPlaced = false;
  bool FSkipEnterRelease = false;
};
