#include "hotupdate/script/adaptors/stream.h"

namespace ScriptBridge {
namespace {

Stream::Pending Completed(int count = 0, Value state = {}, const AsyncCallback& callback = {}) {
  auto result = std::make_shared<AsyncResult>(AsyncResult{true, count, std::move(state)});
  if (callback) callback(result);
  return result;
}

}  // namespace

int Stream::ReadByte() {
  engine::Bytes one(1);
  return Read(one, 0, 1) > 0 ? one.front() : kEnd;
}

Stream::Pending Stream::ReadAsync(engine::Bytes& buffer, int offset, int count, CancellationToken token) {
  return Completed(token.IsCancellationRequested() ? 0 : Read(buffer, offset, count));
}

Stream::Pending Stream::WriteAsync(const engine::Bytes& buffer, int offset, int count, CancellationToken token) {
  if (!token.IsCancellationRequested()) Write(buffer, offset, count);
  return Completed();
}

Stream::Pending Stream::FlushAsync(CancellationToken token) {
  if (!token.IsCancellationRequested()) Flush();
  return Completed();
}

Stream::Pending Stream::CopyToAsync(std::shared_ptr<Stream> destination, int bufferSize, CancellationToken token) {
  if (!destination) throw ArgumentNullError("destination");
  if (bufferSize <= 0) throw ArgumentError("bufferSize must be above 0");
  engine::Bytes buffer(static_cast<std::size_t>(bufferSize));
  while (!token.IsCancellationRequested()) {
    const int count = Read(buffer, 0, bufferSize);
    if (count <= 0) break;
    destination->Write(buffer, 0, count);
  }
  return Completed();
}

Stream::Pending Stream::BeginRead(engine::Bytes& buffer, int offset, int count, AsyncCallback callback, Value state) {
  return Completed(Read(buffer, offset, count), std::move(state), callback);
}

int Stream::EndRead(Pending result) {
  if (!result) throw ArgumentNullError("result");
  return result->count;
}

Stream::Pending Stream::BeginWrite(const engine::Bytes& buffer, int offset, int count, AsyncCallback callback,
                                   Value state) {
  Write(buffer, offset, count);
  return Completed(0, std::move(state), callback);
}

void Stream::EndWrite(Pending result) {
  if (!result) throw ArgumentNullError("result");
}

Value Stream::CreateObjRef(Type requestedType) {
  throw NotSupportedError("a stream cannot be handed to another process as " + requestedType.Name());
}

void Stream::RefuseTimeouts() { throw NotSupportedError("this stream has no time-outs"); }

}  // namespace ScriptBridge
