/*
 * Drives TKivCanvas3D against a TFakeDevice and checks the result through the device's pixels, its
 * current pen and brush, and its text records. The canvas keeps its own pen, brush and font and
 * hands changes to the device only with the next drawing call; several tests depend on that order.
 * BeginFrame may redirect drawing into a kept bitmap, which EndFrame copies to the destination.
 * ShowCached repeats that copy as long as nothing has made the canvas dirty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/FakeDevice.h"
#include "chart/ChartPen.h"
#include "chart/KivCanvas3D.h"

namespace {

// Row y of the device: '.' white, 'T' and 'B' the two given colours, '?' anything else.
std::string ColourRow(const TFakeDevice& device, int y, TColor t, TColor b)
{
  std::string row;
  for (int x = 0; x < device.Width(); ++x) {
    const TColor c = device.Pixel(x, y);
    row += c == clWhite ? '.' : c == t ? 'T' : c == b ? 'B' : '?';
  }
  return row;
}

}  // namespace

TEST(KivCanvas, ChartPensDrawThroughTheCanvas)
{
  struct Case {
    const char* Name;
    std::function<void(TChartPen&)> Setup;
    std::vector<std::string> Expected;  // rows 0..2 of a line from (0,1) to (10,1)
  };
  // The rows show the line filling x 0 to 9 and leaving its end point at 10 undrawn. A width 2 pen
  // covers rows 0 and 1.
  const Case cases[] = {
      {"plain", [](TChartPen&) {}, {"............", "##########..", "............"}},
      {"invisible, red and wide",
       [](TChartPen& p) {
         // Invisibility wins over colour and width, so nothing is drawn.
         p.SetVisible(false);
         p.SetColor(clRed);
         p.SetWidth(3);
       },
       {"............", "............", "............"}},
      {"small dots", [](TChartPen& p) { p.SetSmallDots(true); }, {"............", "#.#.#.#.#...", "............"}},
      // Small dots only hold for width 1: wider, it is an ordinary pen.
      {"small dots width 2",
       [](TChartPen& p) {
         p.SetSmallDots(true);
         p.SetWidth(2);
       },
       {"##########..", "##########..", "............"}},
      {"width 2", [](TChartPen& p) { p.SetWidth(2); }, {"##########..", "##########..", "............"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeDevice device(12, 3);
    TKivCanvas3D canvas(device);
    TChartPen pen;
    c.Setup(pen);
    // ApplyChartPen puts the chart pen's settings on the canvas pen, and canvas.Line then hands
    // them to the device.
    ApplyChartPen(canvas, pen);
    canvas.Line(0, 1, 10, 1);
    EXPECT_EQ(device.Rows(), c.Expected);
  }
}

TEST(KivCanvas, AlternateDotsEndWithTheNextOrdinaryPen)
{
  TFakeDevice device(12, 1);
  TKivCanvas3D canvas(device);
  TChartPen dots;
  dots.SetSmallDots(true);
  dots.SetColor(clRed);
  ApplyChartPen(canvas, dots);
  canvas.Line(0, 0, 1, 0);
  // Small dots reach the device as a solid width 1 pen with the alternate-dots flag set.
  EXPECT_EQ(device.Pen(), (TDevicePen{clRed, 1, TPenStyle::Solid, true}));

  // Same colour, width and style: the pen must still be rebuilt.
  TChartPen plain;
  plain.SetColor(clRed);
  ApplyChartPen(canvas, plain);
  canvas.Line(0, 0, 10, 0);
  // An unbroken line shows that the flag was cleared.
  EXPECT_EQ(device.Row(0, 0, 12), "##########..");
}

TEST(KivCanvas, RectanglesAndLinesLeaveTheirLastRowAndColumn)
{
  TFakeDevice device(12, 12);
  TKivCanvas3D canvas(device);
  canvas.Brush().SetColor(clRed);
  // Rectangle(0,0,10,10) covers pixels 0 to 9 both ways, outlined in the default black pen and
  // filled with the red brush.
  canvas.Rectangle(0, 0, 10, 10);
  for (int y = 0; y < 12; ++y)
    EXPECT_EQ(device.Row(y, 0, 12), y < 10 ? "##########.." : "............") << y;
  EXPECT_EQ(device.Pixel(0, 0), clBlack);
  EXPECT_EQ(device.Pixel(5, 5), clRed);

  TFakeDevice lineDevice(12, 1);
  TKivCanvas3D lineCanvas(lineDevice);
  lineCanvas.Line(0, 0, 10, 0);
  EXPECT_EQ(lineDevice.Row(0, 0, 12), "##########..");
}

TEST(KivCanvas, BevelRingsLandOnExactPixels)
{
  TFakeDevice device(8, 8);
  TKivCanvas3D canvas(device);
  TRect rect{1, 1, 7, 7};
  // With width 2, the rings fill the two outer pixels of 1..6: red takes the top and left, and
  // blue the bottom and right. Blue also takes each ring's top-right and bottom-left corner pixel.
  canvas.BevelFrame(rect, clRed, clBlue, 2);

  const std::vector<std::string> expected = {
      "........",  //
      ".TTTTTB.",  //
      ".TTTTBB.",  //
      ".TT..BB.",  //
      ".TT..BB.",  //
      ".TBBBBB.",  //
      ".BBBBBB.",  //
      "........",
  };
  for (int y = 0; y < 8; ++y)
    EXPECT_EQ(ColourRow(device, y, clRed, clBlue), expected[y]) << "row " << y;
  // BevelFrame leaves the rectangle as it was, while Frame3D shrinks it by the width on each side,
  // from 1..7 to 3..5.
  EXPECT_EQ(rect, (TRect{1, 1, 7, 7}));

  // The panel's variant draws the same rings and leaves the rectangle inside them.
  TFakeDevice panelDevice(8, 8);
  TKivCanvas3D panelCanvas(panelDevice);
  panelCanvas.Frame3D(rect, clRed, clBlue, 2);
  for (int y = 0; y < 8; ++y)
    EXPECT_EQ(ColourRow(panelDevice, y, clRed, clBlue), expected[y]) << "row " << y;
  EXPECT_EQ(rect, (TRect{3, 3, 5, 5}));
}

TEST(KivCanvas, ChangedObjectsReachTheDeviceWithTheNextCall)
{
  TFakeDevice device(10, 10);
  TKivCanvas3D canvas(device);
  canvas.MoveTo(0, 0);

  // Nothing reaches the device before the next drawing call; at that call, clBtnShadow and
  // clBtnFace resolve to their RGB values.
  canvas.Pen().SetColor(clBtnShadow);
  canvas.Brush().SetColor(clBtnFace);
  EXPECT_EQ(device.Brush().Color, clWhite) << "nothing is handed over before a drawing call";

  canvas.TextAt(1, 2, "A");
  const TColor face = RGBColor(0xEF, 0xEF, 0xEF);
  EXPECT_EQ(device.Pen().Color, RGBColor(0x9F, 0x9F, 0x9F));
  EXPECT_EQ(device.Brush(), (TDeviceBrush{face, TBrushStyle::Solid}));
  ASSERT_EQ(device.Texts().size(), 1u);
  // Text over a solid brush is drawn opaque, with the brush colour behind it.
  EXPECT_EQ(device.Texts()[0].BackMode, TBackMode::Opaque);
  EXPECT_EQ(device.Texts()[0].BackColor, face);

  // A back mode applied after the brush was handed over stays.
  canvas.ApplyBackMode(TBackMode::Transparent);
  canvas.TextAt(1, 2, "B");
  EXPECT_EQ(device.Texts()[1].BackMode, TBackMode::Transparent);

  canvas.Brush().SetStyle(TBrushStyle::Clear);
  canvas.ApplyBackMode(TBackMode::Opaque);  // hands the brush over first, then overrides
  canvas.Brush().SetColor(clRed);           // solid again
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  // The brush changed again after ApplyBackMode handed it over, so this call hands it over anew
  // and its Clear style makes the text transparent.
  canvas.TextAt(1, 2, "C");
  EXPECT_EQ(device.Texts()[2].BackMode, TBackMode::Transparent);
}

TEST(KivCanvas, RotatedTextTurnsOnceAndRestoresTheFont)
{
  struct Case {
    int Angle;
    int Escapement;
  };
  // Angles are degrees taken modulo 360 and sent as escapement in tenths. Both 450 and 1170 become
  // 90, giving 900, and -90 becomes 270, giving 2700.
  const Case cases[] = {{450, 900}, {90, 900}, {360, 0}, {-90, 2700}, {1170, 900}};
  for (const Case& c : cases) {
    TFakeDevice device(10, 10);
    TKivCanvas3D canvas(device);
    canvas.Font().SetColor(clRed);
    canvas.RotatedTextAt(3, 4, c.Angle, "MHz");
    // The plain text that follows gets escapement 0, which shows the font was put back.
    canvas.TextAt(3, 4, "UTC");

    ASSERT_EQ(device.Texts().size(), 2u);
    const TFakeText& rotated = device.Texts()[0];
    EXPECT_EQ(rotated.Font.Escapement, c.Escapement) << c.Angle;
    EXPECT_EQ(rotated.TextColor, clRed);
    EXPECT_EQ(rotated.BackMode, TBackMode::Transparent) << "the brush is cleared";
    EXPECT_EQ(device.Texts()[1].Font.Escapement, 0);
    EXPECT_EQ(canvas.Brush().Style(), TBrushStyle::Clear);
  }
}

TEST(KivCanvas, Pixel3DPaintsThePensSquareForWidePens)
{
  TFakeDevice device(6, 6);
  TKivCanvas3D canvas(device);
  canvas.Pen().SetColor(clRed);
  canvas.Pen().SetWidth(3);
  // Width 3 paints a 3 by 3 square centred on (2,2), covering rows and columns 1 to 3. Width 1
  // paints a single pixel in the given colour.
  canvas.Pixel3D(2, 2, 0, clBlue);  // a wide pen paints in its own colour
  canvas.Pen().SetWidth(1);
  canvas.Pixel3D(4, 4, 0, clBlue);
  const std::vector<std::string> expected = {"......", ".TTT..", ".TTT..", ".TTT..", "....B.", "......"};
  for (int y = 0; y < 6; ++y)
    EXPECT_EQ(ColourRow(device, y, clRed, clBlue), expected[y]) << "row " << y;
}

TEST(KivCanvas, ClipPlotVolumeKeepsTheInsideOfTheFrame)
{
  TFakeDevice device(12, 12);
  TKivCanvas3D canvas(device);
  canvas.Brush().SetColor(clRed);
  // With zero depth values, the clip keeps x 1 to 9 and y 1 to 8 of the 0..10 frame, as the rows
  // below show.
  canvas.ClipPlotVolume(TRect{0, 0, 10, 10}, 0, 0);
  canvas.FillRect(TRect{0, 0, 12, 12});
  for (int y = 0; y < 12; ++y)
    EXPECT_EQ(device.Row(y, 0, 12), y >= 1 && y <= 8 ? ".#########.." : "............") << y;

  // Once the clip is cleared, a fill covers the whole device again.
  canvas.ClearClip();
  canvas.FillRect(TRect{0, 0, 12, 12});
  EXPECT_EQ(device.Row(11, 0, 12), "############");
}

TEST(KivCanvas, GradientBandsRunFromStartToEndAndKeepTheBrush)
{
  TFakeDevice device(4, 5);
  TKivCanvas3D canvas(device);
  canvas.Brush().SetColor(clRed);
  // BottomTop runs from black on the bottom row to white on the top, and the middle of the five
  // rows gets 127 per channel. The canvas brush is red again afterwards.
  canvas.GradientFill(TRect{0, 0, 4, 5}, clBlack, TGradientDirection::BottomTop, clWhite);
  EXPECT_EQ(device.Pixel(0, 4), clBlack);
  EXPECT_EQ(device.Pixel(3, 2), RGBColor(127, 127, 127));
  EXPECT_EQ(device.Pixel(3, 0), clWhite);
  EXPECT_EQ(device.Brush().Color, clRed);
}

TEST(KivCanvas, RestoreCanvasDefaults)
{
  TFakeDevice device(10, 10);
  TKivCanvas3D canvas(device);
  canvas.Pen().SetStyle(TPenStyle::Dot);
  canvas.Pen().SetWidth(3);
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  canvas.Font().SetColor(clRed);
  RestoreCanvasDefaults(canvas);
  // Drawing text hands the restored pen, brush and font to the device, where the checks read them.
  canvas.TextAt(0, 0, "W");

  EXPECT_EQ(device.Pen(), (TDevicePen{clBlack, 1, TPenStyle::Solid, false}));
  EXPECT_EQ(device.Brush(), (TDeviceBrush{clWhite, TBrushStyle::Solid}));
  const TFakeText& text = device.Texts().back();
  EXPECT_EQ(text.Font.PixelHeight, 13);  // 10 points at 96 pixels per inch
  EXPECT_EQ(text.TextColor, clBlack);
  EXPECT_EQ(text.BackColor, clWhite);
  EXPECT_EQ(text.BackMode, TBackMode::Transparent);
  EXPECT_EQ(TextRowHeight(canvas), TFakeDevice::TextHeight);
}

TEST(KivCanvas, FramesReuseTheBitmapWhileTheSizeHolds)
{
  TFakeDevice window(200, 100);
  TKivCanvas3D canvas(window);
  EXPECT_TRUE(canvas.Dirty());
  EXPECT_FALSE(canvas.ShowCached(window));

  const TRect bounds{10, 20, 110, 70};
  // The drawing rectangle is bounds moved to the bitmap's origin: 100 by 50 at (0,0).
  EXPECT_EQ(canvas.BeginFrame(window, bounds), (TRect{0, 0, 100, 50}));
  canvas.Brush().SetColor(clRed);
  canvas.FillRect(TRect{0, 0, 1, 1});
  EXPECT_EQ(window.Pixel(0, 0), clWhite) << "a buffered frame draws off screen";
  // EndFrame copies the bitmap to the top-left of bounds, (10,20), and clears Dirty.
  canvas.EndFrame();
  EXPECT_FALSE(canvas.Dirty());
  EXPECT_EQ(window.Pixel(10, 20), clRed);
  ASSERT_EQ(window.Copies().size(), 1u);
  EXPECT_EQ(window.Copies()[0].X, 10);
  EXPECT_EQ(window.Copies()[0].Y, 20);

  // At the same size the bitmap is reused, and this frame's copy is the second one.
  canvas.BeginFrame(window, bounds);
  canvas.EndFrame();
  EXPECT_EQ(window.BitmapsCreated(), 1);

  // The kept picture goes to the destination's corner, wherever the frame was drawn.
  EXPECT_EQ(window.Pixel(0, 0), clWhite);
  EXPECT_TRUE(canvas.ShowCached(window));
  ASSERT_EQ(window.Copies().size(), 3u);
  EXPECT_EQ(window.Copies()[2].X, 0);
  EXPECT_EQ(window.Copies()[2].Y, 0);
  EXPECT_EQ(window.Pixel(0, 0), clRed);
  // Once the canvas is dirty, ShowCached copies nothing and returns false.
  canvas.Invalidate();
  EXPECT_FALSE(canvas.ShowCached(window));
  EXPECT_EQ(window.Copies().size(), 3u);

  // A new width forces a new bitmap.
  canvas.BeginFrame(window, TRect{0, 0, 120, 50});
  canvas.EndFrame();
  EXPECT_EQ(window.BitmapsCreated(), 2);
  EXPECT_EQ(canvas.Bitmap()->Width(), 120);

  // Switching to monochrome drops the bitmap and marks the canvas dirty, so the next frame creates
  // a monochrome bitmap.
  canvas.ApplyMonochrome(true);
  EXPECT_TRUE(canvas.Dirty());
  EXPECT_EQ(canvas.Bitmap(), nullptr);
  canvas.BeginFrame(window, TRect{0, 0, 120, 50});
  canvas.EndFrame();
  EXPECT_EQ(window.BitmapsCreated(), 3);
  EXPECT_TRUE(static_cast<const TFakeDevice*>(canvas.Bitmap())->Monochrome());
}

TEST(KivCanvas, UnbufferedFramesDrawOnTheDestination)
{
  TFakeDevice window(20, 20);
  TKivCanvas3D canvas(window);
  canvas.BeginFrame(window, TRect{0, 0, 10, 10});
  canvas.EndFrame();
  ASSERT_NE(canvas.Bitmap(), nullptr);

  // Unbuffered, the bitmap is dropped and BeginFrame returns bounds unchanged, because drawing
  // goes straight to the window in the window's own coordinates.
  canvas.SetBufferedDisplay(false);
  EXPECT_EQ(canvas.Bitmap(), nullptr);
  EXPECT_TRUE(canvas.Dirty());

  EXPECT_EQ(canvas.BeginFrame(window, TRect{2, 3, 12, 13}), (TRect{2, 3, 12, 13}));
  canvas.PlotPixel(2, 3, clRed);
  canvas.EndFrame();
  EXPECT_EQ(window.Pixel(2, 3), clRed);
  EXPECT_EQ(window.BitmapsCreated(), 1);
  EXPECT_FALSE(canvas.ShowCached(window)) << "there is no picture to show";
}
