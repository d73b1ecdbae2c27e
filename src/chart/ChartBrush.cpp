/*
 * Builds the brush at clDefault, then attaches the owner's handler.
 */
#include "chart/ChartBrush.h"

TChartBrush::TChartBrush(std::function<void()> onChange) : TBrush(clDefault) { OnChange = std::move(onChange); }
