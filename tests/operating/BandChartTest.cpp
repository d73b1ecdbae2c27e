// The band openings picture without Qt: its colours, its title, and its layout and cells on the
// fake device with fixed metrics.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/KivCanvas3D.h"
#include "operating/BandChart.h"
#include "support/FakeDevice.h"

#include "PictureParts.h"

namespace {

// A state that changes with every hour and every band, so a shifted, swapped or mirrored grid
// shows.
TBandState PatternState(int band, int hour) { return static_cast<TBandState>((band + hour + hour / 5) % 3); }

// Makes openings from all-zero MUF and LUF only to get the band order and table shape, then
// replaces every state with PatternState so each cell's colour is known in advance.
TBandOpenings PatternOpenings(const std::vector<TBand>& bands)
{
  THourValues flat{};
  TBandOpenings openings = ComputeBandOpenings(flat, flat, bands);
  // Row i gets the pattern of band index i; the cell test reads row i the same way, so a mismatch
  // shows as a wrong colour.
  for (std::size_t i = 0; i < openings.States.size(); ++i)
    for (int hour = 0; hour < UtcHours; ++hour)
      openings.States[i][hour] = PatternState(int(i), hour);
  return openings;
}

// Both ends lie at locator centres, with longitudes west positive, so the titles can name them as
// six-character locators.
TPathResults SamplePath()
{
  TPathResults path;
  path.SourceLat = 51.5208;  // IO91wm
  path.SourceLon = 0.125;
  path.DestLat = 35.6875;  // PM95vq
  path.DestLon = -139.7917;
  path.Flux = 150;
  path.Month = 6;
  return path;
}

// Pads to two digits as the hour labels read: 7 gives "07", 13 gives "13".
std::string HourText(int hour) { return (hour < 10 ? "0" : "") + std::to_string(hour); }

// CIE lightness, 0 (black) to 100 (white): how light a colour prints in grey.
double Lightness(TColor color)
{
  const double y = RelativeLuminance(color);
  // Cube-root branch above the small threshold, linear branch below it; y = 1 gives 116 - 16 =
  // 100, and y = 0.18 gives about 116 × 0.565 - 16 ≈ 49.5.
  return y > 216.0 / 24389 ? 116 * std::cbrt(y) - 16 : y * 24389 / 27;
}

// One pixel larger on every side, so a frame drawn around the grid or a swatch also counts when
// parts are checked for overlap.
TRect Grown(const TRect& r) { return {r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1}; }

}  // namespace

TEST(BandChart, StatesStandApartInGrey)
{
  // Open dark, marginal mid, closed light, each a clear step from the next and from the paper.
  const double open = Lightness(BandStateColor(TBandState::Open));
  const double marginal = Lightness(BandStateColor(TBandState::Marginal));
  const double closed = Lightness(BandStateColor(TBandState::Closed));
  // The differences must be positive, so the order open, marginal, closed is checked too, not only
  // the size of each step.
  EXPECT_GE(marginal - open, 20) << open << " " << marginal;
  EXPECT_GE(closed - marginal, 20) << marginal << " " << closed;
  EXPECT_GE(100 - closed, 5) << closed;
}

TEST(BandChart, TitlesNameTheEndsTheMonthAndTheFlux)
{
  // Four titles, each shorter than the one before, the last naming only the two ends.
  const std::vector<std::string> titles = BandTitles(SamplePath(), TFormatSettings{});
  EXPECT_EQ(titles, (std::vector<std::string>{"Band openings, IO91wm to PM95vq, June, solar flux 150",
                                              "IO91wm to PM95vq, June, solar flux 150",
                                              "IO91wm to PM95vq, Jun, flux 150", "IO91wm to PM95vq"}));

  // An end beyond a pole has no locator; numbers take the settings' separator.
  TPathResults path = SamplePath();
  // Latitude 95 has no locator, so the end is written in degrees; with west-positive longitude, 10
  // reads "10 W", and the flux 142.5 shows the decimal separator.
  path.DestLat = 95;
  path.DestLon = 10;
  path.Flux = 142.5;
  path.Month = 12;
  EXPECT_EQ(BandTitles(path, TFormatSettings{',', '.'})[1], "IO91wm to 95 N 10 W, December, solar flux 142,5");
}

TEST(BandChart, LayoutKeepsEveryPartInsideAndApart)
{
  // A hundred bands, "1.5 MHz" to "100.5 MHz", far more rows than most of the sizes below can give
  // a comfortable height.
  std::vector<TBand> hundred;
  for (int i = 1; i <= 100; ++i)
    hundred.push_back({std::to_string(i) + ".5 MHz", i + 0.5});
  // Band sets: the amateur bands, a single band, the hundred, and none at all.
  const std::vector<std::vector<TBand>> bandSets = {AmateurBands(), {{"7.05 MHz", 7.05}}, hundred, {}};
  // Sizes run from tiny through very tall and very wide to very large, to push the layout to its
  // limits.
  const TSize sizes[] = {{900, 360}, {600, 300}, {100, 80}, {300, 900}, {2000, 200}, {120, 8000}, {8000, 80},
                         {8000, 8000}};
  const std::vector<std::string> titles = BandTitles(SamplePath(), TFormatSettings{});
  for (const std::vector<TBand>& bands : bandSets)
    for (const TSize size : sizes) {
      const TBandOpenings openings = PatternOpenings(bands);
      TFakeDevice device(size.Width, size.Height);
      TKivCanvas3D canvas(device);
      const TBandLayout layout =
          LayOutBandChart(canvas, size.Width, size.Height, openings, titles, TFormatSettings{});
      const std::string name = std::to_string(size.Width) + "x" + std::to_string(size.Height) + ", " +
                               std::to_string(bands.size()) + " bands";
      TNamedParts parts;
      // With no bands the grid has zero height and is left out, as it has no area to overlap
      // anything.
      if (layout.Grid.Height() > 0)
        parts.push_back({"grid", Grown(layout.Grid)});  // with its frame
      // The title and the hour caption are optional; one that is absent is skipped.
      for (const auto* text : {&layout.Title, &layout.HourCaption})
        if (*text)
          parts.push_back({(*text)->Text, (*text)->Box});
      for (const auto* labels : {&layout.HourLabels, &layout.BandLabels})
        for (const TPlacedText& label : *labels)
          parts.push_back({label.Text, label.Box});
      for (const TBandKeyEntry& entry : layout.Key) {
        parts.push_back({"swatch of " + entry.Text.Text, Grown(entry.Swatch)});
        parts.push_back({entry.Text.Text, entry.Text.Box});
      }
      ExpectInsideAndApart(parts, size.Width, size.Height, name);
      // One column per UTC hour and one row per band, with no spare pixels inside the grid.
      EXPECT_EQ(layout.Grid.Width(), UtcHours * layout.CellWidth) << name;
      EXPECT_EQ(layout.Grid.Height(), int(bands.size()) * layout.CellHeight) << name;
      EXPECT_GE(layout.CellWidth, 2) << name;
      // The hundred bands may squeeze rows below three pixels, so the minimum height is checked
      // only for sets no larger than the amateur bands.
      if (!bands.empty() && bands.size() <= AmateurBands().size()) {
        EXPECT_GE(layout.CellHeight, 3) << name;
      }
    }

  // The amateur bands keep their labels down to the smallest picture, and lose nothing at the
  // default size and at 600 by 300; the key's numbers take the settings' separator.
  const TBandOpenings amateur = PatternOpenings(AmateurBands());
  for (const TSize size : {TSize{900, 360}, TSize{600, 300}, TSize{100, 80}}) {
    TFakeDevice device(size.Width, size.Height);
    TKivCanvas3D canvas(device);
    const TBandLayout layout =
        LayOutBandChart(canvas, size.Width, size.Height, amateur, titles, TFormatSettings{',', '.'});
    const std::string name = std::to_string(size.Width) + "x" + std::to_string(size.Height);
    EXPECT_GE(layout.HourLabels.size(), 2u) << name;
    EXPECT_GE(layout.BandLabels.size(), 2u) << name;
    // Below 600 wide only the two label rows are required; the title, caption, all labels and the
    // full key are required from 600 up.
    if (size.Width < 600)
      continue;
    ASSERT_TRUE(layout.Title && layout.HourCaption) << name;
    EXPECT_EQ(layout.Title->Text, titles[0]) << name;
    EXPECT_EQ(layout.HourLabels.size(), 24u) << name;
    EXPECT_EQ(layout.BandLabels.size(), 10u) << name;
    ASSERT_EQ(layout.Key.size(), 3u) << name;
    EXPECT_EQ(layout.Key[0].Text.Text, "Open: LUF to FOT (0,85 \u00D7 MUF)") << name;
    EXPECT_EQ(layout.Key[1].Text.Text, "Marginal: FOT to MUF") << name;
    EXPECT_EQ(layout.Key[2].Text.Text, "Closed: below the LUF or above the MUF") << name;
  }
}

TEST(BandChart, CellsAndLabelsShowEachBandAtEachHour)
{
  const TBandOpenings openings = PatternOpenings(AmateurBands());
  const std::vector<std::string> titles = BandTitles(SamplePath(), TFormatSettings{});
  for (const TSize size : {TSize{900, 360}, TSize{600, 300}}) {
    const std::string name = std::to_string(size.Width) + "x" + std::to_string(size.Height);
    TFakeDevice device(size.Width, size.Height);
    // The pixels come from DrawBandChart while the positions come from a separate layout of the
    // same inputs, so both must place every part alike.
    DrawBandChart(device, size.Width, size.Height, openings, titles, TFormatSettings{});
    TFakeDevice measuring(size.Width, size.Height);
    TKivCanvas3D canvas(measuring);
    const TBandLayout layout = LayOutBandChart(canvas, size.Width, size.Height, openings, titles, TFormatSettings{});
    const TRect& grid = layout.Grid;
    // Returns the first drawn text equal to the string, or end() when none was drawn.
    const auto drawn = [&](const std::string& text) {
      return std::find_if(device.Texts().begin(), device.Texts().end(),
                          [&](const TFakeText& t) { return t.Text == text; });
    };

    for (int i = 0; i < int(openings.Bands.size()); ++i) {
      const int top = grid.Top + i * layout.CellHeight;
      for (int hour = 0; hour < UtcHours; ++hour) {
        const int left = grid.Left + hour * layout.CellWidth;
        // One pixel in from the cell's top-left corner clears the frame line; row i must show
        // PatternState(i, hour), as PatternOpenings filled it.
        EXPECT_EQ(device.Pixel(left + 1, top + 1), BandStateColor(PatternState(i, hour)))
            << name << ": " << openings.Bands[i].Name << " at " << hour;
      }
      // Its name by its row, left of the grid.
      const auto label = drawn(openings.Bands[i].Name);
      ASSERT_NE(label, device.Texts().end()) << name << ": " << openings.Bands[i].Name;
      // The label's vertical middle must fall inside its band's row.
      const int middle = label->Y + TFakeDevice::TextHeight / 2;
      EXPECT_TRUE(middle >= top && middle < top + layout.CellHeight) << name << ": " << label->Text;
      // With a fixed character width, the label's right end must lie left of the grid.
      EXPECT_LT(label->X + TFakeDevice::CharWidth * int(label->Text.size()), grid.Left) << name;
    }
    EXPECT_EQ(openings.Bands.front().Name, "10 m");  // the highest at the top

    // Each hour's label under its column.
    for (int hour = 0; hour < UtcHours; ++hour) {
      const auto label = drawn(HourText(hour));
      ASSERT_NE(label, device.Texts().end()) << name << ": " << hour;
      // Hour labels are two characters, so X plus one character width is their centre; for hour 5
      // it must lie in [Left + 5w, Left + 6w), where w is the cell width.
      const int centre = label->X + TFakeDevice::CharWidth;
      EXPECT_TRUE(centre >= grid.Left + hour * layout.CellWidth && centre < grid.Left + (hour + 1) * layout.CellWidth)
          << name << ": " << hour;
      EXPECT_GE(label->Y, grid.Bottom) << name;
    }

    // The key's swatches in the cells' colours, its texts and the title written.
    ASSERT_EQ(layout.Key.size(), 3u) << name;
    for (const TBandKeyEntry& entry : layout.Key) {
      // The swatch's centre, clear of its frame.
      const int x = (entry.Swatch.Left + entry.Swatch.Right) / 2, y = (entry.Swatch.Top + entry.Swatch.Bottom) / 2;
      EXPECT_EQ(device.Pixel(x, y), BandStateColor(entry.State)) << name << ": " << entry.Text.Text;
      EXPECT_NE(drawn(entry.Text.Text), device.Texts().end()) << name << ": " << entry.Text.Text;
    }
    EXPECT_NE(drawn(titles[0]), device.Texts().end()) << name;
  }
}
