#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/ports/java_bridge.h"

namespace platform {

// A Java object or class that is a table of methods and fields.
class JavaStandIn final : public engine::JavaObject {
 public:
  using Method = std::function<engine::JavaValue(const engine::JavaArguments&)>;

  // The method of a class that makes its objects.
  static constexpr const char* kConstructor = "<init>";

  // An argument of a call. One that is missing or of another type throws engine::JavaError.
  template <class T>
  static const T& Argument(const engine::JavaArguments& arguments, std::size_t index) {
    const T* value = index < arguments.size() ? std::get_if<T>(&arguments[index]) : nullptr;
    if (!value) throw engine::JavaError("the Java method takes other arguments");
    return *value;
  }

  engine::JavaValue Call(std::string_view method, const engine::JavaArguments& arguments) override;
  engine::JavaValue Get(std::string_view field) const override;
  void Set(std::string_view field, engine::JavaValue value) override;

  std::map<std::string, Method, std::less<>> methods;
  std::map<std::string, engine::JavaValue, std::less<>> fields;
};

// The Java side of a desktop, which has none: stand-ins for the activity and for the classes that the game asks for.
// The main thread is the UI thread, and a toast is a line in the log.
class DesktopJava final : public engine::JavaBridge {
 public:
  DesktopJava();

  // The class of that name, to be filled in; it is made when it is new.
  JavaStandIn& Define(const std::string& className);

  engine::JavaRef Class(std::string_view className) override;
  engine::JavaRef New(std::string_view className, const engine::JavaArguments& arguments) override;
  engine::JavaRef CurrentActivity() override { return _activity; }

 private:
  std::map<std::string, std::shared_ptr<JavaStandIn>, std::less<>> _classes;
  engine::JavaRef _activity;
};

}  // namespace platform
