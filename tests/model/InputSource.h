#pragma once

#include <cmath>
#include <cstdint>
#include <random>

#include "model/dAvedEzuz.h"

// Inputs across the ranges of the window's hints and well beyond them: poles, latitudes and
// longitudes of any size, fluxes that put the layer below the earth's centre or overflow, any
// month.
class TInputSource {
public:
  explicit TInputSource(std::uint64_t seed) : FRandom(seed) {}

  double Latitude()
  {
    switch (Pick(10)) {
    case 0: return Pick(2) ? 90 : -90;
    case 1: return (Pick(2) ? 1 : -1) * (90 - Uniform(0, 1e-9));
    case 2: return Uniform(-1000, 1000);
    default: return Uniform(-89.9, 89.9);
    }
  }
  double Longitude(double other)
  {
    switch (Pick(10)) {
    case 0: return other;  // the same meridian
    case 1: return Pick(2) ? 180 : -180;
    case 2: return Uniform(-1000, 1000);
    default: return Uniform(-180, 180);
    }
  }
  double Flux()
  {
    switch (Pick(12)) {
    case 0: return Uniform(-2000, -772);             // layer below the earth's centre
    case 1: return Uniform(-100, 60);                // a low layer: many hops
    case 2: return std::pow(10.0, Uniform(3, 110));  // up to overflow
    default: return Uniform(60, 300);
    }
  }
  double Month()
  {
    switch (Pick(8)) {
    case 0: return static_cast<double>(static_cast<std::int32_t>(FRandom()));
    case 1: return static_cast<double>(Pick(25)) - 12;
    default: return static_cast<double>(Pick(12) + 1);
    }
  }
  // Resets the model and stores a new path's ends and month. Returns its flux, for the caller
  // to convert where it catches the faults.
  double NextPath()
  {
    ResetModel();
    Model.DestLat = Latitude();
    Model.DestLon = Longitude(0);
    Model.SourceLat = Latitude();
    Model.SourceLon = Longitude(Model.DestLon);
    const double flux = Flux();
    Model.Month = Month();
    return flux;
  }

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(FRandom); }

private:
  double Uniform(double low, double high)
  {
    return std::uniform_real_distribution<double>(low, high)(FRandom);
  }

  std::mt19937_64 FRandom;
};
