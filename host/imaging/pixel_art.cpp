/*
 * Reads and writes small pictures as text. Both directions build on single words split at white
 * space: the decoder takes the signature, sorts the other words into colours and rows, and looks
 * up pixels once the whole text is read. The encoder rounds colours to four levels a channel, so
 * one character can stand for each, and gathers colours and rows side by side before joining them.
 */
#include "host/imaging/pixel_art.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace {

constexpr std::string_view kSignature = "pixels";
constexpr std::string_view kWhiteSpace = " \t\r\n";
constexpr char kClear = '.';
// Eight characters: symbol, equals sign and six hex digits.
constexpr size_t kLegendLength = std::string_view("r=ff0000").size();

// A symbol for each colour that has four levels in each channel.
constexpr std::string_view kSymbols =
    "#abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+";
// 85, which gives the levels 0, 85, 170 and 255. Four levels in three channels make 64 colours, as
// many as kSymbols has characters.
constexpr int kLevelStep = 255 / 3;

std::string_view TakeWord(std::string_view& text) {
  // With nothing but white space left, the search gives npos; the minimum turns that into the
  // whole length, and the word comes out empty.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  const std::string_view word = text.substr(0, text.find_first_of(kWhiteSpace));
  text.remove_prefix(word.size());
  return word;
}

std::optional<DvCmRgb> ParseLegend(std::string_view word) {
  if (word.size() != kLegendLength || word[1] != '=') return std::nullopt;
  uint32_t rgb = 0;
  const char* end = word.data() + word.size();
  // All six digits must be consumed, so "r=ff00zz" is no colour and is then treated as a row.
  if (std::from_chars(word.data() + 2, end, rgb, 16).ptr != end) return std::nullopt;
  return DvCmRgb::fromPacked(rgb);
}

// To the nearest level: 127 gives (127 + 42) / 85 = 1, so 85, while 128 gives 2, so 170.
uint8_t Rounded(uint8_t channel) {
  return static_cast<uint8_t>((channel + kLevelStep / 2) / kLevelStep * kLevelStep);
}

}  // namespace

std::optional<HvImage> HvDecodePixelArt(std::string_view text) {
  if (TakeWord(text) != kSignature) return std::nullopt;
  std::map<char, HvPixel> legend = {{kClear, {kRgbWhite}}};
  std::vector<std::string_view> rows;
  for (std::string_view word; !(word = TakeWord(text)).empty();) {
    if (const auto rgb = ParseLegend(word)) {
      // A symbol named twice keeps its last colour, even for rows that came before it.
      legend[word.front()] = {*rgb, HvPixel::kOpaque};
    } else if (rows.empty() || word.size() == rows.front().size()) {
      rows.push_back(word);
    } else {
      return std::nullopt;
    }
  }
  // Rows are never empty words, so a product that fits also means that the width and the height
  // fit the casts below.
  if (rows.empty() || !std::in_range<int32_t>(rows.size() * rows.front().size()))
    return std::nullopt;
  const HvSize size{static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size())};
  if (!size.isValid()) return std::nullopt;

  HvImage image(size, true);
  auto pixel = image.pixels().begin();
  for (const std::string_view row : rows) {
    for (const char symbol : row) {
      const auto found = legend.find(symbol);
      if (found == legend.end()) return std::nullopt;
      *pixel++ = found->second;
    }
  }
  return image;
}

std::string HvEncodePixelArt(const HvImage& image) {
  std::map<CString, char> symbols;
  std::string legend(kSignature), rows;
  const auto symbolOf = [&](const DvCmRgb& rgb) {
    const CString color =
        Format(L"%02X%02X%02X", Rounded(rgb.red), Rounded(rgb.green), Rounded(rgb.blue));
    if (!symbols.contains(color)) {
      // The count before insertion is the index of the next free symbol, so the first colour gets
      // '#' and the second 'a'.
      const char symbol = kSymbols[symbols.size()];
      symbols[color] = symbol;
      legend += std::string{' ', symbol, '='} + ToUtf8(color);
    }
    return symbols[color];
  };
  for (int y = 0; y < image.size().height; ++y) {
    rows += '\n';
    for (int x = 0; x < image.size().width; ++x) {
      const HvPixel& pixel = image.at(x, y);
      rows += pixel.alpha > HvPixel::kOpaque / 2 ? symbolOf(pixel.rgb) : kClear;
    }
  }
  return legend + rows + '\n';
}
