#pragma once

#include "engine/core/signal.h"
#include "hotupdate/script/adaptors/exception.h"
#include "hotupdate/script/adaptors/member_handle.h"
#include "hotupdate/script/adaptors/stream.h"
#include "hotupdate/script/script_behaviour.h"

// The adaptors of the host's classes and of the state machine; collection_adaptors.h has the rest.
namespace ScriptBridge {

// Gives a domain the adaptors that every domain has.
void RegisterAdaptors(Domain& domain);

struct BehaviourAdapter final : AdaptorOf<BehaviourAdapter, engine::Component> {
  using Adapter = ScriptBehaviour;
};

// Forwards nothing: the event keeps its own listeners.
template <class T>
struct EngineEventAdapter final : AdaptorOf<EngineEventAdapter<T>, engine::Signal<T>> {
  using Adapter = AdapterOf<engine::Signal<T>>;
};

struct WaitConditionAdapter final : AdaptorOf<WaitConditionAdapter, WaitCondition> {
  struct Adapter final : AdapterOf<WaitCondition> {
    using AdapterOf::AdapterOf;
    bool KeepWaiting() override { return Forward<"get_KeepWaiting", bool>(*this); }
  };
};

struct IAsyncStateMachineAdapter final : AdaptorOf<IAsyncStateMachineAdapter, IAsyncStateMachine> {
  struct Adapter final : AdapterOf<IAsyncStateMachine> {
    using AdapterOf::AdapterOf;
    void MoveNext() override { Forward<"MoveNext">(*this); }
    void SetStateMachine(std::shared_ptr<IAsyncStateMachine> machine) override {
      Forward<"SetStateMachine">(*this, machine);
    }
  };
};

template <class Host>
class ExceptionAdapterOf final : public AdapterOf<Host> {
 public:
  using AdapterOf<Host>::AdapterOf;

  std::string Message() const override {
    return BaseOrForward<"get_Message">(*this, [&] { return Host::Message(); });
  }
  std::shared_ptr<PropertyBag> Data() const override {
    return BaseOrForward<"get_Data">(*this, [&] { return Host::Data(); });
  }
  std::shared_ptr<Exception> GetBaseException() const override {
    return BaseOrForward<"GetBaseException">(*this, [&] { return Host::GetBaseException(); });
  }
  std::string StackTrace() const override {
    return BaseOrForward<"get_StackTrace">(*this, [&] { return Host::StackTrace(); });
  }
  std::string HelpLink() const override {
    return BaseOrForward<"get_HelpLink">(*this, [&] { return Host::HelpLink(); });
  }
  void SetHelpLink(const std::string& link) override {
    const auto base = [&] { Host::SetHelpLink(link); };
    BaseOrForward<"set_HelpLink">(*this, base, link);
  }
  std::string Source() const override {
    return BaseOrForward<"get_Source">(*this, [&] { return Host::Source(); });
  }
  void SetSource(const std::string& source) override {
    const auto base = [&] { Host::SetSource(source); };
    BaseOrForward<"set_Source">(*this, base, source);
  }
  void GetObjectData(std::shared_ptr<PropertyBag> info, const Value& context) const override {
    const auto base = [&] { Host::GetObjectData(info, context); };
    BaseOrForward<"GetObjectData">(*this, base, info, context);
  }

  void Raise(const std::string& trace) const override {
    this->NoteRaised(trace);
    throw Holding();
  }

 private:
  std::shared_ptr<Exception> Copy() const override { return std::make_shared<ExceptionAdapterOf>(Holding()); }

  // A copy, which the object does not own and which must therefore keep the object.
  ExceptionAdapterOf Holding() const {
    ExceptionAdapterOf copy = *this;
    copy._held = this->ScriptInstance();
    return copy;
  }

  ScriptObject _held;
};

struct ExceptionAdapter final : AdaptorOf<ExceptionAdapter, Exception> {
  using Adapter = ExceptionAdapterOf<Exception>;
};

struct IOExceptionAdapter final : AdaptorOf<IOExceptionAdapter, IOException> {
  using Adapter = ExceptionAdapterOf<IOException>;
};

// A buffer to read into is the caller's own, and is lent for the call. The members that are not defined here are in
// stream_adaptor.cpp.
struct StreamAdapter final : AdaptorOf<StreamAdapter, Stream> {
  struct Adapter final : AdapterOf<Stream> {
    using AdapterOf::AdapterOf;

    bool CanRead() override { return Forward<"get_CanRead", bool>(*this); }
    bool CanSeek() override { return Forward<"get_CanSeek", bool>(*this); }
    bool CanWrite() override { return Forward<"get_CanWrite", bool>(*this); }
    std::int64_t Length() override { return Forward<"get_Length", std::int64_t>(*this); }
    void SetLength(std::int64_t length) override { Forward<"SetLength">(*this, length); }
    std::int64_t Position() override { return Forward<"get_Position", std::int64_t>(*this); }
    void SetPosition(std::int64_t position) override { Forward<"set_Position">(*this, position); }
    void Flush() override { Forward<"Flush">(*this); }
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin) override;
    int Read(engine::Bytes& buffer, int offset, int count) override;
    void Write(const engine::Bytes& buffer, int offset, int count) override;

    // These fall back on the stream's own.
    int ReadByte() override;
    void WriteByte(std::uint8_t byte) override;
    void Close() override;
    void Dispose(bool disposing) override;
    bool CanTimeout() override;
    int ReadTimeout() override;
    void SetReadTimeout(int milliseconds) override;
    int WriteTimeout() override;
    void SetWriteTimeout(int milliseconds) override;
    Pending ReadAsync(engine::Bytes& buffer, int offset, int count, CancellationToken token) override;
    Pending WriteAsync(const engine::Bytes& buffer, int offset, int count, CancellationToken token) override;
    Pending FlushAsync(CancellationToken token) override;
    Pending CopyToAsync(std::shared_ptr<Stream> destination, int bufferSize, CancellationToken token) override;
    Pending BeginRead(engine::Bytes& buffer, int offset, int count, AsyncCallback callback, Value state) override;
    int EndRead(Pending result) override;
    Pending BeginWrite(const engine::Bytes& buffer, int offset, int count, AsyncCallback callback,
                       Value state) override;
    void EndWrite(Pending result) override;
    Value CreateObjRef(Type requestedType) override;
    Value InitializeLifetimeService() override;
  };
};

}  // namespace ScriptBridge
