/*
 * Declares the button component that ties an inventory item to its catalogue entry. Create has to
 * make it, because the parts that Init writes to and the accessors read are set there and are used
 * without a null test.
 */
#pragma once
#include <string>

#include "data/ClientInventory.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace engine {
class Transform;
}

namespace Quenzo {

struct CatalogContainerConfig;

// One owned container of the inventory row, with its remaining uses; pressed, it opens.
class OpenContainerButton : public engine::Component {
 public:
  static constexpr float cSize = 150;

  static OpenContainerButton* Create(engine::Transform& parent, const std::string& name);

  void Init(const InventoryItem& item);
  void OnPressed();

  const InventoryItem& Item() const { return _inventoryItem; }
  bool CountShown() const;
  const std::string& CountText() const { return _countText->text; }
  const std::string& IconSprite() const { return _icon->spriteName; }
  engine::Button* Button() const { return _button.Get(); }

 private:
  engine::Ref<engine::Image> _icon;
  engine::Ref<engine::Text> _countText;
  engine::Ref<engine::Button> _button;
  // Replaced only when Init accepts an item; until then it is a default item.
  InventoryItem _inventoryItem;
  // Not owned; null until the first accepted Init.
  const CatalogContainerConfig* _containerConfig = nullptr;
};

}  // namespace Quenzo
