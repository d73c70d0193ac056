/*
 * Keeps one scene node alive to host the coroutines that scripts start. Attach has to run first:
 * it puts the component into a State service, from which the two coroutine calls fetch it or
 * throw.
 */
#include "hotupdate/update/updateable.h"

#include "engine/scene/scene.h"
#include "hotupdate/script/runtime/errors.h"

namespace ScriptBridge {
namespace {

constexpr const char* kName = "Updateable";

struct State {
  engine::Ref<Updateable> mSingleton;
};

Updateable& RequireRunner() {
  Updateable* runner = engine::Service<State>().mSingleton.get();
  if (!runner) throw TypeInitializationError(kName);
  return *runner;
}

}  // namespace

void Updateable::Attach() {
  // The old node goes at once, before its namesake is made, so that Find does not have two to
  // choose from.
  if (engine::Node* previous = engine::TheScene().Find(kName)) previous->DestroyNow();
  engine::Node& node = engine::Node::Create(kName);
  engine::Service<State>().mSingleton = node.Add<Updateable>();
  node.KeepAcrossScenes();
}

engine::Ref<engine::RunningCoroutine> Updateable::RunCoroutine(engine::Coroutine task) {
  return engine::StartCoroutine(RequireRunner(), std::move(task));
}

void Updateable::CloseCoroutine(engine::Ref<engine::RunningCoroutine> task) {
  RequireRunner();
  if (task) task->Stop();
}

}  // namespace ScriptBridge
