/*
 * Splits and joins lists in texts, builds file names and takes them out of URLs, and copies COM
 * arrays into owned pointers. The functions work independently; the one state kept between calls
 * is the counter behind the temporary names.
 */
#include "host/util/utilities.h"

#include <algorithm>
#include <charconv>

#include "platform/files/file.h"
#include "platform/files/path.h"
#include "platform/library/library.h"
#include "platform/text/encoding.h"
#include "platform/text/format.h"

namespace DvUt {

CStringArray ParseDelimitedString(std::wstring_view text, std::wstring_view separators) {
  CStringArray pieces;
  while (!text.empty()) {
    // Both clamps handle a last piece without a separator: for "a; ;b" split at ';' the ends are
    // 1, 1 and 1, and the blank middle piece is dropped.
    const size_t end = std::min(text.find_first_of(separators), text.size());
    if (CString piece = text.substr(0, end); !piece.Trim().IsEmpty()) pieces.push_back(piece);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return pieces;
}

CString MakeDelimitedString(std::span<const CString> pieces, std::wstring_view separator) {
  CString text;
  for (const CString& piece : pieces) {
    // Compares addresses, not texts, so an empty first piece still gets its separator.
    if (&piece != pieces.data()) text += separator;
    text += piece;
  }
  return text;
}

BSTR DvUtA2OLE(std::string_view ansi) {
  return ansi.empty() ? nullptr : SysAllocString(FromAnsi(ansi));
}

CString GetExecutablePath() { return PathRemoveFileSpecW(GetModuleFileNameW(nullptr)); }

CString GetTempFile(std::wstring_view prefix, std::wstring_view extension) {
  static int serial = 0;
  return PathAppendW(GetTempPathW(), Format(L"%s%06d%s", prefix, ++serial, extension));
}

CString RemoveInvalidFileChar(std::wstring_view name) {
  constexpr std::wstring_view kInvalid = L"\\/:*?\"<>|";
  CString valid;
  for (const wchar_t character : name) {
    if (character >= L' ' && kInvalid.find(character) == kInvalid.npos) valid += character;
  }
  return valid;
}

bool IsUrl(std::wstring_view text) {
  const size_t colon = text.find_first_of(L":\\/");
  // One letter before the colon is a drive.
  return colon != text.npos && colon > 1 && text.substr(colon).starts_with(L"://");
}

CString GetFileNameFromUrl(std::wstring_view url) {
  // Cut before decoding, so an escaped %3F stays part of the name.
  url = url.substr(0, url.find_first_of(L"?#"));
  const size_t slash = url.rfind(L'/');
  // What follows the two slashes of the scheme is the server.
  if (slash == url.npos || url.substr(0, slash).ends_with(L":/")) return {};
  // Escapes stand for UTF-8 bytes, so one character may take several: %C3%A9 is the single letter
  // é. Decoding therefore works on bytes and converts only at the end.
  const std::string encoded = ToUtf8(url.substr(slash + 1));
  std::string name;
  for (const char *next = encoded.data(), *end = next + encoded.size(); next < end; ++next) {
    uint8_t byte = 0;
    // Needs two hex digits after the percent sign; in "50%" or "%4" it stays as it is.
    const bool escaped = *next == '%' && end - next > 2 &&
                         std::from_chars(next + 1, next + 3, byte, 16).ptr == next + 3;
    name += escaped ? static_cast<char>(byte) : *next;
    if (escaped) next += 2;
  }
  return FromUtf8(name);
}

std::vector<CComPtr<IUnknown>> CopySafeArrayToUnknownArray(const VARIANT& array) {
  std::vector<CComPtr<IUnknown>> objects;
  for (const VARIANT& element : ElementsOf(array)) objects.emplace_back(ObjectOf(element));
  return objects;
}

}  // namespace DvUt
