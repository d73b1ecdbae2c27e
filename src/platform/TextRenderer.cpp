#include "platform/TextRenderer.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_FONT_FORMATS_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <numbers>
#include <unordered_map>

namespace {

// Larger requests are drawn this size: a glyph a million pixels high would exhaust memory.
constexpr int MaxFontPixels = 2000;
constexpr std::size_t MaxFonts = 16;
constexpr std::size_t MaxShapedPerFont = 256;
// Glyphs kept per font, in all their pixels; one larger than a 256-pixel square, rare, is
// rendered again each time rather than hold megabytes.
constexpr std::size_t MaxGlyphPixelsPerFont = 1 << 20;
constexpr std::size_t MaxCachedGlyphPixels = 256 * 256;
// Fallback fonts tried for characters the font lacks, and how many of them may be open.
constexpr int MaxFallbackCandidates = 64;
constexpr std::size_t MaxFaces = 8;

int Round26Dot6(long value) { return int((value + 32) >> 6); }

// UTF-8 as code points; each byte of a malformed sequence becomes U+FFFD.
std::vector<std::uint32_t> CodePoints(const std::string& text)
{
  std::vector<std::uint32_t> points;
  points.reserve(text.size());
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size;) {
    const unsigned char lead = bytes[i];
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    std::uint32_t point = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
    bool valid = length > 0 && i + length <= size;
    for (int k = 1; valid && k < length; ++k) {
      valid = (bytes[i + k] & 0xC0) == 0x80;
      point = (point << 6) | (bytes[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are malformed too.
    static constexpr std::uint32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (valid && (point < Smallest[length] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)))
      valid = false;
    if (!valid) {
      points.push_back(0xFFFD);
      ++i;
      continue;
    }
    points.push_back(point);
    i += length;
  }
  return points;
}

// The bitmap turned by quarter turns counter-clockwise on screen (y growing downward).
TGlyphBitmap TurnedByQuarters(const TGlyphBitmap& bitmap, int quarters)
{
  if (quarters == 0)
    return bitmap;
  TGlyphBitmap turned;
  const int w = bitmap.Width, h = bitmap.Height;
  // Pixel (i, j) relative to the origin, covering [i, i+1] x [j, j+1], goes to the pixel covering
  // the turned square: one quarter maps (u, v) to (v, -u), two to (-u, -v), three to (-v, u).
  switch (quarters) {
    case 1: turned = {bitmap.Top, -(bitmap.Left + w), h, w, {}}; break;
    case 2: turned = {-(bitmap.Left + w), -(bitmap.Top + h), w, h, {}}; break;
    default: turned = {-(bitmap.Top + h), bitmap.Left, h, w, {}}; break;
  }
  turned.Coverage.resize(bitmap.Coverage.size());
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      int ti, tj;
      switch (quarters) {
        case 1: ti = j, tj = w - 1 - i; break;
        case 2: ti = w - 1 - i, tj = h - 1 - j; break;
        default: ti = h - 1 - j, tj = i; break;
      }
      turned.Coverage[std::size_t(tj) * turned.Width + ti] = bitmap.Coverage[std::size_t(j) * w + i];
    }
  return turned;
}

// FreeType's rendered glyph as coverage; none for pixel formats text never uses here.
TGlyphBitmap BitmapOf(const FT_GlyphSlot slot)
{
  const FT_Bitmap& source = slot->bitmap;
  TGlyphBitmap bitmap{slot->bitmap_left, -slot->bitmap_top, int(source.width), int(source.rows), {}};
  if (source.pixel_mode != FT_PIXEL_MODE_MONO && source.pixel_mode != FT_PIXEL_MODE_GRAY)
    return {};
  bitmap.Coverage.resize(std::size_t(bitmap.Width) * bitmap.Height);
  for (int row = 0; row < bitmap.Height; ++row) {
    const unsigned char* line = source.buffer + (long)row * source.pitch;
    std::uint8_t* out = bitmap.Coverage.data() + std::size_t(row) * bitmap.Width;
    for (int column = 0; column < bitmap.Width; ++column)
      out[column] = source.pixel_mode == FT_PIXEL_MODE_MONO ? ((line[column >> 3] >> (7 - (column & 7))) & 1) * 255
                                                             : line[column];
  }
  return bitmap;
}

// A bar from left to right, top to bottom relative to the baseline origin, turned by angle
// (radians, counter-clockwise): the pixels whose centres it covers.
TGlyphBitmap TurnedBar(double left, double top, double right, double bottom, double angle)
{
  const double c = std::cos(angle), s = std::sin(angle);
  auto turn = [&](double u, double v) { return std::pair{u * c + v * s, -u * s + v * c}; };
  const std::pair<double, double> corners[] = {turn(left, top), turn(right, top), turn(right, bottom),
                                               turn(left, bottom)};
  double minX = corners[0].first, maxX = minX, minY = corners[0].second, maxY = minY;
  for (const auto& [x, y] : corners) {
    minX = std::min(minX, x), maxX = std::max(maxX, x);
    minY = std::min(minY, y), maxY = std::max(maxY, y);
  }
  TGlyphBitmap bar;
  bar.Left = int(std::floor(minX)), bar.Top = int(std::floor(minY));
  bar.Width = int(std::ceil(maxX)) - bar.Left, bar.Height = int(std::ceil(maxY)) - bar.Top;
  bar.Coverage.assign(std::size_t(bar.Width) * bar.Height, 0);
  for (int j = 0; j < bar.Height; ++j)
    for (int i = 0; i < bar.Width; ++i) {
      // The centre turned back into the bar's own coordinates.
      const double x = bar.Left + i + 0.5, y = bar.Top + j + 0.5;
      const double u = x * c - y * s, v = x * s + y * c;
      if (u >= left && u < right && v >= top && v < bottom)
        bar.Coverage[std::size_t(j) * bar.Width + i] = 255;
    }
  return bar;
}

struct TFace {
  FT_Face Face = nullptr;
  hb_font_t* Shaper = nullptr;
  ~TFace()
  {
    if (Shaper)
      hb_font_destroy(Shaper);
    else if (Face)
      FT_Done_Face(Face);
  }
};

struct TShapedGlyph {
  int Face;
  unsigned Glyph;
  int X, Y;  // origin relative to the text's, y growing downward
};

struct TShapedText {
  std::vector<TShapedGlyph> Glyphs;
  int Advance = 0;
};

FcPattern* FontPattern(const std::string& family, int pixels, int style)
{
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixels);
  FcPatternAddInteger(pattern, FC_WEIGHT, (style & FontStyle::Bold) ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, (style & FontStyle::Italic) ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  return pattern;
}

}  // namespace

struct TTextRenderer::TImpl {
  struct TSizedFont {
    int Pixels = 0;
    int Style = 0;
    TFontMetrics Metrics;
    int UnderlineTop = 0, LineThickness = 1, StrikeOutTop = 0;
    std::vector<std::unique_ptr<TFace>> Faces;  // the first is the font's own; the others fall back
    std::string Family;                         // as asked for, to look for fallbacks
    bool Sorted = false;                        // fallbacks looked for only when a character needs one
    FcFontSet* Candidates = nullptr;            // fallback fonts in fontconfig's order
    int NextCandidate = 0;
    std::unordered_map<std::string, TShapedText> Shaped;
    std::unordered_map<std::uint64_t, TGlyphBitmap> Glyphs;
    std::size_t GlyphPixels = 0;  // in Glyphs
    TGlyphBitmap Uncached;        // the last glyph too large to keep

    ~TSizedFont()
    {
      if (Candidates)
        FcFontSetDestroy(Candidates);
    }
  };

  FT_Library Library = nullptr;
  std::unordered_map<std::string, std::unique_ptr<TSizedFont>> Fonts;

  TImpl()
  {
    static std::once_flag fontconfig;
    std::call_once(fontconfig, [] { FcInit(); });
    if (FT_Init_FreeType(&Library) != 0)
      Library = nullptr;
  }

  ~TImpl()
  {
    Fonts.clear();
    if (Library)
      FT_Done_FreeType(Library);
  }

  std::unique_ptr<TFace> OpenFace(FcPattern* match, int pixels)
  {
    FcChar8* file = nullptr;
    int index = 0;
    if (!Library || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch)
      return nullptr;
    FcPatternGetInteger(match, FC_INDEX, 0, &index);
    auto face = std::make_unique<TFace>();
    if (FT_New_Face(Library, reinterpret_cast<const char*>(file), index, &face->Face) != 0) {
      face->Face = nullptr;
      return nullptr;
    }
    if (FT_IS_SCALABLE(face->Face))
      FT_Set_Pixel_Sizes(face->Face, 0, FT_UInt(pixels));
    else if (face->Face->num_fixed_sizes > 0)
      FT_Select_Size(face->Face, 0);
    // Hinted advances, as the desktop measures text in fully hinted fonts.
    face->Shaper = hb_ft_font_create_referenced(face->Face);
    FT_Done_Face(face->Face);  // the shaper holds the reference now
    hb_ft_font_set_load_flags(face->Shaper, FT_LOAD_DEFAULT);
    return face;
  }

  TSizedFont& Font(const TDeviceFont& wanted)
  {
    const int pixels = std::clamp(wanted.PixelHeight, 1, MaxFontPixels);
    const int style = wanted.Style & (FontStyle::Bold | FontStyle::Italic | FontStyle::Underline | FontStyle::StrikeOut);
    std::string key = wanted.Name;
    key += '\0';
    key += std::to_string(pixels);
    key += ',';
    key += std::to_string(style);
    if (auto found = Fonts.find(key); found != Fonts.end())
      return *found->second;
    if (Fonts.size() >= MaxFonts)
      Fonts.clear();
    auto font = std::make_unique<TSizedFont>();
    font->Pixels = pixels;
    font->Style = style;
    FcPattern* pattern = FontPattern(wanted.Name, pixels, style);
    FcResult result;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
      if (auto face = OpenFace(match, pixels))
        font->Faces.push_back(std::move(face));
      FcPatternDestroy(match);
    }
    font->Family = wanted.Name;
    FcPatternDestroy(pattern);
    if (!font->Faces.empty())
      MeasureLines(*font);
    return *Fonts.emplace(std::move(key), std::move(font)).first->second;
  }

  static void MeasureLines(TSizedFont& font)
  {
    const FT_Face face = font.Faces[0]->Face;
    const FT_Fixed scale = face->size->metrics.y_scale;
    const auto* header = static_cast<const TT_HoriHeader*>(FT_Get_Sfnt_Table(face, FT_SFNT_HHEA));
    const char* format = FT_Get_Font_Format(face);
    if (header && format && std::string(format) == "TrueType" && (header->Ascender || header->Descender)) {
      // The desktop rounds the scaled design ascent and descent, each on its own.
      font.Metrics.Ascent = Round26Dot6(FT_MulFix(header->Ascender, scale));
      font.Metrics.Descent = Round26Dot6(FT_MulFix(-header->Descender, scale));
    } else {
      font.Metrics.Ascent = Round26Dot6(face->size->metrics.ascender);
      font.Metrics.Descent = Round26Dot6(-face->size->metrics.descender);
    }
    if (FT_IS_SCALABLE(face)) {
      const double thickness = FT_MulFix(face->underline_thickness, scale) / 64.0;
      const double centre = -FT_MulFix(face->underline_position, scale) / 64.0;
      font.LineThickness = std::max(1, int(std::lround(thickness)));
      font.UnderlineTop = std::max(1, int(std::lround(centre - thickness / 2)));
    } else {
      font.UnderlineTop = std::max(1, font.Metrics.Descent / 2);
    }
    font.StrikeOutTop = -int(std::lround(font.Metrics.Ascent / 3.0)) - font.LineThickness / 2;
  }

  // The face that shows the character: the font's own when it has it, else the first fallback
  // that does, else the font's own (which shows its "missing" glyph).
  int FaceFor(TSizedFont& font, std::uint32_t point)
  {
    for (std::size_t index = 0; index < font.Faces.size(); ++index)
      if (FT_Get_Char_Index(font.Faces[index]->Face, point) != 0)
        return int(index);
    if (!font.Sorted) {
      font.Sorted = true;
      FcPattern* pattern = FontPattern(font.Family, font.Pixels, font.Style);
      FcResult result;
      font.Candidates = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
      FcPatternDestroy(pattern);
    }
    while (font.Candidates && font.NextCandidate < std::min(font.Candidates->nfont, MaxFallbackCandidates) &&
           font.Faces.size() < MaxFaces) {
      FcPattern* candidate = font.Candidates->fonts[font.NextCandidate++];
      FcCharSet* characters = nullptr;
      if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &characters) != FcResultMatch ||
          !FcCharSetHasChar(characters, point))
        continue;
      auto face = OpenFace(candidate, font.Pixels);
      if (!face || FT_Get_Char_Index(face->Face, point) == 0)
        continue;
      font.Faces.push_back(std::move(face));
      return int(font.Faces.size() - 1);
    }
    return 0;
  }

  const TShapedText& Shape(TSizedFont& font, const std::string& text)
  {
    if (auto found = font.Shaped.find(text); found != font.Shaped.end())
      return found->second;
    if (font.Shaped.size() >= MaxShapedPerFont)
      font.Shaped.clear();
    TShapedText shaped;
    const std::vector<std::uint32_t> points = CodePoints(text);
    std::vector<int> faces(points.size());
    for (std::size_t i = 0; i < points.size(); ++i)
      faces[i] = FaceFor(font, points[i]);
    hb_buffer_t* buffer = hb_buffer_create();
    int pen = 0;
    // Each run of characters one face shows is shaped with the rest of the text as context.
    for (std::size_t start = 0; start < points.size();) {
      std::size_t end = start + 1;
      while (end < points.size() && faces[end] == faces[start])
        ++end;
      hb_buffer_clear_contents(buffer);
      hb_buffer_add_codepoints(buffer, points.data(), int(points.size()), unsigned(start), int(end - start));
      hb_buffer_guess_segment_properties(buffer);
      hb_shape(font.Faces[faces[start]]->Shaper, buffer, nullptr, 0);
      unsigned count = 0;
      const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
      const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
      for (unsigned g = 0; g < count; ++g) {
        shaped.Glyphs.push_back(
            {faces[start], infos[g].codepoint, pen + Round26Dot6(positions[g].x_offset), -Round26Dot6(positions[g].y_offset)});
        // Whole pixels for every glyph, as the desktop lays out hinted text.
        pen += Round26Dot6(positions[g].x_advance);
      }
      start = end;
    }
    hb_buffer_destroy(buffer);
    shaped.Advance = pen;
    return font.Shaped.emplace(text, std::move(shaped)).first->second;
  }

  // The glyph upright, or turned by the matrix with its origin moved by delta (26.6) when given.
  static TGlyphBitmap Render(FT_Face face, unsigned glyph, TGlyphRendering rendering, FT_Matrix* matrix = nullptr,
                             FT_Vector* delta = nullptr)
  {
    const bool twoColour = rendering == TGlyphRendering::TwoColour;
    FT_Set_Transform(face, matrix, delta);
    TGlyphBitmap bitmap;
    if (FT_Load_Glyph(face, glyph, twoColour ? FT_LOAD_TARGET_MONO : FT_LOAD_DEFAULT) == 0 &&
        FT_Render_Glyph(face->glyph, twoColour ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) == 0)
      bitmap = BitmapOf(face->glyph);
    FT_Set_Transform(face, nullptr, nullptr);
    return bitmap;
  }

  const TGlyphBitmap& Glyph(TSizedFont& font, const TShapedGlyph& glyph, TGlyphRendering rendering, int quarters)
  {
    const std::uint64_t key = (std::uint64_t(glyph.Face) << 40) | (std::uint64_t(rendering) << 36) |
                              (std::uint64_t(quarters) << 32) | glyph.Glyph;
    if (auto found = font.Glyphs.find(key); found != font.Glyphs.end())
      return found->second;
    TGlyphBitmap bitmap = TurnedByQuarters(Render(font.Faces[glyph.Face]->Face, glyph.Glyph, rendering), quarters);
    if (bitmap.Coverage.size() > MaxCachedGlyphPixels)
      return font.Uncached = std::move(bitmap);
    if (font.GlyphPixels + bitmap.Coverage.size() > MaxGlyphPixelsPerFont) {
      font.Glyphs.clear();
      font.GlyphPixels = 0;
    }
    font.GlyphPixels += bitmap.Coverage.size();
    return font.Glyphs.emplace(key, std::move(bitmap)).first->second;
  }
};

TTextRenderer::TTextRenderer() : F(std::make_unique<TImpl>()) {}

TTextRenderer::~TTextRenderer() = default;

TFontMetrics TTextRenderer::Metrics(const TDeviceFont& font) { return F->Font(font).Metrics; }

int TTextRenderer::Advance(const TDeviceFont& font, const std::string& text)
{
  TImpl::TSizedFont& sized = F->Font(font);
  return sized.Faces.empty() || text.empty() ? 0 : F->Shape(sized, text).Advance;
}

std::string TTextRenderer::FamilyName(const TDeviceFont& font)
{
  TImpl::TSizedFont& sized = F->Font(font);
  return sized.Faces.empty() || !sized.Faces[0]->Face->family_name ? "" : sized.Faces[0]->Face->family_name;
}

void TTextRenderer::Draw(const TDeviceFont& font, const std::string& text, double x, double y,
                         TGlyphRendering rendering, const TGlyphSink& sink)
{
  TImpl::TSizedFont& sized = F->Font(font);
  if (sized.Faces.empty() || text.empty())
    return;
  const TShapedText& shaped = F->Shape(sized, text);
  const int escapement = ((font.Escapement % 3600) + 3600) % 3600;
  const double angle = escapement * std::numbers::pi / 1800;
  const double c = std::cos(angle), s = std::sin(angle);

  if (escapement % 900 == 0) {
    // Quarter turns move whole pixels: the origin is whole, and so is every glyph's.
    const int quarters = escapement / 900;
    const int ox = int(std::lround(x)), oy = int(std::lround(y));
    const int ic = int(std::lround(c)), is = int(std::lround(s));
    for (const TShapedGlyph& glyph : shaped.Glyphs) {
      const TGlyphBitmap& bitmap = F->Glyph(sized, glyph, rendering, quarters);
      if (!bitmap.Coverage.empty())
        sink(bitmap, ox + glyph.X * ic + glyph.Y * is, oy - glyph.X * is + glyph.Y * ic);
    }
  } else {
    FT_Matrix matrix{FT_Fixed(std::lround(c * 65536)), FT_Fixed(std::lround(-s * 65536)), FT_Fixed(std::lround(s * 65536)),
                     FT_Fixed(std::lround(c * 65536))};
    for (const TShapedGlyph& glyph : shaped.Glyphs) {
      // The glyph's origin on screen, split into a whole pixel and FreeType's fraction of one
      // (FreeType's y grows upward).
      const double gx = x + glyph.X * c + glyph.Y * s, gy = y - glyph.X * s + glyph.Y * c;
      const double wholeX = std::floor(gx), wholeY = std::floor(gy);
      FT_Vector delta{FT_Pos(std::lround((gx - wholeX) * 64)), FT_Pos(std::lround(-(gy - wholeY) * 64))};
      const TGlyphBitmap bitmap = TImpl::Render(sized.Faces[glyph.Face]->Face, glyph.Glyph, rendering, &matrix, &delta);
      if (!bitmap.Coverage.empty())
        sink(bitmap, int(wholeX), int(wholeY));
    }
  }

  auto bar = [&](int top) {
    const TGlyphBitmap line = TurnedBar(0, top, shaped.Advance, top + sized.LineThickness, angle);
    if (!line.Coverage.empty())
      sink(line, int(std::lround(x)), int(std::lround(y)));
  };
  if (font.Style & FontStyle::Underline)
    bar(sized.UnderlineTop);
  if (font.Style & FontStyle::StrikeOut)
    bar(sized.StrikeOutTop);
}

TTextRenderer& ThreadTextRenderer()
{
  thread_local TTextRenderer renderer;
  return renderer;
}
