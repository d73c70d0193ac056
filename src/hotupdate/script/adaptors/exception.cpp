#include "hotupdate/script/adaptors/exception.h"

#include "hotupdate/script/runtime/errors.h"

namespace ScriptBridge {

void Exception::GetObjectData(std::shared_ptr<PropertyBag> info, const Value&) const {
  if (!info) throw ArgumentNullError("info");
  info->AddValue("Message", Message());
  info->AddValue("StackTrace", StackTrace());
  info->AddValue("HelpLink", HelpLink());
  info->AddValue("Source", Source());
}

void Exception::NoteRaised(const std::string& trace) const {
  if (_stored->trace.empty()) _stored->trace = trace;
  _stored->report = Message() + '\n' + _stored->trace;
}

}  // namespace ScriptBridge
