/*
 * Checks TChartValueList, reached through a TChartSeries' XValues and YValues. It covers where
 * AddOrdered places a value for each order, the EListError raised for bad indexes, statistics
 * recomputed after changes and scaled by the multiplier, values the statistics skip, and edits to
 * the whole list. Most tests fill a list under loNone so the values keep their given order, then
 * set the order before the call being checked. Values reads a list back through ValueAt, so the
 * multiplier applies to what it returns.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "chart/ChartSeries.h"
#include "chart/ChartValueList.h"

namespace {

// Copies the list in index order; ValueAt returns scaled values, so after SetMultiplier(-2) a
// stored 2 reads back as -4.
std::vector<double> Values(const TChartValueList& list)
{
  std::vector<double> values;
  for (int i = 0; i < list.ValueCount(); ++i)
    values.push_back(list.ValueAt(i));
  return values;
}

// Initial is loaded under loNone and Added goes in under Order. Index is what AddOrdered must
// return, and Result is the whole list after it.
struct TOrderedCase {
  TChartListOrder Order;
  std::vector<double> Initial;
  double Added;
  int Index;
  std::vector<double> Result;
};

TEST(ChartValueList, AddOrderedPlacesEqualValuesAfterExistingOnes)
{
  using enum TChartListOrder;
  // Equal values land after the run already there, so adding 5 to {1, 5, 5, 9} returns 3. Under
  // loNone the value goes to the end, whatever it is.
  const TOrderedCase cases[] = {
      {loAscending, {}, 7, 0, {7}},
      {loAscending, {1, 5, 9}, 5, 2, {1, 5, 5, 9}},
      {loAscending, {1, 5, 9}, 0, 0, {0, 1, 5, 9}},
      {loAscending, {1, 5, 9}, 9, 3, {1, 5, 9, 9}},
      {loAscending, {1, 5, 5, 9}, 5, 3, {1, 5, 5, 5, 9}},
      {loDescending, {9, 5, 1}, 5, 2, {9, 5, 5, 1}},
      {loDescending, {9, 5, 1}, 10, 0, {10, 9, 5, 1}},
      {loDescending, {9, 5, 1}, 0, 3, {9, 5, 1, 0}},
      {loNone, {3, 1}, 2, 2, {3, 1, 2}},
  };
  for (const TOrderedCase& c : cases) {
    TChartSeries series;
    TChartValueList& list = series.XValues();
    list.SetOrder(loNone);
    for (double v : c.Initial)
      list.AddOrdered(v);
    list.SetOrder(c.Order);
    EXPECT_EQ(list.AddOrdered(c.Added), c.Index) << c.Added;
    EXPECT_EQ(Values(list), c.Result) << c.Added;
  }
}

TEST(ChartValueList, BadIndexRaisesTheListError)
{
  TChartSeries series;
  TChartValueList& list = series.YValues();
  // Each call runs on the empty list, and the message carries the index asked for. LastValue on no
  // values reports -1, and InsertValueAt accepts only 0 here, which is the current count.
  const std::pair<std::function<void()>, std::string> cases[] = {
      {[&] { list.LastValue(); }, "List index out of bounds (-1)"},
      {[&] { list.ValueAt(0); }, "List index out of bounds (0)"},
      {[&] { list.InsertValueAt(1, 0); }, "List index out of bounds (1)"},
      {[&] { list.SetValueAt(-3, 0); }, "List index out of bounds (-3)"},
      {[&] { list.RemoveValueAt(0); }, "List index out of bounds (0)"},
  };
  for (const auto& [call, message] : cases) {
    try {
      call();
      // Reached only when the call returned normally; an exception of another type escapes the
      // loop and fails the test.
      ADD_FAILURE() << "no error for " << message;
    }
    catch (const EListError& e) {
      EXPECT_EQ(e.Message(), message);
    }
  }
  list.InsertValueAt(0, 4);
  EXPECT_EQ(list.LastValue(), 4);
}

TEST(ChartValueList, StatisticsFollowValuesAndMultiplier)
{
  TChartSeries series;
  TChartValueList& list = series.YValues();
  EXPECT_EQ(list.Highest(), 0);
  EXPECT_EQ(list.Lowest(), 0);
  EXPECT_EQ(list.Sum(), 0);
  EXPECT_EQ(list.SumAbs(), 0);

  for (double v : {2.0, -3.0, 5.0, 1.0})
    list.AddOrdered(v);
  // The first read after a change recomputes the statistics and clears the stale flag. For 2, -3,
  // 5 and 1, Sum is 5 and SumAbs is 11.
  EXPECT_TRUE(list.StatsStale());
  EXPECT_EQ(list.Highest(), 5);
  EXPECT_FALSE(list.StatsStale());
  EXPECT_EQ(list.Lowest(), -3);
  EXPECT_EQ(list.Sum(), 5);
  EXPECT_EQ(list.SumAbs(), 11);

  // YValues kept insertion order, so index 2 holds 5; replacing it gives {2, -3, -8, 1}.
  list.SetValueAt(2, -8);
  EXPECT_EQ(list.Highest(), 2);
  EXPECT_EQ(list.Lowest(), -8);

  // Scaling by -2 reads {-4, 6, 16, -2}, giving Highest 16, Lowest -4 and Sum 16. Removing index 2
  // then leaves 6 as the highest.
  list.SetMultiplier(-2);
  EXPECT_EQ(list.ValueAt(0), -4);
  EXPECT_EQ(list.Highest(), 16);
  EXPECT_EQ(list.Lowest(), -4);
  EXPECT_EQ(list.Sum(), 16);

  list.RemoveValueAt(2);
  EXPECT_EQ(list.Highest(), 6);
}

// Such values belong to null points; counted, they would turn an automatic axis range into one.
TEST(ChartValueList, ValuesThatAreNotNumbersCountInNoStatistic)
{
  // NaNs are appended among the numbers, and the statistics use only 3 and -2. A list holding
  // nothing but NaN reports 0, like an empty one.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  TChartSeries series;
  TChartValueList& list = series.YValues();
  for (double v : {nan, 3.0, nan, -2.0, nan})
    list.InsertValueAt(list.ValueCount(), v);
  EXPECT_EQ(list.Highest(), 3);
  EXPECT_EQ(list.Lowest(), -2);
  EXPECT_EQ(list.Sum(), 1);
  EXPECT_EQ(list.SumAbs(), 5);

  list.EmptyValues();
  list.InsertValueAt(0, nan);
  EXPECT_EQ(list.Highest(), 0);
  EXPECT_EQ(list.Lowest(), 0);
  EXPECT_EQ(list.Sum(), 0);
}

TEST(ChartValueList, EmptyValuesReleasesStorage)
{
  TChartSeries series;
  for (int i = 0; i < 100; ++i)
    series.XValues().AddOrdered(i);
  series.XValues().EmptyValues();
  EXPECT_EQ(series.XValues().ValueCount(), 0);
  // Capacity 0 shows that EmptyValues frees the storage instead of only resetting the count.
  EXPECT_EQ(series.XValues().Capacity(), 0u);
}

TEST(ChartValueList, RotateRenumberAndIndexOf)
{
  TChartSeries series;
  TChartValueList& list = series.YValues();
  for (double v : {7.0, 8.0, 9.0, 8.0})
    list.AddOrdered(v);
  // IndexOfValue returns the first match (8 also sits at index 3) and -1 when the value is absent.
  // RotateValues moves the first value to the end, and Renumber replaces each value with its
  // index.
  EXPECT_EQ(list.IndexOfValue(8), 1);
  EXPECT_EQ(list.IndexOfValue(1), -1);
  list.RotateValues();
  EXPECT_EQ(Values(list), (std::vector<double>{8, 9, 8, 7}));
  list.Renumber();
  EXPECT_EQ(Values(list), (std::vector<double>{0, 1, 2, 3}));

  series.XValues().RotateValues();  // empty: nothing happens
  EXPECT_EQ(series.XValues().ValueCount(), 0);
}

// Sorting moves whole points: y, label and colour stay with their x.
TEST(ChartValueList, SortValuesMovesWholePoints)
{
  for (TChartListOrder order : {TChartListOrder::loAscending, TChartListOrder::loDescending}) {
    TChartSeries series;
    series.XValues().SetOrder(TChartListOrder::loNone);
    // Scrambled x with many duplicates; y and the label identify each point.
    for (int i = 0; i < 60; ++i) {
      // Over 60 steps the residues mod 23 make each x repeat two or three times, while y, label
      // and colour all derive from i.
      double x = (i * 37) % 23;
      series.AddPoint(x, i, std::to_string(i), TColor(i));
    }
    series.XValues().SetOrder(order);
    series.XValues().SortValues();

    ASSERT_EQ(series.PointCount(), 60);
    for (int k = 0; k < 60; ++k) {
      // y recovers each point's i, and x, label and colour are checked against it after the sort.
      int id = int(series.PointY(k));
      EXPECT_EQ(series.PointX(k), (id * 37) % 23);
      EXPECT_EQ(series.PointLabel(k), std::to_string(id));
      EXPECT_EQ(series.PointColor(k), TColor(id));
      if (k > 0 && order == TChartListOrder::loAscending) {
        EXPECT_LE(series.PointX(k - 1), series.PointX(k));
      }
      if (k > 0 && order == TChartListOrder::loDescending) {
        EXPECT_GE(series.PointX(k - 1), series.PointX(k));
      }
    }
  }
}

TEST(ChartValueList, SortValuesLeavesUnorderedListAlone)
{
  TChartSeries series;
  for (double y : {3.0, 1.0, 2.0})
    series.AppendValue(y);
  // YValues keeps insertion order here, and SortValues leaves such a list as it was.
  series.YValues().SortValues();
  EXPECT_EQ(Values(series.YValues()), (std::vector<double>{3, 1, 2}));
}

}  // namespace
