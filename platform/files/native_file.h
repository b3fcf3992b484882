// What the file functions share among themselves: where a path lies in the real file system, and
// the system's name for the reason that a call of the C library gave. Not for callers of file.h.
#pragma once

#include <sys/types.h>

#include <cerrno>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file.h"
#include "platform/last_error.h"

bool Fail(SystemError error);
// A missing file is told from a missing folder on its way, as the system does.
SystemError ErrorOfErrno(int code, const std::string& path = {});
bool FailWithErrno(int code = errno, const std::string& path = {});

// A call of the C library, made again for as long as a signal interrupts it.
template <class Call>
auto Uninterrupted(Call call) {
  decltype(call()) result;
  do {
    result = call();
  } while (result == -1 && errno == EINTR);
  return result;
}

// Gives a file that owner and group. One who may not give it away gives it at least the group,
// as a member of that group may, and else leaves it as it is. `change` is chown or fchown of the
// file. False only for a failure other than the lack of that right.
template <class Change>
bool GiveOwnership(Change change, uid_t owner, gid_t group) {
  constexpr uid_t kSameOwner = -1;
  if (Uninterrupted([&] { return change(owner, group); }) == 0) return true;
  if (errno != EPERM) return false;
  return Uninterrupted([&] { return change(kSameOwner, group); }) == 0 || errno == EPERM;
}

// Where the path lies; nothing, with the reason set, for a path that can lead nowhere or that lies
// in a temporary folder that could not be made.
std::optional<std::string> Locate(std::wstring_view path);

bool IsFolder(const std::string& path);

// The file that a symbolic link leads to, through every link that follows it; the path itself when
// it is no link. The file and its folder need not exist. Nothing, with the reason set, when the
// links lead round in a loop.
std::optional<std::string> FollowLinks(std::string path);

// CreateFileW of a path that has been located.
FileHandle OpenExisting(const std::string& native, FileAccess access, FileShare share);

// A new file beside `target`, under a name of its own for each attempt, into which the target's new
// content is written before it is renamed into place.
FileHandle CreateDraft(const std::string& target, std::string& draft);
