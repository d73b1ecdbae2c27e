#pragma once
// What a series needs of the chart it belongs to and of that chart's axes. The chart and its
// axes implement these; tests plug in fakes.

#include "chart/Colors.h"
#include "chart/Geometry.h"

class TChartSeries;

// An axis as a series sees it: a direction flag and the two mappings.
class TSeriesAxis {
public:
  virtual ~TSeriesAxis() = default;
  virtual bool Inverted() const = 0;
  virtual double PixelToValue(int pixel) const = 0;
  virtual int ValueToPixel(double value) const = 0;
};

class TSeriesOwner {
public:
  virtual ~TSeriesOwner() = default;

  // Called when a series' parent chart is set or cleared; the chart keeps its series list.
  virtual void AddSeries(TChartSeries& series) = 0;
  virtual void RemoveSeries(TChartSeries& series) = 0;

  // Marks the chart for repainting; never paints.
  virtual void Invalidate() = 0;
  virtual bool IsDestroying() const = 0;

  // Null until the chart has its axes.
  virtual TSeriesAxis* BottomAxis() const = 0;
  virtual TSeriesAxis* TopAxis() const = 0;
  virtual TSeriesAxis* LeftAxis() const = 0;
  virtual TSeriesAxis* RightAxis() const = 0;

  virtual TRect PlotRect() const = 0;

  // True when no series of the chart has this colour and it is neither the panel's nor the
  // back wall's colour (see IsFreeSeriesColor in SeriesPalette.h).
  virtual bool IsFreeSeriesColor(TColor color) const = 0;

  // Whether the chart accepts source as the data source of series.
  virtual bool IsValidDataSource(const TChartSeries& series, const TChartSeries& source) const = 0;
};
