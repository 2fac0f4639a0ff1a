/*
 * Builds a stat row of 900 by 90: the rect comes first, the component is added to its object, and
 * Layout then fills the row under that rect before the component is returned.
 */
#include "screens/equipment/AttributeDetailedStatContainer.h"

#include "engine/core/GameObject.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

AttributeDetailedStatContainer* AttributeDetailedStatContainer::Build(engine::Transform& parent,
                                                                      const std::string& name, engine::Vector2 anchor,
                                                                      engine::Vector2 position) {
  auto* rt = UiKit::Rect(parent, name, anchor, position, {900, 90});
  auto* row = rt->gameObject().AddComponent<AttributeDetailedStatContainer>();
  Layout(*row, rt->transform());
  return row;
}

}  // namespace Quenzo
