// What the network management library, netapi32.dll, exports. Nothing links it: a caller loads it
// and looks the functions up by these names.
#pragma once

#include <cstdint>

#include "platform/last_error.h"

inline constexpr uint32_t kShareInfoLevel2 = 2;

struct SHARE_INFO_2 {
  const wchar_t* shi2_path;  // the shared folder
};

extern "C" {

// `server` is null for this computer. Only level 2 is served. NetApiBufferFree ends the answer.
SystemError NetShareGetInfo(const wchar_t* server, const wchar_t* share, uint32_t level,
                            SHARE_INFO_2** answer);
SystemError NetApiBufferFree(SHARE_INFO_2* answer);
}
