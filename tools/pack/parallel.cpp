#include "pack/parallel.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include <fmt/format.h>

namespace pack {

// A fault in a shared piece is found once for each of its users, but told once.
PackError::PackError(const std::vector<std::string>& faults)
    : std::runtime_error(fmt::to_string(fmt::join(std::set(faults.begin(), faults.end()), "\n"))) {}

void RunInParallel(const std::vector<Job>& jobs) {
  std::vector<std::string> faults(jobs.size());
  std::atomic<std::size_t> next = 0;
  const auto work = [&] {
    for (std::size_t index = next++; index < jobs.size(); index = next++) {
      try {
        jobs[index]();
      } catch (const std::exception& error) {
        faults[index] = error.what();
      }
    }
  };
  std::vector<std::jthread> workers(std::max(std::thread::hardware_concurrency(), 1u));
  for (std::jthread& worker : workers) worker = std::jthread(work);
  workers.clear();

  std::erase(faults, "");
  if (!faults.empty()) throw PackError(faults);
}

}  // namespace pack
