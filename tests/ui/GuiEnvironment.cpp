// The window runs under the real application object, whose notify shows the failures that leave
// the window's handlers: one for the whole test program, made as the program's start makes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "base/FormatSettings.h"
#include "chart/ChartFontObject.h"
#include "platform/SkyhopApplication.h"
#include "platform/SystemPalette.h"

namespace {

class TGuiEnvironment : public ::testing::Environment {
public:
  void SetUp() override
  {
    // No display is needed: run offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance()) {
      FApplication = std::make_unique<TSkyhopApplication>(FArgc, FArgv);
      UseLightFusionStyle();
      // The expected texts and pixels use the default separators and chart font whatever locale
      // the tests start in.
      FormatSettings = TFormatSettings{};
      ChartFontLocale = TChartFontLocale{};
    }
  }
  void TearDown() override { FApplication.reset(); }

private:
  int FArgc = 1;
  char FName[32] = "./tests/TEST_ui.bin";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<TSkyhopApplication> FApplication;
};

[[maybe_unused]] ::testing::Environment* const GuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new TGuiEnvironment);

}  // namespace
