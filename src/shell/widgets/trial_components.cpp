/*
 * Small scene components that log, play a skill's frames or fill a scrolling list as soon as their
 * node starts up. They share no state and take their settings from the constants below.
 */
#include "shell/widgets/trial_components.h"

#include <fmt/core.h>

#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "foundation/utils/tweens.h"
#include "shell/ui/src_animator.h"
#include "shell/widgets/infinity_scroll_view.h"

namespace {

// At this rate a clip of 10 frames lasts half a second.
constexpr int kFramesPerSecond = 20;

constexpr int kNumberCount = 33;
constexpr float kItemGap = 10;
constexpr float kScrollSeconds = 0.1f;

void LogContact(std::string_view phase, const engine::Collision& collision) {
  // Without another collider the phase is logged alone.
  engine::LogError(fmt::format("{}{}", phase, collision.other ? collision.other->GetNode().Path() : ""));
}

// Searches depth first: the node itself, then the whole subtree of one child before the next.
// Gives null when there is no label.
engine::Text* FindLabel(const engine::Node& node) {
  if (engine::Text* label = node.Find<engine::Text>()) return label;
  for (const engine::Node& child : node.Children()) {
    if (engine::Text* label = FindLabel(child)) return label;
  }
  return nullptr;
}

}  // namespace

void Test::OnStart() { engine::LogError("123"); }

void TestAnim::OnCreate() {
  auto frames = ResourcesLoader::LoadAll<engine::Sprite>("Animation_p/Skill/追魂刺/", true, true);
  GetNode().Get<SrcAnimator>().SetClips(std::make_shared<decltype(frames)>(std::move(frames)), kFramesPerSecond, true);
}

void TestClioder::OnCollisionBegin(const engine::Collision& collision) { LogContact("enter", collision); }
void TestClioder::OnCollisionStay(const engine::Collision& collision) { LogContact("stay", collision); }
void TestClioder::OnCollisionEnd(const engine::Collision&) { engine::LogError("leave"); }

void TestScroll::OnStart() {
  auto& list = GetNode().Get<InfinityScrollView>();
  list.itemGap = kItemGap;
  list.OnFill.Replace(this, [](const engine::Node& cell, int item) {
    // Items count from 0 and labels from 1, so item 0 shows 1 and item 32, the last, shows 33.
    if (engine::Text* label = FindLabel(cell)) label->SetText(std::to_string(item + 1));
  });
  list.Setup(kNumberCount);
  list.InternalReload();
  UtilsExtend::ScrollToY(GetNode().Get<engine::ScrollView>(), 1, kScrollSeconds);
}
