// Pictures: drawn scaled through the device, laid as brush patterns, and handed over by the canvas.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "chart/KivCanvas3D.h"
#include "chart/Picture.h"
#include "support/FakeDevice.h"

namespace {

constexpr std::uint32_t Red = 0xFFFF0000u, Green = 0xFF00FF00u, Blue = 0xFF0000FFu, Yellow = 0xFFFFFF00u;

// R G
// B Y
std::shared_ptr<const TPicture> Quad() { return std::make_shared<const TPicture>(2, 2, std::vector{Red, Green, Blue, Yellow}); }

// The device's rows: '.' white, R G B Y K for red, lime, blue, yellow and black, '?' anything else.
std::vector<std::string> Letters(const TFakeDevice& device)
{
  std::vector<std::string> rows;
  for (int y = 0; y < device.Height(); ++y) {
    std::string row;
    for (int x = 0; x < device.Width(); ++x) {
      switch (device.Pixel(x, y)) {
        case clWhite: row += '.'; break;
        case clRed: row += 'R'; break;
        // The picture's full green reads back as clLime.
        case clLime: row += 'G'; break;
        case clBlue: row += 'B'; break;
        case clYellow: row += 'Y'; break;
        case clBlack: row += 'K'; break;
        // Any other colour shows as '?', so a stray shade fails the row comparison visibly.
        default: row += '?'; break;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

}  // namespace

TEST(Picture, HoldsExactlyTheGivenPixels)
{
  const TPicture picture(2, 1, {0x00FF0000u, 0x12345678u});  // the top byte does not count
  EXPECT_FALSE(picture.Empty());
  EXPECT_EQ(picture.Pixel(0, 0), clRed);
  EXPECT_EQ(picture.Pixel(1, 0), RGBColor(0x34, 0x56, 0x78));
  // Pixels() hands the values back with the top byte set, whatever it was given.
  EXPECT_EQ(picture.Pixels(), (std::vector<std::uint32_t>{0xFFFF0000u, 0xFF345678u}));
  // Reads outside the picture give clNone.
  for (TPoint outside : {TPoint{-1, 0}, TPoint{2, 0}, TPoint{0, 1}})
    EXPECT_EQ(picture.Pixel(outside.X, outside.Y), clNone);

  struct Case {
    const char* Name;
    TPicture Picture;
  };
  // Zero or negative sizes, and a pixel count other than width times height (such as 2 by 2 with 3
  // pixels), each leave the picture empty.
  const Case empty[] = {
      {"default", TPicture()},
      {"no width", TPicture(0, 3, {})},
      {"negative height", TPicture(1, -1, {Red})},
      {"too few pixels", TPicture(2, 2, {Red, Red, Red})},
      {"too many pixels", TPicture(1, 1, {Red, Red})},
  };
  for (const Case& c : empty) {
    SCOPED_TRACE(c.Name);
    EXPECT_TRUE(c.Picture.Empty());
    EXPECT_EQ(c.Picture.Width() * c.Picture.Height(), 0);
    EXPECT_EQ(c.Picture.Pixel(0, 0), clNone);
  }
}

TEST(Picture, StretchDrawSamplesTheNearestPixelWithinTheClip)
{
  struct Case {
    const char* Name;
    TRect Clip;  // the whole device when empty
    TRect Rect;
    std::vector<std::string> Expected;
  };
  // Each target pixel takes the picture pixel under its scaled-back centre. Stretching 2 columns
  // to 3, column 1's centre at 1.5 maps to 1.0, so the row reads R G G. Only the part of the rect
  // on the device shows: {-2,-2,2,2} leaves just the doubled Y quarter. Empty and inverted rects
  // paint nothing.
  const Case cases[] = {
      {"natural size", {}, {1, 1, 3, 3}, {"......", ".RG...", ".BY...", "......", "......", "......"}},
      {"2x2 to 4x4", {}, {1, 1, 5, 5}, {"......", ".RRGG.", ".RRGG.", ".BBYY.", ".BBYY.", "......"}},
      {"2x2 to 3x2", {}, {0, 0, 3, 2}, {"RGG...", "BYY...", "......", "......", "......", "......"}},
      {"clip", {2, 2, 6, 4}, {1, 1, 5, 5}, {"......", "......", "..RGG.", "..BYY.", "......", "......"}},
      {"over the top-left edge", {}, {-2, -2, 2, 2}, {"YY....", "YY....", "......", "......", "......", "......"}},
      {"over the bottom-right edge", {}, {4, 4, 8, 8}, {"......", "......", "......", "......", "....RR", "....RR"}},
      {"empty rect", {}, {3, 1, 3, 5}, {"......", "......", "......", "......", "......", "......"}},
      {"inverted rect", {}, {5, 5, 1, 1}, {"......", "......", "......", "......", "......", "......"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeDevice device(6, 6);
    // An empty clip in the table means none is set, so the whole device can be painted.
    if (c.Clip.Right > c.Clip.Left)
      device.SetClipRect(c.Clip);
    device.StretchDraw(c.Rect, *Quad());
    EXPECT_EQ(Letters(device), c.Expected);
  }

  TFakeDevice device(4, 4);
  // An empty picture paints nothing but is still logged, with size 0x0.
  device.StretchDraw({0, 0, 4, 4}, TPicture());
  EXPECT_EQ(device.Rows(), (std::vector<std::string>(4, "....")));
  device.StretchDraw({1, 2, 5, 6}, *Quad());
  EXPECT_EQ(device.Calls("StretchDraw"), (std::vector<std::string>{"StretchDraw(0,0,4,4,0x0)", "StretchDraw(1,2,5,6,2x2)"}));
}

// The pattern is laid from the device's origin, not from the shape's corner: pixel (1, 1) takes
// the picture's pixel (1, 1).
TEST(Picture, BrushBitmapFillsInteriorsAsAPatternFromTheOrigin)
{
  struct Case {
    const char* Name;
    TBrushStyle Style;
    std::shared_ptr<const TPicture> Bitmap;
    std::function<void(TFakeDevice&)> Draw;
    std::vector<std::string> Expected;
  };
  // FillRect covers columns 1..4 and rows 1..3, with the ends exclusive.
  const auto fill = [](TFakeDevice& d) { d.FillRect({1, 1, 5, 4}); };
  const auto rectangle = [](TFakeDevice& d) { d.Rectangle(0, 0, 5, 5); };
  const auto polygon = [](TFakeDevice& d) {
    d.SetPen({clBlack, 1, TPenStyle::Clear, false});  // the interior alone
    d.Polygon({{1, 1}, {5, 1}, {5, 4}, {1, 4}});
  };
  // Device pixel (x, y) takes picture pixel (x % 2, y % 2). So (1,1) is Y, (2,1) wraps to (0,1),
  // which is B, and row 2 wraps to the picture's R G row.
  const std::vector<std::string> tiled = {"......", ".YBYB.", ".GRGR.", ".YBYB.", "......", "......"};
  const std::vector<std::string> nothing(6, "......");
  // A clear brush fills nothing and leaves only a rectangle's outline. A picture with no pixels
  // falls back to the brush colour.
  const Case cases[] = {
      {"fill", TBrushStyle::Solid, Quad(), fill, tiled},
      {"polygon", TBrushStyle::Solid, Quad(), polygon, tiled},
      {"rectangle inside its outline", TBrushStyle::Solid, Quad(), rectangle,
       {"KKKKK.", "KYBYK.", "KGRGK.", "KYBYK.", "KKKKK.", "......"}},
      {"clear fill", TBrushStyle::Clear, Quad(), fill, nothing},
      {"clear polygon", TBrushStyle::Clear, Quad(), polygon, nothing},
      {"clear rectangle", TBrushStyle::Clear, Quad(), rectangle,
       {"KKKKK.", "K...K.", "K...K.", "K...K.", "KKKKK.", "......"}},
      {"empty bitmap fills with the colour", TBrushStyle::Solid, std::make_shared<const TPicture>(), fill,
       {"......", ".BBBB.", ".BBBB.", ".BBBB.", "......", "......"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    TFakeDevice device(6, 6);
    device.SetPen({clBlack, 1, TPenStyle::Solid, false});
    device.SetBrush({clBlue, c.Style, c.Bitmap});
    c.Draw(device);
    EXPECT_EQ(Letters(device), c.Expected);
  }

  // Clipped, the pattern stays where the origin puts it.
  TFakeDevice clipped(6, 6);
  // Row 2, columns 3..5, take picture pixels (1,0), (0,0) and (1,0), giving G R G, because the
  // pattern is laid from the origin and not from the clip's corner.
  clipped.SetClipRect({3, 2, 6, 3});
  clipped.SetBrush({clBlue, TBrushStyle::Solid, Quad()});
  clipped.FillRect({0, 0, 6, 6});
  EXPECT_EQ(Letters(clipped)[2], "...GRG");
}

TEST(Picture, DeviceBrushesWithTheSamePictureAreEqualAndTheLogShowsItsSize)
{
  const auto picture = Quad();
  // Brushes compare their pictures by pointer. A second Quad() with the same pixels is unequal, as
  // is a brush with no picture.
  EXPECT_EQ((TDeviceBrush{clRed, TBrushStyle::Solid, picture}), (TDeviceBrush{clRed, TBrushStyle::Solid, picture}));
  EXPECT_NE((TDeviceBrush{clRed, TBrushStyle::Solid, picture}), (TDeviceBrush{clRed, TBrushStyle::Solid, Quad()}));
  EXPECT_NE((TDeviceBrush{clRed, TBrushStyle::Solid, picture}), (TDeviceBrush{clRed, TBrushStyle::Solid}));

  TFakeDevice device(2, 2);
  device.SetBrush({clWhite, TBrushStyle::Solid, picture});
  device.SetBrush({clRed, TBrushStyle::Clear});
  // The log names a picture by its size; a brush without one leaves the bitmap out.
  EXPECT_EQ(device.Log(), (std::vector<std::string>{"SetBrush(clWhite,Solid,bitmap=2x2)", "SetBrush(clRed,Clear)"}));
}

TEST(Picture, CanvasBrushCarriesItsBitmapToTheDevice)
{
  TBrush brush;
  int changes = 0;
  brush.OnChange = [&] { ++changes; };
  EXPECT_FALSE(brush.HasBitmap());
  const auto picture = Quad();
  // Setting the same shared picture twice raises one change.
  brush.SetBitmap(picture);
  brush.SetBitmap(picture);
  EXPECT_EQ(changes, 1) << "the same picture again is no change";
  EXPECT_TRUE(brush.HasBitmap());
  brush.SetColor(clRed);
  EXPECT_EQ(brush.Bitmap(), picture) << "a colour leaves the picture";

  TBrush copy;
  copy.Assign(brush);
  EXPECT_EQ(copy.Bitmap(), picture);
  // An empty picture counts as no bitmap at all.
  copy.SetBitmap(std::make_shared<const TPicture>());
  EXPECT_FALSE(copy.HasBitmap()) << "an empty picture is none";
  copy.SetBitmap(nullptr);
  EXPECT_EQ(copy.Bitmap(), nullptr);

  TFakeDevice device(3, 3);
  TKivCanvas3D canvas(device);
  canvas.Brush().SetBitmap(picture);
  // The canvas hands the picture to the device brush, and the fill lays it from the origin over
  // rows 0 and 1 only.
  canvas.FillRect({0, 0, 3, 2});
  EXPECT_EQ(device.Brush().Bitmap, picture);
  EXPECT_EQ(Letters(device), (std::vector<std::string>{"RGR", "BYB", "..."}));
  // Once the canvas brush drops the picture, the device brush has none and the fill leaves (0,0)
  // white.
  canvas.Brush().SetBitmap(nullptr);
  canvas.FillRect({0, 0, 3, 3});
  EXPECT_EQ(device.Brush().Bitmap, nullptr);
  EXPECT_EQ(device.Pixel(0, 0), clWhite);
}

TEST(Picture, CanvasDrawsPicturesInItsColours)
{
  TFakeDevice device(6, 6);
  TKivCanvas3D canvas(device);
  canvas.Brush().SetColor(clBtnFace);
  canvas.Brush().SetStyle(TBrushStyle::Clear);
  canvas.Font().SetColor(clBtnShadow);
  canvas.DrawPicture(3, 4, *Quad());
  // Keeps the last three calls of the log.
  const std::vector<std::string> tail(device.Log().end() - 3, device.Log().end());
  // The colours are set even for a clear brush, after the brush's own hand-over.
  EXPECT_EQ(tail, (std::vector<std::string>{"SetBackColor(0xEFEFEF)", "SetTextColor(0x9F9F9F)", "StretchDraw(3,4,5,6,2x2)"}));
  // At natural size, the picture's top row lands at x 3 and 4 of row 4.
  EXPECT_EQ(Letters(device)[4], "...RG.");

  device.ClearLog();
  // For a picture with no pixels, neither call reaches the device, not even the colour calls.
  canvas.DrawPicture(0, 0, TPicture());
  canvas.StretchPicture({0, 0, 4, 4}, TPicture());
  EXPECT_TRUE(device.Log().empty()) << "an empty picture changes nothing";

  // Stretched to 4 by 2, each picture pixel covers two columns, and row 1 holds the B Y row.
  canvas.StretchPicture({0, 0, 4, 2}, *Quad());
  EXPECT_EQ(device.Calls("StretchDraw"), (std::vector<std::string>{"StretchDraw(0,0,4,2,2x2)"}));
  EXPECT_EQ(Letters(device)[1], "BBYY..");
}
