#pragma once
// What a series needs of the chart it belongs to and of that chart's axes. The chart and its
// axes implement these; tests plug in fakes.

#include "chart/Colors.h"
#include "chart/Geometry.h"

class TChartSeries;
class TKivCanvas3D;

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

  // What a series draws with and by.
  virtual TKivCanvas3D& Canvas() = 0;
  // Whether series are clipped to the plot area.
  virtual bool ClipPoints() const = 0;
  // Depth of the 3-D effect; 0 when flat.
  virtual int Width3D() const = 0;
  // The frame goes to a printer (thin pens, no panel fill).
  virtual bool Printing() const = 0;
  // The panel's colour, as set (system colours unresolved).
  virtual TColor PanelColor() const = 0;
  // The legend's back colour of the current paint, which legend symbols read.
  virtual TColor LegendBackColor() const = 0;
};
