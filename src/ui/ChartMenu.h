#pragma once
// The chart's context menu, opened by a right click on the chart:
//   Save Chart As…     the chart as a PNG file at its size on the screen, as skyhop-cli --png
//                      draws it
//   Copy Results       the last Calculate's text report, as skyhop-cli prints it
//   Band Openings…     the last Calculate's band openings picture, in a dialog
//   Year at a Glance…  the year picture of the last Calculate's path, in a dialog
// Before the first Calculate there are no results, and only the chart can be saved. A failed
// Calculate keeps the last results here as the window keeps them. Nothing here changes the
// window's inputs, results or focus, and the menu brings no key of its own.

#include <QObject>
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "operating/PathResults.h"
#include "ui/SavePicture.h"

class QAction;
class QMenu;
class QPoint;
class TChartView;
class TMainView;

class TChartMenu : public QObject {
  Q_OBJECT

public:
  explicit TChartMenu(TChartView* chart);

  // After a Calculate that succeeded: its results, from the model's state, and the six input
  // texts as the run read them from view.
  void TakeRun(const TMainView& view);

  QMenu* Menu() const { return FMenu; }
  QAction* SaveChartAction = nullptr;
  QAction* CopyResultsAction = nullptr;
  QAction* BandOpeningsAction = nullptr;
  QAction* YearAction = nullptr;

  // Where pictures are saved (a file dialog); tests answer themselves.
  TAskFileName AskFileName = AskPngFileName;

  void SaveChart();
  void CopyResults();
  void ShowBandOpenings();
  void ShowYear();

private:
  void Popup(const QPoint& at);

  TChartView* FChart;
  QMenu* FMenu;
  std::optional<TPathResults> FResults;
  std::array<std::string, 6> FTexts;
};
