/*
 * Ties the shell's component types to the text names that the engine's registry knows them by. One
 * function does it without any state of its own: it is handed the registry and adds one entry per
 * type. A type that is attached from code, such as Parking in resource_manager.cpp, does without
 * an entry here.
 */
#include "shell/components.h"

#include "shell/render/ani_mesh_uv.h"
#include "shell/render/shader_properties.h"
#include "shell/resources/scene_loader.h"
#include "shell/ui/spinner.h"
#include "shell/ui/src_animator.h"
#include "shell/ui/ui_manager.h"
#include "shell/widgets/btn_press.h"
#include "shell/widgets/code_mark.h"
#include "shell/widgets/endless_scroll.h"
#include "shell/widgets/fade_helper.h"
#include "shell/widgets/followers.h"
#include "shell/widgets/idle_motions.h"
#include "shell/widgets/infinity_scroll_view.h"
#include "shell/widgets/listeners.h"
#include "shell/widgets/move_stick.h"
#include "shell/widgets/progress_bars.h"
#include "shell/widgets/toggle_companions.h"
#include "shell/widgets/trial_components.h"

namespace shell {

// Each name is a literal of its own, so renaming a class leaves the registered name as it was, and
// the compiler does not notice when the two differ. Odd spellings such as ListenVisable and
// TestClioder are part of the names: changing the string changes what the type is registered as.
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
  registry.Add<SceneLoader>("SceneLoader");
  registry.Add<EndlessScroll>("EndlessScroll");
  registry.Add<BtnPress>("BtnPress");
  registry.Add<CodeMark>("CodeMark");
  registry.Add<ObjectActiveListener>("ObjectActiveListener");
  registry.Add<ListenVisable>("ListenVisable");
  registry.Add<AnimationHelper>("AnimationHelper");
  registry.Add<LookAt>("LookAt");
  registry.Add<AlwaySamePosition>("AlwaySamePosition");
  registry.Add<RootMark>("RootMark");
  registry.Add<Floating>("Floating");
  registry.Add<PunchScale>("PunchScale");
  registry.Add<Rolling>("Rolling");
  registry.Add<Shrink>("Shrink");
  registry.Add<ProgressBarInvoker>("ProgressBarInvoker");
  registry.Add<ExpBarHelper>("ExpBarHelper");
  registry.Add<FadeHelper>("FadeHelper");
  registry.Add<Test>("Test");
  registry.Add<TestAnim>("TestAnim");
  registry.Add<TestClioder>("TestClioder");
  registry.Add<TestScroll>("TestScroll");
  registry.Add<AniMeshUV>("AniMeshUV");
  registry.Add<GlobalShaderProperty>("GlobalShaderProperty");
  registry.Add<WeatherProperty>("WeatherProperty");
}

}  // namespace shell
