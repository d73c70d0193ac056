#pragma once

#include <functional>

namespace test {

// Whether the kernel gives a process its random bytes through the getrandom call. Some sandboxes filter the call out,
// so that it fails with ENOSYS.
enum class RandomCall { Works, Filtered };

// Runs `body` in a process of its own, forked from this one, and says whether it ran to its end with no failed
// expectation. Its failures are printed there and do not reach this test by themselves.
bool InChildProcess(RandomCall randomCall, const std::function<void()>& body);

}  // namespace test
