// What surrounds the process: its environment variables, its id and the computer it runs on.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/text/cstring.h"

// Replaces each %NAME% that names a variable, in any letter case. Other text stays as written.
CString ExpandEnvironmentStringsW(std::wstring_view text);

// In capitals and without a domain. Empty when the system does not tell.
CString GetComputerNameW();

uint32_t GetCurrentProcessId();
