#pragma once

#include <utility>

#include <unistd.h>

namespace platform {

// An open file of the system, closed with this object. False when the call that should have opened it failed.
class FileDescriptor {
 public:
  explicit FileDescriptor(int number) : _number(number) {}
  FileDescriptor(FileDescriptor&& other) noexcept : _number(std::exchange(other._number, -1)) {}
  ~FileDescriptor() {
    if (*this) close(_number);
  }

  explicit operator bool() const { return _number >= 0; }
  int Number() const { return _number; }

 private:
  int _number;
};

}  // namespace platform
