#include "engine/core/service.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/type_name.h"

namespace engine {
namespace {

struct KeptService {
  std::shared_ptr<void> service;
  void (*forget)() = nullptr;
};

// Never destroyed: services are released by the engine, not among the other statics at exit.
std::vector<KeptService>& Kept() {
  static auto& kept = *new std::vector<KeptService>;
  return kept;
}

bool TakeLast(KeptService& last) {
  const std::lock_guard lock(detail::ServiceMutex());
  if (Kept().empty()) return false;
  last = std::move(Kept().back());
  Kept().pop_back();
  last.forget();
  return true;
}

}  // namespace

std::recursive_mutex& detail::ServiceMutex() {
  static std::recursive_mutex mutex;
  return mutex;
}

void detail::KeepService(std::shared_ptr<void> service, void (*forget)()) {
  Kept().push_back({std::move(service), forget});
}

void detail::ThrowMissingService(const std::type_info& type) {
  throw std::logic_error("no service has been provided for " + TypeName(type));
}

void ReleaseServices() {
  // Destroyed outside the lock: a service may join a thread that is looking another one up.
  for (KeptService last; TakeLast(last);) last.service.reset();
}

}  // namespace engine
