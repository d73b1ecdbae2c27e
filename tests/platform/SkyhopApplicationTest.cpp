#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "ModalBoxCloser.h"
#include "ScopedEnvironment.h"
#include "base/Exceptions.h"
#include "base/FormatSettings.h"
#include "base/NumberText.h"
#include "platform/ApplicationTitle.h"
#include "platform/SkyhopApplication.h"

namespace {

constexpr QEvent::Type FailEvent = QEvent::Type(QEvent::User + 1);
constexpr QEvent::Type CountEvent = QEvent::Type(QEvent::User + 2);

// A window whose handler fails on FailEvent and counts every CountEvent.
class TFailingWindow : public QWidget {
public:
  std::function<void()> Fail = [] { throw EConvertError::InvalidFloat("x"); };
  // Whether a modal box was open at each failure.
  std::vector<bool> BoxOpenAtFailure;
  int Counted = 0;

protected:
  void customEvent(QEvent* event) override {
    if (event->type() == FailEvent) {
      BoxOpenAtFailure.push_back(QApplication::activeModalWidget() != nullptr);
      Fail();
    } else if (event->type() == CountEvent) {
      ++Counted;
    }
  }
};

TSkyhopApplication& Application() { return *static_cast<TSkyhopApplication*>(QCoreApplication::instance()); }

// The hook that the window sets, reset when the test ends.
class TFailureShownCounter {
public:
  TFailureShownCounter() {
    Application().OnFailureShown = [this] {
      ++Calls;
      BoxOpenAtCall = BoxOpenAtCall || QApplication::activeModalWidget() != nullptr;
    };
  }
  ~TFailureShownCounter() { Application().OnFailureShown = nullptr; }
  int Calls = 0;
  bool BoxOpenAtCall = false;
};

void Deliver(QObject* receiver, QEvent::Type type) {
  QCoreApplication::postEvent(receiver, new QEvent(type));
  QCoreApplication::sendPostedEvents(receiver);
}

}  // namespace

TEST(SkyhopApplication, IsTheTestProgramsApplicationObject) {
  ASSERT_NE(dynamic_cast<TSkyhopApplication*>(QCoreApplication::instance()), nullptr);
}

// The test program's application object was made with argv[0] "./tests/TEST_platform.bin".
TEST(SkyhopApplication, TakesTheTitleFromItsProgramPath) {
  EXPECT_EQ(ApplicationTitle(), "Test_platform");
  EXPECT_EQ(QApplication::applicationName(), "Test_platform");
  EXPECT_EQ(QApplication::applicationDisplayName(), "Test_platform");
}

TEST(SkyhopApplication, ShowsAFailureFromAnEventHandlerAndGoesOn) {
  ASSERT_NE(dynamic_cast<TSkyhopApplication*>(QCoreApplication::instance()), nullptr);
  struct Case {
    const char* Name;
    std::function<void()> Fail;
    QString Text;
  };
  const Case cases[] = {
      {"skyhop failure", [] { throw EConvertError::InvalidFloat("x"); }, "'x' is not a valid floating point value."},
      {"standard exception", [] { throw std::out_of_range("vector index"); }, "vector index."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFailingWindow window;
    window.Fail = c.Fail;
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    TFailureShownCounter shown;
    TModalBoxCloser closer;

    Deliver(&window, FailEvent);
    ASSERT_EQ(closer.Boxes().size(), 1u);
    EXPECT_FALSE(closer.Forced());
    EXPECT_EQ(closer.Boxes()[0].Text, c.Text);
    EXPECT_EQ(closer.Boxes()[0].Caption, "Test_platform");
    EXPECT_EQ(closer.Boxes()[0].Owner, &window);
    EXPECT_EQ(shown.Calls, 1);
    EXPECT_FALSE(shown.BoxOpenAtCall);

    Deliver(&window, CountEvent);
    EXPECT_EQ(window.Counted, 1);
  }
}

// A handler catches its own failure (one that unwinds through Qt's event code leaks), shows it
// as the application does, and carries on.
TEST(SkyhopApplication, AHandlerShowsItsOwnFailureAndGoesOn) {
  QWidget window;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  TFailureShownCounter shown;
  TModalBoxCloser closer;
  EXPECT_NO_THROW(RunShowingFailure([] { throw EConvertError::InvalidFloat("y"); }));
  ASSERT_EQ(closer.Boxes().size(), 1u);
  EXPECT_EQ(closer.Boxes()[0].Text, "'y' is not a valid floating point value.");
  EXPECT_EQ(closer.Boxes()[0].Owner, &window);
  EXPECT_EQ(shown.Calls, 1);

  bool ran = false;
  RunShowingFailure([&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(closer.Boxes().size(), 1u);
}

// The box's own loop delivers events too: a window that fails again behind the box (a repaint,
// say) must not open boxes without end.
TEST(SkyhopApplication, DropsAFailureWhileAFailureBoxIsOpen) {
  TFailingWindow window;
  window.show();
  TFailureShownCounter shown;
  {
    TModalBoxCloser closer([&] { QCoreApplication::postEvent(&window, new QEvent(FailEvent)); });
    Deliver(&window, FailEvent);
    EXPECT_EQ(window.BoxOpenAtFailure, (std::vector<bool>{false, true}));
    EXPECT_EQ(closer.Boxes().size(), 1u);
    EXPECT_FALSE(closer.Forced());
    EXPECT_EQ(shown.Calls, 1);
  }
  // Once the box is closed, the next failure shows again.
  TModalBoxCloser closer;
  Deliver(&window, FailEvent);
  EXPECT_EQ(closer.Boxes().size(), 1u);
  EXPECT_EQ(shown.Calls, 2);
}

TEST(SkyhopApplication, ALocaleChangeReReadsTheSeparators) {
  const TFormatSettings saved = FormatSettings;
  TScopedEnvironment environment;
  environment.Set("LC_ALL", "de_DE.UTF-8");
  EXPECT_EQ(FormatSettings.DecimalSeparator, '.');

  // Sent to a window, the change is the window's business only.
  QWidget window;
  QEvent toWindow(QEvent::LocaleChange);
  QCoreApplication::sendEvent(&window, &toWindow);
  EXPECT_EQ(FormatSettings.DecimalSeparator, '.');

  QEvent toApplication(QEvent::LocaleChange);
  QCoreApplication::sendEvent(QCoreApplication::instance(), &toApplication);
  EXPECT_EQ(FormatSettings.DecimalSeparator, ',');
  EXPECT_EQ(FormatSettings.ThousandSeparator, '.');
  EXPECT_EQ(TextToReal("2,5"), 2.5L);

  FormatSettings = saved;
}
