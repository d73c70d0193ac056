#pragma once

#include <functional>

#include "engine/tween/tween.h"
#include "engine/ui/image.h"

// Fades the image on its node, which covers the screen, over two seconds.
class FadeHelper final : public engine::Component {
 public:
  // The one that was created last.
  static inline engine::Ref<FadeHelper> instance;
  static engine::Ref<FadeHelper> GetInstance() { return instance; }

  // To clear, and then the node is hidden; and the node is shown, then to opaque.
  void FadeOut(engine::Owner owner, std::function<void()> action = {});
  void FadeIn(engine::Owner owner, std::function<void()> action = {});

 private:
  void OnCreate() override;

  engine::Tween& FadeTo(float alpha) const;
};
