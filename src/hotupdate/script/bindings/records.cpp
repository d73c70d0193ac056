/*
 * Gives scripts the binary serializer, the record types, the compression functions and the DES
 * helpers. Marshal turns a script value into a record and then into bytes, and CloneObject runs
 * those bytes back through Unmarshal. The record classes come from a walk over the compiled list
 * of record types, so each gets its constructor and fields from the same few lines.
 */
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"
#include "hotupdate/script/bindings/script_record.h"
#include "protocol/codecs/compress.h"
#include "protocol/codecs/des_helper.h"
#include "protocol/messages/catalogue.h"
#include "protocol/serializer/proto.h"

// The binary format, the server's messages and the codecs.
namespace ScriptBridge {
namespace {

// All of one signature. The script still gets the record as what it is.
template <class Record>
std::shared_ptr<Serializer::ISerializable> NewRecord() {
  // The unique_ptr converts to the shared pointer of the return type and hands on its deleter,
  // which destroys the record through ISerializable. That needs a virtual destructor there.
  return std::unique_ptr<Serializer::ISerializable>(new Record);
}

engine::Bytes Marshal(const Value& record) { return Serializer::Proto::Marshal(RecordOf(record).get()); }

Value CloneObject(const Value& record) {
  // Nil has no type to create, so it is returned before anything is marshalled.
  if (record.IsNil()) return {};
  // The copy is made by a round trip through bytes. Only what the record serializes reaches the
  // clone.
  const engine::Bytes bytes = Marshal(record);
  const HostObject* host = record.IfHostObject();
  // A script object is described by its script class and a host record by its host type.
  return Unmarshal({record.InstanceOf(), host ? host->type : nullptr}, bytes);
}

}  // namespace

void BindRecords(HostApi& api) {
  Class<Serializer::ISerializable>(api, "Serializer.ISerializable");
  Binding(api, "Serializer.Proto")
      .Function("Marshal", &Marshal)
      .Function("Unmarshal", &Unmarshal)
      .Function("CloneObject", &CloneObject);
  // The type_identity argument only carries the type, so no record is constructed to register its
  // class.
  ServiceData::ForEachRecordType([&]<class Record>(std::string_view name, std::type_identity<Record>) {
    Class<Record, Serializer::ISerializable>(api, "ServiceData." + std::string(name))
        .Constructor(&NewRecord<Record>)
        .template Fields<Record>();
  });
  // Open lists: a newer server may know more of each.
  Numbers(api, "ServiceData.Url",
          "AccountRegister LoginToGame UploadPlayerData ServerNotice CheckAdWatched ServerTimeNow GiftCodeReward "
          "RankList OnlineState CheckNameUsed UploadIllegal FindUserAccount WatchAdCallBack CheckFromTodayCount");
  Numbers(api, "ServiceData.RankType", "Level BattleCnt AdWatchTimes");
  Numbers(api, "ServiceData.ItemType", "Weapon Cloth Jewel CostItem Goods");
  Binding(api, "Compress")
      .Function("CompressData", &Compress::CompressData)
      .Function("Decompress", &Compress::Decompress)
      .Function("CompressString", &Compress::CompressString)
      .Function("DecompressString", &Compress::DecompressString);
  Binding(api, "DESHelper")
      .Function("DesEncrypt", &DESHelper::DesEncrypt)
      .Function("DesDecrypt", &DESHelper::DesDecrypt);
}

}  // namespace ScriptBridge
