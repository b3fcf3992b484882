/*
 * Converts handles to and from hexadecimal text, with field reading built on the same parser.
 */
#include "host/db/handle.h"

#include <cwctype>

namespace {

constexpr std::wstring_view kDigits = L"0123456789ABCDEF";
// Sixteen digits fill 64 bits, so longer text is refused before the value could overflow, even if
// it only has leading zeros.
constexpr size_t kMostDigits = 2 * sizeof(uint64_t);

}  // namespace

std::optional<DvDbHandle> DvDbHandle::parse(std::wstring_view text) {
  if (text.empty() || text.size() > kMostDigits) return std::nullopt;
  DvDbHandle handle;
  for (const wchar_t character : text) {
    const size_t digit = kDigits.find(static_cast<wchar_t>(std::towupper(character)));
    if (digit == std::wstring_view::npos) return std::nullopt;
    handle.value = handle.value * kDigits.size() + digit;
  }
  return handle;
}

CString DvDbHandle::toText() const {
  std::wstring text;
  // The test for empty text gives zero its one digit, "0".
  for (uint64_t rest = value; rest > 0 || text.empty(); rest /= kDigits.size()) {
    text.insert(text.begin(), kDigits[rest % kDigits.size()]);
  }
  return text;
}

bool FromFieldText(std::wstring_view text, DvDbHandle& handle) {
  const std::optional<DvDbHandle> read = DvDbHandle::parse(text);
  // Text that does not parse leaves the handle as it was.
  if (read) handle = *read;
  return read.has_value();
}
