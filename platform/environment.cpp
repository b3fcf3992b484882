#include "platform/environment.h"

#include <unistd.h>

#include <climits>
#include <optional>

#include "platform/text/encoding.h"

namespace {

// Of variables that differ only in case, the one spelt as asked wins.
std::optional<CString> ValueOfVariable(std::wstring_view name) {
  std::optional<CString> value;
  for (char** entry = environ; entry && *entry; ++entry) {
    const std::string_view definition = *entry;
    const size_t equals = definition.find('=');
    if (equals == definition.npos) continue;
    const CString defined = FromUtf8(definition.substr(0, equals));
    if (!EqualsNoCase(defined, name)) continue;
    value = FromUtf8(definition.substr(equals + 1));
    if (defined == name) break;
  }
  return value;
}

}  // namespace

CString ExpandEnvironmentStringsW(std::wstring_view text) {
  CString expanded;
  for (;;) {
    const size_t open = text.find(L'%');
    const size_t close = open == text.npos ? open : text.find(L'%', open + 1);
    if (close == text.npos) return expanded + text;
    if (const auto value = ValueOfVariable(text.substr(open + 1, close - open - 1))) {
      (expanded += text.substr(0, open)) += *value;
      text.remove_prefix(close + 1);
    } else {
      // The closing sign may yet open a reference.
      expanded += text.substr(0, close);
      text.remove_prefix(close);
    }
  }
}

CString GetComputerNameW() {
  char buffer[HOST_NAME_MAX + 1] = {};
  if (gethostname(buffer, HOST_NAME_MAX) != 0) return {};
  const std::string_view name = buffer;
  return FromUtf8(name.substr(0, name.find('.'))).MakeUpper();
}

uint32_t GetCurrentProcessId() { return getpid(); }
