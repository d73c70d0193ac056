#include "hotupdate/script/register.h"

#include "hotupdate/script/adaptors/adaptors.h"
#include "hotupdate/script/bindings/json_objects.h"
#include "hotupdate/script/callback_shapes.h"
#include "hotupdate/script/component_redirects.h"

namespace ScriptBridge::Register {
namespace {

template <class... T>
void RegisterEngineActionConvertors(Domain& domain) {
  (RegisterEngineActionConvertor<T>(domain), ...);
}

}  // namespace

void RegisterCrossBinding(Domain& domain) {
  RegisterAdaptors(domain);
  ObjectComponentRedirect::Register(domain);
  ComponentLookupRedirect::Register(domain);

  CallbackShapes::All::Register(domain.Delegates());
  RegisterConvertors<EngineAction<engine::Vec2>, ThreadStart, TweenCallback, AsyncCallback, EngineAction<>,
                     EngineAction<int>, EngineAction<std::string>, DragScreen>(domain.Delegates());
  RegisterEngineActionConvertors<int, engine::Bytes, bool, float, double, engine::PointerEvent>(domain);
  RegisterTweenAccessor<engine::Color>(domain);
  RegisterTweenAccessor<float>(domain);

  RegisterJsonRedirection(domain);
  domain.InstallHostApi();
}

std::vector<std::string_view> RegisterHostBinding() {
  // clang-format off
  return {
      "Vec2", "Vec3", "Quat", "Vec2Int", "Vec3Int", "Vector", "VectorDot", "Physics", "Bytes", "AndroidDelegate",
      "DevicePerformanceUtil", "Device", "Application", "LookAt", "PlayerCache", "Node", "AudioClip", "AudioSource",
      "EndlessScroll.Direction", "Object", "Component", "RectTransform", "Time", "Image", "Sprite", "Log",
      "PointerEvent", "BundleRegistry", "Input", "EventManager", "EventManager.EType", "UtilsExtend",
      "ScriptBehaviour", "TileMap", "MyTween.Tween", "TaskHelper", "SrcAnimator", "TcpNet", "InfinityScrollView",
      "EndlessScroll", "Tween", "Tweens", "Color"};
  // clang-format on
}

}  // namespace ScriptBridge::Register
