#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "foundation/task_helper.h"

class TipsManager;

// One popup window. It shows one popup at a time, over everything else, and returns to its manager's pool when that
// ends. The actions of a box are dropped with their owner; the box itself stays until the player closes it.
class TipsNode final : public engine::Component {
 public:
  using Action = std::function<void()>;
  using InputAction = std::function<bool(const std::string&)>;

  // Stands for one mask or loading popup. It may be kept for any time: once that popup has ended, EndMask does nothing,
  // whatever the window shows by then.
  class Handle {
   public:
    Handle() = default;

    void EndMask() const;

   private:
    friend class TipsNode;

    explicit Handle(TipsNode& window) : _window(window), _popup(window._popup) {}

    engine::Ref<TipsNode> _window;
    std::uint64_t _popup = 0;
  };

  // Both block all input, for the whole seconds of `endTime` at most. A mask stays invisible; a loading popup shows its
  // indicator after half a second.
  Handle Mask(float endTime);
  Handle Loading(std::string_view text, float endTime);

  // A box closes before its action runs. With `maskClose`, a tap beside the box counts as one on its button.
  void Alert(engine::Owner owner, std::string_view text, Action action, bool maskClose);
  void Confirm(engine::Owner owner, std::string_view text, Action confirm, Action cancel);

  // The field is ready for typing, and both functions receive what was typed. The box stays open while `confirm`
  // answers false.
  void InputWindows(engine::Owner owner, std::string_view text, std::string_view placeholder, InputAction confirm,
                    InputAction cancel);

  // Ends whatever the window shows.
  void CloseTips();

  void SetManager(TipsManager& manager) { _manager = &manager; }

 private:
  enum class Buttons { Confirm, YesAndNo };

  void Reset(bool isLoading);
  void OpenBox(std::string_view text, Buttons buttons);
  Action CloseThen(engine::Owner owner, Action action);
  void EndPopup();

  TipsManager* _manager = nullptr;
  TaskHelper::GameTaskCell _openLoadingTask;
  TaskHelper::GameTaskCell _closeTipsTask;
  std::uint64_t _popup = 0;  // Changes whenever a popup begins or ends.
};
