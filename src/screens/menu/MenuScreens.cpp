#include "screens/menu/MenuScreens.h"

#include <set>

#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/Screens.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/menu/ChangeNameViewModel.h"
#include "screens/menu/DeleteAccountViewModel.h"
#include "screens/menu/GraphicsPopupViewModel.h"
#include "screens/menu/LanguagePopupViewModel.h"
#include "screens/menu/MainMenuViewModel.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/menu/QuestInfoViewModel.h"
#include "screens/menu/QuestLootSummaryViewModel.h"
#include "screens/menu/QuestSelectViewModel.h"
#include "screens/menu/SettingsViewModel.h"
#include "shell/ui/HomeScreen.h"

namespace Quenzo {

using namespace engine;

namespace {

template <class T>
T* MenuScreen(ViewStack& stack, const char* name) {
  auto* go = GameObject::Create(name, &stack.transform());
  go->AddComponent<RectTransform>()->Stretch();
  auto* screen = go->AddComponent<T>();
  go->SetActive(false);
  stack.PushViewModel(screen);
  return screen;
}

std::set<std::string>& MenuNames() {
  static std::set<std::string> names;
  return names;
}

QuestProgression* Progression() {
  auto* service = Service<ProgressionService>::Get();
  return service ? service->QuestProgression() : nullptr;
}

const QuestConfig* NextQuest() {
  auto* progression = Progression();
  auto* quests = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllQuestsConfig() : nullptr;
  if (!quests) return nullptr;
  const int next = progression ? progression->NextQuestNumber() : 1;
  const QuestConfig* quest = quests->GetQuestConfigFromIndex(next - 1);
  return quest ? quest : quests->GetQuestConfigFromIndex(0);
}

bool HomeUp() {
  auto* home = Service<HomeScreen>::Get();
  return home && home->HomeShown();
}

template <class T>
bool OpenOverHome() {
  return HomeUp() && ShowScreenOnTop<T>();
}

bool OpenSettings() {
  if (!HomeUp()) return false;
  if (auto* home = Service<MainTabMenuView>::Get(); home && home->FindVisibleTabButton(MainTabMenuType::Settings)) {
    home->OnPressed(MainTabMenuType::Settings);
    return true;
  }
  return ShowScreenOnTop<SettingsViewModel>();
}

template <class T>
bool SettingsPopup() {
  return OpenSettings() && ShowScreenOnTop<T>();
}

bool OpenQuestInfo() {
  const QuestConfig* quest = NextQuest();
  if (!HomeUp() || !quest || !ShowScreenOnTop<QuestInfoViewModel>()) return false;
  if (auto* info = FindScreen<QuestInfoViewModel>()) info->Show(quest, nullptr);
  return true;
}

// Presses on into the next quest the first time the home shows, then goes.
class PlayWhenHomeShows : public Component {
 public:
  void Update() override {
    if (PlayNextQuestFromHome()) Destroy(&gameObject());
  }
};

}  // namespace

void PlayNextQuestWhenHomeShows() { GameObject::Create("PlayWhenHomeShows")->AddComponent<PlayWhenHomeShows>(); }

void AttachMenuScreens() {
  ViewStack* stack = MainViewStack();
  if (!stack) {
    Log::Error("[MenuScreens] No view stack for the home's screens");
    return;
  }
  MenuScreen<QuestSelectViewModel>(*stack, "QuestSelectViewModel");
  MenuScreen<SettingsViewModel>(*stack, "SettingsViewModel");
  MenuScreen<MainMenuViewModel>(*stack, "MainMenuViewModel");
  MenuScreen<QuestInfoViewModel>(*stack, "QuestInfoViewModel");
  MenuScreen<GraphicsPopupViewModel>(*stack, "GraphicsPopupViewModel");
  MenuScreen<LanguagePopupViewModel>(*stack, "LanguagePopupViewModel");
  MenuScreen<ChangeNameViewModel>(*stack, "ChangeNameViewModel");
  MenuScreen<DeleteAccountViewModel>(*stack, "DeleteAccountViewModel");
  MenuScreen<QuestLootSummaryViewModel>(*stack, "QuestLootSummaryViewModel");
  AttachEquipmentScreens();
  // The tab bar is no screen of its own: it sits among them and is drawn over its page.
  auto* bar = GameObject::Create("MainTabMenu", &stack->transform());
  bar->AddComponent<RectTransform>()->Stretch();
  bar->AddComponent<MainTabMenuView>();
}

void RegisterMenuScreenKinds(ScreenKindRegistry& screens) {
  auto add = [&screens](const char* name, bool (*open)()) {
    MenuNames().insert(name);
    screens.Add(name, open);
  };
  add("home", HomeUp);
  add("settings", OpenSettings);
  add("settings-graphics", SettingsPopup<GraphicsPopupViewModel>);
  add("settings-language", SettingsPopup<LanguagePopupViewModel>);
  add("settings-name", SettingsPopup<ChangeNameViewModel>);
  add("settings-delete", SettingsPopup<DeleteAccountViewModel>);
  add("quest-select", HomeUp);
  add("quest-info", OpenQuestInfo);
  add("loot-summary", OpenOverHome<QuestLootSummaryViewModel>);
  for (const char* name : {"equipment", "item-info", "fuse", "recycle", "stats"}) MenuNames().insert(name);
  RegisterEquipmentScreenKinds(screens, HomeUp);
}

bool IsMenuScreen(const std::string& name) {
  ScreenKinds();  // fills the names
  return MenuNames().count(name) > 0;
}

bool PlayNextQuestFromHome() {
  if (!OpenQuestInfo()) return false;
  if (auto* info = FindScreen<QuestInfoViewModel>()) info->OnBeginQuestPressed();
  return true;
}

}  // namespace Quenzo
