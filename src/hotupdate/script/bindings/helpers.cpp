#include <nlohmann/json.hpp>

#include "engine/draw/sprite_renderer.h"
#include "engine/extras/tile_map.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/scrollbar.h"
#include "foundation/utils/bytes.h"
#include "foundation/utils/collections.h"
#include "foundation/utils/files.h"
#include "foundation/utils/geometry.h"
#include "foundation/utils/invoker.h"
#include "foundation/utils/nodes.h"
#include "foundation/utils/numbers.h"
#include "foundation/utils/phone.h"
#include "foundation/utils/positions.h"
#include "foundation/utils/random.h"
#include "foundation/utils/text.h"
#include "foundation/utils/time.h"
#include "foundation/utils/tweens.h"
#include "foundation/utils/ui.h"
#include "hotupdate/script/adaptors/collections.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"
#include "hotupdate/script/bindings/json_objects.h"
#include "hotupdate/script/component_redirects.h"

// The helper library, UtilsExtend.
namespace ScriptBridge {
namespace {

using namespace engine;

// A moment that may be left out, for now.
using Now = std::optional<std::int64_t>;

Value RandomRange(const Value& min, const Value& max) {
  if (Fits(min, "int") && Fits(max, "int")) return UtilsExtend::RandomRange(FromValue<int>(min), FromValue<int>(max));
  return UtilsExtend::RandomRange(FromValue<float>(min), FromValue<float>(max));
}

std::string NumSplit(const Value& number) {
  return Fits(number, "long") ? UtilsExtend::NumSplit(number.AsInteger()) : UtilsExtend::NumSplit(number.ToString());
}

void BindTextHelpers(Binding& helpers) {
  helpers.Constant("OneMinSec", ToValue(UtilsExtend::OneMinSec))
      .Constant("OneHourSec", ToValue(UtilsExtend::OneHourSec))
      .Constant("OneDaySec", ToValue(UtilsExtend::OneDaySec))
      .Constant("OneMinMills", ToValue(UtilsExtend::OneMinMills))
      .Constant("OneHourMills", ToValue(UtilsExtend::OneHourMills))
      .Constant("OneDayMills", ToValue(UtilsExtend::OneDayMills))
      .Property("dtStart", [] { return UtilsExtend::dtStart().time_since_epoch().count(); })
      .Function("CurTimeOfMills", &UtilsExtend::CurTimeOfMills)
      .Function("CurTimeOfSeconds", &UtilsExtend::CurTimeOfSeconds)
      .Function("AppRunTimeSec", &UtilsExtend::AppRunTimeSec)
      .Function("GetTimestamp", &UtilsExtend::GetTimestamp)
      .Function("checkIsToday",
                [](std::int64_t sec, Now now) { return UtilsExtend::checkIsToday(sec, now.value_or(0)); })
      .Function("TimeGapDay", [](std::int64_t sec, Now now) { return UtilsExtend::TimeGapDay(sec, now.value_or(0)); })
      .Function("ConvertStringToDateTime", &UtilsExtend::ConvertStringToDateTime)
      .Function("TimeStampeToDateTimeString", &UtilsExtend::TimeStampeToDateTimeString)
      .Function("GetDay", &UtilsExtend::GetDay)
      .Function("dayStr",
                [](std::int64_t gap) {
                  return std::tuple{UtilsExtend::dayStr(gap), gap};
                })
      .Function("NumShow", &UtilsExtend::NumShow)
      .Function("NumShowChinese", &UtilsExtend::NumShowChinese)
      .Function("NumStringDotLeft", &UtilsExtend::NumStringDotLeft)
      .Function("DotLeft", &UtilsExtend::DotLeft)
      .Function("NumNagtive", &UtilsExtend::NumNagtive)
      .Function("NumSplit", &NumSplit)
      .Function("ColorText", &UtilsExtend::ColorText)
      .Function("FontSize", &UtilsExtend::FontSize)
      .Function("ColorToHex", &UtilsExtend::ColorToHex)
      .Function("HexToColor", &UtilsExtend::HexToColor)
      .Function("FindDigit", &UtilsExtend::FindDigit)
      .Function("replaceAllDigt", &UtilsExtend::replaceAllDigt)
      .Function("StringSplitByGap", &UtilsExtend::StringSplitByGap)
      .Function("GapLine", &UtilsExtend::GapLine)
      .Function("FileOrFolderName", &UtilsExtend::FileOrFolderName)
      .Function("RandomName", &UtilsExtend::RandomName)
      .Function("RandomRange", &RandomRange);
}

// What cannot be read is logged and gives nil.
Value DecodeJson(std::optional<Type> type, const std::string& json) {
  try {
    return ObjectFromJson(type, json);
  } catch (const std::exception& error) {
    UtilsExtend::LogJsonFailure(error.what(), json);
    return {};
  }
}

void BindDataHelpers(Binding& helpers) {
  // The names are the ones that scripts know: "BigEnd" reads and writes the least significant byte first, "LittEnd" and
  // the plain pair the most significant.
  helpers.Function("IntoBytesBigEnd", &UtilsExtend::IntoBytesBigEnd)
      .Function("BytesToIntBigEnd", &UtilsExtend::BytesToIntBigEnd)
      .Function("IntToBytesLittEnd", &UtilsExtend::IntToBytesLittEnd)
      .Function("BytesToIntLittEnd", &UtilsExtend::BytesToIntLittEnd)
      .Function("IntToBytes", &UtilsExtend::IntToBytes)
      .Function("BytesToInt", &UtilsExtend::BytesToInt)
      .Function("SingleToInt32Bits", &UtilsExtend::SingleToInt32Bits)
      .Function("Int32BitsToSingle", &UtilsExtend::Int32BitsToSingle)
      .Function("ByesToHex", &UtilsExtend::ByesToHex)
      .Function("ToBase64", &UtilsExtend::ToBase64)
      .Function("Base64ToBytes", &UtilsExtend::Base64ToBytes)
      .Function("MD5Encrypt", &UtilsExtend::MD5Encrypt)
      .Function("UUID", &UtilsExtend::UUID)
      .Function("EncryptFromBytes", &UtilsExtend::EncryptFromBytes)
      .Function("DecryptFromBytes", &UtilsExtend::DecryptFromBytes)
      .Function("ToJson", &JsonTextOf)
      .Function("EncodeObject", [](const Value& value) { return UtilsExtend::EncodeObject(JsonOf(value)); })
      .Function("Format", [](const Value& list) { return UtilsExtend::Format(JsonOf(list)); })
      .Function("DecodeJson", &DecodeJson)
      .Function("FileDecoder",
                [](std::optional<Type> type, std::string_view path) {
                  return DecodeJson(type, UtilsExtend::ReadStreamFile(path));
                })
      .Function("WriterDecoder",
                [](std::string_view path, const Value& value) { UtilsExtend::WriterDecoder(path, JsonOf(value)); })
      .Function("GetConfigPath", &UtilsExtend::GetConfigPath)
      .Function("StreamPath", &UtilsExtend::StreamPath)
      .Function("ReadStreamFile", &UtilsExtend::ReadStreamFile)
      .Function("LoadAllFiles", &UtilsExtend::LoadAllFiles)
      .Function("LoadAllFiles", [](std::string_view folder) { return UtilsExtend::LoadAllFiles(folder); })
      .Function("DownlodFile", &UtilsExtend::DownlodFile)
      .Function("GetFileData", &UtilsExtend::GetFileData);
}

Value CallJava(const Values& arguments) {
  if (arguments.size() < 2) throw ArgumentNullError("the method");
  const auto rest = FromValue<JavaArguments>(Value(Table{.items = {arguments.begin() + 2, arguments.end()}}));
  return ToValue(Unwrap<JavaObject>(arguments[0]).Call(arguments[1].AsText(), rest));
}

void BindPhoneHelpers(HostApi& api, Binding& helpers) {
  Enumeration<Platform>(api, "Platform", "Android Linux");
  Class<JavaObject>(api, "JavaObject")
      .Variadic("Call", &CallJava)
      .Function("Get", &JavaObject::Get)
      .Function("Set", &JavaObject::Set);
  helpers.Function("getActivity", &UtilsExtend::getActivity)
      .Function("ShowToast", &UtilsExtend::ShowToast)
      .Property("platForm", &UtilsExtend::platForm)
      .Function("CopyToClibord", &UtilsExtend::CopyToClibord)
      .Function("SwitchPlatformFunction", &UtilsExtend::SwitchPlatformFunction);
}

Value TryFindComponent(Node& node, Type type) {
  const Value found = ObjectComponentRedirect::GetScriptComponent(node, type);
  return found.IsNil() ? ObjectComponentRedirect::AddScriptComponent(node, type) : found;
}

Node& EventCancel(Node& node, const Value& typeOrDestroy) {
  if (Fits(typeOrDestroy, "int")) return UtilsExtend::EventCancel(node, FromValue<PointerEventType>(typeOrDestroy));
  return UtilsExtend::EventCancel(node, typeOrDestroy.AsBool());
}

Value NumTo(Text& text, const Value& end, float seconds) {
  if (Fits(end, "long")) return ToValue(UtilsExtend::NumTo(text, end.AsInteger(), seconds));
  UtilsExtend::NumTo(text, end.AsNumber(), seconds);
  return {};
}

void BindSceneHelpers(Binding& helpers) {
  helpers.Constant("FloatMin", UtilsExtend::FloatMin)
      .Function("AllChild", &UtilsExtend::AllChild)
      .Function("FindAllChild", &UtilsExtend::FindAllChild)
      .Function("GetAllChildInScene", &UtilsExtend::GetAllChildInScene)
      .Function("GetRootObjInScene", &UtilsExtend::GetRootObjInScene)
      .Function("CloseAllChild", &UtilsExtend::CloseAllChild)
      .Function("ReloadViewListWithOldChild",
                [](Node& content, int index, UtilsExtend::ItemFiller fill) {
                  return UtilsExtend::ReloadViewListWithOldChild(content, index, fill);
                })
      .Function("ReloadViewListWithOldChild",
                [](Node& content, int index, const Node& pattern, UtilsExtend::ItemFiller fill) {
                  return UtilsExtend::ReloadViewListWithOldChild(content, index, pattern, fill);
                })
      .Function("TryFindComponent", &TryFindComponent)
      .Function("RectTransform", &UtilsExtend::RectTransform)
      .Function("GetParticleSystemPlayLongMills", &UtilsExtend::GetParticleSystemPlayLongMills)
      .Function("GetCellCenterWorld", &UtilsExtend::GetCellCenterWorld)
      .Function("empty", &UtilsExtend::empty)
      .Function("OnEvent", &UtilsExtend::OnEvent)
      .Function("EventCancel", &EventCancel)
      .Function("GetClickObj", &UtilsExtend::GetClickObj)
      .Function("UpdateDetailCanvasGroup", &UtilsExtend::UpdateDetailCanvasGroup)
      .Function("Alpha", &UtilsExtend::Alpha)
      .Function("FillAmount", &UtilsExtend::FillAmount)
      .Function("AllSprite", &UtilsExtend::AllSprite)
      .Function("AllSprite", [](const SpriteAtlas& atlas) { return UtilsExtend::AllSprite(atlas); })
      .Function("AddClipsEvent", &UtilsExtend::AddClipsEvent)
      .Function("ScrollToX", &UtilsExtend::ScrollToX)
      .Function("ScrollToY", &UtilsExtend::ScrollToY)
      .Function("SizeTo", &UtilsExtend::SizeTo)
      .Function("NumTo", &NumTo)
      .Function("WaitForSeconds", &UtilsExtend::WaitForSeconds)
      .Function("DoParabola", &UtilsExtend::DoParabola)
      .Function("ScreenPointIn", &UtilsExtend::ScreenPointIn)
      .Function("CurClickPosition", &UtilsExtend::CurClickPosition)
      .Function("ObjCastRayPosition", &UtilsExtend::ObjCastRayPosition)
      .Function("CheckInRange", &UtilsExtend::CheckInRange)
      .Function("CheckIsInCarmera", &UtilsExtend::CheckIsInCarmera)
      .Function("ObjPositonToUILocalPosition", [](const Node& node, const Node* parent) {
        return parent ? UtilsExtend::ObjPositonToUILocalPosition(node, *parent)
                      : UtilsExtend::ObjPositonToUILocalPosition(node);
      });
}

// Of a vector of either size.
Vec2 Flat(const Value& vector) { return {vector.Get("x").AsNumber(), vector.Get("y").AsNumber()}; }

Value Parabola(const Value& start, const Value& end, float height, float t) {
  if (TryUnwrap<const Vec2>(start)) return ToValue(UtilsExtend::Parabola(Flat(start), Flat(end), height, t));
  return ToValue(UtilsExtend::Parabola(FromValue<Vec3>(start), FromValue<Vec3>(end), height, t));
}

Value EightRound(const Value& cell, int gap) {
  if (const auto* whole = TryUnwrap<const glm::ivec2>(cell)) return ToValue(UtilsExtend::EightRound(*whole, gap));
  return ToValue(UtilsExtend::EightRound(Flat(cell), gap));
}

void BindGeometryHelpers(Binding& helpers) {
  helpers.Function("Parabola", &Parabola)
      .Function("CalculateCubicBezierPoint", &UtilsExtend::CalculateCubicBezierPoint)
      .Function("DrawCurve", &UtilsExtend::DrawCurve)
      .Function("Distance3NoSqrt", &UtilsExtend::Distance3NoSqrt)
      .Function("AngleByVector",
                [](const Value& a, const Value& b) { return UtilsExtend::AngleByVector(Flat(a), Flat(b)); })
      .Function("Distance2NoSqrt",
                [](const Value& a, const Value& b) { return UtilsExtend::Distance2NoSqrt(Flat(a), Flat(b)); })
      .Function("EightRound", &EightRound)
      .Function("Invoker", &UtilsExtend::Invoker<Value>);
}

// Of a list, or of an object that can be enumerated.
Values ItemsOf(const Value& sequence) {
  auto* enumerable = TryUnwrap<IUntypedEnumerable>(sequence);
  if (!enumerable) return sequence.Items();
  Values items;
  const auto enumerator = enumerable->GetUntypedEnumerator();
  while (enumerator && enumerator->MoveNext()) items.push_back(enumerator->CurrentValue());
  return items;
}

Values ToTypeList(Type type, const Value& sequence) {
  const Values items = ItemsOf(sequence);
  for (const Value& item : items) {
    if (!item.IsNil() && !Fits(item, type.Name())) item.Refuse(type.Name());
  }
  return items;
}

// On a script's own tables. A queue is a list whose first item leaves first.
void BindTableHelpers(HostApi& api, Binding& helpers) {
  helpers.Function("GetValue", &Value::Get)
      .Function("Count", [](const Value& sequence) { return ItemsOf(sequence).size(); })
      .Function("ToTypeList", &ToTypeList)
      .Function("CutArray", &UtilsExtend::CutArray<Values>);
  Binding(api, "RUtils")
      .Function("Remove",
                [](const Value& map, const Value& key) {
                  const Value item = map.Get(key);
                  map.Set(key, {});
                  return std::tuple{!item.IsNil(), item};
                })
      .Function("TryAdd",
                [](const Value& map, const Value& key, const Value& item) {
                  const bool isFree = map.Get(key).IsNil();
                  if (isFree) map.Set(key, item);
                  return isFree;
                })
      .Function("TryPeek",
                [](const Value& queue) {
                  return std::tuple{!queue.Get(1).IsNil(), queue.Get(1)};
                })
      .Function("TryDequeue", [](const Value& queue) {
        const Values items = queue.Items();
        for (std::size_t i = 1; i <= items.size(); ++i) queue.Set(ToValue(i), i < items.size() ? items[i] : Value());
        return std::tuple{!items.empty(), items.empty() ? Value() : items.front()};
      });
}

}  // namespace

void BindHelpers(HostApi& api) {
  Binding helpers(api, "UtilsExtend");
  BindTextHelpers(helpers);
  BindDataHelpers(helpers);
  BindSceneHelpers(helpers);
  BindGeometryHelpers(helpers);
  BindTableHelpers(api, helpers);
  BindPhoneHelpers(api, helpers);
  Binding(api, "NumberUtil").Function("formatNumber", &NumberUtil::formatNumber);
}

}  // namespace ScriptBridge
