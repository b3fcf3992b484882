// The network provider: where a mapped drive leads, and what a server shares. It answers from the
// volume table.
#pragma once

#include <deque>
#include <optional>
#include <string_view>

#include "platform/last_error.h"
#include "platform/text/cstring.h"

// The "\\server\share" form of a path on a mapped drive.
SystemError WNetGetUniversalNameW(std::wstring_view path, CString& universalName);

struct NETRESOURCEW {
  CString localName;   // empty unless the resource is listed as a connection
  CString remoteName;  // "\\server" or "\\server\share"
};

// The resources that have not been fetched yet.
using NetEnumeration = std::deque<NETRESOURCEW>;

// The disk shares of a server; none for a server that is not known.
NetEnumeration WNetOpenEnumW(const NETRESOURCEW& server);
std::optional<NETRESOURCEW> WNetEnumResourceW(NetEnumeration& enumeration);
