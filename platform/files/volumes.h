// The drives beside C:, the shares and the servers of the network, and the short names of files.
// Linux has none of these, so they come from a table, which is empty unless a test fills it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>

#include "platform/text/cstring.h"

struct VolumeTable {
  template <class Value>
  using ByName = std::map<CString, Value, LessNoCase>;

  struct Share {
    CString folder;
    bool keepsFolderSecret = false;  // asking where it lies is refused
  };

  // The path that a drive or a share stands for.
  std::optional<CString> TargetOf(std::wstring_view volume) const;
  // The name itself unless it is a short one.
  std::wstring_view LongNameOf(std::wstring_view name) const;

  ByName<CString> localDrives;   // "D:" and its folder
  ByName<CString> mappedDrives;  // "N:" and its "\\server\share"
  ByName<Share> shares;          // by "\\server\share"; this computer is one of the servers
  ByName<CString> servers;       // a name and its numeric address
  ByName<CString> longNames;     // "DRAWIN~1" and "Drawing library"
};

// Not guarded: it is filled before any other thread looks at a file.
VolumeTable& Volumes();

enum DriveType : uint32_t {
  DRIVE_UNKNOWN = 0,
  DRIVE_NO_ROOT_DIR = 1,
  DRIVE_FIXED = 3,
  DRIVE_REMOTE = 4,
};

// Of the drive or share that the path starts with.
DriveType GetDriveTypeW(std::wstring_view root);

// The roots ("C:\") of all drives, in the order of the alphabet.
CStringArray GetLogicalDriveStringsW();

// The full path with each short name in its long form. Empty when there is no such file.
CString GetLongPathNameW(std::wstring_view path);
