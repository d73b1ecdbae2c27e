/*
 * Holds one coordinate's raw values in a vector and serves them scaled by the multiplier, throwing
 * on an index outside the list. Every edit of the values marks the cached highest, lowest, sum and
 * absolute sum stale, and the four getters redo them together on the next read. Setting changes
 * are reported to the owning series as a repaint, a linked-series notice or a data-source check.
 * Sorting compares this list's values but swaps whole points through the owner.
 */
#include "chart/ChartValueList.h"

#include <cmath>
#include <utility>

#include "base/Exceptions.h"
#include "chart/ChartSeries.h"
#include "chart/PropertyChange.h"

TChartValueList::TChartValueList(TChartSeries& owner, std::string name)
    : FOwner(owner), FName(std::move(name))
{
  FOwner.RegisterValueList(*this);
}

void TChartValueList::Assign(const TChartValueList& source)
{
  FOrder = source.FOrder;
  FDateTime = source.FDateTime;
  FMultiplier = source.FMultiplier;
  FValueSource = source.FValueSource;
  // The values stay, but the multiplier may differ, and the statistics are read through it.
  FStatsStale = true;
}

void TChartValueList::SetDateTime(bool value)
{
  if (ChangeValue(FDateTime, value))
    FOwner.RequestRepaint();
}

void TChartValueList::SetMultiplier(double value)
{
  if (!ChangeValue(FMultiplier, value))
    return;
  // The cache holds scaled values: raw 3 read 6 at multiplier 2, so Highest must be redone.
  FStatsStale = true;
  FOwner.NotifyLinked(TSeriesChange::Refresh, 0);
  FOwner.RequestRepaint();
}

void TChartValueList::SetValueSource(const std::string& value)
{
  if (ChangeValue(FValueSource, value))
    FOwner.CheckDataSource();
}

void TChartValueList::CheckIndex(int index) const
{
  if (index < 0 || index >= ValueCount())
    throw EListError::IndexOutOfBounds(index);
}

double TChartValueList::ValueAt(int index) const
{
  CheckIndex(index);
  // Every reader sees the scaled value, statistics, IndexOfValue and CompareValues included: raw
  // 2.5 at multiplier 4 reads 10.
  return FValues[index] * FMultiplier;
}

void TChartValueList::SetValueAt(int index, double value)
{
  CheckIndex(index);
  // Stored raw: at multiplier 2, SetValueAt(i, 5) reads back 10.
  FValues[index] = value;
  FStatsStale = true;
  // Unlike insert, remove and rotate, a single value change is announced to linked series with its
  // index.
  FOwner.NotifyLinked(TSeriesChange::ValueChanged, index);
}

void TChartValueList::EmptyValues()
{
  // Swapping with an empty vector also frees the storage, so Capacity then reads 0.
  std::vector<double>().swap(FValues);
  FStatsStale = true;
}

int TChartValueList::AddOrdered(double value)
{
  // Scans from the end: points added in order cost one comparison each.
  int n = ValueCount();
  int index = n;
  // Ascending {1, 3, 3, 5}, adding 3: i walks back from 5 and stops on the second 3, so index 3
  // lands after the equal values; adding 0 runs i to -1 and inserts at 0.
  if (FOrder == TChartListOrder::loAscending && n > 0 && FValues[n - 1] > value) {
    int i = n - 1;
    while (i >= 0 && FValues[i] > value)
      --i;
    index = i + 1;
  }
  else if (FOrder == TChartListOrder::loDescending && n > 0 && FValues[n - 1] < value) {
    int i = n - 1;
    while (i >= 0 && FValues[i] < value)
      --i;
    index = i + 1;
  }
  // With loNone, or a value already in order, index is still n and the value is appended.
  FValues.insert(FValues.begin() + index, value);
  FStatsStale = true;
  return index;
}

void TChartValueList::InsertValueAt(int index, double value)
{
  // Unlike CheckIndex, an index equal to the count is allowed and appends.
  if (index < 0 || index > ValueCount())
    throw EListError::IndexOutOfBounds(index);
  FValues.insert(FValues.begin() + index, value);
  FStatsStale = true;
}

void TChartValueList::RemoveValueAt(int index)
{
  CheckIndex(index);
  FValues.erase(FValues.begin() + index);
  FStatsStale = true;
}

void TChartValueList::RotateValues()
{
  if (FValues.empty())
    return;
  double first = FValues.front();
  FValues.erase(FValues.begin());
  FValues.push_back(first);
  FStatsStale = true;
}

void TChartValueList::ExchangeValues(int a, int b)
{
  CheckIndex(a);
  CheckIndex(b);
  std::swap(FValues[a], FValues[b]);
  // The sums depend on the order of addition.
  FStatsStale = true;
}

int TChartValueList::IndexOfValue(double value) const
{
  // Compares the scaled values exactly, so the value must be given as ValueAt returns it, and NaN
  // is never found.
  for (int i = 0; i < ValueCount(); ++i)
    if (ValueAt(i) == value)
      return i;
  return -1;
}

void TChartValueList::Renumber()
{
  // Each point gets its index as raw value, read through the multiplier (0, 2, 4 at multiplier 2),
  // with one linked notice per point.
  for (int i = 0; i < ValueCount(); ++i)
    SetValueAt(i, i);
}

int TChartValueList::CompareValues(int a, int b) const
{
  double va = ValueAt(a);
  double vb = ValueAt(b);
  int result = va < vb ? -1 : (va > vb ? 1 : 0);
  // Negating for descending lets SortRange always sort ascending by this comparison.
  return FOrder == TChartListOrder::loDescending ? -result : result;
}

void TChartValueList::SortValues()
{
  if (FOrder != TChartListOrder::loNone && ValueCount() > 1)
    SortRange(0, ValueCount() - 1);
}

void TChartValueList::SortRange(int l, int r)
{
  // The pivot is tracked by index, so it follows its point when a swap moves it.
  int i = l;
  int j = r;
  // Adding as unsigned keeps l + r from overflowing int for large indexes.
  int m = int((unsigned(l) + unsigned(r)) >> 1);
  do {
    while (CompareValues(i, m) < 0)
      ++i;
    while (CompareValues(m, j) < 0)
      --j;
    if (i < j) {
      // The comparisons read FValues, so this relies on SwapPoints exchanging this list's values
      // along with the rest of the point.
      FOwner.SwapPoints(i, j);
      // If the pivot was at i, the swap carried it to j, so m follows it there, and likewise the
      // other way.
      if (i == m)
        m = j;
      else if (j == m)
        m = i;
    }
    if (i <= j) {
      ++i;
      --j;
    }
  } while (j > i);
  if (j > l)
    SortRange(l, j);
  if (i < r)
    SortRange(i, r);
}

void TChartValueList::RecomputeStats() const
{
  // With no value that is a number, all four statistics stay 0.
  FHighest = FLowest = FSum = FSumAbs = 0.0;
  bool any = false;
  for (int i = 0; i < ValueCount(); ++i) {
    double v = ValueAt(i);
    // Values that are not numbers belong to null points: they would make every statistic one.
    if (std::isnan(v))
      continue;
    // The first number seeds both extremes; afterwards a value below the lowest cannot also be
    // above the highest, so else-if is enough.
    if (!any) {
      FHighest = FLowest = v;
      any = true;
    }
    else if (v < FLowest)
      FLowest = v;
    else if (v > FHighest)
      FHighest = v;
    // Scaled values: -2 and 3 give Sum 1 and SumAbs 5.
    FSum += v;
    FSumAbs += std::fabs(v);
  }
  FStatsStale = false;
}

double TChartValueList::Highest() const
{
  // The first read after a change pays one pass over the values; later reads use the cache until
  // the next edit.
  if (FStatsStale)
    RecomputeStats();
  return FHighest;
}

double TChartValueList::Lowest() const
{
  if (FStatsStale)
    RecomputeStats();
  return FLowest;
}

double TChartValueList::Sum() const
{
  if (FStatsStale)
    RecomputeStats();
  return FSum;
}

double TChartValueList::SumAbs() const
{
  if (FStatsStale)
    RecomputeStats();
  return FSumAbs;
}
