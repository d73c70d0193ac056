#pragma once

#include "engine/scene/component.h"

// Components for trying things out in a scene of their own. Nothing in the game depends on them.

// Logs a number when it first runs.
class Test final : public engine::Component {
  void OnStart() override;
};

// Loops one skill's frames on its node's SrcAnimator.
class TestAnim final : public engine::Component {
  void OnCreate() override;
};

// Logs the collisions of its node.
class TestClioder final : public engine::Component {
 public:
  void OnCollisionBegin(const engine::Collision& collision) override;
  void OnCollisionStay(const engine::Collision& collision) override;
  void OnCollisionEnd(const engine::Collision& collision) override;
};

// Fills its node's InfinityScrollView with numbers, and scrolls to the bottom.
class TestScroll final : public engine::Component {
  void OnStart() override;
};
