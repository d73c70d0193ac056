/*
 * Leads a run from set-up to its end and pays out its loot. Buttons, popup windows and calls from
 * the battle ask for a change of state; Enter carries it out, stops or resumes the tweens through
 * StandOrGo and shows the panels that belong to the new state. Closing goes round Enter, since
 * CloseLevel tears the screen down. OnCreate has to fetch the child components before InitGame
 * uses them, and until InitGame has set the hero, Hold and CreditLoot do nothing. Gold and
 * diamonds gather in two counters that are credited once.
 */
#include "battle/run/game_info.h"

#include <chrono>
#include <utility>

#include "battle/arena.h"
#include "battle/enemies/enemy_spawn.h"
#include "battle/hero/player_info.h"
#include "battle/run/boss_schedule.h"
#include "battle/run/pause_popup.h"
#include "battle/run/prop_panel.h"
#include "battle/run/result_screen.h"
#include "battle/run/run_attributes.h"
#include "battle/run/run_hud.h"
#include "battle/run/upgrade_choice.h"
#include "battle/scenery/camera_move.h"
#include "battle/scenery/tiles.h"
#include "battle/weapons/skill_manager.h"
#include "engine/draw/camera.h"
#include "engine/loop/application.h"
#include "engine/tween/tween.h"
#include "foundation/extend.h"
#include "gamedata/save/data_base.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/ui_manager.h"

std::string GameInfo::GetPropName(std::string_view childName) { return std::string(PropPanel::NameOf(childName)); }

void GameInfo::InitGame(PlayerInfo& playerInfo, EnemySpawn& enemySpawn) {
  const PlanTable::Level& level = *GlobalConfig::Level;
  _playerInfo = playerInfo;
  enemySpawn.SetGameInfo(*this);

  // The starting weapon is added before the bar is drawn, so that its slot is filled from the
  // start.
  playerInfo.AddSkill(GlobalConfig::RoleInformation->StartingSkillId);
  _hud->UpdateSkillList(playerInfo);
  _hud->UpdateGoldAndDiamond(0, 0);
  Tiles::Paint(GetNode().Get("Map/2"), level.Thumb + "_3");
  Tiles::Paint(GetNode().Get("Map/1"), level.Thumb + "_1");
  // Counts live seconds: of 65 ticks with 5 under IsPause, 60 are counted. The result screen
  // derives the survival time and each weapon's time from this number.
  Arena::AddRunTask(this, std::chrono::seconds(1), [](auto) {
    if (!GlobalConfig::IsPause) ++GlobalConfig::TimeCountInt;
  });
  // Nothing is known of the needed experience yet; a 0 makes the display show 0%.
  UpdateExpAndLevel(0);
  _schedule->Init(level, enemySpawn);
  _hud->InitSuperSkill(level, playerInfo);
  // Hold ignores windows until the hero is set, so one that already covers the screen is picked up
  // here, before Enter works out the pause.
  _isHeld = TipsManager::GetInstance().IsCovering();
  Enter(State::Running);
}

void GameInfo::Upgrade() {
  if (_choice->GenerateUploadSelect(*_playerInfo)) Enter(State::Choosing);
}

void GameInfo::StartGame() {
  if (_state == State::Frozen) Enter(State::Running);
}

void GameInfo::GameOverCount(bool isPass) {
  Enter(State::Result);
  UpdatePlayerInfo(_playerInfo->Attribute);
  if (isPass) {
    DataBase::PassLevel(GlobalConfig::Level->LevelId, GlobalConfig::Level->Kind);
    UIManager::PlayAudioClip("通关音效");
    // Enter shows the props in every result; after a success they are hidden again.
    _props->Show(false);
    _result->ShowSuccess(*_playerInfo, _goldNumber, _diamondNumber);
  } else {
    _result->ShowFailure();
  }
}

bool GameInfo::AddLevelSchedule() { return _schedule->CountWave(); }

// Counting resumes first. With no boss left to come, the dead one was the last and the run is won,
// even if the failure page is showing at that moment.
void GameInfo::BossDeath() {
  _schedule->EndBossFight();
  if (_schedule->GetMaxKay() == 0) GameOverCount(true);
}

int GameInfo::LevelSchedule() const { return _schedule->Waves(); }

void GameInfo::AddGoldNumber(int added) {
  _goldNumber += added;
  _hud->UpdateGoldAndDiamond(_goldNumber, _diamondNumber);
}

void GameInfo::AddDiamondNumber(int added) {
  _diamondNumber += added;
  _hud->UpdateGoldAndDiamond(_goldNumber, _diamondNumber);
}

void GameInfo::UpdateExpAndLevel(int uploadExp) { _hud->UpdateExpAndLevel(uploadExp); }

void GameInfo::UpdatePlayerInfo(const PlayerAttribute& attribute) { _attributes->Fill(attribute); }

// Regaining focus does not resume the run; the player has to do that.
void GameInfo::OnFocus(bool hasFocus) {
  if (!hasFocus) PauseGame(true);
}

void GameInfo::OnCreate() {
  const engine::Node& node = GetNode();
  _hud = node.Get<RunHud>("GameInfo");
  _schedule = node.Get<BossSchedule>("GameInfo/Schedule");
  _attributes = node.Get<RunAttributes>("PlayerInfoCanvas");
  _choice = node.Get<UpgradeChoice>("UploadCanvas");
  _props = node.Get<PropPanel>("PropCanvas");
  _pausePopup = node.Get<PausePopup>("PauseCanvas");
  _result = node.Get<ResultScreen>("OverCountCanvas");

  // Works as a toggle: while running it asks for a pause, otherwise for a resume, which PauseGame
  // drops unless the run is paused. A click in the frozen state thus changes nothing.
  _hud->onPause.Connect(this, [this] { PauseGame(_state == State::Running); });
  _choice->onPick.Connect(this, [this](const UpgradeOption& option) { OnClickUploadSelect(option); });
  _pausePopup->onContinue.Connect(this, [this] { PauseGame(false); });
  _pausePopup->onRestart.Connect(this, [this] { CloseLevel(); });
  _pausePopup->onQuit.Connect(this, [this] { QuitGame(); });
  _result->onRevive.Connect(this, [this] { Revive(); });
  _result->onClose.Connect(this, [this] { CloseLevel(); });
  TipsManager::GetInstance().onCovering.Connect(this, [this](bool isCovering) { Hold(isCovering); });
}

void GameInfo::Enter(State state) {
  // Has to be read before the state changes, as StandOrGo acts on the passage from still to
  // moving.
  const bool wasStill = StandsStill();
  _state = state;
  StandOrGo(wasStill);

  const bool showsPanels = state == State::Choosing || state == State::Result;
  _hud->ShowWaiting(state == State::Frozen);
  _pausePopup->Show(state == State::Paused);
  _choice->Show(state == State::Choosing);
  _result->Show(state == State::Result);
  _attributes->Show(showsPanels);
  _props->Show(showsPanels);
}

// The state's own panels stay as they are beneath the window.
void GameInfo::Hold(bool isHeld) {
  // StandOrGo uses the hero, who is not there before InitGame and is being destroyed once the run
  // is closed.
  if (_state == State::Closed || !_playerInfo) return;
  const bool wasStill = StandsStill();
  _isHeld = isHeld;
  StandOrGo(wasStill);
}

// Tweens play on in the frozen state, so drops in flight land then; a held run stands as still as a paused one.
bool GameInfo::StandsStill() const { return _isHeld || (_state != State::Running && _state != State::Frozen); }

// Stops the battle, or lets it go on when it was still until now.
void GameInfo::StandOrGo(bool wasStill) {
  // Wider than StandsStill: in the frozen state, with no window open, IsPause is true and the
  // battle waits, yet the tweens play.
  GlobalConfig::IsPause = _state != State::Running || _isHeld;
  if (StandsStill()) {
    engine::TheTweens().PauseAll();
  } else if (wasStill) {
    engine::TheTweens().PlayAll();
    _playerInfo->StopInjuredAnim();
  }
  _hud->ShowPaused(StandsStill());
}

void GameInfo::PauseGame(bool isPause) {
  // A pause is taken from the running state alone and a resume from the paused one alone, so
  // losing focus during a choice or a result leaves that state in place.
  if (_state != (isPause ? State::Running : State::Paused)) return;
  // Filled before Enter shows it, so that it never appears with the numbers of an earlier pause.
  if (isPause) _pausePopup->Fill(*_playerInfo, _schedule->Waves(), _schedule->GetMaxKay());
  Enter(isPause ? State::Paused : State::Running);
}

// The doubling prop stays armed when the first gain has reached the top level.
void GameInfo::OnClickUploadSelect(const UpgradeOption& option) {
  // The first pick leaves this state, so a second click on the options gains nothing.
  if (_state != State::Choosing) return;
  PlayerInfo& hero = *_playerInfo;
  const auto gain = [&] { option.isBook ? hero.AddMagicBook(option.categoryId) : hero.AddSkill(option.categoryId); };
  gain();
  if (option.level < SkillManager::kTopLevel && _props->TakeDoubleUpgrade()) gain();
  _hud->UpdateSkillList(hero);
  Enter(State::Frozen);
}

// The last boss may have died of its wounds while the video played.
void GameInfo::Revive() {
  // In that case the page has turned to the success, IsFailure is false, and the reward of the
  // video is dropped.
  if (_state != State::Result || !_result->IsFailure()) return;
  _playerInfo->Resurgence();
  // ShowFailure subtracts this from the level's maximum, so the next failure offers one revive
  // fewer.
  ++GlobalConfig::ResurgenceCount;
  Enter(State::Frozen);
}

void GameInfo::QuitGame() {
  // Credited before the save, or the loot would be missing from it. OnQuit and OnDestroy may call
  // CreditLoot again without effect.
  CreditLoot();
  DataBase::Save();
  engine::App().Quit();
}

void GameInfo::CloseLevel() {
  // The exchange lets one call through; a later one, from another button, finds the state closed.
  if (std::exchange(_state, State::Closed) == State::Closed) return;
  // Has to come before the reset and the destruction below, because it still reads the hero's
  // attributes.
  CreditLoot();
  engine::Camera::Main().GetNode().Get<CameraMove>().RestartPos();
  UIManager::OpenPanel(UIManager::UIType::Option);
  GlobalConfig::Reset();
  engine::TheTweens().KillAll();

  // The reset has lifted the pause; hidden, the battle cannot go on for the rest of the frame.
  for (engine::Node* root : {_playerInfo->GetNode().Parent(), &GetNode()}) {
    root->SetActive(false);
    root->Destroy();
  }
}

// However the run ends, and before the game's last save when that is how. Taking a negative count gives.
void GameInfo::CreditLoot() {
  // The hero is tested first, so a call before InitGame does not use up the one payment.
  if (!_playerInfo || std::exchange(_isLootCredited, true)) return;
  // The cast drops the fraction: 10.9 pays 10.
  const auto gold = static_cast<int>(_goldNumber * Extend::Coefficient(_playerInfo->Attribute.GoldCoefficient));
  DataBase::TakeItemFromPackage(DataBase::synthMaterialId, -_diamondNumber);
  DataBase::TakeItemFromPackage(DataBase::goldId, -gold);
}
