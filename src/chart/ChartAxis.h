#pragma once
// An axis: a value range, a pixel span along one side of the plot area, the mappings between the
// two, the choice of label values and their texts (ChartAxis.cpp), and the drawing of title,
// labels, line, ticks and grid with the room they take (AxisDrawing.cpp).
//
// Layout, run by the chart on every repaint, in this order for all axes:
//   ComputeEffectiveRange -> ReserveAxisSpace (counting axes) -> ComputePixelExtent
//   -> ApplySeriesMargins -> DrawAxis

#include <functional>
#include <string>
#include <vector>

#include "chart/ChartFontObject.h"
#include "chart/ChartPen.h"
#include "chart/Geometry.h"
#include "chart/SeriesOwner.h"

class TCustomAxisPanel;
class TChartSeries;
class TCustomChartAxis;

enum class TAxisLabelStyle { talAuto, talNone, talValue, talMark, talText };

// Splits labels and titles into lines.
constexpr char LabelLineSeparator = '\r';

// May replace the text of a label; series is null and valueIndex -1 for value labels.
using TAxisOnGetLabel =
    std::function<void(TCustomChartAxis& axis, TChartSeries* series, int valueIndex, std::string& text)>;
// Supplies label values one by one; stop is preset to true once, before index 0.
using TAxisOnGetNextLabel =
    std::function<void(TCustomChartAxis& axis, int labelIndex, double& labelValue, bool& stop)>;

// The nice step after step: 1, 2, 5, 10, 20, 50 ... times a power of ten (3 gives 5).
double NextNiceStep(double step);

class TChartAxisTitle : public TChartFontObject {
public:
  TChartAxisTitle(std::function<void()> onChange, int defaultAngle);

  int Angle() const { return FAngle; }
  // ChartException "Axis Title Angle must be between 0 and 359 degrees".
  void SetAngle(int value);
  bool IsAngleStored() const { return FAngle != FDefaultAngle; }
  const std::string& Caption() const { return FCaption; }
  void SetCaption(const std::string& value);

private:
  int FDefaultAngle;
  int FAngle;
  std::string FCaption;
};

class TCustomChartAxis : public TSeriesAxis {
public:
  // The fixed role of the axis; titleAngle is the default angle of its title.
  TCustomChartAxis(TCustomAxisPanel& chart, bool horizontal, bool otherSide, bool depth, int titleAngle);
  TCustomChartAxis(const TCustomChartAxis&) = delete;
  TCustomChartAxis& operator=(const TCustomChartAxis&) = delete;

  TCustomAxisPanel& ParentChart() const { return FChart; }
  bool Horizontal() const { return FHorizontal; }
  bool OtherSide() const { return FOtherSide; }
  bool IsDepthAxis() const { return FDepth; }

  // --- Properties ---
  bool Automatic() const { return FAutomatic; }
  void SetAutomatic(bool value);
  bool AutomaticMaximum() const { return FAutomaticMaximum; }
  void SetAutomaticMaximum(bool value);
  bool AutomaticMinimum() const { return FAutomaticMinimum; }
  void SetAutomaticMinimum(bool value);
  TChartAxisPen& Axis() { return FAxis; }
  const TChartAxisPen& Axis() const { return FAxis; }
  const std::string& AxisValuesFormat() const { return FAxisValuesFormat; }
  void SetAxisValuesFormat(const std::string& value);
  const std::string& DateTimeFormat() const { return FDateTimeFormat; }
  void SetDateTimeFormat(const std::string& value);
  bool ExactDateTime() const { return FExactDateTime; }
  void SetExactDateTime(bool value);
  TDottedGrayPen& Grid() { return FGrid; }
  const TDottedGrayPen& Grid() const { return FGrid; }
  bool GridCentered() const { return FGridCentered; }
  void SetGridCentered(bool value);
  double Increment() const { return FIncrement; }
  void SetIncrement(double value);  // AxisException "Axis increment must be >= 0"
  bool Inverted() const override { return FInverted; }
  void SetInverted(bool value);
  bool Labels() const { return FLabels; }
  void SetLabels(bool value);
  int LabelsAngle() const { return FLabelsAngle; }
  void SetLabelsAngle(int value);  // ChartException "Axis Labels Angle must be between 0 and 359 degrees"
  TFont& LabelsFont() { return FLabelsFont; }
  const TFont& LabelsFont() const { return FLabelsFont; }
  bool LabelsMultiLine() const { return FLabelsMultiLine; }
  void SetLabelsMultiLine(bool value);
  bool LabelsOnAxis() const { return FLabelsOnAxis; }
  void SetLabelsOnAxis(bool value);
  int LabelsSeparation() const { return FLabelsSeparation; }
  void SetLabelsSeparation(int value);  // AxisException "Labels Separation % must be greater than 0"
  int LabelsSize() const { return FLabelsSize; }
  void SetLabelsSize(int value);  // within +-MaxPixelSize
  TAxisLabelStyle LabelStyle() const { return FLabelStyle; }
  void SetLabelStyle(TAxisLabelStyle value);
  bool Logarithmic() const { return FLogarithmic; }
  void SetLogarithmic(bool value);  // AxisException, see ChartAxis.cpp
  int LogarithmicBase() const { return FLogarithmicBase; }
  void SetLogarithmicBase(int value);  // AxisException "Axis Logarithmic Base should be >= 2"
  double Maximum() const { return FMaximum; }
  void SetMaximum(double value);  // AxisException "Axis Maximum Value must be >= Minimum"
  double Minimum() const { return FMinimum; }
  void SetMinimum(double value);  // AxisException "Axis Minimum Value must be <= Maximum"
  TChartHiddenPen& MinorGrid() { return FMinorGrid; }
  const TChartHiddenPen& MinorGrid() const { return FMinorGrid; }
  int MinorTickCount() const { return FMinorTickCount; }
  void SetMinorTickCount(int value);
  int MinorTickLength() const { return FMinorTickLength; }
  void SetMinorTickLength(int value);  // within +-MaxPixelSize
  TDarkGrayPen& MinorTicks() { return FMinorTicks; }
  const TDarkGrayPen& MinorTicks() const { return FMinorTicks; }
  double StartPosition() const { return FStartPosition; }
  void SetStartPosition(double value);  // AxisException outside -1000..1000 %
  double EndPosition() const { return FEndPosition; }
  void SetEndPosition(double value);  // AxisException outside -1000..1000 %
  double PositionPercent() const { return FPositionPercent; }
  void SetPositionPercent(double value);  // AxisException outside -1000..1000 %
  bool RoundFirstLabel() const { return FRoundFirstLabel; }
  void SetRoundFirstLabel(bool value);
  int TickInnerLength() const { return FTickInnerLength; }
  void SetTickInnerLength(int value);  // within +-MaxPixelSize
  int TickLength() const { return FTickLength; }
  void SetTickLength(int value);  // within +-MaxPixelSize
  bool TickOnLabelsOnly() const { return FTickOnLabelsOnly; }
  void SetTickOnLabelsOnly(bool value);
  TDarkGrayPen& Ticks() { return FTicks; }
  const TDarkGrayPen& Ticks() const { return FTicks; }
  TDarkGrayPen& TicksInner() { return FTicksInner; }
  const TDarkGrayPen& TicksInner() const { return FTicksInner; }
  TChartAxisTitle& Title() { return FTitle; }
  const TChartAxisTitle& Title() const { return FTitle; }
  int TitleSize() const { return FTitleSize; }
  void SetTitleSize(int value);  // within +-MaxPixelSize
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);

  // Both ends at once, all automatic flags off; never refuses (see ChartAxis.cpp).
  void SetMinMax(double minimum, double maximum);

  // --- Computed state (renewed by each layout) ---
  double EffMinimum() const { return FEffMinimum; }
  double EffMaximum() const { return FEffMaximum; }
  double EffRange() const { return FEffMaximum - FEffMinimum; }
  int PixelStart() const { return FPixelStart; }
  int PixelEnd() const { return FPixelEnd; }
  int PixelLength() const { return FPixelEnd - FPixelStart; }
  int PixelCenter() const { return (FPixelStart + FPixelEnd) / 2; }
  int AxisLinePos() const { return FAxisLinePos; }
  int LabelsPos() const { return FLabelsPos; }
  int TitlePos() const { return FTitlePos; }
  bool IsDateTimeAxis() const { return FIsDateTimeAxis; }
  // The tick and grid positions of the last DrawAxis, at most TickListCapacity.
  const std::vector<int>& TickList() const { return FTickList; }
  static constexpr int TickListCapacity = 2000;

  // --- Scale and labels (ChartAxis.cpp) ---
  int ValueToPixel(double value) const override;
  double PixelToValue(int pixel) const override;
  // Layout step 1: EffMinimum and EffMaximum from the fixed ends or the series.
  void ComputeEffectiveRange();
  // Layout step 2: the pixel span within the final plot rectangle.
  void ComputePixelExtent(const TRect& plotRect);
  // Layout step 3: widens the range so that the data keeps the series' margins from the ends.
  void ApplySeriesMargins();
  // talAuto resolved against the chart's series.
  TAxisLabelStyle EffectiveLabelStyle() const;
  // The label step for the next drawing; measures with the chart canvas's current font.
  double ComputeLabelStep();
  // The values that get a label with this step: the chart's OnGetNextAxisLabel handler's, else
  // multiples of the step from the top (right) end down, powers of the base upwards, or the
  // first days of calendar months.
  std::vector<double> LabelValues(double step);
  // The text of one value label.
  std::string LabelText(double value);
  // Recomputes IsDateTimeAxis from the first active series on the axis.
  void CheckDateTimeAxis();

  // --- Drawing and room (AxisDrawing.cpp) ---
  // Whether the axis is drawn and takes room.
  bool IsAxisVisible() const;
  // Takes the title, labels and tick bands out of rect; sets TitlePos and LabelsPos.
  void ReserveAxisSpace(TRect& rect);
  void DrawAxis(bool computeLinePosition);
  // One possibly multi-line, possibly rotated text anchored at (x, y) by the axis's side.
  void DrawAxisLabel(int x, int y, int angle, const std::string& text);
  // Whether (x, y) lies on the line of a visible axis (within 3 pixels across it), for the
  // clicked-part test.
  bool Clicked(int x, int y) const;

protected:
  void Changed() const;

private:
  enum class TAxisSide { Left, Top, Right, Bottom };
  TAxisSide Side() const;
  // Minimum and maximum of the series data on this axis, for automatic ends (paging included).
  void SeriesExtremes(double& minimum, double& maximum) const;
  // A label or title split at LabelLineSeparator.
  static std::vector<std::string> LabelLines(const std::string& text);
  // Width of the widest line in the canvas's current font.
  int WidestLine(const std::vector<std::string>& lines) const;
  // Extent of a label along the axis, for the label step.
  double LabelSize(double value);
  std::vector<double> StepLabelValues(double step) const;
  std::vector<double> LogarithmicLabelValues();
  std::vector<double> CalendarLabelValues(double step, int months) const;
  std::string DateTimeText(double value) const;
  // Whether a text at angle runs along the axis, so that its band is one row high.
  bool RunsAlong(int angle) const;
  int PositionShift(const TRect& rect) const;
  // Takes size pixels off rect on the axis's side; answers the new edge.
  int TakeBand(TRect& rect, int size) const;
  int TitleBandSize();
  int LabelsBandSize();
  void DrawTitle();
  void DrawPointLabels(TAxisLabelStyle style);
  void DrawOneLabel(double value);
  void DrawLabelText(int position, double value, const std::string& text);
  void DrawAxisLine();
  void DrawTicks(const std::vector<int>& positions, int offset, int length);
  void DrawGridLines(const TChartPen& pen, const std::vector<int>& positions);
  std::vector<int> MinorTickPositions() const;
  void AddTick(int position, double value);

  TCustomAxisPanel& FChart;
  bool FHorizontal;
  bool FOtherSide;
  bool FDepth;

  bool FAutomatic = true;
  bool FAutomaticMaximum = true;
  bool FAutomaticMinimum = true;
  TChartAxisPen FAxis;
  std::string FAxisValuesFormat = "#,##0.###";
  std::string FDateTimeFormat;
  bool FExactDateTime = true;
  TDottedGrayPen FGrid;
  bool FGridCentered = false;
  double FIncrement = 0.0;
  bool FInverted = false;
  bool FLabels = true;
  int FLabelsAngle = 0;
  TFont FLabelsFont;
  bool FLabelsMultiLine = false;
  bool FLabelsOnAxis = true;
  int FLabelsSeparation = 10;
  int FLabelsSize = 0;
  TAxisLabelStyle FLabelStyle = TAxisLabelStyle::talAuto;
  bool FLogarithmic = false;
  int FLogarithmicBase = 10;
  double FMaximum = 0.0;
  double FMinimum = 0.0;
  TChartHiddenPen FMinorGrid;
  int FMinorTickCount = 3;
  int FMinorTickLength = 2;
  TDarkGrayPen FMinorTicks;
  double FStartPosition = 0.0;
  double FEndPosition = 100.0;
  double FPositionPercent = 0.0;
  bool FRoundFirstLabel = true;
  int FTickInnerLength = 0;
  int FTickLength = 4;
  bool FTickOnLabelsOnly = true;
  TDarkGrayPen FTicks;
  TDarkGrayPen FTicksInner;
  TChartAxisTitle FTitle;
  int FTitleSize = 0;
  bool FVisible = true;

  double FEffMinimum = 0.0;
  double FEffMaximum = 0.0;
  int FPixelStart = 0;
  int FPixelEnd = 0;
  int FAxisLinePos = 0;
  int FLabelsPos = 0;
  int FTitlePos = 0;
  bool FIsDateTimeAxis = false;
  std::vector<int> FTickList;
  std::vector<double> FTickValues;  // the values at FTickList, for logarithmic minor ticks
  bool FLabelHandlerSuspended = false;
};

class TChartAxis : public TCustomChartAxis {
public:
  using TCustomChartAxis::TCustomChartAxis;
};

// Depth in 3-D; never drawn flat.
class TChartDepthAxis : public TCustomChartAxis {
public:
  explicit TChartDepthAxis(TCustomAxisPanel& chart);
};
