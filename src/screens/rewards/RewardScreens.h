#pragma once
#include <functional>

namespace Quenzo {

class ViewStack;

// Puts the level reward track on the home's view stack and its button on the quest list.
void AttachRewardScreens(ViewStack& stack);

// Names the reward screens for `--show-screen`, through the home's `add`.
void RegisterRewardScreenKinds(const std::function<void(const char*, bool (*)())>& add);

}  // namespace Quenzo
