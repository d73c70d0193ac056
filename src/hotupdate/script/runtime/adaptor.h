#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "hotupdate/script/runtime/script_type.h"

namespace ScriptBridge {

// What marks the host-side counterpart of an interpreted object. The object owns its counterpart, so the way back must
// not keep the object alive. One that is handed to a script arrives there as the object itself.
class ScriptAdapter {
 public:
  // Stands for no object; forwarding through it throws engine::MissingObject.
  ScriptAdapter();
  ScriptAdapter(Domain& domain, const Value& instance);
  virtual ~ScriptAdapter() = default;

  ScriptObject ScriptInstance() const;
  engine::Ref<Domain> AppDomain() const { return _appdomain; }

  // A script has raised the object. An adapter that is an exception throws itself.
  virtual void Raise(const std::string& /*trace*/) const {}

 protected:
  // Nil stands for no object.
  void StandFor(const Value& instance);

 private:
  engine::Ref<Domain> _appdomain;
  const void* _instance = nullptr;
};

// Lets interpreted classes derive from a host class, or implement a host interface, by making their counterparts.
class CrossBindingAdaptor {
 public:
  virtual ~CrossBindingAdaptor() = default;

  // The one type that it serves, or else null and the several.
  virtual const std::type_info* HostBaseType() const = 0;
  virtual std::vector<const std::type_info*> HostBaseTypes() const { return {}; }

  virtual const std::type_info& AdapterClass() const = 0;
  virtual HostObject CreateHostInstance(Domain& domain, const Value& instance) const = 0;
};

}  // namespace ScriptBridge
