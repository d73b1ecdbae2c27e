#include "operating/YearChart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/NumberText.h"
#include "operating/PathText.h"
#include "chart/KivCanvas3D.h"

namespace {

// Colours ------------------------------------------------------------------------------------

// OKLab: lightness and two opponent axes, in which equal distances look about equally different.
struct TLab {
  double L = 0, A = 0, B = 0;
};

int FromLinear(double c)
{
  c = std::clamp(c, 0.0, 1.0);
  const double encoded = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
  return static_cast<int>(std::lround(encoded * 255));
}

TLab ToLab(TColor color)
{
  const double r = LinearChannel(RedOf(color)), g = LinearChannel(GreenOf(color)), b = LinearChannel(BlueOf(color));
  const double l = std::cbrt(0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b);
  const double m = std::cbrt(0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b);
  const double s = std::cbrt(0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b);
  return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
          1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
          0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

TColor FromLab(const TLab& lab)
{
  const double l = std::pow(lab.L + 0.3963377774 * lab.A + 0.2158037573 * lab.B, 3);
  const double m = std::pow(lab.L - 0.1055613458 * lab.A - 0.0638541728 * lab.B, 3);
  const double s = std::pow(lab.L - 0.0894841775 * lab.A - 1.2914855480 * lab.B, 3);
  return RGBColor(FromLinear(4.0767416621 * l - 3.3077115913 * m + 0.2309699292 * s),
                  FromLinear(-1.2684380046 * l + 2.6097574011 * m - 0.3413193965 * s),
                  FromLinear(-0.0041960863 * l - 0.7034186147 * m + 1.7076147010 * s));
}

// Evenly spaced along the ramp (a viridis-like one): lightness rises steadily from the first
// to the last, so the order of the colours survives grey printing and colour blindness.
constexpr TColor RampAnchors[] = {RGBColor(0x44, 0x01, 0x54), RGBColor(0x47, 0x2D, 0x7B), RGBColor(0x3B, 0x52, 0x8B),
                                  RGBColor(0x2C, 0x72, 0x8E), RGBColor(0x21, 0x91, 0x8C), RGBColor(0x28, 0xAE, 0x80),
                                  RGBColor(0x5E, 0xC9, 0x62), RGBColor(0xAD, 0xDC, 0x30), RGBColor(0xFD, 0xE7, 0x25)};
constexpr int RampCount = static_cast<int>(std::size(RampAnchors));

// Layout -------------------------------------------------------------------------------------

// What a picture too small for everything leaves out, in this order.
enum class TDetail { Full, NoSubtitle, LabelsOnly, GridOnly };

int BarValueY(const TRect& bar, const TColorScale& scale, double value)
{
  const double t = (value - scale.Low) / (scale.High - scale.Low);
  return bar.Bottom - 1 - static_cast<int>(std::lround(t * (bar.Height() - 1)));
}

// One attempt at the layout with the given detail; the grid's cells may come out too small.
TYearLayout LayOut(TKivCanvas& canvas, int width, int height, const TMonthHours& muf, const TYearCaptions& captions,
                   const TFormatSettings& settings, TDetail detail)
{
  // Sizes grow with the picture from those of the default 900 by 420.
  const TPictureScale scaled(width, height, YearPictureWidth, YearPictureHeight, canvas.Handle().PixelsPerInch());
  const bool titles = detail <= TDetail::NoSubtitle;
  const bool axisCaptions = detail <= TDetail::NoSubtitle;
  const bool labels = detail <= TDetail::LabelsOnly;

  TYearLayout layout;
  // Two-coloured text below 10 pixels loses strokes: a small picture drops parts instead.
  layout.TitleFont = scaled(17, 12);
  layout.SubtitleFont = scaled(13, 10);
  layout.LabelFont = scaled(12, 10);
  layout.CaptionFont = scaled(13, 10);
  const int margin = scaled(10, 3);
  const int gap = scaled(6, 2);
  const int tick = scaled(4, 2);
  const int barWidth = scaled(18, 6);
  const int labelHeight = labels ? MeasureText(canvas, layout.LabelFont, 0, "0").Height : 0;
  const int captionHeight = axisCaptions ? MeasureText(canvas, layout.CaptionFont, 0, "M").Height : 0;

  // 1. Title lines across the top.
  int top = margin;
  if (titles) {
    const int room = width - 2 * margin;
    layout.Title = FittingLine(canvas, layout.TitleFont, FontStyle::Bold, captions.Title, width, room, top);
    if (layout.Title)
      top = layout.Title->Box.Bottom;
    if (detail == TDetail::Full) {
      layout.Subtitle = FittingLine(canvas, layout.SubtitleFont, 0, captions.Subtitle, width, room, top + gap / 2);
      if (layout.Subtitle)
        top = layout.Subtitle->Box.Bottom;
    }
    top += gap;
  }
  // The bar's top label stands half out above the grid.
  top += labelHeight / 2;

  // 2. Below the grid, hour labels, then their caption:
  //      | grid |
  //      +------+  labelGap
  //       1 2 .. 24   labelHeight
  //                   gap / 2
  //       UTC hour    captionHeight
  //                   margin
  const int labelGap = labels ? scaled(3, 1) : 0;
  const int below = labelGap + labelHeight + (axisCaptions ? gap / 2 + captionHeight : 0) + margin;

  // 3. Left of the grid, the caption turned upward and the month names.
  int monthWidth = 0;
  if (labels)
    for (int m = 1; m <= YearMonths; ++m)
      monthWidth = std::max(monthWidth, MeasureText(canvas, layout.LabelFont, 0, MonthAbbreviation(m)).Width);
  const int left = (axisCaptions ? captionHeight + gap : 0) + (labels ? monthWidth + gap : 0);

  // 4. The cells' height, and with it the scale's labels and the room right of the grid:
  //    grid | 2 gap | bar | tick, gap / 2, labels | gap, caption
  const int cellHeight = std::max(0, (height - top - below) / YearMonths);
  const int gridHeight = cellHeight * YearMonths;
  double lowest = std::numeric_limits<double>::infinity(), highest = -lowest;
  for (const auto& month : muf)
    for (const double value : month)
      if (std::isfinite(value)) {
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
      }
  const int labelRoom = labelHeight > 0 ? 2 * labelHeight : 1;
  layout.Scale = ChooseColorScale(lowest, highest, std::clamp(gridHeight / labelRoom, 2, 11));
  std::vector<std::string> barTexts;
  int barLabelWidth = 0;
  if (labels) {
    for (int i = 0;; ++i) {
      const double value = layout.Scale.Low + i * layout.Scale.Step;
      if (value > layout.Scale.High + layout.Scale.Step / 2 || i > 100)
        break;
      barTexts.push_back(NumberToText(value, 18, layout.Scale.Decimals, settings));
      barLabelWidth = std::max(barLabelWidth, MeasureText(canvas, layout.LabelFont, 0, barTexts.back()).Width);
    }
  }
  std::string barCaption = "MUF, MHz";
  if (axisCaptions && MeasureText(canvas, layout.CaptionFont, 0, barCaption).Width > gridHeight)
    barCaption = "MHz";
  const int right = 2 * gap + barWidth + (labels ? tick + gap / 2 + barLabelWidth : 0) +
                    (axisCaptions ? gap + captionHeight : 0);

  // 5. The cells' width; the whole block is centred across the picture and the grid within the
  //    height left to it.
  const int room = width - 2 * margin - left - right;
  layout.CellWidth = std::max(0, room / DayHours);
  layout.CellHeight = cellHeight;
  const int blockLeft = margin + std::max(0, room - layout.CellWidth * DayHours) / 2;
  const int gridTop = top + std::max(0, height - top - below - gridHeight) / 2;
  layout.Grid = {blockLeft + left, gridTop, blockLeft + left + layout.CellWidth * DayHours, gridTop + gridHeight};
  const TRect& grid = layout.Grid;
  const int gridMiddle = (grid.Top + grid.Bottom) / 2;
  layout.Bar = {grid.Right + 2 * gap, grid.Top, grid.Right + 2 * gap + barWidth, grid.Bottom};

  // 6. Labels and captions round the grid.
  const auto upward = [&](const std::string& text, int x) {
    const TSize size = MeasureText(canvas, layout.CaptionFont, 0, text);
    const int bottom = gridMiddle + size.Width / 2;
    return TPlacedText{text, {x, bottom - size.Width, x + size.Height, bottom}, true};
  };
  if (labels) {
    const int hourWidth = MeasureText(canvas, layout.LabelFont, 0, "00").Width + scaled(6, 4);
    const int hourStep = LabelStep(layout.CellWidth, hourWidth, {1, 2, 3, 4, 6, 12, 24});
    for (int hour = 0; hour < DayHours; hour += hourStep) {
      const std::string text = UtcHourText(hour);
      const TSize size = MeasureText(canvas, layout.LabelFont, 0, text);
      const int centre = grid.Left + hour * layout.CellWidth + layout.CellWidth / 2;
      const int y = grid.Bottom + labelGap;
      layout.HourLabels.push_back({text, BoxAt(centre - size.Width / 2, y, size)});
    }
    const int monthStep = LabelStep(layout.CellHeight, labelHeight, {1, 2, 3, 4, 6, 12});
    for (int m = 1; m <= YearMonths; m += monthStep) {
      const TSize size = MeasureText(canvas, layout.LabelFont, 0, MonthAbbreviation(m));
      const int middle = grid.Top + (m - 1) * layout.CellHeight + layout.CellHeight / 2;
      const int x = grid.Left - gap;
      layout.MonthLabels.push_back({MonthAbbreviation(m), BoxAt(x - size.Width, middle - size.Height / 2, size)});
    }
    for (std::size_t i = 0; i < barTexts.size(); ++i) {
      const TSize size = MeasureText(canvas, layout.LabelFont, 0, barTexts[i]);
      const int y = BarValueY(layout.Bar, layout.Scale, layout.Scale.Low + double(i) * layout.Scale.Step);
      const int x = layout.Bar.Right + tick + gap / 2;
      layout.BarLabels.push_back({barTexts[i], BoxAt(x, y - size.Height / 2, size)});
    }
  }
  if (axisCaptions) {
    const TSize size = MeasureText(canvas, layout.CaptionFont, 0, "UTC hour");
    const int centre = (grid.Left + grid.Right) / 2;
    const int y = grid.Bottom + labelGap + labelHeight + gap / 2;
    layout.HourCaption = TPlacedText{"UTC hour", BoxAt(centre - size.Width / 2, y, size)};
    if (MeasureText(canvas, layout.CaptionFont, 0, "Month").Width <= gridHeight)
      layout.MonthCaption = upward("Month", blockLeft);
    if (MeasureText(canvas, layout.CaptionFont, 0, barCaption).Width <= gridHeight)
      layout.BarCaption = upward(barCaption, layout.Bar.Right + tick + gap / 2 + barLabelWidth + gap);
  }

  // 7. The largest font, up to the labels' own, in which every value fits its cell.
  for (int pixels = scaled(12, 10); pixels >= 10 && labels; --pixels) {
    int widest = 0, tallest = 0;
    for (const auto& month : muf)
      for (const double value : month) {
        const TSize size = MeasureText(canvas, pixels, 0, CellText(value, settings));
        widest = std::max(widest, size.Width);
        tallest = std::max(tallest, size.Height);
      }
    // A value needs a little air on each side, or neighbouring cells read as one number.
    if (widest + std::max(6, scaled(6, 4)) <= layout.CellWidth && tallest + 2 <= layout.CellHeight) {
      layout.CellFont = pixels;
      break;
    }
  }
  return layout;
}

// Drawing ------------------------------------------------------------------------------------

double ScalePosition(const TColorScale& scale, double value) { return (value - scale.Low) / (scale.High - scale.Low); }

}  // namespace

TColorScale ChooseColorScale(double lowest, double highest, int maxLabels)
{
  TColorScale scale;
  if (!(lowest <= highest) || !std::isfinite(highest - lowest))
    return scale;  // no values, or too far apart to label
  maxLabels = std::max(maxLabels, 2);
  if (highest - lowest <= std::fabs(highest) * 1e-9) {
    // One value everywhere: a band round it.
    const double half = std::max(std::fabs(highest) * 0.05, 0.5);
    lowest -= half;
    highest += half;
  }
  const double exponent = std::floor(std::log10((highest - lowest) / (maxLabels - 1)));
  // A multiple of 10^exponent, as the double nearest the round decimal it is.
  const auto round = [exponent](double multiple) {
    return exponent < 0 ? multiple / std::pow(10.0, -exponent) : multiple * std::pow(10.0, exponent);
  };
  for (const double factor : {1.0, 2.0, 2.5, 5.0, 10.0, 20.0}) {
    const double step = round(factor);
    if (!(step > 0) || !std::isfinite(step))
      break;
    // A hair of slack keeps a bound that is already round where it is.
    const double low = std::floor(lowest / step + 1e-9);
    const double high = std::max(std::ceil(highest / step - 1e-9), low + 1);
    if (high - low + 1 <= maxLabels || factor == 20.0) {
      scale.Low = round(low * factor);
      scale.High = round(high * factor);
      scale.Step = step;
      const int places = -static_cast<int>(exponent) + (factor == 2.5 ? 1 : factor >= 10 ? -1 : 0);
      scale.Decimals = std::clamp(places, 0, 10);
      break;
    }
  }
  return scale;
}

TColor RampColor(double t)
{
  static const auto anchors = [] {
    std::array<TLab, RampCount> labs;
    for (int i = 0; i < RampCount; ++i)
      labs[static_cast<std::size_t>(i)] = ToLab(RampAnchors[i]);
    return labs;
  }();
  if (!(t > 0))
    t = 0;
  if (t > 1)
    t = 1;
  const double position = t * (RampCount - 1);
  const int i = std::min(static_cast<int>(position), RampCount - 2);
  const double f = position - i;
  const TLab& a = anchors[static_cast<std::size_t>(i)];
  const TLab& b = anchors[static_cast<std::size_t>(i + 1)];
  return FromLab({a.L + (b.L - a.L) * f, a.A + (b.A - a.A) * f, a.B + (b.B - a.B) * f});
}

TColor TextColorOn(TColor background)
{
  // Contrast ratios as the web's accessibility rules define them.
  const double y = RelativeLuminance(background);
  return (y + 0.05) / 0.05 >= 1.05 / (y + 0.05) ? clBlack : clWhite;
}

std::string CellText(double muf, const TFormatSettings& settings) { return NumberToText(muf, 18, 1, settings); }

TYearLayout LayOutYearChart(TKivCanvas& canvas, int width, int height, const TMonthHours& muf,
                            const TYearCaptions& captions, const TFormatSettings& settings)
{
  // Parts are given up until the cells are big enough to see and the bar has room for two
  // labels apart.
  constexpr int LeastCell = 3;
  for (const TDetail detail : {TDetail::Full, TDetail::NoSubtitle, TDetail::LabelsOnly}) {
    TYearLayout layout = LayOut(canvas, width, height, muf, captions, settings, detail);
    const int labelHeight = MeasureText(canvas, layout.LabelFont, 0, "0").Height;
    if (layout.CellWidth >= LeastCell && layout.CellHeight >= LeastCell && layout.Grid.Height() >= 2 * labelHeight)
      return layout;
  }
  return LayOut(canvas, width, height, muf, captions, settings, TDetail::GridOnly);
}

void DrawYearChart(TDrawingDevice& device, int width, int height, const TMonthHours& muf,
                   const TYearCaptions& captions, const TFormatSettings& settings)
{
  TPictureCanvas canvas(device, width, height);
  const TYearLayout layout = LayOutYearChart(canvas, width, height, muf, captions, settings);
  const TRect& grid = layout.Grid;

  // 1. Cells on the paper.
  const int spacing = CellSpacing(layout.CellWidth, layout.CellHeight);
  for (int m = 0; m < YearMonths; ++m)
    for (int k = 0; k < DayHours; ++k) {
      const int x = grid.Left + k * layout.CellWidth;
      const int y = grid.Top + m * layout.CellHeight;
      const TColor color = RampColor(ScalePosition(layout.Scale, muf[m][k]));
      FillBox(canvas, {x, y, x + layout.CellWidth - spacing, y + layout.CellHeight - spacing}, color);
      if (layout.CellFont > 0) {
        const std::string text = CellText(muf[m][k], settings);
        const TSize size = MeasureText(canvas, layout.CellFont, 0, text);
        canvas.Font().SetColor(TextColorOn(color));
        canvas.Brush().SetStyle(TBrushStyle::Clear);
        canvas.SetTextAlign(TextAlign::Center | TextAlign::Top);
        canvas.TextAt(x + (layout.CellWidth - spacing) / 2, y + (layout.CellHeight - spacing - size.Height) / 2, text);
      }
    }
  if (grid.Width() > 0 && grid.Height() > 0)
    OutlineBox(canvas, grid, PictureFrame);

  // 2. The colour bar, a row of the ramp per pixel, with ticks at its labels.
  const TRect& bar = layout.Bar;
  for (int y = bar.Top; y < bar.Bottom; ++y) {
    const double t = bar.Height() > 1 ? double(bar.Bottom - 1 - y) / (bar.Height() - 1) : 0;
    FillBox(canvas, {bar.Left, y, bar.Right, y + 1}, RampColor(t));
  }
  if (bar.Height() > 0) {
    OutlineBox(canvas, bar, PictureFrame);
    canvas.Pen().SetColor(PictureFrame);
    for (const TPlacedText& label : layout.BarLabels) {
      const int y = (label.Box.Top + label.Box.Bottom) / 2;
      canvas.Line(bar.Right, y, label.Box.Left - 2, y);
    }
  }

  // 3. Texts.
  if (layout.Title)
    DrawPlaced(canvas, *layout.Title, layout.TitleFont, FontStyle::Bold, clBlack);
  if (layout.Subtitle)
    DrawPlaced(canvas, *layout.Subtitle, layout.SubtitleFont, 0, PictureInk);
  for (const auto* labels : {&layout.HourLabels, &layout.MonthLabels, &layout.BarLabels})
    for (const TPlacedText& label : *labels)
      DrawPlaced(canvas, label, layout.LabelFont, 0, PictureInk);
  for (const auto* caption : {&layout.HourCaption, &layout.MonthCaption, &layout.BarCaption})
    if (*caption)
      DrawPlaced(canvas, **caption, layout.CaptionFont, 0, clBlack);
}
