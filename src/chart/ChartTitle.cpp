/*
 * Draws a title or foot: text lines in a box at the top or bottom of the chart rectangle, with an
 * optional background and frame. The setters call Changed, and the handler passed to the base
 * invalidates the chart; the brush and frame get that same handler. Draw records the box for
 * Clicked and then shrinks the chart rectangle past it, so the remaining room is known only after
 * each title has drawn.
 */
#include "chart/ChartTitle.h"

#include <algorithm>

#include "chart/AxisPanel.h"
#include "chart/PropertyChange.h"

namespace {
// Gap in pixels between the title box and the room left to the chart.
constexpr int TitleFootDistance = 5;
}

TChartTitle::TChartTitle(TCustomAxisPanel& chart, bool isFoot)
    : TChartFontObject([&chart] { chart.Invalidate(); }),
      FChart(chart),
      FIsFoot(isFoot),
      FBrush(ChangeHandler()),
      FFrame(ChangeHandler())
{
  Font().SetColor(clBlue);
}

void TChartTitle::SetText(const std::vector<std::string>& value)
{
  if (ChangeValue(FText, value))
    Changed();
}

void TChartTitle::SetVisible(bool value)
{
  if (ChangeValue(FVisible, value))
    Changed();
}

void TChartTitle::SetAlignment(TAlignment value)
{
  if (ChangeValue(FAlignment, value))
    Changed();
}

void TChartTitle::SetColor(TColor value)
{
  if (ChangeValue(FColor, value))
    Changed();
}

void TChartTitle::SetAdjustFrame(bool value)
{
  if (ChangeValue(FAdjustFrame, value))
    Changed();
}

bool TChartTitle::Clicked(int x, int y) const
{
  // The rectangle is half-open, and an invisible title never hits.
  return FVisible && x >= FTitleRect.Left && x < FTitleRect.Right && y >= FTitleRect.Top && y < FTitleRect.Bottom;
}

void TChartTitle::Draw()
{
  // A hidden or empty title keeps an empty box and takes no room.
  FTitleRect = TRect{};
  if (!FVisible || FText.empty())
    return;
  TKivCanvas3D& canvas = FChart.Canvas();
  canvas.Font().Assign(Font());
  const int h = TextRowHeight(canvas);
  const int lines = int(FText.size());

  // Background.
  bool background = false;
  // Without its own colour, a patterned brush draws transparently, a clDefault solid brush draws
  // nothing, and a coloured solid brush lends the title its colour.
  if (FColor == clDefault) {
    if (FBrush.Style() != TBrushStyle::Solid) {
      canvas.Brush().Assign(FBrush);
      canvas.ApplyBackMode(TBackMode::Transparent);
      background = true;
    } else if (FBrush.Color() == clDefault) {
      canvas.Brush().SetStyle(TBrushStyle::Clear);
    } else {
      // The brush colour becomes the title's own, quietly: drawing changes nothing to repaint.
      FColor = FBrush.Color();
      canvas.Brush().SetColor(FColor);
      canvas.Brush().SetStyle(TBrushStyle::Solid);
      background = true;
    }
  } else if (FBrush.Style() != TBrushStyle::Solid) {
    canvas.Brush().Assign(FBrush);
    canvas.ApplyBackMode(TBackMode::Opaque);
    canvas.ApplyBackColor(FColor);
    background = true;
  } else {
    canvas.Brush().SetColor(FColor);
    canvas.Brush().SetStyle(TBrushStyle::Solid);
    background = true;
  }

  // The frame counts only when it is visible and has a colour.
  const bool frame = FFrame.Visible() && FFrame.Color() != clDefault;
  const int f = frame ? FFrame.Width() : 0;

  //  +-------------- box (text area enlarged by f) ---------------+
  //  | f | line 1 (h high)                                   | f |
  //  |   | ...                                               |   |
  //  +------------------------------------------------------------+
  const TRect& plot = FChart.ChartRect();
  TRect text{plot.Left + f, 0, plot.Right - f, 0};
  if (FIsFoot) {
    text.Bottom = plot.Bottom - f;
    // A foot grows upward. For example, with bottom 400, f = 1, h = 15 and 2 lines, the text spans
    // 369..399 and the box 368..400.
    text.Top = text.Bottom - lines * h;
  } else {
    text.Top = plot.Top + f;
    text.Bottom = text.Top + lines * h;
  }
  TRect box{text.Left - f, text.Top - f, text.Right + f, text.Bottom + f};

  const int wW = canvas.MeasureTextWidth("W");
  // The box is always recorded, even when there is no frame or background to draw.
  if (frame || background) {
    // The box shrinks to the widest line plus one "W". For example, a box from 0 to 200 with
    // widest 60 centres to 70..130.
    if (FAdjustFrame) {
      int widest = 0;
      for (const std::string& line : FText)
        widest = std::max(widest, canvas.MeasureTextWidth(line));
      widest += wW;
      switch (FAlignment) {
      case TAlignment::taLeftJustify:
        box.Right = box.Left + widest;
        break;
      case TAlignment::taRightJustify:
        box.Left = box.Right - widest;
        break;
      case TAlignment::taCenter: {
        const int centre = (box.Left + box.Right) / 2;
        box.Left = centre - widest / 2;
        box.Right = centre + widest / 2;
        break;
      }
      }
    }
    ApplyChartPen(canvas, FFrame);
    canvas.RectangleOf(box);
  }
  FTitleRect = box;

  canvas.ApplyBackMode(TBackMode::Transparent);
  canvas.SetTextAlign(TextAlign::Left | TextAlign::Top);
  int y = text.Top;
  for (const std::string& line : FText) {
    int x;
    switch (FAlignment) {
    case TAlignment::taLeftJustify:
      // Left and right alignment keep half a "W" of padding from the text edges.
      x = text.Left + wW / 2;
      break;
    case TAlignment::taRightJustify:
      x = text.Right - canvas.MeasureTextWidth(line) - wW / 2;
      break;
    default:
      x = (text.Left + text.Right) / 2 - canvas.MeasureTextWidth(line) / 2;
      break;
    }
    canvas.TextAt(x, y, line);
    y += h;
  }

  // Room: the plot area starts (ends) past the lines and the frame.
  TRect& room = FChart.ChartRect();
  if (FIsFoot)
    room.Bottom = text.Top - f - TitleFootDistance;
  else
    room.Top = text.Bottom + f + TitleFootDistance;
  // The derived size is recomputed after the edge has moved.
  FChart.RecalcWidthHeight();
}
