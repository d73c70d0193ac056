/*
 * Checks a global table of listeners, reached by an enum value or by its name: their order,
 * duplicates, changes made during a dispatch, and failures. Each listener adds its letter to
 * "heard", and Raise returns and clears that, so a string shows who was called and in what order.
 */
#include "foundation/event_manager.h"

#include "support/engine_test.h"

namespace {

using engine::Forever;
using EventManager::EType;

class EventManagerTest : public test::EngineTest {
 protected:
  // Made anew on each call, and equal for the same letter.
  EventListener Says(char letter) {
    // The address of an element is the listener's identity. The array is static, so the same
    // letter gives the same address on each call, and Remove can match a listener made anew.
    // Letters have to be below 128.
    static constexpr char kIdentities[128] = {};
    return {Forever(), [this, letter] { heard += letter; }, {&kIdentities[static_cast<int>(letter)]}};
  }

  std::string Raise(const auto& event) {
    EventManager::Invoke(event);
    return std::exchange(heard, "");
  }

  std::string heard;
};

TEST_F(EventManagerTest, KeepsListenersInOrderAndOnceUnderEitherName) {
  for (const char letter : {'a', 'b', 'a'}) EventManager::Add(EType::LevelUp, Says(letter));
  EventManager::Add("LevelUp", Says('c'));
  EventManager::Add("other", Says('x'));
  EXPECT_EQ(Raise("LevelUp"), "abc");

  EventManager::Remove("LevelUp", Says('b'));
  EXPECT_EQ(Raise(EType::LevelUp), "ac");
  // With true, the new listener replaces those already there.
  EventManager::Add(EType::LevelUp, Says('d'), true);
  EXPECT_EQ(Raise(EType::LevelUp), "d");
  EventManager::Clear(EType::LevelUp);
  EXPECT_EQ(Raise(EType::LevelUp), "");
  EXPECT_EQ(Raise("other"), "x");
  EXPECT_EQ(log.Count("init event manager"), 1);
}

TEST_F(EventManagerTest, ChangesDuringADispatchCountFromTheNext) {
  const auto once = [this](const EventListener& self) {
    heard += 's';
    EventManager::Remove("e", self);
    EventManager::Remove("e", Says('a'));
    EventManager::Add("e", Says('n'));
  };
  EventManager::Add("e", {Forever(), once});
  EventManager::Add("e", {Forever(), once});
  EventManager::Add("e", Says('a'));
  // Both "once" listeners run, as without a given identity they count as different. The removed
  // "a" is still called in this round; the added "n" waits for the next and is kept once.
  EXPECT_EQ(Raise("e"), "ssa");
  EXPECT_EQ(Raise("e"), "n");
}

TEST_F(EventManagerTest, FailuresReachTheCallerAndListenersEndWithTheirOwner) {
  auto owner = std::make_unique<engine::Object>();
  EventManager::Add("e", {*owner, [] { throw std::runtime_error("broken"); }});
  EventManager::Add("e", Says('a'));
  EXPECT_THROW(Raise("e"), std::runtime_error);
  owner.reset();
  // A single "a" shows that the exception ended the earlier dispatch before "a" was called;
  // otherwise "heard" would still hold one from then.
  EXPECT_EQ(Raise("e"), "a");

  // A value without a name is looked up by its number as text, so it throws until something is
  // added under "12".
  EXPECT_THROW(Raise(EType{12}), std::out_of_range);
  EventManager::Add("12", Says('z'));
  EXPECT_EQ(Raise(EType{12}), "z");
}

}  // namespace
