#pragma once

#include <functional>
#include <string_view>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/widgets/scrollbar.h"

// Drives the scrollbar on its node as a progress bar, with a line of text in the child "value".
class ProgressBarInvoker final : public engine::Component {
 public:
  void SetSize(float size);
  void SetLine(std::string_view line);

  // Shows the line and takes the bar to that size in `delta` seconds; at once, and without a tween, for 0. A later call
  // stops the bar where it is, but `end` still runs at its time.
  engine::Ref<engine::Tween> Show(engine::Owner owner, std::string_view line, float size, float delta,
                                  std::function<void()> end = {});

 private:
  void OnStart() override { Init(); }

  void Init();

  engine::Ref<engine::Text> _valeOfText;
  engine::Ref<engine::Scrollbar> _barOfProgress;
  engine::Ref<engine::Tween> _lastAnimtion;
  bool _init = false;
};

// Holds the experience bar, the scrollbar of the child "Scrollbar", for scripts.
class ExpBarHelper final : public engine::Component {
 public:
  engine::Ref<engine::Scrollbar> bar;
  float oldCur = 0;
  float oldMax = 0;

 private:
  void OnCreate() override;
};
