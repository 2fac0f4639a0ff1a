/*
 * Builds a popup that lists, for one chest, the chance of each of four item tiers. Awake lays out
 * the frame and the rows once, with names and colours from the equipment config, and leaves the
 * percentages blank. Show with a store item then fills in the texts and decides which rows appear,
 * so Awake has to run before it. A row's index stands for the same tier in the constant table, in
 * both row arrays and in the chances read by Show.
 */
#include "screens/store/ChestTierDropChancePopup.h"

#include <fmt/format.h>

#include <cmath>

#include "config/AllEquipmentConfig.h"
#include "config/ConfigFinder.h"
#include "config/ItemTierUISettings.h"
#include "economy/StoreConfig.h"
#include "engine/core/GameObject.h"
#include "foundation/Service.h"
#include "screens/menu/PopupScrim.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
// Must keep the order of the Row enum and of the chances array in Show; changing one alone would
// put a percentage beside another tier's name.
constexpr ItemTier cRowTiers[] = {ItemTier::Uncommon, ItemTier::Rare, ItemTier::Legendary, ItemTier::Epic};
constexpr float cChanceRowHeight = 90;
}  // namespace

void ChestTierDropChancePopup::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {760, 700}, Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  UiKit::Label(UiKit::Rect(panel->transform(), "Title", {0.5f, 1}, {0, -60}, {700, 80})->transform(), "Drop Chances",
               52);
  auto* finder = ConfigFinder::Instance();
  const auto* equipment = finder ? finder->AllEquipmentConfig() : nullptr;
  for (int i = 0; i < RowCount; ++i) {
    const ItemTier tier = cRowTiers[i];
    // Row offsets run -170, -260, -350, -440 from the panel's top, and each row is 80 high, which
    // leaves a gap of 10. The places are fixed here, so a row that Show switches off leaves its
    // space empty.
    auto* row = UiKit::Rect(panel->transform(), "Chance-" + EnumName(tier), {0.5f, 1},
                            {0, -170 - cChanceRowHeight * static_cast<float>(i)}, {640, cChanceRowHeight - 10});
    // Without a config, or without settings for the tier, the name falls back to white.
    const auto* look = equipment ? equipment->GetItemTierUISettingsForTier(tier) : nullptr;
    UiKit::Label(UiKit::Rect(row->transform(), "Tier", {0, 0.5f}, {190, 0}, {380, 70})->transform(), EnumName(tier), 40,
                 TextAnchor::MiddleLeft, look ? look->TierTextColour : Color{1, 1, 1, 1});
    _percentageTexts[static_cast<std::size_t>(i)] =
        UiKit::Label(UiKit::Rect(row->transform(), "Percentage", {1, 0.5f}, {-110, 0}, {220, 70})->transform(), "", 40,
                     TextAnchor::MiddleRight);
    _chanceParents[static_cast<std::size_t>(i)] = &row->gameObject();
  }
  Ref<ChestTierDropChancePopup> self(this);
  UiKit::MakeButton(panel->transform(), "DropChanceCloseButton", "OK", {0.5f, 0}, {0, 70}, {300, 100},
                    Color{0.2f, 0.6f, 0.3f, 1})
      ->onClick.Subscribe(*this, [self] {
        if (self) self->Hide();
      });
  gameObject().SetActive(false);
}

// Scales to hundredths of a percent, rounds, then scales back: 0.125 becomes 1250, then 12.5, and
// reads "12.5%".
std::string ChestTierDropChancePopup::PercentageText(float chance) {
  // To a hundredth of a percent, so a float's last bits do not show (0.3 reads 30%).
  return fmt::format("{}%", std::round(static_cast<double>(chance) * 10000.0) / 100.0);
}

void ChestTierDropChancePopup::Show(const StoreItemConfig& itemConfig) {
  _initialized = true;
  const float chances[] = {itemConfig.UnCommonEquipmentPercentageChance, itemConfig.RareEquipmentPercentageChance,
                           itemConfig.LegendaryEquipmentPercentageChance, itemConfig.EpicEquipmentPercentageChance};
  for (int i = 0; i < RowCount; ++i) {
    const float chance = chances[i];
    // The tests against 0 and 1 are exact. Chances of 0.7, 0.3, 0 and 0 show the first two rows
    // only; a hidden row still gets its text below.
    _chanceParents[static_cast<std::size_t>(i)]->SetActive(chance != 0 && chance != 1);
    _percentageTexts[static_cast<std::size_t>(i)]->text = PercentageText(chance);
  }
  transform().SetAsLastSibling();
  Popup::Show(PopupLevel{});
}

// The 3D objects of the UI are switched back on here, after the base class has hidden the popup,
// so closing by another route than this override would skip that step.
void ChestTierDropChancePopup::Hide(PopupLevel level) {
  Popup::Hide(level);
  if (auto* ui = Service<UIService>::Get()) ui->Toggle3DRenderingUIObjectsActiveState(true);
}

bool ChestTierDropChancePopup::RowShown(Row row) const {
  return _chanceParents[static_cast<std::size_t>(row)]->activeSelf();
}

const std::string& ChestTierDropChancePopup::RowText(Row row) const {
  return _percentageTexts[static_cast<std::size_t>(row)]->text;
}

}  // namespace Quenzo
