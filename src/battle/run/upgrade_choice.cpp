/*
 * Fills the level-up cards and reports the one picked. GenerateUploadSelect draws options into
 * _options and lays them out over the slots by index, and a tap looks its option up by that same
 * index. Covered slots lead to an ad instead, whose reward raises the number of open cards and
 * draws again.
 */
#include "battle/run/upgrade_choice.h"

#include <algorithm>

#include <fmt/core.h>

#include "battle/hero/player_info.h"
#include "battle/run_sprites.h"
#include "battle/weapons/skill_manager.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "gamedata/global_config.h"
#include "shell/ui/extend.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/utils.h"

using engine::Image;
using engine::Node;
using engine::Text;

namespace {

// Only turns the mark on; the caller must have hidden the one left by the draw before.
void Mark(const Node& slot, std::string_view sprite, std::string_view word) {
  slot.Get("Mark").SetActive(true);
  slot.Get<Image>("Mark").sprite = RunSprites::Combat(sprite);
  slot.Get<Text>("Mark/Label").SetText(word);
}

template <class Row>
void Describe(const Node& slot, const Row& row, RunSprites::Sprite icon) {
  slot.Get<Image>("Icon/Item").sprite = icon;
  slot.Get<Text>("Name").SetText(fmt::format("{}   \n<color=red>{}</color>", row.Name, row.About));
}

// The recommendation is drawn by lot, and gives way to the mark of something new.
void Offer(Node& slot, const UpgradeOption& option, bool isRecommended) {
  // The key replaces the name that the slot had in the template, so a card can be found by its
  // option.
  slot.name = option.Key();
  if (option.level == 1) {
    Mark(slot, "mark_blue", "新");
  } else if (isRecommended) {
    Mark(slot, "mark_red", "荐");
  }

  // The two kinds of option live in different tables, so categoryId means nothing without isBook.
  // The row is dereferenced at once: the draw must offer only levels that the tables have.
  if (option.isBook) {
    const auto& book = *SkillManager::GetMagicBookDetail(option.categoryId, option.level);
    Describe(slot, book, RunSprites::Book(book.Name));
  } else {
    const auto& weapon = *SkillManager::GetSkillDetail(option.categoryId, option.level);
    Describe(slot, weapon, RunSprites::Skill(weapon.Icon));
  }
}

}  // namespace

bool UpgradeChoice::GenerateUploadSelect(const PlayerInfo& hero) {
  // Remembered before the draw, since Reroll takes the hero from here.
  _playerInfo = hero;
  const OptionDraw draw =
      OptionDraw::RandomGoods(uploadSelectCount, hero.SkillDic(), hero.MagicBookDic(), GlobalConfig::Level->LevelId);
  _options = draw.options;
  const int count = static_cast<int>(_options.size());
  // Leaves before the slots are touched, so they keep their last look when nothing can be drawn.
  if (count == 0) return false;

  const int recommended = engine::Random::Range(0, count);
  for (int index = 0; index < _slots->ChildCount(); ++index) {
    Node& slot = _slots->Child(index);
    // The two limits differ: with 3 options drawn and 5 available, slots 0 to 2 show options, 3
    // and 4 show the cover that leads to the ad, and the rest are hidden.
    slot.SetActive(index < draw.available);
    // Offer never hides a mark, so without this a card would keep the one from its previous
    // option.
    slot.Get("Mark").SetActive(false);
    slot.Get("Disable").SetActive(index >= count);
    if (index < count) Offer(slot, _options[index], index == recommended);
    // A card that was shown and is drawn again is a new card, where it stands.
    slot.MarkShown();
  }
  return true;
}

void UpgradeChoice::OnCreate() {
  _slots = GetNode().Get("Select");
  for (std::size_t index = 0; Node & slot : _slots->Children()) {
    // The index is captured by value, because the loop goes on changing it.
    Extend::Btn(this, slot, [this, index] { Pick(index); });
    Utils::Btn(this, slot.Get("Disable"), [this] { UnlockForAVideo(); });
    ++index;
  }
}

void UpgradeChoice::Pick(std::size_t index) const {
  // Slots may outnumber the options, and a tap on one without an option is dropped here.
  if (index < _options.size()) onPick.Emit(_options[index]);
}

void UpgradeChoice::UnlockForAVideo() {
  const auto unlock = [this] {
    // Stops at the number of slots, since there is no card to open beyond them. The redraw then
    // replaces the cards already open as well.
    uploadSelectCount = std::min(uploadSelectCount + 1, _slots->ChildCount());
    Reroll();
  };
  UIManager::GetInstance().GetAd(this, unlock, "解锁选项卡");
}
