// Drafts: the new content of a file, written beside it and then renamed into place, and the links
// that lead to the file that is to be replaced.
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <random>

#include "platform/files/file.h"
#include "platform/files/native_file.h"

namespace {

// Renaming a draft into place is a single step only beside its target, so the draft lies there.
constexpr std::string_view kDraftExtension = ".new";
constexpr int kDraftTokenDigits = 8;
// A clash is already unlikely once; this many in a row would mean that something else is wrong.
constexpr int kMostDraftAttempts = 100;
// What nearly every file system takes, for one that does not say.
constexpr long kCommonLongestName = 255;
// As many links one after the other as the system itself follows before it calls it a loop.
constexpr int kMostLinksFollowed = 40;

// A name of its own for each attempt, as long as the target's allows: so that a draft left behind
// by a killed process with the same id never stands in the way, and a target whose name is as long
// as the file system takes can still have one.
std::string DraftName(const std::string& target) {
  static thread_local std::mt19937 random(std::random_device{}());
  char token[kDraftTokenDigits + 2];
  std::snprintf(token, sizeof token, ".%08x", static_cast<unsigned>(random()));
  const std::string suffix = token + std::string(kDraftExtension);

  const size_t start = target.rfind('/') + 1;
  const std::string folder = target.substr(0, start);
  const long longest = pathconf(folder.empty() ? "." : folder.c_str(), _PC_NAME_MAX);
  const size_t room = (longest > 0 ? longest : kCommonLongestName) - suffix.size();
  size_t kept = std::min(target.size() - start, room);
  // Cut between characters, not inside one.
  while (kept > 0 && (target[start + kept] & 0xC0) == 0x80) --kept;
  return folder + target.substr(start, kept) + suffix;
}

}  // namespace

FileHandle CreateDraft(const std::string& target, std::string& draft) {
  for (int attempt = 0; attempt < kMostDraftAttempts; ++attempt) {
    draft = DraftName(target);
    FileHandle file(Uninterrupted(
        [&] { return open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666); }));
    if (file || errno != EEXIST) return file;
  }
  return FileHandle();
}

std::optional<std::string> FollowLinks(std::string path) {
  for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
    char target[PATH_MAX];
    const ssize_t length = readlink(path.c_str(), target, sizeof target);
    // Not a link, not there, or in a folder that is not there: the path is where the file goes.
    if (length < 0) {
      if (errno != ELOOP) return path;
      break;
    }
    if (length == sizeof target) {
      FailWithErrno(ENAMETOOLONG);
      return std::nullopt;
    }
    const std::string_view leadsTo(target, length);
    path = leadsTo.starts_with('/') ? std::string(leadsTo)
                                    : path.substr(0, path.rfind('/') + 1) + std::string(leadsTo);
  }
  FailWithErrno(ELOOP);
  return std::nullopt;
}
