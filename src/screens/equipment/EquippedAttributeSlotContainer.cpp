/*
 * Builds a row from the shared attribute layout and lets its title be changed afterwards.
 */
#include "screens/equipment/EquippedAttributeSlotContainer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

EquippedAttributeSlotContainer* EquippedAttributeSlotContainer::Build(engine::Transform& parent,
                                                                      const std::string& name, engine::Vector2 anchor,
                                                                      engine::Vector2 position, engine::Vector2 size) {
  auto* rt = UiKit::Rect(parent, name, anchor, position, size);
  auto* row = rt->gameObject().AddComponent<EquippedAttributeSlotContainer>();
  Layout(*row, rt->transform());
  // Both refs lead to the same Text, so changing the title through one changes it for the other.
  // It follows Layout, which sets up the row.
  row->_attributeTitleText = row->_titleText;
  return row;
}

void EquippedAttributeSlotContainer::SetAttributeTitleText(const std::string& text) {
  if (_attributeTitleText) _attributeTitleText->text = text;
}

}  // namespace Quenzo
