// The colour of a drawing object: inherited, one of 255 indexed colours, or a true colour that may
// have a name in a colour book.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/text/cstring.h"

struct DvCmRgb {
  uint8_t red = 0, green = 0, blue = 0;

  // From 0xRRGGBB, whatever the high byte holds.
  static constexpr DvCmRgb fromPacked(uint32_t packed) {
    return {uint8_t(packed >> 16), uint8_t(packed >> 8), uint8_t(packed)};
  }

  bool operator==(const DvCmRgb&) const = default;
};

class DvCmColor {
 public:
  enum Method : uint8_t {
    kByLayer = 192,
    kByBlock = 193,
    kByColor = 194,
    kByIndex = 195,
    kNone = 200,
  };

  // Black on a light background and white on a dark one.
  static constexpr uint8_t kForegroundIndex = 7;

  DvCmColor() = default;
  explicit DvCmColor(Method method) : packed_(uint32_t{method} << 24) {}
  static DvCmColor fromRgb(DvCmRgb rgb);
  static DvCmColor fromIndex(uint8_t index);

  // The whole colour but its names: the method in the high byte, then the index or the RGB value.
  uint32_t color() const { return packed_; }
  void setColor(uint32_t packed) { packed_ = packed; }

  Method colorMethod() const { return static_cast<Method>(packed_ >> 24); }
  bool isNone() const { return colorMethod() == kNone; }
  uint8_t colorIndex() const { return static_cast<uint8_t>(packed_); }
  // An indexed colour answers its entry of the palette; an inherited one the foreground's.
  DvCmRgb rgb() const;

  const CString& colorName() const { return colorName_; }
  const CString& bookName() const { return bookName_; }
  void setNames(CString colorName, CString bookName);

  // "ByLayer", "ByBlock", "None", an index, or "RGB:r,g,b"; then "|name|book" for a named colour.
  // Parsing also takes the names of the first seven indexes, such as "red".
  CString toText() const;
  // Whether that is the text, told without making one for an inherited colour.
  bool hasText(std::wstring_view text) const;
  static std::optional<DvCmColor> parse(std::wstring_view text);

  bool operator==(const DvCmColor&) const = default;

 private:
  uint32_t packed_ = uint32_t{kByLayer} << 24;
  CString colorName_;
  CString bookName_;
};

DvCmRgb dvcmPaletteEntry(uint8_t index);
