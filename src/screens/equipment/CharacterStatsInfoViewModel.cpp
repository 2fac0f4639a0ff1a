/*
 * Shows the hero's combat stats in a popup as a column of icon, title and value. Awake builds the
 * frame once and leaves it hidden; each Show opens it and has BuildRows replace the old rows with
 * new ones. Rows gathers the values from the hero's properties, with icons and titles from the
 * attribute config, and keeps that choice apart from the widgets.
 */
#include "screens/equipment/CharacterStatsInfoViewModel.h"

#include <cmath>

#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "config/CharacterAttributeDetailsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "screens/equipment/EquipmentResultArrow.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquippedAttributeSlotContainer.h"
#include "screens/menu/PopupScrim.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// Halves to even, as the stats table rounds.
int Percent(float fraction) { return static_cast<int>(std::nearbyint(fraction * 100)); }

}  // namespace

void CharacterStatsInfoViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  // The popup can be put on a plain object: the rect it needs for stretching over its parent is
  // added when missing.
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {900, 1300}, Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  auto& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -80}, {800, 90})->transform(), "HERO STATS", 56);
  _equipmentAttributesScrollContainerRect = &UiKit::Rect(p, "Rows", {0.5f, 1}, {0, -620}, {860, 960})->transform();
  Ref<CharacterStatsInfoViewModel> self(this);
  auto* close =
      UiKit::MakeButton(p, "CharacterStatsCloseButton", "X", {1, 1}, {-60, -60}, {90, 90}, Color{0.55f, 0.2f, 0.2f, 1});
  close->onClick.Subscribe(*this, [self] {
    if (self) self->Hide();
  });
  // Comes last, so the popup is fully built but stays hidden until Show.
  gameObject().SetActive(false);
}

void CharacterStatsInfoViewModel::Show(PopupLevel level) {
  // Puts the popup last among its siblings, so that it draws over them.
  transform().SetAsLastSibling();
  Popup::Show(level);
  // The rows are read anew at each opening, so equipment changed in the meantime is reflected.
  BuildRows();
}

// Health and attack are listed whenever there is a hero with properties, the others only when
// their boost is above zero or they come from a projectile. Without hero or properties the result
// is empty. Percentages are rounded with halves to even: 0.125 becomes 12 and 0.375 becomes 38.
std::vector<CharacterStatsInfoViewModel::RowValue> CharacterStatsInfoViewModel::Rows() {
  std::vector<RowValue> rows;
  Character* hero = PlayerHero();
  const CharacterProperties* stats = hero ? hero->CharacterProperties() : nullptr;
  auto* finder = ConfigFinder::Instance();
  const CharacterAttributeDetailsConfig* details = finder ? finder->CharacterAttributesDetialsConfig() : nullptr;
  if (!stats) return rows;
  using D = CharacterAttributeDetailsConfig;
  // Takes a pointer to a config field, so one helper serves both icons and titles. The fallback is
  // used when the config is absent or the field is empty.
  auto text = [&](std::string D::*field, const char* fallback) {
    return details && !(details->*field).empty() ? details->*field : std::string(fallback);
  };
  const GameConfig* game = ConfigFinder::Game();
  // Decides what health and attack mean: absolute maximum points in rework mode, otherwise the
  // boost from equipment as a percentage. The last field of the row follows it, so the number is
  // shown in the matching form. Without a game config the percentages are used.
  const bool rework = game && game->ReworkMode();
  rows.push_back({text(&D::HealthAttributeSprite, "icon-attr-health"), text(&D::HealthAttributeTitleText, "Health"),
                  rework ? stats->CharacterMaxHealth() : Percent(stats->EquippedHealthBoostPercentage()), !rework});
  rows.push_back({text(&D::AttackAttributeSprite, "icon-attr-attack"), text(&D::AttackAttributeTitleText, "Attack"),
                  rework ? stats->CharacterMaxAttack() : Percent(stats->EquippedAttackBoostPercentage()), !rework});
  if (stats->EquippedCriticalHitChancePercentage() > 0)
    rows.push_back({text(&D::CritialChanceAttributeSprite, "icon-attr-critialchance"),
                    text(&D::CritialChanceAttributeTitle, "Critical chance"),
                    Percent(stats->EquippedCriticalHitChancePercentage()), true});
  if (stats->EquippedCriticalHitMultiplierPercentage() > 0)
    rows.push_back({text(&D::CritialChanceMultiplierAttributeSprite, "icon-attr-critialchancemultiplier"),
                    text(&D::CritialChanceMultiplierAttributeTitle, "Critical damage"),
                    Percent(stats->EquippedCriticalHitMultiplierPercentage()), true});
  // Pairs each damage type with its config fields and fallbacks, so a further type needs only
  // another line here. The order of the table is the order on screen.
  const struct {
    DamageType type;
    std::string D::*icon;
    std::string D::*title;
    const char* fallbackIcon;
    const char* fallbackTitle;
  } states[] = {{DamageType::Ink, &D::InkDamageableStateBoostAttributeSprite, &D::InkDamageableBoostAttributeTitle,
                 "icon-attr-ink", "Ink damage"},
                {DamageType::Fire, &D::FireDamageableStateBoostAttributeSprite, &D::FireDamageableBoostAttributeTitle,
                 "icon-attr-fire", "Fire damage"},
                {DamageType::Freeze, &D::FreezeDamageableStateBoostAttributeSprite,
                 &D::FreezeDamageableBoostAttributeTitle, "icon-attr-freeze", "Freeze damage"},
                {DamageType::Poison, &D::PoisonDamageableStateBoostAttributeSprite,
                 &D::PoisonDamageableBoostAttributeTitle, "icon-attr-poison", "Poison damage"},
                {DamageType::Water, &D::WaterDamageableStateBoostAttributeSprite,
                 &D::WaterDamageableBoostAttributeTitle, "icon-attr-water", "Water damage"}};
  for (const auto& state : states)
    if (stats->EquippedStateBoostPercentage(state.type) > 0)
      rows.push_back({text(state.icon, state.fallbackIcon), text(state.title, state.fallbackTitle),
                      Percent(stats->EquippedStateBoostPercentage(state.type)), true});
  // Each projectile entry gets a row of its own with a plain count; the projectile itself is not
  // named in it.
  for (const auto& [projectile, count] : stats->EquippedProjectileAttributes())
    rows.push_back({"icon-ball", "Extra balls", count, false});
  return rows;
}

void CharacterStatsInfoViewModel::BuildRows() {
  // The old row objects must be destroyed as well as forgotten: clearing the list alone would
  // leave them on screen under the new ones.
  for (auto& row : _rows)
    if (row) Destroy(&row->gameObject());
  _rows.clear();
  if (!_equipmentAttributesScrollContainerRect) return;
  // The first row sits 50 below the container's top and each further one 100 lower, so the third
  // is at -250.
  float y = -50;
  for (const auto& value : Rows()) {
    auto* row =
        EquippedAttributeSlotContainer::Build(*_equipmentAttributesScrollContainerRect, "StatRow", {0.5f, 1}, {0, y});
    row->SetEquipmentImageSprite(value.sprite);
    row->SetAttributeTitleText(value.title);
    // The row widget comes with a comparison arrow, but here there is no second value to compare
    // with.
    if (auto* arrow = row->Arrow()) arrow->Hide();
    if (value.percentage)
      row->TweenEquipmentPercentageValueFrom0(value.value);
    else
      row->TweenEquipmentIntValueFrom0(value.value);
    _rows.emplace_back(row);
    y -= 100;
  }
}

}  // namespace Quenzo
