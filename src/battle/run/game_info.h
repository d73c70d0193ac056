#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

class BossSchedule;
class EnemySpawn;
class PausePopup;
class PlayerInfo;
class PropPanel;
class ResultScreen;
class RunAttributes;
class RunHud;
class UpgradeChoice;
struct PlayerAttribute;
struct UpgradeOption;

// The controller of a run, on the root of the run screen. It keeps the run's state and its loot, and leads from one
// state to the next; what is shown in each is the work of the components on its children.
//
//   running   the pause button, lost focus -> paused;  a new grade -> choosing;  death, the last boss -> result
//   paused    the pause button, "continue" -> running;  "restart" -> closed
//   choosing  a pick -> frozen
//   frozen    the stick, a dash -> running
//   result    a revive -> frozen;  its button -> closed
//
// In every state but the first, GlobalConfig::IsPause holds the battle still. So it does in any state while a popup
// window stands over the screen, since that takes every tap: the run is held in its state, and goes on in it once the
// last window has closed.
class GameInfo final : public engine::Component {
 public:
  enum class State { Running, Paused, Choosing, Frozen, Result, Closed };

  // The name of the prop with the key "1" to "4"; empty for any other.
  static std::string GetPropName(std::string_view childName);

  // Sets the run up, once both its templates are instantiated.
  void InitGame(PlayerInfo& playerInfo, EnemySpawn& enemySpawn);

  // The changes of state that the battle asks for. Upgrade opens no choice when nothing is left to gain, and StartGame
  // only ends the frozen state.
  State GetState() const { return _state; }
  void Upgrade();
  void StartGame();
  void GameOverCount(bool isPass);

  // Waves. Counting one is refused from the warning of a boss to its death.
  bool AddLevelSchedule();
  void BossDeath();
  int LevelSchedule() const;

  // The gold and the synthesis stones collected so far.
  int GoldNumber() const { return _goldNumber; }
  int DiamondNumber() const { return _diamondNumber; }
  void AddGoldNumber(int added);
  void AddDiamondNumber(int added);

  // The display. `uploadExp` is the experience that the current grade needs.
  void UpdateExpAndLevel(int uploadExp);
  void UpdatePlayerInfo(const PlayerAttribute& attribute);

  void OnFocus(bool hasFocus) override;
  void OnQuit() override { CreditLoot(); }

 private:
  void OnCreate() override;
  void OnDestroy() override { CreditLoot(); }

  void Enter(State state);
  void Hold(bool isHeld);
  bool StandsStill() const;
  void StandOrGo(bool wasStill);
  void PauseGame(bool isPause);
  void OnClickUploadSelect(const UpgradeOption& option);
  void Revive();
  void QuitGame();
  void CloseLevel();
  void CreditLoot();

  State _state = State::Running;
  bool _isHeld = false;  // Under a popup window.
  int _goldNumber = 0;
  int _diamondNumber = 0;
  bool _isLootCredited = false;

  engine::Ref<PlayerInfo> _playerInfo;
  engine::Ref<RunHud> _hud;
  engine::Ref<BossSchedule> _schedule;
  engine::Ref<RunAttributes> _attributes;
  engine::Ref<UpgradeChoice> _choice;
  engine::Ref<PropPanel> _props;
  engine::Ref<PausePopup> _pausePopup;
  engine::Ref<ResultScreen> _result;
};
