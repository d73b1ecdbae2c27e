// Drawing an axis and the room it takes in the layout; the scale and the labels' values and
// texts are in ChartAxis.cpp.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "chart/AxisPanel.h"
#include "chart/ChartAxis.h"
#include "chart/ChartSeries.h"
#include "chart/KivCanvas3D.h"
#include "chart/Rounding.h"

namespace {

// Restores a flag when the scope ends.
class TFlagScope {
public:
  TFlagScope(bool& flag, bool value) : FFlag(flag), FOld(flag) { FFlag = value; }
  ~TFlagScope() { FFlag = FOld; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

private:
  bool& FFlag;
  bool FOld;
};

// How a label's text is anchored: to the side of a vertical axis, centred on a horizontal one;
// text on the far side of the plot points away from it.
unsigned Anchor(bool horizontal, bool otherSide)
{
  if (!horizontal)
    return otherSide ? TextAlign::Left : TextAlign::Right;
  return otherSide ? TextAlign::Center | TextAlign::Bottom : TextAlign::Center;
}

// The clicked-part test's reach across the axis line.
constexpr int ClickTolerance = 3;

// White text would vanish on paper.
void UsePrintableFont(TKivCanvas& canvas, const TFont& font, bool printing)
{
  canvas.Font().Assign(font);
  if (printing && ColorToRGB(canvas.Font().Color()) == clWhite)
    canvas.Font().SetColor(clBlack);
}

// Axis texts have no brush of their own, so no box behind them. A brush that is clear already is
// not handed over again, and the grid of the axis drawn before leaves the background opaque.
void ClearTextBackground(TKivCanvas& canvas)
{
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  canvas.ApplyBackMode(TBackMode::Transparent);
}

}  // namespace

TCustomChartAxis::TAxisSide TCustomChartAxis::Side() const
{
  if (FHorizontal)
    return FOtherSide ? TAxisSide::Top : TAxisSide::Bottom;
  return FOtherSide ? TAxisSide::Right : TAxisSide::Left;
}

bool TCustomChartAxis::IsAxisVisible() const
{
  if (!FChart.AxisVisible() || !FVisible)
    return false;
  // Depth shows only in 3-D, and the chart always draws flat.
  if (FDepth)
    return false;
  // With nothing to show, every side axis is laid out.
  if (!FChart.ActiveSeriesUseAxis())
    return true;
  const std::vector<TChartSeries*>& list = FChart.SeriesList();
  return std::any_of(list.begin(), list.end(), [this](const TChartSeries* s) {
    return s->Active() && s->UsesAxes() && s->AssociatedToAxis(this);
  });
}

bool TCustomChartAxis::Clicked(int x, int y) const
{
  if (!IsAxisVisible())
    return false;
  const int along = FHorizontal ? x : y;
  const int across = FHorizontal ? y : x;
  // Wide, since a click may come from anywhere.
  return along >= FPixelStart && along <= FPixelEnd &&
         std::llabs((long long)across - FAxisLinePos) <= ClickTolerance;
}

// --- Room ---
//
//  Left axis, from the left edge of the plot rectangle inwards:
//
//   | title | labels | ticks | plot ...
//           ^        ^       ^
//      TitlePos  LabelsPos  new rect.Left = AxisLinePos
//
//  The other sides mirror it; each band is skipped when it has nothing to hold.

bool TCustomChartAxis::RunsAlong(int angle) const
{
  return FHorizontal ? (angle == 0 || angle == 180) : (angle == 90 || angle == 270);
}

int TCustomChartAxis::PositionShift(const TRect& rect) const
{
  if (FPositionPercent == 0)
    return 0;
  int shift = NearestInt(FPositionPercent * 0.01 * (FHorizontal ? rect.Height() : rect.Width()));
  // Positive percentages move every side inwards: down and right are positive.
  if (FOtherSide)
    shift = -shift;
  if (FHorizontal)
    shift = -shift;
  return shift;
}

int TCustomChartAxis::TakeBand(TRect& rect, int size) const
{
  switch (Side()) {
    case TAxisSide::Left: return rect.Left += size;
    case TAxisSide::Right: return rect.Right -= size;
    case TAxisSide::Top: return rect.Top += size;
    case TAxisSide::Bottom: return rect.Bottom -= size;
  }
  return 0;
}

void TCustomChartAxis::ReserveAxisSpace(TRect& rect)
{
  CheckDateTimeAxis();
  if (FDepth)
    FTitlePos = rect.Right;
  else if (!FTitle.Caption().empty())
    FTitlePos = TakeBand(rect, FTitleSize != 0 ? FTitleSize : TitleBandSize());

  if (FLabels)
    FLabelsPos = TakeBand(rect, FLabelsSize != 0 ? FLabelsSize : LabelsBandSize());

  int ticks = (FAxis.Visible() ? FAxis.Width() : 0) + (FTicks.Visible() ? FTickLength : 0);
  if (FMinorTicks.Visible())
    ticks = std::max(ticks, FMinorTickLength);
  ticks += FChart.WallSize(*this);
  if (ticks > 0)
    TakeBand(rect, ticks);

  const int shift = PositionShift(rect);
  FTitlePos += shift;
  FLabelsPos += shift;
}

int TCustomChartAxis::TitleBandSize()
{
  TKivCanvas3D& canvas = FChart.Canvas();
  canvas.Font().Assign(FTitle.Font());
  const std::vector<std::string> lines = LabelLines(FTitle.Caption());
  if (RunsAlong(FTitle.Angle()))
    return TextRowHeight(canvas) * int(lines.size());
  return WidestLine(lines);
}

int TCustomChartAxis::LabelsBandSize()
{
  TKivCanvas3D& canvas = FChart.Canvas();
  canvas.Font().Assign(FLabelsFont);
  // The band is measured with the plain texts, whatever the chart's handler would make of them.
  TFlagScope suspended(FLabelHandlerSuspended, true);

  const TAxisLabelStyle style = EffectiveLabelStyle();
  std::vector<std::string> texts;
  if (style == TAxisLabelStyle::talValue) {
    // The step still sees last frame's PixelLength: this frame's is known only after all bands.
    const double step = ComputeLabelStep();
    const bool rounded = FRoundFirstLabel || (FIsDateTimeAxis && FExactDateTime);
    texts.push_back(LabelText(rounded ? std::trunc(FEffMinimum / step) * step : FEffMinimum));
    texts.push_back(LabelText(rounded ? std::trunc(FEffMaximum / step) * step : FEffMaximum));
  } else if (style == TAxisLabelStyle::talMark || style == TAxisLabelStyle::talText) {
    for (const TChartSeries* s : FChart.SeriesList())
      if (s->Active() && s->AssociatedToAxis(this) && s->HasPointLabels())
        for (int i = 0; i < s->PointCount(); ++i)
          texts.push_back(style == TAxisLabelStyle::talMark ? s->MarkText(i) : s->PointLabel(i));
  }

  if (RunsAlong(FLabelsAngle)) {
    std::size_t rows = 1;
    for (const std::string& text : texts)
      rows = std::max(rows, LabelLines(text).size());
    return TextRowHeight(canvas) * int(rows);
  }
  int widest = 0;
  for (const std::string& text : texts)
    widest = std::max(widest, WidestLine(LabelLines(text)));
  if (style == TAxisLabelStyle::talValue)
    widest += canvas.MeasureTextWidth(" ");
  return widest;
}

// --- Drawing ---

void TCustomChartAxis::DrawAxis(bool computeLinePosition)
{
  TKivCanvas3D& canvas = FChart.Canvas();
  CheckDateTimeAxis();
  canvas.Font().Assign(FLabelsFont);
  const double step = ComputeLabelStep();

  if (computeLinePosition) {
    const TRect& plot = FChart.ChartRect();
    int edge = 0;
    switch (Side()) {
      case TAxisSide::Left: edge = plot.Left; break;
      case TAxisSide::Right: edge = plot.Right; break;
      case TAxisSide::Top: edge = plot.Top; break;
      case TAxisSide::Bottom: edge = plot.Bottom; break;
    }
    FAxisLinePos = edge + PositionShift(plot);
  }

  if (!FTitle.Caption().empty())
    DrawTitle();

  FTickList.clear();
  FTickValues.clear();
  if (step > 0 && FEffMaximum >= FEffMinimum) {
    const TAxisLabelStyle style = EffectiveLabelStyle();
    if (style == TAxisLabelStyle::talValue) {
      for (double value : LabelValues(step))
        DrawOneLabel(value);
    } else if (style == TAxisLabelStyle::talMark || style == TAxisLabelStyle::talText) {
      DrawPointLabels(style);
    }
  }

  DrawAxisLine();
  if (FTicks.Visible()) {
    ApplyChartPen(canvas, FTicks);
    DrawTicks(FTickList, 1, FTickLength);
  }
  if (FGrid.Visible()) {
    std::vector<int> centred;
    if (FGridCentered)
      for (std::size_t i = 1; i < FTickList.size(); ++i)
        centred.push_back(NearestInt((FTickList[i] + FTickList[i - 1]) * 0.5));
    DrawGridLines(FGrid, FGridCentered ? centred : FTickList);
  }
  // Zero-length inner ticks would paint nothing.
  if (FTicksInner.Visible() && FTickInnerLength != 0) {
    ApplyChartPen(canvas, FTicksInner);
    DrawTicks(FTickList, -1, -FTickInnerLength);
  }
  if (FTickList.empty() || !(FMinorTicks.Visible() || FMinorGrid.Visible()))
    return;
  const std::vector<int> minor = MinorTickPositions();
  if (FMinorTicks.Visible()) {
    ApplyChartPen(canvas, FMinorTicks);
    DrawTicks(minor, 1, FMinorTickLength);
  }
  if (FMinorGrid.Visible())
    DrawGridLines(FMinorGrid, minor);
}

void TCustomChartAxis::DrawTitle()
{
  TKivCanvas3D& canvas = FChart.Canvas();
  UsePrintableFont(canvas, FTitle.Font(), FChart.Printing());
  ClearTextBackground(canvas);
  if (FHorizontal)
    DrawAxisLabel(PixelCenter(), FTitlePos, FTitle.Angle(), FTitle.Caption());
  else
    DrawAxisLabel(FTitlePos, PixelCenter(), FTitle.Angle(), FTitle.Caption());
}

void TCustomChartAxis::AddTick(int position, double value)
{
  // Only a handler or a step far too small for the axis gets here; the rest is not drawn.
  if (int(FTickList.size()) >= TickListCapacity)
    return;
  FTickList.push_back(position);
  FTickValues.push_back(value);
}

void TCustomChartAxis::DrawOneLabel(double value)
{
  const int p = ValueToPixel(value);
  if (!FLabelsOnAxis && !(FPixelStart < p && p < FPixelEnd))
    return;
  if (!FTickOnLabelsOnly)
    AddTick(p, value);
  if (FLabels)
    DrawLabelText(p, value, LabelText(value));
}

void TCustomChartAxis::DrawLabelText(int position, double value, const std::string& text)
{
  if (FTickOnLabelsOnly)
    AddTick(position, value);
  TKivCanvas3D& canvas = FChart.Canvas();
  UsePrintableFont(canvas, FLabelsFont, FChart.Printing());
  canvas.Brush().SetColor(FChart.Color());
  ClearTextBackground(canvas);
  if (FHorizontal)
    DrawAxisLabel(position, FLabelsPos, FLabelsAngle, text);
  else
    DrawAxisLabel(FLabelsPos, position, FLabelsAngle, text);
}

void TCustomChartAxis::DrawPointLabels(TAxisLabelStyle style)
{
  std::vector<TChartSeries*> labelled;
  for (TChartSeries* s : FChart.SeriesList())
    if (s->Active() && s->AssociatedToAxis(this) && s->HasPointLabels())
      labelled.push_back(s);
  int first = -1;
  int last = -1;
  for (TChartSeries* s : labelled) {
    s->ComputeVisibleRange();
    if (first == -1 && s->FirstVisible() != -1)
      first = s->FirstVisible();
    last = std::max(last, s->LastVisible());
  }
  if (first == -1 || last == -1)
    return;

  TKivCanvas3D& canvas = FChart.Canvas();
  const bool turned = FLabelsAngle == 90 || FLabelsAngle == 270;
  const bool runsAlong = FHorizontal ? !turned : turned;
  bool drawnBefore = false;
  int q = 0;   // centre of the last label drawn
  int hq = 0;  // its half size, gap included
  for (int i = first; i <= last; ++i) {
    const auto source = std::find_if(labelled.begin(), labelled.end(),
                                     [i](const TChartSeries* s) { return s->PointCount() > i; });
    if (source == labelled.end())
      continue;
    TChartSeries& s = **source;
    std::string text = style == TAxisLabelStyle::talMark ? s.MarkText(i) : s.PointLabel(i);
    if (FChart.OnGetAxisLabel && !FLabelHandlerSuspended)
      FChart.OnGetAxisLabel(*this, &s, i, text);
    const double value = FHorizontal ? s.XValues().ValueAt(i) : s.YValues().ValueAt(i);
    if (value < FEffMinimum || value > FEffMaximum)
      continue;
    const int p = ValueToPixel(value);
    if (!FTickOnLabelsOnly)
      AddTick(p, value);
    if (!FLabels)
      continue;
    const std::vector<std::string> lines = LabelLines(text);
    const int size = runsAlong ? WidestLine(lines) : TextRowHeight(canvas) * int(lines.size());
    if (FLabelsSeparation != 0 && drawnBefore) {
      // Labels that would come too close to the last one drawn are skipped.
      const int half = (size + int(std::trunc(size * 0.02 * FLabelsSeparation))) / 2;
      const bool apart = p < q ? q - hq >= p + half : p - half >= q + hq;
      if (!apart)
        continue;
      DrawLabelText(p, value, text);
      q = p;
      hq = half;
    } else {
      DrawLabelText(p, value, text);
      drawnBefore = true;
      q = p;
      hq = size / 2;
    }
  }
}

void TCustomChartAxis::DrawAxisLabel(int x, int y, int angle, const std::string& text)
{
  TKivCanvas3D& canvas = FChart.Canvas();
  const int h = TextRowHeight(canvas);
  const int half = h / 2;
  const bool horizontal = FHorizontal;
  const bool otherSide = FOtherSide;

  unsigned align = TextAlign::Left | TextAlign::Top;
  switch (angle) {
    case 0:
      align = Anchor(horizontal, otherSide);
      if (!horizontal)
        y -= half;
      break;
    case 90:
      align = horizontal ? Anchor(false, otherSide) : Anchor(true, !otherSide);
      if (horizontal)
        x -= half;
      break;
    case 180:
      align = Anchor(horizontal, !otherSide);
      if (!horizontal)
        y += half;
      break;
    case 270:
      align = horizontal ? Anchor(false, !otherSide) : Anchor(true, otherSide);
      if (horizontal)
        x += half;
      break;
    default: break;
  }
  canvas.SetTextAlign(align);

  // Lines are stacked one row apart, upside-down texts upwards; first move back by the block.
  const std::vector<std::string> lines = LabelLines(text);
  const int n = int(lines.size());
  const int hs = (angle == 180 || angle == 270) ? -h : h;
  const int total = NearestInt(double(hs) * n);
  const int mid = NearestInt(hs * 0.5 * (n + 1));
  const bool turned = angle == 90 || angle == 270;
  if (horizontal) {
    if (angle == 0)
      y -= otherSide ? total : hs;
    else if (angle == 180)
      y -= otherSide ? hs : total;
    else if (turned)
      x -= mid;
  } else {
    if (angle == 0 || angle == 180)
      y -= mid;
    else if (angle == 90)
      x -= otherSide ? hs : total;
    else if (angle == 270)
      x -= otherSide ? total : hs;
  }

  const int z = otherSide ? FChart.Width3D() : 0;
  for (const std::string& line : lines) {
    if (angle == 0) {
      y += hs;
      canvas.Text3D(x, y, z, line);
      continue;
    }
    if (angle == 180)
      y += hs;
    else if (turned)
      x += hs;
    canvas.RotatedText3D(x, y, z, line, angle);
  }
  canvas.SetTextAlign(TextAlign::Left | TextAlign::Top);
}

// --- Line, ticks and grid ---

void TCustomChartAxis::DrawAxisLine()
{
  if (!FAxis.Visible())
    return;
  TKivCanvas3D& canvas = FChart.Canvas();
  ApplyChartPen(canvas, FAxis);
  const int wall = FChart.WallSize(*this);
  switch (Side()) {
    case TAxisSide::Bottom:
      canvas.HorizontalLine(FPixelStart - FChart.WallSize(*FChart.LeftAxis()), FPixelEnd, FAxisLinePos + wall);
      break;
    case TAxisSide::Left:
      canvas.VerticalLine(FAxisLinePos - wall, FPixelStart, FPixelEnd + FChart.WallSize(*FChart.BottomAxis()));
      break;
    case TAxisSide::Top: canvas.HorizontalLine3D(FPixelStart, FPixelEnd, FAxisLinePos, FChart.Width3D()); break;
    case TAxisSide::Right: canvas.VerticalLine3D(FAxisLinePos, FPixelStart, FPixelEnd, FChart.Width3D()); break;
  }
}

void TCustomChartAxis::DrawTicks(const std::vector<int>& positions, int offset, int length)
{
  TKivCanvas3D& canvas = FChart.Canvas();
  const int a = FAxisLinePos;
  // Outer ticks (offset 1) start one pixel off the axis line and point away from the plot.
  switch (Side()) {
    case TAxisSide::Left: {
      const int o = offset + FChart.WallSize(*this);
      for (int p : positions)
        canvas.Line(a - o, p, a - o - length, p);
      break;
    }
    case TAxisSide::Bottom: {
      const int o = offset + FChart.WallSize(*this);
      for (int p : positions)
        canvas.Line(p, a + o, p, a + o + length);
      break;
    }
    case TAxisSide::Right:
      for (int p : positions)
        canvas.Line(a + offset, p, a + offset + length, p);
      break;
    case TAxisSide::Top:
      for (int p : positions)
        canvas.Line(p, a - offset, p, a - offset - length);
      break;
  }
}

void TCustomChartAxis::DrawGridLines(const TChartPen& pen, const std::vector<int>& positions)
{
  TKivCanvas3D& canvas = FChart.Canvas();
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  canvas.ApplyBackMode(TBackMode::Transparent);
  ApplyChartPen(canvas, pen);
  AdjustPrintPen(canvas.Pen(), FChart.Printing());
  if (canvas.Pen().Color() == clDefault)
    canvas.Pen().SetColor(clGray);
  const TRect& plot = FChart.ChartRect();
  for (int p : positions) {
    if (FHorizontal)
      canvas.VerticalLine(p, plot.Top, plot.Bottom);
    else
      canvas.HorizontalLine(plot.Left, plot.Right, p);
  }
  canvas.ApplyBackMode(TBackMode::Opaque);
}

std::vector<int> TCustomChartAxis::MinorTickPositions() const
{
  std::vector<int> minor;
  const int count = FMinorTickCount;
  if (count < 1)
    return minor;
  auto add = [this, &minor](int p) {
    if (FPixelStart < p && p < FPixelEnd)
      minor.push_back(p);
  };
  // Between two ticks gap pixels apart, more than 2 gap + 1 evenly spaced minor ticks only repeat
  // pixels that those already cover (0 to gap, every one); a logarithmic axis is held to as many.
  // A count near INT_MAX would take minutes. No device shows more than MaxPixelSize pixels
  // between two ticks.
  auto fitting = [count](long long gap) {
    return int(std::min<long long>(count, 2 * std::min<long long>(std::llabs(gap), MaxPixelSize) + 1));
  };

  if (FLogarithmic) {
    // Equal value steps from each tick up to the next power of the base.
    for (double v : FTickValues) {
      if (!(v > 0))
        continue;
      const int n = fitting((long long)ValueToPixel(FLogarithmicBase * v) - ValueToPixel(v));
      const double step = (FLogarithmicBase * v - v) / (n + 1);
      for (int j = 1; j <= n; ++j) {
        const double value = v + j * step;
        if (value > FEffMaximum)
          break;
        add(ValueToPixel(value));
      }
    }
    return minor;
  }

  const std::vector<int>& t = FTickList;
  if (t.size() < 2)
    return minor;
  // Beyond the outer ticks, spaced as in the first interval.
  const int outer = fitting((long long)t[1] - t[0]);
  for (int i = 1; i <= outer; ++i) {
    const int d = NearestInt(double(t[1] - t[0]) / (outer + 1) * i);
    add(t.front() - d);
    add(t.back() + d);
  }
  for (std::size_t i = 1; i < t.size(); ++i) {
    const int n = fitting((long long)t[i] - t[i - 1]);
    for (int j = 1; j <= n; ++j)
      add(t[i] - NearestInt(j * double(t[i] - t[i - 1]) / (n + 1)));
  }
  return minor;
}
