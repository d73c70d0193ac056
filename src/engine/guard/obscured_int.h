#pragma once

#include <cstdint>

#include "engine/core/signal.h"

namespace engine {

// Where tampering is reported, reached as a service. A detector listens to it.
struct TamperAlarm {
  Signal<> onTampering;
};

// A 64-bit integer that a memory editor can neither find nor change unnoticed. The number is kept under a mask of its
// own, beside a checksum and a plain decoy for the editor to find. Reading one of which any part was changed raises the
// TamperAlarm; a changed decoy has no effect on the number. Main thread only.
class ObscuredInt64 {
 public:
  ObscuredInt64(std::int64_t value = 0);
  operator std::int64_t() const;

  ObscuredInt64& operator+=(std::int64_t amount) { return *this = *this + amount; }
  ObscuredInt64& operator-=(std::int64_t amount) { return *this = *this - amount; }

 private:
  std::uint64_t _mask;
  std::uint64_t _masked;
  std::uint64_t _checksum;
  std::int64_t _decoy;
};

}  // namespace engine
