/*
 * Shows what can be done with a card: progress towards the next level, an upgrade button with its
 * cost, or the reason it is locked. InitDetailContainer picks the state from the record and the
 * card service. A press on the button goes through Upgrade, which charges soft currency or, when
 * that is short, plays a rewarded video. AfterUpgrade then redraws the armory and starts the
 * effect on the card widget, if there is one.
 */
#include "screens/cards/CardUIDetailContainer.h"

#include <fmt/format.h>

#include "analytics/MonetizationService.h"
#include "combat/CardData.h"
#include "config/CardConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "economy/CardService.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/Common.h"
#include "foundation/Service.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/Screens.h"
#include "screens/cards/ArmoryViewModel.h"
#include "screens/cards/CardInfoViewModel.h"
#include "screens/cards/CardUI.h"
#include "screens/menu/MainTabMenuView.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

const Color cCanAfford{1, 1, 1, 1};
const Color cCannotAfford{1, 0.4f, 0.35f, 1};

// Two ways to a yes: the saved flag that the shop's unlock was viewed, or the new meta mode with a
// store config that grants access at the current overall level. A missing service counts as a no
// for the way that needs it.
bool ShopAvailable() {
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  auto* data = info ? info->ClientPlayerData() : nullptr;
  if (data && data->PlayerGeneralData()->ShopUnlockedViewed) return true;
  auto* store = Service<StoreService>::Get();
  auto* progression = Service<ProgressionService>::Get();
  auto* quests = progression ? progression->QuestProgression() : nullptr;
  return NewMetaModeOn() && store && store->Config() && quests &&
         store->Config()->CheckIfShouldHaveAccessToShop(quests->CurrentOverallLevelNewMetaAB());
}

}  // namespace

// Must run before any other method, since they use these parts without a null test. The upgrade
// button is created after the progress bar and is taller, 80 against 56, so it covers the bar when
// both are active.
void CardUIDetailContainer::Build(float width) {
  _progress = &UiKit::Rect(transform(), "Progress", {0.5f, 0.5f}, {0, 0}, {width - 30, 56})->gameObject();
  UiKit::Panel(_progress->transform(), "Back", {0.5f, 0.5f}, {0, 0}, {width - 30, 56}, Color{0.08f, 0.08f, 0.12f, 1});
  _fillBar =
      UiKit::Panel(_progress->transform(), "Fill", {0.5f, 0.5f}, {0, 0}, {width - 36, 50}, Color{0.3f, 0.6f, 1, 1});
  // Only a filled image draws in proportion to fillAmount, which is how the bar shows progress.
  _fillBar->type = ImageType::Filled;
  _fillBar->fillAmount = 0;
  _countText = UiKit::Label(UiKit::Fill(_progress->transform(), "Count")->transform(), "", 30);
  _upgradeReady = &UiKit::Rect(transform(), "UpgradeReady", {0.5f, 0.5f}, {0, 0}, {width - 30, 80})->gameObject();
  _upgradeButton = UiKit::MakeButton(_upgradeReady->transform(), "UpgradeButton", "", {0.5f, 0.5f}, {0, 0},
                                     {width - 30, 80}, Color{0.2f, 0.65f, 0.3f, 1});
  _buttonImage = _upgradeButton->GetComponent<Image>();
  _costText = UiKit::LabelOf(*_upgradeButton);
  _costText->fontSize = 34;
  Ref<CardUIDetailContainer> self(this);
  _upgradeButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnUpgradePressed();
  });
  _rewardedVideo =
      &UiKit::Panel(transform(), "RewardedVideo", {1, 1}, {-24, -14}, {40, 40}, Color{0.85f, 0.5f, 0.1f, 1})
           ->gameObject();
  _locked = &UiKit::Rect(transform(), "Locked", {0.5f, 0.5f}, {0, 0}, {width - 20, 70})->gameObject();
  _lockText = UiKit::Label(_locked->transform(), "", 28, TextAnchor::MiddleCenter, Color{0.8f, 0.8f, 0.85f, 1});
  auto* offer = UiKit::MakeButton(transform(), "SpecialOfferButton", "Shop offer", {0.5f, 1}, {0, 20}, {width - 60, 50},
                                  Color{0.9f, 0.2f, 0.25f, 1});
  _specialOffer = &offer->gameObject();
  offer->onClick.Subscribe(*this, [self] {
    if (self) self->OnSpecialOfferPressed();
  });
}

void CardUIDetailContainer::Init() {
  // The press handlers call this as well, so the bar is emptied on the first call alone; without
  // the flag a press would wipe the progress on show.
  if (_initialised) return;
  _initialised = true;
  SetProgressBarInstant(0);
}

void CardUIDetailContainer::InitDetailContainer(const std::shared_ptr<CardData>& cardData, CardUI* cardUI) {
  Init();
  // Starts with all parts hidden so that the branches below need only switch on what applies,
  // whatever card was shown before.
  _rewardedVideo->SetActive(false);
  _progress->SetActive(false);
  _upgradeReady->SetActive(false);
  _locked->SetActive(false);
  _specialOffer->SetActive(false);
  // Stored before the early return, so a later press acts on the latest card and not on the
  // previous one.
  _cardData = cardData;
  _cardUI = cardUI;
  auto* cards = Service<CardService>::Get();
  auto card = cardData ? cardData->CardConfig() : nullptr;
  if (!cards || !card) return;
  if (cardData->Owned) {
    _progress->SetActive(true);
    // Enough copies collected: the cost replaces the count. Until then the bar and the count show
    // how many are still missing.
    if (cards->HasReachedBoosterCardRequirementForCardData(*cardData)) {
      _upgradeReady->SetActive(true);
      _costText->text =
          Common::FormatNumberIntoReadableString(card->GetSoftCurrencyCostRequiredForLevel(cardData->CardLevel));
      // At the top level there is no next upgrade to offer, so the whole area goes dark, not just
      // its parts. Nothing in this class turns it back on; CardUI::Init does that through
      // showDetails.
      if (cardData->CardLevel >= card->MaxCardLevel()) {
        gameObject().SetActive(false);
        return;
      }
      // Too little soft currency does not disable the button. The cost turns red and the video
      // mark appears, because Upgrade will then offer a video in place of the payment.
      _costAffordable = cards->HasReachedSoftCurrencyRequirementForCardData(*cardData);
      _costText->color = _costAffordable ? cCanAfford : cCannotAfford;
      if (!_costAffordable) _rewardedVideo->SetActive(true);
    } else {
      SetProgressBarInstant(cards->GetPercentageBoosterProgressFromData(*cardData));
      // With 3 copies owned and 10 required for the current level this reads "3/10".
      _countText->text = fmt::format("{0}/{1}", cardData->BoosterQuantityForLevelOwned,
                                     card->GetBoosterCardsRequiredForLevel(cardData->CardLevel));
    }
    return;
  }
  _locked->SetActive(true);
  _lockText->text = fmt::format("Reach Quest {0}", card->GetQuestCardAvailableFrom());
  // A card sold as a special offer keeps the quest text and gains the shop button when the shop is
  // available; if it is not, the text becomes "Unlock Shop". Other cards show the quest alone,
  // such as "Reach Quest 12".
  if (card->CanBeOptainedFromSpecialOfferInShop && ShopAvailable()) {
    _specialOffer->SetActive(true);
  } else if (card->CanBeOptainedFromSpecialOfferInShop) {
    _lockText->text = "Unlock Shop";
  }
}

// Adjusts the state that InitDetailContainer leaves, so it has to be called after it; the reset
// there would undo this.
void CardUIDetailContainer::InitAsPartOfPack() {
  _upgradeReady->SetActive(false);
  _locked->SetActive(false);
  _progress->SetActive(true);
}

void CardUIDetailContainer::OnUpgradePressed() {
  Init();
  // A press counts as having seen the card, even when the upgrade itself does not go through.
  if (_cardUI) _cardUI->RemoveCardFromNotSeenInArmory();
  Upgrade("Armory");
}

void CardUIDetailContainer::Upgrade(const std::string& videoPlacement) {
  auto* cards = Service<CardService>::Get();
  // The copies are checked again here, since the record may have changed after the button was
  // drawn. A video can stand in for the currency but not for missing copies.
  if (!cards || !_cardData || !cards->HasReachedBoosterCardRequirementForCardData(*_cardData)) return;
  if (cards->HasReachedSoftCurrencyRequirementForCardData(*_cardData)) {
    const RectTransform* from = _upgradeButton ? _upgradeButton->GetComponent<RectTransform>() : nullptr;
    // The effect plays only when the service confirms the level-up; the flag marks it as paid, and
    // the button's rectangle goes along with the call.
    if (cards->LevelUpCardData(*_cardData, true, from)) AfterUpgrade(false);
    return;
  }
  auto* ads = Service<MonetizationService>::Get();
  if (!ads) return;
  Ref<CardUIDetailContainer> self(this);
  // Holds the record itself, because this area may be given another card while the video plays;
  // the level-up must go to the card the video was started for.
  const std::shared_ptr<CardData> record = _cardData;
  ads->ShowRewardedAd(videoPlacement, "Upgrade Card", [self, record](bool watched) {
    // Looked up again rather than captured, as the callback can come much later than the press.
    auto* service = Service<CardService>::Get();
    if (!watched || !service || !self) return;
    if (service->LevelUpCardData(*record, false)) self->AfterUpgrade(true);
  });
}

void CardUIDetailContainer::AfterUpgrade(bool paidWithVideo) {
  // Copied before the refresh, which may rebind or remove widgets, and tested again after it.
  Ref<CardUI> widget = _cardUI;
  // The redraw comes first: CardUI's refresh hides the upgrade overlay, so an effect started
  // earlier would be switched off by it.
  if (auto* armory = FindScreen<ArmoryViewModel>()) armory->RefreshActiveCardUI();
  if (!widget) return;
  if (paidWithVideo)
    widget->ShowUpgradeVFXInstant();
  else
    widget->ShowUpgradeVFXWithDelay();
}

void CardUIDetailContainer::OnSpecialOfferPressed() {
  Init();
  // Switches the tab underneath first, then closes the info screen that may lie over it.
  if (auto* menu = Service<MainTabMenuView>::Get()) menu->GoToTab(MainTabMenuType::Shop);
  if (auto* info = FindScreen<CardInfoViewModel>()) info->Hide();
}

void CardUIDetailContainer::SetProgressBarInstant(float amount) { _fillBar->fillAmount = amount; }
void CardUIDetailContainer::SetCountText(const std::string& text) { _countText->text = text; }

bool CardUIDetailContainer::UpgradeReadyShown() const { return _upgradeReady->activeSelf(); }
bool CardUIDetailContainer::RewardedVideoShown() const { return _rewardedVideo->activeSelf(); }
bool CardUIDetailContainer::ProgressShown() const { return _progress->activeSelf(); }
bool CardUIDetailContainer::LockedShown() const { return _locked->activeSelf(); }
bool CardUIDetailContainer::SpecialOfferShown() const { return _specialOffer->activeSelf(); }
float CardUIDetailContainer::ProgressBar() const { return _fillBar->fillAmount; }
const std::string& CardUIDetailContainer::CountText() const { return _countText->text; }
const std::string& CardUIDetailContainer::CostText() const { return _costText->text; }
const std::string& CardUIDetailContainer::LockText() const { return _lockText->text; }

}  // namespace Quenzo
