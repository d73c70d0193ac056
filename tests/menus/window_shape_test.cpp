#include <functional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "battle/run/game_info.h"
#include "engine/draw/camera.h"
#include "engine/draw/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/text.h"
#include "menus/menu_test.h"
#include "playtest/run_setup.h"
#include "shell/resources/resources_loader.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/utils.h"

namespace {

using engine::Rect;
using testing::IsEmpty;

constexpr int kHelmet1 = 1, kChest1 = 6, kDagger1 = 31;

// Whether a graphic belongs to a canvas that stands in the world, as the bars over the creatures do.
bool StandsInTheWorld(const engine::Node& node) {
  for (const engine::Node* up = &node; up; up = up->Parent()) {
    const engine::Canvas* canvas = up->Find<engine::Canvas>();
    if (canvas && canvas->mode != engine::Canvas::Mode::Nested) return canvas->mode == engine::Canvas::Mode::World;
  }
  return false;
}

// Glows and rays are light that fades out towards its edges, and may run past the screen's.
bool IsLight(const engine::Node& node) { return node.name == "Glow" || node.name == "Rays"; }

bool IsEmptyBox(const Rect& box) { return box.min.x >= box.max.x || box.min.y >= box.max.y; }

bool Within(const Rect& inner, const Rect& outer) {
  constexpr float kRounding = 0.5f;  // Of a unit.
  return glm::all(glm::greaterThanEqual(inner.min, outer.min - kRounding)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max + kRounding));
}

// One screen of the game, the way there from where the one before left off, and the way back.
struct Shown {
  const char* name;
  std::function<void()> open;
  std::function<void()> close = [] {};
  std::vector<const char*> apart = {};  // Parts that must not cover one another.
};

class WindowShapeTest : public test::MenuTest {
 protected:
  // Whatever is drawn or takes a tap on the screen canvases and reaches past the screen, with where it lies. A graphic
  // that covers the whole screen is a backdrop, which may reach past it; a mask's cut counts as the graphic's edge.
  static std::set<std::string> Outside() {
    engine::Canvas::PlaceOnScreen();
    const engine::View view = engine::Camera::MainView();
    const Rect screen = engine::Screen::Bounds();
    std::set<std::string> outside;
    for (const auto purpose : {engine::CanvasWalk::Purpose::Drawing, engine::CanvasWalk::Purpose::HitTest}) {
      engine::CanvasWalk walk;
      for (const engine::CanvasWalk::Entry& entry : walk.Gather(view, purpose)) {
        const engine::Graphic& graphic = *entry.graphic;
        const engine::Node& node = graphic.GetNode();
        if (StandsInTheWorld(node) || IsLight(node)) continue;
        if (purpose == engine::CanvasWalk::Purpose::Drawing) {
          const auto* text = node.Find<engine::Text>();
          if (entry.alpha <= 0 || (text == &graphic && text->GetText().empty())) continue;
        }
        Rect box = view.Place(node.ToWorld()).Box(graphic.GetRect().Bounds());
        for (const engine::Node* up = node.Parent(); up; up = up->Parent()) {
          const engine::RectMask* mask = up->Find<engine::RectMask>();
          if (mask && mask->IsLive()) box = Intersection(box, view.Place(up->ToWorld()).Box(up->FindRect()->Bounds()));
        }
        if (IsEmptyBox(box) || Within(screen, box) || Within(box, screen)) continue;
        outside.insert(fmt::format("{} at ({:.0f}, {:.0f})..({:.0f}, {:.0f})", node.Path(), box.min.x, box.min.y,
                                   box.max.x, box.max.y));
      }
    }
    return outside;
  }

  // The pairs of those parts that overlap on the screen.
  std::vector<std::string> Overlapping(const std::vector<const char*>& parts) const {
    const engine::View view = engine::Camera::MainView();
    const auto boxOf = [&](const char* path) {
      const engine::Node& node = game->GetShown(path);
      return view.Place(node.ToWorld()).Box(node.FindRect()->Bounds());
    };
    std::vector<std::string> pairs;
    for (auto a = parts.begin(); a != parts.end(); ++a) {
      for (auto b = a + 1; b != parts.end(); ++b) {
        if (boxOf(*a).Overlaps(boxOf(*b))) pairs.push_back(fmt::format("{} and {}", *a, *b));
      }
    }
    return pairs;
  }

  // Lets what has just opened grow to its full size.
  void LetItOpen() { game->Wait(1); }

  playtest::Run run;
};

// Each page and popup of the menus and of a run, at the shapes of a desktop window: from 21:9 to a phone held upright.
TEST_F(WindowShapeTest, EveryControlAndFrameLiesInsideTheScreenInAnyShape) {
  const auto tap = [this](const std::string& commands) { return [this, commands] { Play(commands); }; };
  const auto tipsOwner = [] { return engine::Owner(Utils::GetCanvas()); };
  const Shown screens[] = {
      {"welcome page", [] {}},
      {"notice", tap("tap WelcomePage/Billdeck\nuntil BilldeckPage"), tap("tap BilldeckPage")},
      {"agreement", tap("tap zhengce/YonghuBtn\nuntil yonghu"), tap("tap yonghu/bg")},
      {"privacy", tap("tap zhengce/YinBtn\nuntil yinsi"), tap("tap yinsi/bg")},
      {"floating message", tap("tap WelcomePage/Start\nuntil floatMsg/Text"), tap("tap zhengce/Yes")},
      {"account page", [this] { ResourcesLoader::Instantiate("LoginPage", &Utils::GetCanvas()).name = "LoginPage"; },
       [this] { game->GetShown("LoginPage").DestroyNow(); }},
      {"roles", tap("tap WelcomePage/Start\nwait 100\ntap Horizantal/Role")},
      {"role detail", tap("tap Role/2\nuntil Role/Detail"), tap("tap Info/Quit")},
      {"levels", tap("tap Horizantal/Level")},
      {"skill detail", tap("tap UnLockSkill/冲锋\nuntil Level/SkillDetail"), tap("tap SkillDetail")},
      {"start page", tap("tap Horizantal/StartGame")},
      {"equipment", tap("tap Horizantal/Equipage")},
      {"worn bonuses", tap("tap Info/AttributeBtn\nuntil Equipage/Info/Attribute"), tap("tap Info/EquipageBtn")},
      {"piece detail", tap("tap item_0/1\nuntil DetailWindow"), tap("tap DetailWindow/Bg/QuitBtn")},
      {"synthesis", tap("tap List/SynthBtn\nuntil SynthPage"), tap("tap SynthPage/Bg/QuitBtn")},
      {"selling", tap("tap UnpickBtn\nuntil UnpickPage"), tap("tap UnpickPage/Bg/QuitBtn")},
      {"talents", tap("tap Horizantal/Talent")},
      {"talent detail", tap("tap Content/2\nuntil Talent/Detail")},
      {"settings", tap("tap Vertical/Setting")},
      {"input box", tap("tap RedeemCode\nuntil window/input"), tap("tap window/noBtn")},
      {"question", [=] { ExtentOfTips::Confirm(tipsOwner(), "确定要离开吗？", [] {}); },
       tap("until window/yesBtn\ntap window/noBtn")},
      {"message", [] { ExtentOfTips::Alert("服务器链接失败，请稍后重试"); },
       tap("until window/confirmBtn\ntap confirmBtn")},
      {"loading", [] { TipsManager::GetInstance().Loading("加载中", 2); }, tap("wait 2500")},
      {"ad", tap("tap LookAd\nuntil AdCard"),
       [this] {
         game->RunUntil([this] { return !game->FindShown("AdCard"); });
         game->Wait(1);
       }},
      {"run",
       [this] {
         run = playtest::StartRun(*game);
         Play("stick 1 1 2000");
       },
       [] {},
       {"GameInfo/GoodsRoot", "Schedule/Plate", "Schedule/Area", "GameInfo/Gold", "GameInfo/Diamond",
        "GameInfo/Pause"}},
      {"level-up choice", [this] { run.info->Upgrade(); },
       [this] { game->Tap(game->GetShown("UploadCanvas/Select").Child(0)); }},
      {"frozen run", tap("until SteeringWheelArea/Hint"), tap("stick 1 0 300")},
      {"pause", tap("tap GameInfo/Pause\nuntil PauseCanvas/PopUp"), tap("tap PopUp/Continue")},
      {"defeat", [this] { run.info->GameOverCount(false); }, tap("tap Fail/RestartBtn\nuntil StartBtn")},
      {"victory",
       [this] {
         run = playtest::StartRun(*game);
         run.info->GameOverCount(true);
       },
       tap("tap Success/Submit/Text\nuntil StartBtn")},
  };

  for (const glm::ivec2 size : {glm::ivec2(1280, 720), {1024, 768}, {2520, 1080}, {1280, 1024}, {720, 1280}}) {
    SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
    setup.size = size;
    start = {};
    start.EquipageMap = {{"0", kHelmet1}, {"1", kChest1}, {"2", kDagger1}, {"3", kChest1}};
    setup.save = DataBase::RoleDataToString(start);
    Boot();
    for (const Shown& shown : screens) {
      SCOPED_TRACE(shown.name);
      shown.open();
      LetItOpen();
      EXPECT_THAT(Outside(), IsEmpty());
      EXPECT_THAT(Overlapping(shown.apart), IsEmpty());
      shown.close();
    }
  }
}

}  // namespace
