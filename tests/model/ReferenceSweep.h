#pragma once
// The hourly sweep as it reads on paper: every hour locates every point afresh. The model keeps
// the points' places from hour 1 instead; tests hold it to this, bit for bit.

#include "model/CheckedMath.h"
#include "model/dAvedEzuz.h"

inline void ReferenceComputeHours()
{
  TModelState& m = Model;
  m.Hour = 1;
  do {
    m.LufSum = 0;

    m.PointPosition = 0.5;
    LocatePoint();
    ComputePointMuf();
    m.HourMuf = m.PointMuf;
    m.PointPosition = StoreDouble(static_cast<long double>(m.HopCount) - 0.5L);
    LocatePoint();
    ComputePointMuf();
    if (!(m.PointMuf >= m.HourMuf))
      m.HourMuf = m.PointMuf;
    m.MufByHour[m.Hour - 1] = m.HourMuf;

    m.PointPosition = 0.25;
    while (static_cast<long double>(m.HopCount) - 0.25L > m.PointPosition) {
      LocatePoint();
      ComputePointLufTerm();
      m.LufSum = StoreDouble(static_cast<long double>(m.LufSum) + m.PointLufTerm);
      m.PointPosition = StoreDouble(static_cast<long double>(m.PointPosition) + 0.5L);
    }
    m.LufSum = StoreDouble(static_cast<long double>(m.LufSum) + 2);
    m.LufByHour[m.Hour - 1] = m.LufSum;

    ++m.Hour;
  } while (m.Hour != 25);
  m.MufByHour[24] = m.MufByHour[0];
  m.LufByHour[24] = m.LufByHour[0];
}
