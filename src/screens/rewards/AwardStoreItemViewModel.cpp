/*
 * Shows store items as lines of text with a claim button and, when allowed, a doubling video, and
 * grants the items as they are claimed. AwardItemsVisualWithViewModel turns ids into items and
 * wraps the grant into a callback; ShowAwardedItems presents them and grants nothing itself.
 * Press, video and timer all end in ClaimRewardsVisualRoutine. The text and the grant both read
 * `_quantityMultiplier`, so a watched video changes the two together.
 */
#include "screens/rewards/AwardStoreItemViewModel.h"

#include <algorithm>
#include <utility>

#include "analytics/MonetizationService.h"
#include "economy/StoreConfig.h"
#include "economy/StoreService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/ScreenOpener.h"
#include "screens/Screens.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

AwardStoreItemViewModel::~AwardStoreItemViewModel() { Service<AwardScreen>::Unregister(this); }

void AwardStoreItemViewModel::Awake() {
  // Makes this screen reachable as the award service; OnDestroy and the destructor both withdraw
  // it.
  Service<AwardScreen>::Register(this, true);
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  _canvasGroup = UiKit::Group(gameObject());
  UiKit::Panel(transform(), "Scrim", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.7f});
  Image* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {860, 900}, Color{0.13f, 0.15f, 0.26f, 1});
  Transform& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -80}, {800, 90})->transform(), "REWARDS", 64,
               TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _itemsText = UiKit::Label(UiKit::Rect(p, "StoreItemRow", {0.5f, 0.5f}, {0, 40}, {780, 520})->transform(), "", 44);
  _claimButton =
      UiKit::MakeButton(p, "AwardClaimButton", "CLAIM", {0.5f, 0}, {0, 120}, {480, 130}, Color{0.2f, 0.65f, 0.3f, 1});
  Ref<AwardStoreItemViewModel> self(this);
  _claimButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnClaimPressed();
  });
  _claimButton->gameObject().SetActive(false);
  _doubleRewardsButton = UiKit::MakeButton(p, "AwardDoubleButton", "DOUBLE (AD)", {0.5f, 0}, {0, 280}, {480, 120},
                                           Color{0.85f, 0.55f, 0.15f, 1});
  _doubleRewardsButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnRewardedAdClaimPressed();
  });
  _doubleRewardsButton->gameObject().SetActive(false);
}

void AwardStoreItemViewModel::OnDestroy() { Service<AwardScreen>::Unregister(this); }

const std::string& AwardStoreItemViewModel::ItemsText() const { return _itemsText->text; }

bool AwardStoreItemViewModel::ClaimButtonShowing() const { return _claimButton->gameObject().activeSelf(); }

bool AwardStoreItemViewModel::DoubleRewardsShowing() const { return _doubleRewardsButton->gameObject().activeSelf(); }

// Writes one line for each item, skipping null entries, and falls back to the unique id when there
// is no title. The line break goes in before each line but the first, so none trails at the end.
void AwardStoreItemViewModel::ShowItemsText() {
  std::string lines;
  for (const auto& item : _storeItemConfigs) {
    if (!item) continue;
    if (!lines.empty()) lines += "\n";
    lines += item->StoreItemTitle.empty() ? item->StoreItemUniqueID : item->StoreItemTitle;
    // The amount is written when it exceeds 1: a quantity of 1 stays bare at multiplier 1 and
    // gains " x" with its amount at multiplier 2. Items without resource data never show one.
    if (item->HasResourceData && item->ResourceQuantityData.Quantity * _quantityMultiplier > 1)
      lines += " x" + std::to_string(StoreService::ScaledQuantity(*item, _quantityMultiplier));
  }
  _itemsText->text = lines;
}

void AwardStoreItemViewModel::ShowAwardedItems(const std::vector<std::shared_ptr<StoreItemConfig>>& storeItemConfigs,
                                               bool autoClaimRewards, float quantityMultiplier, bool offerRV,
                                               std::function<void()> onClaimPressed,
                                               std::function<void()> onSequenceFinished) {
  ViewModel::Show();
  // Stops a fade-out still running from the last showing, whose completion would hide the screen
  // again.
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = true;
  UiKit::Fade(*_canvasGroup, 1, cFadeSeconds);
  // Copying the list shares ownership of the items, so they outlive the caller's list. The items
  // and the multiplier must both be set before ShowItemsText reads them.
  _storeItemConfigs = storeItemConfigs;
  _autoClaimRewards = autoClaimRewards;
  _quantityMultiplier = quantityMultiplier;
  _onClaimedButtonPressed = std::move(onClaimPressed);
  _onSequenceFinished = std::move(onSequenceFinished);
  ShowItemsText();
  _claimButton->gameObject().SetActive(false);
  _doubleRewardsButton->gameObject().SetActive(false);
  // Both handles are stopped before a new routine starts, so an old reveal or claim cannot act on
  // the new award.
  StopRoutine(_reveal);
  StopRoutine(_claim);
  if (_autoClaimRewards) {
    _claim = StartRoutine(ClaimRewardsVisualRoutine(cAutoClaimDelay));
    return;
  }
  // Offline no video is ever ready, so the award is claimed as it stands.
  const auto* ads = Service<MonetizationService>::Get();
  // One null item, or one that may not be doubled, rules out the video for the whole award. all_of
  // is true for an empty list, which is why the next condition also tests for emptiness.
  const bool doubled =
      std::ranges::all_of(_storeItemConfigs, [](const auto& item) { return item && item->CanBeDoubledByWatchingRV; });
  if (offerRV && doubled && !_storeItemConfigs.empty() && ads && ads->IsRewardedAdReady())
    _reveal = StartRoutine(RevealBothButtonsRoutine());
  else
    _reveal = StartRoutine(RevealClaimButtonRoutine());
}

// The video button comes first and the claim button after a further gap, so the claim waits for
// the sum of both delays. The award can still be claimed without watching.
Routine AwardStoreItemViewModel::RevealBothButtonsRoutine() {
  co_await WaitForSecondsRealtime(cDoubleButtonDelay);
  _doubleRewardsButton->gameObject().SetActive(true);
  co_await WaitForSecondsRealtime(cClaimAfterDoubleDelay);
  _claimButton->gameObject().SetActive(true);
  _reveal.Reset();
}

void AwardStoreItemViewModel::OnRewardedAdClaimPressed() {
  auto* ads = Service<MonetizationService>::Get();
  // Everything is checked before the button is hidden, so a press without the ad service leaves
  // the screen as it was.
  if (!DoubleRewardsShowing() || _claim.IsRunning() || !ads) return;
  _doubleRewardsButton->gameObject().SetActive(false);
  Ref<AwardStoreItemViewModel> self(this);
  ads->ShowRewardedAd("GiftBox", "Double rewards", [self](bool watched) {
    // Not watched: the claim button stays, so the award is still claimed as it stands.
    if (!self || !watched || self->_claim.IsRunning()) return;
    // The video button shows before the claim button, so the reveal may still be waiting; left
    // running, it would bring the claim button back during the presentation.
    self->StopRoutine(self->_reveal);
    self->_claimButton->gameObject().SetActive(false);
    self->_doubleRewardsButton->gameObject().SetActive(false);
    // Must be set before the text is rebuilt and before the claimed callback runs, because the
    // grant inside that callback reads it. With a starting multiplier of 1, a quantity of 5 goes
    // from 5 to 10.
    self->_quantityMultiplier = 2;
    self->ShowItemsText();
    self->_claim = self->StartRoutine(self->ClaimRewardsVisualRoutine(0));
    if (auto claimed = std::move(self->_onClaimedButtonPressed)) claimed();
  });
}

Routine AwardStoreItemViewModel::RevealClaimButtonRoutine() {
  co_await WaitForSecondsRealtime(cClaimButtonDelay);
  _claimButton->gameObject().SetActive(true);
  _reveal.Reset();
}

void AwardStoreItemViewModel::OnClaimPressed() {
  // The claim button is the last step of either reveal, so once it shows there is no reveal left
  // to stop. While `_claim` runs, the video's callback is refused by the same test, so a claim
  // under way is not doubled.
  if (!ClaimButtonShowing() || _claim.IsRunning()) return;
  _claimButton->gameObject().SetActive(false);
  _claim = StartRoutine(ClaimRewardsVisualRoutine(0));
  if (auto claimed = std::move(_onClaimedButtonPressed)) claimed();
}

// The delay is above 0 for an auto-claim alone. The finished callback then carries the grant, so
// it has to run before the screen hides.
Routine AwardStoreItemViewModel::ClaimRewardsVisualRoutine(float delay) {
  if (delay > 0) co_await WaitForSecondsRealtime(delay);
  co_await WaitForSecondsRealtime(cClaimPresentationSeconds);
  if (auto finished = std::move(_onSequenceFinished)) finished();
  _claim.Reset();
  Hide();
}

void AwardStoreItemViewModel::Hide() {
  // Input goes off at once, so no button can be pressed during the fade. The base class's hide
  // waits for the fade to complete, as hiding first would cut it short.
  _canvasGroup->interactable = false;
  Tween::KillTweensOf(_canvasGroup.Get());
  Ref<AwardStoreItemViewModel> self(this);
  UiKit::Fade(*_canvasGroup, 0, cFadeSeconds).OnComplete([self] {
    if (self) self->ViewModel::Hide();
  });
}

// Returns the ids the store knows, in the order given and with repeats kept. Without a store or
// its configuration the result is empty.
std::vector<std::string> AwardStoreItemViewModel::FindStoreItems(const std::vector<std::string>& storeIds) const {
  std::vector<std::string> found;
  const auto* store = Service<StoreService>::Get();
  const StoreConfig* config = store ? store->Config() : nullptr;
  if (!config) return found;
  for (const auto& id : storeIds)
    if (config->GetStoreItemConfigFromID(id)) found.push_back(id);
  return found;
}

// Unknown ids are passed over, and an id given twice is listed twice. When none is found an error
// is logged, no screen is pushed and neither callback is called, so a caller must not wait for one
// in that case.
void AwardStoreItemViewModel::AwardItemsVisualWithViewModel(const std::vector<std::string>& storeIds, bool autoClaim,
                                                            float quantityMultiplier, bool offerRV,
                                                            std::function<void()> onClaimPressed,
                                                            std::function<void()> onSequenceFinished) {
  auto* store = Service<StoreService>::Get();
  const StoreConfig* config = store ? store->Config() : nullptr;
  std::vector<std::shared_ptr<StoreItemConfig>> items;
  if (config)
    for (const auto& id : storeIds)
      if (auto item = config->FindStoreItemConfig(id)) items.push_back(std::move(item));
  if (items.empty()) {
    Log::Error("[AwardStoreItemViewModel] No store items to award");
    return;
  }
  PushScreenToTop<AwardStoreItemViewModel>();
  // The award is granted as it is claimed, once, before the one who opened the screen hears;
  // a watched video has doubled the screen's multiplier by then.
  Ref<StoreService> storeRef(store);
  Ref<AwardStoreItemViewModel> self(this);
  // The items are captured by value, so a later showing that replaces the screen's list does not
  // change what this grant gives. The multiplier is read when the grant runs, not now, and falls
  // back to 1 if the screen is gone; if the store is gone nothing is granted.
  auto grant = [storeRef, self, items] {
    if (auto* s = storeRef.Get()) s->ProcessItems(items, false, self ? self->_quantityMultiplier : 1.0f);
  };
  // The grant comes first, so the caller's callback already sees the items given. That callback
  // may be null.
  std::function<void()> claimed = [grant, onClaimPressed = std::move(onClaimPressed)] {
    grant();
    if (onClaimPressed) onClaimPressed();
  };
  std::function<void()> finished = std::move(onSequenceFinished);
  if (autoClaim)
    finished = [grant, finished] {
      grant();
      if (finished) finished();
    };
  // With auto-claim the press callback is null, which leaves the grant in one of the two callbacks
  // and never in both.
  ShowAwardedItems(items, autoClaim, quantityMultiplier, offerRV, autoClaim ? nullptr : std::move(claimed),
                   std::move(finished));
}

// Presents the first configured item at multiplier 1, with no video and no callbacks. It calls
// ShowAwardedItems directly, past the code that wraps the grant, so claiming gives nothing.
// Returns false when the store lists no items or no screen could be pushed.
bool AwardStoreItemViewModel::OpenWithFirstStoreItem() {
  const auto* store = Service<StoreService>::Get();
  const StoreConfig* config = store ? store->Config() : nullptr;
  if (!config || config->AllStoreItemConfigs.empty()) return false;
  auto* screen = PushScreenToTop<AwardStoreItemViewModel>();
  if (!screen) return false;
  screen->ShowAwardedItems({config->AllStoreItemConfigs.front()}, false, 1, false, nullptr, nullptr);
  return true;
}

}  // namespace Quenzo
