/*
 * Turns a text into closed loops of points, ready to be filled. One Font, made on the first call
 * and kept from then on, reads the first font file it can and keeps each glyph once its curves are
 * flattened. OutlineOf sets copies of those loops side by side in font units, then puts them in
 * place with a single transformation.
 */
#include "host/graphics/lettering.h"

#include <stb_truetype.h>

#include <map>

#include "platform/files/file.h"
#include "platform/scope_exit.h"

namespace {

constexpr int kSegmentsPerCurve = 4;

// Where the systems that the host runs on keep the font, looked at whenever the host starts, so
// that a build can move to another system.
constexpr const wchar_t* kFontFiles[] = {
    L"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    L"/usr/share/fonts/dejavu/DejaVuSans.ttf",
    L"/usr/share/fonts/TTF/DejaVuSans.ttf",
    L"/usr/local/share/fonts/DejaVuSans.ttf",
};

std::string ReadFont() {
  for (const wchar_t* file : kFontFiles) {
    if (std::optional<std::string> font = ReadWholeFile(file)) return std::move(*font);
  }
  return {};
}

// In the units of the font.
struct Glyph {
  std::vector<DvGePoint3dArray> loops;
  int advance = 0;
};

class Font {
 public:
  Font() : file_(ReadFont()) {
    // Without a usable font the capital height stays 0, which OutlineOf takes as having no letters
    // to give.
    if (file_.empty() || !stbtt_InitFont(&info_, reinterpret_cast<uint8_t*>(file_.data()), 0))
      return;
    int left = 0, bottom = 0, right = 0;
    stbtt_GetCodepointBox(&info_, 'H', &left, &bottom, &right, &capitalHeight_);
  }

  // Zero when the font is missing.
  int capitalHeight() const { return capitalHeight_; }

  // A character is read on first use only. References to a map's elements stay valid as others are
  // added.
  const Glyph& glyph(wchar_t character) {
    const auto [found, isNew] = glyphs_.try_emplace(character);
    if (isNew) found->second = read(character);
    return found->second;
  }

 private:
  Glyph read(wchar_t character) const {
    Glyph glyph;
    stbtt_GetCodepointHMetrics(&info_, character, &glyph.advance, nullptr);
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(&info_, character, &vertices);
    const ScopeExit release([&] { stbtt_FreeShape(&info_, vertices); });
    for (const stbtt_vertex& vertex : std::span(vertices, count)) {
      const DvGePoint3d end{double(vertex.x), double(vertex.y)};
      // Each contour starts with a move, so there is a loop for the vertices after it to join.
      if (vertex.type == STBTT_vmove) glyph.loops.emplace_back();
      DvGePoint3dArray& loop = glyph.loops.back();
      if (vertex.type == STBTT_vcurve) {
        const DvGePoint3d start = loop.back(), control{double(vertex.cx), double(vertex.cy)};
        // Adds the points at t = 0.25, 0.5 and 0.75; the end is added below, as for a straight
        // line. At t = 0.5 the point is the control plus a quarter of the way to each end.
        for (int step = 1; step < kSegmentsPerCurve; ++step) {
          const double t = double(step) / kSegmentsPerCurve;
          loop.push_back(control + (start - control) * ((1 - t) * (1 - t)) +
                         (end - control) * (t * t));
        }
      }
      loop.push_back(end);
    }
    return glyph;
  }

  // stbtt_InitFont keeps a pointer into these bytes, so they must stay as they are while info_ is
  // in use.
  std::string file_;
  stbtt_fontinfo info_{};
  int capitalHeight_ = 0;
  std::map<wchar_t, Glyph> glyphs_;
};

}  // namespace

std::vector<DvGePoint3dArray> OutlineOf(const DvGiText& text) {
  static Font font;
  if (font.capitalHeight() == 0) return {};
  std::vector<DvGePoint3dArray> loops;
  double advance = 0;
  for (const wchar_t character : text.text) {
    const Glyph& glyph = font.glyph(character);
    for (const DvGePoint3dArray& loop : glyph.loops) {
      // The loop is copied before it is shifted, which leaves the kept glyph at its own origin for
      // the next use.
      for (DvGePoint3d& point : loops.emplace_back(loop)) point.x += advance;
    }
    advance += glyph.advance;
  }
  // Empty text ends here, before the division by its advance.
  if (advance == 0) return {};
  // Stretches, then rotates, then moves. An advance of 3000 for a width of 6 scales X by 0.002,
  // and Y scales so that a capital gets the text's height.
  const DvGeMatrix3d placement =
      DvGeMatrix3d::translation(text.position.asVector()) * DvGeMatrix3d::rotation(text.rotation) *
      DvGeMatrix3d::scaling({text.width() / advance, text.height / font.capitalHeight()});
  for (DvGePoint3dArray& loop : loops) {
    for (DvGePoint3d& point : loop) point = placement * point;
  }
  return loops;
}
