// A chart built from the input and drawn through the raster device, text included.
//
// Input: a byte that picks the starting chart (even: the main window's chart with two curves,
// odd: a bare chart), then operations, each an opcode byte and its operands, until the input
// ends (operands past the end read as zero bytes). Operations set any property of the panel,
// walls, title and foot, legend, axes, pens, brushes, fonts and series to any value (refused
// ones included), add series and points with any values (NaN, infinities, huge numbers),
// resize the chart from 0 x 0 to 4000 x 4000, draw it (at most four times) and click on it.
// A last frame is drawn at the end.
//
// Checks beyond "no crash, no hang, only the system's own failures":
// - a value the chart documents as refused raises exactly its failure and keeps the old value,
//   and one it accepts is stored as given; any other setter that refuses keeps the old value;
// - drawing raises nothing, a buffered frame leaves the kept picture up to date, and a
//   monochrome one leaves only black and white on the window;
// - a click with no notification assigned changes nothing.

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <list>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "base/Exceptions.h"
#include "base/FormatSettings.h"
#include "chart/Chart.h"
#include "chart/ChartSeries.h"
#include "chart/MainChart.h"
#include "chart/Picture.h"
#include "platform/RasterDevice.h"

namespace {

// __builtin_trap ends the process at once, without unwinding, so no catch block anywhere can
// swallow the failure, and the fuzzer records a crash with this message on stderr.
[[noreturn]] void Fail(const char* what)
{
  std::fprintf(stderr, "chart_frame: %s\n", what);
  __builtin_trap();
}

// The input, read from the front; zero bytes once it is used up.
class TBytes {
public:
  // The reader only borrows the fuzzer's buffer, which must outlive it.
  TBytes(const std::uint8_t* data, std::size_t size) : FData(data), FSize(size) {}
  bool Empty() const { return FAt >= FSize; }
  // Zero past the end means that an input cut off anywhere still decodes into whole operations.
  std::uint8_t Byte() { return FAt < FSize ? FData[FAt++] : 0; }
  // Only the low bit counts, so bytes 2 and 3 read as false and true.
  bool Bool() { return Byte() & 1; }
  template <class T>
  T Raw()
  {
    // Bytes are taken in input order, and the zeroed array pads a short tail. The memcpy sidesteps
    // alignment and aliasing, and the host's byte order applies: on a little-endian machine, 0x01
    // 0x00 reads as int16 1.
    unsigned char bytes[sizeof(T)] = {};
    for (unsigned char& b : bytes)
      b = Byte();
    T value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
  }
  template <class TEnum>
  TEnum Enum(int count)
  {
    // The count must match the enumerators the caller means to reach: Enum<TPenStyle>(7) maps byte
    // 9 to 2.
    return static_cast<TEnum>(Byte() % count);
  }

  // Edges first: zero, small values of either sign, the ends of the range, any pattern.
  int Int()
  {
    // The signed reads sign-extend, so case 1 turns byte 0xFF into -1; the default case gives 0 to
    // 255.
    switch (Byte() % 8) {
    case 0: return 0;
    case 1: return Raw<std::int8_t>();
    case 2: return Raw<std::int16_t>();
    case 3: return Raw<std::int32_t>();
    case 4: return INT_MAX;
    case 5: return INT_MIN;
    case 6: return -1;
    default: return Byte();
    }
  }
  double Double()
  {
    const bool negative = Bool();
    double value = 0.0;
    // The sign is read before the selector. NaN and the raw double return before the sign is
    // applied, so the raw case keeps its own sign bit. Case 6 reads bytes 0x10 0x27 (10000,
    // little-endian) as 100.0.
    switch (Byte() % 10) {
    case 0: return std::nan("");
    case 1: value = HUGE_VAL; break;
    case 2: value = 1e308; break;
    case 3: value = DBL_MAX; break;
    case 4: value = DBL_TRUE_MIN; break;
    case 5: value = Raw<std::int8_t>(); break;
    case 6: value = Raw<std::int16_t>() / 100.0; break;
    case 7: value = Raw<std::int32_t>() / 1000.0; break;
    case 8: return Raw<double>();  // NaN payloads, subnormals, anything
    default: value = 0.0; break;
    }
    return negative ? -value : value;
  }
  TColor Colour()
  {
    static constexpr TColor Named[] = {clBlack, clWhite, clRed, clBlue, clGray, clSilver, clYellow, 0x80FFFF};
    // There are five kinds: a named colour, a palette index, the two marker values, or any 32-bit
    // pattern.
    switch (Byte() % 5) {
    case 0: return Named[Byte() % 8];
    case 1: return SystemColor(Byte());  // indexes the palette does not know too
    case 2: return clDefault;
    case 3: return clNone;
    default: return Raw<TColor>();
    }
  }
  std::string Text()
  {
    // The length is 0 to 23, and the contents can be any byte values, NUL included.
    std::string text(Byte() % 24, '\0');
    for (char& c : text)
      c = static_cast<char>(Byte());
    return text;
  }
  // Mostly window-sized, now and then up to 4000.
  int Size()
  {
    // The result is never negative: 0 to 255, 0 to 1023, 0 to 4000 or 0 to 7.
    switch (Byte() % 4) {
    case 0: return Byte();
    case 1: return Raw<std::uint16_t>() % 1024;
    case 2: return Raw<std::uint16_t>() % 4001;
    default: return Byte() % 8;
    }
  }

private:
  const std::uint8_t* FData;
  std::size_t FSize;
  std::size_t FAt = 0;
};

template <class T>
bool Same(const T& a, const T& b)
{
  // Floats compare bitwise, so -0.0 differs from 0.0, while any two NaNs match whatever their
  // payloads, because a NaN never compares equal to itself.
  if constexpr (std::is_floating_point_v<T>)
    return std::memcmp(&a, &b, sizeof a) == 0 || (std::isnan(a) && std::isnan(b));
  else
    return a == b;
}

// A setter with a documented refusal: a refused value raises exactly TFailure and keeps the old
// value; any other is stored as stored (as given, unless the property clamps it).
template <class TFailure, class T, class TGet, class TSet>
void Checked(TGet get, TSet set, T value, bool refused, T stored)
{
  // The old value is read before the set, so that a refusal can be checked against it.
  const T old = get();
  try {
    set(value);
  } catch (const TFailure& failure) {
    // The catch clause also takes subclasses of TFailure; typeid demands the exact class.
    if (typeid(failure) != typeid(TFailure))
      Fail("a refusal of the wrong class");
    if (!refused)
      Fail("an accepted value was refused");
    if (!Same<T>(get(), old))
      Fail("a refused value changed the property");
    return;
  }
  // Past the try, the setter returned normally, which a documented refusal must not do.
  if (refused)
    Fail("a refused value was taken");
  if (!Same<T>(get(), stored))
    Fail("an accepted value was not stored");
}

// Any other setter: should it refuse a value after all, with a chart failure, the old value stays.
template <class T, class TGet, class TSet>
void Guarded(TGet get, TSet set, T value)
{
  // Only ChartException is caught here. Any other exception leaves the fuzz target uncaught.
  const T old = get();
  try {
    set(value);
  } catch (const ChartException&) {
    if (!Same<T>(get(), old))
      Fail("a refused value changed the property");
  }
}

// decay_t turns a getter that returns a reference into a value type, so the old value is a copy.
// Set##Property pastes the setter's name, so GUARDED(pen, Width, x) calls pen.Width() and
// pen.SetWidth(x).
#define GUARDED(object, Property, value)                                                              \
  Guarded<std::decay_t<decltype((object).Property())>>([&] { return (object).Property(); },           \
                                                       [&](auto v) { (object).Set##Property(v); }, value)

// refusedWhen: whether the documentation refuses the value read, given as a lambda.
#define CHECKED(Failure, object, Property, read, refusedWhen) \
  CHECKED_AS(Failure, object, Property, read, refusedWhen, [](auto v) { return v; })

// storedAs: what the property keeps of an accepted value.
#define CHECKED_AS(Failure, object, Property, read, refusedWhen, storedAs)                             \
  do {                                                                                              \
    const auto value = (read);                                                                      \
    Checked<Failure>([&] { return (object).Property(); }, [&](auto v) { (object).Set##Property(v); }, \
                     value, (refusedWhen)(value), (storedAs)(value));                               \
  } while (false)

std::shared_ptr<const TPicture> AnyPicture(TBytes& in)
{
  // Each side is 0 to 4, so pictures with no pixels at all occur. Each pixel is any 32-bit
  // pattern.
  const int width = in.Byte() % 5, height = in.Byte() % 5;
  std::vector<std::uint32_t> pixels(std::size_t(width) * height);
  for (std::uint32_t& p : pixels)
    p = in.Raw<std::uint32_t>();
  return std::make_shared<const TPicture>(width, height, std::move(pixels));
}

void ChangePen(TBytes& in, TChartPen& pen)
{
  // The enum counts passed to Enum are the ranges this target drives, and each byte picks within
  // them.
  switch (in.Byte() % 6) {
  case 0: GUARDED(pen, Visible, in.Bool()); break;
  case 1: GUARDED(pen, SmallDots, in.Bool()); break;
  case 2: GUARDED(pen, Color, in.Colour()); break;
  case 3: GUARDED(pen, Width, in.Int()); break;
  case 4: GUARDED(pen, Style, in.Enum<TPenStyle>(7)); break;
  default: GUARDED(pen, Mode, in.Enum<TPenMode>(4)); break;
  }
}

void ChangeBrush(TBytes& in, TBrush& brush)
{
  switch (in.Byte() % 3) {
  case 0: GUARDED(brush, Color, in.Colour()); break;
  case 1: GUARDED(brush, Style, in.Enum<TBrushStyle>(2)); break;
  // The bitmap is set unchecked, with either a fresh picture or nullptr.
  default: brush.SetBitmap(in.Bool() ? AnyPicture(in) : nullptr); break;
  }
}

void ChangeFont(TBytes& in, TFont& font)
{
  // The list includes an empty name and names the system may not have.
  static const char* const Names[] = {"Arial", "DejaVu Sans", "Liberation Serif", "", "Tahoma"};
  switch (in.Byte() % 5) {
  case 0: font.SetName(in.Bool() ? std::string(Names[in.Byte() % 5]) : in.Text()); break;
  // Size is either a plain 0 to 39 or an edge value from Int.
  case 1: GUARDED(font, Size, in.Bool() ? int(in.Byte() % 40) : in.Int()); break;
  // Height is either zero or negative down to -59, or an edge value from Int.
  case 2: GUARDED(font, Height, in.Bool() ? -int(in.Byte() % 60) : in.Int()); break;
  case 3: GUARDED(font, Style, in.Int()); break;
  default: GUARDED(font, Color, in.Colour()); break;
  }
}

class TFuzzChart {
public:
  explicit TFuzzChart(bool mainChart)
  {
    // The main chart gets 25 hourly values: muf[0] is 18 and luf[0] is 9. FSeries lists both
    // plotted series, so ChangeSeries can reach them. A bare chart starts with no series, so its
    // first series operation adds one.
    if (mainChart) {
      FMain = std::make_unique<TMainChart>();
      std::array<double, 25> muf{}, luf{};
      for (int k = 0; k < 25; ++k) {
        muf[k] = 18 + 6 * std::sin(k * 0.3);
        luf[k] = 6 + 3 * std::cos(k * 0.25);
      }
      PlotHourCurves(*FMain, muf, luf);
      FSeries = {&FMain->Series2, &FMain->Series1};
    } else {
      FOwnChart = std::make_unique<TChart>();
    }
  }

  TChart& Chart() { return FMain ? FMain->Chart : *FOwnChart; }

  void Run(TBytes& in)
  {
    // Each Step consumes at least its opcode byte, and reads past the end give zeros, so the loop
    // always ends.
    while (!in.Empty())
      Step(in);
    // The final frame goes through the same four-paint cap, so after four earlier paints it is
    // skipped.
    Paint(in, 0);
  }

private:
  void Step(TBytes& in)
  {
    TChart& chart = Chart();
    // Opcodes 8 to 10 all go to ChangeSeries, which makes series operations three times as likely
    // as the others; 14 and 15 paint.
    switch (in.Byte() % 16) {
    case 0: ChangePanel(in); break;
    // The selector byte picks one of the first five entries of Axes().
    case 1: ChangeAxis(in, *chart.Axes()[in.Byte() % 5]); break;
    case 2: ChangeLegend(in); break;
    case 3: ChangeTitle(in, in.Bool() ? chart.Title() : chart.Foot()); break;
    case 4: ChangeWall(in); break;
    // Pens() is rebuilt on each call, so it also reaches the pens of series added since. Both
    // calls here see the same list.
    case 5: ChangePen(in, *Pens()[in.Byte() % Pens().size()]); break;
    case 6: ChangeBrush(in, *Brushes()[in.Byte() % Brushes().size()]); break;
    case 7: ChangeFont(in, *Fonts()[in.Byte() % Fonts().size()]); break;
    case 8:
    case 9:
    case 10: ChangeSeries(in); break;
    case 11: chart.SetSize(in.Size(), in.Size()); break;
    case 12:
      // Any characters, equal or NUL included; the separators are global and are reset for each
      // input in LLVMFuzzerTestOneInput.
      FormatSettings.DecimalSeparator = static_cast<char>(in.Byte());
      FormatSettings.ThousandSeparator = static_cast<char>(in.Byte());
      break;
    case 13: Click(in); break;
    default: Paint(in, in.Byte()); break;
    }
  }

  void ChangePanel(TBytes& in)
  {
    TChart& chart = Chart();
    switch (in.Byte() % 26) {
    case 0: GUARDED(chart, Color, in.Colour()); break;
    case 1: GUARDED(chart, BevelOuter, in.Enum<TPanelBevel>(4)); break;
    case 2: GUARDED(chart, BevelInner, in.Enum<TPanelBevel>(4)); break;
    case 3: GUARDED(chart, BevelWidth, in.Int()); break;
    case 4: GUARDED(chart, BorderWidth, in.Int()); break;
    case 5: GUARDED(chart, MarginLeft, in.Int()); break;
    case 6: GUARDED(chart, MarginTop, in.Int()); break;
    case 7: GUARDED(chart, MarginRight, in.Int()); break;
    case 8: GUARDED(chart, MarginBottom, in.Int()); break;
    case 9: GUARDED(chart, View3D, in.Bool()); break;
    case 10:
      // Chart3DPercent is refused outside 1 to 100: 0 and 101 must raise ChartException, and 50
      // must be stored.
      CHECKED(ChartException, chart, Chart3DPercent, in.Int(), [&](int v) { return v < 1 || v > 100; });
      break;
    case 11:
      // MaxPointsPerPage is refused only below zero.
      CHECKED(ChartException, chart, MaxPointsPerPage, in.Int(), [&](int v) { return v < 0; });
      break;
    // SetPage, SetClipPoints and SetBufferedDisplay run unguarded, so any exception from them
    // leaves the target.
    case 12: chart.SetPage(in.Int()); break;
    case 13: GUARDED(chart, ScaleLastPage, in.Bool()); break;
    case 14: GUARDED(chart, AxisVisible, in.Bool()); break;
    case 15: chart.SetClipPoints(in.Bool()); break;
    case 16: GUARDED(chart, Monochrome, in.Bool()); break;
    // This switch decides whether the case 0 frame in Paint gets its kept-picture and monochrome
    // checks.
    case 17: chart.Canvas().SetBufferedDisplay(in.Bool()); break;
    case 18: GUARDED(chart, BackColor, in.Colour()); break;
    case 19: GUARDED(chart.Gradient(), Visible, in.Bool()); break;
    case 20: GUARDED(chart.Gradient(), Direction, in.Enum<TGradientDirection>(7)); break;
    case 21: GUARDED(chart.Gradient(), StartColor, in.Colour()); break;
    case 22: GUARDED(chart.Gradient(), EndColor, in.Colour()); break;
    case 23: chart.SetBackImage(in.Bool() ? AnyPicture(in) : nullptr); break;
    case 24: GUARDED(chart, BackImageMode, in.Enum<TBackImageMode>(3)); break;
    default: GUARDED(chart, BackImageInside, in.Bool()); break;
    }
  }

  void ChangeAxis(TBytes& in, TCustomChartAxis& axis)
  {
    switch (in.Byte() % 36) {
    case 0: GUARDED(axis, Automatic, in.Bool()); break;
    case 1: GUARDED(axis, AutomaticMaximum, in.Bool()); break;
    case 2: GUARDED(axis, AutomaticMinimum, in.Bool()); break;
    case 3: GUARDED(axis, AxisValuesFormat, in.Text()); break;
    case 4: GUARDED(axis, DateTimeFormat, in.Text()); break;
    case 5: GUARDED(axis, ExactDateTime, in.Bool()); break;
    case 6: GUARDED(axis, GridCentered, in.Bool()); break;
    case 7:
      // Increment is refused only when it is negative. NaN is not below zero, so it counts as
      // accepted and must read back as a NaN, and -0.0 must read back bitwise as -0.0.
      CHECKED(AxisException, axis, Increment, in.Double(), [&](double v) { return v < 0; });
      break;
    case 8: GUARDED(axis, Inverted, in.Bool()); break;
    case 9: GUARDED(axis, Labels, in.Bool()); break;
    case 10:
      // LabelsAngle must lie in 0 to 359; 360 is refused.
      CHECKED(ChartException, axis, LabelsAngle, in.Int(), [&](int v) { return v < 0 || v > 359; });
      break;
    case 11: GUARDED(axis, LabelsMultiLine, in.Bool()); break;
    case 12: GUARDED(axis, LabelsOnAxis, in.Bool()); break;
    case 13:
      CHECKED(AxisException, axis, LabelsSeparation, in.Int(), [&](int v) { return v < 0; });
      break;
    case 14: GUARDED(axis, LabelsSize, in.Int()); break;
    case 15: GUARDED(axis, LabelStyle, in.Enum<TAxisLabelStyle>(5)); break;
    case 16: {
      // Whether true is refused depends on the data; a refusal must be the axis's own.
      const bool old = axis.Logarithmic();
      try {
        axis.SetLogarithmic(in.Bool());
      } catch (const AxisException& failure) {
        if (typeid(failure) != typeid(AxisException) || axis.Logarithmic() != old)
          Fail("a refused Logarithmic changed the axis");
      }
      break;
    }
    case 17:
      // LogarithmicBase is refused below 2.
      CHECKED(AxisException, axis, LogarithmicBase, in.Int(), [&](int v) { return v < 2; });
      break;
    case 18:
      // Maximum is refused only while the chart is not loading and the value is below the current
      // minimum. A NaN never compares below, so it is accepted. With Loading on (case 34), every
      // value is taken.
      CHECKED(AxisException, axis, Maximum, in.Double(),
              [&](double v) { return !Chart().Loading() && v < axis.Minimum(); });
      break;
    case 19:
      CHECKED(AxisException, axis, Minimum, in.Double(),
              [&](double v) { return !Chart().Loading() && v > axis.Maximum(); });
      break;
    case 20: {
      const double minimum = in.Double(), maximum = in.Double();
      try {
        // Any ChartException is accepted here, with no check of the axis afterwards.
        axis.SetMinMax(minimum, maximum);
      } catch (const ChartException&) {
        // May refuse an end it cannot take, as long as it says so.
      }
      break;
    }
    case 21: GUARDED(axis, MinorTickCount, in.Int()); break;
    case 22: GUARDED(axis, MinorTickLength, in.Int()); break;
    case 23: GUARDED(axis, StartPosition, in.Double()); break;
    case 24: GUARDED(axis, EndPosition, in.Double()); break;
    case 25: GUARDED(axis, PositionPercent, in.Double()); break;
    case 26: GUARDED(axis, RoundFirstLabel, in.Bool()); break;
    case 27: GUARDED(axis, TickInnerLength, in.Int()); break;
    case 28: GUARDED(axis, TickLength, in.Int()); break;
    case 29: GUARDED(axis, TickOnLabelsOnly, in.Bool()); break;
    case 30:
      CHECKED(ChartException, axis.Title(), Angle, in.Int(), [&](int v) { return v < 0 || v > 359; });
      break;
    case 31: GUARDED(axis.Title(), Caption, in.Text()); break;
    case 32: GUARDED(axis, TitleSize, in.Int()); break;
    case 33: GUARDED(axis, Visible, in.Bool()); break;
    // Loading switches the refusal rule that cases 18 and 19 expect.
    case 34: Chart().SetLoading(in.Bool()); break;
    default: {
      // Multi-line labels and titles split at the separator.
      std::string text = in.Text();
      // The separator between the two texts ensures at least one line break in the caption, even
      // when both texts are empty.
      text += LabelLineSeparator;
      text += in.Text();
      axis.Title().SetCaption(text);
      break;
    }
    }
  }

  void ChangeLegend(TBytes& in)
  {
    TChartLegend& legend = Chart().Legend();
    switch (in.Byte() % 16) {
    case 0: GUARDED(legend, Visible, in.Bool()); break;
    case 1: GUARDED(legend, Alignment, in.Enum<TLegendAlignment>(4)); break;
    case 2: GUARDED(legend, LegendStyle, in.Enum<TLegendStyle>(4)); break;
    case 3: GUARDED(legend, TextStyle, in.Enum<TLegendTextStyle>(6)); break;
    case 4: GUARDED(legend, Color, in.Colour()); break;
    case 5:
      // ColorWidth must lie in 0 to 100.
      CHECKED(LegendException, legend, ColorWidth, in.Int(), [&](int v) { return v < 0 || v > 100; });
      break;
    case 6:
      // TopPos must lie in 0 to 100.
      CHECKED(LegendException, legend, TopPos, in.Int(), [&](int v) { return v < 0 || v > 100; });
      break;
    case 7: GUARDED(legend, MaxNumRows, in.Int()); break;
    case 8:
      // FirstValue is refused only below zero.
      CHECKED(LegendException, legend, FirstValue, in.Int(), [&](int v) { return v < 0; });
      break;
    case 9: GUARDED(legend, HorizMargin, in.Int()); break;
    case 10: GUARDED(legend, VertMargin, in.Int()); break;
    case 11: GUARDED(legend, ShadowColor, in.Colour()); break;
    case 12: GUARDED(legend, ShadowSize, in.Int()); break;
    case 13: GUARDED(legend, ResizeChart, in.Bool()); break;
    default: GUARDED(legend, Inverted, in.Bool()); break;
    }
  }

  void ChangeTitle(TBytes& in, TChartTitle& title)
  {
    switch (in.Byte() % 5) {
    case 0: {
      // Zero to three lines; an empty list is included.
      std::vector<std::string> lines(in.Byte() % 4);
      for (std::string& line : lines)
        line = in.Text();
      title.SetText(lines);
      break;
    }
    case 1: GUARDED(title, Visible, in.Bool()); break;
    case 2: GUARDED(title, Alignment, in.Enum<TAlignment>(3)); break;
    case 3: GUARDED(title, Color, in.Colour()); break;
    default: GUARDED(title, AdjustFrame, in.Bool()); break;
    }
  }

  void ChangeWall(TBytes& in)
  {
    TChart& chart = Chart();
    TChartWall* walls[] = {&chart.BackWall(), &chart.LeftWall(), &chart.BottomWall()};
    TChartWall& wall = *walls[in.Byte() % 3];
    switch (in.Byte() % 3) {
    case 0: GUARDED(wall, Color, in.Colour()); break;
    case 1: GUARDED(wall, Dark3D, in.Bool()); break;
    default: GUARDED(wall, Size, in.Int()); break;
    }
  }

  void ChangeSeries(TBytes& in)
  {
    // The operation byte comes first. Operation 0, or any operation while no series exists, adds a
    // series, at most four of this target's own; past that limit the bytes are spent and nothing
    // happens.
    const int operation = in.Byte() % 24;
    if (operation == 0 || FSeries.empty()) {
      if (FOwnSeries.size() < 4) {
        // std::list keeps each element at a fixed address as it grows, so the pointers in FSeries
        // stay valid.
        TLineSeries& added = FOwnSeries.emplace_back();
        added.SetParentChart(&Chart());
        FSeries.push_back(&added);
      }
      return;
    }
    // The series-index byte is read only once at least one series exists.
    TLineSeries& series = *FSeries[in.Byte() % FSeries.size()];
    switch (operation) {
    case 1:
    case 2:
    case 3: {
      const double x = in.Double(), y = in.Double();
      const std::string label = in.Bool() ? in.Text() : "";
      series.AddPoint(x, y, label, in.Colour());
      break;
    }
    case 4: {
      // A run of points, as a plot adds them.
      const int count = in.Byte() % 64;
      // x is start + k * step: with start 1, step 0.5 and count 3, x is 1, 1.5 and 2. A huge or
      // NaN step gives infinite or NaN x values.
      const double step = in.Double(), start = in.Double();
      for (int k = 0; k < count; ++k) {
        const double y = in.Double();
        series.AddPoint(start + k * step, y);
      }
      break;
    }
    case 5: series.AppendValue(in.Double()); break;
    case 6: {
      const double x = in.Double();
      // x is read into its own variable because the order in which function arguments are
      // evaluated is unspecified; this fixes which bytes become x.
      series.AddNullPoint(x, in.Double());
      break;
    }
    case 7: {
      const int count = series.PointCount();
      const int index = in.Int();
      try {
        // The index can be anything. An EListError must leave the point count as it was.
        series.DeletePoint(index);
      } catch (const EListError&) {
        if (series.PointCount() != count)
          Fail("a refused deletion removed a point");
      }
      break;
    }
    case 8: series.ClearPoints(); break;
    case 9: {
      const int count = series.PointCount();
      // The value spans -8 to 119: byte 5 gives -3, which must be refused with exactly
      // ChartException and no change; byte 20 gives 12, which must be taken.
      const int value = in.Byte() % 128 - 8;
      try {
        series.FillSampleValues(value);
        if (value <= 0)
          Fail("a sample fill of no values was taken");
      } catch (const ChartException& failure) {
        if (typeid(failure) != typeid(ChartException) || value > 0 || series.PointCount() != count)
          Fail("a refused sample fill changed the series");
      }
      break;
    }
    case 10: GUARDED(series, Active, in.Bool()); break;
    case 11: GUARDED(series, SeriesColor, in.Colour()); break;
    case 12: GUARDED(series, ColorEachPoint, in.Bool()); break;
    case 13: GUARDED(series, Title, in.Text()); break;
    case 14: GUARDED(series, ShowInLegend, in.Bool()); break;
    case 15: GUARDED(series, HorizAxis, in.Enum<THorizAxis>(3)); break;
    case 16: GUARDED(series, VertAxis, in.Enum<TVertAxis>(3)); break;
    case 17: {
      TCustomSeries& custom = series;
      switch (in.Byte() % 6) {
      case 0: GUARDED(custom, Stairs, in.Bool()); break;
      case 1: GUARDED(custom, InvertedStairs, in.Bool()); break;
      case 2: GUARDED(custom, ClickableLine, in.Bool()); break;
      case 3: GUARDED(custom, LineBrush, in.Enum<TBrushStyle>(2)); break;
      case 4: GUARDED(custom, LineHeight, in.Int()); break;
      default: GUARDED(custom, AreaColor, in.Colour()); break;
      }
      break;
    }
    case 18: {
      TSeriesPointer& pointer = series.Pointer();
      switch (in.Byte() % 5) {
      case 0: GUARDED(pointer, Visible, in.Bool()); break;
      case 1: GUARDED(pointer, Style, in.Enum<TSeriesPointerStyle>(9)); break;
      case 2:
        CHECKED_AS(ChartException, pointer, HorizSize, in.Int(), [&](int v) { return v < 1; }, ClampPixelSize);
        break;
      case 3:
        CHECKED_AS(ChartException, pointer, VertSize, in.Int(), [&](int v) { return v < 1; }, ClampPixelSize);
        break;
      default: GUARDED(pointer, InflateMargins, in.Bool()); break;
      }
      break;
    }
    case 19: GUARDED(series.Marks(), Visible, in.Bool()); break;
    case 20: {
      TChartValueList& list = in.Bool() ? series.XValues() : series.YValues();
      switch (in.Byte() % 4) {
      case 0: list.SetOrder(in.Enum<TChartListOrder>(3)); break;
      case 1: GUARDED(list, Multiplier, in.Double()); break;
      case 2: GUARDED(list, DateTime, in.Bool()); break;
      default: list.SortValues(); break;
      }
      break;
    }
    case 21: {
      // The source may be this very series or another one in FSeries; Guarded holds a refused
      // source to an unchanged DataSource.
      TChartSeries* source = in.Bool() ? FSeries[in.Byte() % FSeries.size()] : nullptr;
      Guarded<TChartSeries*>([&] { return series.DataSource(); }, [&](TChartSeries* s) { series.SetDataSource(s); },
                             source);
      break;
    }
    // A detached series stays in FSeries and can still be changed and reattached.
    case 22: series.SetParentChart(in.Bool() ? &Chart() : nullptr); break;
    default: {
      const int count = series.PointCount();
      // Swapping needs at least two points; the two indices may be equal.
      if (count > 1)
        series.SwapPoints(in.Byte() % count, in.Byte() % count);
      break;
    }
    }
  }

  // The list holds seven chart pens, six per axis and three per series, rebuilt on each call so
  // that the series added so far are included.
  std::vector<TChartPen*> Pens()
  {
    TChart& chart = Chart();
    std::vector<TChartPen*> pens = {&chart.BackWall().Pen(),   &chart.LeftWall().Pen(),
                                    &chart.BottomWall().Pen(), &chart.Title().Frame(),
                                    &chart.Foot().Frame(),     &chart.Legend().Frame(),
                                    &chart.Legend().DividingLines()};
    for (TCustomChartAxis* axis : chart.Axes())
      for (TChartPen* pen : std::initializer_list<TChartPen*>{&axis->Axis(), &axis->Grid(), &axis->MinorGrid(),
                                                              &axis->Ticks(), &axis->MinorTicks(), &axis->TicksInner()})
        pens.push_back(pen);
    for (TLineSeries* series : FSeries)
      for (TChartPen* pen : {&series->LinePen(), &series->AreaLinesPen(), &series->Pointer().Pen()})
        pens.push_back(pen);
    return pens;
  }

  std::vector<TBrush*> Brushes()
  {
    TChart& chart = Chart();
    std::vector<TBrush*> brushes = {&chart.BackWall().Brush(), &chart.LeftWall().Brush(), &chart.BottomWall().Brush(),
                                    &chart.Title().Brush(),    &chart.Foot().Brush(),     &chart.Legend().Brush()};
    for (TLineSeries* series : FSeries)
      brushes.push_back(&series->Pointer().Brush());
    return brushes;
  }

  std::vector<TFont*> Fonts()
  {
    TChart& chart = Chart();
    std::vector<TFont*> fonts = {&chart.Title().Font(), &chart.Foot().Font(), &chart.Legend().Font()};
    for (TCustomChartAxis* axis : chart.Axes()) {
      fonts.push_back(&axis->Title().Font());
      fonts.push_back(&axis->LabelsFont());
    }
    return fonts;
  }

  // The window the chart is shown on now: a device of the chart's size, kept alive as long as
  // the chart, whose canvas remembers the last one.
  TRasterDevice& Window()
  {
    const TChart& chart = Chart();
    // A new device is made only when the chart's size has changed, with a negative size compared
    // as 0. Earlier devices are kept alive.
    if (FWindows.empty() || FWindows.back()->Width() != std::max(chart.Width(), 0) ||
        FWindows.back()->Height() != std::max(chart.Height(), 0))
      FWindows.push_back(std::make_unique<TRasterDevice>(chart.Width(), chart.Height()));
    return *FWindows.back();
  }

  void Paint(TBytes& in, int how)
  {
    // The counter grows on every call, even the skipped ones. The cap of four bounds the time
    // spent on frames as large as 4000 by 4000.
    if (FPaints++ >= 4)
      return;
    TChart& chart = Chart();
    TRasterDevice& window = Window();
    switch (how % 3) {
    case 0:
      chart.Paint(window);
      if (chart.Canvas().BufferedDisplay()) {
        if (chart.Canvas().Dirty())
          Fail("a buffered frame left the kept picture out of date");
        if (chart.Monochrome())
          for (const std::uint32_t pixel : window.Image().Pixels)
            if (pixel != 0xFF000000u && pixel != 0xFFFFFFFFu)
              Fail("a monochrome frame has a third colour");
      }
      break;
    case 1: {
      // Into a part of the window, which may lie partly outside it.
      const int left = in.Int() % 5000, top = in.Int() % 5000;
      const int width = in.Size();
      chart.Draw(window, TRect{left, top, left + width, top + in.Size()});
      break;
    }
    default:
      // Buffering stays off for every later paint, so the case 0 checks no longer run unless case
      // 17 of ChangePanel turns it back on.
      chart.Canvas().SetBufferedDisplay(false);
      chart.Paint(window);
      break;
    }
  }

  void Click(TBytes& in)
  {
    TChart& chart = Chart();
    // The dirty flag is read before the click so that any change shows. OnInvalidate is cleared
    // afterwards, because the lambda refers to a local counter.
    const bool dirty = chart.Canvas().Dirty();
    int requests = 0;
    chart.OnInvalidate = [&] { ++requests; };
    const int x = in.Bool() ? in.Int() : in.Size(), y = in.Bool() ? in.Int() : in.Size();
    const auto button = in.Enum<TMouseButton>(3);
    chart.MouseUp(button, in.Byte(), x, y);
    chart.OnInvalidate = nullptr;
    if (requests != 0 || chart.Canvas().Dirty() != dirty)
      Fail("a click with no notification changed the chart");
  }

  // Declared first: the chart's canvas points at the last window until the chart is gone.
  std::vector<std::unique_ptr<TRasterDevice>> FWindows;
  std::unique_ptr<TMainChart> FMain;
  std::unique_ptr<TChart> FOwnChart;
  // Members are destroyed in reverse order, so the owned series go before FOwnChart and FMain, and
  // FWindows goes last.
  std::list<TLineSeries> FOwnSeries;
  std::vector<TLineSeries*> FSeries;
  int FPaints = 0;
};

}  // namespace

// The system's fontconfig keeps a little memory it never frees; not ours to find.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  TBytes in(data, size);
  // Resetting the separators means no earlier input's separators carry over, so each input replays
  // alone.
  FormatSettings = TFormatSettings{};
  // The first byte picks the chart: an empty input reads 0 and so gets the main chart with its two
  // curves, and only the final frame is drawn.
  TFuzzChart chart(in.Byte() % 2 == 0);
  chart.Run(in);
  return 0;
}
