// The two slow questions of the same-path test, each behind a cache, so that a burst of tests costs
// one probe for a server and one look-up for a path.
#pragma once

#include "src/pathutil/expiring_cache.h"
#include "src/pathutil/hv_string.h"

class LongPathCache {
 public:
  // The path with its short names in their long form; the path itself when it has no such form.
  HvString GetLongPath(const HvString& path);

 private:
  ExpiringCache<HvString> longPaths_{std::chrono::seconds(60)};
};

class NetComputerCache {
 public:
  // Takes a UNC path or the bare name of a server.
  bool IsReachable(const HvString& path);

 private:
  ExpiringCache<bool> servers_{std::chrono::seconds(10)};
};

// Probes anew each time. A server that we have no right to probe is taken to be there.
bool HvIsComputerReachable(const HvString& name);
