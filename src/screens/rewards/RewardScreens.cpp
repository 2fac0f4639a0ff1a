#include "screens/rewards/RewardScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/menu/MainMenuViewModel.h"
#include "screens/menu/QuestSelectViewModel.h"
#include "screens/rewards/DailyRewardsViewModel.h"
#include "screens/rewards/HomeFeatureButton.h"
#include "screens/rewards/LevelRewardsViewModel.h"
#include "shell/ui/HomeScreen.h"
#include "shell/ui/ViewStack.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

bool OpenLevelRewards() {
  auto* home = Service<HomeScreen>::Get();
  return home && home->HomeShown() && LevelRewardsViewModel::Open();
}

bool OpenDailyRewards() {
  auto* home = Service<HomeScreen>::Get();
  if (!home || !home->HomeShown()) return false;
  auto* screen = PushScreenToTop<DailyRewardsViewModel>();
  if (!screen) return false;
  screen->Show(PopupLevel{});
  return true;
}

template <class T>
void RewardScreen(ViewStack& stack, const char* name) {
  auto* go = GameObject::Create(name, &stack.transform());
  go->AddComponent<RectTransform>()->Stretch();
  stack.PushViewModel(go->AddComponent<T>());
  go->SetActive(false);
}

}  // namespace

void AttachRewardScreens(ViewStack& stack) {
  RewardScreen<LevelRewardsViewModel>(stack, "LevelRewardsViewModel");
  RewardScreen<DailyRewardsViewModel>(stack, "DailyRewardsViewModel");
  RewardScreen<DailyRewardsWelcomeBoxViewmodel>(stack, "DailyRewardsWelcomeBoxViewmodel");
  if (stack.HasViewModel<QuestSelectViewModel>()) {
    auto* quests = stack.GetViewModel<QuestSelectViewModel>();
    auto* rect = UiKit::Rect(quests->transform(), "LevelRewardsButton", {1, 1},
                             {-170, -MainMenuViewModel::cHeight - 60}, {300, 90});
    rect->gameObject().AddComponent<LevelRewardsButton>();
  }
}

void RegisterRewardScreenKinds(const std::function<void(const char*, bool (*)())>& add) {
  add("level-rewards", OpenLevelRewards);
  add("daily-rewards", OpenDailyRewards);
}

}  // namespace Quenzo
