/*
 * Fills the abilities tab through a recycled list, with a fixed set of slots in each row. Build
 * wires the list to the controller by callbacks that ask for the row count, row height, a new row
 * and a row's contents. GenerateData starts an empty list, PopulateAbilitiesData adds the hero's
 * owned abilities and reloads, and the list then calls back into GetCellView, which passes a
 * starting index to the row.
 */
#include "screens/equipment/AbilitiesScrollAreaController.h"

#include <algorithm>

#include "combat/Character.h"
#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecycledList.h"
#include "engine/ui/ScrollRect.h"
#include "loadout/CharacterAbilities.h"
#include "screens/equipment/AbilitySlotContainer.h"
#include "screens/equipment/CharacterItemsScrollAreaController.h"
#include "screens/equipment/EquipmentScreens.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

// Slots are centred in five equal columns around the row's middle. For a width of 980 the step is
// 196, so the centres run from -392 through 0 to 392.
AbilitySlotScrollRow* AbilitySlotScrollRow::Build(Transform& parent, float width, float slotSize) {
  auto* go = GameObject::Create("AbilityRow", &parent);
  go->AddComponent<RectTransform>();
  auto* row = go->AddComponent<AbilitySlotScrollRow>();
  const float step = width / 5;
  for (int i = 0; i < 5; ++i)
    row->_abilitySlotRowCellViews.emplace_back(CharacterItemSlotContainer::Build<AbilitySlotContainer>(
        go->transform(), "AbilitySlot", {0.5f, 0.5f}, {step * (static_cast<float>(i) + 0.5f) - width * 0.5f, 0},
        slotSize));
  return row;
}

// Slots past the end of the list get null, which empties what a reused row showed before. With 7
// abilities and a start of 5, two slots are filled and three are cleared.
void AbilitySlotScrollRow::SetData(const std::vector<std::shared_ptr<AbilityConfig>>& list, int start) {
  for (std::size_t i = 0; i < _abilitySlotRowCellViews.size(); ++i) {
    const std::size_t index = static_cast<std::size_t>(start) + i;
    if (auto* slot = _abilitySlotRowCellViews[i].Get()) slot->InitAbility(index < list.size() ? list[index] : nullptr);
  }
}

AbilitiesScrollAreaController* AbilitiesScrollAreaController::Build(Transform& parent, const std::string& name,
                                                                    Vector2 anchor, Vector2 position, Vector2 size) {
  auto* view = UiKit::Panel(parent, name, anchor, position, size, Color{0.1f, 0.11f, 0.16f, 1});
  auto& go = view->gameObject();
  go.AddComponent<RectMask2D>();
  auto* scroll = go.AddComponent<ScrollRect>();
  scroll->movementType = MovementType::Clamped;
  scroll->content = GameObject::Create("Content", &go.transform())->AddComponent<RectTransform>();
  auto* list = go.AddComponent<RecycledList>();
  auto* controller = go.AddComponent<AbilitiesScrollAreaController>();
  controller->_list = list;
  // Set before the data source is handed over, because the row factory below reads it.
  controller->_width = size.x;
  Ref<AbilitiesScrollAreaController> self(controller);
  constexpr float scale = CharacterItemsScrollAreaController::cDisplayScale;
  list->SetDataSource(
      {[self] { return self ? self->GetNumberOfCells() : 0; },
       [self](int row) { return self ? self->GetCellViewSize(row) * scale : 0.0f; },
       [self](Transform& parent) -> GameObject* {
         if (!self) return nullptr;
         // The slot is nine tenths of the scaled row height of 100, which leaves a gap between
         // rows.
         return &AbilitySlotScrollRow::Build(parent, self->_width - 20, 100 * scale * 0.9f)->gameObject();
       },
       [self](GameObject& cell, int row) {
         auto* view = cell.GetComponent<AbilitySlotScrollRow>();
         if (self && view) self->GetCellView(*view, row);
       }});
  return controller;
}

// Call this before each refill: PopulateAbilitiesData appends to a list that already exists.
void AbilitiesScrollAreaController::GenerateData() {
  _abilityData.emplace();
  _activeAbilitySlotRows.clear();
}

void AbilitiesScrollAreaController::PopulateAbilitiesData() {
  if (!_abilityData) GenerateData();
  Character* hero = PlayerHero();
  auto* owned = hero ? hero->GetPart<CharacterAbilities>() : nullptr;
  auto* catalogue = ConfigFinder::Abilities();
  // Walking the catalogue rather than the owned set gives the tab its stable order. Without a hero
  // or catalogue nothing is added, but the list is still reloaded.
  if (owned && catalogue)
    for (const auto& ability : catalogue->AllAbilityConfigs)
      if (ability && owned->_ownedAbilities.count(ability.get())) _abilityData->push_back(ability);
  // The tab's data changes without the list knowing: it is read again here.
  if (_list) _list->ReloadData();
}

int AbilitiesScrollAreaController::GetNumberOfCells() const {
  if (!_abilityData) return 0;
  const int n = static_cast<int>(_abilityData->size());
  // Rounds up so a part-filled row counts: 11 abilities give 15 / 5 = 3 rows, 10 give 14 / 5 = 2,
  // and none give 0.
  return (n + _numberOfCellsPerRow - 1) / _numberOfCellsPerRow;
}

void AbilitiesScrollAreaController::GetCellView(AbilitySlotScrollRow& row, int index) {
  const int start = index * _numberOfCellsPerRow;
  row.gameObject().SetName("Cell " + std::to_string(start) + " to " + std::to_string(start + _numberOfCellsPerRow - 1));
  // An empty list that outlives the call, so SetData can take either one by reference without a
  // copy.
  static const std::vector<std::shared_ptr<AbilityConfig>> none;
  row.SetData(_abilityData ? *_abilityData : none, start);
  Ref<AbilitySlotScrollRow> ref(&row);
  // The list hands the same row back for other indexes as it scrolls, so a row is recorded once.
  if (std::find(_activeAbilitySlotRows.begin(), _activeAbilitySlotRows.end(), ref) == _activeAbilitySlotRows.end())
    _activeAbilitySlotRows.push_back(ref);
}

}  // namespace Quenzo
