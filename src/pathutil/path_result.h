// What a translation between the forms of a path answers: the path, or why there is none.
#pragma once

#include "src/pathutil/hv_string.h"

enum class PathStatus {
  kOk = 0,
  kInvalid = 1,  // also a path of the wrong kind for the function
  kUnknownDrive = 2,
  kNotShared = 3,
  kNoNetwork = 5,
  kFailed = 6,
  kNoShareLibrary = 7,
  kAccessDenied = 8,
};

struct PathResult {
  PathResult(const HvString& found) : path(found) {}
  PathResult(PathStatus failure) : status(failure) {}

  explicit operator bool() const { return status == PathStatus::kOk; }
  friend bool operator==(const PathResult&, const PathResult&) = default;

  PathStatus status = PathStatus::kOk;
  HvString path;  // empty after a failure
};
