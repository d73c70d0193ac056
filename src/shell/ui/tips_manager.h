#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "engine/core/signal.h"
#include "shell/ui/tips_node.h"

// Everything that is laid over the screens: floating messages, boxes, the loading indicator and the input mask. Windows
// and messages are made under the UI manager and reused. Main thread only.
class TipsManager {
 public:
  static TipsManager& GetInstance();

  // A line that stands for a second and fades; later ones push it up. A wholly clear colour keeps the last one.
  static void FloatMsg(std::string_view text, engine::Color color);

  // Each takes a free window; TipsNode describes them.
  TipsNode::Handle Mask(float endTime);
  TipsNode::Handle Loading(std::string_view text, float endTime);
  void Alert(engine::Owner owner, std::string_view text, TipsNode::Action action, bool maskClose);
  void Confirm(engine::Owner owner, std::string_view text, TipsNode::Action confirm, TipsNode::Action cancel);
  void InputWindows(engine::Owner owner, std::string_view text, std::string_view placeholder,
                    TipsNode::InputAction confirm, TipsNode::InputAction cancel);

  // Whether a window stands over the screens. Every window takes every tap, so what goes on by itself beneath, such as
  // a run, has to wait. `onCovering` tells when the first window opens and when the last one has closed.
  bool IsCovering();
  engine::Signal<bool> onCovering;

  // The pool of windows. Those of an earlier scene went with it.
  TipsNode& getNode();
  void ReturnNode(TipsNode& node);

 private:
  friend class TipsNode;

  void Opened(TipsNode& node);

  std::deque<engine::Ref<TipsNode>> _myNode;
  std::vector<engine::Ref<TipsNode>> _open;  // The windows in use.
};

// The short forms that the rest of the game calls.
namespace ExtentOfTips {

void Fly(std::string_view line, engine::Color color = engine::kRed);

void Alert(std::string_view line);
void Alert(engine::Owner owner, std::string_view line, TipsNode::Action action, bool maskClose = false);
void Confirm(engine::Owner owner, std::string_view line, TipsNode::Action confirm, TipsNode::Action cancel = {});

}  // namespace ExtentOfTips
