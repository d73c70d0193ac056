/*
 * Walks a handwritten list of record types and hands each to a visitor as a name and an empty type
 * tag, so the walk itself builds no record. The visitor must accept a different tag type at each
 * step, as a generic lambda does, and finds the record as the tag's `type`. A record that holds
 * others comes after them, so a visitor that registers types has met the parts before the whole. A
 * new record must be added by hand, as nothing here notices one left out.
 */
#pragma once

#include <type_traits>

#include "protocol/messages/mail.h"
#include "protocol/messages/requests.h"
#include "protocol/messages/role_data.h"

// All server records together, for code that offers or checks every one of them.
namespace ServiceData {

// Calls `visit(name, std::type_identity<Record>())` for each.
template <class Visitor>
void ForEachRecordType(Visitor&& visit) {
  // The name is a literal apart from the type argument, so renaming a record means changing both.
  visit("GameItem", std::type_identity<GameItem>());
  visit("AdFlashTimeData", std::type_identity<AdFlashTimeData>());
  visit("KongFuInfo", std::type_identity<KongFuInfo>());
  visit("KongFuData", std::type_identity<KongFuData>());
  visit("GameSkill", std::type_identity<GameSkill>());
  visit("SignData", std::type_identity<SignData>());
  visit("LotteryData", std::type_identity<LotteryData>());
  visit("BiaoCheData", std::type_identity<BiaoCheData>());
  // Attribute precedes Buff, which holds one, and Buff precedes RoleData for the same reason.
  visit("Attribute", std::type_identity<Attribute>());
  visit("Buff", std::type_identity<Buff>());
  visit("RoleGift", std::type_identity<RoleGift>());
  visit("RoleData", std::type_identity<RoleData>());
  // Mail comes before ResMailList and NewMailNotify, whose lists hold it.
  visit("Mail", std::type_identity<Mail>());
  visit("ReqMailList", std::type_identity<ReqMailList>());
  visit("ResMailList", std::type_identity<ResMailList>());
  visit("ReqReadMail", std::type_identity<ReqReadMail>());
  visit("ResReadMail", std::type_identity<ResReadMail>());
  visit("ReqDeleteMail", std::type_identity<ReqDeleteMail>());
  visit("ResDeleteMail", std::type_identity<ResDeleteMail>());
  visit("ReqTakeRewardMail", std::type_identity<ReqTakeRewardMail>());
  visit("ResTakeRewardMail", std::type_identity<ResTakeRewardMail>());
  visit("NewMailNotify", std::type_identity<NewMailNotify>());
  // This and UserAccountBean are parts rather than messages: ResRankList and ResFindUserAccount
  // hold lists of them.
  visit("RankBean", std::type_identity<RankBean>());
  visit("UserAccountBean", std::type_identity<UserAccountBean>());
  // The pairs from here on follow the order of `Url`, from AccountRegister, 0, to
  // CheckFromTodayCount, 13, with the request before its answer.
  visit("ReqAccountRegister", std::type_identity<ReqAccountRegister>());
  visit("ResAccountRegister", std::type_identity<ResAccountRegister>());
  visit("ReqLoginToGame", std::type_identity<ReqLoginToGame>());
  visit("ResLoginToGame", std::type_identity<ResLoginToGame>());
  visit("ReqUploadPlayerData", std::type_identity<ReqUploadPlayerData>());
  visit("ResUploadPlayerData", std::type_identity<ResUploadPlayerData>());
  visit("ReqServerNotice", std::type_identity<ReqServerNotice>());
  visit("ResServerNotice", std::type_identity<ResServerNotice>());
  visit("ReqCheckAdWatched", std::type_identity<ReqCheckAdWatched>());
  visit("ResCheckAdWatched", std::type_identity<ResCheckAdWatched>());
  visit("ReqServerTimeNow", std::type_identity<ReqServerTimeNow>());
  visit("ResServerTimeNow", std::type_identity<ResServerTimeNow>());
  visit("ReqGiftCodeReward", std::type_identity<ReqGiftCodeReward>());
  visit("ResGiftCodeReward", std::type_identity<ResGiftCodeReward>());
  visit("ReqRankList", std::type_identity<ReqRankList>());
  visit("ResRankList", std::type_identity<ResRankList>());
  visit("ReqOnlineState", std::type_identity<ReqOnlineState>());
  visit("ResOnlineState", std::type_identity<ResOnlineState>());
  visit("ReqCheckNameUsed", std::type_identity<ReqCheckNameUsed>());
  visit("ResCheckNameUsed", std::type_identity<ResCheckNameUsed>());
  visit("ReqUploadIllegal", std::type_identity<ReqUploadIllegal>());
  visit("ResUploadIllegal", std::type_identity<ResUploadIllegal>());
  visit("ReqFindUserAccount", std::type_identity<ReqFindUserAccount>());
  visit("ResFindUserAccount", std::type_identity<ResFindUserAccount>());
  visit("ReqWatchAdCallBack", std::type_identity<ReqWatchAdCallBack>());
  visit("ResWatchAdCallBack", std::type_identity<ResWatchAdCallBack>());
  visit("ReqCheckFromTodayCount", std::type_identity<ReqCheckFromTodayCount>());
  visit("ResCheckFromTodayCount", std::type_identity<ResCheckFromTodayCount>());
}

}  // namespace ServiceData
