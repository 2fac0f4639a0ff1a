/*
 * Fills and drives a popup that describes one item or one ability. Awake builds the whole widget
 * tree in code and leaves it inactive; the public show methods then choose the visible buttons,
 * fill in the texts and open it. The copy kept in _equipmentData is what later button presses act
 * on, so it is set before the popup opens and emptied for an ability. After an upgrade or a
 * recycle the new item replaces that copy, and one refresh redraws the popup, the hero's
 * properties and the equipment page.
 */
#include "screens/equipment/EquipmentInfoViewModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "config/AbilityConfig.h"
#include "config/AllEquipmentConfig.h"
#include "config/CharacterAttributeDetailsConfig.h"
#include "config/CharacterLevelStats.h"
#include "config/ConfigFinder.h"
#include "config/EquipmentConfig.h"
#include "config/GameConfig.h"
#include "config/PlayerConfig.h"
#include "config/ResourceConfig.h"
#include "economy/GrantCommit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "foundation/Common.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "loadout/CharacterEquipment.h"
#include "loadout/EquipmentUpgradeRules.h"
#include "screens/Screens.h"
#include "screens/equipment/AttributeDetailedStatContainer.h"
#include "screens/equipment/EquipmentRecycleViewModel.h"
#include "screens/equipment/EquipmentResultArrow.h"
#include "screens/equipment/EquipmentScreens.h"
#include "screens/equipment/EquipmentViewModel.h"
#include "screens/menu/PopupScrim.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

// Null when there is no finder, so callers need a fallback: the extra rows use empty strings and
// StatRow uses fixed icon names.
const CharacterAttributeDetailsConfig* Details() {
  auto* finder = ConfigFinder::Instance();
  return finder ? finder->CharacterAttributesDetialsConfig() : nullptr;
}

// Gives the sign alone. Callers append the absolute value, so -12 reads "-12" and not "--12".
std::string Sign(float v) { return v > 0 ? "+" : "-"; }

// Rounds the magnitude down to a whole percent: 0.125 becomes 12.5 and reads "+12%". The small
// addition guards against float error, so a product that lands on 14.99999 still reads 15 and not
// 14.
std::string PercentText(float fraction) {
  return Sign(fraction) + fmt::format("{0}%", static_cast<int>(std::floor(std::fabs(fraction) * 100 + 1e-4f)));
}

// Action buttons share one anchor and one size, so only the position tells them apart. Centres at
// x -220 and 220 are 440 apart, which leaves a gap of 60 between two buttons 380 wide.
Button* PopupButton(Component& owner, Transform& parent, const char* name, const char* label, Vector2 position,
                    Color colour, std::function<void()> onPress) {
  auto* button = UiKit::MakeButton(parent, name, label, {0.5f, 0}, position, {380, 110}, colour);
  button->onClick.Subscribe(owner, std::move(onPress));
  return button;
}

}  // namespace

// Builds each widget once and stores references that the other methods reuse. The item view and
// the ability view take up the same rectangle of the panel, so just one of them may be active at a
// time.
void EquipmentInfoViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {960, 1500}, Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  auto& p = panel->transform();
  _equipmentTitleText = UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -70}, {800, 90})->transform(), "", 56);
  _tierText = UiKit::Label(UiKit::Rect(p, "Tier", {0.5f, 1}, {0, -140}, {800, 60})->transform(), "", 38);
  _equipmentLevelText = UiKit::Label(UiKit::Rect(p, "Level", {0.5f, 1}, {0, -195}, {800, 50})->transform(), "", 34);
  // The item view.
  auto* itemView = UiKit::Rect(p, "ItemView", {0.5f, 1}, {0, -700}, {960, 900});
  _equipmentImageAndStatsContainer = &itemView->gameObject();
  auto& iv = itemView->transform();
  _equipmentImageBackground = UiKit::Panel(iv, "ImageBackground", {0, 1}, {190, -150}, {260, 260}, Color::gray);
  _equipmentImage = UiKit::Icon(_equipmentImageBackground->transform(), "Image", "", {0.5f, 0.5f}, {0, 0}, {210, 210});
  _equipmentTypeImage =
      UiKit::Icon(_equipmentImageBackground->transform(), "TypeIcon", "", {0, 1}, {35, -35}, {60, 60});
  _equipmentDescriptionText = UiKit::Label(UiKit::Rect(iv, "Description", {0, 1}, {630, -150}, {560, 260})->transform(),
                                           "", 34, TextAnchor::MiddleLeft);
  auto* stats = UiKit::Rect(iv, "Stats", {0.5f, 1}, {0, -600}, {900, 560});
  _statsContainerObject = &stats->gameObject();
  // The two fixed rows sit 90 apart, at -45 and -135. AddExtraRow uses the same step for the rows
  // it creates, so change both together.
  _healthRow = AttributeDetailedStatContainer::Build(stats->transform(), "HealthRow", {0.5f, 1}, {0, -45});
  _attackRow = AttributeDetailedStatContainer::Build(stats->transform(), "AttackRow", {0.5f, 1}, {0, -135});
  _equipmentStatsContainerContentRect =
      &UiKit::Rect(stats->transform(), "ExtraRows", {0.5f, 1}, {0, -380}, {900, 380})->transform();
  auto* none = UiKit::Rect(stats->transform(), "NoExtraStats", {0.5f, 1}, {0, -260}, {900, 70});
  UiKit::Label(none->transform(), "No further attributes", 32, TextAnchor::MiddleCenter, Color{0.7f, 0.7f, 0.75f, 1});
  _noExtraStatsContainerObject = &none->gameObject();
  // The ability view.
  auto* abilityView = UiKit::Rect(p, "AbilityView", {0.5f, 1}, {0, -700}, {960, 900});
  _abilityVideoAreaContainer = &abilityView->gameObject();
  _abilityImage = UiKit::Icon(abilityView->transform(), "AbilityImage", "", {0.5f, 1}, {0, -200}, {300, 300});
  _abilityDescriptionText = UiKit::Label(
      UiKit::Rect(abilityView->transform(), "AbilityDescription", {0.5f, 1}, {0, -480}, {820, 200})->transform(), "",
      36);
  // The item view is the starting state. SetAttributeStats and ShowAbilityInfo later switch the
  // two views in opposite directions.
  _abilityVideoAreaContainer->SetActive(false);
  // Costs and actions.
  auto* cost = UiKit::Rect(p, "UpgradeCostPanel", {0.5f, 0}, {220, 250}, {380, 90});
  _upgradeCostPanel = &cost->gameObject();
  UiKit::Icon(cost->transform(), "RuneIcon", "icon-rune", {0, 0.5f}, {30, 0}, {56, 56});
  _upgradeRuneCostText =
      UiKit::Label(UiKit::Rect(cost->transform(), "RuneCost", {0, 0.5f}, {120, 0}, {120, 80})->transform(), "", 34,
                   TextAnchor::MiddleLeft);
  auto* scroll = UiKit::Rect(cost->transform(), "ScrollCost", {0, 0.5f}, {280, 0}, {200, 80});
  _upgradeScrollObject = &scroll->gameObject();
  _upgradeScrollImage = UiKit::Icon(scroll->transform(), "ScrollIcon", "", {0, 0.5f}, {28, 0}, {56, 56});
  _upgradeScrollCostText =
      UiKit::Label(UiKit::Rect(scroll->transform(), "Text", {0, 0.5f}, {120, 0}, {120, 80})->transform(), "", 34,
                   TextAnchor::MiddleLeft);
  // The handlers capture this reference instead of the raw pointer and test it on each press, so a
  // press that arrives after the popup is gone does nothing.
  Ref<EquipmentInfoViewModel> self(this);
  _equipButton =
      PopupButton(*this, p, "EquipmentInfoEquipButton", "EQUIP", {-220, 120}, Color{0.2f, 0.65f, 0.3f, 1}, [self] {
        if (self) self->OnPressEquip();
      });
  // Unequip is placed exactly where Equip is, so each way of opening the popup has to leave at
  // most one of the two active.
  _unequipButton =
      PopupButton(*this, p, "EquipmentInfoUnequipButton", "UNEQUIP", {-220, 120}, Color{0.6f, 0.35f, 0.2f, 1}, [self] {
        if (self) self->OnPressUnEquip();
      });
  _upgradeOptionButton =
      PopupButton(*this, p, "EquipmentInfoUpgradeButton", "UPGRADE", {220, 120}, Color{0.25f, 0.5f, 0.9f, 1}, [self] {
        if (self) self->OnUpgradeEquipmentPressed();
      });
  // Kept apart from the button so that the upgrade can look grey while the button still accepts
  // presses.
  _upgradeButtonImage = _upgradeOptionButton->GetComponent<Image>();
  _recycleOptionButton =
      PopupButton(*this, p, "EquipmentInfoRecycleButton", "RECYCLE", {-220, 250}, Color{0.45f, 0.45f, 0.5f, 1}, [self] {
        if (self) self->OnRecycleButtonPressed();
      });
  _closeButton =
      UiKit::MakeButton(p, "EquipmentInfoCloseButton", "X", {1, 1}, {-60, -60}, {90, 90}, Color{0.55f, 0.2f, 0.2f, 1});
  _closeButton->onClick.Subscribe(*this, [self] {
    if (self) self->Hide();
  });
  gameObject().SetActive(false);
}

void EquipmentInfoViewModel::Init() {
  if (_initialized) return;
  _initialized = true;
}

// Becoming the last sibling draws the popup over its siblings, including any added since it was
// last open.
void EquipmentInfoViewModel::Show(PopupLevel level) {
  transform().SetAsLastSibling();
  Popup::Show(level);
}

void EquipmentInfoViewModel::Hide(PopupLevel level) {
  Popup::Hide(level);
  // The lesson disables the close button. Restoring it here keeps the next opening from starting
  // with a popup that cannot be closed.
  if (_closeButton) _closeButton->interactable = true;
}

// Has to run before RefreshOfferStates, which reads the scroll resource looked up here. Without a
// catalogue that resource is null, and the offer then counts the scrolls carried as 0.
void EquipmentInfoViewModel::Remember(const Data& item) {
  _equipmentData = item;
  const auto* catalogue = EquipmentCatalogue();
  _requiredScrollResourceConfig =
      catalogue ? catalogue->GetRequiredScrollResourceConfig(item.EquipmentID.value_or(""), item.ItemTier) : nullptr;
}

// Opens an item with its stats compared to the worn one. The order matters: RefreshOfferStates
// re-enables the upgrade button and SetAttributeStats the close button, so the lesson, which
// disables both, has to come last. It also needs the Equip button to be active already.
void EquipmentInfoViewModel::ShowEquipmentInfoWithResultStats(const Data& item, bool showEquipButton) {
  Init();
  Remember(item);
  UiKit::SetActive(_equipButton.Get(), showEquipButton);
  UiKit::SetActive(_unequipButton.Get(), false);
  RefreshOfferStates(item);
  if (EquipmentConfigOf(item)) SetAttributeStats(item, true);
  Show();
  if (showEquipButton) PointLessonAtEquip();
}

void EquipmentInfoViewModel::PointLessonAtEquip() {
  auto* page = FindScreen<EquipmentViewModel>();
  // The lesson applies just once, and only while the equipment page is active in the scene.
  if (!page || page->HasViewedEquipmentTutorial() || !page->gameObject().activeInHierarchy()) return;
  if (!UiKit::IsActive(_equipButton.Get())) return;
  // The lesson is about wearing what the player owns: an item only looked at is not its step.
  auto* equipment = HeroEquipment();
  // Ownership is matched by seed, so another copy with the same item id but a different seed does
  // not count.
  if (!_equipmentData || !equipment ||
      std::none_of(equipment->OwnedEquipment().begin(), equipment->OwnedEquipment().end(),
                   [&](const Data& owned) { return owned.EquipmentItemSeed == _equipmentData->EquipmentItemSeed; }))
    return;
  // Equip is disabled along with the others and comes back in the callback below. Close stays
  // disabled until Hide or the next SetAttributeStats, and Upgrade until the next
  // RefreshOfferStates.
  for (Button* button : {_closeButton.Get(), _upgradeOptionButton.Get(), _equipButton.Get()})
    if (button) button->interactable = false;
  // The callback holds its own reference to the button, so it does not rely on the popup still
  // being there.
  Ref<Button> equip = _equipButton;
  PointEquipmentLessonAt(_equipButton->GetComponent<RectTransform>(), 1.25f, 0, [equip] {
    if (equip) equip->interactable = true;
  });
}

// The read-only view: every action is hidden, the cost panel too, and the stat rows carry no
// comparison. ShowEquippedEquipmentInfo uses it as its starting point.
void EquipmentInfoViewModel::ShowEquipmentInfo(const Data& item) {
  Init();
  Remember(item);
  UiKit::SetActive(_equipButton.Get(), false);
  UiKit::SetActive(_unequipButton.Get(), false);
  UiKit::SetActive(_upgradeOptionButton.Get(), false);
  UiKit::SetActive(_recycleOptionButton.Get(), false);
  UiKit::SetActive(_upgradeCostPanel.Get(), false);
  if (EquipmentConfigOf(item)) SetAttributeStats(item, false);
  Show();
}

void EquipmentInfoViewModel::ShowEquippedEquipmentInfo(const Data& item) {
  Init();
  ShowEquipmentInfo(item);
  // Has to follow ShowEquipmentInfo, which has just hidden the upgrade, the recycle and the cost
  // panel. Stats stay without arrows, since a worn item would be compared with itself.
  RefreshOfferStates(item);
  UiKit::SetActive(_unequipButton.Get(), true);
  Show();
}

void EquipmentInfoViewModel::ShowAbilityInfo(const AbilityConfig& ability) {
  Init();
  if (_closeButton) _closeButton->interactable = true;
  UiKit::SetActive(_equipmentImageAndStatsContainer.Get(), false);
  UiKit::SetActive(_abilityVideoAreaContainer.Get(), true);
  UiKit::SetActive(_upgradeOptionButton.Get(), false);
  UiKit::SetActive(_upgradeCostPanel.Get(), false);
  UiKit::SetActive(_recycleOptionButton.Get(), false);
  UiKit::SetActive(_unequipButton.Get(), false);
  UiKit::SetActive(_equipButton.Get(), false);
  // With no item remembered, the equip, unequip, upgrade and recycle handlers have nothing to act
  // on while an ability is on screen.
  _equipmentData.reset();
  if (_abilityImage) _abilityImage->spriteName = ability.Sprite;
  if (_abilityDescriptionText) _abilityDescriptionText->text = ability.Description;
  if (_tierText) _tierText->text = EnumName(ability.ItemTier);
  if (_equipmentTitleText) _equipmentTitleText->text = ability.Name;
  if (_equipmentLevelText) _equipmentLevelText->text = "";
  TierLook(ability.ItemTier);
  Show();
}

void EquipmentInfoViewModel::TierLook(ItemTier tier) {
  const Color colour = AllEquipmentConfig::TierColourOf(tier);
  if (_tierText) _tierText->color = colour;
  if (_equipmentImageBackground) _equipmentImageBackground->color = colour;
}

// Redraws everything that depends on the item, and can be called again while the popup is open.
// The showResults flag reaches the health and attack rows alone; extra rows have their arrow
// hidden in either case.
void EquipmentInfoViewModel::SetAttributeStats(const Data& item, bool showResults) {
  UiKit::SetActive(_equipmentImageAndStatsContainer.Get(), true);
  UiKit::SetActive(_abilityVideoAreaContainer.Get(), false);
  if (_closeButton) _closeButton->interactable = true;
  auto config = EquipmentConfigOf(item);
  if (!config) return;
  UiKit::SetActive(_statsContainerObject.Get(), true);
  TierLook(config->ItemTier);
  if (_equipmentImage) _equipmentImage->spriteName = config->Sprite;
  if (_equipmentDescriptionText) _equipmentDescriptionText->text = config->Description;
  if (_tierText) _tierText->text = EnumName(item.ItemTier);
  if (_equipmentLevelText)
    _equipmentLevelText->text =
        "Level " + std::to_string(item.ItemLevel) + " / " + std::to_string(config->MaxItemLevel);
  if (_equipmentTypeImage) _equipmentTypeImage->spriteName = TypeIconOf(config->EquipmentType);
  if (_equipmentTitleText) _equipmentTitleText->text = config->Name;
  // Old rows must be destroyed and the list emptied before any row is added, because AddExtraRow
  // takes its position from the list's size. Leftover entries would push the new rows down.
  for (auto& row : _createdRows)
    if (row) Destroy(&row->gameObject());
  _createdRows.clear();
  if (_healthRow) StatRow(*_healthRow, item, *config, false, showResults);
  if (_attackRow) StatRow(*_attackRow, item, *config, true, showResults);
  const auto* details = Details();
  // Takes a pointer to a config field, so one helper serves icons and titles alike, and a missing
  // config gives an empty string instead of a null access.
  auto sprite = [&](std::string CharacterAttributeDetailsConfig::*field) {
    return details ? details->*field : std::string();
  };
  using D = CharacterAttributeDetailsConfig;
  // Each entry gets a row of its own and quantities are not summed: entries of 1 and 2 give "+1"
  // and "+2".
  for (const auto& extra : config->ExtraProjectileAttributes)
    AddExtraRow("icon-ball", "Extra ball ", fmt::format("+{0}", extra.ProjectileQuantity));
  if (config->HasCriticalHitPercentageChance())
    AddExtraRow(sprite(&D::CritialChanceAttributeSprite), sprite(&D::CritialChanceAttributeTitle),
                PercentText(config->CriticalHitPercentageChance));
  if (config->HasCriticalHitPercentageMultiplier())
    AddExtraRow(sprite(&D::CritialChanceMultiplierAttributeSprite), sprite(&D::CritialChanceMultiplierAttributeTitle),
                PercentText(config->CriticalHitPercentageMultiplier));
  // Ties each damage boost to its icon and title fields. The order here is the order on screen,
  // and a further state needs just one more entry.
  const struct {
    float value;
    std::string D::*icon;
    std::string D::*title;
  } states[] = {
      {config->InkStateDamageBoost, &D::InkDamageableStateBoostAttributeSprite, &D::InkDamageableBoostAttributeTitle},
      {config->FireStateDamageBoost, &D::FireDamageableStateBoostAttributeSprite,
       &D::FireDamageableBoostAttributeTitle},
      {config->FreezeStateDamageBoost, &D::FreezeDamageableStateBoostAttributeSprite,
       &D::FreezeDamageableBoostAttributeTitle},
      {config->PoisonStateDamageBoost, &D::PoisonDamageableStateBoostAttributeSprite,
       &D::PoisonDamageableBoostAttributeTitle},
      {config->WaterStateDamageBoost, &D::WaterDamageableStateBoostAttributeSprite,
       &D::WaterDamageableBoostAttributeTitle}};
  // A boost of zero or less adds no row; 0.25 adds one that reads "+25%".
  for (const auto& state : states)
    if (state.value > 0) AddExtraRow(sprite(state.icon), sprite(state.title), PercentText(state.value));
  // Depends on the created rows alone, so an item with health and attack but nothing else still
  // shows the placeholder.
  UiKit::SetActive(_noExtraStatsContainerObject.Get(), _createdRows.empty());
}

void EquipmentInfoViewModel::AddExtraRow(const std::string& sprite, const std::string& title,
                                         const std::string& value) {
  if (!_equipmentStatsContainerContentRect) return;
  // The row's index sets its height: the first sits at -45, the second at -135, the third at -225.
  // It must be worked out before the new row joins the list.
  const float y = -45 - 90 * static_cast<float>(_createdRows.size());
  auto* row =
      AttributeDetailedStatContainer::Build(*_equipmentStatsContainerContentRect, "ExtraRow", {0.5f, 1}, {0, y});
  row->SetEquipmentImageSprite(sprite);
  row->SetEquipmentTitleText(title);
  row->SetEquipmentStatText(value);
  // Extra attributes are not compared with the worn item, so the arrow has nothing to show.
  if (auto* arrow = row->Arrow()) arrow->Hide();
  _createdRows.emplace_back(row);
}

// Fills the health or the attack row, chosen by the attack flag, and hides it when the config
// lacks that attribute. With showResults set, the arrow then shows the difference from the worn
// item of the same type.
void EquipmentInfoViewModel::StatRow(AttributeDetailedStatContainer& row, const Data& item,
                                     const EquipmentConfig& config, bool attack, bool showResults) {
  if (!(attack ? config.HasAttackAttribute() : config.HasHealthAttribute())) {
    row.gameObject().SetActive(false);
    return;
  }
  row.gameObject().SetActive(true);
  const auto* details = Details();
  row.SetEquipmentImageSprite(details ? (attack ? details->AttackAttributeSprite : details->HealthAttributeSprite)
                                      : std::string(attack ? "icon-attr-attack" : "icon-attr-health"));
  row.SetEquipmentTitleText(attack ? "Attack" : "Health");
  const auto* catalogue = EquipmentCatalogue();
  const GameConfig* game = ConfigFinder::Game();
  const bool rework = game && game->ReworkMode();
  // Returns a number that can be compared between items and, if asked, the text to display. In
  // rework mode both come from the same levelled value. Otherwise the text is a percentage, while
  // the number is that percentage of the hero's base stat: 0.1 with a base attack of 250 reads
  // "+10%" but returns 25, so the arrow speaks in points.
  auto value = [&](const Data& d, std::string* text) {
    const std::string id = d.EquipmentID.value_or("");
    if (!catalogue) return 0;
    if (rework) {
      const int v = attack ? catalogue->GetLevelledAttackValue(id, d.ItemTier, d.ItemLevel)
                           : catalogue->GetLevelledHealthValue(id, d.ItemTier, d.ItemLevel);
      if (text) *text = Sign(static_cast<float>(v)) + Common::FormatNumberIntoReadableString(std::abs(v));
      return v;
    }
    const float p = attack ? catalogue->GetLevelledAttackPercent(id, d.ItemTier, d.ItemLevel)
                           : catalogue->GetLevelledHealthPerentage(id, d.ItemTier, d.ItemLevel);
    if (text) *text = Sign(p) + fmt::format("{0}%", static_cast<int>(std::fabs(p) * 100));
    Character* hero = PlayerHero();
    const auto* properties = hero ? hero->CharacterProperties() : nullptr;
    auto* players = ConfigFinder::Instance() ? ConfigFinder::Instance()->PlayerConfig() : nullptr;
    // Without a hero the stats of level 1 stand in, and without a player config a
    // default-constructed set does.
    const int level = properties ? properties->CharacterLevel() : 1;
    const auto stats = players ? players->GetCharacterLevelStatsForLevel(level) : CharacterLevelStats{};
    return static_cast<int>(p * static_cast<float>(attack ? stats.Attack : stats.Health));
  };
  std::string text;
  const int v = value(item, &text);
  row.SetEquipmentStatText(text);
  auto* arrow = row.Arrow();
  if (!arrow) return;
  if (!showResults) {
    arrow->Hide();
    return;
  }
  // Stays 0 when nothing of this type is worn, so the item's full value counts as the gain. A
  // match is assigned and not added, so values of several worn items are never summed.
  int w = 0;
  if (auto* equipment = HeroEquipment())
    for (const auto& worn : equipment->CurrentlyEquippedItems()) {
      auto wornConfig = EquipmentConfigOf(worn);
      if (wornConfig && wornConfig->EquipmentType == config.EquipmentType &&
          (attack ? wornConfig->HasAttackAttribute() : wornConfig->HasHealthAttribute()))
        w = value(worn, nullptr);
    }
  // An item worth 120 against a worn 150 gives -30. The arrow's method already tells the
  // direction, so the amount is passed as a positive 30.
  const int d = v - w;
  if (d < 0)
    arrow->ShowNegativeResult(Common::FormatNumberIntoReadableString(-d), false);
  else if (d == 0)
    arrow->ShowNoChange(false);
  else
    arrow->ShowPositiveResult(Common::FormatNumberIntoReadableString(d), false);
}

// Decides whether upgrade and recycle are offered and what the next level costs. It works from the
// item passed in, plus the scroll resource that Remember has stored.
void EquipmentInfoViewModel::RefreshOfferStates(const Data& item) {
  if (_upgradeOptionButton) _upgradeOptionButton->interactable = true;
  UiKit::SetActive(_upgradeCostPanel.Get(), true);
  auto config = EquipmentConfigOf(item);
  const auto* catalogue = EquipmentCatalogue();
  auto* equipment = HeroEquipment();
  // A missing config counts as a maximum of level 1, so no upgrade is offered for such an item.
  const int maxLevel = config ? config->MaxItemLevel : 1;
  if (item.ItemLevel < maxLevel && catalogue) {
    UiKit::SetActive(_upgradeOptionButton.Get(), true);
    // The price is for the level being bought: an item at level 3 shows the cost of level 4.
    const int n = item.ItemLevel + 1;
    const auto cost = EquipmentUpgradeRules::UpgradeCost(item, n, *catalogue);
    if (_upgradeRuneCostText) _upgradeRuneCostText->text = fmt::format("{0}{1}", "x", cost.runes);
    UiKit::SetActive(_upgradeScrollObject.Get(), true);
    // Shows what is carried against what is needed, so 2 scrolls in the bag and a cost of 5 read
    // "2/5". With no bag or no scroll resource the first number is 0.
    auto* bag = Service<PlayerResources>::Get();
    const int carried =
        bag && _requiredScrollResourceConfig ? bag->GetAmountOwnedOfResource(*_requiredScrollResourceConfig) : 0;
    if (_upgradeScrollCostText) _upgradeScrollCostText->text = fmt::format("{0}{1}{2}", carried, "/", cost.scrolls);
    if (_upgradeScrollImage && _requiredScrollResourceConfig)
      _upgradeScrollImage->spriteName = _requiredScrollResourceConfig->Sprite;
    // Being too poor changes just the tint. The button stays pressable, and
    // OnUpgradeEquipmentPressed answers a refused press by shaking the cost panel.
    const bool affordable = equipment && equipment->CheckIfPlayerCanAffordUpgradeForLevel(item, n);
    if (_upgradeButtonImage) _upgradeButtonImage->color = affordable ? Color{0.25f, 0.5f, 0.9f, 1} : cInactiveTint;
  } else {
    UiKit::SetActive(_upgradeOptionButton.Get(), false);
  }
  // Stands outside the branch above, so an item at its maximum level can still be recycled, while
  // one at level 1 cannot.
  UiKit::SetActive(_recycleOptionButton.Get(), item.ItemLevel > 1);
}

// Asks the rules to upgrade the remembered item and takes a null result as a refusal. A refusal
// greys the button and shakes the cost panel; a success redraws everything and shakes the stat
// rows.
void EquipmentInfoViewModel::OnUpgradeEquipmentPressed() {
  auto* equipment = HeroEquipment();
  if (!_equipmentData || !equipment) return;
  const Data* upgraded = nullptr;
  {
    // One write for the spend and the new level.
    GrantCommits::Batch batch;
    // The inner scope ends the batch before any redrawing starts, and a commit is requested only
    // when the upgrade went through.
    upgraded = EquipmentUpgradeRules::Upgrade(*equipment, *_equipmentData);
    if (upgraded) GrantCommits::Request();
  }
  if (!upgraded) {
    if (_upgradeButtonImage) _upgradeButtonImage->color = cInactiveTint;
    if (auto* panel = _upgradeCostPanel.Get()) {
      // Stops a running shake and restores full size first. Otherwise quick presses would start
      // the next shake from a half-scaled panel and could leave it the wrong size.
      Tween::KillTweensOf(&panel->transform());
      panel->transform().SetLocalScale({1, 1, 1});
      Tween::PunchScale(panel->transform(), {0.1f, 0.1f, 0}, 0.4f);
    }
    return;
  }
  // The popup has to take over the new level before refreshing, or the texts and the next press
  // would still use the old one.
  _equipmentData = *upgraded;
  RefreshAllEquipmentUIAndStats();
  for (auto* row : {_attackRow.Get(), _healthRow.Get()})
    if (row) {
      Tween::KillTweensOf(&row->transform());
      row->transform().SetLocalScale({1, 1, 1});
      Tween::PunchScale(row->transform(), {0.1f, 0.1f, 0}, 0.4f);
    }
}

// Brings the popup, the hero and the page back in line after the item has changed. Comparison
// arrows are drawn only for an item that is not worn.
void EquipmentInfoViewModel::RefreshAllEquipmentUIAndStats() {
  if (!_equipmentData) return;
  SetAttributeStats(*_equipmentData, !IsCurrentEquipmentInfoEquippedByPlayer());
  RefreshOfferStates(*_equipmentData);
  if (Character* hero = PlayerHero())
    if (auto* properties = hero->CharacterProperties()) properties->RefreshCharacterProperties();
  if (auto* page = FindScreen<EquipmentViewModel>()) page->RefreshAllEquipmentUI();
}

bool EquipmentInfoViewModel::IsCurrentEquipmentInfoEquippedByPlayer() const {
  auto* equipment = HeroEquipment();
  if (!_equipmentData || !equipment) return false;
  // Compares seeds, so a second copy of the worn item is not taken for the worn one.
  for (const auto& worn : equipment->CurrentlyEquippedItems())
    if (worn.EquipmentItemSeed == _equipmentData->EquipmentItemSeed) return true;
  return false;
}

void EquipmentInfoViewModel::OnRecycleButtonPressed() {
  if (!_equipmentData) return;
  Ref<EquipmentInfoViewModel> self(this);
  // Nothing is recycled here. The recycle screen gets the item and a callback, and the popup takes
  // over the reset item when that callback runs.
  if (auto* recycle = EnsureScreenOnTop<EquipmentRecycleViewModel>("EquipmentRecycleViewModel"))
    recycle->Show(*_equipmentData, [self](const Data& reset) {
      if (!self) return;
      self->_equipmentData = reset;
      self->RefreshAllEquipmentUIAndStats();
    });
}

void EquipmentInfoViewModel::OnPressEquip() {
  auto* page = FindScreen<EquipmentViewModel>();
  if (!_equipmentData || !page) return;
  // Copied before Hide, so the page receives the item whatever closing does to the popup's state.
  const Data item = *_equipmentData;
  if (!page->HasViewedEquipmentTutorial()) page->EquipmentTutorialCompleted();
  Hide();
  // The item is handed over only when the equipment screen is the one in view. From elsewhere, the
  // press just brings that page to the top.
  if (page->ViewingEquipmentScreen()) {
    page->SelectedEquipmentToEquip(item);
  } else if (auto* shown = PushScreenToTop<EquipmentViewModel>()) {
    shown->Show();
  }
}

// Closes the popup even when there is no item or page to act on.
void EquipmentInfoViewModel::OnPressUnEquip() {
  auto* page = FindScreen<EquipmentViewModel>();
  if (_equipmentData && page) page->SelectedItemToUnEquip(*_equipmentData);
  Hide();
}

// These readers return an empty string while the widget is absent, so they can be called before
// Awake.
std::string EquipmentInfoViewModel::TitleText() const { return _equipmentTitleText ? _equipmentTitleText->text : ""; }
std::string EquipmentInfoViewModel::TierText() const { return _tierText ? _tierText->text : ""; }
std::string EquipmentInfoViewModel::LevelText() const { return _equipmentLevelText ? _equipmentLevelText->text : ""; }
std::string EquipmentInfoViewModel::RuneCostText() const {
  return _upgradeRuneCostText ? _upgradeRuneCostText->text : "";
}
std::string EquipmentInfoViewModel::ScrollCostText() const {
  return _upgradeScrollCostText ? _upgradeScrollCostText->text : "";
}
bool EquipmentInfoViewModel::EquipShown() const { return UiKit::IsActive(_equipButton.Get()); }
bool EquipmentInfoViewModel::UnequipShown() const { return UiKit::IsActive(_unequipButton.Get()); }
bool EquipmentInfoViewModel::UpgradeShown() const { return UiKit::IsActive(_upgradeOptionButton.Get()); }
// Reads the answer back from the button's colour, so whatever greys the button must use exactly
// cInactiveTint.
bool EquipmentInfoViewModel::UpgradeLooksAffordable() const {
  return _upgradeButtonImage && !(_upgradeButtonImage->color == cInactiveTint);
}
bool EquipmentInfoViewModel::RecycleShown() const { return UiKit::IsActive(_recycleOptionButton.Get()); }
bool EquipmentInfoViewModel::NoExtraStatsShown() const { return ObjectShown(_noExtraStatsContainerObject.Get()); }
// The pointers last only until the next SetAttributeStats, which destroys the rows; do not keep
// them.
std::vector<AttributeDetailedStatContainer*> EquipmentInfoViewModel::ExtraRows() const {
  std::vector<AttributeDetailedStatContainer*> out;
  for (const auto& row : _createdRows)
    if (row) out.push_back(row.Get());
  return out;
}

}  // namespace Quenzo
