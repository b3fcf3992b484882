#include "platform/files/text_file.h"

#include <algorithm>
#include <span>

#include "platform/text/encoding.h"

namespace {

constexpr size_t kReadBlock = 1 << 16;
constexpr char kLineFeed = '\n';

bool IsUtf16(const TextFormat& format) {
  return format.encoding == TextFormat::kUtf16Le || format.encoding == TextFormat::kUtf16Be;
}

// Where in its pair of bytes a unit's high byte stands.
size_t HighByteIndex(const TextFormat& format) { return format.encoding == TextFormat::kUtf16Le; }

// Just past the first LF from `from` on, or npos. In the byte encodings no byte of another
// character is an LF; in UTF-16 it is a whole unit.
size_t LineEnd(std::string_view bytes, size_t from, const TextFormat& format) {
  if (!IsUtf16(format)) {
    const size_t found = bytes.find(kLineFeed, from);
    return found == bytes.npos ? found : found + 1;
  }
  const size_t high = HighByteIndex(format);
  for (size_t unit = from; unit + sizeof(char16_t) <= bytes.size(); unit += sizeof(char16_t)) {
    if (bytes[unit + high] == 0 && bytes[unit + 1 - high] == kLineFeed)
      return unit + sizeof(char16_t);
  }
  return bytes.npos;
}

CString Decode(std::string_view bytes, const TextFormat& format) {
  switch (format.encoding) {
    case TextFormat::kAnsi:
      return format.escapes ? FromEscapedAnsi(bytes) : FromAnsi(bytes);
    case TextFormat::kUtf8:
      return FromUtf8(bytes);
    case TextFormat::kUtf16Le:
    case TextFormat::kUtf16Be: {
      const size_t high = HighByteIndex(format);
      std::u16string units;
      for (; bytes.size() >= sizeof(char16_t); bytes.remove_prefix(sizeof(char16_t))) {
        units += static_cast<char16_t>(uint8_t(bytes[high]) << 8 | uint8_t(bytes[1 - high]));
      }
      return FromUtf16(units);
    }
  }
  return {};
}

}  // namespace

// Reads on until the bytes hold a whole line, or the rest of the file, and decodes that much.
void TextLineReader::DecodeNextLine() {
  text_.erase(0, std::exchange(position_, 0));
  size_t end = LineEnd(bytes_, std::max(begin_, searched_), format_);
  while (end == bytes_.npos && file_) {
    bytes_.erase(0, std::exchange(begin_, 0));
    // The search goes on where it stopped, and never from within a UTF-16 unit.
    const size_t kept = bytes_.size();
    searched_ = IsUtf16(format_) ? kept & ~size_t{1} : kept;
    bytes_.resize(kept + kReadBlock);
    const size_t count = ReadFile(file_, std::span(bytes_).subspan(kept)).value_or(0);
    bytes_.resize(kept + count);
    // A file that cannot be read on has ended there.
    if (count < kReadBlock) file_ = FileHandle();
    end = LineEnd(bytes_, searched_, format_);
  }
  if (end == bytes_.npos) end = bytes_.size();
  CString line = Decode(std::string_view(bytes_).substr(begin_, end - begin_), format_);
  if (format_.crlf) line.Replace(L"\r\n", L"\n");
  text_ += line.View();
  begin_ = end;
}

std::wstring_view TextLineReader::TakeLine(size_t limit) {
  if (text_.find(L'\n', position_) == text_.npos) DecodeNextLine();
  std::wstring_view line = std::wstring_view(text_).substr(position_, limit);
  if (const size_t end = line.find(L'\n'); end != line.npos) line = line.substr(0, end + 1);
  position_ += line.size();
  return line;
}

bool TextLineReader::ReadLine(CString& line) {
  const std::wstring_view taken = TakeLine();
  line = taken.substr(0, taken.find(L'\n'));
  return !taken.empty();
}
