#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace Quenzo {

class ViewStack;

// Puts the armory and the card screens on the home's view stack, with the link that shows
// every card pack opened on the pack opening screen.
void AttachCardScreens(ViewStack& stack);

// Names the card screens for `--show-screen`, through the home's `add`.
void RegisterCardScreenKinds(const std::function<void(const char*, bool (*)())>& add);

// Presents each card pack the pack service opens.
class CardPackPresentation : public engine::Component {
 public:
  void Update() override;

 private:
  bool _linked = false;
};

}  // namespace Quenzo
