/*
 * Builds and drives a character button whose look follows the player's character inventory. Init
 * binds a config and a callback, then Refresh copies the inventory item and derives the open or
 * locked look from it. OnPressed decides by that same copy, so a change in the inventory counts
 * only after the next Refresh. Selection is separate: the owner of the button sets it through
 * SetActive.
 */
#include "screens/equipment/CharacterSelectButton.h"

#include <fmt/format.h>

#include "data/CatalogCharacterConfig.h"
#include "economy/EconomyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "foundation/Service.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

CharacterSelectButton* CharacterSelectButton::Build(Transform& parent, int index, Vector2 position, Vector2 size) {
  Button* button = UiKit::MakeButton(parent, "CharacterSelectButton" + std::to_string(index), "", {0, 0.5f}, position,
                                     size, Color{0.22f, 0.26f, 0.4f, 1});
  auto* self = button->gameObject().AddComponent<CharacterSelectButton>();
  self->_button = button;
  self->_bgImage = button->GetComponent<Image>();
  auto& t = button->transform();
  const float barHeight = 38;
  // The picture is centred in the space above the status bar. For a height of 238 that space is
  // 200, so the centre lies 100 below the top and the picture is 188 high, with 6 to spare above
  // and below.
  self->_characterImage =
      UiKit::Icon(t, "CharacterImage", "", {0.5f, 1}, {0, -(size.y - barHeight) * 0.5f}, {size.x - 20, size.y - 50});
  // The picture, bar and icon are left out of hit testing, so the button's own image takes the
  // press.
  self->_characterImage->raycastTarget = false;
  self->_statusBarBG =
      UiKit::Panel(t, "StatusBar", {0.5f, 0}, {0, barHeight * 0.5f}, {size.x, barHeight}, self->_statusBarLockedColor);
  self->_statusBarBG->raycastTarget = false;
  auto& bar = self->_statusBarBG->transform();
  self->_statusIcon = UiKit::Icon(bar, "StatusIcon", self->_lockedIcon, {0, 0.5f}, {22, 0}, {32, 32});
  self->_statusIcon->raycastTarget = false;
  self->_lockedText = UiKit::Label(
      UiKit::Rect(bar, "LockedText", {0.5f, 0.5f}, {14, 0}, {size.x - 44, barHeight})->transform(), "LOCKED", 24);
  self->_upgradeText = UiKit::Label(
      UiKit::Rect(bar, "UpgradeText", {0.5f, 0.5f}, {14, 0}, {size.x - 44, barHeight})->transform(), "", 26);
  self->_upgradeText->gameObject().SetActive(false);
  Ref<CharacterSelectButton> ref(self);
  button->onClick.Subscribe(*self, [ref] {
    if (ref) ref->OnPressed();
  });
  return self;
}

void CharacterSelectButton::Init(const CatalogCharacterConfig* characterConfig, OnPressedCallback onPressed) {
  _characterConfig = characterConfig;
  _onPressedCallback = std::move(onPressed);
  _characterInventory = PlayerCharacterInventory();
  if (_characterImage && characterConfig) _characterImage->spriteName = characterConfig->Icon;
  Refresh();
}

// Does nothing until a config is bound. The inventory is looked up anew each time, as the one
// found earlier may have been null.
void CharacterSelectButton::Refresh() {
  if (!_characterConfig) return;
  _characterInventory = PlayerCharacterInventory();
  const InventoryItem* owned = _characterInventory && _characterInventory->Owns(_characterConfig->ItemId)
                                   ? _characterInventory->Get(_characterConfig->ItemId)
                                   : nullptr;
  _inventoryItem = owned ? *owned : InventoryItem{};
  // An item counts as owned only if it has an instance; an inventory entry without one still shows
  // as locked.
  const bool open = _inventoryItem.Instance != nullptr;
  _greyscale = !open;
  if (_characterImage) _characterImage->color = open ? Color::white : cLockedTint;
  if (_statusIcon) _statusIcon->spriteName = open ? _cardsIcon : _lockedIcon;
  if (_statusBarBG) _statusBarBG->color = open ? _statusBarColor : _statusBarLockedColor;
  if (_lockedText) _lockedText->gameObject().SetActive(!open);
  if (_upgradeText) {
    _upgradeText->gameObject().SetActive(open);
    // The instance is read only when open, as it is null otherwise. With 3 remaining uses the text
    // is "3/10"; an unset count reads as 0.
    if (open)
      _upgradeText->text = fmt::format("{0}/{1}", _inventoryItem.Instance->RemainingUses.value_or(0), cCardsForUpgrade);
  }
}

// Changes only the background colour that marks the selection. Showing or hiding the button goes
// through its game object's own SetActive.
void CharacterSelectButton::SetActive(bool active) {
  _selected = active;
  if (_bgImage) _bgImage->color = active ? _selectedColor : _unselectedColor;
}

void CharacterSelectButton::OnPressed() {
  // Stops a punch still running and restores full size, so quick presses don't start from a
  // half-shrunk button.
  Tween::KillTweensOf(&transform());
  transform().SetLocalScale(Vector3::one);
  auto* sound = Service<SoundController>::Get();
  if (!Owned()) {
    Tween::PunchScale(transform(), Vector3::one * -0.02f, 0.5f, 7, 1);
    if (auto* icon = _statusIcon.Get()) {
      Tween::KillTweensOf(&icon->transform());
      icon->transform().SetLocalEulerAngles(Vector3::zero);
      Tween::PunchRotation(icon->transform(), {0, 0, 20}, 1, 5, 1).SetEase(Ease::OutElastic);
    }
    if (sound) sound->PlaySFXFromString("HourGlassWiggle");
    // Leaves before the callback, so the owner of the button never hears of a press on a locked
    // character.
    return;
  }
  Tween::PunchScale(transform(), Vector3::one * -0.05f, 0.5f, 7, 1);
  if (sound) sound->PlaySFXFromString("GenericWhoosh");
  if (_onPressedCallback) _onPressedCallback(*this);
}

}  // namespace Quenzo
