#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "gamedata/equip_slot.h"
#include "gamedata/tables/equipment_rows.h"

// The equipment panel: the backpack beside the worn slots, with windows to wear or sell one piece, to sell many, and to
// make two into a better one. It answers what the player owns and leaves each part of the screen to a collaborator.
//
// From its creation on, the run state has the worn pieces and the gold label.
class Equipage final : public engine::Component {
 public:
  using Type = EquipSlot;
  static Type GetType(int stdMode) { return EquipSlots::GetType(stdMode); }
  static Type GetType(std::string_view name) { return EquipSlots::GetType(name); }

  // One owned piece.
  struct EquipDate {
    // Lists put the highest first: by tier, then by slot, then by id.
    int ItemPoint() const { return Equip->Backdrop * 1000 + Equip->StdMode * 100 + Equip->Id; }

    bool operator==(const EquipDate&) const = default;

    std::string Key;
    const PlanTable::Equip* Equip = nullptr;
  };

  class Grid;
  class Backpack;
  class ChoiceGrid;
  class Info;
  class Detail;
  class UnpickPage;
  class SynthPage;

  Equipage();
  ~Equipage() override;

  // The owned pieces that have a table row, in order; on request without the worn ones, or those without a recipe.
  static std::vector<EquipDate> GetEquipageList(bool isExcludeUsed, bool isSynth);
  static bool IsUsed(const std::string& key);

  // The summed bonuses of some pieces, one to a line.
  static std::string GetAttributeStr(std::span<const PlanTable::Equip* const> equips);

  // Refills the backpack.
  void InitList();

  // Shows the worn pieces again, and hands them to the run state.
  void RefreshUsedEquipage();

  // Binds a button that opens a window. Of two that are tapped within one press animation only the first gets to, since
  // a window that lay beneath another would go on offering pieces that were sold or put on meanwhile.
  void BindOpening(engine::Owner owner, engine::Node& button, std::function<void()> open);

  // The window of one piece.
  void OpenDetailWindow(const std::string& key, const PlanTable::Equip& equip);

  // Synthesis. InitSynthField drops the chosen pair; `range` is the roll, 1 to 100.
  void InitSynthField();
  void SynthEquipage(int range);

  int addSynthCoefficient = 0;  // By how many percent an ad has raised the chance of the next synthesis.

 private:
  void OnCreate() override;
  void OnEnable() override { InitList(); }

  std::unique_ptr<Backpack> _backpack;
  std::unique_ptr<Info> _info;
  std::unique_ptr<Detail> _detail;
  std::unique_ptr<UnpickPage> _unpickPage;
  std::unique_ptr<SynthPage> _synthPage;
};
