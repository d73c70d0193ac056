/*
 * Ties a tab's toggle to its panel, then switches on the first tab and locks the tabs missing from
 * kOpenTabs.
 */
#include "menus/main_menu/option_info.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/widgets/toggle.h"

namespace {

constexpr std::string_view kOpenTabs[] = {"Role", "Level", "StartGame", "Talent", "Setting", "Equipage"};

}  // namespace

void OptionInfo::OnCreate() {
  const engine::Node& tab = GetNode();
  // Two levels up is the parent of the tab bar; a tab without a panel there leaves this empty.
  const engine::Ref<engine::Node> panel = tab.Get("../..").Find(tab.name);
  auto& toggle = tab.Get<engine::Toggle>();
  toggle.onValueChanged.Connect(this, [this, panel](bool isOn) {
    if (isOn) _sound.Play();
    if (panel) panel->SetActive(isOn);
  });
  // Comes after the handler is connected, so that it shows the panel.
  if (tab.name == kFirstTab) toggle.SetOn(true);

  const bool isOpen = std::ranges::count(kOpenTabs, tab.name) > 0;
  toggle.SetEnabled(isOpen);
  tab.Get("Disable").SetActive(!isOpen);
  if (engine::Node* checkmark = tab.Find("Background/Checkmark")) checkmark->SetActive(isOpen);
}
