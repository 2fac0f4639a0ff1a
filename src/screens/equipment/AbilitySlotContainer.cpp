/*
 * Shows one ability in an inherited item slot, or clears the slot when given null, and opens the
 * information screen for it on a press.
 */
#include "screens/equipment/AbilitySlotContainer.h"

#include "config/AbilityConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "screens/Screens.h"
#include "screens/equipment/EquipmentInfoViewModel.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

void AbilitySlotContainer::InitAbility(std::shared_ptr<AbilityConfig> ability) {
  Init();
  _abilityConfig = std::move(ability);
  if (!_abilityConfig) {
    SetAsEmpty();
    // Switched off by itself here; SetContainerUIFromItemConfig turns it on again when the slot is
    // reused.
    if (_itemImage) _itemImage->gameObject().SetActive(false);
    return;
  }
  gameObject().SetName("AbilitySlot-" + _abilityConfig->UniqueID);
  // A reused slot shows its picture again.
  SetContainerUIFromItemConfig(*_abilityConfig);
}

void AbilitySlotContainer::OnPressEquipmentSlot() {
  if (!_initiated) engine::Log::Error("[FIX] Equipment Slot not initiated!");
  // An empty slot has nothing to open, so the press ends here.
  if (!_abilityConfig) return;
  if (auto* info = EnsureScreenOnTop<EquipmentInfoViewModel>("EquipmentInfoViewModel"))
    info->ShowAbilityInfo(*_abilityConfig);
}

}  // namespace Quenzo
