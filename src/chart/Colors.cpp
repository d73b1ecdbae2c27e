#include "chart/Colors.h"

TColor ColorToRGB(TColor color)
{
  if (color == clDefault || color == clNone)
    return clBlack;
  return color;
}
