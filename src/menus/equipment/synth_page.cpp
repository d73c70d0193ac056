/*
 * Lets the player choose two pieces of the same kind and rolls for a better one. A tap on a
 * candidate fills _pair; _recipe is set only if the material suffices as well, and a null _recipe
 * blocks both the roll and the ad. The roll uses up the pair, the material and any boost, whether
 * it succeeds or not. Every path back to the start goes through DropPair, which clears the state
 * and the display together.
 */
#include "menus/equipment/synth_page.h"

#include <algorithm>
#include <functional>

#include <fmt/core.h>

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/widgets/button.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "menus/common/bonus_lines.h"
#include "menus/common/menu_art.h"
#include "menus/equipment/pieces.h"
#include "shell/ui/extend.h"
#include "shell/ui/tips_manager.h"

namespace {

namespace ConfigManager = PlanTable::ConfigManager;
using engine::Text;
using PlanTable::Equip;

constexpr int kCertainPercent = 100;
constexpr int kBoostPercent = 50;
constexpr int kBoostsPerDay = 2;

}  // namespace

// The grid holds a reference to _pair, not a copy, so changes to the pair show at its next Redraw.
Equipage::SynthPage::SynthPage(Equipage& screen)
    : _screen(screen),
      _window(screen.GetNode().Get("SynthPage")),
      _grid(_window->Get("Bg/UnCheckContent"), _pair, std::bind_front(&SynthPage::Choose, this)) {
  DropPair();
  screen.BindOpening(this, screen.GetNode().Get("List/SynthBtn"), [this] { Open(); });
  _window.BindClosing(this, "Bg/QuitBtn", [this] { Close(); });
  // The upper bound is exclusive, hence the + 1 for a roll of 1 to 100.
  _window.BindButton(this, "Bg/SynthBtn", [this] { Synthesise(engine::Random::Range(1, kCertainPercent + 1)); });
  _window.BindButton(this, "Bg/AdSynthBtn", [this] { OfferBoost(); });
}

void Equipage::SynthPage::ListCandidates() { _grid.Show(GetEquipageList(/*isExcludeUsed=*/true, /*isSynth=*/true)); }

void Equipage::SynthPage::Choose(const EquipDate& piece, bool isAdd) { isAdd ? ChoosePair(piece) : DropPair(); }

void Equipage::SynthPage::ChoosePair(const EquipDate& piece) {
  // While a pair is chosen, further taps do nothing until it is dropped.
  if (!_pair.empty()) return;
  // Two pieces are of one kind when they share a table row; the key keeps a piece from being its
  // own twin.
  const auto twin = std::ranges::find_if(
      _grid.Listed(), [&](const EquipDate& other) { return other.Equip == piece.Equip && other.Key != piece.Key; });
  if (twin == _grid.Listed().end()) return ExtentOfTips::Fly("装备数量不足");

  _pair = {piece, *twin};
  _grid.Redraw();
  ShowPlace("Bg/Equipage1", piece.Equip);
  ShowPlace("Bg/Equipage2", piece.Equip);

  // ListCandidates lists only pieces that have a recipe, so the lookup finds one here.
  const PlanTable::Synthesis& recipe = *ConfigManager::GetSynthByDeduct(piece.Equip->Id);
  const auto [itemId, needed] = Extend::SplitAttribute(recipe.Item);
  ShowMaterial(ConfigManager::GetConfigById<PlanTable::Item>(itemId),
               fmt::format("{}/{}", DataBase::GetItemNumber(itemId), needed));
  // Returns with _recipe still null: the pair stays in view, but both buttons are off.
  if (!DataBase::CheckItemEnough(itemId, needed)) return ShowVerdict("材料不足！");

  // Has to be set before ShowChance, which lights the buttons by it.
  _recipe = &recipe;
  ShowPlace("Bg/NewEquipage", ConfigManager::GetConfigById<Equip>(recipe.Reward));
  // The plain chance, even while the boost of an earlier pair is still to come.
  ShowChance(static_cast<float>(recipe.Chance));
}

void Equipage::SynthPage::DropPair() {
  _pair.clear();
  // Cleared before ShowVerdict below, so that the buttons go grey.
  _recipe = nullptr;
  _grid.Redraw();
  for (const char* place : {"Bg/Equipage1", "Bg/Equipage2", "Bg/NewEquipage"}) ShowPlace(place, nullptr);
  ShowMaterial(nullptr, "");
  ShowVerdict("");
}

void Equipage::SynthPage::Synthesise(int roll) {
  if (!_recipe) return;
  // A Chance of 40 with a boost of 50 gives 1.5 * 40 = 60, so rolls 1 to 60 succeed. Without the
  // boost, 1 to 40 do.
  const bool succeeds = BoostedChance() >= static_cast<float>(roll);
  if (succeeds) {
    const Equip& reward = *ConfigManager::GetConfigById<Equip>(_recipe->Reward);
    DataBase::AddEquipage(GetType(reward.StdMode), reward.Id);
  }
  ExtentOfTips::Fly(succeeds ? "合成成功" : "合成失败");

  _screen.addSynthCoefficient = 0;
  // The pieces and the material go before DropPair, which clears the _pair and _recipe that these
  // two lines read.
  Pieces::Remove(_pair);
  DataBase::TakeItemFromPackage({_recipe->Item});
  DropPair();
  ListCandidates();
}

void Equipage::SynthPage::Open() {
  _window.Show();
  DropPair();
  ListCandidates();
}

void Equipage::SynthPage::Close() {
  DropPair();
  // Synthesis may have removed or added pieces while the window was open, so the backpack is
  // refilled.
  _screen.InitList();
  _window.Hide();
}

void Equipage::SynthPage::OfferBoost() {
  if (!_recipe) return;
  // With the boost in place, a Chance of 70 already comes to 105, and another ad is refused.
  if (BoostedChance() >= kCertainPercent) return ExtentOfTips::Fly("不要浪费广告次数啦");
  Extend::CreateAd(this, "合成装备", kBoostsPerDay, [this] {
    _screen.addSynthCoefficient = kBoostPercent;
    // The pair may have been dropped meanwhile; the boost then waits for the next.
    if (_recipe) ShowChance(std::min<float>(BoostedChance(), kCertainPercent));
  });
}

// Reads _recipe unchecked, so callers must make sure that it is set. The result can pass 100,
// which is why OfferBoost caps what it shows.
float Equipage::SynthPage::BoostedChance() const {
  return (1 + static_cast<float>(_screen.addSynthCoefficient) * 0.01f) * static_cast<float>(_recipe->Chance);
}

void Equipage::SynthPage::ShowPlace(std::string_view path, const Equip* equip) const {
  const engine::Node& place = _window->Get(path);
  Pieces::Show(place, equip);
  place.Get("Text").SetActive(!equip);
}

void Equipage::SynthPage::ShowMaterial(const PlanTable::Item* item, std::string_view count) const {
  const engine::Node& place = _window->Get("Bg/Material");
  place.Get("Icon").SetActive(item != nullptr);
  place.Get("Text").SetActive(!item);
  place.Get<Text>("Number").SetText(count);
  if (item) place.Get<engine::Image>("Icon").sprite = MenuArt::Gear(item->Looks);
}

void Equipage::SynthPage::ShowChance(float percent) const {
  ShowVerdict(fmt::format("成功概率: {}%", GeneralNumber(percent)));
}

void Equipage::SynthPage::ShowVerdict(std::string_view text) const {
  _window->Get<Text>("Bg/SynthBtn/Label").SetText(text);
  // The prompt stands in for the verdict, and shows only while there is none.
  _window->Get("Bg/Prompt").SetActive(text.empty());
  // The buttons follow _recipe and not the text, so "材料不足！" leaves them off while a chance turns
  // them on.
  MenuArt::LightButton(_window->Get("Bg/SynthBtn"), _recipe != nullptr);
  _window->Get<engine::Button>("Bg/AdSynthBtn").SetInteractable(_recipe != nullptr);
}
