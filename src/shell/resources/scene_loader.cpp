/*
 * Loads scenes in two ways that share one state: the last requested scene, its action and a
 * running count of loads. LoadAtOnce starts the load directly, and RunActionAfter waits for it and
 * runs the action. LoadLater waits for the end of the frame and publishes its load in async; the
 * Update of a SceneLoader sees it finish and starts WaitTask, which runs the action.
 */
#include "shell/resources/scene_loader.h"

#include "engine/core/callback.h"

namespace {

constexpr float kSettleSeconds = 0.1f;

struct State {
  // Name and index are kept apart: a load by index leaves the last name as it was, and the other
  // way round.
  void Remember(const std::string& name) { curLoadSceneName = name; }
  void Remember(int buildIndex) { curLoadSceneLevel = buildIndex; }

  // Makes this the last load, and returns its number.
  int Begin(const auto& scene, engine::Callback<> action) {
    Remember(scene);
    curAction = std::move(action);
    return ++loads;
  }

  std::string curLoadSceneName;
  int curLoadSceneLevel = 0;
  engine::Callback<> curAction;
  std::shared_ptr<const engine::SceneLoad> async;
  int loads = 0;
};

State& TheState() { return engine::Service<State>(); }

engine::Coroutine RunActionAfter(std::shared_ptr<const engine::SceneLoad> load, int number) {
  while (!load->isDone) co_await engine::NextFrame();
  // If loads 1 and 2 follow each other quickly, the first finds the count at 2 and leaves the
  // action, which now belongs to the second, alone.
  if (TheState().loads == number) TheState().curAction.CallOnce();
}

void LoadAtOnce(const auto& scene, engine::Callback<> action) {
  const auto load = engine::TheScene().Load(scene);
  engine::StartCoroutine(engine::Forever(), RunActionAfter(load, TheState().Begin(scene, std::move(action))));
}

// The scene is taken by value, because the coroutine outlives the call that made it and a
// reference could dangle.
template <class NameOrIndex>
engine::Coroutine LoadLater(NameOrIndex scene, engine::Callback<> action) {
  TheState().Begin(scene, std::move(action));
  co_await engine::EndOfFrame();
  const auto load = TheState().async = engine::TheScene().Load(scene);
  while (!load->isDone) co_await engine::NextFrame();
}

}  // namespace

void SceneLoader::LoadScene(engine::Owner owner, std::string name, Action action) {
  LoadAtOnce(name, {owner, std::move(action)});
}

void SceneLoader::LoadScene(engine::Owner owner, int buildIndex, Action action) {
  LoadAtOnce(buildIndex, {owner, std::move(action)});
}

engine::Coroutine SceneLoader::LoadAsyncScene(engine::Owner owner, std::string name, Action action) {
  return LoadLater(std::move(name), {owner, std::move(action)});
}

engine::Coroutine SceneLoader::LoadAsyncScene(engine::Owner owner, int buildIndex, Action action) {
  return LoadLater(buildIndex, {owner, std::move(action)});
}

std::shared_ptr<const engine::SceneLoad> SceneLoader::GetAsync() { return TheState().async; }

engine::Coroutine SceneLoader::WaitTask(float seconds) {
  co_await engine::Seconds(seconds);
  TheState().curAction.CallOnce();
}

const std::string& SceneLoader::CurLoadSceneName() { return TheState().curLoadSceneName; }

int SceneLoader::CurLoadSceneLevel() { return TheState().curLoadSceneLevel; }

void SceneLoader::Update(float) {
  auto& async = TheState().async;
  if (!async || async->progress < 1) return;
  // Cleared before the wait starts, so that the next update does not start a second wait for the
  // same load.
  async = nullptr;
  engine::StartCoroutine(this, WaitTask(kSettleSeconds));
}
