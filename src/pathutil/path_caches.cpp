/*
 * Answers come from caches whose callbacks do the slow work. Long names are keyed by the path as
 * given, servers by their lower-cased name, so "\\SRV\a" and "\\srv\b" share one entry.
 */
#include "src/pathutil/path_caches.h"

#include "platform/files/volumes.h"
#include "src/pathutil/path_text.h"
#include "src/pathutil/ping.h"

HvString LongPathCache::GetLongPath(const HvString& path) {
  return longPaths_.Get(path.View(), [&] {
    const HvString longPath = GetLongPathNameW(path);
    return HvMakePath(!longPath.IsEmpty() && longPath.FitsBuffer() ? longPath : path);
  });
}

bool NetComputerCache::IsReachable(const HvString& path) {
  HvString server = path.TrimLeft(kBackslash).NextToken(kBackslash);
  server.MakeLower();
  return servers_.Get(server.View(), [&] { return HvIsComputerReachable(server); });
}

// This computer's own name, in whatever letter case, is answered without sending a packet.
bool HvIsComputerReachable(const HvString& name) {
  static const HvString thisComputer = HvGetComputerName();
  if (name.CollateNoCase(thisComputer) == 0) return true;
  const PingStatus status = HvPing().Ping(name);
  return status == PingStatus::kOk || status == PingStatus::kPermissionDenied;
}
