#include "hotupdate/script/adaptors/adaptors.h"

namespace ScriptBridge {

using engine::Bytes;

std::int64_t StreamAdapter::Adapter::Seek(std::int64_t offset, SeekOrigin origin) {
  return Forward<"Seek", std::int64_t>(*this, offset, origin);
}

int StreamAdapter::Adapter::Read(Bytes& buffer, int offset, int count) {
  return Forward<"Read", int>(*this, Loan(buffer), offset, count);
}

void StreamAdapter::Adapter::Write(const Bytes& buffer, int offset, int count) {
  Forward<"Write">(*this, buffer, offset, count);
}

int StreamAdapter::Adapter::ReadByte() {
  return BaseOrForward<"ReadByte">(*this, [&] { return Stream::ReadByte(); });
}

void StreamAdapter::Adapter::WriteByte(std::uint8_t byte) {
  const auto base = [&] { Stream::WriteByte(byte); };
  BaseOrForward<"WriteByte">(*this, base, byte);
}

void StreamAdapter::Adapter::Close() {
  BaseOrForward<"Close">(*this, [&] { Stream::Close(); });
}

void StreamAdapter::Adapter::Dispose(bool disposing) {
  const auto base = [&] { Stream::Dispose(disposing); };
  BaseOrForward<"Dispose">(*this, base, disposing);
}

bool StreamAdapter::Adapter::CanTimeout() {
  return BaseOrForward<"get_CanTimeout">(*this, [&] { return Stream::CanTimeout(); });
}

int StreamAdapter::Adapter::ReadTimeout() {
  return BaseOrForward<"get_ReadTimeout">(*this, [&] { return Stream::ReadTimeout(); });
}

void StreamAdapter::Adapter::SetReadTimeout(int milliseconds) {
  const auto base = [&] { Stream::SetReadTimeout(milliseconds); };
  BaseOrForward<"set_ReadTimeout">(*this, base, milliseconds);
}

int StreamAdapter::Adapter::WriteTimeout() {
  return BaseOrForward<"get_WriteTimeout">(*this, [&] { return Stream::WriteTimeout(); });
}

void StreamAdapter::Adapter::SetWriteTimeout(int milliseconds) {
  const auto base = [&] { Stream::SetWriteTimeout(milliseconds); };
  BaseOrForward<"set_WriteTimeout">(*this, base, milliseconds);
}

Stream::Pending StreamAdapter::Adapter::ReadAsync(Bytes& buffer, int offset, int count, CancellationToken token) {
  const auto base = [&] { return Stream::ReadAsync(buffer, offset, count, token); };
  return BaseOrForward<"ReadAsync">(*this, base, Loan(buffer), offset, count, token);
}

Stream::Pending StreamAdapter::Adapter::WriteAsync(const Bytes& buffer, int offset, int count,
                                                   CancellationToken token) {
  const auto base = [&] { return Stream::WriteAsync(buffer, offset, count, token); };
  return BaseOrForward<"WriteAsync">(*this, base, buffer, offset, count, token);
}

Stream::Pending StreamAdapter::Adapter::FlushAsync(CancellationToken token) {
  const auto base = [&] { return Stream::FlushAsync(token); };
  return BaseOrForward<"FlushAsync">(*this, base, token);
}

Stream::Pending StreamAdapter::Adapter::CopyToAsync(std::shared_ptr<Stream> destination, int bufferSize,
                                                    CancellationToken token) {
  const auto base = [&] { return Stream::CopyToAsync(destination, bufferSize, token); };
  return BaseOrForward<"CopyToAsync">(*this, base, destination, bufferSize, token);
}

Stream::Pending StreamAdapter::Adapter::BeginRead(Bytes& buffer, int offset, int count, AsyncCallback callback,
                                                  Value state) {
  const auto base = [&] { return Stream::BeginRead(buffer, offset, count, callback, state); };
  return BaseOrForward<"BeginRead">(*this, base, Loan(buffer), offset, count, callback, state);
}

int StreamAdapter::Adapter::EndRead(Pending result) {
  const auto base = [&] { return Stream::EndRead(result); };
  return BaseOrForward<"EndRead">(*this, base, result);
}

Stream::Pending StreamAdapter::Adapter::BeginWrite(const Bytes& buffer, int offset, int count, AsyncCallback callback,
                                                   Value state) {
  const auto base = [&] { return Stream::BeginWrite(buffer, offset, count, callback, state); };
  return BaseOrForward<"BeginWrite">(*this, base, buffer, offset, count, callback, state);
}

void StreamAdapter::Adapter::EndWrite(Pending result) {
  const auto base = [&] { Stream::EndWrite(result); };
  BaseOrForward<"EndWrite">(*this, base, result);
}

Value StreamAdapter::Adapter::CreateObjRef(Type requestedType) {
  const auto base = [&] { return Stream::CreateObjRef(requestedType); };
  return BaseOrForward<"CreateObjRef">(*this, base, requestedType);
}

Value StreamAdapter::Adapter::InitializeLifetimeService() {
  return BaseOrForward<"InitializeLifetimeService">(*this, [&] { return Stream::InitializeLifetimeService(); });
}

}  // namespace ScriptBridge
