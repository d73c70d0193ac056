#pragma once

#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "hotupdate/script/runtime/delegates.h"
#include "hotupdate/script/runtime/domain.h"

namespace ScriptBridge {

// The timer service's listener for drags, as a delegate of its own.
using DragScreen = Delegate<struct DragScreenTag, void(engine::Vec2)>;

// Tells every new domain all that scripts need of the host: the adaptors, the redirections, the callback shapes and
// their convertors, and last the bindings.
namespace Register {

void RegisterCrossBinding(Domain& domain);

template <class T>
void RegisterEngineActionConvertor(Domain& domain) {
  RegisterConvertors<EngineAction<T>>(domain.Delegates());
}

template <class T>
void RegisterTweenAccessor(Domain& domain) {
  ShapeList<void(T), T()>::Register(domain.Delegates());
  RegisterConvertors<TweenGetter<T>, TweenSetter<T>>(domain.Delegates());
}

// The host types that must have bindings, by the names that scripts know them by. Numbers, texts and collections are
// the language's own and need none.
std::vector<std::string_view> RegisterHostBinding();

// The host types that still want an adaptor: none.
inline std::vector<std::string_view> CrossbindAdapter() { return {}; }

}  // namespace Register
}  // namespace ScriptBridge
