/*
 * Builds a grid row that holds both item slots and a header label, and switches between the two
 * looks, so one recycled row object can serve as either.
 */
#include "screens/equipment/CharacterItemsSlotScrollRow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "screens/equipment/CharacterItemSlotContainer.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

CharacterItemsSlotScrollRow* CharacterItemsSlotScrollRow::Build(Transform& parent, float width, float slotSize,
                                                                int slots) {
  auto* go = GameObject::Create("Row", &parent);
  go->AddComponent<RectTransform>();
  auto* row = go->AddComponent<CharacterItemsSlotScrollRow>();
  const float step = width / static_cast<float>(slots);
  for (int i = 0; i < slots; ++i) {
    // Slots are centred in equal steps about the row's middle. With a width of 1000 and 5 slots
    // the step is 200 and the centres are -400, -200, 0, 200 and 400.
    auto* slot = CharacterItemSlotContainer::Build<CharacterItemSlotContainer>(
        go->transform(), "ItemSlot", {0.5f, 0.5f}, {step * (static_cast<float>(i) + 0.5f) - width * 0.5f, 0}, slotSize);
    row->_equipmentRowCellViews.emplace_back(slot);
  }
  row->_headerText = UiKit::Label(UiKit::Fill(go->transform(), "HeaderText")->transform(), "", 40,
                                  TextAnchor::MiddleLeft, Color{0.85f, 0.85f, 0.9f, 1});
  return row;
}

void CharacterItemsSlotScrollRow::SetData(const std::vector<CharacterItemsData>& list, int start,
                                          CharacterEquipmentMode mode) {
  _isHeader = false;
  UiKit::SetActive(_headerText.Get(), false);
  for (std::size_t i = 0; i < _equipmentRowCellViews.size(); ++i) {
    auto* slot = _equipmentRowCellViews[i].Get();
    if (!slot) continue;
    // Needed because the row may last have been a header, which switches its slots off.
    slot->gameObject().SetActive(true);
    const std::size_t index = static_cast<std::size_t>(start) + i;
    // Slots are handed pointers into the caller's list, not copies. With 7 entries and start 5,
    // slots 0 and 1 get entries 5 and 6 and the rest get null.
    slot->InitCharacterItem(index < list.size() ? &list[index] : nullptr, mode);
  }
}

void CharacterItemsSlotScrollRow::SetHeader(const std::string& title) {
  _isHeader = true;
  for (auto& slot : _equipmentRowCellViews)
    if (slot) slot->gameObject().SetActive(false);
  UiKit::SetActive(_headerText.Get(), true);
  if (_headerText) _headerText->text = title;
}

}  // namespace Quenzo
