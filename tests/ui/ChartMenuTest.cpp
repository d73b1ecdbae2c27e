// The chart's context menu and its picture dialogs, checked against what skyhop-cli writes for
// the same inputs.

#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "ui/ChartMenu.h"
#include "ui/ChartView.h"
#include "ui/PictureDialog.h"

namespace {

// skyhop-cli's standard output for these arguments, in the C locale as the window's tests run.
QByteArray RunCli(const QStringList& arguments)
{
  QProcess cli;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("LC_ALL", "C");
  cli.setProcessEnvironment(environment);
  cli.start(SKYHOP_CLI_PATH, arguments);
  // Only against a hung program: a run takes a fraction of a second.
  EXPECT_TRUE(cli.waitForFinished(60000));
  EXPECT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
  return cli.readAllStandardOutput();
}

QByteArray ReadBytes(const QString& path)
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString SizeOption(QSize size) { return QString("%1x%2").arg(size.width()).arg(size.height()); }

void SaveScreenshot(QWidget& widget, const char* fileName)
{
  const QString path = QString(SKYHOP_BUILD_DIR) + "/" + fileName;
  EXPECT_TRUE(widget.grab().save(path)) << path.toStdString();
}

// London to Tokyo in June, as the window's fields and as skyhop-cli's options.
const std::vector<std::pair<QString, QString>> TokyoTexts = {
    {"edLatSource", "51.5"}, {"edLongSource", "0.1"}, {"edLatDest", "35.7"},
    {"edLongDest", "-139.7"}, {"edFlux", "150"},      {"edMonth", "6"}};
const QStringList TokyoOptions = {"--source-lat", "51.5",   "--source-lon", "0.1", "--dest-lat", "35.7",
                                  "--dest-lon",   "-139.7", "--flux",       "150", "--month",    "6"};

class ChartMenuTest : public MainWindowTest {
protected:
  void SetUp() override
  {
    MainWindowTest::SetUp();
    // Every picture saved goes to this folder, named as the menu suggests; each question is noted.
    Menu().AskFileName = [this](QWidget* parent, const QString& suggested) {
      Asked.push_back({parent, suggested});
      return Answer.isNull() ? Folder.filePath(suggested) : Answer;
    };
  }

  TChartMenu& Menu() { return Window->ChartMenu(); }

  // A right click on the chart, through the window system as the pointer's would come; the
  // pop-up it opened, or null.
  QMenu* RightClickChart()
  {
    const QPoint centre = Window->Chart1->mapTo(Window.get(), Window->Chart1->rect().center());
    QTest::mouseClick(Window->windowHandle(), Qt::RightButton, {}, centre);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
  }

  std::vector<bool> EnabledItems()
  {
    std::vector<bool> enabled;
    for (QAction* action : Menu().Menu()->actions())
      enabled.push_back(action->isEnabled());
    return enabled;
  }

  void TypeTokyo()
  {
    for (const auto& [name, text] : TokyoTexts)
      Window->findChild<QLineEdit*>(name)->setText(text);
  }

  std::vector<QString> Inputs() const
  {
    std::vector<QString> texts;
    for (const auto& [name, text] : TokyoTexts)
      texts.push_back(Window->findChild<QLineEdit*>(name)->text());
    return texts;
  }

  QTemporaryDir Folder;
  QString Answer;  // null: a file in Folder
  struct TQuestion {
    QWidget* Parent;
    QString Suggested;
  };
  std::vector<TQuestion> Asked;
};

TEST_F(ChartMenuTest, RightClickOpensTheMenuWithTheWindowsLooks)
{
  ClickCalculate();  // the items as a person sees them after a run, for the screenshot
  QWidget* focus = QApplication::focusWidget();
  QMenu* menu = RightClickChart();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu, Menu().Menu());
  QStringList captions;
  for (QAction* action : menu->actions()) {
    captions << action->text();
    EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
  }
  EXPECT_EQ(captions,
            QStringList({"Save Chart As\u2026", "Copy Results", "Band Openings\u2026", "Year at a Glance\u2026"}));
  EXPECT_EQ(menu->font(), Window->font());
  EXPECT_EQ(menu->palette().color(QPalette::Window), Window->palette().color(QPalette::Window));
  EXPECT_EQ(menu->palette().color(QPalette::WindowText), Window->palette().color(QPalette::WindowText));
  EXPECT_TRUE(Window->isActiveWindow());
  SaveScreenshot(*menu, "chart-menu.png");

  QTest::keyClick(menu, Qt::Key_Escape);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), focus);
}

TEST_F(ChartMenuTest, OnlyAGoodCalculateEnablesTheResultsItems)
{
  const std::vector<bool> chartOnly = {true, false, false, false}, all = {true, true, true, true};
  EXPECT_EQ(EnabledItems(), chartOnly);

  TBoxWatcher watcher;
  Window->edMonth->setText("2.0");
  ClickCalculate();
  ASSERT_EQ(watcher.Boxes().size(), 1u);
  EXPECT_EQ(EnabledItems(), chartOnly);

  Window->edMonth->setText("2");
  ClickCalculate();
  EXPECT_EQ(EnabledItems(), all);
  Menu().CopyResultsAction->trigger();
  const QString report = QGuiApplication::clipboard()->text();

  // A failed run leaves the last good one's results, here as in the window.
  Window->edMonth->setText("x");
  ClickCalculate();
  ASSERT_EQ(watcher.Boxes().size(), 2u);
  EXPECT_EQ(EnabledItems(), all);
  QGuiApplication::clipboard()->clear();
  Menu().CopyResultsAction->trigger();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), report);
  EXPECT_FALSE(watcher.Forced());
}

TEST_F(ChartMenuTest, CopyResultsIsTheCommandLinesReportOfTheLastCalculate)
{
  TypeTokyo();
  ClickCalculate();
  // Texts changed since do not count: the report is of the run.
  Window->edFlux->setText("160");
  const std::vector<QString> inputs = Inputs(), results = Results();
  QWidget* focus = QApplication::focusWidget();

  Menu().CopyResultsAction->trigger();
  const QByteArray cli = RunCli(TokyoOptions);
  ASSERT_TRUE(cli.startsWith("Distance, km              9,549\n")) << cli.toStdString();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toUtf8(), cli);

  EXPECT_EQ(Inputs(), inputs);
  EXPECT_EQ(Results(), results);
  EXPECT_EQ(QApplication::focusWidget(), focus);
  EXPECT_EQ(Window->Plots, 1);
}

TEST_F(ChartMenuTest, SaveChartAsWritesTheCommandLinesPicture)
{
  const QString path = Folder.filePath("skyhop-chart.png");
  // Before any run: the empty chart, at the chart's size.
  Menu().SaveChartAction->trigger();
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0].Parent, Window.get());
  EXPECT_EQ(Asked[0].Suggested, "skyhop-chart.png");
  QImage empty;
  ASSERT_TRUE(empty.loadFromData(ReadBytes(path), "PNG"));
  EXPECT_EQ(empty.size(), Window->Chart1->size());

  TypeTokyo();
  ClickCalculate();
  Menu().SaveChartAction->trigger();
  const QString cliPath = Folder.filePath("cli.png");
  RunCli(TokyoOptions + QStringList{"--png", cliPath, "--size", SizeOption(Window->Chart1->size())});
  const QByteArray cli = ReadBytes(cliPath);
  ASSERT_FALSE(cli.isEmpty());
  EXPECT_EQ(ReadBytes(path), cli);
  // What the window shows is that picture, pixel for pixel, though skyhop-cli draws it without Qt.
  QImage fromCli;
  ASSERT_TRUE(fromCli.loadFromData(cli, "PNG"));
  EXPECT_EQ(Window->Chart1->grab().toImage().convertToFormat(QImage::Format_RGB32),
            fromCli.convertToFormat(QImage::Format_RGB32));
  // Written whole under another name first: nothing else is left in the folder.
  EXPECT_EQ(QDir(Folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"cli.png", "skyhop-chart.png"}));
}

TEST_F(ChartMenuTest, ASaveCancelledOrFailedChangesNothing)
{
  ClickCalculate();
  const QString kept = Folder.filePath("kept.png");
  QFile(kept).open(QIODevice::WriteOnly);
  const std::vector<QString> results = Results();
  TBoxWatcher watcher;
  struct TCase {
    QString Answer;
    QString Message;  // empty: no box
  };
  const TCase cases[] = {
      {"", ""},  // cancelled
      {Folder.filePath("missing/chart.png"),
       "Cannot write '" + Folder.filePath("missing/chart.png") + "': cannot create a file in '" +
           Folder.filePath("missing") + "': No such file or directory."},
      {Folder.path(), "Cannot write '" + Folder.path() + "': Is a directory."},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Answer.toStdString());
    const std::size_t boxes = watcher.Boxes().size();
    Answer = c.Answer;
    Menu().SaveChartAction->trigger();
    if (c.Message.isEmpty()) {
      EXPECT_EQ(watcher.Boxes().size(), boxes);
    } else {
      ASSERT_EQ(watcher.Boxes().size(), boxes + 1);
      EXPECT_EQ(watcher.Boxes().back().Text, c.Message);
      EXPECT_EQ(watcher.Boxes().back().Owner, Window.get());
    }
    EXPECT_EQ(QDir(Folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"kept.png"});
    EXPECT_EQ(Results(), results);
    EXPECT_EQ(Window->Plots, 1);
  }
  EXPECT_FALSE(watcher.Forced());
}

TEST_F(ChartMenuTest, DialogsShowTheirPicturesSaveThemAndCloseWithEscape)
{
  struct TCase {
    QAction* Action;
    QString Title;
    QString Suggested;
    QString CliOption;
    QSize FullSize;
    const char* Screenshot;
  };
  TypeTokyo();
  ClickCalculate();
  const TCase cases[] = {
      {Menu().BandOpeningsAction, "Band Openings", "skyhop-bands.png", "--bands-png", {900, 360},
       "band-openings-dialog.png"},
      {Menu().YearAction, "Year at a Glance", "skyhop-year.png", "--year-png", {900, 420}, "year-dialog.png"},
  };
  // What the dialogs must leave as it was; the year is of the texts the run read.
  Window->edFlux->setText("160");
  const std::vector<QString> inputs = Inputs(), results = Results();
  const TPoints muf = Points(*Window->Series1);
  QWidget* focus = QApplication::focusWidget();

  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Title.toStdString());
    c.Action->trigger();
    QPointer<TPictureDialog> dialog = qobject_cast<TPictureDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    // The window system hands the dialog the keyboard a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == dialog; }));
    EXPECT_EQ(dialog->windowTitle(), c.Title);
    EXPECT_EQ(dialog->parentWidget(), Window.get());
    EXPECT_EQ(dialog->font(), Window->font());
    EXPECT_EQ(dialog->palette().color(QPalette::Window), Window->palette().color(QPalette::Window));
    EXPECT_EQ(dialog->SaveButton->text(), "Save");
    EXPECT_EQ(dialog->CloseButton->text(), "Close");
    const QImage picture = dialog->Picture();
    EXPECT_EQ(picture.size(), PictureSizeInRoom(c.FullSize, dialog->screen()->availableGeometry().size()));
    EXPECT_EQ(dialog->PictureLabel->pixmap().toImage().convertToFormat(picture.format()), picture);
    SaveScreenshot(*dialog, c.Screenshot);

    // Save writes what skyhop-cli writes for the same path, at the size shown.
    dialog->SaveButton->click();
    ASSERT_FALSE(Asked.empty());
    EXPECT_EQ(Asked.back().Parent, dialog.data());
    EXPECT_EQ(Asked.back().Suggested, c.Suggested);
    const QString cliPath = Folder.filePath("cli.png");
    RunCli(TokyoOptions + QStringList{c.CliOption, cliPath, "--size", SizeOption(picture.size())});
    const QByteArray cli = ReadBytes(cliPath);
    ASSERT_FALSE(cli.isEmpty());
    EXPECT_EQ(ReadBytes(Folder.filePath(c.Suggested)), cli);

    // Enter in the dialog is no Calculate, nor does it close the dialog.
    QWidget* inDialog = QApplication::focusWidget();
    ASSERT_NE(inDialog, nullptr);
    EXPECT_EQ(inDialog->window(), dialog.data());
    QTest::keyPress(inDialog, Qt::Key_Return);
    QTest::keyRelease(inDialog, Qt::Key_Return);
    EXPECT_EQ(Window->Plots, 1);
    EXPECT_TRUE(dialog->isVisible());

    QTest::keyClick(inDialog, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == Window.get(); }));
    EXPECT_EQ(QApplication::focusWidget(), focus);
    EXPECT_EQ(Inputs(), inputs);
    EXPECT_EQ(Results(), results);
    EXPECT_EQ(Points(*Window->Series1), muf);
  }
  // And Enter in the window runs Calculate as ever.
  ReleaseKey(Qt::Key_Return);
  EXPECT_EQ(Window->Plots, 2);
}

// Enter pressed on a menu item runs it and closes the menu; its release then comes to the window.
TEST_F(ChartMenuTest, EnterThatChoosesAnItemDoesNotRunCalculate)
{
  ClickCalculate();
  QGuiApplication::clipboard()->clear();
  TBoxWatcher watcher;
  QMenu* menu = RightClickChart();
  ASSERT_NE(menu, nullptr);
  menu->setActiveAction(Menu().CopyResultsAction);
  QTest::keyPress(menu, Qt::Key_Return);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  ReleaseKey(Qt::Key_Return);
  EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("Distance, km"));
  EXPECT_EQ(Window->Plots, 1);
  EXPECT_TRUE(watcher.Boxes().empty());

  // The next Enter in the window is the window's own.
  QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return);
  ReleaseKey(Qt::Key_Return);
  EXPECT_EQ(Window->Plots, 2);
}

TEST_F(ChartMenuTest, LeftClickOnTheChartChangesNothing)
{
  ClickCalculate();
  const std::vector<QString> results = Results();
  const TPoints muf = Points(*Window->Series1);
  QWidget* focus = QApplication::focusWidget();
  QTest::mouseClick(Window->Chart1, Qt::LeftButton, {}, Window->Chart1->rect().center());
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), focus);
  EXPECT_EQ(Results(), results);
  EXPECT_EQ(Points(*Window->Series1), muf);
  EXPECT_EQ(Window->Plots, 1);
}

TEST(PictureDialog, APictureShrinksInProportionToFitTheRoom)
{
  const struct {
    QSize Room;
    QSize Shown;
  } cases[] = {
      {{1280, 1024}, {900, 360}},  // room enough
      {{980, 500}, {900, 360}},    // just
      {{800, 600}, {720, 288}},    // narrower
      {{1280, 400}, {650, 260}},   // lower
      {{100, 100}, {100, 80}},     // never below the least picture
  };
  for (const auto& c : cases)
    EXPECT_EQ(PictureSizeInRoom({900, 360}, c.Room), c.Shown) << c.Room.width() << "x" << c.Room.height();
}

}  // namespace
