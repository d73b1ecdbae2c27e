/*
 * Implements TSeriesOwner over public fields that a test sets directly. Series holds pointers to
 * attached series, InvalidateCount counts repaint requests, and the four axes stay null until
 * assigned. Drawing goes through FCanvas over a 240 by 100 TFakeDevice. TFakeAxis supplies the
 * linear mapping an axis needs, reversed when IsInverted is set.
 */
#pragma once
// A stand-in chart for series tests: counts repaint requests, keeps a series list and offers
// linear axes over a fixed plot rectangle.

#include <algorithm>
#include <vector>

#include "chart/ChartSeries.h"
#include "chart/KivCanvas3D.h"
#include "chart/SeriesOwner.h"
#include "chart/SeriesPalette.h"
#include "support/FakeDevice.h"

// Linear axis mapping PixelStart..PixelEnd to Minimum..Maximum, left to right.
class TFakeAxis : public TSeriesAxis {
public:
  TFakeAxis(double minimum, double maximum, int pixelStart, int pixelEnd)
      : Minimum(minimum), Maximum(maximum), PixelStart(pixelStart), PixelEnd(pixelEnd) {}
  bool Inverted() const override { return IsInverted; }
  // Scales the integer pixel offset to the value range: with 0..100 over pixels 0..200, pixel 50
  // gives 25. When inverted, the offset counts back from PixelEnd.
  double PixelToValue(int pixel) const override
  {
    int offset = IsInverted ? PixelEnd - pixel : pixel - PixelStart;
    return Minimum + offset * (Maximum - Minimum) / (PixelEnd - PixelStart);
  }
  int ValueToPixel(double value) const override
  {
    // int() truncates toward zero: with 0..100 over pixels 0..200, the value 25.3 gives offset 50.
    int offset = int((value - Minimum) * (PixelEnd - PixelStart) / (Maximum - Minimum));
    return IsInverted ? PixelEnd - offset : PixelStart + offset;
  }

  double Minimum, Maximum;
  int PixelStart, PixelEnd;
  bool IsInverted = false;
};

class TFakeSeriesOwner : public TSeriesOwner {
public:
  TFakeSeriesOwner() = default;
  // Like the real chart: series that outlive it are cut loose.
  ~TFakeSeriesOwner() override
  {
    // Set first so that IsDestroying reports true while the series detach.
    Destroying = true;
    // Loops over a copy, so Series may change during SetParentChart, for instance through
    // RemoveSeries.
    for (TChartSeries* series : std::vector<TChartSeries*>(Series))
      series->SetParentChart(nullptr);
  }
  TFakeSeriesOwner(const TFakeSeriesOwner&) = delete;
  TFakeSeriesOwner& operator=(const TFakeSeriesOwner&) = delete;

  void AddSeries(TChartSeries& series) override { Series.push_back(&series); }
  void RemoveSeries(TChartSeries& series) override { std::erase(Series, &series); }
  void Invalidate() override { ++InvalidateCount; }
  bool IsDestroying() const override { return Destroying; }
  TSeriesAxis* BottomAxis() const override { return Bottom; }
  TSeriesAxis* TopAxis() const override { return Top; }
  TSeriesAxis* LeftAxis() const override { return Left; }
  TSeriesAxis* RightAxis() const override { return Right; }
  TRect PlotRect() const override { return Plot; }
  bool IsFreeSeriesColor(TColor color) const override
  {
    // The colours of every listed series go to the free function together with the panel and back
    // colours.
    std::vector<TColor> used;
    for (const TChartSeries* s : Series)
      used.push_back(s->SeriesColor());
    return ::IsFreeSeriesColor(color, used, Panel, BackColor);
  }
  bool IsValidDataSource(const TChartSeries&, const TChartSeries& source) const override
  {
    // A source counts as valid only when it is attached to this owner.
    return source.ParentChart() == this;
  }

  TKivCanvas3D& Canvas() override { return FCanvas; }
  bool ClipPoints() const override { return Clip; }
  int Width3D() const override { return 0; }
  bool Printing() const override { return IsPrinting; }
  TColor PanelColor() const override { return Panel; }
  TColor LegendBackColor() const override { return LegendBack; }

  TFakeDevice Device{240, 100};
  std::vector<TChartSeries*> Series;
  int InvalidateCount = 0;
  bool Destroying = false;
  TSeriesAxis* Bottom = nullptr;
  TSeriesAxis* Top = nullptr;
  TSeriesAxis* Left = nullptr;
  TSeriesAxis* Right = nullptr;
  TRect Plot{0, 0, 240, 100};
  TColor Panel = clBtnFace;
  TColor BackColor = clDefault;
  TColor LegendBack = clWhite;
  bool Clip = true;
  bool IsPrinting = false;

private:
  // Declared after Device, so it is built on an already constructed device and destroyed before
  // it.
  TKivCanvas3D FCanvas{Device};
};
