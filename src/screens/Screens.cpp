/*
 * Gives screens the shared look-ups they start from, each with a fallback when the UI service or
 * the configuration is absent.
 */
#include "screens/Screens.h"

#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "shell/ui/UIService.h"

namespace Quenzo {

ViewStack* MainViewStack() {
  if (auto* ui = Service<UIService>::Get(); ui && ui->ViewStack()) return ui->ViewStack();
  return Service<ViewStack>::Get();
}

void AfterCircleTransition(engine::RectTransform* target, std::function<void()> then) {
  auto* ui = Service<UIService>::Get();
  if (ui && ui->UIScreenTransitions() && target) {
    ui->AwaitForCircleTransitionToScreenPoint(target, 0, std::move(then));
    return;
  }
  // Reached with a null target as well, so the caller's next step still runs.
  if (then) then();
}

bool NewMetaModeOn() {
  GameConfig* config = ConfigFinder::Game();
  return config && config->NewMetaMode();
}

}  // namespace Quenzo
