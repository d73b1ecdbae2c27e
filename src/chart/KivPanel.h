#pragma once
// The chart's panel: size, colour, margins, bevels, background (gradient or picture), the canvas
// with its kept off-screen picture, and repainting. It knows no window: a host calls Paint (or
// Draw) with the device to show the chart on, and hears through OnInvalidate that a paint is due.

#include <functional>
#include <memory>

#include "chart/Colors.h"
#include "chart/Geometry.h"
#include "chart/KivCanvas3D.h"

class TPicture;

enum class TPanelBevel { bvNone, bvLowered, bvRaised, bvSpace };
enum class TBackImageMode { pbmStretch, pbmTile, pbmCenter };
enum class TPanningMode { pmNone, pmHorizontal, pmVertical, pmBoth };

// 3-D projection settings; the chart draws flat, so they are kept, not used.
struct TView3DOptions {
  int Elevation = 345;
  int Rotation = 345;
  int Perspective = 15;
  int Zoom = 100;
  int Tilt = 0;
  int HorizOffset = 0;
  int VertOffset = 0;
  bool Orthogonal = true;
  bool ZoomText = true;
};

class TChartGradient {
public:
  explicit TChartGradient(std::function<void()> onChange) : FOnChange(std::move(onChange)) {}
  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  TGradientDirection Direction() const { return FDirection; }
  void SetDirection(TGradientDirection value);
  TColor StartColor() const { return FStartColor; }
  void SetStartColor(TColor value);
  TColor EndColor() const { return FEndColor; }
  void SetEndColor(TColor value);

private:
  std::function<void()> FOnChange;
  bool FVisible = false;
  TGradientDirection FDirection = TGradientDirection::TopBottom;
  TColor FStartColor = clWhite;
  TColor FEndColor = clYellow;
};

class TCustomKivPanel {
public:
  TCustomKivPanel();
  TCustomKivPanel(const TCustomKivPanel&) = delete;
  TCustomKivPanel& operator=(const TCustomKivPanel&) = delete;
  virtual ~TCustomKivPanel();

  // --- Repainting ---
  // Called (once the chart is fully built) whenever the picture goes out of date.
  std::function<void()> OnInvalidate;
  // Marks the kept picture out of date and asks the host for a paint; never draws.
  void Invalidate();
  // A window paint: the kept picture when it is up to date, else a whole frame at (0, 0).
  void Paint(TDrawingDevice& destination);
  // One whole frame into rect of destination.
  void Draw(TDrawingDevice& destination, const TRect& rect);
  TKivCanvas3D& Canvas() { return *FCanvas; }

  // --- Panel properties ---
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  void SetSize(int width, int height);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TPanelBevel BevelOuter() const { return FBevelOuter; }
  void SetBevelOuter(TPanelBevel value);
  TPanelBevel BevelInner() const { return FBevelInner; }
  void SetBevelInner(TPanelBevel value);
  int BevelWidth() const { return FBevelWidth; }
  void SetBevelWidth(int value);  // within +-MaxPixelSize, like BorderWidth
  int BorderWidth() const { return FBorderWidth; }
  void SetBorderWidth(int value);
  int MarginLeft() const { return FMarginLeft; }
  void SetMarginLeft(int value);
  int MarginTop() const { return FMarginTop; }
  void SetMarginTop(int value);
  int MarginRight() const { return FMarginRight; }
  void SetMarginRight(int value);
  int MarginBottom() const { return FMarginBottom; }
  void SetMarginBottom(int value);
  bool View3D() const { return FView3D; }
  void SetView3D(bool value);
  int Chart3DPercent() const { return FChart3DPercent; }
  void SetChart3DPercent(int value);  // ChartException outside 1..100
  TView3DOptions& View3DOptions() { return FView3DOptions; }
  TChartGradient& Gradient() { return FGradient; }
  const TChartGradient& Gradient() const { return FGradient; }
  const std::shared_ptr<const TPicture>& BackImage() const { return FBackImage; }
  void SetBackImage(std::shared_ptr<const TPicture> value);
  TBackImageMode BackImageMode() const { return FBackImageMode; }
  void SetBackImageMode(TBackImageMode value);
  bool BackImageInside() const { return FBackImageInside; }
  void SetBackImageInside(bool value);
  bool AllowZoom() const { return FAllowZoom; }
  void SetAllowZoom(bool value) { FAllowZoom = value; }
  TPanningMode AllowPanning() const { return FAllowPanning; }
  void SetAllowPanning(TPanningMode value) { FAllowPanning = value; }
  bool AnimatedZoom() const { return FAnimatedZoom; }
  void SetAnimatedZoom(bool value) { FAnimatedZoom = value; }
  int AnimatedZoomSteps() const { return FAnimatedZoomSteps; }
  void SetAnimatedZoomSteps(int value) { FAnimatedZoomSteps = value; }
  bool PrintProportional() const { return FPrintProportional; }
  void SetPrintProportional(bool value) { FPrintProportional = value; }
  bool Monochrome() const { return FMonochrome; }
  void SetMonochrome(bool value);

  // A frame drawn for a printer: no panel fill, no bevels, thin pens.
  bool Printing() const { return FPrinting; }
  void SetPrinting(bool value) { FPrinting = value; }
  // While a stored chart is read, ends may arrive in any order.
  bool Loading() const { return FLoading; }
  void SetLoading(bool value) { FLoading = value; }
  // The zoom rectangle being dragged, drawn at the end of a frame; none when empty.
  void SetZoomRectangle(const TRect& rect);

  // --- Frame geometry, renewed by every Draw ---
  const TRect& PanelBounds() const { return FPanelBounds; }
  // The plot area; the layout narrows it step by step.
  TRect& ChartRect() { return FChartRect; }
  const TRect& ChartRect() const { return FChartRect; }
  int ChartWidth() const { return FChartRect.Width(); }
  int ChartHeight() const { return FChartRect.Height(); }
  int ChartXCenter() const { return (FChartRect.Left + FChartRect.Right) / 2; }
  int ChartYCenter() const { return (FChartRect.Top + FChartRect.Bottom) / 2; }
  // Keeps the plot area inside the panel and never empty; run after every change of it.
  void RecalcWidthHeight();

protected:
  // The chart's contents within the frame's drawing rectangle.
  virtual void InternalDraw(const TRect& bounds) = 0;
  // Background, back picture (unless inside the walls) and bevels.
  void PaintPanel();
  // Draws the back picture into rect by BackImageMode.
  void DrawBackImage(const TRect& rect);
  void DrawZoomRectangle();
  // Invalidate does nothing until the derived chart is fully built.
  void EndCreation() { FReady = true; }
  bool Destroying() const { return FDestroying; }
  void BeginDestruction() { FDestroying = true; }
  void Changed() { Invalidate(); }
  // Stores value and invalidates when it differs.
  template <class T>
  void Set(T& field, const T& value)
  {
    if (!(field == value)) {
      field = value;
      Invalidate();
    }
  }

private:
  std::unique_ptr<TDrawingDevice> FNoDevice;  // measures nothing until the first frame
  std::unique_ptr<TKivCanvas3D> FCanvas;
  bool FReady = false;
  bool FDestroying = false;
  int FWidth = 400;
  int FHeight = 250;
  TColor FColor = clBtnFace;
  TPanelBevel FBevelOuter = TPanelBevel::bvRaised;
  TPanelBevel FBevelInner = TPanelBevel::bvNone;
  int FBevelWidth = 1;
  int FBorderWidth = 0;
  int FMarginLeft = 3;
  int FMarginTop = 4;
  int FMarginRight = 3;
  int FMarginBottom = 4;
  bool FView3D = true;
  int FChart3DPercent = 15;
  TView3DOptions FView3DOptions;
  TChartGradient FGradient;
  std::shared_ptr<const TPicture> FBackImage;
  TBackImageMode FBackImageMode = TBackImageMode::pbmStretch;
  bool FBackImageInside = false;
  bool FAllowZoom = true;
  TPanningMode FAllowPanning = TPanningMode::pmBoth;
  bool FAnimatedZoom = false;
  int FAnimatedZoomSteps = 8;
  bool FPrintProportional = true;
  bool FMonochrome = false;
  bool FPrinting = false;
  bool FLoading = false;
  TRect FZoomRect;
  TRect FPanelBounds;
  TRect FChartRect;
};
