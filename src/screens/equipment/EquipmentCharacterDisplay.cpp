/*
 * Builds the hero panel and keeps it in step with the stats it is given. Health and attack share
 * one update path, which compares the new value with the last one given, shows the difference on
 * the arrow and counts the label across. The figure itself lives on a separate stage that is
 * looked up at each use, so the panel's texts still work when there is no stage.
 */
#include "screens/equipment/EquipmentCharacterDisplay.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "data/CatalogCharacterConfig.h"
#include "economy/EconomyConfig.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "foundation/Common.h"
#include "loadout/HeroFigure.h"
#include "screens/equipment/EquipmentRTEnviroment.h"
#include "screens/equipment/EquipmentResultArrow.h"
#include "screens/equipment/EquippedAttributeSlotContainer.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

EquipmentCharacterDisplay* EquipmentCharacterDisplay::Build(Transform& parent) {
  auto* rt = UiKit::Rect(parent, "EquipmentCharacterDisplay", {1, 1}, {-250, -560}, {480, 520});
  auto* display = rt->gameObject().AddComponent<EquipmentCharacterDisplay>();
  auto& t = rt->transform();
  display->_characterNameText =
      UiKit::Label(UiKit::Rect(t, "CharacterName", {0.5f, 1}, {0, -40}, {460, 70})->transform(), "", 48);
  display->_characterLevelText =
      UiKit::Label(UiKit::Rect(t, "CharacterLevel", {0.5f, 1}, {0, -110}, {460, 60})->transform(), "", 38,
                   TextAnchor::MiddleCenter, Color{1, 0.85f, 0.4f, 1});
  display->_healthAttributeStatsContainer =
      EquippedAttributeSlotContainer::Build(t, "HealthRow", {0.5f, 1}, {0, -210}, {470, 90});
  // Icons and titles are set once here, since later updates touch only the value and the arrow.
  display->_healthAttributeStatsContainer->SetEquipmentImageSprite("icon-attr-health");
  display->_healthAttributeStatsContainer->SetAttributeTitleText("Health");
  display->_attackAttributeStatsContainer =
      EquippedAttributeSlotContainer::Build(t, "AttackRow", {0.5f, 1}, {0, -310}, {470, 90});
  display->_attackAttributeStatsContainer->SetEquipmentImageSprite("icon-attr-attack");
  display->_attackAttributeStatsContainer->SetAttributeTitleText("Attack");
  return display;
}

void EquipmentCharacterDisplay::ShowCharacter() { ShowCharacter(EquippedCharacterConfig()); }

void EquipmentCharacterDisplay::ShowCharacter(const CatalogCharacterConfig* characterConfig) {
  // Only the pointer is kept, so the config must outlive its use through ActiveCharacterConfig.
  // Null is accepted: the name becomes "Hero" and the stage gets the default outfit, which also
  // stands in for a config with an empty prefab.
  _activeCharacterConfig = characterConfig;
  if (_characterNameText) _characterNameText->text = characterConfig ? characterConfig->DisplayName : "Hero";
  if (auto* stage = RTEnvironment())
    stage->ShowCharacter(characterConfig && !characterConfig->Prefab.empty() ? characterConfig->Prefab
                                                                             : cHeroOutfitTemplate);
}

EquipmentRTEnviroment* EquipmentCharacterDisplay::RTEnvironment() const { return EquipmentRTEnviroment::Current(); }

// `shown` is the caller's record of the last value given and is updated through the reference.
// Going from 120 to 150 shows a positive "30" and counts the label from 120 to 150. An equal value
// hides the arrow.
void EquipmentCharacterDisplay::UpdateRow(EquippedAttributeSlotContainer* row, int& shown, int value) {
  if (!row) return;
  const std::string d = Common::FormatNumberIntoReadableString(std::abs(shown - value));
  if (auto* arrow = row->Arrow()) {
    if (shown < value)
      arrow->ShowPositiveResult(d, true);
    else if (value < shown)
      arrow->ShowNegativeResult(d, true);
    else
      arrow->Hide();
  }
  Ref<Text> text = row->_valueText;
  if (text) {
    // An earlier count on this label must stop first, or both would write their own numbers to it.
    Tween::KillTweensOf(text.Get());
    text->text = Common::FormatNumberIntoReadableString(shown);
    Tween::Float(static_cast<float>(shown), static_cast<float>(value), 1, [text](float v) {
      if (text) text->text = Common::FormatNumberIntoReadableString(static_cast<int>(std::lround(v)));
    }).SetTarget(text.Get());
  }
  // Stored at once, not when the count ends. A call made halfway from 120 to 150 therefore starts
  // from 150 and reports its difference from 150, whatever number is on screen. A missing row
  // returns earlier and leaves the record unchanged.
  shown = value;
}

void EquipmentCharacterDisplay::UpdateCharacterHealthUI(int health) {
  UpdateRow(_healthAttributeStatsContainer.Get(), _currentShowedHealth, health);
}

void EquipmentCharacterDisplay::UpdateCharacterAttackUI(int attack) {
  // The row is hidden at zero attack, but the update below still runs, so the record drops to 0
  // and a later gain counts up from there.
  if (auto* row = _attackAttributeStatsContainer.Get()) row->gameObject().SetActive(attack > 0);
  UpdateRow(_attackAttributeStatsContainer.Get(), _currentShowedAttack, attack);
}

void EquipmentCharacterDisplay::UpdateCharacterLevelText(int level) {
  if (_characterLevelText) _characterLevelText->text = fmt::format("{0} {1}", "Level", level);
}

void EquipmentCharacterDisplay::RenderEquipmentMenu(bool active) {
  // Switches the stage object only; the panel's own texts and rows stay as they are.
  if (auto* stage = RTEnvironment()) stage->gameObject().SetActive(active);
}

}  // namespace Quenzo
