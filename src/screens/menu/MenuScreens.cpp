/*
 * Puts the home's screens on the main view stack and ties screen names to the functions that open
 * them. AttachMenuScreens builds the screens; RegisterMenuScreenKinds hands the openers to the
 * registry and keeps their names in a set that IsMenuScreen asks. The openers written here return
 * false while the home is not up, so a caller can simply try again later. Playing the next quest
 * takes the same road: its info screen is opened, then begin is pressed on it.
 */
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
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "screens/cards/CardScreens.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/menu/ChangeNameViewModel.h"
#include "screens/menu/DeleteAccountViewModel.h"
#include "screens/menu/GraphicsPopupViewModel.h"
#include "screens/menu/LanguagePopupViewModel.h"
#include "screens/menu/LevelSelectViewModel.h"
#include "screens/menu/MainMenuViewModel.h"
#include "screens/menu/MainTabMenuView.h"
#include "screens/menu/OverworldViewModel.h"
#include "screens/menu/QuestInfoViewModel.h"
#include "screens/menu/QuestLootSummaryViewModel.h"
#include "screens/menu/QuestSelectViewModel.h"
#include "screens/menu/SettingsViewModel.h"
#include "screens/menu/UIPlayerRecordsLink.h"
#include "screens/rewards/RewardScreens.h"
#include "screens/social/SocialScreens.h"
#include "screens/store/StoreScreens.h"
#include "shell/ui/HomeScreen.h"

namespace Quenzo {

using namespace engine;

namespace {

// Shared by registration and lookup. A function-local static is built on first use, and a set
// makes registering a name twice harmless.
std::set<std::string>& MenuNames() {
  static std::set<std::string> names;
  return names;
}

// Quest numbers start at 1 and indexes at 0: next quest 4 is read at index 3, and without a
// progression number 1 gives index 0. When that lookup yields null the first quest stands in, so
// callers see null only without a quest configuration or a first quest.
const QuestConfig* NextQuest() {
  auto* progression = CurrentQuestProgression();
  auto* quests = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllQuestsConfig() : nullptr;
  if (!quests) return nullptr;
  const int next = progression ? progression->NextQuestNumber() : 1;
  const QuestConfig* quest = quests->GetQuestConfigFromIndex(next - 1);
  return quest ? quest : quests->GetQuestConfigFromIndex(0);
}

// Each instance is a plain function without captures, which is the form the registry takes. The &&
// keeps the screen from being shown while the home is down.
template <class T>
bool OpenOverHome() {
  return HomeScreenUp() && ShowScreenOnTop<T>();
}

// Goes through the tab bar when it has a visible settings tab, so the bar's own press handling
// runs; otherwise the settings are shown as a screen on top.
bool OpenSettings() {
  if (!HomeScreenUp()) return false;
  if (auto* home = Service<MainTabMenuView>::Get(); home && home->FindVisibleTabButton(MainTabMenuType::Settings)) {
    home->OnPressed(MainTabMenuType::Settings);
    return true;
  }
  return ShowScreenOnTop<SettingsViewModel>();
}

// The settings come first so that the popup lies over them; if they do not open, the popup is not
// tried.
template <class T>
bool SettingsPopup() {
  return OpenSettings() && ShowScreenOnTop<T>();
}

// The quest is looked up before anything is shown, so a missing one leaves the home untouched. The
// screen is put on top first and then filled by its own Show, with no close callback.
bool OpenQuestInfo() {
  const QuestConfig* quest = NextQuest();
  if (!HomeScreenUp() || !quest || !ShowScreenOnTop<QuestInfoViewModel>()) return false;
  if (auto* info = FindScreen<QuestInfoViewModel>()) info->Show(quest, nullptr);
  return true;
}

// Presses on into the next quest the first time the home shows, then goes.
class PlayWhenHomeShows : public Component {
 public:
  // Tried again every frame until it succeeds; the object then destroys itself, so the press is
  // not repeated.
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
  AddStackedScreen<QuestSelectViewModel>(*stack, "QuestSelectViewModel");
  AddStackedScreen<SettingsViewModel>(*stack, "SettingsViewModel");
  AddStackedScreen<MainMenuViewModel>(*stack, "MainMenuViewModel");
  AddStackedScreen<QuestInfoViewModel>(*stack, "QuestInfoViewModel");
  AddStackedScreen<GraphicsPopupViewModel>(*stack, "GraphicsPopupViewModel");
  AddStackedScreen<LanguagePopupViewModel>(*stack, "LanguagePopupViewModel");
  AddStackedScreen<ChangeNameViewModel>(*stack, "ChangeNameViewModel");
  AddStackedScreen<DeleteAccountViewModel>(*stack, "DeleteAccountViewModel");
  AddStackedScreen<QuestLootSummaryViewModel>(*stack, "QuestLootSummaryViewModel");
  AddStackedScreen<LevelSelectViewModel>(*stack, "LevelSelectViewModel");
  AddStackedScreen<OverworldViewModel>(*stack, "OverworldViewModel");
  AttachStoreScreens(*stack);
  AttachCardScreens(*stack);
  AttachRewardScreens(*stack);
  AttachSocialScreens(*stack);
  AttachEquipmentScreens();
  // What the UI service's tab gates read of the save and the progress.
  GameObject::Create("UIPlayerRecords", &stack->transform())->AddComponent<UIPlayerRecordsLink>();
  // The tab bar is no screen of its own: it sits among them and is drawn over its page.
  auto* bar = GameObject::Create("MainTabMenu", &stack->transform());
  bar->AddComponent<RectTransform>()->Stretch();
  bar->AddComponent<MainTabMenuView>();
}

void RegisterMenuScreenKinds(ScreenKindRegistry& screens) {
  // Enters a name in both places, so that IsMenuScreen and the registry agree. It is also handed
  // to the store, card, reward and social registrations below, whose names reach the set this way.
  auto add = [&screens](const char* name, bool (*open)()) {
    MenuNames().insert(name);
    screens.Add(name, open);
  };
  // There is nothing to open here: the check itself serves as the opener and reports whether the
  // home is up.
  add("home", HomeScreenUp);
  add("settings", OpenSettings);
  add("settings-graphics", SettingsPopup<GraphicsPopupViewModel>);
  add("settings-language", SettingsPopup<LanguagePopupViewModel>);
  add("settings-name", SettingsPopup<ChangeNameViewModel>);
  add("settings-delete", SettingsPopup<DeleteAccountViewModel>);
  add("quest-select", HomeScreenUp);
  add("quest-info", OpenQuestInfo);
  add("loot-summary", OpenOverHome<QuestLootSummaryViewModel>);
  add("overworld", OpenOverworldPageFromHome);
  add("level-select", OpenOverworldFromHome);
  RegisterStoreScreenKinds(add);
  RegisterCardScreenKinds(add);
  RegisterRewardScreenKinds(add);
  RegisterSocialScreenKinds(add);
  // The equipment registration gets the registry itself instead of the lambda, so its names are
  // entered by hand. A kind added there needs its name here too, or IsMenuScreen denies it.
  for (const char* name : {"equipment", "item-info", "fuse", "recycle", "stats", "gacha"}) MenuNames().insert(name);
  RegisterEquipmentScreenKinds(screens, HomeScreenUp);
}

bool IsMenuScreen(const std::string& name) {
  ScreenKinds();  // fills the names
  return MenuNames().count(name) > 0;
}

// True means the info screen opened and begin was pressed on it. The quest itself starts later,
// once the circle transition has run.
bool PlayNextQuestFromHome() {
  if (!OpenQuestInfo()) return false;
  if (auto* info = FindScreen<QuestInfoViewModel>()) info->OnBeginQuestPressed();
  return true;
}

}  // namespace Quenzo
