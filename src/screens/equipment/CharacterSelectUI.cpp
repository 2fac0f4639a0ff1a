/*
 * Lays out the strip of character buttons and carries a choice through to the rest of the game.
 * Init binds catalogue entries to buttons by position, and Refresh then marks the character being
 * played. A press on an owned character comes back from its button to OnCharacterPressed, which
 * moves the selection and updates the stage, the inventory, the hero's outfit and the avatar.
 */
#include "screens/equipment/CharacterSelectUI.h"

#include <fmt/format.h>

#include "combat/Character.h"
#include "data/CatalogCharacterConfig.h"
#include "data/ClientPlayerInfo.h"
#include "economy/EconomyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Service.h"
#include "loadout/CharacterOutfit.h"
#include "screens/equipment/CharacterSelectButton.h"
#include "screens/equipment/EquipmentCharacterDisplay.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/social/AvatarService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

CharacterSelectUI* CharacterSelectUI::Build(Transform& parent, Vector2 anchor, Vector2 position, Vector2 size,
                                            int buttons) {
  auto* rt = UiKit::Rect(parent, "CharacterSelectUI", anchor, position, size);
  auto* strip = rt->gameObject().AddComponent<CharacterSelectUI>();
  const float gap = 12;
  // The gaps are taken off first and the rest is shared out; the max avoids dividing by zero when
  // no buttons are asked for. A width of 624 with 3 buttons gives (624 - 24) / 3 = 200, with
  // centres at 100, 312 and 524 from the left edge.
  const float width = (size.x - gap * static_cast<float>(buttons - 1)) / static_cast<float>(std::max(1, buttons));
  for (int i = 0; i < buttons; ++i)
    strip->_buttons.emplace_back(CharacterSelectButton::Build(
        rt->transform(), i, {width * 0.5f + (width + gap) * static_cast<float>(i), 0}, {width, size.y}));
  return strip;
}

// Without an economy config the character list is empty, which hides all the buttons.
void CharacterSelectUI::Init(EquipmentCharacterDisplay* display) {
  const EconomyConfig* economy = FindEconomyConfig();
  Init(display, economy ? economy->CatalogCharacters : Characters{});
}

void CharacterSelectUI::Init(EquipmentCharacterDisplay* display, const Characters& characters) {
  _characterDisplay = display;
  _initiated = true;
  Ref<CharacterSelectUI> self(this);
  for (std::size_t i = 0; i < characters.size(); ++i) {
    // Characters beyond the last button are logged and left out, while those already bound keep
    // working.
    if (i >= _buttons.size() || !_buttons[i]) {
      Log::Error(fmt::format("NEEDS FIX! Not enough buttons '{0}' for the amount of characters '{1}'", _buttons.size(),
                             characters.size()));
      break;
    }
    _buttons[i]->gameObject().SetActive(true);
    // The button keeps this raw pointer, so the catalogue's shared pointers must keep the config
    // alive.
    _buttons[i]->Init(characters[i].get(), [self](CharacterSelectButton& button) {
      if (self) self->OnCharacterPressed(button);
    });
  }
  for (std::size_t i = characters.size(); i < _buttons.size(); ++i)
    if (_buttons[i]) _buttons[i]->gameObject().SetActive(false);
}

void CharacterSelectUI::Refresh() {
  for (auto& button : _buttons)
    if (button && button->gameObject().activeSelf()) button->Refresh();
  // With none chosen yet, the character the hero plays as by default is the one selected.
  const CatalogCharacterConfig* playing = EquippedCharacterConfig();
  if (!playing) return;
  for (auto& button : _buttons) {
    if (!button || !button->gameObject().activeSelf() || !button->CharacterConfig()) continue;
    // Compared by item id, so the two configs need not be the same object.
    if (button->CharacterConfig()->ItemId != playing->ItemId) continue;
    button->SetActive(true);
    _activeButton = button.Get();
    // The stage's figure is made again only for another character.
    if (auto* display = _characterDisplay.Get();
        display && display->ActiveCharacterConfig() != button->CharacterConfig())
      display->ShowCharacter(button->CharacterConfig());
  }
}

// Does not check ownership itself; the button's OnPressed has already turned locked characters
// away.
void CharacterSelectUI::OnCharacterPressed(CharacterSelectButton& button) {
  // The old selection is cleared before the new one is set, so pressing the selected button again
  // leaves it selected.
  if (auto* previous = _activeButton.Get()) previous->SetActive(false);
  button.SetActive(true);
  _activeButton = &button;
  const CatalogCharacterConfig* config = button.CharacterConfig();
  // Without a config the highlight has moved, but nothing is equipped or shown.
  if (!config) return;
  if (auto* display = _characterDisplay.Get()) display->ShowCharacter(config);
  if (IInventory* characters = PlayerCharacterInventory()) characters->Equip(config->ItemId);
  if (Character* hero = PlayerHero())
    if (auto* outfit = hero->GetComponent<CharacterOutfit>()) outfit->SetOutfit(*config);
  // The player's picture shows the character played, so it is drawn again.
  if (auto* avatars = Service<AvatarService>::Get())
    avatars->ForceRenderOfAvatar(ClientPlayerInfo::TitlePlayerID(), nullptr);
  Log::Info("[CharacterSelectUI] Playing as " + config->ItemId);
}

}  // namespace Quenzo
