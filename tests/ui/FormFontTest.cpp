#include <gtest/gtest.h>

#include <QFontMetrics>

#include "ui/FormFont.h"

TEST(FormFont, IsElevenPixelsAtNinetySixAndScalesWithTheDensity)
{
  struct Case {
    int PixelsPerInch, Pixels;
  };
  for (const Case& c : {Case{96, 11}, Case{120, 14}, Case{144, 17}, Case{192, 22}, Case{72, 8}}) {
    SCOPED_TRACE(c.PixelsPerInch);
    EXPECT_EQ(FormFont(c.PixelsPerInch).pixelSize(), c.Pixels);
  }
}

// Here no Tahoma is installed: the stand-in must be as high as Tahoma, or the layout would scale.
TEST(FormFont, StandInIsThirteenPixelsHigh)
{
  const QFont font = FormFont(96);
  if (!IsStandInFont(font))
    GTEST_SKIP() << "Tahoma is installed";
  EXPECT_EQ(QFontMetrics(font).height(), DesignTextHeight);
}

TEST(FormFont, LayoutScalesByTheMeasuredTextHeight)
{
  struct Case {
    int Height;
    QRect Stored, Scaled;
  };
  const Case cases[] = {
      {13, {62, 286, 41, 21}, {62, 286, 41, 21}},
      {13, {0, 0, 769, 363}, {0, 0, 769, 363}},
      {16, {0, 0, 769, 363}, {0, 0, 946, 447}},
      {16, {62, 286, 41, 21}, {76, 352, 51, 26}},
      {11, {176, 286, 57, 21}, {149, 242, 48, 18}},
      // Neighbours that touch keep touching: 176 + 57 = 233 is where the next one starts.
      {11, {233, 286, 19, 21}, {197, 242, 16, 18}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Height);
    EXPECT_EQ(ScaledToTextHeight(c.Stored, c.Height), c.Scaled);
  }
}

TEST(FormFont, NarrowingFitsEachCaptionAndStopsThere)
{
  const QFont font = FormFont(96);
  const QString caption = "From Destination";
  const int natural = QFontMetrics(font).boundingRect(caption).right() + 1;

  EXPECT_EQ(NarrowedToFit(font, {{caption, natural}}), font);  // fits already

  const QFont narrowed = NarrowedToFit(font, {{caption, natural - 4}, {"Hops", 100}});
  EXPECT_LT(QFontMetrics(narrowed).boundingRect(caption).right(), natural - 4);
  EXPECT_EQ(QFontMetrics(narrowed).height(), QFontMetrics(font).height());
  // No narrower than needed: one step wider would not fit.
  QFont wider = narrowed;
  wider.setStretch(narrowed.stretch() + 1);
  EXPECT_GE(QFontMetrics(wider).boundingRect(caption).right(), natural - 4);
}
