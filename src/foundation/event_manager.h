#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

// A listener of an event, dropped with its owner. Copies of one listener are equal, and so are listeners that were made
// separately with the same owner and identity.
class EventListener {
 public:
  // Any two addresses that stand for the function that is called and the object that it is called on.
  struct Identity {
    const void* function = nullptr;
    const void* object = nullptr;

    friend bool operator==(const Identity&, const Identity&) = default;
  };

  // Is handed the listener that wraps it, with which it can take itself off the event.
  using SelfHanding = std::function<void(const EventListener&)>;

  EventListener(engine::Owner owner, std::function<void()> call);
  EventListener(engine::Owner owner, std::function<void()> call, Identity identity);
  EventListener(engine::Owner owner, SelfHanding call);

  bool HasOwner() const { return static_cast<bool>(_owner); }
  void operator()() const;

  friend bool operator==(const EventListener& a, const EventListener& b) {
    return a._owner == b._owner && a._identity == b._identity;
  }

 private:
  engine::Owner _owner;
  std::shared_ptr<const SelfHanding> _call;
  Identity _identity;
};

// The listeners of one event, in the order of addition and no two of them equal.
class EmEvent {
 public:
  // With `clearAdd` the listener becomes the only one.
  void AddListener(EventListener listener, bool clearAdd);
  void RemoveListener(const EventListener& listener);
  void ClearListener() { _allListener.clear(); }

  // Calls those that were listening when it began. One that throws ends the dispatch.
  void Invoke() const;

 private:
  std::vector<EventListener> _allListener;
};

// The scripts' bus of named events without arguments. Ten are built in; any other name is an event from its first use
// on. A member of EType and its name reach the same event. Main thread only.
namespace EventManager {

enum class EType : std::int32_t {
  ZeroTime_Out,
  AttributeChange,
  BulletinChange,
  DrugChange,
  NewChat,
  NewMail_Received,
  Mail_StateChanged,
  LevelUp,
  InstanceMapChange,
  ItemChangeChange,
};

inline constexpr std::array<std::string_view, 10> kTypeNames{
    "ZeroTime_Out",     "AttributeChange",   "BulletinChange", "DrugChange",        "NewChat",
    "NewMail_Received", "Mail_StateChanged", "LevelUp",        "InstanceMapChange", "ItemChangeChange"};

// The events by name. The bus is made at its first use.
struct Bus {
  Bus();

  std::map<std::string, EmEvent> eventDict;
};
Bus& Singleton();

// A value outside EType is looked up under its decimal digits, and throws std::out_of_range if that name is unused.
EmEvent& Event(EType type);
EmEvent& Event(std::string_view name);

// Each takes a member of EType or a name.
void Add(const auto& event, EventListener listener, bool clearAdd = false) {
  Event(event).AddListener(std::move(listener), clearAdd);
}
void Remove(const auto& event, const EventListener& listener) { Event(event).RemoveListener(listener); }
void Clear(const auto& event) { Event(event).ClearListener(); }
void Invoke(const auto& event) { Event(event).Invoke(); }

}  // namespace EventManager
