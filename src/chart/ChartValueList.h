#pragma once
// One coordinate of a series' points: raw values in point order, read through Multiplier, with
// statistics computed on demand. The owning series keeps the lists of one series index-aligned.

#include <string>
#include <vector>

class TChartSeries;

enum class TChartListOrder { loNone, loAscending, loDescending };

class TChartValueList {
public:
  // Registers itself with the owner's value lists.
  TChartValueList(TChartSeries& owner, std::string name);
  virtual ~TChartValueList() = default;
  TChartValueList(const TChartValueList&) = delete;
  TChartValueList& operator=(const TChartValueList&) = delete;

  // Copies the settings, not the values.
  void Assign(const TChartValueList& source);

  TChartSeries& Owner() const { return FOwner; }
  const std::string& Name() const { return FName; }

  TChartListOrder Order() const { return FOrder; }
  void SetOrder(TChartListOrder order) { FOrder = order; }
  bool DateTime() const { return FDateTime; }
  void SetDateTime(bool value);
  double Multiplier() const { return FMultiplier; }
  void SetMultiplier(double value);
  const std::string& ValueSource() const { return FValueSource; }
  void SetValueSource(const std::string& value);
  double PendingValue() const { return FPendingValue; }
  void SetPendingValue(double value) { FPendingValue = value; }

  // Raw value x Multiplier.
  virtual double ValueAt(int index) const;
  virtual void SetValueAt(int index, double value);
  virtual void EmptyValues();
  // Places value by Order; equal values go after the existing ones. Returns its index.
  virtual int AddOrdered(double value);
  virtual void InsertValueAt(int index, double value);
  virtual int ValueCount() const { return int(FValues.size()); }
  virtual void RemoveValueAt(int index);
  // Moves the first value to the end.
  virtual void RotateValues();

  double LastValue() const { return ValueAt(ValueCount() - 1); }
  int IndexOfValue(double value) const;
  void Renumber();
  // Sorts whole points of the owner by this list's values; nothing when Order is loNone.
  void SortValues();
  void ExchangeValues(int a, int b);

  double Highest() const;
  double Lowest() const;
  double Sum() const;
  double SumAbs() const;
  bool StatsStale() const { return FStatsStale; }

  std::size_t Capacity() const { return FValues.capacity(); }

private:
  void CheckIndex(int index) const;
  void RecomputeStats() const;
  int CompareValues(int a, int b) const;
  void SortRange(int l, int r);

  TChartSeries& FOwner;
  std::string FName;
  TChartListOrder FOrder = TChartListOrder::loNone;
  bool FDateTime = false;
  double FMultiplier = 1.0;
  std::string FValueSource;
  double FPendingValue = 0.0;
  std::vector<double> FValues;

  mutable bool FStatsStale = true;
  mutable double FHighest = 0.0;
  mutable double FLowest = 0.0;
  mutable double FSum = 0.0;
  mutable double FSumAbs = 0.0;
};
