#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/coroutine.h"
#include "engine/scene/scene.h"

// Loads scenes for scene contents and scripts, and runs an action afterwards. Each load replaces the action of the one
// before, and the action's owner must outlast the old scene. Asynchronous loads need one loader in the scene, which
// stays from then on.
class SceneLoader final : public engine::Component {
 public:
  using Action = std::function<void()>;

  // The scene is replaced at the end of this frame, and the action runs in the next.
  static void LoadScene(engine::Owner owner, std::string name, Action action);
  static void LoadScene(engine::Owner owner, int buildIndex, Action action);

  // Tasks for the caller to start. The action runs 0.1 s after the load has finished.
  static engine::Coroutine LoadAsyncScene(engine::Owner owner, std::string name, Action action);
  static engine::Coroutine LoadAsyncScene(engine::Owner owner, int buildIndex, Action action);

  // The asynchronous load that is running, or null.
  static std::shared_ptr<const engine::SceneLoad> GetAsync();

  // Waits so many game seconds, then runs and forgets whichever action is remembered.
  static engine::Coroutine WaitTask(float seconds);

  // What was last asked for by name, and by index.
  static const std::string& CurLoadSceneName();
  static int CurLoadSceneLevel();

 private:
  void OnCreate() override { GetNode().KeepAcrossScenes(); }
  void Update(float seconds) override;
};
