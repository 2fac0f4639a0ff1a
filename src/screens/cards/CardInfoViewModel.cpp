/*
 * Shows one card in a panel that slides in over the armory. Show stores the card, restarts the
 * opening animation and calls Refresh, which redraws the panel from the stored card and the card
 * service and rebuilds the stat rows through SetupCardProperties and StatTexts. Equipping changes
 * the service first and then redraws the armory and this panel. Closing animates out and hides the
 * panel when the fade completes, while the two upgrade effects animate the level badge alone.
 */
#include "screens/cards/CardInfoViewModel.h"

#include <fmt/format.h>

#include <cmath>

#include "analytics/AnalyticsService.h"
#include "combat/CardData.h"
#include "config/CardConfig.h"
#include "economy/CardService.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/EnumNames.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/cards/ArmoryViewModel.h"
#include "screens/cards/CardInfoDetailContainer.h"
#include "screens/cards/CardInfoUpgradeStatContainer.h"
#include "screens/cards/CardUIDetailContainer.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;
using PT = CardConfigProperty::CardPropertyType;

namespace {

std::string OneDecimal(float v) { return fmt::format("{:.1f}", v); }

// Two decimals without the leading zero below 1 (.50, 1.25).
std::string TwoDecimalsNoLeadingZero(float v) {
  // The prefix is tested after rounding, so 0.5 gives ".50" and -0.25 gives "-.25", but 0.999 has
  // already become "1.00" and keeps its digit.
  std::string s = fmt::format("{:.2f}", v);
  if (s.rfind("0.", 0) == 0) return s.substr(1);
  if (s.rfind("-0.", 0) == 0) return "-" + s.substr(2);
  return s;
}

void Click() {
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("GenericClick");
}

}  // namespace

// Reads the property at this level and the next and formats both the same way. At or above the top
// level the next value is not looked up, and "MAX!" takes its place; the 0 stored for it is never
// shown.
CardInfoViewModel::StatRow CardInfoViewModel::StatTexts(CardConfig& card, const CardConfigProperty& property,
                                                        int level) {
  const float current = card.GetCardPropertyForLevel(property.PropertyType, level);
  const bool atMax = level >= card.MaxCardLevel();
  const float next = atMax ? 0 : card.GetCardPropertyForLevel(property.PropertyType, level + 1);
  auto both = [&](auto format) { return StatRow{"", format(current), atMax ? "MAX!" : format(next)}; };
  // One decimal is the default. A case that needs another format replaces the whole row, so it has
  // to set the title afterwards, since `both` returns an empty one. A type without a case keeps
  // the default values and an empty title.
  StatRow row = both(OneDecimal);
  switch (property.PropertyType) {
    case PT::HitDamage:
      row.title = card.UniqueID == "skillcard-arrow" ? "Damage Per Arrow" : "Damage";
      break;
    case PT::Health:
      // Health is cut down to a whole number: 120.9 shows as "120".
      row = both([](float v) { return std::to_string(static_cast<long long>(std::floor(v))); });
      row.title = "Health";
      break;
    case PT::SpecialEnemyDamage:
      row.title = "Enemy Damage";
      break;
    case PT::ChanceToSplit:
      row.title = "Chance of Split";
      break;
    case PT::ChanceToSpawnRockets:
      // The value is a fraction, so 0.25 shows as "25%"; the general format drops trailing zeros.
      row = both([](float v) { return fmt::format("{:g}%", v * 100); });
      row.title = "Rockets Fire Chance";
      break;
    case PT::DPS:
      row.title = "Damage Per Second";
      break;
    case PT::Duration:
      row = both([](float v) { return fmt::format("{:.1f}s", v); });
      row.title = "Duration";
      break;
    case PT::Radius:
      row = both(TwoDecimalsNoLeadingZero);
      row.title = "Radius";
      break;
    case PT::AreaDamage:
      row.title = "Area Damage";
      break;
    case PT::ShardDamage:
      row.title = "ShardDamage";
      break;
  }
  return row;
}

// Builds the whole panel once and leaves it inactive. Show and Refresh fill the empty texts and
// sprites later.
void CardInfoViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _canvasGroup = gameObject().AddComponent<CanvasGroup>();
  gameObject().AddComponent<Image>()->color = Color{0, 0, 0, 0.6f};
  auto* panel = UiKit::Panel(transform(), "Container", {0.5f, 0.5f}, {0, 0}, {cPanelWidth, cPanelHeight},
                             Color{0.16f, 0.17f, 0.25f, 1});
  _container = panel->GetComponent<RectTransform>();
  auto& p = panel->transform();
  _equippedBorder =
      &UiKit::Panel(p, "EquippedBorder", {0.5f, 1}, {0, -8}, {cPanelWidth, 16}, Color{0.3f, 0.9f, 0.4f, 1})
           ->gameObject();
  _nameText = UiKit::Label(UiKit::Rect(p, "Name", {0.5f, 1}, {0, -80}, {800, 80})->transform(), "", 56);
  _smallImage = UiKit::Icon(p, "SmallImage", "", {0, 1}, {100, -80}, {100, 100});
  _armourImage = UiKit::Icon(p, "ArmourImage", "", {0.5f, 1}, {0, -330}, {360, 360});
  _otherImage = UiKit::Icon(p, "OtherImage", "", {0.5f, 1}, {0, -300}, {280, 280});
  _levelContainer =
      &UiKit::Panel(p, "Level", {0.5f, 1}, {0, -530}, {220, 64}, Color{0.1f, 0.1f, 0.15f, 1})->gameObject();
  _levelText = UiKit::Label(_levelContainer->transform(), "", 40, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _descriptionText = UiKit::Label(UiKit::Rect(p, "Description", {0.5f, 1}, {0, -610}, {900, 80})->transform(), "", 30,
                                  TextAnchor::MiddleCenter, Color{0.85f, 0.88f, 0.95f, 1});
  _statParent = UiKit::Rect(p, "Stats", {0.5f, 1}, {0, -660}, {900, 300});
  _statParent->pivot = {0.5f, 1};
  auto* detail = UiKit::Rect(p, "Detail", {0.5f, 0}, {-170, 110}, {520, CardUIDetailContainer::cHeight});
  _detail = detail->gameObject().AddComponent<CardInfoDetailContainer>();
  _detail->Build(520);
  Ref<CardInfoViewModel> self(this);
  _equipButton =
      UiKit::MakeButton(p, "EquipButton", "Equip", {0.5f, 0}, {300, 110}, {300, 100}, Color{0.2f, 0.45f, 0.85f, 1});
  _equipButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnEquipPressed();
  });
  _equippedArea =
      &UiKit::Panel(p, "EquippedArea", {0.5f, 0}, {300, 110}, {300, 100}, Color{0.3f, 0.32f, 0.4f, 1})->gameObject();
  UiKit::Label(_equippedArea->transform(), "Equipped", 36);
  auto* close =
      UiKit::MakeButton(p, "CardInfoCloseButton", "X", {1, 1}, {-60, -60}, {90, 90}, Color{0.55f, 0.25f, 0.25f, 1});
  close->onClick.Subscribe(*this, [self] {
    if (self) self->OnClosePressed();
  });
  gameObject().SetActive(false);
}

void CardInfoViewModel::Show(const std::shared_ptr<CardData>& cardData) {
  // The badge's resting scale is read once, on the first Show. Reading it again later could pick
  // up a scale in the middle of an upgrade effect and make that the new resting size.
  if (!_initialised) {
    _initialised = true;
    const Vector3 scale = _levelContainer->transform().localScale();
    _levelContainerScale = {scale.x, scale.y};
  }
  _cardData = cardData;
  // Stops tweens still running on these two targets, such as those of an unfinished close, before
  // the opening values are set. The panel then starts transparent and 1500 below its place.
  Tween::KillTweensOf(_canvasGroup.Get());
  Tween::KillTweensOf(&_container->transform());
  _canvasGroup->alpha = 0;
  _container->anchoredPosition = {0, -1500};
  UiKit::Fade(*_canvasGroup, 1, 0.5f);
  UiKit::AnchorMoveY(*_container, 0, 0.5f).SetEase(Ease::OutBack);
  Refresh();
  ViewModel::Show();
  Click();
  if (_cardData) AnalyticsService::TrackViewedCardInfo(_cardData->CardConfigUniqueID, _cardData->CardLevel);
}

// Can be called at any time after Awake; without a card it leaves the panel as it was. A card
// whose config is missing shows its ID as the name, with no description or stat rows.
void CardInfoViewModel::Refresh() {
  if (!_cardData) return;
  auto card = _cardData->CardConfig();
  _nameText->text = card ? card->Name : _cardData->CardConfigUniqueID;
  _levelText->text = std::to_string(_cardData->CardLevel);
  const std::string sprite = card ? card->Sprite : "";
  // All three images get the sprite, but just one large picture is shown: the armour one for
  // armour, the other for anything else, including a card without a config.
  _smallImage->spriteName = _armourImage->spriteName = _otherImage->spriteName = sprite;
  const bool armour = card && card->EquipSlot() == CardConfig::Slot::Armour;
  _armourImage->gameObject().SetActive(armour);
  _otherImage->gameObject().SetActive(!armour);
  auto* cards = Service<CardService>::Get();
  const bool equipped = cards && card && cards->IsEquipped(card.get());
  _equippedBorder->SetActive(equipped);
  // An owned card shows either the "Equipped" area or the Equip button, and a card not owned shows
  // neither. Both sit in the same spot, so they must not be on together.
  _equippedArea->SetActive(_cardData->Owned && equipped);
  _equipButton->gameObject().SetActive(_cardData->Owned && !equipped);
  _descriptionText->text = card ? card->Description : "";
  // A container that hid itself at a card's top level shows again for the next card.
  _detail->gameObject().SetActive(true);
  _detail->InitDetailContainer(_cardData, nullptr);
  SetupCardProperties();
}

void CardInfoViewModel::SetupCardProperties() {
  // Old rows go before the config is checked, so a card without one cannot keep the previous
  // card's stats.
  for (const auto& row : _rows)
    if (row) Destroy(&row->gameObject());
  _rows.clear();
  auto card = _cardData ? _cardData->CardConfig() : nullptr;
  if (!card) return;
  float y = 0;
  for (const auto& property : card->CardConfigProperties()) {
    // A hidden property is skipped before y moves, so it leaves no gap.
    if (property.DontShowPropertyToPlayer) continue;
    const StatRow texts = StatTexts(*card, property, _cardData->CardLevel);
    auto* rect =
        UiKit::Rect(_statParent->transform(), "StatRow", {0.5f, 1}, {0, y - CardInfoUpgradeStatContainer::cHeight / 2},
                    {900, CardInfoUpgradeStatContainer::cHeight});
    auto* row = rect->gameObject().AddComponent<CardInfoUpgradeStatContainer>();
    row->Build(900);
    row->Init(texts.title, texts.current, texts.next);
    _rows.emplace_back(row);
    // Each row takes its height of 70 plus a gap of 8, which puts the first two at y = -35 and
    // -113.
    y -= CardInfoUpgradeStatContainer::cHeight + 8;
  }
}

std::vector<CardInfoViewModel::StatRow> CardInfoViewModel::Rows() const {
  std::vector<StatRow> rows;
  for (const auto& row : _rows)
    if (row) rows.push_back({row->Title(), row->Current(), row->Next()});
  return rows;
}

// The equip request goes first because Refresh asks the service whether the card is equipped, to
// choose between the button and the area.
void CardInfoViewModel::OnEquipPressed() {
  if (auto* cards = Service<CardService>::Get()) cards->SelectedCardDataToEquip(_cardData);
  if (auto* armory = FindScreen<ArmoryViewModel>()) armory->RefreshActiveCardUI();
  Refresh();
}

// The panel stays active during the half-second fade, and Hide runs when it completes. The Ref
// covers the panel being gone by then.
void CardInfoViewModel::OnClosePressed() {
  Ref<CardInfoViewModel> self(this);
  UiKit::Fade(*_canvasGroup, 0, 0.5f).OnComplete([self] {
    if (self) self->Hide();
  });
  UiKit::AnchorMoveY(*_container, -1500, 0.5f).SetEase(Ease::InBack);
  Click();
}

// Switches the panel off directly, without calling the base Hide, and puts its local z back to 0.
void CardInfoViewModel::Hide() {
  gameObject().SetActive(false);
  Vector3 p = transform().localPosition();
  transform().SetLocalPosition({p.x, p.y, 0});
}

void CardInfoViewModel::ShowUpgradeVFXWithDelay() {
  Tween::KillTweensOf(&_levelContainer->transform());
  Ref<GameObject> level(_levelContainer.Get());
  const Vector2 scale = _levelContainerScale;
  // A tween with an empty step serves as a 1.5 second timer. Having the badge's transform as its
  // target lets a later upgrade effect cancel it through KillTweensOf.
  Tween::Float(0, 1, 1.5f, [](float) {}).SetTarget(&_levelContainer->transform()).OnComplete([level, scale] {
    if (!level) return;
    level->transform().SetLocalScale({scale.x, scale.y, 0});
    Tween::PunchScale(level->transform(), {scale.x * 0.5f, scale.y * 0.5f, 0}, 0.5f, 10, 1);
  });
}

void CardInfoViewModel::ShowUpgradeVFXInstant() {
  Tween::KillTweensOf(&_levelContainer->transform());
  // A punch stopped halfway can leave the badge at an odd size, so the resting scale is restored
  // before the next one starts. The punch is half that scale: 0.5 for a scale of 1.
  _levelContainer->transform().SetLocalScale({_levelContainerScale.x, _levelContainerScale.y, 0});
  Tween::PunchScale(_levelContainer->transform(), {_levelContainerScale.x * 0.5f, _levelContainerScale.y * 0.5f, 0},
                    0.5f, 10, 1);
}

// These three report the object's own active flag, so they give the state of the last Refresh even
// while the panel is hidden.
bool CardInfoViewModel::EquippedBorderShown() const { return _equippedBorder->activeSelf(); }
bool CardInfoViewModel::EquippedAreaShown() const { return _equippedArea->activeSelf(); }
bool CardInfoViewModel::EquipButtonShown() const { return _equipButton->gameObject().activeSelf(); }

}  // namespace Quenzo
