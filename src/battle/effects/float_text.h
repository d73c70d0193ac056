#pragma once

#include <vector>

#include "engine/tween/ease.h"
#include "engine/ui/image.h"

// Shows a number or a state word, built from sprites, at a world position, and lets it rise until it is gone. It is
// offered to scripts, as the template "FloatText"; the run's own damage numbers are the enemies' labels. Its children
// are the patterns: "numberList" for a whole number, "fuhao" for a sign, "img" for a digit and "textSize" for a word.
class FloatText final : public engine::Component {
 public:
  static constexpr int kParalysis = 1;

  // The one that was created last. It stays across scenes.
  static inline engine::Ref<FloatText> instance;
  static engine::Ref<FloatText> GetInstance() { return instance; }

  // A damage of 0 is a miss, and a state without a word shows nothing. So does anything that lacks a pattern or a
  // digit.
  void NewDmgFloat(int dmg, bool critical, engine::Vec3 position);
  void NewCureFloat(int cure, engine::Vec3 position);
  void SetStateText(int state, engine::Vec3 position);

  // The value of a digit; -1 for any other character.
  static int GetIndex(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

  void Expose(engine::Fields& fields) override;

  // The digits 0 to 9 of healing, critical damage and plain damage; the minus and plus signs; and the two words.
  std::vector<engine::Ref<engine::Sprite>> increaseImg, criticalImg, descImg;
  engine::Ref<engine::Sprite> desc, incr;
  engine::Ref<engine::Sprite> miss, mabi;

  float rise = 100;  // In world units.

 private:
  using SpriteRef = engine::Ref<engine::Sprite>;

  void OnCreate() override;

  void Float(engine::Vec3 position, float seconds, engine::Ease ease, const std::function<void(engine::Node&)>& fill);
  void AddNumber(engine::Node& group, SpriteRef sign, const std::vector<SpriteRef>& digits, int number) const;
  void AddPart(engine::Node& group, std::string_view pattern, SpriteRef sprite) const;
};
