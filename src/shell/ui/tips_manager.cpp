/*
 * Hands out popup windows and floating messages, and reuses both instead of making new ones. A
 * popup call takes a window through getNode; the window reports back through Opened when it is
 * shown and ReturnNode when it closes. Those two keep the list of open windows, from which
 * IsCovering answers and `onCovering` is sent. Floating messages have a service and a pool of
 * their own and do not count as covering. The lists hold references that become null when a scene
 * takes its nodes along, so nulls are erased before a list is relied on.
 */
#include "shell/ui/tips_manager.h"

#include <algorithm>
#include <vector>

#include "engine/core/service.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/resources/resources_loader.h"
#include "shell/ui/utils.h"

namespace {

using engine::Node;
using engine::Ref;

constexpr engine::Vec3 kMessageStart{0, 180, 0};
constexpr engine::Vec3 kMessagePitch{0, 60, 0};
constexpr float kMessageMargins = 80;  // Beside its text, both sides together.
constexpr float kMessageStandSeconds = 1;
constexpr float kMessageFadeSeconds = 0.2f;
constexpr float kMessageFadedAlpha = 0.01f;

// The backing is pale, which suits the usual red, and is darkened under a pale text.
engine::Color BackingTintFor(engine::Color text) {
  constexpr engine::Color kDark{0.25f, 0.16f, 0.12f, 1};
  // A red of (1, 0, 0) gives 0.3 and leaves the backing as it is; a yellow of (1, 1, 0) gives 0.9
  // and darkens it.
  const float luminance = 0.3f * text.r + 0.6f * text.g + 0.1f * text.b;
  return luminance > 0.5f ? kDark : engine::kWhite;
}

// A line that is longer than the screen is wide, such as a long list of gifts, is made smaller.
float ScaleToFit(const engine::Text& text) {
  // On a canvas 1080 wide, a text of 1270 gives 1080 / (1270 + 80) = 0.8. A short line would give
  // more than 1 and is held at 1, so nothing is enlarged.
  return std::min(Utils::GetCanvas().GetRect().Size().x / (text.PreferredWidth() + kMessageMargins), 1.f);
}

// The oldest of a pool that still exists, or null.
template <class T>
T* TakeOldest(std::deque<Ref<T>>& pool) {
  // Nodes that went with an earlier scene are dropped first, so the front entry can be used.
  std::erase(pool, nullptr);
  if (pool.empty()) return nullptr;
  T* oldest = pool.front().get();
  pool.pop_front();
  return oldest;
}

class FloatingMessages {
 public:
  void Show(std::string_view line, engine::Color color) {
    Node* parked = TakeOldest(_parked);
    Node& message = parked ? *parked : ResourcesLoader::Instantiate("tips/floatMsg", &Utils::GetCanvas());
    message.SetAsLastSibling();
    message.SetActive(true);
    // A reused message still stands where later ones pushed it, so its place is set anew.
    message.SetLocalPosition(kMessageStart);
    auto& text = message.Get<engine::Text>("Text");
    // A wholly clear colour leaves the text as it is, which on a reused message is the colour of
    // its last use.
    if (color != engine::kClear) text.color = color;
    text.SetText(line);
    message.SetLocalScale(engine::Vec3(ScaleToFit(text)));
    // Reads the colour from the text, not the parameter, which may be the clear one.
    message.Get<engine::Image>().color = BackingTintFor(text.color);

    std::erase(_showing, nullptr);
    // Runs before the new message joins the list, or that one would move too. With three showing,
    // they stand at 300, 240 and 180.
    for (const Ref<Node>& older : _showing) older->SetLocalPosition(older->LocalPosition() + kMessagePitch);
    _showing.emplace_back(message);

    // The group fades the text and its backing as one.
    auto& group = message.GetOrAdd<engine::CanvasGroup>();
    // The last fade left the group almost transparent, so a reused message has to be made opaque
    // again.
    group.alpha = 1;
    // The message stands for 1 second and fades for 0.2, so it is parked after about 1.2 seconds.
    engine::AnimateTo(group, &engine::CanvasGroup::alpha, kMessageFadedAlpha, kMessageFadeSeconds)
        .SetDelay(kMessageStandSeconds)
        .IgnorePauseAll()
        .OnEnd(message, [this, &message] { Park(message); });
  }

 private:
  void Park(Node& message) {
    message.SetActive(false);
    // Once off this list, a parked message is no longer pushed up by new ones.
    std::erase(_showing, Ref<Node>(message));
    _parked.emplace_back(message);
  }

  std::deque<Ref<Node>> _parked;
  std::vector<Ref<Node>> _showing;
};

}  // namespace

TipsManager& TipsManager::GetInstance() { return engine::Service<TipsManager>(); }

void TipsManager::FloatMsg(std::string_view text, engine::Color color) {
  engine::Service<FloatingMessages>().Show(text, color);
}

TipsNode::Handle TipsManager::Mask(float endTime) { return getNode().Mask(endTime); }

TipsNode::Handle TipsManager::Loading(std::string_view text, float endTime) { return getNode().Loading(text, endTime); }

void TipsManager::Alert(engine::Owner owner, std::string_view text, TipsNode::Action action, bool maskClose) {
  getNode().Alert(owner, text, std::move(action), maskClose);
}

void TipsManager::Confirm(engine::Owner owner, std::string_view text, TipsNode::Action confirm,
                          TipsNode::Action cancel) {
  getNode().Confirm(owner, text, std::move(confirm), std::move(cancel));
}

void TipsManager::InputWindows(engine::Owner owner, std::string_view text, std::string_view placeholder,
                               TipsNode::InputAction confirm, TipsNode::InputAction cancel) {
  getNode().InputWindows(owner, text, placeholder, std::move(confirm), std::move(cancel));
}

bool TipsManager::IsCovering() {
  std::erase(_open, nullptr);
  return !_open.empty();
}

void TipsManager::Opened(TipsNode& node) {
  // Asked before the window is added, so only the step from no window to one is announced.
  const bool wasCovering = IsCovering();
  if (std::ranges::find(_open, Ref<TipsNode>(node)) == _open.end()) _open.emplace_back(node);
  if (!wasCovering) onCovering.Emit(true);
}

TipsNode& TipsManager::getNode() {
  // The window leaves the pool here and comes back through ReturnNode, so two popups open at once
  // use two windows.
  if (TipsNode* free = TakeOldest(_myNode)) return *free;
  auto& node = ResourcesLoader::Instantiate("tips/tipPage", &Utils::GetCanvas()).Add<TipsNode>();
  // Needed before the first popup, since the window calls its manager on opening and on closing.
  node.SetManager(*this);
  return node;
}

void TipsManager::ReturnNode(TipsNode& node) {
  // A window returned twice is pooled once; otherwise two later popups could be given the same
  // window.
  if (std::ranges::find(_myNode, Ref<TipsNode>(node)) == _myNode.end()) _myNode.emplace_back(node);
  const bool wasCovering = IsCovering();
  std::erase(_open, Ref<TipsNode>(node));
  // Sent after the lists are updated, so a listener can already call IsCovering or open another
  // popup. A second return of the same window sends nothing.
  if (wasCovering && !IsCovering()) onCovering.Emit(false);
}

namespace ExtentOfTips {

void Fly(std::string_view line, engine::Color color) { TipsManager::FloatMsg(line, color); }

void Alert(std::string_view line) { Alert(nullptr, line, nullptr); }

void Alert(engine::Owner owner, std::string_view line, TipsNode::Action action, bool maskClose) {
  TipsManager::GetInstance().Alert(owner, line, std::move(action), maskClose);
}

void Confirm(engine::Owner owner, std::string_view line, TipsNode::Action confirm, TipsNode::Action cancel) {
  TipsManager::GetInstance().Confirm(owner, line, std::move(confirm), std::move(cancel));
}

}  // namespace ExtentOfTips
