#include "hotupdate/script/register.h"

#include <map>
#include <unordered_map>

#include "engine/ports/http.h"
#include "engine/ports/login_sdk.h"
#include "engine/ports/minor_protection.h"
#include "engine/scene/scene.h"
#include "foundation/task_helper.h"
#include "hotupdate/script/adaptors/adaptors.h"
#include "hotupdate/script/bindings/json_objects.h"
#include "hotupdate/script/component_redirects.h"
#include "shell/widgets/endless_scroll.h"

namespace ScriptBridge::Register {
namespace {

using engine::Node;
using Object = ScriptObject;
using Text = std::string;
using Long = std::int64_t;
using std::pair;
using std::vector;

template <class Key>
using ObjectsBy = std::unordered_map<Key, Object>;

// A node is its own transform, so some shapes come twice.
void RegisterDelegateShapes(DelegateManager& manager) {
  // clang-format off
  RegisterShapes<
      void(engine::WebForm), double(ScriptBehaviour*), bool(Object), Text(pair<Text, int>), bool(pair<int, int>),
      int(pair<Text, int>), ObjectsBy<Text>(), ObjectsBy<int>(), ObjectsBy<Long>(), ObjectsBy<float>(),
      ObjectsBy<double>(), ObjectsBy<Object>(), int(vector<int>), bool(vector<int>), bool(int),
      int(int, int), bool(pair<int, vector<int>>), int(pair<int, int>, pair<int, int>), void(Long, vector<Long>),
      void(Long, vector<Object>), bool(Long, vector<Long>), bool(Long, vector<Object>)>(manager);
  RegisterShapes<
      void(engine::Vec2), void(Values), void(std::unordered_map<Value, Value>), void(Object), void(engine::SceneLoad),
      void(Type, Object), void(Long, Object), void(AsyncResult), void(engine::Bytes), void(bool),
      void(engine::PointerEvent), void(EventArgs), void(Node*), void(Node*), void(Value),
      void(int), void(bool), void(Text), void(double), void(Long),
      void(std::uint64_t), void(std::uint32_t), void(float), void(engine::MinorProtection::Message), void(char32_t),
      void(bool, Text)>(manager);
  RegisterShapes<
      engine::Task(), Value(Value), Object(Object), bool(Text), bool(Object),
      Long(Object), int(Object), double(Object), float(Object), Text(Object),
      bool(int, Object), bool(), void(int, Node*), bool(Node*), int(int),
      void(TaskHelper::GameTaskCell), void(EndlessScroll::Direction), void(Node*, int),
      void(engine::LoginSdk::AccessToken, engine::LoginSdk::Profile), void(std::function<void()>),
      int(engine::Sprite*)>(manager);
  // clang-format on
}

template <class... T>
void RegisterEngineActionConvertors(Domain& domain) {
  (RegisterEngineActionConvertor<T>(domain), ...);
}

}  // namespace

void RegisterCrossBinding(Domain& domain) {
  RegisterAdaptors(domain);
  ObjectComponentRedirect::Register(domain);
  ComponentLookupRedirect::Register(domain);

  RegisterDelegateShapes(domain.Delegates());
  RegisterConvertors<EngineAction<engine::Vec2>, ThreadStart, TweenCallback, AsyncCallback, EngineAction<>,
                     EngineAction<int>, EngineAction<Text>, DragScreen>(domain.Delegates());
  RegisterEngineActionConvertors<int, engine::Bytes, bool, float, double, engine::PointerEvent>(domain);
  RegisterTweenAccessor<engine::Color>(domain);
  RegisterTweenAccessor<float>(domain);

  RegisterJsonRedirection(domain);
  domain.InstallHostApi();
}

std::vector<std::string_view> RegisterHostBinding() {
  // clang-format off
  return {
      "Vec2", "Vec3", "Quat", "Vec2Int", "Vec3Int", "Vector", "VectorDot", "Physics", "Bytes", "AndroidDelegate", "DevicePerformanceUtil",
      "Device", "Application", "LookAt", "PlayerCache", "Node", "AudioClip", "AudioSource", "EndlessScroll.Direction",
      "Object", "Component", "RectTransform", "Time", "Image", "Sprite", "Log", "PointerEvent", "BundleRegistry",
      "Input", "EventManager", "EventManager.EType", "UtilsExtend", "ScriptBehaviour", "TileMap", "MyTween.Tween",
      "TaskHelper", "SrcAnimator", "TcpNet", "InfinityScrollView", "EndlessScroll", "Tween", "Tweens", "Color"};
  // clang-format on
}

}  // namespace ScriptBridge::Register
