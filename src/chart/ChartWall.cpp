/*
 * Stores one wall's colour, 3-D darkening flag and size, calling the change callback, when one is
 * set, only when a setter alters a value; brush and pen receive the same callback.
 */
#include "chart/ChartWall.h"

#include "chart/PropertyChange.h"

TChartWall::TChartWall(std::function<void()> onChange, TColor defaultColor)
    : FOnChange(onChange), FDefaultColor(defaultColor), FColor(defaultColor), FBrush(onChange), FPen(onChange)
{
}

void TChartWall::SetColor(TColor value)
{
  if (ChangeValue(FColor, value) && FOnChange)
    FOnChange();
}

void TChartWall::SetDark3D(bool value)
{
  if (ChangeValue(FDark3D, value) && FOnChange)
    FOnChange();
}

void TChartWall::SetSize(int value)
{
  if (ChangeValue(FSize, value) && FOnChange)
    FOnChange();
}
