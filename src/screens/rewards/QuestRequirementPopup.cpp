/*
 * Builds the quest form of the requirement popup, passing 0 backgrounds so that Build draws one
 * fixed frame around a single line with totals.
 */
#include "screens/rewards/QuestRequirementPopup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

QuestRequirementPopup* QuestRequirementPopup::Create(Transform& layer, Transform& anchor) {
  auto* rt = UiKit::Rect(layer, "QuestRequirementPopup", {0.5f, 0.5f}, {0, 0}, {260, 110});
  auto* popup = rt->gameObject().AddComponent<QuestRequirementPopup>();
  popup->Build(anchor, 0, true);
  return popup;
}

}  // namespace Quenzo
