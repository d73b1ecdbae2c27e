#pragma once
// The canvas's drawing objects: a pen, a brush and a font that only describe what to draw with.
// They hold colours as given (system colours and markers included); the canvas resolves them to
// device objects when it next draws. Each announces a change of its value through OnChange.

#include <functional>
#include <memory>
#include <string>

#include "chart/Colors.h"
#include "chart/DrawingDevice.h"

class TGraphicObject {
public:
  TGraphicObject() = default;
  TGraphicObject(const TGraphicObject&) = delete;  // values are copied with Assign
  TGraphicObject& operator=(const TGraphicObject&) = delete;
  virtual ~TGraphicObject() = default;

  std::function<void()> OnChange;

protected:
  void Changed()
  {
    if (OnChange)
      OnChange();
  }
};

class TPen : public TGraphicObject {
public:
  TColor Color() const { return FColor; }
  int Width() const { return FWidth; }
  TPenStyle Style() const { return FStyle; }
  TPenMode Mode() const { return FMode; }
  // Set by UseAlternateDots; a later change of width, style or mode ends it, of colour does not.
  bool AlternateDots() const { return FAlternateDots; }

  void SetColor(TColor value);
  void SetWidth(int value);  // within +-MaxPixelSize
  void SetStyle(TPenStyle value);
  void SetMode(TPenMode value);
  // A cosmetic one-pixel pen that paints every second pixel in the given colour.
  void UseAlternateDots(TColor color);

  // Copies colour, width, style and mode.
  virtual void Assign(const TPen& source);

private:
  void Store(TColor color, int width, TPenStyle style, TPenMode mode, bool alternateDots);

  TColor FColor = clBlack;
  int FWidth = 1;
  TPenStyle FStyle = TPenStyle::Solid;
  TPenMode FMode = TPenMode::Copy;
  bool FAlternateDots = false;
};

class TBrush : public TGraphicObject {
public:
  TBrush() = default;

  TColor Color() const { return FColor; }
  TBrushStyle Style() const { return FStyle; }
  // A picture the brush fills with as a pattern instead of its colour; null for none.
  const std::shared_ptr<const TPicture>& Bitmap() const { return FBitmap; }
  bool HasBitmap() const { return FBitmap && !FBitmap->Empty(); }

  // A colour set on a clear brush makes it solid, even when the colour is the same.
  void SetColor(TColor value);
  void SetStyle(TBrushStyle value);
  // Another picture is a change even when its pixels are the same.
  void SetBitmap(std::shared_ptr<const TPicture> bitmap);
  // Copies colour, style and picture.
  void Assign(const TBrush& source);

protected:
  explicit TBrush(TColor color) : FColor(color) {}

private:
  void Store(TColor color, TBrushStyle style, std::shared_ptr<const TPicture> bitmap);

  TColor FColor = clWhite;
  TBrushStyle FStyle = TBrushStyle::Solid;
  std::shared_ptr<const TPicture> FBitmap;
};

// Height in pixels, negative for the character height without internal leading; Size in points
// at PixelsPerInch. Size = -Height * 72 / PPI and Height = -Size * PPI / 72, both rounded halves
// away from zero.
class TFont : public TGraphicObject {
public:
  const std::string& Name() const { return FName; }
  int Height() const { return FHeight; }
  int Size() const;
  int Style() const { return FStyle; }  // FontStyle bits
  TColor Color() const { return FColor; }
  int PixelsPerInch() const { return FPixelsPerInch; }

  void SetName(const std::string& value);
  void SetHeight(int value);
  void SetSize(int value);
  void SetStyle(int value);
  void SetColor(TColor value);
  // Changes how Size reads; the font itself stays, so no change is announced. Values below 1
  // are ignored.
  void SetPixelsPerInch(int value)
  {
    if (value > 0)
      FPixelsPerInch = value;
  }

  // Copies name, style, colour and height; between different resolutions the point size is
  // kept instead of the pixel height.
  void Assign(const TFont& source);

  // The em height in pixels the device is asked for.
  int PixelHeight() const;

private:
  std::string FName = "Arial";
  int FHeight = -11;  // 8 points at 96 pixels per inch
  int FStyle = 0;
  TColor FColor = clWindowText;
  int FPixelsPerInch = 96;
};
