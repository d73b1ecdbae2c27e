#pragma once
// Which band is open, hour by hour. A frequency is open from the LUF up to the FOT (0.85 of the
// MUF, the usual optimum working frequency), marginal above that up to the MUF, and closed
// outside; in an hour whose LUF lies above its MUF every frequency is closed.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "model/MainView.h"

enum class TBandState { Closed, Marginal, Open };

constexpr double FotFactor = 0.85;
constexpr int UtcHours = 24;

// A band by its name ("20 m") and the one frequency that stands for it, in MHz.
struct TBand {
  std::string Name;
  double Mhz = 0;
};

// The HF amateur bands, 160 m to 10 m.
const std::vector<TBand>& AmateurBands();

TBandState BandState(double mhz, double muf, double luf);

// "closed", "marginal", "open".
const char* BandStateName(TBandState state);

// The bands from the highest frequency to the lowest, each with its state at UTC hour h (0 to
// 23) at index h.
struct TBandOpenings {
  std::vector<TBand> Bands;
  std::vector<std::array<TBandState, UtcHours>> States;
};

// The bands as tables list them, from the highest frequency to the lowest.
std::vector<TBand> BandsDownward(std::vector<TBand> bands);

// muf and luf as the model keeps them (index k is UTC hour k + 1).
TBandOpenings ComputeBandOpenings(const THourValues& muf, const THourValues& luf, const std::vector<TBand>& bands);

// The bands open at UTC hour h, highest first.
std::vector<TBand> OpenBands(const TBandOpenings& openings, int hour);

// "MHz,MHz,...": positive numbers with "." as the decimal point whatever the locale, each named
// by its value ("7.05 MHz"); a repeated frequency counts once. Nothing, with the reason in
// error, for a list that is empty or holds anything else.
std::optional<std::vector<TBand>> ParseFrequencyList(const std::string& text, std::string& error);
