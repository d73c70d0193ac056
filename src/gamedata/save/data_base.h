#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/guard/obscured_int.h"
#include "gamedata/equip_slot.h"
#include "gamedata/save/role_data.h"

// Owns the save while the game runs. It is loaded, or made, at its first use; everything then changes it in memory, and
// `Save` writes it back whole. Main thread only.
//
// The store with its loading, saving and stored form is defined in data_base_store.cpp, the day records in
// data_base_days.cpp, and the operations on the save's contents in data_base.cpp.
namespace DataBase {

// The stored setting that holds the save.
inline constexpr std::string_view roleDataKey = "playerGameData";

// The item ids of the operations below. The Item table and the gift rewards number gold and stones differently.
inline constexpr int goldId = 1;
inline constexpr int synthMaterialId = 10;

// The save with the operations on it. Counts stop at the ends of their range.
struct RoleData final : Data::RoleData {
  // Gold and synthesis stones, in the form that hides them from memory scanners.
  engine::ObscuredInt64 GoldCnt() const { return Gold; }
  void GoldCnt(engine::ObscuredInt64 count) { Gold = count; }
  engine::ObscuredInt64 SynthMaterialCnt() const { return SynthMaterial; }
  void SynthMaterialCnt(engine::ObscuredInt64 count) { SynthMaterial = count; }

  // Despite their names, these add. The gold label, if there is one, shows the new amount.
  void SetGoldCnt(std::int64_t count);
  void SetSynthMaterialCnt(std::int64_t count);

  // The props of a run. `UseProp` is false when none is left.
  int GetPropNumber(const std::string& key) const;
  bool UseProp(const std::string& key);
  void AddProp(const std::string& key, int size);

  // Talents; one that was never raised is at level 0.
  int GetTalentLevel(int categoryId) const;
  void UpgradeTalent(int categoryId);

  // Sets the size to its default first if it has none.
  int GetUploadSelectSize();
};

// Holds the save in use, which keeps its address while the engine runs. Making the store loads it. A stored save that
// cannot be read is set aside under another key, and the player starts afresh.
class Store {
 public:
  Store();

  void Save();

  // Gives a fresh save its id, if it still has none. Until the system gives the random numbers for one, the save is
  // neither played nor written, and this is false; each call tries again.
  bool EnsureUid();

  RoleData roleData;

  // The save that the game began with could not be read, and is kept apart; this one began afresh.
  bool wasSetAside = false;

  // Why the game's progress is not being kept: the last save failed, or the settings refused writes from the start.
  std::optional<std::string> saveFailure;

 private:
  bool _isStandIn = false;  // The settings failed at the start, so there may be a save that this one must not replace.
  bool _lacksUid = false;   // A fresh save that is still to be made.
};

// Each makes the store, if there is none yet.
Store& GetInstance();
RoleData& GetRoleData();
std::int64_t GetRoleUID();

// Writes the save, if it has been used. A failure is logged and leaves the stored one as it was.
void Save();

// False while the save is a fresh one that still waits for its id (see Store::EnsureUid).
bool EnsureUid();

// The reason why the game's progress is not being kept, if it is not, as the store has it.
std::optional<std::string> SaveFailure();
bool WasSetAside();

// The player has been told that the save was set aside, alone or with the settings as a whole, which every start says
// until then; a failure to forget it is logged, and the next start tells again.
void SetAsideIsTold();

// Replace the save, by a blank one or by a copy of another, and write it.
void ClearData();
void SetRoleData(const Data::RoleData& role);

// The stored form: Base64 of gzip of the binary object format. Reading gives null for an empty text or a null record,
// and throws for a damaged one.
std::string RoleDataToString(const Data::RoleData& data);
Serializer::Struct<RoleData> StringToRoleData(std::string_view dataString);

// Hand over the gold ads' day record, or the save, once its day stamp is current: at once if the stamp is of the
// device's today, else after asking the server for the time, and not at all if that fails.
void GetAdTimeData(engine::Owner owner, std::function<void(Data::AdFlashTimeData&)> callback);
void GetDataTimeInfo(engine::Owner owner, std::function<void(RoleData&)> callback);

// Gold and stones. Of any other item the player has none and yet always enough. Taking does not test the balance, and a
// negative count gives. The list holds pairs, "id#count".
bool CheckItemEnough(int id, std::int64_t count);
std::int64_t GetItemNumber(int id);
void TakeItemFromPackage(std::int64_t id, std::int64_t count);
void TakeItemFromPackage(const std::vector<std::string>& takeBean);

// A map at a difficulty. A pass counts for the lower difficulties too; a new best selects the level that it opens.
void PassLevel(int levelId, int kind);
bool GetLevelIsPass(int levelId, int kind);

// Raises an owned role by one level; does nothing for another.
void UpgradeRole(int roleId);

// Gives the player a piece, by its Equip id, and returns the key under which it is owned. Making the key takes the
// system's random numbers, and throws engine::EntropyError without them; a caller that must know that a piece can be
// made before it changes anything makes the key first, and adds the piece by it later.
std::string AddEquipage(EquipSlot type, int id);
std::string NewEquipageKey(EquipSlot type, int id);
void AddEquipageByKey(const std::string& key, int id);

}  // namespace DataBase
