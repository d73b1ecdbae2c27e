#include "model/dAvedEzuz.h"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "base/FormatSettings.h"
#include "base/NumberText.h"
#include "model/CheckedMath.h"
#include "model/MainView.h"
#include "model/MathMemo.h"

constinit thread_local TModelState Model;

namespace {

using Real = long double;

// Past this many hops a path is not worth computing; see AddHop.
constexpr double MaxHopCount = 1000;

Real Rad(Real degrees) { return degrees * Model.DegToRad; }
Real Deg(Real radians) { return radians * Model.RadToDeg; }

// The exponent is a whole number that fits an int32: repeated squaring, so negative bases work.
Real IntegerPower(Real base, std::int32_t exponent)
{
  std::int64_t n = exponent < 0 ? -static_cast<std::int64_t>(exponent) : exponent;
  Real result = 1;
  Real x = base;
  while (n != 0) {
    if (n & 1)
      result *= x;
    n >>= 1;
    if (n != 0)
      x *= x;
  }
  return exponent < 0 ? CheckedDiv(1, result) : result;
}

// The arc cosine gives 0..180. Unless the far end lies east of this one (west is positive), take
// the reflected branch; reflect again when the short way crosses the 180 degree meridian.
double ApplyQuadrant(double azimuth, double fromLon, double toLon)
{
  const Real lonDiff = static_cast<Real>(fromLon) - toLon;
  if (!(lonDiff > 0))
    azimuth = StoreDouble(360 - static_cast<Real>(azimuth));
  if (!(fabsl(lonDiff) < 180))
    azimuth = StoreDouble(360 - static_cast<Real>(azimuth));
  return azimuth;
}

// A layer at or just above the ground needs ever more hops before the elevation reaches 1.5
// degrees (without end for a layer at or below it), so the count is bounded.
void AddHop()
{
  if (Model.HopCount + 1 > MaxHopCount)
    throw EInputRejected("The solar flux is too low for this path: it would need more than 1000 "
                         "hops. Enter a larger solar flux.");
  Model.HopCount = StoreDouble(static_cast<Real>(Model.HopCount) + 1);
  Model.HopLength = StoreDouble(CheckedDiv(Model.PathDistance, Model.HopCount));
}

// Hops longer than 4500 km are split further.
void SplitLongHops()
{
  while (Model.HopLength > 4500)
    AddHop();
}

void ComputeHopGeometry()
{
  Model.HopAngle = StoreDouble(CheckedDiv(Model.PathAngle, Model.HopCount));
  const Real h = Rad(0.5L * Model.HopAngle);
  const Real e = CheckedDiv(Cos(h) - CheckedDiv(6367, static_cast<Real>(Model.LayerHeight) + 6367),
                            Sin(h));
  Model.ElevationAngle = StoreDouble(ArcTan(e));
  Model.ElevationAngle = StoreDouble(Deg(Model.ElevationAngle));
}

Real LayerHeightFor(double sunspotNumber) { return CheckedDiv(sunspotNumber, 2) + 275; }

std::string PoleMessage(const char* end, double latitude)
{
  const std::string sign = latitude < 0 ? "-" : "";
  return std::string("The ") + end + " latitude is a pole, where a path has no defined azimuth. "
         "Enter a latitude just off the pole, such as " + sign + "89" +
         SeparatorText(FormatSettings.DecimalSeparator) + "999.";
}

// Inputs that convert but that the formulas cannot carry to an answer.
void RejectUnworkableInputs()
{
  // At a pole the azimuth divides rounding noise by cos(90 degrees).
  if (Model.DestLat == 90 || Model.DestLat == -90)
    throw EInputRejected(PoleMessage("destination", Model.DestLat));
  if (Model.SourceLat == 90 || Model.SourceLat == -90)
    throw EInputRejected(PoleMessage("source", Model.SourceLat));
  // A layer at or below the ground never gives a hop an elevation of 1.5 degrees.
  if (StoreDouble(LayerHeightFor(Model.SunspotNumber)) <= 0)
    throw EInputRejected("The solar flux is too low: the reflecting layer would lie at or below "
                         "the ground. Enter a larger solar flux.");
}

// What LocatePoint leaves in the state for one point.
struct TPointPlace {
  double Lat, LonOffset, Lon;
};

// The point at PointPosition: located on its first visit, taken from the table on later ones.
void PlacePoint(std::vector<TPointPlace>& places, std::size_t visit)
{
  TModelState& m = Model;
  if (visit < places.size()) {
    const TPointPlace& place = places[visit];
    m.PointLat = place.Lat;
    m.PointLonOffset = place.LonOffset;
    m.PointLon = place.Lon;
    return;
  }
  LocatePoint();
  places.push_back({m.PointLat, m.PointLonOffset, m.PointLon});
}

double ReadReal(TInputField field) { return StoreDouble(TextToReal(Main->InputText(field))); }

}  // namespace

void ResetModel()
{
  // The per-hour arrays survive a reset; every run overwrites all of them.
  const auto muf = Model.MufByHour;
  const auto luf = Model.LufByHour;
  Model = TModelState{};
  Model.MufByHour = muf;
  Model.LufByHour = luf;
  Model.DegToRad = 0.017453292519943295;
  Model.RadToDeg = 57.29577951308232;
  ForgetMathResults();
}

long double GuardedArcSin(double x)
{
  // The 1e-12 keeps the divisor off zero at |x| = 1, so arcsin(1) comes out just short of pi/2.
  Real radicand = (-static_cast<Real>(x) * x + 1) + 1e-12L;
  // On a path along a meridian, rounding carries a sine or cosine a hair past 1, beyond the
  // margin. Such a value is 1; one further out still faults.
  if (radicand < 0 && fabsl(static_cast<Real>(x)) <= 1 + 1e-7L) {
    x = x > 0 ? 1.0 : -1.0;
    radicand = 1e-12L;
  }
  return ArcTan(CheckedDiv(x, CheckedSqrt(radicand)));
}

long double GuardedArcCos(double x) { return 1.5707963267948966193L - GuardedArcSin(x); }

double RaisePower(long double base, long double exponent)
{
  if (exponent == 0)
    return 1;
  if (base == 0 && exponent > 0)
    return 0;
  // rintl and lrintl keep the rounding mode; truncl and a cast switch it twice per call.
  if (rintl(exponent) == exponent && fabsl(exponent) <= 2147483647)
    return StoreDouble(IntegerPower(base, static_cast<std::int32_t>(lrintl(exponent))));
  return StoreDouble(Exp(exponent * CheckedLog(base)));
}

double FluxToSunspotNumber(double flux)
{
  const Real a = StoreDouble(static_cast<Real>(flux) - 67);
  const Real s = 1.61L * a - RaisePower(0.0733L * a, 2);
  return StoreDouble(s + RaisePower(0.024L * a, 3));
}

void ComputePath()
{
  TModelState& m = Model;

  // Central angle and distance.
  const double p = StoreDouble(Sin(Rad(m.DestLat)) * Sin(Rad(m.SourceLat)));
  const double z = StoreDouble(Cos(Rad(m.DestLon) - Rad(m.SourceLon)) *
                                   (Cos(Rad(m.DestLat)) * Cos(Rad(m.SourceLat))) +
                               p);
  m.PathAngle = StoreDouble(GuardedArcCos(z));
  m.PathAngle = StoreDouble(Deg(m.PathAngle));
  m.PathDistance = StoreDouble(111.1L * m.PathAngle);

  // Azimuth at the destination.
  const double n = StoreDouble(Sin(Rad(m.SourceLat)) - Cos(Rad(m.PathAngle)) * Sin(Rad(m.DestLat)));
  const double a = StoreDouble(CheckedDiv(CheckedDiv(n, Cos(Rad(m.DestLat))), Sin(Rad(m.PathAngle))));
  m.AzimuthFromDest = StoreDouble(GuardedArcCos(a));
  m.AzimuthFromDest = StoreDouble(Deg(m.AzimuthFromDest));
  m.AzimuthFromDest = ApplyQuadrant(m.AzimuthFromDest, m.DestLon, m.SourceLon);

  m.LayerHeight = StoreDouble(LayerHeightFor(m.SunspotNumber));
  m.SolarDeclination = StoreDouble(Cos(Rad((static_cast<Real>(m.Month) - 6.25L) * 30)) * 23.4L);

  // Hops: counted up from the reset value until each is short enough and rises steeply enough.
  AddHop();
  SplitLongHops();
  ComputeHopGeometry();
  while (m.ElevationAngle < 1.5) {
    AddHop();
    SplitLongHops();
    ComputeHopGeometry();
  }
}

void ComputeSourceAzimuth()
{
  TModelState& m = Model;
  const double p = StoreDouble(Sin(Rad(m.SourceLat)) * Sin(Rad(m.DestLat)));
  const double z = StoreDouble(Cos(Rad(m.SourceLon) - Rad(m.DestLon)) *
                                   (Cos(Rad(m.SourceLat)) * Cos(Rad(m.DestLat))) +
                               p);
  double g = StoreDouble(GuardedArcCos(z));
  g = StoreDouble(Deg(g));
  const double n = StoreDouble(Sin(Rad(m.DestLat)) - Cos(Rad(g)) * Sin(Rad(m.SourceLat)));
  const double a = StoreDouble(CheckedDiv(CheckedDiv(n, Cos(Rad(m.SourceLat))), Sin(Rad(g))));
  m.AzimuthFromSource = StoreDouble(Deg(GuardedArcCos(a)));
  m.AzimuthFromSource = ApplyQuadrant(m.AzimuthFromSource, m.SourceLon, m.DestLon);
}

void LocatePoint()
{
  TModelState& m = Model;
  const Real q = Rad(static_cast<Real>(m.PointPosition) * m.HopAngle);

  const double t = StoreDouble(Sin(q) * (Cos(Rad(m.DestLat)) * Cos(Rad(m.AzimuthFromDest))));
  const double s = StoreDouble(Cos(q) * Sin(Rad(m.DestLat)) + t);
  m.PointLat = StoreDouble(GuardedArcSin(s));
  m.PointLat = StoreDouble(Deg(m.PointLat));

  const double n = StoreDouble(Cos(q) - Sin(Rad(m.PointLat)) * Sin(Rad(m.DestLat)));
  const double u = StoreDouble(CheckedDiv(n, Cos(Rad(m.PointLat)) * Cos(Rad(m.DestLat))));
  m.PointLonOffset = StoreDouble(GuardedArcCos(u));
  m.PointLonOffset = StoreDouble(Deg(m.PointLonOffset));
  // West is positive: a path that leaves the destination eastward moves to smaller longitudes.
  if (!(m.AzimuthFromDest >= 180))
    m.PointLonOffset = -m.PointLonOffset;

  m.PointLon = StoreDouble(static_cast<Real>(m.DestLon) + m.PointLonOffset);
  if (m.PointLon > 180)
    m.PointLon = StoreDouble(static_cast<Real>(m.PointLon) - 360);
  if (m.PointLon < -180)
    m.PointLon = StoreDouble(static_cast<Real>(m.PointLon) + 360);
}

void ComputePointMuf()
{
  TModelState& m = Model;

  // Distance in latitude from an equator line whose latitude varies with longitude.
  m.AdjustedLon = m.PointLon;
  if (m.PointLon < -160)
    m.AdjustedLon = StoreDouble(static_cast<Real>(m.PointLon) + 360);
  m.OffsetParam = StoreDouble(CheckedDiv(20 - static_cast<Real>(m.AdjustedLon), 50));
  const Real b = m.OffsetParam;
  const double t = StoreDouble(CheckedDiv(20 * b, RaisePower((1 + b) + b, 2)));
  m.LatOffset = StoreDouble(RaisePower(1 - CheckedDiv(b, 7), 2) * 5.0L + t);
  m.MagLat = StoreDouble(static_cast<Real>(m.PointLat) - m.LatOffset);

  m.LocalTime = StoreDouble(static_cast<Real>(m.Hour) - CheckedDiv(m.PointLon, 15));
  if (m.LocalTime > 24)
    m.LocalTime = StoreDouble(static_cast<Real>(m.LocalTime) - 24);
  if (m.LocalTime < 0)
    m.LocalTime = StoreDouble(static_cast<Real>(m.LocalTime) + 24);

  // South of the line the seasons run half a year apart.
  m.SeasonMonth = m.Month;
  if (!(m.MagLat > 0)) {
    m.MagLat = StoreDouble(-1 * static_cast<Real>(m.MagLat));
    m.SeasonMonth = StoreDouble(static_cast<Real>(m.Month) + 6);
  }
  m.SeasonCos = StoreDouble(Cos(Rad((static_cast<Real>(m.SeasonMonth) - 6.5L) * 30)));
  m.SummerWeight = StoreDouble(CheckedDiv(fabsl(m.SeasonCos) + m.SeasonCos, 2));
  m.WinterWeight = StoreDouble(CheckedDiv(fabsl(m.SeasonCos) - m.SeasonCos, 2));

  if (m.MagLat > 77.5)
    m.MagLat = 77.5;
  m.ShiftedLocalTime = m.LocalTime;
  if (m.LocalTime < 5)
    m.ShiftedLocalTime = StoreDouble(static_cast<Real>(m.LocalTime) + 24);

  const Real time = m.ShiftedLocalTime;
  const Real s = m.SummerWeight;
  const Real w = m.WinterWeight;
  const Real r = m.SunspotNumber;
  m.DiurnalAngle = StoreDouble(((((time - 14) - s * 2) + w * 2) - CheckedDiv(r, 175)) *
                               (((7 - s * 3) + w * 4) - CheckedDiv(r, 150 - w * 75)));
  // Only its cosine is used, so the sign of a clamped angle does not matter.
  if (fabs(m.DiurnalAngle) > 60)
    m.DiurnalAngle = 60;

  m.ActivityFactor = StoreDouble(CheckedDiv(r, s * 175 + 175) + 1);
  m.CriticalFreq = StoreDouble(RaisePower(Cos(Rad((static_cast<Real>(m.MagLat) - s * 5) + w * 5)), 0.5L) *
                               (Cos(Rad(m.DiurnalAngle)) * (6.5L * m.ActivityFactor)));

  const Real ray = CheckedDiv(Cos(Rad(m.ElevationAngle)) * 6367, 6367 + static_cast<Real>(m.LayerHeight));
  m.SecantFactor = StoreDouble(RaisePower(1 - RaisePower(ray, 2), -0.5L));
  m.PointMuf = StoreDouble(static_cast<Real>(m.CriticalFreq) * m.SecantFactor);
}

void ComputePointLufTerm()
{
  TModelState& m = Model;

  // Solar zenith angle at the point; at UTC 12 the sun stands over longitude 0.
  const double p = StoreDouble(Sin(Rad(m.SolarDeclination)) * Sin(Rad(m.PointLat)));
  const Real q = Cos(Rad(m.SolarDeclination)) * Cos(Rad(m.PointLat));
  const Real hourAngle = static_cast<Real>(m.PointLon) - static_cast<double>(15 * (m.Hour - 12));
  const double z = StoreDouble(Cos(Rad(hourAngle)) * q + p);
  m.SolarZenith = StoreDouble(Deg(GuardedArcCos(z)));

  // The two branches do not meet at 85 degrees; the test is strict.
  const Real activity = (0.0016L * m.SunspotNumber + 1) * 3.4L;
  if (m.SolarZenith > 85)
    m.AbsorptionIndex = StoreDouble(RaisePower(static_cast<Real>(m.SolarZenith) - 80, -0.5L) * activity);
  else
    m.AbsorptionIndex = StoreDouble(RaisePower(Cos(Rad(m.SolarZenith)), 0.3L) * activity);

  m.ObliquityFactor = StoreDouble(RaisePower(1 - RaisePower(Cos(Rad(m.ElevationAngle)), 2) * 0.965L, -0.5L));
  m.PointLufTerm = StoreDouble((RaisePower(m.AbsorptionIndex, 2) * 0.028L) * m.ObliquityFactor);
}

void ComputeHours()
{
  TModelState& m = Model;
  // Where a point lies does not depend on the hour. Hour 1 locates each point, in the order the
  // faults must come in, and the later hours, which visit the same positions in the same order,
  // take the places from here.
  std::vector<TPointPlace> places;
  m.Hour = 1;
  do {
    std::size_t visit = 0;
    m.LufSum = 0;

    // MUF: the smaller of the two control points half a hop in from each end.
    m.PointPosition = 0.5;
    PlacePoint(places, visit++);
    ComputePointMuf();
    m.HourMuf = m.PointMuf;
    m.PointPosition = StoreDouble(static_cast<Real>(m.HopCount) - 0.5L);
    PlacePoint(places, visit++);
    ComputePointMuf();
    if (!(m.PointMuf >= m.HourMuf))
      m.HourMuf = m.PointMuf;
    m.MufByHour[m.Hour - 1] = m.HourMuf;

    // LUF: 2 MHz plus a term for every quarter point but the last one.
    m.PointPosition = 0.25;
    while (static_cast<Real>(m.HopCount) - 0.25L > m.PointPosition) {
      PlacePoint(places, visit++);
      ComputePointLufTerm();
      m.LufSum = StoreDouble(static_cast<Real>(m.LufSum) + m.PointLufTerm);
      m.PointPosition = StoreDouble(static_cast<Real>(m.PointPosition) + 0.5L);
    }
    m.LufSum = StoreDouble(static_cast<Real>(m.LufSum) + 2);
    m.LufByHour[m.Hour - 1] = m.LufSum;

    ++m.Hour;
  } while (m.Hour != 25);
  m.MufByHour[24] = m.MufByHour[0];
  m.LufByHour[24] = m.LufByHour[0];
}

void ShowResults()
{
  Main->PlotCurves(Model.MufByHour, Model.LufByHour);
  for (const TResultField field :
       {TResultField::Distance, TResultField::AzFromDest, TResultField::AzFromSource, TResultField::Hops})
    Main->SetResultText(field, ResultText(field));
}

std::string ResultText(TResultField field)
{
  switch (field) {
  case TResultField::Distance: return NumberToText(Model.PathDistance, 7, 0);
  case TResultField::AzFromDest: return NumberToText(Model.AzimuthFromDest, 7, 0);
  case TResultField::AzFromSource: return NumberToText(Model.AzimuthFromSource, 7, 0);
  case TResultField::Hops: break;
  }
  return IntToText(ShownHopCount());
}

std::int32_t ShownHopCount()
{
  return Model.HopCount < 2 ? 1 : static_cast<std::int32_t>(Model.HopCount);
}

// One Calculate command:
//   input texts of Main (fetched one at a time, as each is converted)
//   -> TextToReal / TextToInt32, rounded to double into the model state (flux via sunspot number)
//   -> checks for inputs the formulas cannot carry (a pole, a layer at or below the ground)
//   -> ComputePath, ComputeSourceAzimuth, ComputeHours
//   -> ShowResults: the curves and the four result texts go to Main.
// Any failure raises before ShowResults, so the window keeps the previous results.
void RunCalculation()
{
  ResetModel();
  Model.DestLat = ReadReal(TInputField::LatDest);
  Model.DestLon = ReadReal(TInputField::LongDest);
  Model.SourceLat = ReadReal(TInputField::LatSource);
  Model.SourceLon = ReadReal(TInputField::LongSource);
  Model.SunspotNumber = FluxToSunspotNumber(ReadReal(TInputField::Flux));
  Model.Month = static_cast<double>(TextToInt32(Main->InputText(TInputField::Month)));

  RejectUnworkableInputs();

  ComputePath();
  ComputeSourceAzimuth();
  ComputeHours();
  ShowResults();
}
