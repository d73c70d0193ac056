/*
 * Stands in for the Java side on a desktop, with objects that are tables of named methods and
 * fields. DesktopJava fills a table of classes when it is made; Class looks one up, and New calls
 * the method stored under kConstructor. Calls go through Member, so an unknown name ends in a
 * JavaError.
 */
#include "platform/java/desktop_java.h"

#include <fmt/core.h>

#include "engine/core/log.h"
#include "foundation/android_delegate.h"
#include "platform/java/login_wrapper.h"

namespace platform {
namespace {

using engine::JavaArguments;
using engine::JavaRef;
using engine::JavaValue;

// Looks up without inserting, so a misspelt name fails. Set therefore changes only fields that
// were defined before.
auto& Member(auto& table, std::string_view kind, std::string_view name) {
  const auto found = table.find(name);
  if (found == table.end()) throw engine::JavaError(fmt::format("no Java {} \"{}\"", kind, name));
  return found->second;
}

JavaRef MakeActivity() {
  auto activity = std::make_shared<JavaStandIn>();
  // The context is made once and kept in the capture, so every call returns the same object.
  activity->methods["getApplicationContext"] = [context = std::make_shared<JavaStandIn>()](const JavaArguments&) {
    return JavaValue(context);
  };
  activity->methods["runOnUiThread"] = [](const JavaArguments& arguments) {
    // Runs at once on the calling thread, and is finished when the call returns.
    JavaStandIn::Argument<engine::JavaRunnable>(arguments, 0)();
    return JavaValue();
  };
  return activity;
}

JavaValue MakeToast(const JavaArguments& arguments) {
  auto toast = std::make_shared<JavaStandIn>();
  // The text is taken when the toast is made, from position 1, as Android's makeText has the
  // context first.
  toast->methods["show"] = [text = JavaStandIn::Argument<std::string>(arguments, 1)](const JavaArguments&) {
    engine::LogInfo("toast: " + text);
    return JavaValue();
  };
  return toast;
}

}  // namespace

JavaValue JavaStandIn::Call(std::string_view method, const JavaArguments& arguments) {
  return Member(methods, "method", method)(arguments);
}

JavaValue JavaStandIn::Get(std::string_view field) const { return Member(fields, "field", field); }

void JavaStandIn::Set(std::string_view field, JavaValue value) { Member(fields, "field", field) = std::move(value); }

DesktopJava::DesktopJava() : _activity(MakeActivity()) {
  JavaStandIn& toast = Define("android.widget.Toast");
  toast.fields["LENGTH_SHORT"] = std::int64_t{0};
  toast.methods["makeText"] = MakeToast;

  // The constructor keeps a pointer to this DesktopJava, so it must not be called after that
  // object is gone.
  Define(AndroidDelegate::kWrapperClass).methods[JavaStandIn::kConstructor] = [this](const JavaArguments&) {
    return JavaValue(MakeLoginWrapper(*this));
  };
}

JavaStandIn& DesktopJava::Define(const std::string& className) {
  // A name defined before gives the existing class, to which more members can be added.
  return *_classes.try_emplace(className, std::make_shared<JavaStandIn>()).first->second;
}

JavaRef DesktopJava::Class(std::string_view className) { return Member(_classes, "class", className); }

JavaRef DesktopJava::New(std::string_view className, const JavaArguments& arguments) {
  // The method under kConstructor must return an object; with any other value std::get throws.
  return std::get<JavaRef>(Class(className)->Call(JavaStandIn::kConstructor, arguments));
}

}  // namespace platform
