/*
 * Declares the character button, whose state comes in two independent parts: ownership, renewed by
 * Refresh, and selection, set by SetActive. Until Init has bound a config, Refresh changes nothing
 * and the button counts as not owned.
 */
#pragma once
#include <functional>
#include <string>

#include "data/ClientInventory.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace Quenzo {

struct CatalogCharacterConfig;

// One playable character in the strip: open when the player owns it (its card count out of
// ten), locked and greyed otherwise. A press on a locked one only wiggles.
class CharacterSelectButton : public engine::Component {
 public:
  using OnPressedCallback = std::function<void(CharacterSelectButton&)>;
  // Used only as the second number of the card text; reaching it triggers nothing here.
  static constexpr int cCardsForUpgrade = 10;
  static constexpr engine::Color cLockedTint{0.75f, 0.75f, 0.75f, 1};

  engine::Color _selectedColor{0.95f, 0.75f, 0.25f, 1};
  engine::Color _unselectedColor{0.22f, 0.26f, 0.4f, 1};
  engine::Color _statusBarColor{0.2f, 0.55f, 0.3f, 1};
  // Also the bar's colour from Build on, so a new button looks locked until its first Refresh.
  engine::Color _statusBarLockedColor{0.3f, 0.3f, 0.34f, 1};
  std::string _cardsIcon = "icon-character-cards";
  std::string _lockedIcon = "icon-lock";
  engine::Ref<engine::Text> _lockedText;
  engine::Ref<engine::Text> _upgradeText;
  engine::Ref<engine::Image> _characterImage;
  engine::Ref<engine::Image> _statusBarBG;
  engine::Ref<engine::Image> _statusIcon;

  // A button under `parent` named "CharacterSelectButton<index>".
  static CharacterSelectButton* Build(engine::Transform& parent, int index, engine::Vector2 position,
                                      engine::Vector2 size);

  void Init(const CatalogCharacterConfig* characterConfig, OnPressedCallback onPressed);
  void Refresh();
  void SetActive(bool active);
  void OnPressed();

  const CatalogCharacterConfig* CharacterConfig() const { return _characterConfig; }
  // Answers from the copy taken at the last Refresh, not from the live inventory.
  bool Owned() const { return _inventoryItem.Instance != nullptr; }
  bool Greyscale() const { return _greyscale; }
  bool Selected() const { return _selected; }
  engine::Button* MenuButton() const { return _button.Get(); }

 private:
  // Not owned: the config has to outlive the button or be replaced through Init.
  const CatalogCharacterConfig* _characterConfig = nullptr;
  IInventory* _characterInventory = nullptr;
  engine::Ref<engine::Image> _bgImage;
  engine::Ref<engine::Button> _button;
  // Left empty, with a null instance, when the player does not own the character.
  InventoryItem _inventoryItem;
  OnPressedCallback _onPressedCallback;
  bool _greyscale = false;
  bool _selected = false;
};

}  // namespace Quenzo
