#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class JavaObject;

// What crosses the bridge: null, a primitive, a text, an object, or a runnable.
using JavaRef = std::shared_ptr<JavaObject>;
using JavaRunnable = std::function<void()>;
using JavaValue = std::variant<std::monostate, bool, std::int64_t, double, std::string, JavaRef, JavaRunnable>;
using JavaArguments = std::vector<JavaValue>;

// There is no such class, method or field, or it does not take those arguments.
class JavaError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A Java object, or a class with its static members.
class JavaObject {
 public:
  virtual ~JavaObject() = default;

  virtual JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) = 0;
  virtual JavaValue Get(std::string_view field) const = 0;
  virtual void Set(std::string_view field, JavaValue value) = 0;
};

// A component that takes the messages which Java sends to its node.
class JavaReceiver {
 public:
  virtual ~JavaReceiver() = default;

  virtual void OnJavaMessage(std::string_view method, const std::string& argument) = 0;
};

// The port of the phone's Java side. The game calls in by name, on the main thread; Java answers with messages.
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;

  virtual JavaRef Class(std::string_view className) = 0;
  virtual JavaRef New(std::string_view className, const JavaArguments& arguments = {}) = 0;
  virtual JavaRef CurrentActivity() = 0;

  // Java's way back, from any thread: the receivers on the node of that name get the message in the next frame.
  void SendMessage(std::string nodeName, std::string method, std::string argument = "");

  // The loop's share.
  void DeliverMessages();

 private:
  struct Message {
    std::string nodeName;
    std::string method;
    std::string argument;
  };

  std::mutex _mutex;
  std::vector<Message> _messages;
};

}  // namespace engine
