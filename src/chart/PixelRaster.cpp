/*
 * Rasterises lines, polygons, rectangles, fills, stretched pictures and block copies into a
 * row-major 32-bit buffer with a row stride, keeping writes inside FClip, which itself stays
 * within the buffer. Lines go through Segment, a Bresenham stepper that clips by working out which
 * steps can touch the clip instead of testing each pixel. For pens whose mode depends on the old
 * pixel, Stroke gathers the pixels a drawing would touch as row runs, and MixRuns changes each of
 * them once. Brushes fill with a solid colour or tile a picture from the buffer origin, and
 * FPixelsVisited counts the pixels written.
 */
#include "chart/PixelRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Wider pens are drawn this wide: a pen of a million pixels would otherwise take minutes to paint.
constexpr int MaxPenWidth = 100;

// A dash pattern in pixels along a line's major axis: lengths alternate on and off, a Count of 0
// means solid, and Period is the sum of the lengths.
struct TDashPattern {
  int Lengths[6] = {};  // on, off, on, off, ...
  int Count = 0;        // 0: solid
  int Period = 0;
};

constexpr TDashPattern MakePattern(std::initializer_list<int> lengths) {
  TDashPattern pattern;
  for (int length : lengths) {
    pattern.Lengths[pattern.Count++] = length;
    pattern.Period += length;
  }
  return pattern;
}

// The platform's patterns for one-pixel cosmetic pens.
constexpr TDashPattern SolidPattern{};
constexpr TDashPattern AlternatePattern = MakePattern({1, 1});
constexpr TDashPattern DotPattern = MakePattern({3, 3});
constexpr TDashPattern DashPattern = MakePattern({18, 6});
constexpr TDashPattern DashDotPattern = MakePattern({9, 6, 3, 6});
constexpr TDashPattern DashDotDotPattern = MakePattern({9, 3, 3, 3, 3, 3});

// AlternateDots forces one pixel; any other width is clamped to 1 .. MaxPenWidth, so a width of 0
// or below still draws one pixel.
int EffectiveWidth(const TDevicePen& pen) {
  if (pen.AlternateDots)
    return 1;
  return std::clamp(pen.Width, 1, MaxPenWidth);
}

// Dash styles apply to one-pixel pens only: a pen wider than 1 draws solid whatever its style,
// unless AlternateDots is set.
const TDashPattern& PatternOf(const TDevicePen& pen) {
  if (pen.AlternateDots)
    return AlternatePattern;
  if (pen.Width > 1)
    return SolidPattern;
  switch (pen.Style) {
    case TPenStyle::Dot: return DotPattern;
    case TPenStyle::Dash: return DashPattern;
    case TPenStyle::DashDot: return DashDotPattern;
    case TPenStyle::DashDotDot: return DashDotDotPattern;
    default: return SolidPattern;
  }
}

// Walks position modulo Period through the lengths; an even index means on. Example: dash-dot (9,
// 6, 3, 6), period 24, position 40 gives offset 16, past 9 and 6 to 1 inside the third length, so
// on.
bool PatternOn(const TDashPattern& pattern, long long position) {
  if (pattern.Count == 0)
    return true;
  long long offset = position % pattern.Period;
  for (int k = 0; k < pattern.Count; ++k) {
    if (offset < pattern.Lengths[k])
      return k % 2 == 0;
    offset -= pattern.Lengths[k];
  }
  return false;
}

// Fills n pixels. Blocks of a fixed count, since g++ vectorises at -O2 only loops whose trip
// count needs no scalar remainder; std::fill stays a scalar loop there.
void FillPixels(std::uint32_t* to, std::size_t n, std::uint32_t pixel) {
  constexpr std::size_t Block = 8;
  for (; n >= Block; n -= Block, to += Block)
    for (std::size_t k = 0; k < Block; ++k)
      to[k] = pixel;
  for (; n > 0; --n)
    *to++ = pixel;
}

// Minor-axis offset of step i of a line with the given major and minor lengths (major > 0);
// halves round toward the start, as classic Bresenham does.
long long MinorOffset(long long i, long long major, long long minor) {
  // Rounds i * minor / major to the nearest integer, with halves going down. Example: major 4,
  // minor 1 gives 0, 0, 0, 1 for steps 0 to 3, since step 2's exact 0.5 rounds to 0. The 128-bit
  // products keep large coordinates from overflowing.
  return static_cast<long long>((__int128(2) * i * minor + major - 1) / (__int128(2) * major));
}

}  // namespace

// Negative sizes become 0, and a null buffer gives an empty raster whose clip is empty, so no
// write reaches it.
TPixelRaster::TPixelRaster(std::uint32_t* pixels, int width, int height, int stride)
    : FPixels(pixels), FWidth(std::max(0, width)), FHeight(std::max(0, height)), FStride(stride) {
  if (!FPixels)
    FWidth = FHeight = 0;
  ClearClip();
}

// An inverted rectangle empties the clip; otherwise each edge is clamped into the buffer, with
// right and bottom kept no smaller than left and top. Example: {-10, 5, 2000, 300} on a 750 x 250
// buffer becomes {0, 5, 750, 250}.
void TPixelRaster::SetClipRect(const TRect& rect) {
  if (rect.Right < rect.Left || rect.Bottom < rect.Top) {
    FClip = TRect{};
    return;
  }
  FClip.Left = std::clamp(rect.Left, 0, FWidth);
  FClip.Top = std::clamp(rect.Top, 0, FHeight);
  FClip.Right = std::clamp(rect.Right, FClip.Left, FWidth);
  FClip.Bottom = std::clamp(rect.Bottom, FClip.Top, FHeight);
}

void TPixelRaster::ClearClip() { FClip = TRect{0, 0, FWidth, FHeight}; }

std::uint32_t TPixelRaster::Ink(TColor color) const { return ToPixel(FMonochrome ? MonochromeOf(color) : color); }

// The same mapping as Ink, for pixels that are already packed, such as picture and copy sources.
std::uint32_t TPixelRaster::InkPixel(std::uint32_t pixel) const {
  return FMonochrome ? ToPixel(MonochromeOf(FromPixel(pixel))) : pixel;
}

// A Copy pen gives the same result however often a pixel is painted, so it draws directly. Other
// modes read the old pixel, and a pixel covered twice, at a polyline joint or where wide squares
// overlap, would flip back; those pixels are gathered as runs and mixed once. The guard resets
// FRuns even when draw throws, so it never points at the local vector after this returns.
template <class TDraw>
void TPixelRaster::Stroke(const TDevicePen& pen, TDraw draw) {
  if (pen.Mode == TPenMode::Copy || pen.Style == TPenStyle::Clear) {
    draw();
    return;
  }
  std::vector<TRun> runs;
  {
    // Painting goes back to the pixels even when draw throws.
    struct TGathering {
      std::vector<TRun>*& Slot;
      ~TGathering() { Slot = nullptr; }
    } gathering{FRuns};
    FRuns = &runs;
    draw();
  }
  MixRuns(runs, pen);
}

void TPixelRaster::MixRuns(std::vector<TRun>& runs, const TDevicePen& pen) {
  // Sorting by row, then left edge, lets one pass skip what is already mixed. Example: row 5 runs
  // [2, 6) and [4, 8): the first mixes 2 to 5 and sets mixed to 6, so the second mixes only 6 and
  // 7.
  std::sort(runs.begin(), runs.end(),
            [](const TRun& a, const TRun& b) { return a.Y != b.Y ? a.Y < b.Y : a.Left < b.Left; });
  const std::uint32_t ink = Ink(pen.Color);
  int row = 0;
  int mixed = 0;  // pixels of the row left of this are done
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const TRun& run = runs[k];
    if (k == 0 || run.Y != row) {
      row = run.Y;
      mixed = run.Left;
    }
    std::uint32_t* line = FPixels + std::size_t(row) * FStride;
    for (int x = std::max(run.Left, mixed); x < run.Right; ++x) {
      std::uint32_t& pixel = line[x];
      switch (pen.Mode) {
        case TPenMode::Copy: pixel = ink; break;
        case TPenMode::Not: pixel = ~pixel; break;
        case TPenMode::Xor: pixel ^= ink; break;
        case TPenMode::NotXor: pixel = ~(pixel ^ ink); break;
      }
      // Not and Xor also change the top byte; it is set back so that every pixel stays opaque.
      pixel |= 0xFF000000u;
      ++FPixelsVisited;
    }
    mixed = std::max(mixed, run.Right);
  }
}

void TPixelRaster::Line(TPoint from, TPoint to, const TDevicePen& pen) {
  Stroke(pen, [&] {
    // Each Line starts the dash pattern afresh at phase 0.
    long long phase = 0;
    Segment(from, to, pen, phase);
  });
}

void TPixelRaster::Polyline(const std::vector<TPoint>& points, const TDevicePen& pen) {
  Stroke(pen, [&] {
    // The phase carries from segment to segment so that dashes run on round corners; each segment
    // leaves its end point, which the next one starts on.
    long long phase = 0;
    for (std::size_t k = 1; k < points.size(); ++k)
      Segment(points[k - 1], points[k], pen, phase);
  });
}

void TPixelRaster::Polygon(const std::vector<TPoint>& points, const TDevicePen& pen,
                           const TDeviceBrush& brush) {
  // Fewer than two points draw nothing, not even an outline.
  if (points.size() < 2)
    return;
  if (brush.Style != TBrushStyle::Clear && FClip.Right > FClip.Left) {
    int minY = points[0].Y, maxY = points[0].Y;
    for (const TPoint& p : points) {
      minY = std::min(minY, p.Y);
      maxY = std::max(maxY, p.Y);
    }
    const int firstRow = std::max(minY, FClip.Top);
    const int lastRow = std::min(maxY, FClip.Bottom);  // rows sample at y + 0.5, so maxY is out
    std::vector<double> crossings;
    for (int y = firstRow; y < lastRow; ++y) {
      const double centre = y + 0.5;
      crossings.clear();
      for (std::size_t k = 0; k < points.size(); ++k) {
        const TPoint& a = points[k];
        const TPoint& b = points[(k + 1) % points.size()];
        // Horizontal edges never cross a row. Vertices have integer y and row centres lie half-way
        // between, so no vertex sits on a row and no crossing is counted twice.
        if ((a.Y < centre) == (b.Y < centre))
          continue;
        // The edge's x at the row centre by linear interpolation; a.Y and b.Y differ here, so the
        // division is defined.
        crossings.push_back(a.X + (centre - a.Y) * (double(b.X) - a.X) / (double(b.Y) - a.Y));
      }
      std::sort(crossings.begin(), crossings.end());
      // Even-odd: a pixel is inside when its centre lies in [crossing 2k, crossing 2k+1).
      for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
        // A pixel is inside when its centre x + 0.5 is at least the crossing, so the first one is
        // ceil(crossing - 0.5). Example: crossings 2.3 and 7.5 give left 2 and right 7, pixels 2
        // to 6 with centres 2.5 to 6.5.
        const double left = std::clamp(std::ceil(crossings[k] - 0.5), double(FClip.Left), double(FClip.Right));
        const double right = std::clamp(std::ceil(crossings[k + 1] - 0.5), double(FClip.Left), double(FClip.Right));
        if (right > left)
          BrushSpan(y, int(left), int(right), brush);
      }
    }
  }
  std::vector<TPoint> outline(points);
  // Closing the outline with the first point draws the last edge; Polyline leaves only that point,
  // which the first edge already painted.
  outline.push_back(points.front());
  Polyline(outline, pen);
}

void TPixelRaster::Rectangle(int left, int top, int right, int bottom, const TDevicePen& pen,
                             const TDeviceBrush& brush) {
  // Corners are sorted, and a zero width or height draws nothing. The fill covers [left, right) x
  // [top, bottom), and the outline runs through the last pixels inside, right - 1 and bottom - 1.
  if (right < left)
    std::swap(left, right);
  if (bottom < top)
    std::swap(top, bottom);
  if (right == left || bottom == top)
    return;
  FillRect(TRect{left, top, right, bottom}, brush);
  Polyline({{left, top}, {right - 1, top}, {right - 1, bottom - 1}, {left, bottom - 1}, {left, top}}, pen);
}

void TPixelRaster::FillRect(const TRect& rect, const TDeviceBrush& brush) {
  if (brush.Style == TBrushStyle::Clear)
    return;
  // The rectangle is cut to the clip; an empty height leaves the row loop with nothing to do.
  const int left = std::max(rect.Left, FClip.Left);
  const int right = std::min(rect.Right, FClip.Right);
  const int top = std::max(rect.Top, FClip.Top);
  const int bottom = std::min(rect.Bottom, FClip.Bottom);
  if (left >= right)
    return;
  for (int y = top; y < bottom; ++y)
    BrushSpan(y, left, right, brush);
}

void TPixelRaster::FillRect(const TRect& rect, TColor color) {
  FillRect(rect, TDeviceBrush{color, TBrushStyle::Solid});
}

void TPixelRaster::SetPixel(int x, int y, TColor color) {
  // Only the clip test and Ink apply: the pixel is written as is, whatever pen mode is set.
  if (x >= FClip.Left && x < FClip.Right && y >= FClip.Top && y < FClip.Bottom) {
    FPixels[std::size_t(y) * FStride + x] = Ink(color);
    ++FPixelsVisited;
  }
}

TColor TPixelRaster::Pixel(int x, int y) const {
  // Bounds are the buffer's, not the clip's, so clipped-out pixels can still be read.
  if (x < 0 || x >= FWidth || y < 0 || y >= FHeight)
    return clNone;
  return FromPixel(FPixels[std::size_t(y) * FStride + x]);
}

void TPixelRaster::StretchDraw(const TRect& rect, const TPicture& picture) {
  if (picture.Empty() || rect.Right <= rect.Left || rect.Bottom <= rect.Top)
    return;
  const int left = std::max(rect.Left, FClip.Left);
  const int right = std::min(rect.Right, FClip.Right);
  const int top = std::max(rect.Top, FClip.Top);
  const int bottom = std::min(rect.Bottom, FClip.Bottom);
  if (left >= right || top >= bottom)
    return;
  // Pixel i of n takes source pixel floor((i + 1/2) * size / n): its centre's nearest neighbour.
  auto source = [](long long i, long long n, long long size) {
    return static_cast<std::size_t>(__int128(2 * i + 1) * size / (__int128(2) * n));
  };
  const long long width = (long long)rect.Right - rect.Left;
  const long long height = (long long)rect.Bottom - rect.Top;
  std::vector<std::size_t> columns(std::size_t(right - left));
  for (int x = left; x < right; ++x)
    columns[std::size_t(x - left)] = source((long long)x - rect.Left, width, picture.Width());
  const std::uint32_t* pixels = picture.Pixels().data();
  FPixelsVisited += (long long)(right - left) * (bottom - top);
  for (int y = top; y < bottom; ++y) {
    const std::uint32_t* from = pixels + source((long long)y - rect.Top, height, picture.Height()) * picture.Width();
    std::uint32_t* row = FPixels + std::size_t(y) * FStride;
    for (int x = left; x < right; ++x)
      row[x] = InkPixel(from[columns[std::size_t(x - left)]]);
  }
}

void TPixelRaster::CopyFrom(const TPixelRaster& source, int x, int y) {
  // The source placed at (x, y), cut to the buffer rather than the clip; 64-bit sums keep x +
  // width from overflowing.
  const long long left = std::max<long long>(x, 0);
  const long long right = std::min<long long>((long long)x + source.FWidth, FWidth);
  const long long top = std::max<long long>(y, 0);
  const long long bottom = std::min<long long>((long long)y + source.FHeight, FHeight);
  if (left >= right || top >= bottom)
    return;
  const std::size_t bytes = std::size_t(right - left) * sizeof(std::uint32_t);
  auto copyRow = [&](long long row) {
    std::uint32_t* to = FPixels + std::size_t(row) * FStride + left;
    const std::uint32_t* from = source.FPixels + std::size_t(row - y) * source.FStride + (left - x);
    if (!FMonochrome) {
      // memmove copes with a row overlapping itself when a buffer is shifted sideways onto itself.
      std::memmove(to, from, bytes);
      return;
    }
    for (long long k = 0; k < right - left; ++k)
      to[k] = InkPixel(from[k]);
  };
  // Bottom-up when a buffer is copied down onto itself.
  if (source.FPixels == FPixels && y > 0)
    for (long long row = bottom - 1; row >= top; --row)
      copyRow(row);
  else
    for (long long row = top; row < bottom; ++row)
      copyRow(row);
}

// Steps 0 to major - 1 along the longer axis, so the end point is left out. Example: (0, 0) to (4,
// 1) paints (0, 0), (1, 0), (2, 0), (3, 1).
void TPixelRaster::Segment(TPoint from, TPoint to, const TDevicePen& pen, long long& phase) {
  if (pen.Style == TPenStyle::Clear)
    return;
  const int width = EffectiveWidth(pen);
  const TDashPattern& pattern = PatternOf(pen);
  const long long dx = (long long)to.X - from.X;
  const long long dy = (long long)to.Y - from.Y;
  const bool xMajor = std::llabs(dx) >= std::llabs(dy);
  const long long major = xMajor ? std::llabs(dx) : std::llabs(dy);
  const long long minor = xMajor ? std::llabs(dy) : std::llabs(dx);
  const int majorStep = (xMajor ? dx : dy) < 0 ? -1 : 1;
  const int minorStep = (xMajor ? dy : dx) < 0 ? -1 : 1;
  const long long majorStart = xMajor ? from.X : from.Y;
  const long long minorStart = xMajor ? from.Y : from.X;
  const long long startPhase = phase;
  // The phase advances by the full length before any clipping, so the dashes of later segments
  // fall where they would unclipped.
  phase += major;

  // Every pen leaves the end point, so a zero-length line paints nothing.
  const long long lastStep = major - 1;
  if (lastStep < 0 || FClip.Right <= FClip.Left || FClip.Bottom <= FClip.Top)
    return;

  // Line points whose square can touch the clip: the clip grown by the square's reach.
  const long long before = width / 2;            // pixels left of / above the point
  const long long after = width - 1 - before;    // pixels right of / below it
  const long long majorLow = (xMajor ? FClip.Left : FClip.Top) - after;
  const long long majorHigh = (xMajor ? FClip.Right : FClip.Bottom) - 1 + before;
  const long long minorLow = (xMajor ? FClip.Top : FClip.Left) - after;
  const long long minorHigh = (xMajor ? FClip.Bottom : FClip.Right) - 1 + before;

  long long first = 0, last = lastStep;
  if (majorStep > 0) {
    // The major coordinate majorStart + majorStep * step must lie in [majorLow, majorHigh];
    // solving for step bounds first and last.
    first = std::max(first, majorLow - majorStart);
    last = std::min(last, majorHigh - majorStart);
  } else {
    first = std::max(first, majorStart - majorHigh);
    last = std::min(last, majorStart - majorLow);
  }
  // The minor offset never decreases along the line: narrow [first, last] by bisection.
  const long long offsetLow = minorStep > 0 ? minorLow - minorStart : minorStart - minorHigh;
  const long long offsetHigh = minorStep > 0 ? minorHigh - minorStart : minorStart - minorLow;
  if (first > last)
    return;
  {
    long long lo = first, hi = last + 1;  // first step with offset >= offsetLow
    while (lo < hi) {
      const long long mid = lo + (hi - lo) / 2;
      if (MinorOffset(mid, major, minor) >= offsetLow) hi = mid; else lo = mid + 1;
    }
    first = lo;
  }
  {
    long long lo = first, hi = last + 1;  // first step with offset > offsetHigh
    while (lo < hi) {
      const long long mid = lo + (hi - lo) / 2;
      if (MinorOffset(mid, major, minor) > offsetHigh) hi = mid; else lo = mid + 1;
    }
    // When no step fits, last ends below first and nothing is painted.
    last = lo - 1;
  }

  const std::uint32_t pixel = Ink(pen.Color);
  long long offset = MinorOffset(first, major, minor);
  // Bresenham error term, kept exact so that stepping matches MinorOffset.
  long long error = static_cast<long long>(__int128(2) * first * minor + major - 1 - __int128(2) * major * offset);
  // Counts every step in range, including those a dash leaves off.
  FPixelsVisited += last - first + 1;
  for (long long step = first; step <= last; ++step) {
    if (PatternOn(pattern, startPhase + step)) {
      const long long m = majorStart + majorStep * step;
      const long long n = minorStart + minorStep * offset;
      const long long x = xMajor ? m : n;
      const long long y = xMajor ? n : m;
      // The narrowing above keeps one-pixel points inside the clip, so they are written without a
      // further test; while gathering they go to the runs instead.
      if (width == 1 && FRuns)
        FRuns->push_back({int(y), int(x), int(x) + 1});
      else if (width == 1)
        FPixels[std::size_t(y) * FStride + std::size_t(x)] = pixel;
      else
        Square(x, y, width, pixel);
    }
    error += 2 * minor;
    if (error >= 2 * major) {
      error -= 2 * major;
      ++offset;
    }
  }
}

// A width x width block with the point width / 2 in from its top-left, cut to the clip. Example:
// width 4 at x = 10 covers columns 8 to 11.
void TPixelRaster::Square(long long x, long long y, int width, std::uint32_t pixel) {
  const long long left = std::max<long long>(x - width / 2, FClip.Left);
  const long long top = std::max<long long>(y - width / 2, FClip.Top);
  const long long right = std::min<long long>(x - width / 2 + width, FClip.Right);
  const long long bottom = std::min<long long>(y - width / 2 + width, FClip.Bottom);
  if (left >= right)
    return;
  for (long long row = top; row < bottom; ++row)
    if (FRuns)
      FRuns->push_back({int(row), int(left), int(right)});
    else
      Span(int(row), int(left), int(right), pixel);
}

void TPixelRaster::Span(int y, int left, int right, std::uint32_t pixel) {
  // Callers have already cut [left, right) to the clip.
  FillPixels(FPixels + std::size_t(y) * FStride + left, std::size_t(right - left), pixel);
  FPixelsVisited += right - left;
}

void TPixelRaster::BrushSpan(int y, int left, int right, const TDeviceBrush& brush) {
  const TPicture* pattern = brush.Bitmap.get();
  // Without a usable picture the brush paints its colour; with one, pixel (x, y) takes the
  // pattern's (x mod width, y mod height). Example: a pattern 8 wide starting at left 13 begins at
  // column 5.
  if (!pattern || pattern->Empty()) {
    Span(y, left, right, Ink(brush.Color));
    return;
  }
  // Buffer coordinates are never negative, so plain remainders tile from the origin.
  const int width = pattern->Width();
  const std::uint32_t* from = pattern->Pixels().data() + std::size_t(y % pattern->Height()) * width;
  std::uint32_t* row = FPixels + std::size_t(y) * FStride;
  int column = left % width;
  FPixelsVisited += right - left;
  for (int x = left; x < right; ++x) {
    row[x] = InkPixel(from[column]);
    if (++column == width)
      column = 0;
  }
}
