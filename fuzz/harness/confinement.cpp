/*
 * Restricts the calling thread, and what it starts later, in three steps: no new privileges, a
 * seccomp filter on system calls, and a Landlock rule on file changes. The first has to come
 * first, since the kernel asks it of an unprivileged process before the other two. A failed step
 * gives false and leaves the earlier ones in force, as they cannot be undone.
 */
#include "fuzz/harness/confinement.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <iterator>

#include "platform/files/file.h"

namespace {

// Landlock denies these rights wherever no rule grants them. Rights not listed, such as reading,
// stay as they were.
constexpr uint64_t kChanges = LANDLOCK_ACCESS_FS_WRITE_FILE | LANDLOCK_ACCESS_FS_REMOVE_FILE |
                              LANDLOCK_ACCESS_FS_REMOVE_DIR | LANDLOCK_ACCESS_FS_MAKE_REG |
                              LANDLOCK_ACCESS_FS_MAKE_DIR | LANDLOCK_ACCESS_FS_MAKE_SYM;

bool AllowChangesOnlyBelow(const char* folder) {
  const landlock_ruleset_attr governed{.handled_access_fs = kChanges};
  const FileHandle rules(
      static_cast<int>(syscall(SYS_landlock_create_ruleset, &governed, sizeof governed, 0)));
  const FileHandle parent(open(folder, O_PATH | O_CLOEXEC));
  const landlock_path_beneath_attr allowed{kChanges, parent.Descriptor()};
  return syscall(SYS_landlock_add_rule, rules.Descriptor(), LANDLOCK_RULE_PATH_BENEATH, &allowed,
                 0) == 0 &&
         syscall(SYS_landlock_restrict_self, rules.Descriptor(), 0) == 0;
}

bool ForbidSockets() {
  // A call numbered SYS_socket goes on to the EACCES line; another number skips that line and is
  // allowed.
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_socket, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{std::size(filter), filter};
  return prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

}  // namespace

bool ConfineProcess(const char* writableFolder) {
  return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ForbidSockets() &&
         AllowChangesOnlyBelow(writableFolder);
}
