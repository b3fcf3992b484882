#include "src/tools/hatch/stdio_file.h"

#include "platform/files/file.h"
#include "platform/text/encoding.h"

namespace {

using TextFormat = DvCStdioFile::TextFormat;

// Where in its pair of bytes a unit's high byte stands.
size_t HighByteIndex(const TextFormat& format) { return format.encoding == DvCStdioFile::kUtf16Le; }

CString Decode(std::string_view bytes, const TextFormat& format) {
  switch (format.encoding) {
    case DvCStdioFile::kAnsi:
      return format.escapes ? FromEscapedAnsi(bytes) : FromAnsi(bytes);
    case DvCStdioFile::kUtf8:
      return FromUtf8(bytes);
    case DvCStdioFile::kUtf16Le:
    case DvCStdioFile::kUtf16Be: {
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

std::string Encode(std::wstring_view text, const TextFormat& format) {
  switch (format.encoding) {
    case DvCStdioFile::kAnsi:
      return format.escapes ? ToEscapedAnsi(text) : ToAnsi(text);
    case DvCStdioFile::kUtf8:
      return ToUtf8(text);
    case DvCStdioFile::kUtf16Le:
    case DvCStdioFile::kUtf16Be: {
      const size_t high = HighByteIndex(format);
      std::string bytes;
      for (const char16_t unit : ToUtf16(text)) {
        for (const size_t index : {0U, 1U}) bytes += char(index == high ? unit >> 8 : unit);
      }
      return bytes;
    }
  }
  return {};
}

}  // namespace

bool DvCStdioFile::Open(std::wstring_view path, Mode mode) {
  Close();
  SetFilePath(path);
  if (mode == modeWrite) {
    if (!WriteWholeFile(path, {})) return false;
    mode_ = modeWrite;
    return true;
  }
  const std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return false;
  text_ = Decode(*bytes, format_);
  if (format_.crlf) text_.Replace(L"\r\n", L"\n");
  return true;
}

bool DvCStdioFile::Close() {
  CString text = std::exchange(text_, {});
  position_ = 0;
  if (std::exchange(mode_, modeRead) != modeWrite) return true;
  if (format_.crlf) text.Replace(L"\n", L"\r\n");
  return WriteWholeFile(path_, Encode(text, format_));
}

std::wstring_view DvCStdioFile::TakeLine(size_t limit) {
  std::wstring_view line = text_.View().substr(position_, limit);
  if (const size_t end = line.find(L'\n'); end != line.npos) line = line.substr(0, end + 1);
  position_ += line.size();
  return line;
}

bool DvCStdioFile::ReadString(CString& line) {
  const std::wstring_view taken = TakeLine(std::wstring_view::npos);
  line = taken.substr(0, taken.find(L'\n'));
  return !taken.empty();
}

wchar_t* DvCStdioFile::ReadString(std::span<wchar_t> buffer) {
  if (buffer.empty()) return nullptr;
  const std::wstring_view taken = TakeLine(buffer.size() - 1);
  buffer[taken.copy(buffer.data(), taken.size())] = L'\0';
  return taken.empty() ? nullptr : buffer.data();
}

void DvCStdioFile::WriteString(std::wstring_view text) {
  if (mode_ == modeWrite) text_ += text;
}
