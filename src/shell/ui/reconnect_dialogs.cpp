/*
 * Answers each disconnect of the client either with a timed retry or with a question to the
 * player. RegisterErrorMsg makes one shared Registration and binds it to the chosen handler, so
 * its state lasts from one disconnect to the next.
 */
#include "shell/ui/reconnect_dialogs.h"

#include <memory>

#include <fmt/core.h>

#include "engine/loop/application.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/ui_manager.h"

namespace Extend {
namespace {

constexpr float kRetrySeconds = 5;

// What one registration's dialogs share. Everything that they defer is tied to the client.
struct Registration {
  void Reconnect() const { tcp->Reconnect(tcp, reconnected); }

  engine::Ref<SocketTcp> tcp;
  engine::Callback<> reconnected;
  bool isAsking = false;
};

void Quit() { engine::App().Quit(); }

void RetryLater(const std::shared_ptr<Registration>& registration) {
  const TipsNode::Handle popup = TipsManager::GetInstance().Loading("正在重连...", kRetrySeconds);
  UIManager::NewTask(registration->tcp, TaskHelper::Seconds(kRetrySeconds), [registration, popup] {
    // The popup has the same five seconds as its own limit. If that ran out first, this does
    // nothing, as the handle no longer matches.
    popup.EndMask();
    registration->Reconnect();
  });
}

void Ask(const std::shared_ptr<Registration>& registration) {
  // Further disconnects while the question is open are ignored, so questions do not pile up.
  if (std::exchange(registration->isAsking, true)) return;
  const auto agree = [registration] {
    // Cleared before the attempt, so that a disconnect that follows from it can ask again.
    registration->isAsking = false;
    try {
      registration->Reconnect();
    } catch (const std::exception& error) {
      // A failure thrown at once ends in an alert whose only button quits. It belongs to no owner
      // that could drop that action.
      ExtentOfTips::Alert(engine::Forever(), fmt::format("连接失败，请重新登录\n{}", error.what()), Quit);
    }
  };
  ExtentOfTips::Confirm(registration->tcp, "链接断开，是否重新链接", agree, Quit);
}

}  // namespace

void RegisterErrorMsg(engine::Owner owner, SocketTcp& tcp, std::function<void()> reconnected, bool needConfirm) {
  const auto registration = std::make_shared<Registration>(Registration{tcp, {owner, std::move(reconnected)}});
  tcp.OnDisconnected(tcp, std::bind_front(needConfirm ? Ask : RetryLater, registration));
}

}  // namespace Extend
