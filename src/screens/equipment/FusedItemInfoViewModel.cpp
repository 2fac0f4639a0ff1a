/*
 * Builds the result popup in code and fills it from two equipment records. Awake makes the scrim,
 * panel, labels, pictures and four stat rows, then switches the object off. Show with two records
 * first opens the popup, then looks up the config of the `after` record and writes it into those
 * widgets, so Awake must have run before it. The text readers at the end return what the labels
 * hold; no copy of the records is kept.
 */
#include "screens/equipment/FusedItemInfoViewModel.h"

#include <cstdlib>

#include "config/AllEquipmentConfig.h"
#include "config/EquipmentConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "foundation/Common.h"
#include "screens/equipment/AttributeDetailedStatContainer.h"
#include "screens/equipment/EquipmentResultArrow.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/menu/PopupScrim.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

void FusedItemInfoViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {900, 1200}, Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  auto& p = panel->transform();
  _equipmentTitleText = UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -80}, {800, 90})->transform(), "", 56);
  _tierText = UiKit::Label(UiKit::Rect(p, "Tier", {0.5f, 1}, {0, -150}, {800, 60})->transform(), "", 40);
  _equipmentLevelText = UiKit::Label(UiKit::Rect(p, "Level", {0.5f, 1}, {0, -205}, {800, 50})->transform(), "", 34);
  _equipmentImageBackground = UiKit::Panel(p, "ImageBackground", {0.5f, 1}, {0, -400}, {280, 280}, Color::gray);
  _equipmentImage = UiKit::Icon(_equipmentImageBackground->transform(), "Image", "", {0.5f, 0.5f}, {0, 0}, {230, 230});
  _equipmentTypeImage =
      UiKit::Icon(_equipmentImageBackground->transform(), "TypeIcon", "", {0, 1}, {35, -35}, {60, 60});
  // Each row hangs from the panel's top centre, so a more negative y sits lower. The arrow is
  // hidden here because the popup compares by pairs of rows.
  auto row = [&](const char* name, float y, const char* title) {
    auto* r = AttributeDetailedStatContainer::Build(p, name, {0.5f, 1}, {0, y});
    r->SetEquipmentTitleText(title);
    if (auto* arrow = r->Arrow()) arrow->Hide();
    return r;
  };
  // The two rows of a pair are 90 apart (-620 and -710), while the attack pair starts 100 further
  // down (-810), which sets the pairs slightly apart.
  _healthBeforeStatContainer = row("HealthBefore", -620, "Health before");
  _healthAfterStatContainer = row("HealthAfter", -710, "Health after");
  _attackBeforeStatContainer = row("AttackBefore", -810, "Attack before");
  _attackAfterStatContainer = row("AttackAfter", -900, "Attack after");
  for (auto* r : {_healthBeforeStatContainer.Get(), _healthAfterStatContainer.Get()})
    r->SetEquipmentImageSprite("icon-attr-health");
  for (auto* r : {_attackBeforeStatContainer.Get(), _attackAfterStatContainer.Get()})
    r->SetEquipmentImageSprite("icon-attr-attack");
  // The click handler holds a Ref and tests it, so a click that arrives after the popup is gone
  // does nothing.
  Ref<FusedItemInfoViewModel> self(this);
  auto* close =
      UiKit::MakeButton(p, "FusedItemCloseButton", "OK", {0.5f, 0}, {0, 110}, {360, 110}, Color{0.2f, 0.65f, 0.3f, 1});
  close->onClick.Subscribe(*this, [self] {
    if (self) self->Hide();
  });
  gameObject().SetActive(false);
}

// Being the last sibling puts the popup after the others under its parent, so it is raised again
// on each opening.
void FusedItemInfoViewModel::Show(PopupLevel level) {
  transform().SetAsLastSibling();
  Popup::Show(level);
}

// The popup is opened before the lookup. Without a config for `after`, or without a catalogue, the
// fill stops there and the widgets keep what they held.
void FusedItemInfoViewModel::Show(const Data& before, const Data& after) {
  Show();
  const auto* catalogue = EquipmentCatalogue();
  auto config = EquipmentConfigOf(after);
  if (!config || !catalogue) return;
  // One colour, taken from the config's tier, paints both the picture's background and the tier's
  // name.
  const Color colour = AllEquipmentConfig::TierColourOf(config->ItemTier);
  if (_equipmentImageBackground) _equipmentImageBackground->color = colour;
  if (_tierText) _tierText->color = colour;
  if (_equipmentImage) _equipmentImage->spriteName = config->Sprite;
  if (_tierText) _tierText->text = EnumName(config->ItemTier);
  if (_equipmentLevelText)
    _equipmentLevelText->text =
        "Level " + std::to_string(after.ItemLevel) + " / " + std::to_string(config->MaxItemLevel);
  if (_equipmentTitleText) _equipmentTitleText->text = config->Name;
  if (_equipmentTypeImage) _equipmentTypeImage->spriteName = TypeIconOf(config->EquipmentType);
  // The sign is written separately and the number is formatted from its absolute value, so -45
  // gets one minus, not two.
  auto text = [](int v) {
    return std::string(v > 0 ? "+" : "-") + Common::FormatNumberIntoReadableString(std::abs(v));
  };
  // EquipmentID is optional, and a missing one is looked up as an empty string. Each record uses
  // its own ID, as the two need not match.
  const std::string id = after.EquipmentID.value_or("");
  const std::string beforeId = before.EquipmentID.value_or("");
  // The fuse record has level 0: its rows are the old tier's base values.
  _healthBeforeStatContainer->SetEquipmentStatText(
      text(catalogue->GetLevelledHealthValue(beforeId, before.ItemTier, before.ItemLevel)));
  _healthAfterStatContainer->SetEquipmentStatText(
      text(catalogue->GetLevelledHealthValue(id, after.ItemTier, after.ItemLevel)));
  _attackBeforeStatContainer->SetEquipmentStatText(
      text(catalogue->GetLevelledAttackValue(beforeId, before.ItemTier, before.ItemLevel)));
  _attackAfterStatContainer->SetEquipmentStatText(
      text(catalogue->GetLevelledAttackValue(id, after.ItemTier, after.ItemLevel)));
}

// These three read the labels themselves and give an empty string while the label does not exist.
std::string FusedItemInfoViewModel::TitleText() const { return _equipmentTitleText ? _equipmentTitleText->text : ""; }
std::string FusedItemInfoViewModel::TierText() const { return _tierText ? _tierText->text : ""; }
std::string FusedItemInfoViewModel::LevelText() const { return _equipmentLevelText ? _equipmentLevelText->text : ""; }

}  // namespace Quenzo
