/*
 * Takes the player from the welcome page to the main menu. Creation prepares the role data, binds
 * the buttons, puts the menu behind the page and starts the login, whose result Start does not
 * wait for. Start has three gates in a fixed order: the accepted agreement, an id for the save,
 * and the minor-protection check. The kit's answers return through AfterKitAnswer, and then either
 * close the page, offer to quit, or show a box from which the check can be repeated.
 */
#include "menus/welcome/welcome.h"

#include <chrono>
#include <utility>

#include <fmt/core.h>

#include "engine/core/service.h"
#include "engine/loop/application.h"
#include "engine/ports/device.h"
#include "engine/ports/minor_protection.h"
#include "engine/widgets/toggle.h"
#include "foundation/build_settings.h"
#include "gamedata/save/data_base.h"
#include "protocol/net/login_invoker.h"
#include "shell/ads/ad_helper.h"
#include "shell/resources/resources_loader.h"
#include "shell/ui/extend.h"
#include "shell/ui/tips_manager.h"
#include "shell/ui/ui_manager.h"
#include "shell/ui/utils.h"

namespace {

using engine::MinorProtection;
using engine::Node;

constexpr int kFirstRoleId = 1;
constexpr std::chrono::milliseconds kKitAnswerDelay{1};

// The kit answers on any thread, and timers are set on the main one.
void AfterKitAnswer(engine::Owner owner, Welcome::Action action) {
  // This takes two hops: the outer task gets to the main thread, and there it sets the short timer
  // that runs the action.
  TaskHelper::NewTask(owner,
                      [owner, action = std::move(action)] { UIManager::NewTask(owner, kKitAnswerDelay, action); });
}

}  // namespace

void Welcome::InitGameData() {
  auto& grades = DataBase::GetRoleData().RoleGradeMap;
  // A single entry is enough to leave the map alone, so grades already earned are not reset.
  if (grades.empty()) grades[kFirstRoleId] = 1;
}

void Welcome::AntiAddiction(const std::string& sdkName, const Action& success, const Action& error) {
  if (!engine::Service<BuildSettings>().HasLoginMarker()) return success();

  auto& kit = engine::Service<MinorProtection>();
  const engine::Owner owner = this;
  // The actions and the owner are captured by value, because the kit may answer long after this
  // call has returned.
  const auto onMessage = [&kit, owner, success, error](const MinorProtection::Message& message) {
    if (message.code == MinorProtection::kAdmitted) {
      kit.EnterGame();
      return AfterKitAnswer(owner, success);
    }
    // Any code other than kAdmitted ends up here and runs the error action.
    AfterKitAnswer(owner, [error, message] {
      error();
      const bool hasLeft =
          message.code == MinorProtection::kLoggedOut || message.code == MinorProtection::kSwitchedAccount;
      // A player who logged out or switched accounts gets no explanation on top; for other codes
      // the kit's own title and description are shown, if it sent them.
      if (!hasLeft && message.extras) ExtentOfTips::Alert(message.extras->title + '\n' + message.extras->description);
    });
  };
  // A failure of the kit is not a refusal: the error action is not run, and the box gets this
  // action, which repeats the whole check, Init included.
  const auto retry = [this, sdkName, success, error] { AntiAddiction(sdkName, success, error); };
  const auto onException = [owner, retry](const std::string& text) {
    AfterKitAnswer(owner, [owner, retry, text] { ExtentOfTips::Alert(owner, text, retry); });
  };
  kit.Init(clientId, onMessage, onException);
  kit.Startup(/*usePlatformLogin=*/false, sdkName);
}

void Welcome::OnCreate() {
  // Set first, because both StartLogin and AntiAddiction pass it on.
  clientId = engine::Service<BuildSettings>().loginClientId;
  BindAgreement();
  InitGameData();
  // Told once the player has closed the box, so a game that ends while it is up tells it again at the next start.
  if (DataBase::WasSetAside()) ExtentOfTips::Alert(this, "存档已损坏并已另存，进度从头开始", DataBase::SetAsideIsTold);
  BindNotice();
  // As the first sibling the menu lies behind this page, so it is already in place when the page
  // closes.
  ResourcesLoader::Instantiate("Option", GetNode().Parent()).SetAsFirstSibling();
  UIManager::SetUI(GetNode(), UIManager::UIType::WelcomePage, false);
  Extend::Btn(this, GetNode().Get("Start"), [this] { Start(); });
  StartLogin();
}

void Welcome::BindAgreement() {
  // Each pair names a page and the link that opens it. The handlers copy the reference, since the
  // loop variable is gone by the time of a click.
  for (const auto& [pageName, link] : {std::pair{"yinsi", "zhengce/YinBtn"}, {"yonghu", "zhengce/YonghuBtn"}}) {
    const engine::Ref<Node> page = GetNode().Get(pageName);
    Utils::Btn(this, page->Get("bg"), [page] { page->SetActive(false); });
    Utils::Btn(this, GetNode().Get(link), [page] { page->SetActive(true); });
  }
  auto& accepted = GetNode().Get<engine::Toggle>("zhengce/Yes");
  // Set before the handler is connected, so that showing the saved choice does not write it back.
  accepted.SetOn(DataBase::GetRoleData().IsZhengCe);
  accepted.onValueChanged.Connect(this, [](bool isOn) { DataBase::GetRoleData().IsZhengCe = isOn; });
}

void Welcome::BindNotice() {
  const engine::Ref<Node> page = GetNode().Get("BilldeckPage");
  Extend::Btn(this, GetNode().Get("Billdeck"), [page] { page->SetActive(true); });
  Extend::Btn(this, *page, [page] { page->SetActive(false); });
}

// The game needs nothing from the login, so only its errors reach the player.
void Welcome::StartLogin() {
  LoginInvoker& login = LoginInvoker::Instance();
  // Bound before Login is called, so that an error raised at once is not missed.
  login.onError.Replace(this, [this](const std::string& error) {
    TaskHelper::NewTask(this,
                        [error] { ExtentOfTips::Alert(fmt::format("登陆时遇到状况啦:{}\n您可以再次尝试", error)); });
  });
  login.clientId = clientId;
  login.Login();
}

void Welcome::Start() {
  if (!DataBase::GetRoleData().IsZhengCe) return ExtentOfTips::Fly("请阅读并同意用户协议及隐私政策");
  // What would be played could never be kept.
  if (!DataBase::EnsureUid()) return ExtentOfTips::Alert("无法创建存档\n系统没有可用的随机数，请稍后再试");

  // The ad SDK is started only from here, so not before the agreement is accepted and the check is
  // passed.
  const auto enter = [] {
    UIManager::ClosePanel(UIManager::UIType::WelcomePage);
    AdHelper::InitSDK();
  };
  const auto refuse = [this] { ExtentOfTips::Alert(this, "验证失败，请退出游戏", [] { engine::App().Quit(); }); };
  AntiAddiction(engine::TheDevice().facts.uniqueId, enter, refuse);
}
