#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class CharacterSelectButton;
class EquipmentCharacterDisplay;
struct CatalogCharacterConfig;

// The strip of playable characters on the equipment page. Choosing an owned one equips it
// in the character inventory, dresses the hero and shows it on the page's stage.
class CharacterSelectUI : public engine::Component {
 public:
  static constexpr int cButtons = 3;

  std::vector<engine::Ref<CharacterSelectButton>> _buttons;

  using Characters = std::vector<std::shared_ptr<CatalogCharacterConfig>>;

  // `buttons` side by side across `size`.
  static CharacterSelectUI* Build(engine::Transform& parent, engine::Vector2 anchor, engine::Vector2 position,
                                  engine::Vector2 size, int buttons = cButtons);

  // One button per character of the catalogue, in its order.
  void Init(EquipmentCharacterDisplay* display);
  void Init(EquipmentCharacterDisplay* display, const Characters& characters);
  // The buttons again, and the equipped character selected.
  void Refresh();
  void OnCharacterPressed(CharacterSelectButton& button);

  CharacterSelectButton* ActiveButton() const { return _activeButton.Get(); }
  bool Initiated() const { return _initiated; }

 private:
  engine::Ref<EquipmentCharacterDisplay> _characterDisplay;
  engine::Ref<CharacterSelectButton> _activeButton;
  bool _initiated = false;
};

}  // namespace Quenzo
