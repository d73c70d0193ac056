#pragma once

#include <string>
#include <string_view>

#include "battle/run/run_panel.h"

class UpgradeChoice;

// The props of the save, to be spent during a run; a video earns one that the player lacks. The children of "Prop" are
// named by the props' keys. A prop that can have no effect just now is not spent.
//
// Template fields: "choice", whose options one of the props draws anew.
class PropPanel final : public RunPanel {
 public:
  // Empty for a key that is no prop's.
  static std::string_view NameOf(std::string_view key);

  // Whether the next pick was to count twice; from now on it is not.
  bool TakeDoubleUpgrade();

  void Expose(engine::Fields& fields) override;

 private:
  // How often a prop may still be used in this run.
  struct Allowance {
    int most;
    int left = most;
  };

  void OnCreate() override;
  void OnClickProp(const std::string& key);
  void OfferAd(const std::string& key);
  void Use(const std::string& key);
  void DoubleForAMinute(int& coefficient);
  void UpdatePropNumber();
  Allowance* AllowanceOf(std::string_view key);

  engine::Ref<UpgradeChoice> _choice;
  Allowance _expProp{2};
  Allowance _upgradeProp{3};
  bool _isDoubleWeaponUpload = false;
};
