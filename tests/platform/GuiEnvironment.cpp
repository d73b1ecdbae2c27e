// Fonts, widgets and message boxes need an application object: one for the whole test program,
// the real one, made before the first test.
#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

#include "base/FormatSettings.h"
#include "chart/ChartFontObject.h"
#include "platform/SkyhopApplication.h"

namespace {

class TGuiEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    // No display is needed: run offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance()) {
      FApplication = std::make_unique<TSkyhopApplication>(FArgc, FArgv);
      // The tests expect the default separators and chart font whatever locale they are started in.
      FormatSettings = TFormatSettings{};
      ChartFontLocale = TChartFontLocale{};
    }
  }
  void TearDown() override { FApplication.reset(); }

private:
  int FArgc = 1;
  char FName[32] = "./tests/TEST_platform.bin";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<TSkyhopApplication> FApplication;
};

[[maybe_unused]] ::testing::Environment* const GuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new TGuiEnvironment);

}  // namespace
