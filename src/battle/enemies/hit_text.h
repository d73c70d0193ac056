#pragma once

#include <string_view>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// A damage number that jumps out of an enemy, sinks, fades and goes back to the pool, all in a second.
class HitText final : public engine::Component {
 public:
  // More numbers than this at once could not be read, and are not shown.
  static constexpr int kMostShown = 128;

  static void Show(std::string_view line, engine::Node& parent, engine::Node& recycleTf);

  // Ends the flight early.
  void ReturnToPool();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Fly(std::string_view line);

  engine::Ref<engine::Node> _recycleTf;
  engine::Ref<engine::Tween> _flight;
  engine::Ref<engine::Tween> _shake;
};
