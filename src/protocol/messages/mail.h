/*
 * Describes the mailbox traffic as records: the mail itself, requests and their answers, and a
 * notice. Reading, deleting and taking rewards share one pattern, in which the request maps
 * strings to flags and the answer returns a list of strings. Each record names its fields again in
 * TALVIK_FIELDS, whose order is the one encoded.
 */
#pragma once

#include "protocol/messages/message.h"

// The mailbox messages. They have no request id, and only scripts send or receive them.
namespace ServiceData {

struct Mail final : Record<Mail> {
  Text MailId;
  Text Msg;
  bool Read = false;
  bool TakeReward = false;
  List<std::string> ItemList;
  std::int64_t SendTime = 0;
  std::int64_t EndTime = 0;
  Text Title;
  TALVIK_FIELDS(MailId, Msg, Read, TakeReward, ItemList, SendTime, EndTime, Title);
};

// Has no fields, so the record's type alone tells what is asked.
struct ReqMailList final : Record<ReqMailList> {
  TALVIK_FIELDS();
};

struct ResMailList final : Record<ResMailList> {
  List<Struct<Mail>> MailList;
  TALVIK_FIELDS(MailList);
};

struct ReqReadMail final : Record<ReqReadMail> {
  Map<std::string, bool> MailUidList;
  TALVIK_FIELDS(MailUidList);
};

struct ResReadMail final : Record<ResReadMail> {
  List<std::string> MailUidList;
  TALVIK_FIELDS(MailUidList);
};

struct ReqDeleteMail final : Record<ReqDeleteMail> {
  Map<std::string, bool> MailUidList;
  TALVIK_FIELDS(MailUidList);
};

struct ResDeleteMail final : Record<ResDeleteMail> {
  List<std::string> MailUidList;
  TALVIK_FIELDS(MailUidList);
};

struct ReqTakeRewardMail final : Record<ReqTakeRewardMail> {
  Map<std::string, bool> MailUidList;
  TALVIK_FIELDS(MailUidList);
};

struct ResTakeRewardMail final : Record<ResTakeRewardMail> {
  List<std::string> MailUidList;
  List<std::string> TimeOutList;
  TALVIK_FIELDS(MailUidList, TimeOutList);
};

// Has the same single field as ResMailList but is a type of its own, so the two can be handled
// apart.
struct NewMailNotify final : Record<NewMailNotify> {
  List<Struct<Mail>> MailList;
  TALVIK_FIELDS(MailList);
};

}  // namespace ServiceData
