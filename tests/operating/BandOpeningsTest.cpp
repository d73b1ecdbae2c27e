// Band states against the MUF and LUF of each hour, and the frequency lists of --freq.

#include <gtest/gtest.h>

#include <string>

#include "operating/BandOpenings.h"

namespace {

TEST(BandOpenings, StateAtTheEdges)
{
  // MUF 20 gives a FOT of 17; each edge belongs to the state below it.
  const double muf = 20, luf = 5, fot = FotFactor * muf;
  const struct {
    double Mhz;
    double Muf, Luf;
    TBandState State;
  } cases[] = {
      {4.99, muf, luf, TBandState::Closed},     // below the LUF
      {luf, muf, luf, TBandState::Open},        // at the LUF
      {fot, muf, luf, TBandState::Open},        // at the FOT
      {17.01, muf, luf, TBandState::Marginal},  // just above the FOT
      {muf, muf, luf, TBandState::Marginal},    // at the MUF
      {20.01, muf, luf, TBandState::Closed},    // above the MUF
      {18, 20, 19, TBandState::Closed},         // LUF above the FOT: below it closed ...
      {19.5, 20, 19, TBandState::Marginal},     // ... and above it only marginal
      {10, 9, 12, TBandState::Closed},          // LUF above the MUF closes everything,
      {9, 9, 12, TBandState::Closed},           // even at either curve
      {12, 9, 12, TBandState::Closed},
  };
  for (const auto& c : cases)
    EXPECT_EQ(BandState(c.Mhz, c.Muf, c.Luf), c.State) << c.Mhz << " MHz, MUF " << c.Muf << ", LUF " << c.Luf;
}

TEST(BandOpenings, TableReadsEachUtcHourAndSortsBandsDownward)
{
  // Index k is UTC hour k + 1: give each hour a MUF that tells it apart.
  THourValues muf{}, luf{};
  for (int k = 0; k < HourPoints; ++k) {
    muf[k] = 10;
    luf[k] = 2;
  }
  muf[12] = 30;  // 13 UTC
  luf[23] = 11;  // 00 UTC: LUF above the MUF
  muf[24] = luf[24] = 0;  // the repeat of index 0 is never read
  const TBandOpenings openings = ComputeBandOpenings(muf, luf, AmateurBands());
  ASSERT_EQ(openings.Bands.size(), 10u);
  EXPECT_EQ(openings.Bands.front().Name, "10 m");
  EXPECT_EQ(openings.Bands.back().Name, "160 m");
  const auto state = [&](const std::string& name, int hour) {
    for (std::size_t i = 0; i < openings.Bands.size(); ++i)
      if (openings.Bands[i].Name == name)
        return openings.States[i][hour];
    ADD_FAILURE() << name;
    return TBandState::Closed;
  };
  EXPECT_EQ(state("10 m", 13), TBandState::Marginal);  // 28.5 above 0.85 x 30 = 25.5
  EXPECT_EQ(state("15 m", 13), TBandState::Open);
  EXPECT_EQ(state("15 m", 12), TBandState::Closed);
  EXPECT_EQ(state("40 m", 12), TBandState::Open);
  EXPECT_EQ(state("40 m", 0), TBandState::Closed);
  EXPECT_EQ(state("30 m", 1), TBandState::Closed);  // 10.12 above the MUF of 10
  EXPECT_EQ(state("80 m", 1), TBandState::Open);

  std::vector<std::string> open13;
  for (const TBand& band : OpenBands(openings, 13))
    open13.push_back(band.Name);
  EXPECT_EQ(open13, (std::vector<std::string>{"12 m", "15 m", "17 m", "20 m", "30 m", "40 m", "60 m", "80 m"}));
  EXPECT_TRUE(OpenBands(openings, 0).empty());
}

TEST(BandOpenings, FrequencyLists)
{
  std::string error;
  const auto bands = ParseFrequencyList("7.05,14.1, 3.5 ,7.05", error);
  ASSERT_TRUE(bands) << error;
  ASSERT_EQ(bands->size(), 3u);  // the repeat counts once
  EXPECT_EQ((*bands)[0].Name, "7.05 MHz");
  EXPECT_EQ((*bands)[1].Mhz, 14.1);
  EXPECT_EQ((*bands)[2].Mhz, 3.5);

  THourValues muf{}, luf{};
  muf.fill(10);
  luf.fill(4);
  const TBandOpenings openings = ComputeBandOpenings(muf, luf, *bands);
  EXPECT_EQ(openings.Bands[0].Name, "14.1 MHz");
  EXPECT_EQ(openings.States[0][5], TBandState::Closed);
  EXPECT_EQ(openings.States[1][5], TBandState::Open);
  EXPECT_EQ(openings.States[2][5], TBandState::Closed);  // 3.5 below the LUF

  for (const std::string bad : {"", "7,", ",7", "7;14", "7,,14", "0", "-3.5", "1e999", "7,05x", " "}) {
    error.clear();
    EXPECT_FALSE(ParseFrequencyList(bad, error)) << "'" << bad << "'";
    EXPECT_FALSE(error.empty()) << "'" << bad << "'";
  }
}

}  // namespace
