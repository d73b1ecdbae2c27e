// Fonts need a QGuiApplication: one for the whole test program, made before the first test.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace {

class TGuiEnvironment : public ::testing::Environment {
public:
  void SetUp() override {
    // No display is needed: run offscreen unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
      qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QGuiApplication::instance())
      FApplication = std::make_unique<QGuiApplication>(FArgc, FArgv);
  }
  void TearDown() override { FApplication.reset(); }

private:
  int FArgc = 1;
  char FName[16] = "test_platform";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<QGuiApplication> FApplication;
};

[[maybe_unused]] ::testing::Environment* const GuiEnvironment =
    ::testing::AddGlobalTestEnvironment(new TGuiEnvironment);

}  // namespace
