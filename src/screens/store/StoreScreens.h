#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace Quenzo {

class ViewStack;

// Puts the store's screens on the home's view stack, with the link that shows the store's
// spinner and error messages and refreshes the store after a grant.
void AttachStoreScreens(ViewStack& stack);

// Names the store's screens for `--show-screen`, through the home's `add`.
void RegisterStoreScreenKinds(const std::function<void(const char*, bool (*)())>& add);

// Shows what the store service reports: its spinner comes and goes with the purchases under
// way, a failure opens the error popup, a grant refreshes the open store.
class StorePurchaseFeedback : public engine::Component {
 public:
  void Update() override;
  bool Linked() const { return _linked; }

 private:
  bool _linked = false;
};

}  // namespace Quenzo
