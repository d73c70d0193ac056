#include "menus/settings/setting.h"

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "battle/run/game_info.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/service.h"
#include "engine/loop/application.h"
#include "engine/ports/entropy.h"
#include "engine/widgets/slider.h"
#include "foundation/build_settings.h"
#include "foundation/utils/parse.h"
#include "gamedata/save/data_base.h"
#include "gamedata/tables/config_manager.h"
#include "protocol/net/service_provider.h"
#include "shell/ui/extend.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/ui_manager.h"

namespace {

struct Gift {
  int gold;
  int stones;
};

constexpr Gift kAdGift{1000, 5};
constexpr Gift kLocalCodeGift{8888, 68};
constexpr int kAdsPerDay = 3;
constexpr std::string_view kEnterCode = "请输入礼包码";

void Give(Gift gift) {
  ExtentOfTips::Fly(fmt::format("获得金币x{},合成石x{}", gift.gold, gift.stones));
  DataBase::GetRoleData().SetGoldCnt(gift.gold);
  DataBase::GetRoleData().SetSynthMaterialCnt(gift.stones);
}

// One entry of a gift: what it gives, and how that is said.
struct Reward {
  std::function<void()> grant;
  std::string text;
};

// Reads one "type#value" of a server's answer. A gift never takes anything away, so a value below one is no gift
// either. A piece's key is made here already, since that is what can fail.
std::optional<Reward> Read(std::string_view entry) {
  const std::vector<std::string_view> parts = engine::Split(entry, '#');
  const std::optional<int> value = parts.size() == 2 ? UtilsExtend::TryParse<int>(parts[1]) : std::nullopt;
  if (!value || *value <= 0) return std::nullopt;

  const int amount = *value;
  const std::string_view type = parts[0];
  if (type == "1") {
    return Reward{[amount] { DataBase::GetRoleData().SetGoldCnt(amount); }, fmt::format("金币x{}", amount)};
  }
  if (type == "2") {
    return Reward{[amount] { DataBase::GetRoleData().SetSynthMaterialCnt(amount); }, fmt::format("合成石x{}", amount)};
  }
  if (type == "3") {
    const auto* equip = PlanTable::ConfigManager::GetConfigById<PlanTable::Equip>(amount);
    if (!equip) return std::nullopt;
    const std::string key = DataBase::NewEquipageKey(EquipSlots::GetType(equip->StdMode), equip->Id);
    return Reward{[key, id = equip->Id] { DataBase::AddEquipageByKey(key, id); }, equip->Name + "*1"};
  }
  if (type == "11" || type == "12" || type == "13" || type == "14") {
    const std::string prop(type.substr(1));
    return Reward{[prop, amount] { DataBase::GetRoleData().AddProp(prop, amount); },
                  fmt::format("{}x{}", GameInfo::GetPropName(prop), amount)};
  }
  return std::nullopt;
}

}  // namespace

void Setting::AddItem(const ServiceData::ResGiftCodeReward& res) {
  std::vector<Reward> rewards;
  for (const std::string& entry : res.Reward) {
    if (auto reward = Read(entry)) rewards.push_back(std::move(*reward));
  }
  std::vector<std::string> granted;
  for (const Reward& reward : rewards) {
    reward.grant();
    granted.push_back(reward.text);
  }
  if (!granted.empty()) ExtentOfTips::Fly(fmt::format("获得{}", fmt::join(granted, ",")));
}

void Setting::OnCreate() {
  BindVolumes();
  Extend::Btn(this, GetNode().Get("Quit"), [] {
    DataBase::Save();
    engine::App().Quit();
  });
  Extend::Btn(this, GetNode().Get("LookAd"),
              [this] { Extend::CreateAd(this, "广告福利", kAdsPerDay, [] { Give(kAdGift); }); });
  Extend::Btn(this, GetNode().Get("RedeemCode"), [this] {
    const auto redeem = [this](const std::string& code) { return Redeem(code); };
    TipsManager::GetInstance().InputWindows(this, "", kEnterCode, redeem, nullptr);
  });
}

void Setting::BindVolumes() {
  auto& music = GetNode().Get<engine::Slider>("BgVoice");
  music.SetValue(DataBase::GetRoleData().BgVoice);
  music.onValueChanged.Connect(this, [](float volume) {
    DataBase::GetRoleData().BgVoice = volume;
    UIManager::GetInstance().bgAudio->SetVolume(volume);
  });

  auto& effects = GetNode().Get<engine::Slider>("Voice");
  effects.SetValue(DataBase::GetRoleData().Voice);
  effects.onValueChanged.Connect(this, [](float volume) {
    DataBase::GetRoleData().Voice = volume;
    UIManager::GetAudioSource().SetVolume(volume);
  });
}

bool Setting::Redeem(const std::string& code) {
  if (code.empty()) {
    ExtentOfTips::Fly(kEnterCode);
    return false;
  }
  // Marked before any answer, so that it cannot be sent twice.
  if (!DataBase::GetRoleData().DuiHuanMaDic.try_emplace(code, 1).second) {
    ExtentOfTips::Fly("您已经领取过当前礼包码了");
    return false;
  }

  if (code == engine::Service<BuildSettings>().localGiftCode) {
    Give(kLocalCodeGift);
  } else {
    // A code that never reached the server, or whose answer could not be read, or whose gift could not be made, is
    // freed again: a player who was offline, or was given nothing, has not used it up.
    const auto freeCode = [code] { DataBase::GetRoleData().DuiHuanMaDic.erase(code); };
    const auto grant = [freeCode](const ServiceData::ResGiftCodeReward& res) {
      try {
        AddItem(res);
      } catch (const engine::EntropyError& error) {
        freeCode();
        engine::LogError(fmt::format("a gift is not given, since its piece cannot be made: {}", error.what()));
        ExtentOfTips::Fly("礼包发放失败，请稍后重试");
      }
    };
    ServiceProvider::GetGiftCode(this, code, grant, freeCode);
  }
  return true;
}
