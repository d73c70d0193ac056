#pragma once

#include "engine/core/coroutine.h"
#include "engine/scene/component.h"

namespace ScriptBridge {

// The object on which scripts run their tasks. It outlives every scene.
class Updateable final : public engine::Component {
 public:
  // Makes the runner anew, which stops the tasks of the one before.
  static void Attach();

  // Without a runner, both throw TypeInitializationError.
  static engine::Ref<engine::RunningCoroutine> RunCoroutine(engine::Coroutine task);
  static void CloseCoroutine(engine::Ref<engine::RunningCoroutine> task);
};

}  // namespace ScriptBridge
