// Makes failed expectations show texts as texts.
#pragma once

#include <ostream>

#include "platform/text/encoding.h"

inline void PrintTo(const CString& text, std::ostream* out) { *out << '"' << ToUtf8(text) << '"'; }
