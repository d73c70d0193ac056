/*
 * Drives the game frame by frame: the clock moves on, messages and input come in, then fixed
 * steps, updates, coroutines, tweens and late callbacks run, and layout and drawing close the
 * frame. The order decides what each stage sees. Services outlive Stop and go only in the
 * destructor.
 */
#include "engine/loop/engine.h"

#include <algorithm>

#include "engine/assets/bundle.h"
#include "engine/components.h"
#include "engine/core/background_threads.h"
#include "engine/core/coroutine.h"
#include "engine/core/time.h"
#include "engine/draw/renderer.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ports/http.h"
#include "engine/ports/java_bridge.h"
#include "engine/scene/frame_callbacks.h"
#include "engine/scene/scene.h"
#include "engine/tween/tween.h"
#include "engine/widgets/layout.h"

namespace engine {

Engine::Engine(std::unique_ptr<Clock> clock) {
  _lastFrameAt = Provide<Clock>(std::move(clock)).RealSeconds();
  Provide<AssetSource>(std::make_unique<BundleAssets>());
  RegisterComponents(Service<ComponentRegistry>());
}

Engine::~Engine() {
  Stop();
  ReleaseServices();
}

// OnQuit runs while the scene is still whole. Coroutines stop last, which also catches those that
// quitting started.
void Engine::Stop() {
  Service<BackgroundThreads>().StopAll();
  TheScene().Broadcast(&Component::OnQuit);
  TheScene().Clear();
  Service<CoroutineRunner>().StopAll();
}

void Engine::RunFrame() {
  AdvanceTime();
  Service<Renderer>().BeginFrame();
  const float seconds = Time().delta;
  auto& callbacks = Service<FrameCallbacks>();
  auto& tasks = Service<CoroutineRunner>();

  if (auto* http = FindService<HttpClient>()) http->Pump();
  if (auto* java = FindService<JavaBridge>()) java->DeliverMessages();
  TheInput().BeginFrame();
  RunFixedSteps(seconds);
  callbacks.Run(FramePass::Update, seconds);
  tasks.Resume(CoroutinePhase::AfterUpdate);
  TheTweens().Advance(seconds);
  callbacks.Run(FramePass::Late, seconds);
  tasks.Resume(CoroutinePhase::EndOfFrame);
  TheScene().EndFrame();
  Layout::ApplyAll();
  Service<Renderer>().DrawFrame();
}

void Engine::AdvanceTime() {
  const double now = RealSeconds();
  const auto elapsed = static_cast<float>(now - std::exchange(_lastFrameAt, now));
  FrameTime& time = Time();
  ++time.frame;
  // A long frame is cut, not caught up: 0.5 real seconds at scale 2 give 0.1 * 2 = 0.2. With a
  // scale of zero or less, game time stands still.
  time.delta = std::min(elapsed, kLongestFrameSeconds) * (time.scale > 0 ? std::min(time.scale, kFastestScale) : 0);
  time.seconds += time.delta;
}

void Engine::RunFixedSteps(float seconds) {
  // The remainder carries over: a delta of 0.05 runs two steps and leaves about 0.01 for the next
  // frame.
  for (_unsteppedSeconds += seconds; _unsteppedSeconds >= kFixedStepSeconds; _unsteppedSeconds -= kFixedStepSeconds) {
    // Callbacks go first, so the step tests colliders where these have just moved them.
    Service<FrameCallbacks>().Run(FramePass::Fixed, kFixedStepSeconds);
    Service<Physics>().Step();
  }
}

}  // namespace engine
