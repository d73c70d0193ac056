#include "shell/components.h"

#include "shell/ui/spinner.h"
#include "shell/ui/src_animator.h"
#include "shell/ui/ui_manager.h"
#include "shell/widgets/infinity_scroll_view.h"
#include "shell/widgets/move_stick.h"
#include "shell/widgets/toggle_companions.h"

namespace shell {

void RegisterComponents(engine::ComponentRegistry& registry) {
  registry.Add<UIManager>("UIManager");
  registry.Add<SrcAnimator>("SrcAnimator");
  registry.Add<FadeShow>("FadeShow");
  registry.Add<Spinner>("Spinner");
  registry.Add<InfinityScrollView>("InfinityScrollView");
  registry.Add<MoveStick>("MoveStick");
  registry.Add<ToggleChange_BottomUI>("ToggleChange_BottomUI");
  registry.Add<ToggleColorChange>("ToggleColorChange");
  registry.Add<ToggleTextChange>("ToggleTextChange");
}

}  // namespace shell
