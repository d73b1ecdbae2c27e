/*
 * Chart pens add visible and small-dot flags to TPen, and each setter announces a change through
 * OnChange. ApplyChartPen copies a chart pen onto a canvas pen, and AdjustPrintPen sets one-pixel
 * pens of any non-solid style to width 0 when printing.
 */
#include "chart/ChartPen.h"

#include "chart/KivCanvas.h"
#include "chart/PropertyChange.h"

TChartPen::TChartPen(std::function<void()> onChange) { OnChange = std::move(onChange); }

void TChartPen::SetVisible(bool value)
{
  if (ChangeValue(FVisible, value))
    Changed();
}

void TChartPen::SetSmallDots(bool value)
{
  if (ChangeValue(FSmallDots, value))
    Changed();
}

void TChartPen::Assign(const TPen& source)
{
  // Only a TChartPen source carries the two flags; from a plain TPen only the TPen part is copied,
  // and the flags stay as they were.
  if (const auto* chartPen = dynamic_cast<const TChartPen*>(&source)) {
    SetVisible(chartPen->FVisible);
    SetSmallDots(chartPen->FSmallDots);
  }
  TPen::Assign(source);
}

// The variants take their defaults before the owner listens, so building one announces nothing.

TChartHiddenPen::TChartHiddenPen(std::function<void()> onChange)
{
  SetVisible(false);
  OnChange = std::move(onChange);
}

TDottedGrayPen::TDottedGrayPen(std::function<void()> onChange)
{
  SetColor(clGray);
  SetStyle(TPenStyle::Dot);
  OnChange = std::move(onChange);
}

TDarkGrayPen::TDarkGrayPen(std::function<void()> onChange)
{
  SetColor(clGray);
  OnChange = std::move(onChange);
}

TChartAxisPen::TChartAxisPen(std::function<void()> onChange)
{
  SetWidth(2);
  OnChange = std::move(onChange);
}

TChartArrowPen::TChartArrowPen(std::function<void()> onChange)
{
  SetColor(clWhite);
  OnChange = std::move(onChange);
}

void ApplyChartPen(TKivCanvas& canvas, const TChartPen& pen)
{
  TPen& target = canvas.Pen();
  // A hidden pen clears the canvas pen whatever else is set. Small dots apply only at width 1, and
  // otherwise the pen is copied whole.
  if (!pen.Visible())
    target.SetStyle(TPenStyle::Clear);
  else if (pen.SmallDots() && pen.Width() == 1)
    target.UseAlternateDots(pen.Color());
  else
    target.Assign(pen);
}

void AdjustPrintPen(TPen& pen, bool printing)
{
  // Solid pens and wider pens are left unchanged.
  if (printing && pen.Style() != TPenStyle::Solid && pen.Width() == 1)
    pen.SetWidth(0);
}
