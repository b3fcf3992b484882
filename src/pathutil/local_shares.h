// The folders that this computer shares. The network provider knows their names; where they lie is
// asked of the network management library, which is loaded when first needed.
#pragma once

#include <optional>

#include "platform/network/provider.h"
#include "src/pathutil/path_result.h"

// The folder behind a share of this computer, without a final backslash.
PathResult HvNetShareGetPath(const HvString& shareName);

// Neither text ends with a backslash.
struct LocalShare {
  HvString remoteName;
  HvString localPath;
};

class LocalDriveShareIterator {
 public:
  LocalDriveShareIterator();

  // Passes over the shares whose folder cannot be found out.
  std::optional<LocalShare> Next();

 private:
  NetEnumeration enumeration_;
};
