/*
 * Sets up a run when the button is tapped. StartRun resets the global run state, instantiates the
 * world and the screen, links the hero and the game to each other, and then dresses the map and
 * the weapon and closes the menu. The existence of the PlayerCanvas panel serves as the sign that
 * a run is already on.
 */
#include "battle/run/start_game.h"

#include <chrono>

#include "battle/enemies/enemy_spawn.h"
#include "battle/hero/player_info.h"
#include "battle/run/game_info.h"
#include "battle/run_sprites.h"
#include "battle/scenery/tiles.h"
#include "engine/draw/sprite_renderer.h"
#include "gamedata/global_config.h"
#include "shell/ui/extend.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/utils.h"

namespace {

constexpr std::chrono::milliseconds kSoundLimitTick{1000};

void CountSoundLimitsDown() {
  auto& limits = GlobalConfig::AudioLimitDic;
  // A limit at zero is left there, so this countdown does not take one below it.
  for (auto limit = limits.begin(); limit != limits.end(); ++limit) {
    if (limit.value() > 0) --limit.value();
  }
}

}  // namespace

void StartGame::OnCreate() {
  Extend::Btn(this, GetNode(), [this] { StartRun(); });
}

void StartGame::StartRun() {
  // The second tap of a double tap arrives when the first has started a run already.
  if (UIManager::GetUI(UIManager::UIType::PlayerCanvas)) return;

  // Level and RoleInformation are read further down, so the chosen map and role have to outlast
  // this reset.
  GlobalConfig::Reset();
  engine::Node& world = ResourcesLoader::Instantiate("PlayerCanvas", nullptr);
  engine::Node& screen = ResourcesLoader::Instantiate("Game", &Utils::GetCanvas());
  screen.SetAsFirstSibling();

  PlayerInfo& hero = world.Get<PlayerInfo>("Player");
  GameInfo& game = screen.Get<GameInfo>();
  hero.SetGameInfo(game);
  hero.UpdateAllAttribute();
  game.InitGame(hero, world.Get<EnemySpawn>("EnemyRoot"));

  Tiles::Paint(world.Get("Map"), GlobalConfig::Level->Thumb + "_2");
  world.Get<engine::SpriteRenderer>("Player/Weapon").sprite =
      RunSprites::Gear(GlobalConfig::RoleInformation->WeaponLooks);
  UIManager::ClosePanel(UIManager::UIType::Option);

  // The cell outlives the run that filled it. Scheduling again in a later run would give two
  // countdowns, and the limits would fall by two a second.
  if (_audioClearCell.IsScheduled()) return;
  _audioClearCell = UIManager::NewRoundTask(this, kSoundLimitTick, [](auto) { CountSoundLimitsDown(); });
}
