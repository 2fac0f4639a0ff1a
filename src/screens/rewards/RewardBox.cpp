/*
 * Draws one reward as a box and plays its appearing and claiming effects. Init stores the reward
 * and sets all the parts for the chosen mode; Claim later uses that stored reward for the currency
 * flight and that mode for the claimed look, so Init has to come first. ShowClaimed is shared by
 * both, which makes a box opened as claimed look like one claimed on the spot. The two flash
 * panels rest at zero alpha and are lit only for a moment.
 */
#include "screens/rewards/RewardBox.h"

#include <fmt/format.h>

#include "economy/CatalogConfigs.h"
#include "economy/EconomyConfig.h"
#include "economy/EconomyService.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "shell/ui/Localization.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

RewardBox* RewardBox::Create(Transform& parent, const std::string& name) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {cSize, cSize});
  UiKit::Panel(rt->transform(), "Back", {0.5f, 0.5f}, {0, 0}, {cSize, cSize}, Color{0.2f, 0.2f, 0.32f, 1});
  auto* box = rt->gameObject().AddComponent<RewardBox>();
  box->_appearVFX =
      UiKit::Panel(rt->transform(), "AppearVFX", {0.5f, 0.5f}, {0, 0}, {cSize, cSize}, Color{1, 1, 0.7f, 0});
  box->_icon = UiKit::Icon(rt->transform(), "Icon", "", {0.5f, 0.5f}, {0, 10}, {cSize - 40, cSize - 40});
  box->_quantityText =
      UiKit::Label(UiKit::Rect(rt->transform(), "Quantity", {0.5f, 0}, {0, 22}, {cSize, 40})->transform(), "", 32);
  box->_titleText =
      UiKit::Label(UiKit::Rect(rt->transform(), "Title", {0.5f, 1}, {0, 20}, {cSize + 40, 36})->transform(), "", 26,
                   TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  box->_claimVFX = UiKit::Panel(rt->transform(), "ClaimVFX", {0.5f, 0.5f}, {0, 0}, {cSize, cSize}, Color{1, 1, 1, 0});
  // The parts on top ignore touches; the back panel is left out of this list and keeps its own
  // setting.
  for (auto* graphic : std::initializer_list<Graphic*>{box->_appearVFX.Get(), box->_icon.Get(), box->_claimVFX.Get(),
                                                       box->_quantityText.Get(), box->_titleText.Get()})
    graphic->raycastTarget = false;
  return box;
}

// This asks about the icon's own switch, whereas the quantity and title also count as hidden when
// the box or a parent is inactive.
bool RewardBox::IconShown() const { return _icon->gameObject().activeSelf(); }
bool RewardBox::QuantityShown() const { return _quantityText->gameObject().activeInHierarchy(); }
bool RewardBox::TitleShown() const { return _titleText->gameObject().activeInHierarchy(); }

// A box may be filled again, so the config, icon tint and visibility of the parts are reset before
// the mode and reward decide what to hide.
void RewardBox::Init(const ClientServerShared::TitleDataReward& reward, bool claimed, Mode mode) {
  auto* economy = Service<EconomyService>::Get();
  _reward = reward;
  _mode = mode;
  _claimed = claimed;
  _config = nullptr;
  _icon->spriteName = economy ? economy->GetIconForReward(&_reward) : std::string();
  _icon->color = Color::white;
  _titleText->gameObject().SetActive(false);
  _icon->gameObject().SetActive(true);
  _quantityText->gameObject().SetActive(true);
  // Hidden leaves early, before the item lookup and the claimed look. The reward and the claimed
  // flag are already stored, but _config stays null.
  if (mode == Mode::Hidden) {
    _icon->gameObject().SetActive(false);
    _titleText->gameObject().SetActive(false);
    _quantityText->gameObject().SetActive(false);
    return;
  }
  if (reward.IsCurrency) {
    _quantityText->text = fmt::format("{0}", reward.Amount);
  } else {
    const std::string id = reward.CatalogItemID.value_or("");
    _config = economy ? economy->GetItemConfig(id) : nullptr;
    // An item the economy does not know, or a missing economy service, hides the whole box rather
    // than showing an empty one. Init does not switch the box itself back on.
    if (!_config) {
      Log::Error(fmt::format("ERROR: Could not locate the item '{0}', hiding the reward box", id));
      gameObject().SetActive(false);
      return;
    }
    // A stackable item with an amount of 5 shows "5"; one that does not stack shows no number,
    // whatever its amount.
    const bool counted = _config->IsStackable && reward.Amount > 0;
    _quantityText->gameObject().SetActive(counted);
    _quantityText->text = counted ? fmt::format("{0}", reward.Amount) : std::string();
    const CatalogItemConfig* item = nullptr;
    // The economy pointer needs no test here: a missing service leaves _config null, and that case
    // has already returned.
    if (const EconomyConfig* catalogue = economy->Config()) {
      auto it = catalogue->CatalogInventoryItems.find(id);
      if (it != catalogue->CatalogInventoryItems.end()) item = it->second.get();
    }
    if (mode == Mode::Detailed && item && item->InventoryItemType == InventoryItemType::Emote) {
      _titleText->text = Tr("emote");
      _titleText->gameObject().SetActive(true);
    }
  }
  // Must come last, because the claimed look overrides the quantity and title set above.
  if (claimed) ShowClaimed();
}

// In Detailed mode "claimed" takes the place of any emote title; in the other modes the dimmed
// icon alone tells the state.
void RewardBox::ShowClaimed() {
  _quantityText->gameObject().SetActive(false);
  _titleText->gameObject().SetActive(false);
  if (_mode == Mode::Detailed) {
    _titleText->text = Tr("claimed");
    _titleText->gameObject().SetActive(true);
  }
  _icon->color = Color{1, 1, 1, 0.35f};
}

void RewardBox::Claim() {
  // The flight is for show and may be skipped: without a store service or a resource for the
  // currency, the box still turns to its claimed look.
  if (_reward.IsCurrency)
    if (auto* store = Service<StoreService>::Get())
      if (auto resource = StoreService::CurrencyResourceFor(_reward.CurrencyType))
        store->ProcessResourceQuantityDataVisuals({resource, _reward.Amount}, GetComponent<RectTransform>());
  _claimed = true;
  ShowClaimed();
  if (auto* flash = _claimVFX.Get()) {
    flash->color = Color{1, 1, 1, 0.8f};
    UiKit::FadeImage(*flash, 0, 0.3f);
  }
  // Stops any running scale tween and returns to full size first, so the punch does not start from
  // a size left halfway by an earlier one.
  Tween::KillTweensOf(&transform());
  UiKit::SetScale(transform(), 1);
  Tween::PunchScale(transform(), {-0.25f, -0.25f, -0.25f}, 0.25f, 10, 1);
}

void RewardBox::PlayAppearVFX() {
  if (auto* flash = _appearVFX.Get()) {
    // The colour is set to nearly opaque at once and then fades out, so calling this again
    // restarts the flash at full strength.
    flash->color = Color{1, 1, 0.7f, 0.9f};
    UiKit::FadeImage(*flash, 0, 0.4f);
  }
}

}  // namespace Quenzo
