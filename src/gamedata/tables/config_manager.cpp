#include "gamedata/tables/config_manager.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/log.h"
#include "foundation/utils/time.h"
#include "foundation/weight_util.h"

namespace PlanTable::ConfigManager {
namespace {

constexpr int kDropWeightTotal = 1000;
constexpr int kDropRowWeight = 100;  // The same for every row of a group.
constexpr int kNoDrop = -1;

template <class Row>
const std::vector<Row>& Rows() {
  return ConfigData::GetInstance().Table<Row>();
}

// The first row with the given values in the given columns. Each choice of columns makes its index when first asked.
template <class Row, auto... Columns>
const Row* FindBy(std::array<int, sizeof...(Columns)> values) {
  static const auto index = [] {
    std::map<decltype(values), const Row*> rows;
    for (const Row& row : Rows<Row>()) rows.try_emplace({row.*Columns...}, &row);
    return rows;
  }();
  const auto found = index.find(values);
  return found != index.end() ? found->second : nullptr;
}

// The first row with the given text in a column.
template <class Row>
const Row* FindByText(std::string Row::*column, std::string_view text) {
  const auto found = std::ranges::find(Rows<Row>(), text, column);
  return found != Rows<Row>().end() ? &*found : nullptr;
}

// A group draws one of its rows, and the row draws between its piece and nothing.
using RowDraw = Weight2Util<int>;
using GroupDraw = Weight2Util<std::shared_ptr<const RowDraw>>;

std::map<int, GroupDraw> IndexDrops() {
  std::map<int, GroupDraw> groups;
  for (const MonsterDrop& row : Rows<MonsterDrop>()) {
    auto draw = std::make_shared<RowDraw>();
    draw->SetVal(row.Item, row.Weight);
    draw->SetVal(kNoDrop, kDropWeightTotal - row.Weight);
    groups[row.Group].SetVal(std::move(draw), kDropRowWeight);
  }
  return groups;
}

const Registry& Init() {
  const std::int64_t start = UtilsExtend::CurTimeOfMills();
  const Registry& registry = ConfigData::GetInstance();
  Log::Error("load config");
  engine::LogError(fmt::to_string(UtilsExtend::CurTimeOfMills() - start));
  return registry;
}

}  // namespace

const Registry& GetInstance() {
  static const Registry& registry = Init();
  return registry;
}

const RoleUpgrade* GetRoleUpgrade(int categoryId, int level) {
  return FindBy<RoleUpgrade, &RoleUpgrade::RoleId, &RoleUpgrade::Level>({categoryId, level});
}

const TalentDetail* GetTalentDetail(int categoryId, int level) {
  return FindBy<TalentDetail, &TalentDetail::CategoryId, &TalentDetail::Level>({categoryId, level});
}

// Every map has a first difficulty.
int GetLevelSize() { return static_cast<int>(std::ranges::count(Rows<Level>(), 1, &Level::Kind)); }

const Level* GetLevelById(int levelId, int kind) {
  return FindBy<Level, &Level::LevelId, &Level::Kind>({levelId, kind});
}

const Level* GetUnLockLevel(int levelId, int kind) {
  return FindByText(&Level::Unlock, fmt::format("{}#{}", kind, levelId));
}

const Synthesis* GetSynthByDeduct(int id) { return FindBy<Synthesis, &Synthesis::Deduct>({id}); }

const Equip* GetDropEquip(int groupId) {
  static const auto groups = IndexDrops();
  const auto group = groups.find(groupId);
  return group != groups.end() ? GetConfigById<Equip>(group->second.GetOne()->GetOne()) : nullptr;
}

const Item* GetItemByName(std::string_view name) { return FindByText(&Item::Name, name); }

}  // namespace PlanTable::ConfigManager
