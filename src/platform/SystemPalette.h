#pragma once
// One source for system colours: the widgets' palette comes from the same table that the chart
// resolves clBtnFace, clWindow, clInfoBk and the rest from (ColorToRGB), so a dark desktop theme
// gives no mismatched window and chart.

#include <QColor>
#include <QPalette>

#include "chart/Colors.h"

QColor ToQColor(TColor color);

// Fusion's light palette, built from the system colour table.
QPalette LightPalette();

// The Fusion style with LightPalette for the whole application (call after QApplication exists).
void UseLightFusionStyle();
