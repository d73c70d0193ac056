/*
 * Serves the parts of a run with pooled nodes, sprite effects and timers. Both kinds of timer are
 * made by UIManager and then entered in GlobalConfig::TaskCells, the shared list of the run's
 * tasks.
 */
#include "battle/arena.h"

#include <fmt/core.h>

#include "shell/resources/resource_manager.h"
#include "shell/ui/src_animator.h"
#include "shell/ui/ui_manager.h"

namespace Arena {

engine::Node& Take(std::string_view address, engine::Node& parent, engine::Vec3 scale) {
  engine::Node* node = ResourceManager::GetTransform(address);
  if (!node) throw engine::MissingObject(fmt::format("there is no template \"{}\"", address));
  node->SetParent(&parent);
  // Local values count from the parent, so they are set after it. A pooled node may still carry
  // those of its last use.
  node->SetLocalPosition({0, 0, 0});
  node->SetLocalRotation(engine::kNoRotation);
  node->SetLocalScale(scale);
  return *node;
}

SrcAnimator& Play(engine::Node& node, const SpriteList& frames, bool loop) {
  constexpr int kPlaysPerSecond = 2;
  const int count = frames ? static_cast<int>(frames->size()) : 0;
  // The rate grows with the number of frames: 8 frames play at 16 a second, 20 at 40. A null list
  // counts as 0 frames.
  return node.GetOrAdd<SrcAnimator>().SetClips(frames, kPlaysPerSecond * count, loop);
}

namespace {

// The list keeps only what is still to come, or it would grow with every run.
void KeepRunTask(TaskHelper::GameTaskCell cell) {
  std::erase_if(GlobalConfig::TaskCells, [](const auto& kept) { return !kept.IsScheduled(); });
  GlobalConfig::TaskCells.push_back(cell);
}

}  // namespace

void AddRunTask(engine::Owner owner, TaskHelper::Mills gap, TaskHelper::RoundAction call) {
  KeepRunTask(UIManager::NewRoundTask(owner, gap, std::move(call)));
}

void AddRunTimeout(engine::Owner owner, TaskHelper::Mills wait, TaskHelper::Action call) {
  KeepRunTask(UIManager::NewTask(owner, wait, std::move(call)));
}

}  // namespace Arena
