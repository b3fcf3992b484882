/*
 * Converts colours between the packed value, the text form and the RGB values of the palette. In
 * parse the names are split off and the rest goes to ParseUnnamed; toText goes the other way
 * through UnnamedText. Both directions share kMethodNames and kRgbPrefix, so a change to either
 * alters what is written and what is understood alike. The palette is partly a table and partly
 * computed.
 */
#include "host/db/color.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "host/util/utilities.h"
#include "platform/text/format.h"
#include "platform/text/numbers.h"

namespace {

constexpr std::wstring_view kRgbPrefix = L"RGB:";

constexpr std::pair<DvCmColor::Method, std::wstring_view> kMethodNames[] = {
    {DvCmColor::kByLayer, L"ByLayer"},
    {DvCmColor::kByBlock, L"ByBlock"},
    {DvCmColor::kNone, L"None"}};

// The position in the table is the colour index. ParseUnnamed searches the names of entries 1 to 7
// alone.
constexpr std::pair<std::wstring_view, DvCmRgb> kFirstColors[] = {
    {L"", {0, 0, 0}},
    {L"red", {255, 0, 0}},
    {L"yellow", {255, 255, 0}},
    {L"green", {0, 255, 0}},
    {L"cyan", {0, 255, 255}},
    {L"blue", {0, 0, 255}},
    {L"magenta", {255, 0, 255}},
    {L"white", {255, 255, 255}},
    {L"", {128, 128, 128}},
    {L"", {192, 192, 192}},
};

// After the first colours come 24 hues in ten shades each, and then six greys.
constexpr int kShadesPerHue = 10;
constexpr int kHues = 24;
constexpr int kFirstGrey = std::size(kFirstColors) + kHues * kShadesPerHue;

// Even shades are fully saturated and odd ones half; each pair is 17% of 255 darker than the one
// before. The dip takes a channel down from the full value: hue 0 has dips 0, 1 and 1, so index 10
// is 255,0,0, index 11 is 255,128,128 and index 12 is 212,0,0. Hue 4 has moved on by one sector,
// which gives yellow.
DvCmRgb ShadeOfHue(int hue, int shade) {
  const double value = 255 * (1 - 0.17 * (shade / 2));
  const double saturation = shade % 2 == 0 ? 1 : 0.5;
  const auto channel = [&](int phase) {
    const double sector = std::fmod(phase + hue * 6.0 / kHues, 6);
    const double dip = std::clamp(std::min(sector, 4 - sector), 0.0, 1.0);
    return static_cast<uint8_t>(std::lround(value * (1 - saturation * dip)));
  };
  return {channel(5), channel(3), channel(1)};
}

std::optional<uint8_t> ParseByte(std::wstring_view text) {
  const auto number = ParseInt(text);
  // The range is checked before narrowing, so "256" is refused and does not wrap to 0.
  if (!number || !std::in_range<uint8_t>(*number)) return std::nullopt;
  return *number;
}

std::optional<DvCmColor> ParseUnnamed(std::wstring_view text) {
  for (const auto& [method, name] : kMethodNames) {
    if (EqualsNoCase(text, name)) return DvCmColor(method);
  }
  for (uint8_t index = 1; index <= DvCmColor::kForegroundIndex; ++index) {
    if (EqualsNoCase(text, kFirstColors[index].first)) return DvCmColor::fromIndex(index);
  }
  // An empty optional compares less than any number, so this one test refuses both text that is no
  // byte and index 0.
  if (const auto index = ParseByte(text); index > 0) return DvCmColor::fromIndex(*index);
  if (!StartsWithNoCase(text, kRgbPrefix)) return std::nullopt;
  const CStringArray parts = DvUt::ParseDelimitedString(text.substr(kRgbPrefix.size()), L",");
  if (parts.size() != 3) return std::nullopt;
  const auto red = ParseByte(parts[0]), green = ParseByte(parts[1]), blue = ParseByte(parts[2]);
  if (!red || !green || !blue) return std::nullopt;
  return DvCmColor::fromRgb({*red, *green, *blue});
}

// The name of a colour that is given by its method alone, such as "ByLayer".
std::optional<std::wstring_view> MethodName(const DvCmColor& color) {
  for (const auto& [method, name] : kMethodNames) {
    if (color.colorMethod() == method) return name;
  }
  return std::nullopt;
}

CString UnnamedText(const DvCmColor& color) {
  if (const std::optional<std::wstring_view> name = MethodName(color)) return CString(*name);
  // ParseUnnamed takes no index 0, so that index is written as its palette entry, "RGB:0,0,0", and
  // reads back as a true colour.
  if (color.colorMethod() == DvCmColor::kByIndex && color.colorIndex() > 0) {
    return Format(L"%d", color.colorIndex());
  }
  const DvCmRgb rgb = color.rgb();
  return Format(L"%s%d,%d,%d", kRgbPrefix, rgb.red, rgb.green, rgb.blue);
}

}  // namespace

DvCmRgb dvcmPaletteEntry(uint8_t index) {
  if (index < std::size(kFirstColors)) return kFirstColors[index].second;
  // Index 57 is hue 4, shade 7: hues are counted from index 10, hence the subtraction.
  if (index < kFirstGrey) return ShadeOfHue(index / kShadesPerHue - 1, index % kShadesPerHue);
  // The greys run from 55 at index 250 to 255 at index 255, so the sum fits a byte.
  const auto grey = static_cast<uint8_t>(55 + 40 * (index - kFirstGrey));
  return {grey, grey, grey};
}

DvCmColor DvCmColor::fromRgb(DvCmRgb rgb) {
  DvCmColor color(kByColor);
  // The constructor leaves the low 24 bits zero, so the channels can be or-ed in: 255,128,0 gives
  // 0xC2FF8000.
  color.packed_ |= rgb.red << 16 | rgb.green << 8 | rgb.blue;
  return color;
}

DvCmColor DvCmColor::fromIndex(uint8_t index) {
  DvCmColor color(kByIndex);
  color.packed_ |= index;
  return color;
}

DvCmRgb DvCmColor::rgb() const {
  if (colorMethod() == kByColor) return DvCmRgb::fromPacked(packed_);
  return dvcmPaletteEntry(colorMethod() == kByIndex ? colorIndex() : kForegroundIndex);
}

void DvCmColor::setNames(CString colorName, CString bookName) {
  colorName_ = std::move(colorName);
  bookName_ = std::move(bookName);
}

CString DvCmColor::toText() const {
  if (colorName_.IsEmpty() && bookName_.IsEmpty()) return UnnamedText(*this);
  return Format(L"%s|%s|%s", UnnamedText(*this), colorName_, bookName_);
}

bool DvCmColor::hasText(std::wstring_view text) const {
  const std::optional<std::wstring_view> name = MethodName(*this);
  // This must agree with toText, which writes just the method name in this case. The comparison is
  // exact, whereas parse ignores case.
  if (name && colorName_.IsEmpty() && bookName_.IsEmpty()) return text == *name;
  return toText() == text;
}

std::optional<DvCmColor> DvCmColor::parse(std::wstring_view text) {
  const auto takeField = [&text] {
    const std::wstring_view field = text.substr(0, text.find(L'|'));
    // The separator goes too, if there is one; after the last field the text is left empty and a
    // further call yields an empty field.
    text.remove_prefix(std::min(field.size() + 1, text.size()));
    return field;
  };
  std::optional<DvCmColor> color = ParseUnnamed(takeField());
  const std::wstring_view name = takeField();
  // What remains after two fields is the book name, with any further bars in it: "7|a|b|c" gives
  // the name "a" and the book "b|c".
  if (color) color->setNames(name, text);
  return color;
}
