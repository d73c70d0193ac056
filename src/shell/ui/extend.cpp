#include "shell/ui/extend.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/ui/image.h"
#include "shell/resources/resources_loader.h"

namespace Extend {
namespace {

using engine::Node;
using engine::Ref;
using engine::Sprite;

constexpr std::array kStarColors{"#FBFFFE", "#4EFF0D", "#00BDFF", "#BD12E0", "#EF0C2D", "#FFA300"};
constexpr std::array kSkillTypes{"普攻", "拳掌", "指爪", "脚踢", "轻功", "器械", "心法", "秘籍"};

constexpr std::string_view kRedDotName = "red dot of this parent";
constexpr std::string_view kLockName = "locked Mark of parent";
constexpr float kRedDotSize = 32;
constexpr float kRedDotInset = kRedDotSize * 3 / 5;

// False when the parent has no such mark.
bool ShowMark(const Node& parent, std::string_view name, bool shown) {
  Node* mark = parent.Find(name);
  if (mark) mark->SetActive(shown);
  return mark != nullptr;
}

engine::Image& MakeMark(Node& parent, std::string_view name, Ref<Sprite> sprite, std::string_view usualSprite) {
  auto& image = Node::Create(std::string(name), &parent).Add<engine::Image>();
  image.sprite = sprite ? sprite : ResourcesLoader::Load<Sprite>(usualSprite);
  return image;
}

}  // namespace

void SetOnRedDot(Node& parent, Ref<Sprite> sprite) {
  if (!parent.IsActiveSelf() || ShowMark(parent, kRedDotName, true)) return;
  const engine::Vec2 corner = parent.GetRect().Size() / 2.f;
  const engine::Image& dot = MakeMark(parent, kRedDotName, sprite, "etc_p/red");
  dot.GetRect().SetSize(engine::Vec2(kRedDotSize));
  dot.GetNode().SetLocalPosition({corner - kRedDotInset, 0});
}

void SetRedDotOff(Node& parent) { ShowMark(parent, kRedDotName, false); }

void SetOnLock(Node& parent, Ref<Sprite> sprite) {
  if (ShowMark(parent, kLockName, true)) return;
  engine::Image& lock = MakeMark(parent, kLockName, sprite, "etc_p/locked");
  lock.SetNativeSize();
  lock.GetNode().SetLocalPosition({0, 0, 0});
}

void SetLockOff(Node& parent) { ShowMark(parent, kLockName, false); }

engine::Color StarColor(int stars) { return *engine::Color::FromHex(StarColorText(stars)); }

std::string_view StarColorText(int stars) { return kStarColors.at(stars); }

std::string_view SkillTypeText(int skillType) {
  return skillType >= 0 && skillType < std::ssize(kSkillTypes) ? kSkillTypes[skillType] : "无效";
}

std::string CaptureOne(float value) { return fmt::format("{:.1f}", std::floor(value * 10) * 0.1); }

Node& ClearCloneName(Node& node) {
  constexpr std::string_view kSuffix = "(Clone)";
  for (std::size_t at = 0; (at = node.name.find(kSuffix, at)) != std::string::npos;)
    node.name.erase(at, kSuffix.size());
  return node;
}

std::string Path(const engine::Component& component) {
  std::string path;
  for (const Node* node = &component.GetNode(); node; node = node->Parent()) path += node->name + '/';
  return path;
}

}  // namespace Extend
