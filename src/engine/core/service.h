#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <type_traits>
#include <typeinfo>

// Services are the things of which a running game has one: the ports that the platform provides, the engine's own
// systems, and the private state of the game's static classes. All are released with the engine, last made first, so
// nothing of one game is left for the next. Any thread may look a service up.
namespace engine {

namespace detail {

template <class T>
inline constinit std::atomic<T*> service = nullptr;

std::recursive_mutex& ServiceMutex();
void KeepService(std::shared_ptr<void> service, void (*forget)());
[[noreturn]] void ThrowMissingService(const std::type_info& type);

}  // namespace detail

// Makes an implementation the service of type T and returns it. An earlier one is no longer found, but lives on.
template <class T, class Implementation>
Implementation& Provide(std::unique_ptr<Implementation> implementation) {
  const std::lock_guard lock(detail::ServiceMutex());
  Implementation& provided = *implementation;
  detail::KeepService(std::move(implementation), [] { detail::service<T> = nullptr; });
  detail::service<T> = &provided;
  return provided;
}

// The service of type T, or null when none has been provided or made yet.
template <class T>
T* FindService() {
  return detail::service<T>.load(std::memory_order_acquire);
}

// The service of type T. A concrete type is made on first use; a port must have been provided.
template <class T>
T& Service() {
  if (T* service = FindService<T>()) [[likely]] {
    return *service;
  }
  if constexpr (std::is_default_constructible_v<T>) {
    const std::lock_guard lock(detail::ServiceMutex());
    T* service = FindService<T>();
    return service ? *service : Provide<T>(std::make_unique<T>());
  } else {
    detail::ThrowMissingService(typeid(T));
  }
}

// Destroys every service, last made first. A destructor that needs another service uses FindService.
void ReleaseServices();

}  // namespace engine
