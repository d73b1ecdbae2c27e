#include "operating/BandChart.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "chart/KivCanvas3D.h"
#include "operating/PathText.h"
#include "operating/YearTable.h"

namespace {

// What a picture too small for everything leaves out, in this order.
enum class TDetail { Full, LabelsOnly, GridOnly };

constexpr std::array<TBandState, 3> KeyOrder = {TBandState::Open, TBandState::Marginal, TBandState::Closed};

std::string HourText(int hour) { return (hour < 10 ? "0" : "") + std::to_string(hour); }

int RowCount(const TBandOpenings& openings) { return int(std::min(openings.Bands.size(), openings.States.size())); }

// The key's texts in KeyOrder, with the ranges that make each state or with the names alone.
std::array<std::string, 3> KeyTexts(bool ranges, const TFormatSettings& settings)
{
  std::array<std::string, 3> texts;
  for (std::size_t i = 0; i < KeyOrder.size(); ++i) {
    texts[i] = BandStateName(KeyOrder[i]);
    texts[i][0] = char(std::toupper(static_cast<unsigned char>(texts[i][0])));
  }
  if (ranges) {
    texts[0] += ": LUF to FOT (" + ShortNumberText(FotFactor, 2, settings) + " \u00D7 MUF)";
    texts[1] += ": FOT to MUF";
    texts[2] += ": below the LUF or above the MUF";
  }
  return texts;
}

// The key in one row centred across the picture, its swatches as high as the text; none when
// even the names alone are wider than the room.
std::vector<TBandKeyEntry> LayOutKey(TKivCanvas& canvas, int pixels, int width, int room, int top, int gap,
                                     const TFormatSettings& settings)
{
  for (const bool ranges : {true, false}) {
    const std::array<std::string, 3> texts = KeyTexts(ranges, settings);
    const int swatch = MeasureText(canvas, pixels, 0, "M").Height * 3 / 4;
    // swatch, gap / 2, text; 3 gaps between entries
    int total = 0;
    for (const std::string& text : texts)
      total += swatch + gap / 2 + MeasureText(canvas, pixels, 0, text).Width;
    total += 3 * gap * int(texts.size() - 1);
    if (total > room)
      continue;
    std::vector<TBandKeyEntry> key;
    int x = (width - total) / 2;
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const TSize size = MeasureText(canvas, pixels, 0, texts[i]);
      const int swatchTop = top + (size.Height - swatch) / 2;
      TBandKeyEntry entry;
      entry.State = KeyOrder[i];
      entry.Swatch = {x, swatchTop, x + swatch, swatchTop + swatch};
      entry.Text = {texts[i], BoxAt(x + swatch + gap / 2, top, size)};
      key.push_back(entry);
      x = entry.Text.Box.Right + 3 * gap;
    }
    return key;
  }
  return {};
}

void MoveDown(TRect& rect, int dy)
{
  rect.Top += dy;
  rect.Bottom += dy;
}

// One attempt at the layout with the given detail; the grid's cells may come out too small.
TBandLayout LayOut(TKivCanvas& canvas, int width, int height, const TBandOpenings& openings,
                   const std::vector<std::string>& titles, const TFormatSettings& settings, TDetail detail)
{
  const TPictureScale scaled(width, height, BandPictureWidth, BandPictureHeight, canvas.Handle().PixelsPerInch());
  const bool full = detail == TDetail::Full;
  const bool labels = detail <= TDetail::LabelsOnly;
  const int rows = RowCount(openings);

  TBandLayout layout;
  // As in the year picture: below 10 pixels text loses strokes.
  layout.TitleFont = scaled(17, 12);
  layout.LabelFont = scaled(12, 10);
  layout.CaptionFont = scaled(13, 10);
  const int margin = scaled(10, 3);
  const int gap = scaled(6, 2);
  const int labelHeight = labels ? MeasureText(canvas, layout.LabelFont, 0, "0").Height : 0;
  const int captionHeight = full ? MeasureText(canvas, layout.CaptionFont, 0, "M").Height : 0;

  // 1. The title and the key, each in the first form that fits the width; they are moved down
  //    into place once the grid's height is known.
  int titleBlock = 0, keyBlock = 0;
  if (full) {
    const int room = width - 2 * margin;
    layout.Title = FittingLine(canvas, layout.TitleFont, FontStyle::Bold, titles, width, room, 0);
    if (layout.Title)
      titleBlock = layout.Title->Box.Height() + gap;
    layout.Key = LayOutKey(canvas, layout.LabelFont, width, room, 0, gap, settings);
    if (!layout.Key.empty())
      keyBlock = gap + layout.Key.front().Text.Box.Height();
  }

  // 2. Above the grid the title, and half a label for a band's name that stands out above the
  //    top row. Below it:
  //      | grid |
  //      +------+      labelGap
  //      00 01 .. 23   labelHeight
  //                    gap / 2
  //       UTC hour     captionHeight
  //                    gap
  //      # Open ...    key
  const int above = titleBlock + labelHeight / 2;
  const int labelGap = labels ? scaled(3, 1) : 0;
  const int below = labelGap + labelHeight + (full ? gap / 2 + captionHeight : 0) + keyBlock;

  // 3. The bands' names left of the grid.
  int nameWidth = 0;
  if (labels)
    for (int i = 0; i < rows; ++i)
      nameWidth = std::max(nameWidth, MeasureText(canvas, layout.LabelFont, 0, openings.Bands[i].Name).Width);
  const int left = labels ? nameWidth + gap : 0;

  // 4. The cells: a few bands make no towers of them. The names and the grid are centred across
  //    the picture, and everything down it.
  const int room = width - 2 * margin - left;
  layout.CellWidth = std::max(0, room / UtcHours);
  const int gridRoom = std::max(0, height - 2 * margin - above - below);
  layout.CellHeight = rows > 0 ? std::min(gridRoom / rows, scaled(48, 8)) : 0;
  const int gridHeight = layout.CellHeight * rows;
  const int top = margin + (gridRoom - gridHeight) / 2;
  const int blockLeft = margin + std::max(0, room - layout.CellWidth * UtcHours) / 2;
  const int gridTop = top + above;
  layout.Grid = {blockLeft + left, gridTop, blockLeft + left + layout.CellWidth * UtcHours, gridTop + gridHeight};
  const TRect& grid = layout.Grid;

  // 5. Everything round the grid.
  if (layout.Title)
    MoveDown(layout.Title->Box, top);
  if (labels) {
    const int hourWidth = MeasureText(canvas, layout.LabelFont, 0, "00").Width + scaled(6, 4);
    const int hourStep = LabelStep(layout.CellWidth, hourWidth, {1, 2, 3, 4, 6, 12});
    for (int hour = 0; hour < UtcHours; hour += hourStep) {
      const std::string text = HourText(hour);
      const TSize size = MeasureText(canvas, layout.LabelFont, 0, text);
      const int centre = grid.Left + hour * layout.CellWidth + layout.CellWidth / 2;
      layout.HourLabels.push_back({text, BoxAt(centre - size.Width / 2, grid.Bottom + labelGap, size)});
    }
    const int bandStep = LabelStep(layout.CellHeight, labelHeight, {1, 2, 3, 4, 5, 10, 20, 25, 50, 100});
    for (int i = 0; i < rows; i += bandStep) {
      const std::string& name = openings.Bands[i].Name;
      const TSize size = MeasureText(canvas, layout.LabelFont, 0, name);
      const int middle = grid.Top + i * layout.CellHeight + layout.CellHeight / 2;
      layout.BandLabels.push_back({name, BoxAt(grid.Left - gap - size.Width, middle - size.Height / 2, size)});
    }
  }
  if (full) {
    const TSize size = MeasureText(canvas, layout.CaptionFont, 0, "UTC hour");
    const int y = grid.Bottom + labelGap + labelHeight + gap / 2;
    layout.HourCaption = TPlacedText{"UTC hour", BoxAt((grid.Left + grid.Right - size.Width) / 2, y, size)};
    for (TBandKeyEntry& entry : layout.Key) {
      MoveDown(entry.Swatch, y + captionHeight + gap);
      MoveDown(entry.Text.Box, y + captionHeight + gap);
    }
  }
  return layout;
}

}  // namespace

TColor BandStateColor(TBandState state)
{
  switch (state) {
  case TBandState::Open: return RGBColor(0x1F, 0x5F, 0xAD);
  case TBandState::Marginal: return RGBColor(0xE6, 0x9F, 0x00);
  case TBandState::Closed: break;
  }
  return RGBColor(0xE6, 0xE6, 0xE6);
}

std::vector<std::string> BandTitles(const TPathResults& path, const TFormatSettings& settings)
{
  const std::string ends = EndName(path.SourceLat, path.SourceLon, settings) + " to " +
                           EndName(path.DestLat, path.DestLon, settings);
  const std::string caption = PathCaption(path, settings);
  return {"Band openings, " + caption, caption,
          ends + ", " + MonthAbbreviation(path.Month) + ", flux " + ShortNumberText(path.Flux, 2, settings), ends};
}

TBandLayout LayOutBandChart(TKivCanvas& canvas, int width, int height, const TBandOpenings& openings,
                            const std::vector<std::string>& titles, const TFormatSettings& settings)
{
  // Parts are given up until the cells are big enough to see and the names have a row to stand
  // by. Two pixels make a column: 24 of them side by side still read as a day.
  constexpr int LeastColumn = 2;
  constexpr int LeastRow = 3;
  for (const TDetail detail : {TDetail::Full, TDetail::LabelsOnly}) {
    TBandLayout layout = LayOut(canvas, width, height, openings, titles, settings, detail);
    const int labelHeight = MeasureText(canvas, layout.LabelFont, 0, "0").Height;
    if (layout.CellWidth >= LeastColumn && layout.CellHeight >= LeastRow && layout.Grid.Height() >= labelHeight)
      return layout;
  }
  return LayOut(canvas, width, height, openings, titles, settings, TDetail::GridOnly);
}

void DrawBandChart(TDrawingDevice& device, int width, int height, const TBandOpenings& openings,
                   const std::vector<std::string>& titles, const TFormatSettings& settings)
{
  TPictureCanvas canvas(device, width, height);
  const TBandLayout layout = LayOutBandChart(canvas, width, height, openings, titles, settings);
  const TRect& grid = layout.Grid;

  // 1. Cells on the paper.
  const int spacing = CellSpacing(layout.CellWidth, layout.CellHeight);
  for (int i = 0; i < RowCount(openings); ++i)
    for (int hour = 0; hour < UtcHours; ++hour) {
      const int x = grid.Left + hour * layout.CellWidth;
      const int y = grid.Top + i * layout.CellHeight;
      FillBox(canvas, {x, y, x + layout.CellWidth - spacing, y + layout.CellHeight - spacing},
              BandStateColor(openings.States[i][hour]));
    }
  if (grid.Width() > 0 && grid.Height() > 0)
    OutlineBox(canvas, grid, PictureFrame);

  // 2. The key's swatches, framed so that the light grey shows on the paper.
  for (const TBandKeyEntry& entry : layout.Key) {
    FillBox(canvas, entry.Swatch, BandStateColor(entry.State));
    OutlineBox(canvas, entry.Swatch, PictureFrame);
  }

  // 3. Texts.
  if (layout.Title)
    DrawPlaced(canvas, *layout.Title, layout.TitleFont, FontStyle::Bold, clBlack);
  for (const auto* labels : {&layout.HourLabels, &layout.BandLabels})
    for (const TPlacedText& label : *labels)
      DrawPlaced(canvas, label, layout.LabelFont, 0, PictureInk);
  for (const TBandKeyEntry& entry : layout.Key)
    DrawPlaced(canvas, entry.Text, layout.LabelFont, 0, PictureInk);
  if (layout.HourCaption)
    DrawPlaced(canvas, *layout.HourCaption, layout.CaptionFont, 0, clBlack);
}
