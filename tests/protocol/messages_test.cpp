#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "protocol/messages/catalogue.h"
#include "protocol/serializer/proto.h"

// The server reads our records by position alone, so a record whose fields trade places still reads back as itself and
// only its bytes show the change. These records hold between them every kind of field that the catalogue uses and every
// way in which one record nests in another. Each field holds a value that no other field of its kind in the record
// holds, so that two of them cannot trade places unseen.
namespace ServiceData {
namespace {

using Serializer::Bytes;
using Serializer::Proto::Marshal;

std::string Hex(const Bytes& bytes) { return fmt::format("{:02X}", fmt::join(bytes, " ")); }

std::string Join(std::initializer_list<std::string_view> parts) { return fmt::format("{}", fmt::join(parts, " ")); }

constexpr std::int64_t kLarge = 5'000'000'000;  // Beyond 32 bits: 00 F2 05 2A 01 00 00 00.

// The catalogue's order of the fields.
constexpr std::int64_t Attribute::*kAttributeFields[] = {
    &Attribute::Hp,
    &Attribute::Mp,
    &Attribute::HpRecover,
    &Attribute::MpRecover,
    &Attribute::HpRateUp,
    &Attribute::MpRateUp,
    &Attribute::Atk,
    &Attribute::Def,
    &Attribute::NeiGong,
    &Attribute::NDef,
    &Attribute::Magic,
    &Attribute::MDef,
    &Attribute::AtkRateUp,
    &Attribute::DefRateUp,
    &Attribute::NeiGongRateUp,
    &Attribute::NDefRateUp,
    &Attribute::MagicRateUp,
    &Attribute::MDefRateUp,
    &Attribute::AtkSpeedRateUp,
    &Attribute::MoveSpeedRateUp,
    &Attribute::Dodge,
    &Attribute::CriticalRate,
    &Attribute::CriticalDmg,
    &Attribute::DmgTotalUp,
    &Attribute::HpPercentSec,
    &Attribute::DmgTotalDown,
    &Attribute::SuckBloodVal,
    &Attribute::SuckBloodRate,
    &Attribute::DmgSuckRate,
    &Attribute::ExpRateUp,
    &Attribute::AtkSpeedVal,
    &Attribute::MoveSpeedVal,
};

std::shared_ptr<Mail> NewMail() {
  auto mail = std::make_shared<Mail>();
  mail->MailId = "m1";
  mail->Msg = "hi";
  mail->Read = true;
  mail->ItemList = {"1#5", "3#2"};
  mail->SendTime = 1'700'000'000;
  mail->EndTime = 1'700'086'400;
  mail->Title = "奖励";
  return mail;
}

const std::string kMail = Join({
    "EF 03",                       // every field but TakeReward, which is false: the mask F7
    "28 00 00 00",                 // a body of 39 bytes
    "02 6D 31",                    // MailId "m1"
    "02 68 69",                    // Msg "hi"
    "01",                          // Read
    "02 03 31 23 35 03 33 23 32",  // ItemList "1#5", "3#2"
    "00 F1 53 65 00 00 00 00",     // SendTime 1700000000
    "80 42 55 65 00 00 00 00",     // EndTime, a day later
    "06 E5 A5 96 E5 8A B1",        // Title, two characters in six bytes
});

std::shared_ptr<GameItem> NewItem() {
  auto item = std::make_shared<GameItem>();
  item->Uid = kLarge;
  item->ItemId = 31;
  item->Star = 3;
  item->ItemType = ItemType::Jewel;
  item->Count = 7;
  item->StrengthLevel = 4;
  item->AttributeId = {11, 12};
  item->CurExp = 250;
  item->Locked = true;
  return item;
}

const std::string kItem = Join({
    "FF 07",                       // all nine fields: the mask 1FF
    "2F 00 00 00",                 // a body of 46 bytes
    "00 F2 05 2A 01 00 00 00",     // Uid
    "1F 00 00 00",                 // ItemId 31
    "03 00 00 00",                 // Star 3
    "02 00 00 00",                 // ItemType Jewel
    "07 00 00 00 00 00 00 00",     // Count 7
    "04 00 00 00",                 // StrengthLevel 4
    "02 0B 00 00 00 0C 00 00 00",  // AttributeId 11, 12
    "FA 00 00 00",                 // CurExp 250
    "01",                          // Locked
});

std::shared_ptr<Buff> NewBuff() {
  auto buff = std::make_shared<Buff>();
  buff->Id = 7;
  buff->EndMills = 1'700'000'000'000;
  buff->IncreaseMonsterCnt = 3;
  buff->Attribute = std::make_shared<Attribute>();
  for (int value = 1; const auto field : kAttributeFields) (*buff->Attribute).*field = value++;
  buff->BuffSecDmg = 9;
  return buff;
}

std::string AttributeValues() {
  std::vector<std::string> values;
  for (int value = 1; value <= 32; ++value) values.push_back(fmt::format("{:02X} 00 00 00 00 00 00 00", value));
  return fmt::format("{}", fmt::join(values, " "));
}

const std::string kBuff = Join({
    "3F",                       // all five fields
    "1E 01 00 00",              // a body of 285 bytes
    "07 00 00 00",              // Id 7
    "00 68 E5 CF 8B 01 00 00",  // EndMills 1700000000000
    "03 00 00 00",              // IncreaseMonsterCnt 3
    "FF FF FF FF 1F",           // Attribute: all 32 fields, a presence word of 33 bits
    "01 01 00 00",              // a body of 256 bytes
    AttributeValues(),          // Hp 1 to MoveSpeedVal 32
    "09 00 00 00",              // BuffSecDmg 9
});

std::shared_ptr<RoleData> NewRole() {
  auto role = std::make_shared<RoleData>();
  role->RoleUid = 77;
  role->CurMap = 5;
  role->PassMap = {{3, true}};
  role->RoleName = "Lin";
  role->MapRecordDic = {{2, 300}};
  role->Package = {{kLarge + 1, NewItem()}};
  auto kongFu = std::make_shared<KongFuInfo>();
  kongFu->CnfId = 4;
  kongFu->Level = 2;
  kongFu->Exp = 90;
  role->KongFuLevel = {{4, kongFu}};
  role->OnPosWeapon = {{1, kLarge + 1}};
  role->AchievementData = {{"kill", 1000}};
  auto lottery = std::make_shared<LotteryData>();
  lottery->LotteryMap = {{1, 2}};
  lottery->PickedData = {{1, true}};
  role->RoleLotteryMap = {{"daily", lottery}};
  role->DrugBuff = NewBuff();
  role->UsedCode = {kLarge, 7};
  role->FastBattleTime = 60;
  return role;
}

const std::string kRole = Join({
    "CF 86 90 82 84 83 84 02",                 // the fields 0 1 2 5 7 8 17 21 29 34 35 43 49, in all eight bytes
    "DC 01 00 00",                             // a body of 475 bytes
    "4D 00 00 00 00 00 00 00",                 // RoleUid 77
    "05 00 00 00",                             // CurMap 5
    "01 03 00 00 00 01",                       // PassMap 3: true
    "03 4C 69 6E",                             // RoleName "Lin"
    "01 02 00 00 00 2C 01 00 00",              // MapRecordDic 2: 300
    "01 01 F2 05 2A 01 00 00 00",              // Package 5000000001:
    kItem,                                     //   the item
    "01 04 00 00 00",                          // KongFuLevel 4:
    "0F 0D 00 00 00",                          //   three fields, a body of 12 bytes
    "04 00 00 00 02 00 00 00 5A 00 00 00",     //   CnfId 4, Level 2, Exp 90
    "01 01 00 00 00 01 F2 05 2A 01 00 00 00",  // OnPosWeapon 1: 5000000001
    "01 04 6B 69 6C 6C E8 03 00 00",           // AchievementData "kill": 1000
    "01 05 64 61 69 6C 79",                    // RoleLotteryMap "daily":
    "07 10 00 00 00",                          //   two fields, a body of 15 bytes
    "01 01 00 00 00 02 00 00 00",              //   LotteryMap 1: 2
    "01 01 00 00 00 01",                       //   PickedData 1: true
    kBuff,                                     // DrugBuff
    "02 00 F2 05 2A 01 00 00 00 07 00 00 00 00 00 00 00",  // UsedCode 5000000000, 7
    "3C 00 00 00",                                         // FastBattleTime 60
});

TEST(Messages, RecordsKeepTheirFieldsInTheirPlaces) {
  ReqUploadPlayerData upload;
  upload.Token = "t0";
  upload.ZipPlayerData = {0x1F, 0x8B, 0x08};

  ReqReadMail read;
  read.MailUidList = {{"m1", true}, {"m2", false}};

  ResMailList mails;
  mails.MailList = {NewMail(), nullptr};

  ResLoginToGame login;
  login.Data = NewRole();
  login.Token = "tk";
  login.ErrMsg = "no";
  login.NeedIdCard = true;
  login.AccountId = 42;

  const struct {
    const char* record;
    Bytes bytes;
    std::string hex;
  } cases[] = {
      {"ReqUploadPlayerData", Marshal(upload),
       Join({"07 08 00 00 00",  // both fields, a body of 7 bytes
             "02 74 30",        // Token "t0"
             "03 1F 8B 08"})},  // ZipPlayerData
      {"ReqReadMail", Marshal(read),
       Join({"03 0A 00 00 00",  // its field, a body of 9 bytes
             "02",              // MailUidList, two entries
             "02 6D 31 01",     // "m1": true
             "02 6D 32 00"})},  // "m2": false, written as it is inside a map
      {"ResMailList", Marshal(mails),
       Join({"03 30 00 00 00",  // its field, a body of 47 bytes
             "02", kMail,       // MailList, two entries
             "00"})},           // the second is null
      {"Buff", Marshal(*NewBuff()), kBuff},
      {"ResLoginToGame", Marshal(login),
       Join({"3F F3 01 00 00",  // all five fields, a body of 498 bytes
             kRole,             // Data
             "02 74 6B",        // Token "tk"
             "02 6E 6F",        // ErrMsg "no"
             "01",              // NeedIdCard
             "2A 00 00 00"})},  // AccountId 42
  };
  for (const auto& [record, bytes, hex] : cases) EXPECT_EQ(Hex(bytes), hex) << record;
}

}  // namespace
}  // namespace ServiceData
