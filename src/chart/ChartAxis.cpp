/*
 * Maps axis values to pixels and back, and chooses an axis's labels. ComputeEffectiveRange takes
 * the value range from fixed limits or from the extremes of the series on the axis, or of the
 * current page. ComputePixelExtent takes the pixel span from the plot rectangle, and
 * ApplySeriesMargins may then widen the value range so series margins fit. ValueToPixel and
 * PixelToValue map through these four fields, linearly, logarithmically or across the 3-D depth.
 * ComputeLabelStep picks a step from the measured label size, and LabelValues lists labels from
 * the chart's handler, powers of a base, calendar months or multiples of the step.
 */
#include "chart/ChartAxis.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "base/Exceptions.h"
#include "base/NumberPattern.h"
#include "chart/AxisPanel.h"
#include "chart/ChartSeries.h"
#include "chart/PropertyChange.h"
#include "chart/Rounding.h"

namespace {

// The largest int: a pixel offset beyond it maps to the axis centre, a label count beyond it
// always calls for a larger step.
constexpr double IntLimit = 2147483647.0;
// The smallest step ComputeLabelStep ever returns, and its answer when not even one label fits.
constexpr double SmallestStep = 1e-12;
// The chart's OnGetNextAxisLabel handler is asked for the indexes 0 up to this.
constexpr int LastHandlerIndex = 2000;

// Positions in percent of the plot reach at most ten plots away, so that their pixels fit int.
constexpr double MaxPositionPercent = 1000;

void CheckPositionPercent(double value, const std::string& name)
{
  // The test is written negated so that NaN fails it and is rejected as well.
  if (!(std::fabs(value) <= MaxPositionPercent))
    throw AxisException(name + " must be between -1000 and 1000 %");
}

// base + offset, kept within int: a pixel that far out lies beyond every device anyway.
int PixelAt(int base, long long offset)
{
  // The sum is taken in long long before clamping: base 100 with offset 3e9 gives the largest int
  // instead of wrapping.
  return int(std::clamp<long long>(base + offset, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// --- Date-time axes: values are days since 1899-12-30, the fraction the time of day ---

constexpr double OneSecond = 1.0 / 86400.0;
constexpr double OneMinute = 1.0 / 1440.0;
constexpr double OneHour = 1.0 / 24.0;
constexpr double AverageYear = 365.25;
constexpr double AverageMonth = AverageYear / 12.0;  // a step of months, counted in days
constexpr long long DaysTo1970 = 25569;              // 1899-12-30 .. 1970-01-01
// Beyond this (about the year 275000) dates are not written.
constexpr double LatestDate = 1e8;

// Calendar label steps in days. From one month on, labels fall on the first of a month; beyond
// one year the steps go on as 2, 5, 10, 20 ... years.
constexpr double DateTimeSteps[] = {
    OneSecond, 5 * OneSecond, 15 * OneSecond, 30 * OneSecond, OneMinute, 5 * OneMinute, 15 * OneMinute,
    30 * OneMinute, OneHour, 3 * OneHour, 6 * OneHour, 12 * OneHour, 1.0, 2.0, 7.0,
    AverageMonth, 3 * AverageMonth, 6 * AverageMonth, AverageYear};

// Without DateTimeFormat, a label's format follows the range shown.
struct TRangeFormat {
  double RangeBelow;
  const char* Format;
};
constexpr TRangeFormat DateTimeFormats[] = {
    {OneHour, "hh:nn:ss"}, {1.0, "hh:nn"}, {7.0, "mm-dd hh:nn"}, {AverageYear, "yyyy-mm-dd"}};
constexpr const char* LongRangeFormat = "yyyy-mm";

// The first calendar step that is at least step.
double SnapDateTimeStep(double step)
{
  // The tolerance lets a step a float hair below an entry still pick that entry. A step of 40 days
  // picks three months (91.3125 days).
  for (double entry : DateTimeSteps)
    if (entry >= step * (1 - 1e-9))
      return entry;
  // Infinity or NaN is returned as is; the year loop below would never end on it.
  if (!std::isfinite(step))
    return step;
  // Beyond one year, whole years grow through NextNiceStep. 1000 days is about 2.74 years, so the
  // loop goes 1, 2, 5, and the result is 5 years, or 1826.25 days.
  double years = 1.0;
  while (years < step / AverageYear * (1 - 1e-9))
    years = NextNiceStep(years);
  return years * AverageYear;
}

double NextDateTimeStep(double step)
{
  // The comparison is strict so that every call moves on. Past the table, the step grows in nice
  // whole-year steps.
  for (double entry : DateTimeSteps)
    if (entry > step * (1 + 1e-9))
      return entry;
  return NextNiceStep(step / AverageYear) * AverageYear;
}

// Whole calendar months in a step; 0 below one month.
int StepMonths(double step)
{
  // A step of 91.3125 days gives 3, and six average months give 6.
  return step >= AverageMonth * (1 - 1e-9) ? NearestInt(step / AverageMonth) : 0;
}

long long FloorDiv(long long a, long long b)
{
  const long long q = a / b;
  // Rounds the quotient toward negative infinity: FloorDiv(-7, 2) is -4, not -3. This keeps days
  // before 1970 and negative month indexes in the right year.
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

struct TCivilDate {
  long long Year;
  int Month;  // 1..12
  int Day;    // 1..31
};

// Proleptic Gregorian calendar, days counted from 1970-01-01.
TCivilDate CivilFromDays(long long days)
{
  // Years are counted from March, so the leap day falls last in the year. An era is a 400-year
  // cycle of 146097 days, and (5·dayOfYear + 2) / 153 finds the March-based month. January and
  // February belong to the next calendar year.
  days += 719468;
  const long long era = FloorDiv(days, 146097);
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const long long mp = (5 * dayOfYear + 2) / 153;
  const int day = int(dayOfYear - (153 * mp + 2) / 5 + 1);
  const int month = int(mp < 10 ? mp + 3 : mp - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

long long DaysFromCivil(long long year, int month, int day)
{
  // The inverse of CivilFromDays: January and February count with the previous March-based year.
  year -= month <= 2 ? 1 : 0;
  const long long era = FloorDiv(year, 400);
  const long long yearOfEra = year - era * 400;
  const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

// The first day of month index (year × 12 + month − 1), as a date-time value.
double MonthStart(long long monthIndex)
{
  // Month index -1 gives year -1 and month 12; FloorDiv keeps that correct below zero.
  const long long year = FloorDiv(monthIndex, 12);
  return double(DaysFromCivil(year, int(monthIndex - year * 12) + 1, 1) + DaysTo1970);
}

std::string Digits(long long value, int width)
{
  std::string text = std::to_string(value);
  // Pads with leading zeros up to width and never cuts: (7, 2) gives "07", and (12345, 4) stays
  // whole.
  if (int(text.size()) < width)
    text.insert(0, std::size_t(width) - text.size(), '0');
  return text;
}

// Writes a date-time by a picture: yyyy, yy (year), mmm (Jan..Dec), mm, m (month), dd, d,
// hh, h, nn, n (minutes), ss, s; text in quotes and any other character as is.
std::string FormatDateTime(const std::string& format, double value)
{
  static const char* const MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  double whole = std::floor(value);
  long long millis = std::llround((value - whole) * 86400000.0);
  // Rounding to milliseconds can reach a full day. Carrying it into the date keeps a time just
  // before midnight from showing as 24:00:00.
  if (millis >= 86400000) {
    whole += 1;
    millis -= 86400000;
  }
  const TCivilDate date = CivilFromDays((long long)whole - DaysTo1970);
  const long long hour = millis / 3600000;
  const long long minute = millis / 60000 % 60;
  const long long second = millis / 1000 % 60;

  std::string text;
  // Text in quotes is copied literally, and an unclosed quote takes the rest of the format. A run
  // of the same letter counts case-insensitively. "m" always means the month; minutes are "n".
  for (std::size_t i = 0; i < format.size();) {
    const char c = format[i];
    if (c == '"' || c == '\'') {
      const std::size_t close = format.find(c, i + 1);
      const std::size_t end = close == std::string::npos ? format.size() : close;
      text += format.substr(i + 1, end - i - 1);
      i = end + 1;
      continue;
    }
    const char letter = char(std::tolower(static_cast<unsigned char>(c)));
    std::size_t run = 1;
    while (i + run < format.size() && std::tolower(static_cast<unsigned char>(format[i + run])) == letter)
      ++run;
    // Two or more letters pad to two digits; a single letter writes as many digits as the value
    // needs.
    const int width = run >= 2 ? 2 : 1;
    switch (letter) {
      // Three or more y's give a four-digit year; otherwise the last two digits, with the extra
      // +100 keeping negative years in 0..99.
      case 'y': text += run >= 3 ? Digits(date.Year, 4) : Digits(((date.Year % 100) + 100) % 100, 2); break;
      case 'm': text += run >= 3 ? std::string(MonthNames[date.Month - 1]) : Digits(date.Month, width); break;
      case 'd': text += Digits(date.Day, width); break;
      case 'h': text += Digits(hour, width); break;
      case 'n': text += Digits(minute, width); break;
      case 's': text += Digits(second, width); break;
      // Any other run, such as ":" or "-", is copied as it stands.
      default: text += format.substr(i, run); break;
    }
    i += run;
  }
  return text;
}

// Enlarges step by next() until at most n labels fit the range; an overflowing label count
// always enlarges.
template <class TNext>
double EnlargeStep(double step, double range, int n, TNext next)
{
  // k starts above n so that an overflowing first quotient loops again. For range 100, n 5 and
  // NextNiceStep, the step goes 1, 2, 5, 10, then 20, where 100/20 = 5 labels fit.
  int k = n + 1;
  do {
    const double q = range / step;
    if (std::fabs(q) < IntLimit) {
      k = NearestInt(q);
      if (k > n)
        step = next(step);
    } else {
      step = next(step);
    }
  } while (k > n && std::isfinite(step));
  return step;
}

}  // namespace

double NextNiceStep(double step)
{
  // Zero, negatives and infinities have no next step.
  if (!(step > 0) || !std::isfinite(step))
    return step;
  // Below this the power of ten underflows to 0 and the step would never grow again.
  constexpr double Tiniest = 1e-300;
  // Each call moves along 1, 2, 5, 10, 20, ... times a power of ten: 0.3 gives 0.5, 5 gives 10,
  // and 7 gives 10.
  if (step < Tiniest)
    return Tiniest;
  // Scaling by powers of ten is inexact in binary: a mantissa a hair below 2, 5 or 10 counts
  // as reached, so that every call moves on.
  constexpr double Tolerance = 1 - 1e-9;
  double power = std::pow(10.0, std::floor(std::log10(step)));
  // log10 can round across a power of ten; these two corrections keep the mantissa within 1 to 10.
  if (step / power < 1)
    power /= 10;
  else if (step / power >= 10)
    power *= 10;
  const double mantissa = step / power;
  if (mantissa < 2 * Tolerance)
    return 2 * power;
  if (mantissa < 5 * Tolerance)
    return 5 * power;
  if (mantissa < 10 * Tolerance)
    return 10 * power;
  // Only a mantissa within the tolerance just below 10 gets here: it counts as 10 reached, so the
  // next step is 20.
  return 20 * power;
}

// --- Title ---

TChartAxisTitle::TChartAxisTitle(std::function<void()> onChange, int defaultAngle)
    : TChartFontObject(std::move(onChange)), FDefaultAngle(defaultAngle), FAngle(defaultAngle)
{
}

void TChartAxisTitle::SetAngle(int value)
{
  // Out-of-range angles throw before anything is stored.
  if (value < 0 || value > 359)
    throw ChartException("Axis Title Angle must be between 0 and 359 degrees");
  if (ChangeValue(FAngle, value))
    Changed();
}

void TChartAxisTitle::SetCaption(const std::string& value)
{
  if (ChangeValue(FCaption, value))
    Changed();
}

// --- Axis ---

TCustomChartAxis::TCustomChartAxis(TCustomAxisPanel& chart, bool horizontal, bool otherSide, bool depth,
                                   int titleAngle)
    : FChart(chart),
      FHorizontal(horizontal),
      FOtherSide(otherSide),
      FDepth(depth),
      FAxis([this] { Changed(); }),
      FGrid([this] { Changed(); }),
      FMinorGrid([this] { Changed(); }),
      FMinorTicks([this] { Changed(); }),
      FTicks([this] { Changed(); }),
      FTicksInner([this] { Changed(); }),
      FTitle([this] { Changed(); }, titleAngle),
      FVisible(!depth)  // the depth axis only shows in 3-D, and only when asked for
{
  SetDefaultChartFont(FLabelsFont);
  // A change to the labels font also repaints the chart.
  FLabelsFont.OnChange = [this] { Changed(); };
  FTickList.reserve(TickListCapacity);
  FTickValues.reserve(TickListCapacity);
}

TChartDepthAxis::TChartDepthAxis(TCustomAxisPanel& chart) : TCustomChartAxis(chart, false, true, true, 0) {}

// Each axis change repaints the whole owning chart.
void TCustomChartAxis::Changed() const { FChart.Invalidate(); }

// --- Properties ---

void TCustomChartAxis::SetAutomatic(bool value)
{
  bool changed = ChangeValue(FAutomatic, value);
  // A stored chart brings each flag itself.
  if (!FChart.Loading()) {
    // Outside loading, both end flags follow the master flag.
    changed = ChangeValue(FAutomaticMinimum, value) || changed;
    changed = ChangeValue(FAutomaticMaximum, value) || changed;
  }
  if (changed)
    Changed();
}

void TCustomChartAxis::SetAutomaticMaximum(bool value)
{
  // With both ends automatic, SetAutomaticMaximum(false) clears Automatic. A later
  // SetAutomaticMaximum(true) sets it again only because the minimum is still automatic.
  bool changed = ChangeValue(FAutomaticMaximum, value);
  // Automatic stays true only while both ends are automatic.
  if (!value || FAutomaticMinimum)
    changed = ChangeValue(FAutomatic, value) || changed;
  if (changed)
    Changed();
}

void TCustomChartAxis::SetAutomaticMinimum(bool value)
{
  bool changed = ChangeValue(FAutomaticMinimum, value);
  if (!value || FAutomaticMaximum)
    changed = ChangeValue(FAutomatic, value) || changed;
  if (changed)
    Changed();
}

void TCustomChartAxis::SetAxisValuesFormat(const std::string& value)
{
  if (ChangeValue(FAxisValuesFormat, value))
    Changed();
}

void TCustomChartAxis::SetDateTimeFormat(const std::string& value)
{
  if (ChangeValue(FDateTimeFormat, value))
    Changed();
}

void TCustomChartAxis::SetExactDateTime(bool value)
{
  if (ChangeValue(FExactDateTime, value))
    Changed();
}

void TCustomChartAxis::SetGridCentered(bool value)
{
  if (ChangeValue(FGridCentered, value))
    Changed();
}

void TCustomChartAxis::SetIncrement(double value)
{
  if (value < 0)
    throw AxisException("Axis increment must be >= 0");
  if (ChangeValue(FIncrement, value))
    Changed();
}

void TCustomChartAxis::SetInverted(bool value)
{
  if (ChangeValue(FInverted, value))
    Changed();
}

void TCustomChartAxis::SetLabels(bool value)
{
  if (ChangeValue(FLabels, value))
    Changed();
}

void TCustomChartAxis::SetLabelsAngle(int value)
{
  if (value < 0 || value > 359)
    throw ChartException("Axis Labels Angle must be between 0 and 359 degrees");
  if (ChangeValue(FLabelsAngle, value))
    Changed();
}

void TCustomChartAxis::SetLabelsMultiLine(bool value)
{
  if (ChangeValue(FLabelsMultiLine, value))
    Changed();
}

void TCustomChartAxis::SetLabelsOnAxis(bool value)
{
  if (ChangeValue(FLabelsOnAxis, value))
    Changed();
}

void TCustomChartAxis::SetLabelsSeparation(int value)
{
  if (value < 0)
    throw AxisException("Labels Separation % must be greater than 0");
  if (ChangeValue(FLabelsSeparation, value))
    Changed();
}

void TCustomChartAxis::SetLabelsSize(int value)
{
  if (ChangeValue(FLabelsSize, ClampPixelSize(value)))
    Changed();
}

void TCustomChartAxis::SetLabelStyle(TAxisLabelStyle value)
{
  if (ChangeValue(FLabelStyle, value))
    Changed();
}

void TCustomChartAxis::SetLogarithmic(bool value)
{
  if (value) {
    // The date-time flag is refreshed first. ComputeEffectiveRange then runs so that the sign test
    // sees the current range, which also overwrites FEffMinimum and FEffMaximum. Either throw
    // leaves FLogarithmic unchanged.
    CheckDateTimeAxis();
    if (FIsDateTimeAxis)
      throw AxisException("DateTime Axis cannot be Logarithmic");
    ComputeEffectiveRange();
    if (FEffMinimum < 0 || FEffMaximum < 0)
      throw AxisException("Logarithmic Axis Min and Max values should be >= 0");
  }
  if (ChangeValue(FLogarithmic, value))
    Changed();
}

void TCustomChartAxis::SetLogarithmicBase(int value)
{
  if (value < 2)
    throw AxisException("Axis Logarithmic Base should be >= 2");
  if (ChangeValue(FLogarithmicBase, value))
    Changed();
}

void TCustomChartAxis::SetMaximum(double value)
{
  // While loading, the two limits arrive one at a time, so their order is not checked; SetMinMax
  // sets both at once.
  if (!FChart.Loading() && value < FMinimum)
    throw AxisException("Axis Maximum Value must be >= Minimum");
  if (ChangeValue(FMaximum, value))
    Changed();
}

void TCustomChartAxis::SetMinimum(double value)
{
  if (!FChart.Loading() && value > FMaximum)
    throw AxisException("Axis Minimum Value must be <= Maximum");
  if (ChangeValue(FMinimum, value))
    Changed();
}

void TCustomChartAxis::SetMinorTickCount(int value)
{
  if (ChangeValue(FMinorTickCount, value))
    Changed();
}

void TCustomChartAxis::SetMinorTickLength(int value)
{
  if (ChangeValue(FMinorTickLength, ClampPixelSize(value)))
    Changed();
}

void TCustomChartAxis::SetStartPosition(double value)
{
  CheckPositionPercent(value, "Axis Start Position");
  if (ChangeValue(FStartPosition, value))
    Changed();
}

void TCustomChartAxis::SetEndPosition(double value)
{
  CheckPositionPercent(value, "Axis End Position");
  if (ChangeValue(FEndPosition, value))
    Changed();
}

void TCustomChartAxis::SetPositionPercent(double value)
{
  CheckPositionPercent(value, "Axis Position");
  if (ChangeValue(FPositionPercent, value))
    Changed();
}

void TCustomChartAxis::SetRoundFirstLabel(bool value)
{
  if (ChangeValue(FRoundFirstLabel, value))
    Changed();
}

void TCustomChartAxis::SetTickInnerLength(int value)
{
  if (ChangeValue(FTickInnerLength, ClampPixelSize(value)))
    Changed();
}

void TCustomChartAxis::SetTickLength(int value)
{
  if (ChangeValue(FTickLength, ClampPixelSize(value)))
    Changed();
}

void TCustomChartAxis::SetTickOnLabelsOnly(bool value)
{
  if (ChangeValue(FTickOnLabelsOnly, value))
    Changed();
}

void TCustomChartAxis::SetTitleSize(int value)
{
  if (ChangeValue(FTitleSize, ClampPixelSize(value)))
    Changed();
}

void TCustomChartAxis::SetVisible(bool value)
{
  if (ChangeValue(FVisible, value))
    Changed();
}

void TCustomChartAxis::SetMinMax(double minimum, double maximum)
{
  // (10, 2) becomes 2..10, and (5, 5) becomes 5..5+1e-10.
  if (minimum > maximum)
    std::swap(minimum, maximum);
  // Keeps a range to divide by.
  if (maximum - minimum < 1e-10)
    maximum = minimum + 1e-10;
  // Fixing the limits turns off all three automatic flags, with at most one repaint.
  bool changed = ChangeValue(FAutomatic, false);
  changed = ChangeValue(FAutomaticMinimum, false) || changed;
  changed = ChangeValue(FAutomaticMaximum, false) || changed;
  changed = ChangeValue(FMinimum, minimum) || changed;
  changed = ChangeValue(FMaximum, maximum) || changed;
  if (changed)
    Changed();
}

// --- Range and pixel extent ---

void TCustomChartAxis::ComputeEffectiveRange()
{
  double seriesMinimum = 0.0;
  double seriesMaximum = 0.0;
  // FAutomatic overrides each end's own flag.
  const bool automaticMaximum = FAutomatic || FAutomaticMaximum;
  const bool automaticMinimum = FAutomatic || FAutomaticMinimum;
  if (automaticMaximum || automaticMinimum)
    SeriesExtremes(seriesMinimum, seriesMaximum);
  // When no series has points on the axis, an automatic end becomes 0.
  FEffMaximum = automaticMaximum ? seriesMaximum : FMaximum;
  FEffMinimum = automaticMinimum ? seriesMinimum : FMinimum;
}

void TCustomChartAxis::SeriesExtremes(double& minimum, double& maximum) const
{
  minimum = 0.0;
  maximum = 0.0;
  const std::vector<TChartSeries*>& list = FChart.SeriesList();

  if (FDepth) {
    // Rows run from 0; a flat chart has the one row 0.
    if (EffectiveLabelStyle() != TAxisLabelStyle::talValue) {
      // Rows are centred on whole numbers: three active series in 3-D give -0.5..2.5, and a flat
      // chart gives -0.5..0.5.
      const int lastRow = FChart.View3D() ? std::max(0, FChart.CountActiveSeries() - 1) : 0;
      minimum = -0.5;
      maximum = lastRow + 0.5;
      return;
    }
    // In value style, only the first active series' Z range counts.
    for (const TChartSeries* s : list)
      if (s->Active()) {
        minimum = s->MinZValue();
        maximum = s->MaxZValue();
        return;
      }
    return;
  }

  // The first active series on this axis decides whether paging applies here and whether inactive
  // series are counted.
  const auto active = std::find_if(list.begin(), list.end(),
                                   [this](const TChartSeries* s) { return s->Active() && s->AssociatedToAxis(this); });
  // Paging: the current page of the first series along its x values.
  if (FChart.MaxPointsPerPage() > 0 && active != list.end() && FHorizontal == (*active)->YIsMandatory()) {
    // The page's ends come from XValues at the indexes PagePointRange gives; an empty series
    // leaves the range 0..0.
    const TChartSeries& s = **active;
    if (s.PointCount() == 0)
      return;
    int first = 0;
    int last = 0;
    FChart.PagePointRange(s.PointCount(), first, last);
    minimum = s.XValues().ValueAt(first);
    maximum = s.XValues().ValueAt(last);
    const int onPage = last - first + 1;
    // A short last page keeps the scale of a full one.
    if (!FChart.ScaleLastPage() && onPage < FChart.MaxPointsPerPage())
      maximum = minimum + (maximum - minimum) * FChart.MaxPointsPerPage() / onPage;
    return;
  }

  // Inactive series count only when no active one is on the axis.
  const bool includeInactive = active == list.end();
  bool any = false;
  for (const TChartSeries* s : list) {
    // Skips empty series, series on other axes, and inactive ones unless no active series is on
    // the axis. The first series kept seeds both ends.
    if (s->PointCount() == 0 || !s->AssociatedToAxis(this) || !(s->Active() || includeInactive))
      continue;
    const double low = FHorizontal ? s->LowestX() : s->LowestY();
    const double high = FHorizontal ? s->HighestX() : s->HighestY();
    minimum = any ? std::min(minimum, low) : low;
    maximum = any ? std::max(maximum, high) : high;
    any = true;
  }
}

void TCustomChartAxis::ComputePixelExtent(const TRect& plotRect)
{
  const int origin = FHorizontal ? plotRect.Left : plotRect.Top;
  const int size = FHorizontal ? plotRect.Width() : plotRect.Height();
  // With Left 100, width 400 and positions 10 and 90 percent, the axis spans pixels 140..460.
  FPixelStart = origin + NearestInt(size * 0.01 * FStartPosition);
  FPixelEnd = origin + NearestInt(size * 0.01 * FEndPosition);
}

void TCustomChartAxis::ApplySeriesMargins()
{
  // The depth axis takes no series margins.
  if (FDepth)
    return;
  // The largest margin any series on the axis asks for, at each end (start = left or top).
  int startMargin = 0;
  int endMargin = 0;
  for (const TChartSeries* s : FChart.SeriesList()) {
    if (!s->Active() || !s->AssociatedToAxis(this))
      continue;
    int a = 0;
    int b = 0;
    if (FHorizontal)
      s->CalcHorizMargins(a, b);
    else
      s->CalcVerticalMargins(a, b);
    startMargin = std::max(startMargin, a);
    endMargin = std::max(endMargin, b);
  }
  // On a horizontal axis the start pixel holds the minimum; on a vertical one it holds the
  // maximum. A margin applies only where that end is automatic.
  const bool startAutomatic = FHorizontal ? FAutomaticMinimum : FAutomaticMaximum;
  const bool endAutomatic = FHorizontal ? FAutomaticMaximum : FAutomaticMinimum;
  if (!startAutomatic)
    startMargin = 0;
  if (!endAutomatic)
    endMargin = 0;
  // Without a margin the range would only pick up rounding.
  if (startMargin == 0 && endMargin == 0)
    return;

  // Narrows the pixel extent by the margins, reads the values at the old end pixels through the
  // narrowed scale, then restores the extent. The widened range puts the old extremes margin
  // pixels inside the ends.
  const int start = FPixelStart;
  const int end = FPixelEnd;
  FPixelStart += startMargin;
  FPixelEnd -= endMargin;
  double a = PixelToValue(start);
  double b = PixelToValue(end);
  FPixelStart = start;
  FPixelEnd = end;
  // An inverted axis reads its ends in reverse order; the swap keeps the minimum below the
  // maximum.
  if (a > b)
    std::swap(a, b);
  FEffMinimum = a;
  FEffMaximum = b;
}

// --- Value <-> pixel ---

int TCustomChartAxis::ValueToPixel(double value) const
{
  if (FDepth) {
    const int width = FChart.Width3D();
    // With no range, every value lies in the middle of the depth.
    if (EffRange() == 0)
      return width / 2;
    return NearestInt(width * (FInverted ? FEffMaximum - value : value - FEffMinimum) / EffRange());
  }

  if (FLogarithmic) {
    // A non-positive end counts as log 0, the same as the value 1.
    const double lmin = FEffMinimum > 0 ? std::log(FEffMinimum) : 0.0;
    const double lmax = FEffMaximum > 0 ? std::log(FEffMaximum) : 0.0;
    const double span = lmax - lmin;
    if (span == 0)
      return PixelCenter();
    // Values of zero or less have no logarithm, so they are drawn at the end where the minimum
    // lies.
    if (value <= 0)
      return (!FHorizontal && !FInverted) || (FHorizontal && FInverted) ? FPixelEnd : FPixelStart;
    const double t = (FInverted ? lmax - std::log(value) : std::log(value) - lmin) * PixelLength() / span;
    // The same overflow guard as the linear scale.
    if (std::fabs(t) >= IntLimit)
      return PixelCenter();
    return FHorizontal ? PixelAt(FPixelStart, NearestInt(t)) : PixelAt(FPixelEnd, -(long long)NearestInt(t));
  }

  if (EffRange() == 0)
    return PixelCenter();
  // Vertical offsets count up from FPixelEnd, so larger values sit higher on screen; Inverted
  // swaps the end each direction counts from.
  const double t = (value - FEffMinimum) * PixelLength() / EffRange();
  // An offset too large for int maps to the axis centre.
  if (std::fabs(t) >= IntLimit)
    return PixelCenter();
  const long long offset = NearestInt(t);
  if (FHorizontal)
    return FInverted ? PixelAt(FPixelEnd, -offset) : PixelAt(FPixelStart, offset);
  return FInverted ? PixelAt(FPixelStart, offset) : PixelAt(FPixelEnd, -offset);
}

double TCustomChartAxis::PixelToValue(int pixel) const
{
  if (FDepth) {
    // The inverse of the depth mapping; no depth, no values.
    const int width = FChart.Width3D();
    // No depth width means there is no scale to invert.
    if (width < 1)
      return 0.0;
    const double d = double(pixel) * EffRange() / width;
    return FInverted ? FEffMaximum - d : FEffMinimum + d;
  }

  if (FLogarithmic) {
    // The end pixels give the end values exactly.
    const bool minimumAtStart = FHorizontal != FInverted;
    if (pixel == FPixelStart)
      return minimumAtStart ? FEffMinimum : FEffMaximum;
    if (pixel == FPixelEnd)
      return minimumAtStart ? FEffMaximum : FEffMinimum;
    const double lmin = FEffMinimum > 0 ? std::log(FEffMinimum) : 0.0;
    const double lmax = FEffMaximum > 0 ? std::log(FEffMaximum) : 0.0;
    const double span = lmax - lmin;
    if (span == 0)
      return FEffMinimum;
    if (PixelLength() < 1)
      return 0.0;
    // Inverse of ValueToPixel's logarithmic scale, counted from the end that the Inverted flag
    // selects.
    const double d = FInverted ? span * (FPixelEnd - pixel) / PixelLength() : span * (pixel - FPixelStart) / PixelLength();
    return FHorizontal ? std::exp(lmin + d) : std::exp(lmax - d);
  }

  if (PixelLength() < 1)
    return 0.0;
  // Linear inverse: a vertical axis counts down from the maximum at the start pixel.
  const double d = (FInverted ? double(FPixelEnd - pixel) : double(pixel - FPixelStart)) * EffRange() / PixelLength();
  return FHorizontal ? FEffMinimum + d : FEffMaximum - d;
}

// --- Labels ---

TAxisLabelStyle TCustomChartAxis::EffectiveLabelStyle() const
{
  // An explicit style is kept as set; only talAuto is derived here.
  if (FLabelStyle != TAxisLabelStyle::talAuto)
    return FLabelStyle;
  const std::vector<TChartSeries*>& list = FChart.SeriesList();
  if (FDepth) {
    // For depth, any active series with Z values or a Z spread gives value labels; otherwise rows
    // get text labels.
    for (const TChartSeries* s : list)
      if (s->Active() && (s->HasZValues() || s->MaxZValue() != s->MinZValue()))
        return TAxisLabelStyle::talValue;
    return TAxisLabelStyle::talText;
  }
  TAxisLabelStyle style = TAxisLabelStyle::talNone;
  for (const TChartSeries* s : list) {
    if (!s->Active() || !s->AssociatedToAxis(this))
      continue;
    // Point labels run along the axis of the series' ordered values.
    const bool labelsAlong = FHorizontal == s->YIsMandatory();
    // Only the first point's label is checked: if it is non-empty, the axis gets text labels.
    if (labelsAlong && s->PointCount() > 0 && !s->PointLabel(0).empty())
      return TAxisLabelStyle::talText;
    style = TAxisLabelStyle::talValue;
  }
  // talNone when no active series is on the axis.
  return style;
}

std::vector<std::string> TCustomChartAxis::LabelLines(const std::string& text)
{
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    // Text with no separator gives one line, and empty text gives one empty line; a trailing
    // separator adds an empty last line.
    const std::size_t end = text.find(LabelLineSeparator, start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos)
      return lines;
    start = end + 1;
  }
}

int TCustomChartAxis::WidestLine(const std::vector<std::string>& lines) const
{
  int widest = 0;
  for (const std::string& line : lines)
    widest = std::max(widest, FChart.Canvas().MeasureTextWidth(line));
  return widest;
}

double TCustomChartAxis::LabelSize(double value)
{
  const std::vector<std::string> lines = LabelLines(LabelText(value));
  // Text turned across the axis covers its row height along it.
  const bool rowsAlong = FHorizontal ? (FLabelsAngle == 90 || FLabelsAngle == 270)
                                     : (FLabelsAngle == 0 || FLabelsAngle == 180);
  if (rowsAlong)
    return double(TextRowHeight(FChart.Canvas())) * double(lines.size());
  return WidestLine(lines);
}

double TCustomChartAxis::ComputeLabelStep()
{
  // Labels at both ends are measured, and the larger sets the spacing.
  const double size = std::max(LabelSize(FEffMaximum), LabelSize(FEffMinimum));
  int n = 1;
  if (size > 0) {
    // Separation is a percent of the label size: size 40 with 10 percent gives 44, so a pixel
    // length of 440 fits n = 10.
    const double spaced = FLabelsSeparation > 0 ? size + NearestInt(FLabelsSeparation * 0.01 * size) : size;
    n = NearestInt(PixelLength() * 1.0 / spaced);
  }
  const bool calendar = FIsDateTimeAxis && FExactDateTime;
  if (n < 1)
    return calendar ? DateTimeSteps[0] : SmallestStep;

  double step;
  if (calendar) {
    // The step is the increment, or one second, snapped up to a calendar step, then enlarged
    // through calendar steps only.
    step = SnapDateTimeStep(FIncrement > 0 ? FIncrement : DateTimeSteps[0]);
    if (FLabelsSeparation > 0)
      step = EnlargeStep(step, EffRange(), n, NextDateTimeStep);
  } else {
    // With a separation of 0, no enlarging happens: the increment or base step is used as it is,
    // however many labels that gives.
    step = FIncrement > 0 ? FIncrement : std::fabs(EffRange()) >= 1 ? 1.0 : SmallestStep;
    if (FLabelsSeparation > 0)
      step = EnlargeStep(step, EffRange(), n, NextNiceStep);
  }
  return std::max(step, SmallestStep);
}

std::vector<double> TCustomChartAxis::LabelValues(double step)
{
  const TAxisOnGetNextLabel& next = FChart.OnGetNextAxisLabel;
  // The handler gets index, value and stop. value starts at the minimum and carries the handler's
  // previous answer. A stop at index 0 falls back to stepped labels; a later stop ends the list
  // there.
  if (next) {
    std::vector<double> values;
    double value = FEffMinimum;
    bool stop = true;
    for (int index = 0; index <= LastHandlerIndex; ++index) {
      next(*this, index, value, stop);
      if (stop) {
        if (index > 0)
          return values;
        break;  // the handler leaves this axis to the step
      }
      // A value outside the range by more than 1e-7 ends the list and is not kept.
      if (value < FEffMinimum - 1e-7 || value > FEffMaximum + 1e-7)
        return values;
      values.push_back(value);
    }
    // The handler never stopped within indexes 0..2000: the values gathered so far are returned.
    if (!stop)
      return values;
  }
  // A logarithmic axis with an increment gets stepped labels instead of powers.
  if (FLogarithmic && FIncrement == 0)
    return LogarithmicLabelValues();
  const int months = FIsDateTimeAxis && FExactDateTime ? StepMonths(step) : 0;
  // Calendar labels need a step of at least a month and both ends within LatestDate.
  if (months > 0 && std::fabs(FEffMinimum) < LatestDate && std::fabs(FEffMaximum) < LatestDate)
    return CalendarLabelValues(step, months);
  return StepLabelValues(step);
}

std::vector<double> TCustomChartAxis::StepLabelValues(double step) const
{
  std::vector<double> values;
  // Over 10000 labels, or a non-finite ratio, yields no labels.
  if (!(std::fabs(EffRange() / step) < 10000))
    return values;
  // Labels run from the top down. Maximum 47 with step 10 starts at 40. Maximum -47 starts at -40,
  // which is above it, so the loop below lowers it to -50.
  double value = FEffMinimum == FEffMaximum ? FEffMaximum
                 : FRoundFirstLabel         ? std::trunc(FEffMaximum / step) * step
                                            : FEffMaximum;
  // A step below the resolution of the values would never move on: stop where it sticks.
  while (value > FEffMaximum) {
    const double lower = value - step;
    if (lower == value)
      break;
    value = lower;
  }
  // The tolerance gives a minimum a hair above a multiple of the step its label.
  const double lowest = (FEffMinimum - 1e-12) / 1.000000000001;
  while (value >= lowest) {
    values.push_back(value);
    const double lower = value - step;
    if (lower == value)
      break;
    value = lower;
  }
  return values;
}

std::vector<double> TCustomChartAxis::LogarithmicLabelValues()
{
  std::vector<double> values;
  if (FEffMinimum == FEffMaximum)
    return values;
  const double base = FLogarithmicBase;
  double value;
  if (FEffMinimum > 0) {
    // Starts at the power of the base nearest the minimum: minimum 30 with base 10 gives 10, which
    // is skipped, then 100, 1000, and so on up to the maximum.
    value = std::pow(base, NearestInt(std::log(FEffMinimum) / std::log(base)));
  } else {
    // No power of the base is 0 or below: start just above instead.
    FEffMinimum = FEffMinimum == 0 ? 0.1 : 1e-10;
    value = FEffMinimum;
  }
  // Listed upward, unlike stepped and calendar labels.
  for (; value <= FEffMaximum && std::isfinite(value); value *= base)
    if (value >= FEffMinimum)
      values.push_back(value);
  return values;
}

std::vector<double> TCustomChartAxis::CalendarLabelValues(double step, int months) const
{
  std::vector<double> values;
  if (!(std::fabs(EffRange() / step) < 10000))
    return values;
  // The first of the month at or below the maximum, on a multiple of the step's months.
  const TCivilDate top = CivilFromDays((long long)std::floor(FEffMaximum) - DaysTo1970);
  // The month index is snapped down to a multiple of the step's months: with 3, labels fall on the
  // firsts of January, April, July and October.
  long long index = top.Year * 12 + top.Month - 1;
  index = FloorDiv(index, months) * months;
  const double lowest = (FEffMinimum - 1e-12) / 1.000000000001;
  // Walks back one step of months at a time until the first of the month drops below the minimum.
  for (double value = MonthStart(index); value >= lowest; value = MonthStart(index)) {
    values.push_back(value);
    index -= months;
  }
  return values;
}

std::string TCustomChartAxis::LabelText(double value)
{
  // Numbers are written with FormatFloat and the axis's values format.
  std::string text = FIsDateTimeAxis ? DateTimeText(value) : FormatFloat(FAxisValuesFormat, value);
  const TAxisOnGetLabel& handler = FChart.OnGetAxisLabel;
  // The handler may rewrite the text; it is given no series and index -1. It is skipped while
  // FLabelHandlerSuspended is set.
  if (handler && !FLabelHandlerSuspended)
    handler(*this, nullptr, -1, text);
  // The default "mm-dd hh:nn" turns into two lines this way.
  if (FLabelsMultiLine)
    std::replace(text.begin(), text.end(), ' ', LabelLineSeparator);
  return text;
}

std::string TCustomChartAxis::DateTimeText(double value) const
{
  // No dates before 1899-12-30 (nor absurdly far ahead).
  if (value < 0 || !(value < LatestDate))
    return std::string();
  if (!FDateTimeFormat.empty())
    return FormatDateTime(FDateTimeFormat, value);
  // Below an hour of range: hh:nn:ss. Below a day: hh:nn. Below a week: month, day and time. Below
  // an average year: the full date. Beyond that: year and month.
  const double range = std::fabs(EffRange());
  for (const TRangeFormat& entry : DateTimeFormats)
    if (range < entry.RangeBelow)
      return FormatDateTime(entry.Format, value);
  return FormatDateTime(LongRangeFormat, value);
}

void TCustomChartAxis::CheckDateTimeAxis()
{
  // Reset first: the depth axis, or an axis with no active series, is never date-time. Otherwise
  // the first active series on the axis decides, by its X values for a horizontal axis and its Y
  // values for a vertical one.
  FIsDateTimeAxis = false;
  if (FDepth)
    return;
  for (const TChartSeries* s : FChart.SeriesList())
    if (s->Active() && s->AssociatedToAxis(this)) {
      FIsDateTimeAxis = FHorizontal ? s->XValues().DateTime() : s->YValues().DateTime();
      return;
    }
}
