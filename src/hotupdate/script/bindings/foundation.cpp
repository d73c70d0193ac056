/*
 * Gives scripts timers, the event bus, stored settings, the log, weighted draws and the device
 * layer. BindFoundation is the entry and fills one HostApi; the other functions adapt script
 * values to what the host takes. A scheduler task passes through OnMainThread, which turns its
 * ticks into work posted to TaskHelper. An event call finds its event through EventOf, and
 * ListenerOf wraps the function so that a later removal can match it. Store picks the settings
 * type by the value, and Restore by a type name.
 */
#include <atomic>

#include <fmt/format.h>

#include "foundation/android_delegate.h"
#include "foundation/device_performance.h"
#include "foundation/event_manager.h"
#include "foundation/log.h"
#include "foundation/player_cache.h"
#include "foundation/schudler_sys.h"
#include "foundation/task_helper.h"
#include "foundation/vector.h"
#include "foundation/weight_util.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"
#include "hotupdate/script/bindings/timer_units.h"
#include "hotupdate/script/register.h"

// Timers, events, stored settings, the log, draws and the device.
namespace ScriptBridge {
namespace {

using engine::LogLevel;
using engine::Owner;

// Scripts run on the main thread only. So a task of the scheduler posts each of its turns there, one at a time, and
// stays scheduled until a turn has not returned true.
SchudlerSys::Job OnMainThread(Owner owner, const Value& task) {
  // Idle lets the next tick post a turn, Posted holds ticks back while a turn waits or runs, and
  // Over is final, since a tick can only exchange Idle for Posted.
  enum class State { Idle, Posted, Over };

  // Posted work that is dropped with its owner, or that throws, ends the task too.
  struct Turn {
    // Runs when the last holder of the turn lets go. goesOn starts as false and is set only by a
    // run that returned, so work that never ran leaves Over.
    ~Turn() { *state = goesOn ? State::Idle : State::Over; }
    std::shared_ptr<std::atomic<State>> state;
    bool goesOn = false;
  };

  // Converted once, before the job exists, so that a null task fails in the script's own call and
  // not on a later tick.
  const auto run = FromValue<std::function<bool()>>(task);
  if (!run) throw ArgumentNullError("task");
  return [owner, run, state = std::make_shared<std::atomic<State>>(State::Idle)] {
    State seen = State::Idle;
    // A failed exchange writes the current state into seen. With a gap of 10 ms and a turn posted
    // at 10 that ends at 35, the ticks at 20 and 30 see Posted and return true without posting,
    // and the tick at 40 finds Idle and posts again. Once the state is Over, a tick returns false.
    if (!state->compare_exchange_strong(seen, State::Posted)) return seen != State::Over;
    // Shared and not captured by value: each copy of the posted lambda would otherwise run the
    // destructor and change the state too early.
    const auto turn = std::make_shared<Turn>(state);
    TaskHelper::NewTask(owner, [turn, run] { turn->goesOn = run(); });
    return true;
  };
}

// Scripts give waits and gaps as milliseconds, and a cell's gap as seconds.
void BindTimers(HostApi& api) {
  using Cell = TaskHelper::GameTaskCell;
  Class<Cell>(api, "TaskHelper.GameTaskCell")
      .Function("Cancel", &Cell::Cancel)
      .Function("IsScheduled", &Cell::IsScheduled)
      .Function("Uid", &Cell::Uid)
      .Function("InvokeGap", [](const Cell& cell) { return cell.InvokeGap().count(); })
      .Function("SetInvokeGap",
                [](const Cell& cell, float seconds) { cell.SetInvokeGap(TaskHelper::Seconds(seconds)); });
  // Class looks up engine::Component at once, so that type must be bound before this runs. The
  // lambda for NewTask is the form without a wait; the line after it adds the overload with one.
  Class<TaskHelper, engine::Component>(api, "TaskHelper")
      .Function("NewTask", [](Owner owner, ThreadStart call) { TaskHelper::NewTask(owner, call); })
      .Function("NewTask", &InMills<TaskHelper::Action, &TaskHelper::NewTask>)
      .Function("NewRoundTask", &InMills<TaskHelper::RoundAction, &TaskHelper::NewRoundTask>)
      .Function("GetAudioSource", &TaskHelper::GetAudioSource)
      .Function("SetEscapeAction", &TaskHelper::SetEscapeAction)
      .Function("AddDragDelta", [](Owner owner, DragScreen call) { return TaskHelper::AddDragDelta(owner, call); })
      .Function("RemoveDragDelta", &TaskHelper::RemoveDragDelta);
  Binding(api, "SchudlerSys")
      .Function("NewTask",
                [](Owner owner, std::int64_t delayMills, const Value& task) {
                  // The scheduler is not given the owner. It goes into the job, where it ties each
                  // posted turn to its object.
                  SchudlerSys::GetInstance().NewTask(delayMills, OnMainThread(owner, task));
                })
      .Function("NewRoundTask",
                [](Owner owner, std::int64_t gapMills, const Value& task) {
                  SchudlerSys::GetInstance().NewRoundTask(gapMills, OnMainThread(owner, task));
                })
      .Function("Abort", [] { SchudlerSys::GetInstance().Abort(); });
}

EmEvent& EventOf(const Value& event) {
  // Text picks an event by name; anything else has to convert to an EType. Both ways return a
  // reference, so callers change the host's event and not a copy.
  if (event.If<std::string>()) return EventManager::Event(event.AsText());
  return EventManager::Event(FromValue<EventManager::EType>(event));
}

// The function is called with the target and itself, which is all that it needs to remove itself. The same two make an
// equal listener.
EventListener ListenerOf(const Value& target, const Value& function) {
  if (!function.IsFunction()) function.Refuse("a function");
  const auto call = [target, function] {
    // The script function may be gone while its listener is still on the event; the call then does
    // nothing.
    if (function.IsAlive()) function.Call({target, function});
  };
  // Every call here makes a new lambda, so equality has to rest on the two identities. Add and
  // Remove with the same target and function build two listeners with the same pair, which is how
  // the second finds the first. Keep both on this function, and the pair in this order.
  return {FromValue<Owner>(target), call, {function.Identity(), target.Identity()}};
}

void BindEventBus(HostApi& api) {
  // Numbers splits this text at spaces and counts from 0, so kTypeNames has to follow the order of
  // EType, with no space inside a name.
  const std::string names = fmt::format("{}", fmt::join(EventManager::kTypeNames, " "));
  Enumeration<EventManager::EType>(api, "EventManager.EType", names);
  // What a self-handing listener is handed. Calling it calls the listener, and copies of it are equal.
  Class<EventListener>(api, "EventListener")
      .Function("__call", [](const EventListener& listener) { listener(); })
      .Function("Equals", [](const EventListener& a, const EventListener& b) { return a == b; });
  // The self-handing form takes the same arguments as the other, so it has a name of its own. Each call adds a new
  // listener, which only the one that it is handed removes.
  Binding(api, "EventManager")
      .Function("Add", [](const Value& event, const Value& target, const Value& function,
                          bool clearAdd) { EventOf(event).AddListener(ListenerOf(target, function), clearAdd); })
      .Function("AddSelfHanding",
                [](const Value& event, Owner owner, EventListener::SelfHanding listener, bool clearAdd) {
                  EventOf(event).AddListener({owner, std::move(listener)}, clearAdd);
                })
      .Function("Remove", [](const Value& event, const Value& target,
                             const Value& function) { EventOf(event).RemoveListener(ListenerOf(target, function)); })
      .Function("Remove",
                [](const Value& event, const EventListener& listener) { EventOf(event).RemoveListener(listener); })
      .Function("Clear", [](const Value& event) { EventOf(event).ClearListener(); })
      .Function("Invoke", [](const Value& event) { EventOf(event).Invoke(); });
}

void Store(std::string_view key, const Value& value) {
  // The stored type follows what the value holds: a flag, a 64-bit integer, a double or a text.
  // Narrower numbers have no branch of their own.
  if (const bool* flag = value.If<bool>()) return PlayerCache::StoreInSettings(key, *flag);
  if (const std::int64_t* integer = value.If<std::int64_t>()) return PlayerCache::StoreInSettings(key, *integer);
  if (const double* number = value.If<double>()) return PlayerCache::StoreInSettings(key, *number);
  // Whatever is left and is no text ends here, before anything is stored.
  if (!value.If<std::string>()) throw PlayerCache::UnsupportedType(value.IsNil() ? "" : value.ToString());
  PlayerCache::StoreInSettings(key, value.AsText());
}

Value Restore(std::string_view key, std::string_view type) {
  using PlayerCache::RestoreFromSettings;
  // The caller names the type, as the key does not say which one to ask for. The match is exact,
  // so "Int" ends in the exception below.
  if (type == "bool") return ToValue(RestoreFromSettings<bool>(key));
  if (type == "int") return ToValue(RestoreFromSettings<std::int32_t>(key));
  if (type == "uint") return ToValue(RestoreFromSettings<std::uint32_t>(key));
  if (type == "long") return ToValue(RestoreFromSettings<std::int64_t>(key));
  if (type == "ulong") return ToValue(RestoreFromSettings<std::uint64_t>(key));
  if (type == "float") return ToValue(RestoreFromSettings<float>(key));
  if (type == "double") return ToValue(RestoreFromSettings<double>(key));
  if (type == "char") return ToValue(RestoreFromSettings<char32_t>(key));
  // Optional, so that an absent text can be told from an empty one.
  if (type == "string") return ToValue(RestoreFromSettings<std::optional<std::string>>(key));
  throw PlayerCache::UnsupportedType(type);
}

template <LogLevel Level>
Value LogEach(const Values& values) {
  for (const Value& value : values) Log::detail::Lines(Level, value.ToString());
  return {};
}

// The first value on a line, and the others together on the next.
template <LogLevel Level>
Value LogWithExtras(const Values& values) {
  std::string extras;
  // For the values 1, 2 and 3 the first line is "1" and the second "2, 3". The separator starts at
  // index 2, so the extras never begin with a comma.
  for (std::size_t i = 1; i < values.size(); ++i) extras += (i > 1 ? ", " : "") + values[i].ToString();
  LogEach<Level>({detail::ReceiverOf(values)});
  // With a single value there are no extras, and the check keeps a blank line out of the log.
  return values.size() > 1 ? LogEach<Level>({extras}) : Value();
}

template <class T>
void BindFiveNumbers(HostApi& api, std::string_view name) {
  using Five = FiveNumbers<T>;
  using Part = std::optional<T>;
  // defaultVal is returned by value, so a script that changes the fields of what it reads leaves
  // the host's default alone.
  Class<Five>(api, name)
      .Constructor([](Part a, Part b, Part c, Part d, Part e) {
        // An absent part counts as 0: the parts 1, null, 3, null and null give {1, 0, 3, 0, 0}.
        return Five{a.value_or(0), b.value_or(0), c.value_or(0), d.value_or(0), e.value_or(0)};
      })
      .Field("a", &Five::a)
      .Field("b", &Five::b)
      .Field("c", &Five::c)
      .Field("d", &Five::d)
      .Field("e", &Five::e)
      .Property("defaultVal", [] { return Five::defaultVal; })
      .Function("Equals", [](const Five& x, const Five& y) { return x == y; });
}

void BindDevice(HostApi& api) {
  // The names must stand in the order of the C++ enumerators: Low is 0, Mid 1 and High 2. A
  // swapped pair would still bind, and give scripts the wrong level.
  Enumeration<DevicePerformanceLevel>(api, "DevicePerformanceLevel", "Low Mid High");
  Binding(api, "DevicePerformanceUtil")
      .Function("GetDevicePerformanceLevel", &DevicePerformanceUtil::GetDevicePerformanceLevel);
  Enumeration<VerifyResultType>(api, "VerifyResultType", "LoginSuccess UserSuccess GameSuccess Fail");
  Class<RoleInfo>(api, "RoleInfo")
      .Constructor(&New<RoleInfo>)
      .Field("ServerID", &RoleInfo::ServerID)
      .Field("RoleID", &RoleInfo::RoleID)
      .Field("SdkUID", &RoleInfo::SdkUID)
      .Field("ChannelID", &RoleInfo::ChannelID);
  Class<AndroidDelegate, engine::Component>(api, "AndroidDelegate")
      .MadeByHost()
      .Function("Instance", &AndroidDelegate::Instance)
      .Function("Login", &AndroidDelegate::Login)
      .Function("LoginOneButton", &AndroidDelegate::LoginOneButton)
      .Function("LoginByRole", &AndroidDelegate::LoginByRole)
      .Function("SelectRole", &AndroidDelegate::SelectRole)
      .Function("NameVerify", &AndroidDelegate::NameVerify);
}

}  // namespace

void BindFoundation(HostApi& api) {
  BindTimers(api);
  BindEventBus(api);
  BindDevice(api);
  // One template makes two script types, whole numbers as Vector and floats as VectorDot, and each
  // has an Equals for its own kind.
  BindFiveNumbers<std::int32_t>(api, "Vector");
  BindFiveNumbers<float>(api, "VectorDot");
  // Storing and restoring go through the adapters above, because the type of a script's value is
  // known only when it calls.
  Binding(api, "PlayerCache")
      .Function("HasKey", &PlayerCache::HasKey)
      .Function("RemoveKey", &PlayerCache::RemoveKey)
      .Function("StoreInSettings", &Store)
      .Function("RestoreFromSettings", &Restore);
  // Debug and Debugs both write at Info level. The singular names group the extras on one line,
  // and the plural ones log value by value. show is reached by reference, so scripts see its
  // current state.
  Binding(api, "Log")
      .Static<Log::show>("show")
      .Variadic("Debug", &LogWithExtras<LogLevel::Info>)
      .Variadic("Warning", &LogWithExtras<LogLevel::Warning>)
      .Variadic("Error", &LogWithExtras<LogLevel::Error>)
      .Variadic("Debugs", &LogEach<LogLevel::Info>)
      .Variadic("Warnings", &LogEach<LogLevel::Warning>)
      .Variadic("Errors", &LogEach<LogLevel::Error>);
  using Draw = WeightUtil<Value>;
  // The draw holds script values, so one instantiation serves whatever kind of item a script puts
  // in.
  Class<Draw>(api, "WeightUtil")
      .Constructor(&New<Draw>)
      .Function("SetVal", &Draw::SetVal)
      .Function("GetOne", &Draw::GetOne)
      .Function("Pop", &Draw::Pop)
      .Function("CanPop", &Draw::CanPop)
      .Function("TotalWeight", &Draw::TotalWeight);
}

}  // namespace ScriptBridge
