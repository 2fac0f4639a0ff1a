#pragma once
#include <string>

#include "combat/CharacterPart.h"
#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Quenzo {

class HumanoidOutfit;
struct CatalogCharacterConfig;

// Dresses the character: the worn model is made from an outfit template under the
// character; `_outfit` is none until it is dressed.
class CharacterOutfit : public CharacterPart {
 public:
  engine::Ref<HumanoidOutfit> _outfit;
  // The template worn, empty until one is.
  std::string ActiveOutfit;

  void InitPart(Quenzo::Character& character) override;
  // Takes off every worn model and puts on a new one of the template.
  void SetOutfit(const std::string& outfitTemplate);
  // Dresses the character as that catalogue character; an entry that is no character
  // changes nothing.
  void SetOutfit(const CatalogCharacterConfig& characterConfig);
  void EquipOutfit(const CatalogCharacterConfig& item) override { SetOutfit(item); }
  void Reset();
  HumanoidOutfit* Outfit() const { return _outfit.Get(); }

  // The backpack of this game stays where the character's builder put it.
  engine::Transform* BackpackAnchor() const override { return nullptr; }
};

}  // namespace Quenzo
