/*
 * Lets a tutorial point at the battle bar's buttons without knowing the bar: it registers as the
 * BattleBarTutorialTarget service and passes requests on to the bar, if there is one.
 */
#include "screens/hud/BattleBarTutorialLink.h"

#include "config/AbilityConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "screens/hud/BattleBar.h"

namespace Quenzo {

// Withdraws the service even if OnDestroy was not called before; if it was, Unregister runs a
// second time for the same link.
BattleBarTutorialLink::~BattleBarTutorialLink() { OnDestroy(); }

// The newest bar wins: a scene built again registers before the old one is gone.
void BattleBarTutorialLink::Awake() { Service<BattleBarTutorialTarget>::Register(this, true); }

void BattleBarTutorialLink::OnDestroy() { Service<BattleBarTutorialTarget>::Unregister(this); }

std::vector<BattleBarTutorialTarget::AbilityButton> BattleBarTutorialLink::AbilityButtons() const {
  std::vector<AbilityButton> buttons;
  if (!_battleBar) return buttons;
  for (const auto& ref : _battleBar->AbilityButtons()) {
    Quenzo::AbilityButton* button = ref.Get();
    // Both tests come before UniqueID is read, since a slot may be empty or have no ability yet.
    if (!button || !button->AssignedAbilityConfig()) continue;
    buttons.push_back({button->AssignedAbilityConfig()->UniqueID, button->GetComponent<engine::RectTransform>()});
  }
  return buttons;
}

void BattleBarTutorialLink::SetBattleBarToDefaultScrollPosition() {
  if (_battleBar) _battleBar->SetBattleBarToDefaultScrollPosition();
}

}  // namespace Quenzo
