#pragma once
// A series owns its points: an X and a Y value list (X kept in order), a colour and a label per
// point, all index-aligned. Every change asks the parent chart for a repaint, which only marks
// the chart; and every change is passed on to the series fed from this one (LinkedSeries).

#include <functional>
#include <string>
#include <vector>

#include "chart/ChartValueList.h"
#include "chart/Colors.h"
#include "chart/DrawingDevice.h"
#include "chart/MouseInput.h"
#include "chart/SeriesOwner.h"

enum class THorizAxis { aTopAxis, aBottomAxis, aBothHorizAxis, aCustomHorizAxis };
enum class TVertAxis { aLeftAxis, aRightAxis, aBothVertAxis, aCustomVertAxis };

// What a series tells the series it feeds.
enum class TSeriesChange { Clear, Add, Delete, ValueChanged, Refresh };

// RecalcOptions bits: which changes of the source a fed series follows.
constexpr unsigned RecalcOnDelete = 1;
constexpr unsigned RecalcOnModify = 2;
constexpr unsigned RecalcOnInsert = 4;
constexpr unsigned RecalcOnClear = 8;
constexpr unsigned RecalcAll = 15;

enum class TSeriesMarksStyle { smsValue, smsLabel };

class TSeriesMarks {
public:
  explicit TSeriesMarks(TChartSeries& owner) : FOwner(owner) {}
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  TSeriesMarksStyle Style = TSeriesMarksStyle::smsLabel;
  TColor BackColor = 0x80FFFF;
  int ArrowLength = 8;

private:
  TChartSeries& FOwner;
  bool FVisible = false;
};

class TChartSeries {
public:
  TChartSeries();
  virtual ~TChartSeries();
  TChartSeries(const TChartSeries&) = delete;
  TChartSeries& operator=(const TChartSeries&) = delete;

  const std::string& Name() const { return FName; }
  void SetName(std::string name) { FName = std::move(name); }

  // --- Points ---
  // Returns the new point's index, or -1 when OnBeforeAdd refuses it.
  int AddPoint(double x, double y, const std::string& label = "", TColor color = clDefault);
  void ClearPoints();
  int AppendValue(double value, const std::string& label = "", TColor color = clDefault);
  int AppendNull(double value);
  int AddNullPoint(double x, double y, const std::string& label = "");
  void DeletePoint(int index);
  void SwapPoints(int a, int b);
  // Replaces the points by count simple ones.
  void FillSampleValues(int count);

  int PointCount() const { return FXValues.ValueCount(); }
  double PointX(int index) const { return FXValues.ValueAt(index); }
  double PointY(int index) const { return FYValues.ValueAt(index); }
  virtual TColor PointColor(int index) const;
  std::string PointLabel(int index) const;
  bool IsNullPoint(int index) const { return PointColor(index) == clNone; }

  double HighestX() const { return FXValues.Highest(); }
  double LowestX() const { return FXValues.Lowest(); }
  double HighestY() const { return FYValues.Highest(); }
  double LowestY() const { return FYValues.Lowest(); }

  TChartValueList& XValues() { return FXValues; }
  const TChartValueList& XValues() const { return FXValues; }
  TChartValueList& YValues() { return FYValues; }
  const TChartValueList& YValues() const { return FYValues; }
  const std::vector<TChartValueList*>& ValueLists() const { return FValueLists; }

  // True when Y is the mandatory coordinate and X the ordered one.
  virtual bool YIsMandatory() const { return true; }

  // --- Drawing range ---
  // Sets FirstVisible..LastVisible to the points the axes show; -1, -1 for none.
  void ComputeVisibleRange();
  int FirstVisible() const { return FFirstVisible; }
  int LastVisible() const { return FLastVisible; }
  bool LimitToVisible() const { return FLimitToVisible; }
  void SetLimitToVisible(bool value) { FLimitToVisible = value; }
  bool KeepEdgePoint() const { return FKeepEdgePoint; }
  void SetKeepEdgePoint(bool value) { FKeepEdgePoint = value; }
  bool SinglePointAllowed() const { return FSinglePointAllowed; }

  // --- Chart and axes ---
  TSeriesOwner* ParentChart() const { return FParentChart; }
  // Joining a chart appends the series to its list and, for a clDefault colour, picks a free one.
  void SetParentChart(TSeriesOwner* chart);
  THorizAxis HorizAxis() const { return FHorizAxis; }
  void SetHorizAxis(THorizAxis value);
  TVertAxis VertAxis() const { return FVertAxis; }
  void SetVertAxis(TVertAxis value);
  TSeriesAxis* CustomHorizAxis() const { return FCustomHorizAxis; }
  void SetCustomHorizAxis(TSeriesAxis* axis);
  TSeriesAxis* CustomVertAxis() const { return FCustomVertAxis; }
  void SetCustomVertAxis(TSeriesAxis* axis);
  TSeriesAxis* ActiveHorizAxis() const { return FActiveHorizAxis; }
  TSeriesAxis* ActiveVertAxis() const { return FActiveVertAxis; }
  void ResolveAxes();
  // Whether the chart counts this series when it computes axis's range.
  bool AssociatedToAxis(const TSeriesAxis* axis) const;
  void RequestRepaint();

  // --- Properties ---
  bool Active() const { return FActive; }
  void SetActive(bool value);
  TColor SeriesColor() const { return FSeriesColor; }
  void SetSeriesColor(TColor value);
  // Switching it off resets every stored point colour to clDefault.
  bool ColorEachPoint() const { return FColorEachPoint; }
  void SetColorEachPoint(bool value);
  const std::string& Title() const { return FTitle; }
  void SetTitle(const std::string& value);
  bool ShowInLegend() const { return FShowInLegend; }
  void SetShowInLegend(bool value);
  const std::string& ValueFormat() const { return FValueFormat; }
  void SetValueFormat(const std::string& value);
  const std::string& PercentFormat() const { return FPercentFormat; }
  void SetPercentFormat(const std::string& value);
  int Cursor() const { return FCursor; }
  void SetCursor(int value) { FCursor = value; }
  TSeriesMarks& Marks() { return FMarks; }
  const TSeriesMarks& Marks() const { return FMarks; }

  // --- What the chart asks while it lays out and draws ---
  virtual bool UsesAxes() const { return true; }
  // Pixels the series wants between its data and the ends of a horizontal or vertical axis.
  virtual void CalcHorizMargins(int& left, int& right) const { left = right = 0; }
  virtual void CalcVerticalMargins(int& top, int& bottom) const { top = bottom = 0; }
  // Depth values (z); flat series have none.
  virtual bool HasZValues() const { return false; }
  virtual double MinZValue() const { return 0.0; }
  virtual double MaxZValue() const { return 0.0; }
  // Whether any point has a non-empty label.
  bool HasPointLabels() const;
  // The text of point index's mark: its label or its value, by Marks().Style.
  std::string MarkText(int index) const;
  // Paint steps, in the order the chart runs them.
  virtual void BeforeChartDraw() {}
  // DrawPoint for FirstVisible .. LastVisible.
  virtual void DrawAllValues();
  virtual void DrawPoint(int /*index*/) {}
  // Marks have no drawing rule of their own: visible marks draw nothing.
  virtual void DrawMarks() {}
  // The pixel of a point on the series' axes.
  int PointScreenX(int index) const { return FActiveHorizAxis->ValueToPixel(PointX(index)); }
  int PointScreenY(int index) const { return FActiveVertAxis->ValueToPixel(PointY(index)); }
  // The legend symbol in rect: for the whole series when valueIndex is -1, else for that point.
  virtual void DrawLegend(int valueIndex, const TRect& rect);
  // The point under (x, y), or -1.
  virtual int Clicked(int /*x*/, int /*y*/) const { return -1; }
  // The series' own click handling for point valueIndex: OnDblClick with ssDouble, else OnClick.
  // False when that handler is not assigned.
  bool ClickPoint(int valueIndex, TMouseButton button, TShiftState shift, int x, int y);

  // --- Linked series ---
  TChartSeries* DataSource() const { return FDataSource; }
  // Makes this series a copy fed from source (or cuts it loose with null).
  void SetDataSource(TChartSeries* source);
  const std::vector<TChartSeries*>& LinkedSeries() const { return FLinkedSeries; }
  unsigned RecalcOptions() const { return FRecalcOptions; }
  void SetRecalcOptions(unsigned value) { FRecalcOptions = value & RecalcAll; }
  void NotifyLinked(TSeriesChange change, int index);
  // Takes point index of source as a new point of this series.
  virtual void SourcePointAdded(const TChartSeries& source, int index);
  // Rebuilds the points from the data source.
  virtual void RefreshFromSource();
  // Re-reads the data source after a change of what it supplies.
  void CheckDataSource();

  // --- Events ---
  std::function<bool(TChartSeries&)> OnBeforeAdd;
  std::function<void(TChartSeries&, int)> OnAfterAdd;
  std::function<void(TChartSeries&)> OnClearValues;
  std::function<void(TChartSeries&)> BeforeDrawValues;
  std::function<void(TChartSeries&)> AfterDrawValues;
  using TSeriesClick =
      std::function<void(TChartSeries& series, int valueIndex, TMouseButton button, TShiftState shift, int x, int y)>;
  TSeriesClick OnClick;
  TSeriesClick OnDblClick;

protected:
  // Legend symbol steps: the pen, the brush style and back colour, then the shape in rect.
  virtual void PrepareLegendCanvas(int /*valueIndex*/, TColor& /*backColor*/, TBrushStyle& /*style*/) {}
  virtual void DrawLegendShape(int valueIndex, const TRect& rect);

  virtual void PointAdded(int index);
  virtual void EmptyStorage();
  bool FSinglePointAllowed = true;
  bool FKeepEdgePoint = false;

private:
  friend class TChartValueList;
  void RegisterValueList(TChartValueList& list) { FValueLists.push_back(&list); }
  void RemoveLinkedSeries(TChartSeries& series);

  std::string FName;
  std::vector<TChartValueList*> FValueLists;  // before the lists, which register themselves
  TChartValueList FXValues;
  TChartValueList FYValues;
  std::vector<TColor> FColors;
  std::vector<std::string> FLabels;  // empty: no label
  TSeriesMarks FMarks;

  TSeriesOwner* FParentChart = nullptr;
  THorizAxis FHorizAxis = THorizAxis::aBottomAxis;
  TVertAxis FVertAxis = TVertAxis::aLeftAxis;
  TSeriesAxis* FCustomHorizAxis = nullptr;
  TSeriesAxis* FCustomVertAxis = nullptr;
  TSeriesAxis* FActiveHorizAxis = nullptr;
  TSeriesAxis* FActiveVertAxis = nullptr;

  bool FActive = true;
  TColor FSeriesColor = clDefault;
  bool FColorEachPoint = false;
  std::string FTitle;
  bool FShowInLegend = true;
  std::string FValueFormat = "#,##0.###";
  std::string FPercentFormat = "##0.## %";
  int FCursor = 0;

  int FFirstVisible = -1;
  int FLastVisible = -1;
  bool FLimitToVisible = true;

  TChartSeries* FDataSource = nullptr;
  std::vector<TChartSeries*> FLinkedSeries;
  unsigned FRecalcOptions = RecalcAll;
};

// The series kinds; most users of a series want them too.
#include "chart/LineSeries.h"
