#pragma once
#include <functional>
#include <memory>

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

class ItemConfig;

// A cell offering one item to choose: its picture and name on its tier's colour, the slot it
// is worn in and an info button that opens the item's information.
class ItemOptionCellView : public engine::Component {
 public:
  using OnSelected = std::function<void(const std::shared_ptr<ItemConfig>&)>;

  engine::Ref<engine::Image> _itemOptionImage;
  engine::Ref<engine::Image> _itemOptionBackground;
  engine::Ref<engine::Image> _itemTypeImage;
  engine::Ref<engine::Text> _itemOptionText;
  engine::Ref<engine::Text> _itemQuantityText;
  engine::Ref<engine::Button> _itemSelectionButton;
  engine::Ref<engine::Button> _infoButton;

  // A cell whose button is named `name` (its info button "<name>Info").
  static ItemOptionCellView* Build(engine::Transform& parent, const std::string& name, engine::Vector2 position,
                                   engine::Vector2 size);

  // A given `onSelected` replaces the kept one.
  void Init(std::shared_ptr<ItemConfig> item, bool showInfo, OnSelected onSelected);
  void OnOptionSelected();
  // Equipment only: its information at level 1.
  void OnInfoPressed();

  const std::shared_ptr<ItemConfig>& ActiveItemConfig() const { return _activeItemConfig; }

 private:
  OnSelected _onSelectedAction;
  std::shared_ptr<ItemConfig> _activeItemConfig;
};

}  // namespace Quenzo
