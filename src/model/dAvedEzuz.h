#pragma once
// The propagation model: one state record per thread and the argument-less steps that read
// and write it, plus RunCalculation, the Calculate command that feeds and runs them.
//
// Angles in the state are degrees; radians appear only as arguments of the trigonometric
// functions. Intermediates are evaluated in long double (x87 extended); every store into a
// field rounds to double.

#include <array>
#include <cstdint>
#include <string>

#include "model/MainView.h"

struct TModelState {
  double DegToRad = 0;
  double RadToDeg = 0;

  // Inputs.
  double DestLat = 0, DestLon = 0;
  double SourceLat = 0, SourceLon = 0;
  double SunspotNumber = 0;
  double Month = 0;

  // Path geometry.
  double PathAngle = 0;
  double PathDistance = 0;
  double AzimuthFromDest = 0;
  double AzimuthFromSource = 0;
  double LayerHeight = 0;
  double SolarDeclination = 0;
  double HopCount = 0;
  double HopLength = 0;
  double HopAngle = 0;
  double ElevationAngle = 0;

  // The point being computed.
  double PointPosition = 0;
  double PointLat = 0, PointLonOffset = 0, PointLon = 0;

  // MUF at one point.
  double AdjustedLon = 0;
  double OffsetParam = 0;
  double LatOffset = 0;
  double MagLat = 0;
  double LocalTime = 0;
  double SeasonMonth = 0;
  double SeasonCos = 0;
  double SummerWeight = 0, WinterWeight = 0;
  double ShiftedLocalTime = 0;
  double DiurnalAngle = 0;
  double ActivityFactor = 0;
  double CriticalFreq = 0;
  double SecantFactor = 0;
  double PointMuf = 0;
  double HourMuf = 0;

  // LUF contribution of one point.
  double SolarZenith = 0;
  double AbsorptionIndex = 0;
  double ObliquityFactor = 0;
  double PointLufTerm = 0;
  double LufSum = 0;

  std::int32_t Hour = 0;

  // Index k holds UTC hour k+1; index 24 repeats index 0. Not cleared by ResetModel.
  std::array<double, 25> MufByHour{};
  std::array<double, 25> LufByHour{};
};

// One per thread, so that threads can run the model side by side. constinit (here and for Main)
// lets other files reach it directly instead of through a TLS init wrapper, which also keeps
// g++ 12's -fsanitize=undefined from reporting it as a null pointer.
extern thread_local constinit TModelState Model;

// Zeroes every numeric field and sets DegToRad and RadToDeg; keeps the per-hour arrays. Starts
// a new run of the maths memo (MathMemo.h).
void ResetModel();

// Shared numeric functions; the angles are radians.
long double GuardedArcSin(double x);
long double GuardedArcCos(double x);
double RaisePower(long double base, long double exponent);

double FluxToSunspotNumber(double flux);

// Model steps, in run order.
void ComputePath();
void ComputeSourceAzimuth();
void LocatePoint();
void ComputePointMuf();
void ComputePointLufTerm();
void ComputeHours();
void ShowResults();

// The hop count as the hops field shows it: a whole number, never below 1.
std::int32_t ShownHopCount();

// The field's text as ShowResults writes it, from the state of the run just made.
std::string ResultText(TResultField field);

// The Calculate command: reads the six inputs from Main, runs the model, shows the results.
// Raises EConvertError, EInputRejected or an EMathError; a failed run leaves the window as it was.
void RunCalculation();
