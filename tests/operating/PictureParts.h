#pragma once
// The check that every grid picture's layout passes: each part inside the picture, no two
// overlapping.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "chart/Geometry.h"

using TNamedParts = std::vector<std::pair<std::string, TRect>>;

inline bool Overlap(const TRect& a, const TRect& b)
{
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// picture names the picture in failures.
inline void ExpectInsideAndApart(const TNamedParts& parts, int width, int height, const std::string& picture)
{
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const TRect& r = parts[i].second;
    EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= width && r.Bottom <= height)
        << picture << ": " << parts[i].first;
    for (std::size_t j = i + 1; j < parts.size(); ++j)
      EXPECT_FALSE(Overlap(r, parts[j].second)) << picture << ": " << parts[i].first << " and " << parts[j].first;
  }
}
