#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/asset.h"
#include "engine/scene/node.h"
#include "foundation/extend.h"  // Coefficient, SplitAttribute, Add and Each.

// Extend, the helpers of the screens: buttons, panel animations, marks, names for stars and skills, and the ad with a
// daily limit, all defined in extend.cpp. Its share that needs no scene is in foundation/extend.h, which this includes,
// so that the game data, which the shell builds on, can use it too. RegisterErrorMsg, which only scripts use, is in
// reconnect_dialogs.h.
namespace Extend {

// Makes the node a button with this one action, which runs after a click sound and, with `needAnimation`, a short punch
// that ends at the node's own scale. An empty action disables the button.
void Btn(engine::Owner owner, engine::Node& node, std::function<void()> action, bool needAnimation = true);
inline constexpr auto& AddBtnEvent = Btn;
inline constexpr auto& ButtonEvent = Btn;

// Both block input while they play. A panel slides in from above or, with `fade`, out below, and then stands where it
// stood before its first slide. It turns in from edge-on or, with `fade`, away.
void UIAnimation_Move(engine::Owner owner, engine::Node& node, float seconds, bool fade,
                      std::function<void()> onEnd = {});
void UIAnimation_Rotate(engine::Owner owner, engine::Node& node, float seconds, bool fade,
                        std::function<void()> onEnd = {});

// A red dot in the parent's upper right corner, unless the parent is switched off; a padlock at its centre. Each is
// made once, with the sprite or else the usual one, and from then on only shown and hidden.
void SetOnRedDot(engine::Node& parent, engine::Ref<engine::Sprite> sprite = nullptr);
void SetRedDotOff(engine::Node& parent);
void SetOnLock(engine::Node& parent, engine::Ref<engine::Sprite> sprite = nullptr);
void SetLockOff(engine::Node& parent);

// The colour of 0 to 5 stars, the text as "#RRGGBB". Any other count throws std::out_of_range.
engine::Color StarColor(int stars);
std::string_view StarColorText(int stars);

std::string_view SkillTypeText(int skillType);

// The value cut, not rounded, to one decimal.
std::string CaptureOne(float value);

// Takes every "(Clone)" out of the node's name.
engine::Node& ClearCloneName(engine::Node& node);

// The names from the component's node up to the root, each followed by "/".
std::string Path(const engine::Component& component);

// Runs the action for a watched ad, at most `limitCount` times a day by the game server's calendar; 0 or less is no
// limit. The views are counted in the save, under the ad's name.
void CreateAd(engine::Owner owner, std::string adName, int limitCount, std::function<void()> action);

}  // namespace Extend
