/*
 * Keeps named events in one bus and calls their listeners in order. Every way of making a listener
 * ends in the constructor that takes a self-handing call, so dispatch has one form to run. Events
 * live in a map, whose entries stay put when other names are added, so a reference from Event
 * outlasts later insertions.
 */
#include "foundation/event_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/service.h"

EventListener::EventListener(engine::Owner owner, std::function<void()> call)
    : EventListener(owner, [call = std::move(call)](const EventListener&) {
        // The wrapping lambda is never empty itself, so an empty inner function has to be caught
        // here.
        if (call) call();
      }) {}

EventListener::EventListener(engine::Owner owner, std::function<void()> call, Identity identity)
    : EventListener(owner, std::move(call)) {
  _identity = identity;
}

// The shared call's address is the default identity: copies share it, while listeners made
// separately differ.
EventListener::EventListener(engine::Owner owner, SelfHanding call)
    : _owner(owner), _call(std::make_shared<SelfHanding>(std::move(call))), _identity{_call.get()} {}

void EventListener::operator()() const {
  if (_owner && *_call) (*_call)(*this);
}

void EmEvent::AddListener(EventListener listener, bool clearAdd) {
  std::erase_if(_allListener, [clearAdd](const EventListener& other) { return clearAdd || !other.HasOwner(); });
  if (std::ranges::find(_allListener, listener) == _allListener.end()) _allListener.push_back(std::move(listener));
}

void EmEvent::RemoveListener(const EventListener& listener) { std::erase(_allListener, listener); }

void EmEvent::Invoke() const {
  // Runs over a copy, so listeners may add or remove during dispatch; one removed meanwhile is
  // still called this time.
  for (const EventListener& listener : std::vector(_allListener)) listener();
}

namespace EventManager {

Bus::Bus() {
  for (const std::string_view name : kTypeNames) eventDict.emplace(name, EmEvent());
  engine::LogInfo("init event manager");
}

Bus& Singleton() { return engine::Service<Bus>(); }

EmEvent& Event(EType type) {
  const auto value = static_cast<std::int32_t>(type);
  const bool isMember = value >= 0 && value < std::ssize(kTypeNames);
  return Singleton().eventDict.at(isMember ? std::string(kTypeNames[value]) : std::to_string(value));
}

EmEvent& Event(std::string_view name) { return Singleton().eventDict[std::string(name)]; }

}  // namespace EventManager
