/*
 * Shows the player's containers on a fixed row of buttons that are made once and reused. Create
 * builds them switched off, and RefreshContainers binds them from the left to the inventory's
 * items. Enabling the component only subscribes to the inventory's refresh event; it does not
 * rebuild the row, so the first fill needs an event or a direct call.
 */
#include "screens/store/ContainerInventoryUI.h"

#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "screens/store/OpenContainerButton.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

ContainerInventoryUI* ContainerInventoryUI::Create(Transform& parent, const char* name) {
  const float width = cButtonCount * OpenContainerButton::cSize + (cButtonCount - 1) * 20.0f;
  auto* rt = UiKit::Rect(parent, name, {0.5f, 1}, {0, 0}, {width, OpenContainerButton::cSize});
  auto* row = rt->gameObject().AddComponent<ContainerInventoryUI>();
  for (int i = 0; i < cButtonCount; ++i) {
    auto* button = OpenContainerButton::Create(rt->transform(), "OpenContainerButton-" + std::to_string(i));
    // Offsets are centred on the row: with three buttons of 150 and gaps of 20 they are -170, 0
    // and 170.
    button->GetComponent<RectTransform>()->anchoredPosition = {
        (static_cast<float>(i) - (cButtonCount - 1) / 2.0f) * (OpenContainerButton::cSize + 20), 0};
    button->gameObject().SetActive(false);
    row->_containerButtons.emplace_back(button);
  }
  return row;
}

void ContainerInventoryUI::Awake() {
  // The buttons were made switched off; a first activation after a refresh keeps them.
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  _clientInventory = info ? info->ClientInventory() : nullptr;
}

void ContainerInventoryUI::OnEnable() {
  // Player data may have been absent at Awake, so the lookup is tried again; if it still fails,
  // nothing is subscribed until the next enabling.
  if (!_clientInventory) Awake();
  if (!_clientInventory) return;
  Ref<ContainerInventoryUI> self(this);
  _refreshed = _clientInventory->OnInventoryRefreshed.Subscribe([self] {
    if (self) self->RefreshContainers();
  });
}

void ContainerInventoryUI::OnDisable() { _refreshed.Disconnect(); }

int ContainerInventoryUI::ShownButtons() const {
  int shown = 0;
  for (const auto& button : _containerButtons)
    if (button && button->gameObject().activeSelf()) ++shown;
  return shown;
}

void ContainerInventoryUI::RefreshContainers() {
  // Hiding all buttons first keeps a used-up container from staying on show when the inventory has
  // shrunk.
  for (const auto& button : _containerButtons)
    if (button) button->gameObject().SetActive(false);
  if (!_clientInventory) Awake();
  if (_clientInventory) {
    const auto items = _clientInventory->ContainersInventory().GetAll();
    // Items beyond the last button are not shown.
    for (size_t i = 0; i < items.size() && i < _containerButtons.size(); ++i) {
      if (!_containerButtons[i]) continue;
      _containerButtons[i]->Init(items[i]);
      _containerButtons[i]->gameObject().SetActive(true);
    }
  }
  if (_onRefreshed) _onRefreshed();
}

}  // namespace Quenzo
