#include "platform/PicturePng.h"

#include <png.h>

#include <csetjmp>
#include <new>
#include <unordered_map>
#include <vector>

TPixelImage PaintedImage(int width, int height, const std::function<void(TDrawingDevice&)>& paint, int pixelsPerInch)
{
  TRasterDevice device(width, height);
  if (device.Width() <= 0 || device.Height() <= 0)
    return {};
  device.SetPixelsPerInch(pixelsPerInch);
  paint(device);
  return device.TakeImage();
}

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length)
{
  auto* out = static_cast<std::string*>(png_get_io_ptr(png));
  bool appended = true;
  try {
    out->append(reinterpret_cast<const char*>(data), length);
  } catch (const std::bad_alloc&) {
    appended = false;
  }
  // Outside the handler: png_error does not return.
  if (!appended)
    png_error(png, "no memory for the file");
}

void NoFlush(png_structp) {}

// The picture's colours when they fit a palette, with each pixel's index; none when there are
// more than 256. Charts have a few dozen colours: a palette makes a third of the bytes to
// compress.
bool Palette(const TPixelImage& image, std::vector<png_color>& colours, std::vector<png_byte>& indices)
{
  std::unordered_map<std::uint32_t, png_byte> known;
  indices.resize(image.Pixels.size());
  std::uint32_t last = 0;
  png_byte lastIndex = 0;
  bool any = false;
  for (std::size_t i = 0; i < image.Pixels.size(); ++i) {
    const std::uint32_t pixel = image.Pixels[i] & 0xFFFFFFu;
    if (!any || pixel != last) {
      auto found = known.find(pixel);
      if (found == known.end()) {
        if (known.size() == 256)
          return false;
        found = known.emplace(pixel, png_byte(known.size())).first;
        colours.push_back({png_byte(pixel >> 16), png_byte(pixel >> 8), png_byte(pixel)});
      }
      last = pixel, lastIndex = found->second, any = true;
    }
    indices[i] = lastIndex;
  }
  return true;
}

// libpng reports failures by longjmp, which must not cross C++ objects with destructors: the
// rows are converted and written here, in plain C style, by the caller's buffers. With colours,
// the rows are the palette's indices.
bool WritePng(const TPixelImage& image, const std::vector<png_color>& colours, const std::vector<png_byte>& indices,
              std::string& out, std::vector<png_byte>& row)
{
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png)
    return false;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  const bool indexed = !colours.empty();
  png_set_write_fn(png, &out, AppendBytes, NoFlush);
  png_set_IHDR(png, info, png_uint_32(image.Width), png_uint_32(image.Height), 8,
               indexed ? PNG_COLOR_TYPE_PALETTE : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (indexed)
    png_set_PLTE(png, info, colours.data(), int(colours.size()));
  // Charts are mostly runs of one colour: the fastest compression keeps them small and costs a
  // fraction of the default's time.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, indexed ? PNG_FILTER_NONE : PNG_FILTER_SUB);
  png_set_compression_level(png, 1);
  png_write_info(png, info);
  for (int y = 0; y < image.Height; ++y) {
    if (indexed) {
      png_write_row(png, indices.data() + std::size_t(y) * image.Width);
      continue;
    }
    const std::uint32_t* pixels = image.Pixels.data() + std::size_t(y) * image.Width;
    for (int x = 0; x < image.Width; ++x) {
      row[3 * std::size_t(x)] = png_byte(pixels[x] >> 16);
      row[3 * std::size_t(x) + 1] = png_byte(pixels[x] >> 8);
      row[3 * std::size_t(x) + 2] = png_byte(pixels[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::optional<std::string> EncodePng(const TPixelImage& image)
{
  if (image.IsNull())
    return std::nullopt;
  try {
    std::string out;
    std::vector<png_color> colours;
    std::vector<png_byte> indices, row;
    if (!Palette(image, colours, indices)) {
      colours.clear();
      indices = {};
      row.resize(std::size_t(image.Width) * 3);
    }
    if (!WritePng(image, colours, indices, out, row))
      return std::nullopt;
    return out;
  } catch (const std::bad_alloc&) {
    return std::nullopt;
  }
}
