/*
 * Registers the game's own widgets and render components on a HostApi so that scripts can read,
 * set and call them. BindWidgets runs four helpers, one each for scrolling lists, input, display
 * and rendering. Within a helper, enumerations and callback types are registered ahead of the
 * classes that follow them, and a base ahead of its derived classes. Most entries are plain member
 * pointers under the member's own name; lambdas appear where an overload has to be chosen or a
 * static value read.
 */
#include "engine/extras/animation_clip.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "engine/widgets/scrollbar.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"
#include "shell/render/ani_mesh_uv.h"
#include "shell/render/shader_properties.h"
#include "shell/widgets/btn_press.h"
#include "shell/widgets/code_mark.h"
#include "shell/widgets/endless_scroll.h"
#include "shell/widgets/fade_helper.h"
#include "shell/widgets/followers.h"
#include "shell/widgets/idle_motions.h"
#include "shell/widgets/infinity_scroll_view.h"
#include "shell/widgets/listeners.h"
#include "shell/widgets/move_stick.h"
#include "shell/widgets/progress_bars.h"
#include "shell/widgets/rect_transform_extensions.h"
#include "shell/widgets/toggle_companions.h"

// The game's own widgets and render helpers.
namespace ScriptBridge {
namespace {

using engine::Component;

// Covers two separate list widgets, EndlessScroll and InfinityScrollView, which have their own
// enumerations and share no base but Component. The alias Cells just shortens the member pointers;
// scripts see the name InfinityScrollView.
void BindLists(HostApi& api) {
  using Cells = InfinityScrollView;
  // Names are matched to enumerators without numbers, so the order in the string must follow the
  // enumeration. Swapping two of them would still compile, yet scripts would then pick the wrong
  // direction.
  Enumeration<EndlessScroll::Direction>(api, "EndlessScroll.Direction", "Top Bottom Left Right");
  Enumeration<EndlessScroll::ScrollType>(api, "EndlessScroll.ScrollType", "Vertical Horizontal");
  // The template arguments give the parameter types of a callback, and the string is the name it
  // is registered under. The two are written separately, so a changed signature needs both edited.
  // The node is a reference in C++ but appears as plain Node in the name.
  CallbackSlot<int, engine::Node&>(api, "Callback<int,Node>");
  CallbackSlot<EndlessScroll::Direction>(api, "Callback<Direction>");
  // Pull is a nested type without a base, holding a switch and label settings. It is registered
  // before EndlessScroll, whose bindings follow.
  Class<EndlessScroll::Pull>(api, "EndlessScroll.Pull")
      .Field("enabled", &EndlessScroll::Pull::enabled)
      .Field("pullLabel", &EndlessScroll::Pull::pullLabel)
      .Field("releaseLabel", &EndlessScroll::Pull::releaseLabel)
      .Field("label", &EndlessScroll::Pull::label);
  // Functions and fields are both open to scripts here, including steps such as CreateViews and
  // CalcSizesPositions and handlers such as OnScrollChange. Since scripts may call these directly,
  // a change to their signatures or effects reaches beyond the C++ callers. The capitalised On
  // names at the end are fields, whereas OnScrollChange and OnDrop are functions.
  Class<EndlessScroll, Component>(api, "EndlessScroll")
      .Function("InitData", &EndlessScroll::InitData)
      .Function("ApplyDataTo", &EndlessScroll::ApplyDataTo)
      .Function("MoveDataTo", &EndlessScroll::MoveDataTo)
      .Function("Recycle", &EndlessScroll::Recycle)
      .Function("RecycleAll", &EndlessScroll::RecycleAll)
      .Function("UpdateVisible", &EndlessScroll::UpdateVisible)
      .Function("Clear", &EndlessScroll::Clear)
      .Function("RefreshViews", &EndlessScroll::RefreshViews)
      .Function("MoveToSide", &EndlessScroll::MoveToSide)
      .Function("MoveTo", &EndlessScroll::MoveTo)
      .Function("CreateLabels", &EndlessScroll::CreateLabels)
      .Function("CreateViews", &EndlessScroll::CreateViews)
      .Function("CalcSizesPositions", &EndlessScroll::CalcSizesPositions)
      .Function("OnScrollChange", &EndlessScroll::OnScrollChange)
      .Function("OnDrop", &EndlessScroll::OnDrop)
      .Function("AssignDefaultFont", &EndlessScroll::AssignDefaultFont)
      .Function("PullAt", &EndlessScroll::PullAt)
      .Field("OnHeight", &EndlessScroll::OnHeight)
      .Field("OnWidth", &EndlessScroll::OnWidth)
      .Field("OnFill", &EndlessScroll::OnFill)
      .Field("OnPull", &EndlessScroll::OnPull)
      .Field("Type", &EndlessScroll::Type)
      .Field("Prefab", &EndlessScroll::Prefab)
      .Field("TopPadding", &EndlessScroll::TopPadding)
      .Field("BottomPadding", &EndlessScroll::BottomPadding)
      .Field("LeftPadding", &EndlessScroll::LeftPadding)
      .Field("RightPadding", &EndlessScroll::RightPadding)
      .Field("ItemSpacing", &EndlessScroll::ItemSpacing)
      .Field("LabelsFont", &EndlessScroll::LabelsFont)
      .Field("LabelOffset", &EndlessScroll::LabelOffset)
      .Field("PullValue", &EndlessScroll::PullValue);
  // Although its names equal those of EndlessScroll.ScrollType, this is a distinct C++ type with
  // its own registration, so the two lists have to be maintained separately.
  Enumeration<InfinityType>(api, "InfinityType", "Vertical Horizontal");
  Enumeration<VerticalType>(api, "VerticalType", "TopToBottom BottomToTop");
  // The strings are the names that scripts use, letter for letter. Changing the spelling of one
  // breaks the scripts that refer to it, even though the C++ code goes on compiling.
  Enumeration<HorizontalType>(api, "HorizontalType", "LeftToRight RigthToLeft");
  Enumeration<DetemineLocationType>(api, "DetemineLocationType", "BaseOnObjectCreate OverrideLocation");
  // Setup has two overloads, and a member pointer could not tell which is meant, so the lambda
  // chooses. A missing count calls the version without arguments, while 0 is a count like any
  // other and calls Setup(0), because the test asks whether a number is present and not whether it
  // is nonzero.
  Class<Cells, Component>(api, "InfinityScrollView")
      .Function("Setup", [](Cells& view, std::optional<int> count) { count ? view.Setup(*count) : view.Setup(); })
      .Function("InternalReload", &Cells::InternalReload)
      .Function("Reload", &Cells::Reload)
      .Function("OnScrollChange", &Cells::OnScrollChange)
      .Function("FixFastReload", &Cells::FixFastReload)
      .Function("ItemSize", &Cells::ItemSize)
      .Function("SetItemSize", &Cells::SetItemSize)
      .Function("ItemGenerate", &Cells::ItemGenerate)
      .Function("TotalNumberItem", &Cells::TotalNumberItem)
      .Function("GetCurrentIndex", &Cells::GetCurrentIndex)
      .Function("GetLocaltionWithSkip", &Cells::GetLocaltionWithSkip)
      .Function("GetIndexRejectSkip", &Cells::GetIndexRejectSkip)
      .Function("GetLocationAppear", &Cells::GetLocationAppear)
      .Field("OnFill", &Cells::OnFill)
      .Field("prefab", &Cells::prefab)
      .Field("type", &Cells::type)
      .Field("verticalType", &Cells::verticalType)
      .Field("horizontalType", &Cells::horizontalType)
      .Field("itemGap", &Cells::itemGap)
      .Field("extraContentLength", &Cells::extraContentLength)
      .Field("locationType", &Cells::locationType)
      .Field("overrideX", &Cells::overrideX)
      .Field("overrideY", &Cells::overrideY)
      .Field("list_skip_Index", &Cells::list_skip_Index)
      .Field("list_skip_Object", &Cells::list_skip_Object);
}

// Binds what reacts to the player or to a change of state: the stick, press handling, listeners
// and the toggle companions. RectTransformExtensions is registered here too, as a set of
// functions.
void BindInputWidgets(HostApi& api) {
  // A callback with no parameters, so the template list is empty and the registered name has no
  // type list either.
  CallbackSlot<>(api, "Callback");
  // The stick's state is open in two ways: dragDirection, center and the callbacks are fields a
  // script can reach directly, while the radius and whether a drag is under way are obtained by
  // calling functions.
  Class<MoveStick, Component>(api, "MoveStick")
      .Field("dragDirection", &MoveStick::dragDirection)
      .Field("onDraging", &MoveStick::onDraging)
      .Field("onBeginDrag", &MoveStick::onBeginDrag)
      .Field("onEndDrag", &MoveStick::onEndDrag)
      .Field("center", &MoveStick::center)
      .Field("onCircle", &MoveStick::onCircle)
      .Function("GetRadius", &MoveStick::GetRadius)
      .Function("IsDraging", &MoveStick::IsDraging)
      .Function("FlashPosition", &MoveStick::FlashPosition);
  // There is no object to construct here, so this is a Binding and not a Class. The four
  // directions are static values, each wrapped in a lambda that reads it on access and returns a
  // copy; altering the result therefore leaves the original untouched. No function for writing
  // them is passed.
  Binding(api, "MoveStickExtend_")
      .Property("rightUp", [] { return MoveStickExtend_::rightUp; })
      .Property("leftUp", [] { return MoveStickExtend_::leftUp; })
      .Property("leftDown", [] { return MoveStickExtend_::leftDown; })
      .Property("rightDown", [] { return MoveStickExtend_::rightDown; })
      .Function("AngleSpliter", &MoveStickExtend_::AngleSpliter);
  // Scripts get functions alone here. The fields of BtnPress are not bound, so its state can be
  // influenced just through these calls.
  Class<BtnPress, Component>(api, "BtnPress")
      .Function("OnPressStart", &BtnPress::OnPressStart)
      .Function("OnPreeDown", &BtnPress::OnPreeDown)
      .Function("OnPressCancel", &BtnPress::OnPressCancel)
      .Function("PressOff", &BtnPress::PressOff)
      .Function("ResetEvent", &BtnPress::ResetEvent);
  Class<CodeMark, Component>(api, "CodeMark")
      .Function("Check", &CodeMark::Check)
      .Function("ChangeImg", &CodeMark::ChangeImg);
  // ObjectActiveListener is given its callbacks through function calls, whereas ListenVisable
  // below exposes its two as fields that a script fills in.
  Class<ObjectActiveListener, Component>(api, "ObjectActiveListener")
      .Function("ListenActiveEvent", &ObjectActiveListener::ListenActiveEvent)
      .Function("ListenEnableDisableEvent", &ObjectActiveListener::ListenEnableDisableEvent);
  Class<ListenVisable, Component>(api, "ListenVisable")
      .Field("onVisable", &ListenVisable::onVisable)
      .Field("onInvisable", &ListenVisable::onInvisable);
  Class<AnimationHelper, Component>(api, "AnimationHelper")
      .Function("GetInstance", &AnimationHelper::GetInstance)
      .Function("SetAction", &AnimationHelper::SetAction)
      .Function("Call", &AnimationHelper::Call)
      .Field("clips", &AnimationHelper::clips);
  // Notify is bound once on this base, and the three companions below name it as theirs. It has to
  // stay above them, and a further companion needs to bind nothing but its own fields.
  Class<ToggleCompanion, Component>(api, "ToggleCompanion").Function("Notify", &ToggleCompanion::Notify);
  // The script name and the member differ here: scripts say Object, the C++ member is page.
  // Renaming page is harmless to scripts, but renaming the string is not.
  Class<ToggleChange_BottomUI, ToggleCompanion>(api, "ToggleChange_BottomUI")
      .Field("Object", &ToggleChange_BottomUI::page);
  // The on and off fields recur in ToggleTextChange but are bound separately, since they are
  // members of each class and not of ToggleCompanion.
  Class<ToggleColorChange, ToggleCompanion>(api, "ToggleColorChange")
      .Field("on", &ToggleColorChange::on)
      .Field("off", &ToggleColorChange::off)
      .Field("gs", &ToggleColorChange::gs);
  Class<ToggleTextChange, ToggleCompanion>(api, "ToggleTextChange")
      .Field("on", &ToggleTextChange::on)
      .Field("off", &ToggleTextChange::off)
      .Field("text", &ToggleTextChange::text);
  // Registered as a named set of functions, so scripts call them through this name and do not find
  // them as members of a component.
  Binding(api, "RectTransformExtensions")
      .Function("GetWidth", &RectTransformExtensions::GetWidth)
      .Function("GetHeight", &RectTransformExtensions::GetHeight)
      .Function("SetSizeDelta", &RectTransformExtensions::SetSizeDelta)
      .Function("SetWidth", &RectTransformExtensions::SetWidth)
      .Function("SetHeight", &RectTransformExtensions::SetHeight);
}

// Binds components that follow, move, fade or show progress. They are independent of one another
// and all name Component as their base, so their order among themselves carries no inheritance
// rule.
void BindDisplayWidgets(HostApi& api) {
  // The size limits are read and changed through functions, so a script's change passes through
  // the setter. The target is a plain field and can be replaced without such a call.
  Class<LookAt, Component>(api, "LookAt")
      .Function("Flash", &LookAt::Flash)
      .Function("CameraSize", &LookAt::CameraSize)
      .Function("SetMinSize", &LookAt::SetMinSize)
      .Function("SetMaxSize", &LookAt::SetMaxSize)
      .Function("MinSize", &LookAt::MinSize)
      .Function("MaxSize", &LookAt::MaxSize)
      .Function("CameraPositionFix", &LookAt::CameraPositionFix)
      .Field("target", &LookAt::target);
  Class<AlwaySamePosition, Component>(api, "AlwaySamePosition")
      .Field("target", &AlwaySamePosition::target)
      .Field("NoTargetWithCamera", &AlwaySamePosition::NoTargetWithCamera);
  // Each end can be changed in two ways, through its setter or by writing the field. A direct
  // write runs no code of the class, so anything the setter does beyond storing the point is
  // skipped.
  Class<RootMark, Component>(api, "RootMark")
      .Function("SetStartPoint", &RootMark::SetStartPoint)
      .Function("SetEndPoint", &RootMark::SetEndPoint)
      .Function("FlashPosition", &RootMark::FlashPosition)
      .Field("startPoint", &RootMark::startPoint)
      .Field("endPoint", &RootMark::endPoint);
  // The axes are bound as three separate fields and not as one vector, so a script sets them one
  // at a time; Rolling does the same.
  Class<Floating, Component>(api, "Floating")
      .Field("x", &Floating::x)
      .Field("y", &Floating::y)
      .Field("z", &Floating::z)
      .Field("gap", &Floating::gap)
      .Field("time", &Floating::time);
  Class<PunchScale, Component>(api, "PunchScale").Field("speed", &PunchScale::speed);
  Class<Rolling, Component>(api, "Rolling")
      .Field("perAngle", &Rolling::perAngle)
      .Field("x", &Rolling::x)
      .Field("y", &Rolling::y)
      .Field("z", &Rolling::z);
  Class<Shrink, Component>(api, "Shrink")
      .Field("perUpdateAlpha", &Shrink::perUpdateAlpha)
      .Field("revert", &Shrink::revert);
  // The two progress helpers are bound in opposite styles. This one is driven through calls and
  // exposes no fields, while ExpBarHelper exposes its bar and the old values as fields and has no
  // functions.
  Class<ProgressBarInvoker, Component>(api, "ProgressBarInvoker")
      .Function("SetSize", &ProgressBarInvoker::SetSize)
      .Function("SetLine", &ProgressBarInvoker::SetLine)
      .Function("Show", &ProgressBarInvoker::Show);
  Class<ExpBarHelper, Component>(api, "ExpBarHelper")
      .Field("bar", &ExpBarHelper::bar)
      .Field("oldCur", &ExpBarHelper::oldCur)
      .Field("oldMax", &ExpBarHelper::oldMax);
  // FadeOut and FadeIn are offered as calls, with GetInstance beside them under the same name that
  // AnimationHelper uses.
  Class<FadeHelper, Component>(api, "FadeHelper")
      .Function("GetInstance", &FadeHelper::GetInstance)
      .Function("FadeOut", &FadeHelper::FadeOut)
      .Function("FadeIn", &FadeHelper::FadeIn);
}

// The three components here expose fields and no functions. Scripts can therefore only set values;
// there is no bound call for applying them, so the components have to pick up a change themselves.
void BindRenderHelpers(HostApi& api) {
  using Shading = GlobalShaderProperty;
  Class<AniMeshUV, Component>(api, "AniMeshUV")
      .Field("Xcut", &AniMeshUV::Xcut)
      .Field("Ycut", &AniMeshUV::Ycut)
      .Field("StartTime", &AniMeshUV::StartTime)
      .Field("AniSpeed", &AniMeshUV::AniSpeed)
      .Field("Loop", &AniMeshUV::Loop)
      .Field("SuiJi", &AniMeshUV::SuiJi)
      .Field("TexName", &AniMeshUV::TexName);
  // Shading is a local shorthand for the member pointers. Scripts know the class by the string, so
  // the alias can be renamed freely while the string cannot.
  Class<Shading, Component>(api, "GlobalShaderProperty")
      .Field("ToonRamp", &Shading::ToonRamp)
      .Field("MatCap", &Shading::MatCap)
      .Field("CharLightSaturationScale", &Shading::CharLightSaturationScale)
      .Field("CharLightStandardBrightness", &Shading::CharLightStandardBrightness)
      .Field("CharLightMinBrightness", &Shading::CharLightMinBrightness)
      .Field("CharLightMaxBrightness", &Shading::CharLightMaxBrightness)
      .Field("CharAmbientSaturationScale", &Shading::CharAmbientSaturationScale)
      .Field("CharAmbientBrightness", &Shading::CharAmbientBrightness);
  Class<WeatherProperty, Component>(api, "WeatherProperty")
      .Field("SnowBase", &WeatherProperty::SnowBase)
      .Field("SnowThreshold", &WeatherProperty::SnowThreshold)
      .Field("SnowRigidity", &WeatherProperty::SnowRigidity);
}

}  // namespace

// The one function here that other code can call, since the helpers sit in an unnamed namespace.
// No helper names a base class bound by another, but a new class derived from one of these widgets
// must be registered after it. A new helper takes effect only once it is called from here.
void BindWidgets(HostApi& api) {
  BindLists(api);
  BindInputWidgets(api);
  BindDisplayWidgets(api);
  BindRenderHelpers(api);
}

}  // namespace ScriptBridge
