// Building, splitting and checking path texts. Nothing here touches a file or the network.
#pragma once

#include <string_view>

#include "src/pathutil/hv_string.h"

inline constexpr std::wstring_view kBackslash = L"\\";
inline constexpr std::wstring_view kUncPrefix = L"\\\\";

// Joins the two with backslashes (a URL keeps its slashes), turns a file URL into a path and drops
// a final backslash, except a drive root's. Empty when a part or the result is longer than
// HvString::kMaxLength: cut to fit, it would be the path of another file.
HvString HvMakePath(const HvString& directory, const HvString& file = {});

// Any other text stays as it is.
HvString HvFileUrlToPath(const HvString& source);

// The full path; the path itself when that is empty or when the full one would be too long.
HvString HvFullPath(const HvString& path);

// What stands before the last name. A drive comes as its root; a path that names a folder by its
// very form comes whole.
HvString HvGetDirectory(const HvString& path);

// False for an empty suffix.
bool HvPathEndsWith(const HvString& text, const HvString& suffix);

// "X:" or "\\server\share"; empty for a path that starts with neither.
HvString HvGetPathRoot(const HvString& path);

inline bool HvIsUncPath(const HvString& path) { return path.StartsWith(kUncPrefix); }

enum class PathValidity {
  kValid = 0,
  kForbiddenCharacter = 2,
  kMisplacedSeparator = 3,  // a colon, or a doubled backslash
  kTooLong = 4,
};

PathValidity HvValidatePath(const HvString& path);

// Empty when it cannot be found out.
HvString HvGetComputerName();
