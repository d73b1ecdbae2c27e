#pragma once
// Device pixel geometry. A rectangle excludes its right and bottom edge.

// The most pixels a size, length, width or margin of the chart stands for, either way: more than
// any device shows, and the sums the layout makes of a few of them stay far inside int.
constexpr int MaxPixelSize = 32767;

constexpr int ClampPixelSize(int value)
{
  return value < -MaxPixelSize ? -MaxPixelSize : value > MaxPixelSize ? MaxPixelSize : value;
}

struct TPoint {
  int X = 0;
  int Y = 0;
  friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TSize {
  int Width = 0;
  int Height = 0;
  friend bool operator==(const TSize&, const TSize&) = default;
};

struct TRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};
