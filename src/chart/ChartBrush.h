#pragma once
// The brush of every chart element. Its colour starts as clDefault: the element has no colour
// of its own until one is set. Every change of value is announced to the owner (OnChange).

#include <functional>

#include "chart/GraphicObjects.h"

class TChartBrush : public TBrush {
public:
  explicit TChartBrush(std::function<void()> onChange = {});
};
