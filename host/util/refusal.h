// How the host tells the user that it cannot do what they asked. A refusal unwinds the host's own
// code, and is never thrown through a module's.
#pragma once

#include "platform/text/format.h"

struct Refusal {
  CString reason;
};

template <class... Arguments>
[[noreturn]] void Refuse(std::wstring_view pattern, const Arguments&... arguments) {
  throw Refusal{Format(pattern, arguments...)};
}
