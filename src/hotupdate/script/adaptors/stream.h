#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/bytes.h"
#include "hotupdate/script/adaptors/tasks.h"

namespace ScriptBridge {

enum class SeekOrigin { Begin, Current, End };

// A source or sink of bytes that a script can define. A class need only supply the pure members: the others are built
// on them, and the asynchronous ones have ended when they return.
class Stream {
 public:
  using Pending = std::shared_ptr<AsyncResult>;

  static constexpr int kEnd = -1;

  virtual ~Stream() = default;

  virtual bool CanRead() = 0;
  virtual bool CanSeek() = 0;
  virtual bool CanWrite() = 0;
  virtual std::int64_t Length() = 0;
  virtual void SetLength(std::int64_t length) = 0;
  virtual std::int64_t Position() = 0;
  virtual void SetPosition(std::int64_t position) = 0;
  virtual std::int64_t Seek(std::int64_t offset, SeekOrigin origin) = 0;

  // Reading fills the buffer in place and gives the count, which is 0 at the end. One byte is kEnd there.
  virtual int Read(engine::Bytes& buffer, int offset, int count) = 0;
  virtual int ReadByte();
  virtual void Write(const engine::Bytes& buffer, int offset, int count) = 0;
  virtual void WriteByte(std::uint8_t byte) { Write({byte}, 0, 1); }
  virtual void Flush() = 0;
  virtual void Close() { Dispose(true); }
  virtual void Dispose(bool /*disposing*/) {}

  // Milliseconds. They throw NotSupportedError unless a class can time out.
  virtual bool CanTimeout() { return false; }
  virtual int ReadTimeout() { RefuseTimeouts(); }
  virtual void SetReadTimeout(int) { RefuseTimeouts(); }
  virtual int WriteTimeout() { RefuseTimeouts(); }
  virtual void SetWriteTimeout(int) { RefuseTimeouts(); }

  // An operation that is cancelled ends without doing the rest.
  virtual Pending ReadAsync(engine::Bytes& buffer, int offset, int count, CancellationToken token);
  virtual Pending WriteAsync(const engine::Bytes& buffer, int offset, int count, CancellationToken token);
  virtual Pending FlushAsync(CancellationToken token);
  virtual Pending CopyToAsync(std::shared_ptr<Stream> destination, int bufferSize, CancellationToken token);
  virtual Pending BeginRead(engine::Bytes& buffer, int offset, int count, AsyncCallback callback, Value state);
  virtual int EndRead(Pending result);
  virtual Pending BeginWrite(const engine::Bytes& buffer, int offset, int count, AsyncCallback callback, Value state);
  virtual void EndWrite(Pending result);

  // For use from another process, which a stream does not offer unless its class does.
  virtual Value CreateObjRef(Type requestedType);
  virtual Value InitializeLifetimeService() { return {}; }

 private:
  [[noreturn]] static void RefuseTimeouts();
};

}  // namespace ScriptBridge
