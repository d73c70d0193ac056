/*
 * Both fades share one linear tween of the image's alpha; the node is made active before it fades
 * in, and inactive once it is clear.
 */
#include "shell/widgets/fade_helper.h"

#include "engine/core/callback.h"
#include "engine/tween/motions.h"

namespace {

constexpr float kFadeSeconds = 2;

}  // namespace

void FadeHelper::FadeOut(engine::Owner owner, std::function<void()> action) {
  FadeTo(0).OnComplete(this, [this, then = engine::Callback<>(owner, std::move(action))] {
    // Hidden before the action runs, so that an action which calls FadeIn is not undone.
    GetNode().SetActive(false);
    then();
  });
}

void FadeHelper::FadeIn(engine::Owner owner, std::function<void()> action) {
  GetNode().SetActive(true);
  FadeTo(1).OnComplete(owner, std::move(action));
}

void FadeHelper::OnCreate() { instance = this; }

engine::Tween& FadeHelper::FadeTo(float alpha) const {
  return engine::Fade(GetNode().Get<engine::Image>(), alpha, kFadeSeconds).SetEase(engine::Ease::Linear);
}
