/*
 * A chart's right-click menu: save the chart as a picture, copy the results as text, and open
 * band-opening and year pictures. TakeRun stores a run's six input texts and its results and
 * enables the three items that need them. Until then only Save Chart As works, painting the chart
 * without Muf and Luf. Each command runs inside RunShowingFailure, and the pop-up takes the
 * window's palette and font each time it opens.
 */
#include "ui/ChartMenu.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <functional>
#include <sstream>

#include "base/FormatSettings.h"
#include "chart/MainChart.h"
#include "model/MainView.h"
#include "operating/BandChart.h"
#include "operating/BandOpenings.h"
#include "operating/PathReport.h"
#include "operating/YearChart.h"
#include "operating/YearTable.h"
#include "platform/ImageDevice.h"
#include "platform/PicturePng.h"
#include "platform/SkyhopApplication.h"
#include "ui/ChartView.h"
#include "ui/PictureDialog.h"

namespace {

// A dialog with the picture that draw makes at its size, sized to fit the window's screen.
void ShowPicture(QWidget* window, const QString& title, QSize size,
                 const std::function<void(TDrawingDevice&, int, int)>& draw, const TAskFileName& ask,
                 const QString& suggestedName)
{
  // Without a screen the requested size stays as given.
  if (const QScreen* screen = window->screen())
    size = PictureSizeInRoom(size, screen->availableGeometry().size());
  // The picture is painted at the final, fitted size, so draw gets the same width and height as
  // the image the dialog shows.
  const QImage picture = QImageOf(
      PaintedImage(size.width(), size.height(), [&](TDrawingDevice& device) { draw(device, size.width(), size.height()); }));
  // The dialog belongs to window; open() does not block, so this returns while the dialog stays
  // up.
  auto* dialog = new TPictureDialog(window, title, picture, ask, suggestedName);
  dialog->open();
  dialog->activateWindow();
}

}  // namespace

// The menu and this object are both children of chart, so both go when the chart does.
TChartMenu::TChartMenu(TChartView* chart) : QObject(chart), FChart(chart), FMenu(new QMenu(chart))
{
  FMenu->setObjectName("ChartMenu");
  // Captions without "&" and no shortcuts: the menu adds no key to the window.
  const auto item = [this](const char* caption, void (TChartMenu::*command)()) {
    QAction* action = FMenu->addAction(QString::fromUtf8(caption));
    // The member pointer is captured by value, so each trigger runs the right command through
    // RunShowingFailure.
    connect(action, &QAction::triggered, this, [this, command] { RunShowingFailure([&] { (this->*command)(); }); });
    return action;
  };
  SaveChartAction = item("Save Chart As\u2026", &TChartMenu::SaveChart);
  CopyResultsAction = item("Copy Results", &TChartMenu::CopyResults);
  BandOpeningsAction = item("Band Openings\u2026", &TChartMenu::ShowBandOpenings);
  YearAction = item("Year at a Glance\u2026", &TChartMenu::ShowYear);
  for (QAction* action : {CopyResultsAction, BandOpeningsAction, YearAction})
    action->setEnabled(false);

  // With CustomContextMenu the chart emits its request with a position in its own coordinates,
  // which Popup maps to global.
  chart->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(chart, &QWidget::customContextMenuRequested, this, &TChartMenu::Popup);
}

void TChartMenu::TakeRun(const TMainView& view)
{
  // Copies the six input fields in TInputField's order; ShowYear later reruns the model from these
  // texts.
  for (int i = 0; i < 6; ++i)
    FTexts[i] = view.InputText(static_cast<TInputField>(i));
  FResults = RunResults(FTexts[static_cast<int>(TInputField::Flux)]);
  for (QAction* action : {CopyResultsAction, BandOpeningsAction, YearAction})
    action->setEnabled(true);
}

void TChartMenu::Popup(const QPoint& at)
{
  // A pop-up is a window of its own: it takes the window's looks only when told.
  const QWidget* window = FChart->window();
  FMenu->setPalette(window->palette());
  FMenu->setFont(window->font());
  FMenu->popup(FChart->mapToGlobal(at));
}

// The saved picture has the chart widget's current size, not the screen-fitted size the dialogs
// use.
void TChartMenu::SaveChart()
{
  const QSize size = FChart->size();
  const QImage picture = QImageOf(PaintedImage(size.width(), size.height(), [&](TDrawingDevice& device) {
    if (FResults)
      PaintMainChart(device, size.width(), size.height(), FResults->Muf, FResults->Luf);
    else
      PaintMainChart(device, size.width(), size.height());
  }));
  SavePicture(FChart->window(), picture, AskFileName, "skyhop-chart.png");
}

void TChartMenu::CopyResults()
{
  // The action is disabled before a run; this check also covers a trigger without results.
  if (!FResults)
    return;
  std::ostringstream report;
  WriteReport(report, *FResults, TOutputFormat::Text, FormatSettings);
  QGuiApplication::clipboard()->setText(QString::fromStdString(report.str()));
}

void TChartMenu::ShowBandOpenings()
{
  if (!FResults)
    return;
  // Openings come from the stored Muf and Luf over the amateur bands.
  const TBandOpenings openings = ComputeBandOpenings(FResults->Muf, FResults->Luf, AmateurBands());
  const std::vector<std::string> titles = BandTitles(*FResults, FormatSettings);
  ShowPicture(
      FChart->window(), "Band Openings", {BandPictureWidth, BandPictureHeight},
      [&](TDrawingDevice& device, int width, int height) {
        DrawBandChart(device, width, height, openings, titles, FormatSettings);
      },
      AskFileName, "skyhop-bands.png");
}

void TChartMenu::ShowYear()
{
  if (!FResults)
    return;
  // Twelve runs of the model: one that fails shows its failure, and no dialog opens.
  const TYearTable year = ComputeYearTable(FTexts);
  // The year chart draws only the year's Muf, with captions taken from the stored results.
  const TYearCaptions captions = YearCaptions(*FResults, FormatSettings);
  ShowPicture(
      FChart->window(), "Year at a Glance", {YearPictureWidth, YearPictureHeight},
      [&](TDrawingDevice& device, int width, int height) {
        DrawYearChart(device, width, height, year.Muf, captions, FormatSettings);
      },
      AskFileName, "skyhop-year.png");
}
