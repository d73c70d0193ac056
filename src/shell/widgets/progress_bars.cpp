/*
 * Moves a scrollbar and its text to new values, at once or through a tween. The setters reach both
 * widgets through Init, which looks them up a single time, so they also work before OnStart.
 */
#include "shell/widgets/progress_bars.h"

#include "foundation/utils/tweens.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/utils.h"

void ProgressBarInvoker::SetSize(float size) {
  Init();
  _barOfProgress->SetSize(size);
}

void ProgressBarInvoker::SetLine(std::string_view line) {
  Init();
  _valeOfText->SetText(line);
}

engine::Ref<engine::Tween> ProgressBarInvoker::Show(engine::Owner owner, std::string_view line, float size, float delta,
                                                    std::function<void()> end) {
  SetLine(line);
  // Ends the earlier tween before a new size is set; otherwise both would go on writing to the
  // same bar.
  if (const auto last = std::exchange(_lastAnimtion, nullptr)) last->Kill();
  if (delta == 0) {
    SetSize(size);
    if (end) end();
    return nullptr;
  }
  _lastAnimtion = UtilsExtend::SizeTo(*_barOfProgress, size, delta).SetEase(engine::Ease::Linear);
  if (end) UIManager::NewTask(owner, TaskHelper::Seconds(delta), std::move(end));
  return _lastAnimtion;
}

void ProgressBarInvoker::Init() {
  if (std::exchange(_init, true)) return;
  _valeOfText = Utils::Find<engine::Text>(GetNode(), "value");
  _barOfProgress = GetNode().Find<engine::Scrollbar>();
}

void ExpBarHelper::OnCreate() { bar = Utils::Find<engine::Scrollbar>(GetNode(), "Scrollbar"); }
