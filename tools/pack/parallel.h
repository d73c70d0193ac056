#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

// Every fault that a step of packing found, one to a line, so that an author can mend them in one go.
class PackError : public std::runtime_error {
 public:
  explicit PackError(const std::vector<std::string>& faults);
};

using Job = std::function<void()>;

// Runs all jobs, on every core. Then throws one PackError for those that threw.
void RunInParallel(const std::vector<Job>& jobs);

}  // namespace pack
