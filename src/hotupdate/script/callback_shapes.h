#pragma once

#include <unordered_map>

#include "engine/assets/asset.h"
#include "engine/ports/http.h"
#include "engine/ports/login_sdk.h"
#include "engine/ports/minor_protection.h"
#include "engine/scene/scene.h"
#include "foundation/task_helper.h"
#include "hotupdate/script/adaptors/tasks.h"
#include "hotupdate/script/script_behaviour.h"
#include "shell/widgets/endless_scroll.h"

// The callbacks that a script function may become in every domain, whether a binding takes them or not.
namespace ScriptBridge::CallbackShapes {

using engine::Node;
using Object = ScriptObject;
using Text = std::string;
using Long = std::int64_t;
using std::pair;
using std::vector;

template <class Key>
using ObjectsBy = std::unordered_map<Key, Object>;

// A node is its own transform, so some come twice.
// clang-format off
using All = ShapeList<
    void(engine::WebForm&), double(ScriptBehaviour*), bool(Object), Text(pair<Text, int>), bool(pair<int, int>),
    int(pair<Text, int>), ObjectsBy<Text>(), ObjectsBy<int>(), ObjectsBy<Long>(), ObjectsBy<float>(),
    ObjectsBy<double>(), ObjectsBy<Object>(), int(vector<int>), bool(vector<int>), bool(int),
    int(int, int), bool(pair<int, vector<int>>), int(pair<int, int>, pair<int, int>), void(Long, vector<Long>),
    void(Long, vector<Object>), bool(Long, vector<Long>), bool(Long, vector<Object>),

    void(engine::Vec2), void(Values), void(std::unordered_map<Value, Value>), void(Object), void(engine::SceneLoad),
    void(Type, Object), void(Long, Object), void(AsyncResult), void(engine::Bytes), void(bool),
    void(engine::PointerEvent), void(EventArgs), void(Node*), void(Node*), void(Value),
    void(int), void(bool), void(Text), void(double), void(Long),
    void(std::uint64_t), void(std::uint32_t), void(float), void(engine::MinorProtection::Message), void(char32_t),
    void(bool, Text),

    engine::Coroutine(), Value(Value), Object(Object), bool(Text), bool(Object),
    Long(Object), int(Object), double(Object), float(Object), Text(Object),
    bool(int, Object), bool(), void(int, Node*), bool(Node*), int(int),
    void(TaskHelper::GameTaskCell), void(EndlessScroll::Direction), void(Node*, int),
    void(engine::LoginSdk::AccessToken, engine::LoginSdk::Profile), void(std::function<void()>),
    int(engine::Sprite*)>;
// clang-format on

}  // namespace ScriptBridge::CallbackShapes
