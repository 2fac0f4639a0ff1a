/*
 * Draws one reward through one of four views that are all built up front and switched on one at a
 * time. The config's runtime type picks the view, and the plain icon serves whatever is left over.
 * An entry that arrives while the display is out of sight is stored, and Update draws it once the
 * display is active.
 */
#include "screens/itemselection/ItemIconDisplay.h"

#include <algorithm>
#include <memory>

#include "config/AbilityConfig.h"
#include "config/EquipmentConfig.h"
#include "config/ResourceConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "screens/cards/AbilityAssignCard.h"
#include "screens/equipment/CharacterItemSlotContainer.h"
#include "screens/skills/SkillSelectionOptionCellView.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr Vector2 cIconSkillCellSize{320, 460};
constexpr Vector2 cIconAbilityCardSize{180, 240};

// A view of `natural` size shrunk to fit a square of `size`.
RectTransform* IconDisplayFitted(Transform& parent, const std::string& name, Vector2 natural, float size) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, natural);
  UiKit::SetScale(rt->transform(), std::min(size / natural.x, size / natural.y));
  return rt;
}
}  // namespace

// Build has to run before anything else is called on the display: Init and Showing use the four
// views without checking them.
ItemIconDisplay* ItemIconDisplay::Create(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position,
                                         float size) {
  auto* rt = UiKit::Rect(parent, name, anchor, position, {size, size});
  auto* display = rt->gameObject().AddComponent<ItemIconDisplay>();
  display->Build(size);
  return display;
}

void ItemIconDisplay::Build(float size) {
  Transform& root = transform();
  _iconDisplay = UiKit::Icon(root, "IconDisplay", "", {0.5f, 0.5f}, {0, 0}, {size, size});
  _iconDisplay->raycastTarget = false;
  _equipmentDisplay = CharacterItemSlotContainer::Build<CharacterItemSlotContainer>(root, "EquipmentDisplay",
                                                                                    {0.5f, 0.5f}, {0, 0}, size);
  // A picture only: a press on it belongs to the screen around it.
  if (Button* button = _equipmentDisplay->EquipmentSlotContainerButton()) button->interactable = false;
  _skillSelectionOptionCellView = IconDisplayFitted(root, "SkillDisplay", cIconSkillCellSize, size)
                                      ->gameObject()
                                      .AddComponent<SkillSelectionOptionCellView>();
  _abilityAssignCard = IconDisplayFitted(root, "AbilityDisplay", cIconAbilityCardSize, size)
                           ->gameObject()
                           .AddComponent<AbilityAssignCard>();
  // With all four off, Showing() answers None until the first Init that draws.
  for (GameObject* part : {&_iconDisplay->gameObject(), &_equipmentDisplay->gameObject(),
                           &_skillSelectionOptionCellView->gameObject(), &_abilityAssignCard->gameObject()})
    part->SetActive(false);
}

void ItemIconDisplay::Update() {
  if (!_pending) return;
  // Copied out before the reset, because Init takes a reference and clears _pending itself;
  // handing it *_pending would leave it reading a destroyed entry.
  const ResourceQuantityData entry = *_pending;
  _pending.reset();
  Init(entry);
}

void ItemIconDisplay::Init(const ResourceQuantityData& resourceQuantityData) {
  // The cell and the card build their parts when they first wake: a hidden display draws on
  // its first frame in sight.
  if (!gameObject().activeInHierarchy()) {
    // Only one entry is kept, so of several handed in while hidden the last one is drawn. The
    // views are left untouched, and Showing() still names the earlier one until then.
    _pending = resourceQuantityData;
    return;
  }
  // Drops an older stored entry, which Update would otherwise draw over this newer one.
  _pending.reset();
  for (GameObject* part : {&_iconDisplay->gameObject(), &_equipmentDisplay->gameObject(),
                           &_skillSelectionOptionCellView->gameObject(), &_abilityAssignCard->gameObject()})
    part->SetActive(false);
  const std::shared_ptr<ResourceConfig>& resource = resourceQuantityData.ResourceConfig;
  // Each typed branch switches its view on before filling it, because the views need to be awake
  // first, and returns so that the plain icon stays off.
  if (const auto* equipment = dynamic_cast<const EquipmentConfig*>(resource.get())) {
    _equipmentDisplay->gameObject().SetActive(true);
    _equipmentDisplay->Init();
    _equipmentDisplay->SetSlotContainerUIFromConfig(*equipment);
    return;
  }
  if (auto skill = std::dynamic_pointer_cast<SkillConfig>(resource)) {
    _skillSelectionOptionCellView->gameObject().SetActive(true);
    _skillSelectionOptionCellView->Init(skill, false, nullptr);
    // Set after the cell's Init, so the button ends up disabled whatever Init did to it.
    _skillSelectionOptionCellView->Button().interactable = false;
    return;
  }
  if (const auto* ability = dynamic_cast<const AbilityConfig*>(resource.get())) {
    _abilityAssignCard->gameObject().SetActive(true);
    _abilityAssignCard->Init(*ability, false);
    return;
  }
  // A null resource lands here too, since both kinds of cast give null for it; the icon then gets
  // an empty sprite name.
  _iconDisplay->gameObject().SetActive(true);
  _iconDisplay->spriteName = resource ? resource->Sprite : std::string();
}

// Looks at each view's own switch and not at its parents', so the answer is the same while the
// whole display is hidden.
ItemIconDisplay::Shown ItemIconDisplay::Showing() const {
  if (_equipmentDisplay->gameObject().activeSelf()) return Shown::Equipment;
  if (_skillSelectionOptionCellView->gameObject().activeSelf()) return Shown::Skill;
  if (_abilityAssignCard->gameObject().activeSelf()) return Shown::Ability;
  if (_iconDisplay->gameObject().activeSelf()) return Shown::Icon;
  return Shown::None;
}

}  // namespace Quenzo
