/*
 * Defines the ids of the game server's requests and, for each id, the pair of records that goes
 * with it. A caller fills the Req record, sends it to the path that ends in the id's number and
 * reads the answer as the Res record of the same name. No record has a field for its id, so
 * matching number, request and answer is up to the caller.
 */
#pragma once

#include "protocol/messages/message.h"
#include "protocol/messages/role_data.h"

// The game server's requests: for each id a record that asks (Req) and one that answers (Res). The game itself asks for
// the time, gift codes and day counts; the rest is there for scripts.
namespace ServiceData {

// The number is the last segment of the path "gameRequest/N".
enum class Url : std::int32_t {
  // The numbers go into the path, so moving a line changes nothing, while changing a number sends
  // the request elsewhere.
  AccountRegister = 0,
  LoginToGame = 1,
  UploadPlayerData = 2,
  ServerNotice = 3,
  CheckAdWatched = 4,
  ServerTimeNow = 5,
  GiftCodeReward = 6,
  RankList = 7,
  OnlineState = 8,
  CheckNameUsed = 9,
  UploadIllegal = 10,
  FindUserAccount = 11,
  WatchAdCallBack = 12,
  CheckFromTodayCount = 13,
};

enum class RankType : std::int32_t { Level = 0, BattleCnt = 1, AdWatchTimes = 2 };

// One row of ResRankList. Neither the row nor the list says which RankType it belongs to, so the
// reader must remember what was asked to make sense of Val.
struct RankBean final : Record<RankBean> {
  std::int64_t RoleId = 0;
  Text Name;
  Text HeadImg;
  std::int64_t Val = 0;
  std::int64_t Time = 0;
  TALVIK_FIELDS(RoleId, Name, HeadImg, Val, Time);
};

struct UserAccountBean final : Record<UserAccountBean> {
  Text Account;
  Text Pwd;
  TALVIK_FIELDS(Account, Pwd);
};

struct ReqAccountRegister final : Record<ReqAccountRegister> {
  Text Account;
  Text Passwd;
  Text DeviceId;
  std::int32_t Version = 0;
  Text DeviceType;
  Text DeviceName;
  TALVIK_FIELDS(Account, Passwd, DeviceId, Version, DeviceType, DeviceName);
};

struct ResAccountRegister final : Record<ResAccountRegister> {
  Text ErrMsg;
  bool Succeed = false;
  TALVIK_FIELDS(ErrMsg, Succeed);
};

// Differs from ReqAccountRegister in order as well as content: Version comes before DeviceId here
// and after it there, so neither record can be read as the other.
struct ReqLoginToGame final : Record<ReqLoginToGame> {
  Text Account;
  Text Passwd;
  std::int32_t Version = 0;
  Text DeviceId;
  Text SdkUid;
  TALVIK_FIELDS(Account, Passwd, Version, DeviceId, SdkUid);
};

// Has no Succeed flag, unlike ResAccountRegister and ResUploadPlayerData, so a reader has to judge
// the outcome by the other fields.
struct ResLoginToGame final : Record<ResLoginToGame> {
  Struct<RoleData> Data;
  Text Token;
  Text ErrMsg;
  bool NeedIdCard = false;
  std::int32_t AccountId = 0;
  TALVIK_FIELDS(Data, Token, ErrMsg, NeedIdCard, AccountId);
};

struct ReqUploadPlayerData final : Record<ReqUploadPlayerData> {
  Text Token;
  List<std::uint8_t> ZipPlayerData;
  TALVIK_FIELDS(Token, ZipPlayerData);
};

// The three flags are independent as far as the type goes, so test the one that matters rather
// than infer it from another.
struct ResUploadPlayerData final : Record<ResUploadPlayerData> {
  bool BanLogin = false;
  Text ErrorMsg;
  bool Succeed = false;
  bool ClearLocal = false;
  TALVIK_FIELDS(BanLogin, ErrorMsg, Succeed, ClearLocal);
};

struct ReqServerNotice final : Record<ReqServerNotice> {
  TALVIK_FIELDS();
};

struct ResServerNotice final : Record<ResServerNotice> {
  Text Notice;
  TALVIK_FIELDS(Notice);
};

struct ReqCheckAdWatched final : Record<ReqCheckAdWatched> {
  TALVIK_FIELDS();
};

struct ResCheckAdWatched final : Record<ResCheckAdWatched> {
  bool Watched = false;
  TALVIK_FIELDS(Watched);
};

struct ReqServerTimeNow final : Record<ReqServerTimeNow> {
  TALVIK_FIELDS();
};

struct ResServerTimeNow final : Record<ResServerTimeNow> {
  std::int64_t Sec = 0;  // Unix time.
  TALVIK_FIELDS(Sec);
};

struct ReqGiftCodeReward final : Record<ReqGiftCodeReward> {
  Text Code;
  TALVIK_FIELDS(Code);
};

struct ResGiftCodeReward final : Record<ResGiftCodeReward> {
  Text Msg;                  // A refusal to show to the player, if not empty.
  List<std::string> Reward;  // Each is "type#value".
  std::int64_t Uid = 0;
  TALVIK_FIELDS(Msg, Reward, Uid);
};

struct ReqRankList final : Record<ReqRankList> {
  // Level is 0, so a request left untouched asks for the ranking by level.
  RankType Tp = RankType::Level;
  TALVIK_FIELDS(Tp);
};

struct ResRankList final : Record<ResRankList> {
  List<Struct<RankBean>> RankBeanList;
  TALVIK_FIELDS(RankBeanList);
};

// Neither this nor its answer has fields, so the exchange tells no more than that it took place.
struct ReqOnlineState final : Record<ReqOnlineState> {
  TALVIK_FIELDS();
};

struct ResOnlineState final : Record<ResOnlineState> {
  TALVIK_FIELDS();
};

struct ReqCheckNameUsed final : Record<ReqCheckNameUsed> {
  Text Name;
  TALVIK_FIELDS(Name);
};

struct ResCheckNameUsed final : Record<ResCheckNameUsed> {
  // There is no flag for taken or free, so this text carries the whole answer.
  Text Msg;
  TALVIK_FIELDS(Msg);
};

struct ReqUploadIllegal final : Record<ReqUploadIllegal> {
  Text Name;
  TALVIK_FIELDS(Name);
};

struct ResUploadIllegal final : Record<ResUploadIllegal> {
  TALVIK_FIELDS();
};

struct ReqFindUserAccount final : Record<ReqFindUserAccount> {
  TALVIK_FIELDS();
};

struct ResFindUserAccount final : Record<ResFindUserAccount> {
  List<Struct<UserAccountBean>> Beans;
  TALVIK_FIELDS(Beans);
};

struct ReqWatchAdCallBack final : Record<ReqWatchAdCallBack> {
  Text Type;
  TALVIK_FIELDS(Type);
};

// Empty, so the caller learns that an answer came and nothing about what was done with the Type it
// sent.
struct ResWatchAdCallBack final : Record<ResWatchAdCallBack> {
  TALVIK_FIELDS();
};

struct ReqCheckFromTodayCount final : Record<ReqCheckFromTodayCount> {
  std::int64_t Sec = 0;  // Unix time.
  TALVIK_FIELDS(Sec);
};

struct ResCheckFromTodayCount final : Record<ResCheckFromTodayCount> {
  std::int32_t DayNumber = 0;  // Days from that time to the server's today.
  TALVIK_FIELDS(DayNumber);
};

}  // namespace ServiceData
