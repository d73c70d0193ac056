/*
 * Builds a floating text from copies of the node's own child patterns and tweens it upward until
 * it is destroyed. The public calls differ in the time, the ease and the callback that fills the
 * group, and Float does the rest. The group is shown only once it is filled, so a failure halfway
 * leaves nothing on the screen.
 */
#include "battle/effects/float_text.h"

#include <string>

#include "engine/tween/motions.h"

namespace {

using engine::Ease;
using engine::Node;

constexpr float kNumberSeconds = 1.5f;
constexpr float kStateSeconds = 2;

constexpr std::string_view kGroupPattern = "numberList";
constexpr std::string_view kSignPattern = "fuhao";
constexpr std::string_view kDigitPattern = "img";
constexpr std::string_view kWordPattern = "textSize";

}  // namespace

void FloatText::NewDmgFloat(int dmg, bool critical, engine::Vec3 position) {
  Float(position, kNumberSeconds, Ease::OutQuad, [&](Node& group) {
    // Returning here leaves the word alone in the group, without a sign or the digit 0.
    if (dmg == 0) return AddPart(group, kWordPattern, miss);
    AddNumber(group, desc, critical ? criticalImg : descImg, dmg);
  });
}

void FloatText::NewCureFloat(int cure, engine::Vec3 position) {
  Float(position, kNumberSeconds, Ease::Linear, [&](Node& group) { AddNumber(group, incr, increaseImg, cure); });
}

void FloatText::SetStateText(int state, engine::Vec3 position) {
  Float(position, kStateSeconds, Ease::OutQuad, [&](Node& group) {
    // For any other state the group stays empty, rises unseen and is destroyed like the rest.
    if (state == kParalysis) AddPart(group, kWordPattern, mabi);
  });
}

void FloatText::Expose(engine::Fields& fields) {
  fields("increaseImg", increaseImg);
  fields("criticalImg", criticalImg);
  fields("descImg", descImg);
  fields("desc", desc);
  fields("incr", incr);
  fields("miss", miss);
  fields("mabi", mabi);
  fields("rise", rise);
}

void FloatText::OnCreate() {
  instance = this;
  GetNode().KeepAcrossScenes();
}

void FloatText::Float(engine::Vec3 position, float seconds, Ease ease, const std::function<void(Node&)>& fill) {
  // Still empty in the handler if the group's own pattern was missing, and then there is nothing
  // to destroy.
  engine::Ref<Node> group;
  try {
    group = Node::Instantiate(GetNode().Get(kGroupPattern), &GetNode());
    group->SetPosition(position);
    fill(*group);
  } catch (const std::exception& error) {
    // The error ends here, so the caller goes on without the text.
    engine::LogError(error.what());
    if (group) group->Destroy();
    return;
  }
  group->SetActive(true);
  engine::Move(*group, position + engine::Vec3(0, rise, 0), seconds).SetEase(ease).OnComplete(group, [group] {
    group->Destroy();
  });
}

void FloatText::AddNumber(Node& group, SpriteRef sign, const std::vector<SpriteRef>& digits, int number) const {
  AddPart(group, kSignPattern, sign);
  // 250 becomes the sprites 2, 5 and 0. The minus of a negative number has no digit value and is
  // passed over, as the sign is a part of its own. A list with too few sprites makes at() throw,
  // which Float catches.
  for (const char character : std::to_string(number)) {
    if (const int digit = GetIndex(character); digit >= 0) AddPart(group, kDigitPattern, digits.at(digit));
  }
}

void FloatText::AddPart(Node& group, std::string_view pattern, SpriteRef sprite) const {
  Node& part = Node::Instantiate(GetNode().Get(pattern), &group);
  part.Get<engine::Image>().sprite = sprite;
  part.SetActive(true);
}
