/*
 * A set of helpers for panels: button binding, opening and closing motions, red dot and lock
 * marks, display texts, and ads with a daily limit. Marks are child nodes that are made once, then
 * found by name and switched on or off. A limited ad is checked against the log in the role data,
 * shown, counted there and then rewarded.
 */
#include "shell/ui/extend.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/draw/screen.h"
#include "engine/ui/image.h"
#include "gamedata/save/data_base.h"
#include "protocol/net/service_provider.h"
#include "shell/resources/resources_loader.h"
#include "shell/ui/button_binding.h"
#include "shell/ui/panel_animations.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/ui_manager.h"

namespace Extend {
namespace {

using engine::Node;
using engine::Ref;
using engine::Sprite;

// Indexed by the number of stars, 0 to 5. StarColor dereferences the parsed result unchecked, so
// each entry must be a hex colour that FromHex can read.
constexpr std::array kStarColors{"#FBFFFE", "#4EFF0D", "#00BDFF", "#BD12E0", "#EF0C2D", "#FFA300"};
constexpr std::array kSkillTypes{"普攻", "拳掌", "指爪", "脚踢", "轻功", "器械", "心法", "秘籍"};

// These names are how a mark is found again, so no other child of a marked node may use them.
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
  // The sprite matters only when the mark is made; later calls show the existing one unchanged.
  image.sprite = sprite ? sprite : ResourcesLoader::Load<Sprite>(usualSprite);
  return image;
}

// An ad with a daily limit. Its views are counted even when whoever asked for it is gone by then.
struct LimitedAd {
  // Null until the ad has been counted for the first time.
  Data::AdLog* FindLog() const {
    const auto& logs = DataBase::GetRoleData().AdLogDic;
    const auto found = logs.find(name);
    return found == logs.end() ? nullptr : found->second.get();
  }

  void ShowRemaining(int views) const { ExtentOfTips::Fly(fmt::format("{}剩余可用次数:{}", name, limit - views)); }

  // The day begins at the server's time. Should that request fail, the view is paid but not counted.
  void WatchFirstOfDay() const {
    // The ad is captured by value, since the LimitedAd in CreateAd is gone before the ad and the
    // server's answer are through. A new log replaces the old one, which sets the count back to 1.
    const auto beginDay = [ad = *this](std::int64_t serverSeconds) {
      const auto log = std::make_shared<Data::AdLog>();
      log->LastTime = serverSeconds;
      log->Count = 1;
      DataBase::GetRoleData().AdLogDic[ad.name] = log;
      ad.ShowRemaining(log->Count);
    };
    Watch([beginDay] { ServiceProvider::GetNowSec(UIManager::instance, beginDay, false); });
  }

  void WatchAgain() const {
    // With a limit of 3, a count of 2 still lets the ad run; it then becomes 3, 0 are left, and
    // the next try ends here.
    if (const Data::AdLog* log = FindLog(); log && log->Count >= limit) {
      return ExtentOfTips::Fly(fmt::format("当日观看{}已看完", name));
    }
    Watch([ad = *this] {
      // Looked up again, because the log may have been replaced while the ad was showing.
      if (Data::AdLog* log = ad.FindLog()) ad.ShowRemaining(++log->Count);
    });
  }

  void Watch(std::function<void()> count) const {
    // Counting does not depend on the asker, as the ad runs under the UIManager; `action` keeps
    // the asker as its own owner. On the first view of a day `count` only sends the request, so
    // the reward does not wait for the server.
    const auto reward = [count = std::move(count), action = action] {
      count();
      action();
    };
    UIManager::GetInstance().GetAd(UIManager::instance, reward, name);
  }

  std::string name;
  int limit = 0;
  engine::Callback<> action;
};

}  // namespace

void Btn(engine::Owner owner, engine::Node& node, std::function<void()> action, bool needAnimation) {
  using Style = ButtonBinding::Style;
  node.GetOrAdd<ButtonBinding>().Bind(owner, std::move(action), needAnimation ? Style::Punched : Style::Immediate);
}

void UIAnimation_Move(engine::Owner owner, Node& node, float seconds, bool fade, std::function<void()> onEnd) {
  PanelAnimations::Slide(owner, node, PanelAnimations::RestingPlace(node), {0, engine::Screen::Height()}, fade, seconds,
                         engine::Ease::InOutExpo, std::move(onEnd));
}

void UIAnimation_Rotate(engine::Owner owner, Node& node, float seconds, bool fade, std::function<void()> onEnd) {
  // At 90 degrees about y a flat panel shows only its edge. `fade` swaps the two ends of the turn.
  const engine::Quat edgeOn = engine::FromEuler({0, 90, 0});
  PanelAnimations::Turn(owner, node, fade ? engine::kNoRotation : edgeOn, fade ? edgeOn : engine::kNoRotation, seconds,
                        engine::Ease::InOutExpo, std::move(onEnd));
}

void SetOnRedDot(Node& parent, Ref<Sprite> sprite) {
  // An inactive parent is left alone: no dot is made, and an existing one is not switched on.
  if (!parent.IsActiveSelf() || ShowMark(parent, kRedDotName, true)) return;
  const engine::Vec2 corner = parent.GetRect().Size() / 2.f;
  const engine::Image& dot = MakeMark(parent, kRedDotName, sprite, "etc_p/red");
  dot.GetRect().SetSize(engine::Vec2(kRedDotSize));
  // The inset is 32 * 3 / 5 = 19.2, so on a parent of 100 by 100 the dot is placed at (30.8,
  // 30.8).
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

// `at` throws for a number outside the table, whereas SkillTypeText answers with a fallback text.
std::string_view StarColorText(int stars) { return kStarColors.at(stars); }

std::string_view SkillTypeText(int skillType) {
  return skillType >= 0 && skillType < std::ssize(kSkillTypes) ? kSkillTypes[skillType] : "无效";
}

// Rounds down, not to the nearest: 1.29 gives "1.2", and -1.21 gives "-1.3".
std::string CaptureOne(float value) { return fmt::format("{:.1f}", std::floor(value * 10) * 0.1); }

Node& ClearCloneName(Node& node) {
  constexpr std::string_view kSuffix = "(Clone)";
  // `at` stays where the suffix was cut out, so "A(Clone)(Clone)" becomes "A".
  for (std::size_t at = 0; (at = node.name.find(kSuffix, at)) != std::string::npos;)
    node.name.erase(at, kSuffix.size());
  return node;
}

std::string Path(const engine::Component& component) {
  std::string path;
  // Runs from the node up to the root, so the names come innermost first, each followed by a
  // slash.
  for (const Node* node = &component.GetNode(); node; node = node->Parent()) path += node->name + '/';
  return path;
}

void CreateAd(engine::Owner owner, std::string adName, int limitCount, std::function<void()> action) {
  // A limit of 0 or less means no limit: nothing is logged or counted.
  if (limitCount <= 0) return UIManager::GetInstance().GetAd(owner, std::move(action), std::move(adName));

  const LimitedAd ad{std::move(adName), limitCount, {owner, std::move(action)}};
  const Data::AdLog* log = ad.FindLog();
  if (!log) return ad.WatchFirstOfDay();
  // LastTime is set only by the first view of a day. 0 days since then continues that day's count;
  // any other answer starts a new one.
  ServiceProvider::GetFormTodayCount(owner, log->LastTime,
                                     [ad](int days) { days == 0 ? ad.WatchAgain() : ad.WatchFirstOfDay(); });
}

}  // namespace Extend
