/*
 * Queues messages under a mutex, then looks up each one's node by name and passes it to the
 * components there that are JavaReceivers.
 */
#include "engine/ports/java_bridge.h"

#include <fmt/core.h>

#include "engine/scene/scene.h"

namespace engine {

void JavaBridge::SendMessage(std::string nodeName, std::string method, std::string argument) {
  const std::lock_guard lock(_mutex);
  _messages.push_back({std::move(nodeName), std::move(method), std::move(argument)});
}

void JavaBridge::DeliverMessages() {
  std::vector<Message> messages;
  {
    // Taking the whole queue releases the lock before receivers run, so one may call SendMessage
    // without deadlock; its message waits for the next delivery.
    const std::lock_guard lock(_mutex);
    messages.swap(_messages);
  }
  for (const Message& message : messages) {
    const Node* node = TheScene().Find(message.nodeName);
    if (!node) {
      LogWarning(fmt::format("no object \"{}\" for the Java message {}", message.nodeName, message.method));
      continue;
    }
    node->Notify([&](Component& component) {
      if (auto* receiver = dynamic_cast<JavaReceiver*>(&component)) {
        receiver->OnJavaMessage(message.method, message.argument);
      }
    });
  }
}

}  // namespace engine
