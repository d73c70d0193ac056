#include "hotupdate/script/adaptors/collections.h"
#include "hotupdate/script/adaptors/exception.h"
#include "hotupdate/script/adaptors/stream.h"
#include "hotupdate/script/bindings/binding.h"
#include "hotupdate/script/bindings/bindings.h"
#include "hotupdate/script/script_behaviour.h"

// The names by which script classes build on the host's interfaces and classes, and the members of those classes that
// a script can fall back on.
namespace ScriptBridge {
namespace {

void BindInterfaces(HostApi& api) {
  using NodeRef = engine::Ref<engine::Node>;
  using std::string;

  Class<IUntypedEnumerator>(api, "IEnumerator");
  Class<IDisposable>(api, "IDisposable");
  Class<IEnumerator<Value>>(api, "IEnumerator<object>");
  Class<IEnumerator<NodeRef>>(api, "IEnumerator<Node>");
  Class<IEnumerable<std::uint8_t>>(api, "IEnumerable<byte>");
  Class<IEnumerable<ScriptObject>>(api, "IEnumerable<ScriptObject>");
  Class<IEquatable<ScriptObject>>(api, "IEquatable<ScriptObject>");
  Class<IComparable<ScriptObject>>(api, "IComparable<ScriptObject>");
  Class<IComparer<ScriptObject>>(api, "IComparer<ScriptObject>");
  Class<IEqualityComparer<ScriptObject>>(api, "IEqualityComparer<ScriptObject>");
  Class<ICollection<ScriptObject>>(api, "ICollection<ScriptObject>");
  Class<IReadOnlyCollection<ScriptObject>>(api, "IReadOnlyCollection<ScriptObject>");
  Class<IDictionary>(api, "IDictionary");
  Class<IDictionary2<string, engine::Ref<ScriptBehaviour>>>(api, "IDictionary<string,ScriptBehaviour>");
  Class<IDictionary2<string, ScriptObject>>(api, "IDictionary<string,ScriptObject>");
  Class<IDictionary2<int, ScriptObject>>(api, "IDictionary<int,ScriptObject>");
  Class<IDictionary2<string, NodeRef>>(api, "IDictionary<string,Node>");
  Class<IAsyncStateMachine>(api, "IAsyncStateMachine");
  Class<EqualityComparer<float>>(api, "EqualityComparer<float>");
  Class<EqualityComparer<double>>(api, "EqualityComparer<double>");
  Class<EqualityComparer<std::optional<float>>>(api, "EqualityComparer<float?>");
  Class<EqualityComparer<std::optional<double>>>(api, "EqualityComparer<double?>");
  Class<WaitCondition>(api, "WaitCondition");
}

void BindExceptions(HostApi& api) {
  Class<PropertyBag>(api, "PropertyBag")
      .Constructor(&New<PropertyBag>)
      .Function("AddValue", &PropertyBag::AddValue)
      .Function("GetValue", &PropertyBag::GetValue);
  Class<Exception>(api, "Exception")
      .Function("get_Message", &Exception::Message)
      .Function("get_Data", &Exception::Data)
      .Function("GetBaseException", &Exception::GetBaseException)
      .Function("get_StackTrace", &Exception::StackTrace)
      .Function("get_HelpLink", &Exception::HelpLink)
      .Function("set_HelpLink", &Exception::SetHelpLink)
      .Function("get_Source", &Exception::Source)
      .Function("set_Source", &Exception::SetSource)
      .Function("GetObjectData", &Exception::GetObjectData);
  Class<IOException, Exception>(api, "IOException");
}

void BindStream(HostApi& api) {
  Enumeration<SeekOrigin>(api, "SeekOrigin", "Begin Current End");
  Class<EventArgs>(api, "EventArgs").Constructor(&New<EventArgs>);
  Class<AsyncResult>(api, "AsyncResult")
      .Constructor(&New<AsyncResult>)
      .Field("isCompleted", &AsyncResult::isCompleted)
      .Field("count", &AsyncResult::count)
      .Field("state", &AsyncResult::state);
  Class<CancellationToken>(api, "CancellationToken")
      .Constructor(&New<CancellationToken>)
      .Function("Cancel", &CancellationToken::Cancel)
      .Function("IsCancellationRequested", &CancellationToken::IsCancellationRequested);
  Class<Stream>(api, "Stream")
      .Function("ReadByte", &Stream::ReadByte)
      .Function("WriteByte", &Stream::WriteByte)
      .Function("Close", &Stream::Close)
      .Function("Dispose", &Stream::Dispose)
      .Function("get_CanTimeout", &Stream::CanTimeout)
      .Function("get_ReadTimeout", &Stream::ReadTimeout)
      .Function("set_ReadTimeout", &Stream::SetReadTimeout)
      .Function("get_WriteTimeout", &Stream::WriteTimeout)
      .Function("set_WriteTimeout", &Stream::SetWriteTimeout)
      .Function("ReadAsync", &Stream::ReadAsync)
      .Function("WriteAsync", &Stream::WriteAsync)
      .Function("FlushAsync", &Stream::FlushAsync)
      .Function("CopyToAsync", &Stream::CopyToAsync)
      .Function("BeginRead", &Stream::BeginRead)
      .Function("EndRead", &Stream::EndRead)
      .Function("BeginWrite", &Stream::BeginWrite)
      .Function("EndWrite", &Stream::EndWrite)
      .Function("CreateObjRef", &Stream::CreateObjRef)
      .Function("InitializeLifetimeService", &Stream::InitializeLifetimeService);
}

}  // namespace

void BindAdaptedTypes(HostApi& api) {
  BindInterfaces(api);
  BindExceptions(api);
  BindStream(api);
}

}  // namespace ScriptBridge
