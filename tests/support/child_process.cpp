/*
 * Runs a test's body in a forked copy of the process and turns the way that copy ends into a bool.
 * The child can first put on a seccomp filter that makes getrandom fail. Such a filter cannot be
 * taken off again, so it is installed after the fork and the parent keeps the call.
 */
#include "support/child_process.h"

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <system_error>

#include <gtest/gtest.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test {
namespace {

#if defined(__x86_64__)
// System call numbers differ between architectures, so the filter checks this before it looks at a
// number.
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#else
#error "no seccomp architecture for this machine"
#endif

// A seccomp filter that answers getrandom with ENOSYS and lets every other call through.
void FilterOutRandomCalls() {
  // The last two figures of a jump say how many instructions to skip when it matches and when it
  // does not. A matching architecture skips the first ALLOW, and any call but getrandom skips the
  // ERRNO.
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_getrandom, 0, 1),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA)),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
  };
  const sock_fprog program{.len = std::size(filter), .filter = filter};
  // The order matters: without no_new_privs, the kernel refuses a filter from an unprivileged
  // process.
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) {
    throw std::system_error(errno, std::generic_category(), "the seccomp filter");
  }
}

}  // namespace

bool InChildProcess(RandomCall randomCall, const std::function<void()>& body) {
  // Output still in the buffers would be copied by the fork and printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (child == 0) {
    try {
      if (randomCall == RandomCall::Filtered) FilterOutRandomCalls();
      body();
    } catch (const std::exception& error) {
      // An exception that got past here would carry the child on into the rest of the test run.
      ADD_FAILURE() << "the child process threw: " << error.what();
    }
    std::fflush(nullptr);
    // Skips the exit handlers and static destructors inherited from the parent. It does not flush
    // either, hence the line before.
    _exit(testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw std::system_error(errno, std::generic_category(), "waitpid");
  }
  // A child that a signal killed, as in a crash, has not exited and counts as failed.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace test
