#include "screens/ScreenOpener.h"

#include <algorithm>

#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/hud/InGameViewModel.h"
#include "screens/level/ContinueFromCheckpointViewModel.h"
#include "screens/level/LevelCompleteViewModel.h"
#include "shell/GameController.h"
#include "shell/LevelController.h"

namespace Quenzo {

using namespace engine;

const std::vector<std::string>& ScreenOpener::ScreenNames() {
  static const std::vector<std::string> names{"hud", "pause", "level-complete", "failed", "continue", "boss-complete"};
  return names;
}

void ScreenOpener::Start() {
  if (!_screen.empty()) StartRoutine(OpenRoutine());
}

Routine ScreenOpener::OpenRoutine() {
  // The HUD up and, in a quest, its level built: before that the level screens would read
  // no quest and show a one-level quest with nothing scored.
  while (true) {
    auto* hud = FindScreen<InGameViewModel>();
    auto* levels = Service<LevelController>::Get();
    const bool levelReady = !levels || (levels->ActiveLevel() && !levels->IsLoading());
    if (hud && hud->gameObject().activeSelf() && levelReady) break;
    co_await NextFrame();
  }
  for (int i = 0; i < cFramesAfterHud; ++i) co_await NextFrame();
  Open(_screen);
}

bool ScreenOpener::Open(const std::string& name) {
  const auto& names = ScreenNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) {
    Log::Error("[ScreenOpener] No screen named '" + name + "'");
    return false;
  }
  auto* hud = FindScreen<InGameViewModel>();
  if (name == "hud") return hud != nullptr;
  if (name == "pause") {
    if (hud) hud->OnPressPauseButton();
    return hud != nullptr;
  }
  if (name == "failed") {
    auto* flow = Service<FlowScreens>::Get();
    if (flow) flow->ShowQuestFailedScreen();
    return flow != nullptr;
  }
  if (hud) hud->Hide();
  if (name == "level-complete") {
    auto* screen = PushScreenToTop<LevelCompleteViewModel>();
    if (screen) screen->Show();
    return screen != nullptr;
  }
  if (name == "boss-complete") {
    auto* screen = PushScreenToTop<OverworldBossCompleteViewModel>();
    if (screen) {
      screen->Show();
      screen->ShowQuestInfo();
    }
    return screen != nullptr;
  }
  auto* popup = PushScreenToTop<ContinueFromCheckpointViewModel>();
  auto* quests = ConfigFinder::Instance() ? ConfigFinder::Instance()->AllQuestsConfig() : nullptr;
  if (!popup || !quests || quests->QuestConfigs.empty()) return false;
  Ref<InGameViewModel> hudRef(hud);
  popup->Show(quests->QuestConfigs.front(), [hudRef] {
    if (hudRef) hudRef->Show();
  });
  return true;
}

void OpenScreenAfterHud(const std::string& name) {
  if (name.empty()) return;
  auto* opener = GameObject::Create("ScreenOpener")->AddComponent<ScreenOpener>();
  opener->SetScreen(name);
}

}  // namespace Quenzo
