/*
 * Makes a square button for one owned container and opens that container when pressed. Create
 * builds the parts and wires the press; Init then ties the button to an inventory item, provided
 * the economy catalogue knows it as a container. A press hands the stored item to the pinata
 * manager, which does the opening.
 */
#include "screens/store/OpenContainerButton.h"

#include <fmt/format.h>

#include "economy/EconomyConfig.h"
#include "economy/EconomyService.h"
#include "economy/PinataManager.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/Service.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

OpenContainerButton* OpenContainerButton::Create(Transform& parent, const std::string& name) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {cSize, cSize});
  rt->gameObject().AddComponent<Image>()->color = Color{0.3f, 0.22f, 0.45f, 1};
  auto* button = rt->gameObject().AddComponent<OpenContainerButton>();
  button->_button = rt->gameObject().AddComponent<engine::Button>();
  button->_icon = UiKit::Icon(rt->transform(), "Icon", "", {0.5f, 0.5f}, {0, 8}, {cSize - 30, cSize - 30});
  // The icon and the count take no raycasts, so a press lands on the root's own image, where the
  // button is.
  button->_icon->raycastTarget = false;
  button->_countText =
      UiKit::Label(UiKit::Rect(rt->transform(), "Count", {1, 0}, {-30, 24}, {70, 44})->transform(), "", 34);
  button->_countText->raycastTarget = false;
  Ref<OpenContainerButton> self(button);
  button->_button->onClick.Subscribe(*button, [self] {
    if (self) self->OnPressed();
  });
  return button;
}

bool OpenContainerButton::CountShown() const { return _countText->gameObject().activeSelf(); }

void OpenContainerButton::Init(const InventoryItem& item) {
  const EconomyConfig* catalogue = FindEconomyConfig();
  const CatalogContainerConfig* container = catalogue ? catalogue->GetContainerConfig(item.ItemId) : nullptr;
  // Leaves before any field changes, so a rejected item keeps the button on its earlier one. A
  // missing catalogue ends here too.
  if (!container) {
    Log::Error(fmt::format("Passed in an InventoryItem '{0}' to OpenContainerButton that is not a container!",
                           item.Instance && item.Instance->ItemId ? *item.Instance->ItemId : item.ItemId));
    return;
  }
  _inventoryItem = item;
  _containerConfig = container;
  // No instance and an instance without a use count both give an empty value, which hides the
  // count. A count of 0 is still a value and reads "x0".
  const auto uses = item.Instance ? item.Instance->RemainingUses : std::nullopt;
  if (!uses) {
    _countText->gameObject().SetActive(false);
    return;
  }
  _countText->gameObject().SetActive(true);
  _countText->text = fmt::format("x{0}", *uses);
  _icon->spriteName = container->Icon;
}

void OpenContainerButton::OnPressed() {
  // A press is no error: the line that names the item goes out as information.
  Log::Info("_inventoryItem = " + _inventoryItem.ItemId);
  auto* economy = Service<EconomyService>::Get();
  // Without an economy service or a manager nothing is opened, but the sound below still plays.
  if (auto* manager = economy ? economy->PinataManager() : nullptr) manager->TryOpenPinata(_inventoryItem);
  SoundManager::PlaySound("GenericPopup");
}

}  // namespace Quenzo
