/*
 * Builds the reward panel and fills it with one display or a row, leaving the timing of buttons,
 * claim and fades to AwardScreenBase. ShowAwardedItems prepares a showing and hands over through
 * RunEnding; the base then calls back into the overrides here to reveal the button and play the
 * claims. Awake must have run first, since it creates every widget the other methods use.
 */
#include "screens/rewards/AwardItemViewModel.h"

#include <utility>

#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/itemselection/ItemRow.h"
#include "screens/rewards/ItemDisplay.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr float cRowWidth = 780;
}

void AwardItemViewModel::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  UiKit::Panel(transform(), "Scrim", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.7f});
  Image* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {860, 900}, Color{0.13f, 0.15f, 0.26f, 1});
  Transform& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -80}, {800, 90})->transform(), "REWARD", 64,
               TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _singleItemDisplay = ItemDisplay::Create(p, "SingleItemDisplay");
  _singleItemDisplay->RectTransform()->anchoredPosition = {0, 60};
  // The row takes the same centre as the single display, so the two must not be active together;
  // ShowAwardedItems switches one on and the other off.
  _itemRow = ItemRow::Create(p, "ItemRow", {0.5f, 0.5f}, {0, 60}, {cRowWidth, ItemDisplay::cSize});
  BuildAwardControls(p, "AwardItemClaimButton", "AwardItemDoubleRewardsButton");
  Ref<AwardItemViewModel> self(this);
  _closeButton =
      UiKit::MakeButton(p, "AwardItemCloseButton", "X", {1, 1}, {-60, -60}, {80, 80}, Color{0.55f, 0.25f, 0.25f, 1});
  _closeButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnClosePressed();
  });
  _closeButton->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

bool AwardItemViewModel::CloseButtonShowing() const { return _closeButton->gameObject().activeSelf(); }
const std::vector<Ref<ItemDisplay>>& AwardItemViewModel::RowDisplays() const { return _itemRow->ItemDisplays(); }
bool AwardItemViewModel::RowShown() const { return _itemRow->gameObject().activeSelf(); }

void AwardItemViewModel::InitRow(const std::vector<ResourceQuantityData>& entries) { _itemRow->Init(entries); }

void AwardItemViewModel::ShowAwardedItems(const std::vector<ResourceQuantityData>& resourceQuantityDatas,
                                          bool autoClaimRewards, bool offerRV, std::function<void()> onClaimPressed,
                                          std::function<void()> onSequenceFinished) {
  ViewModel::Show();
  if (resourceQuantityDatas.empty()) {
    Log::Error("resourceQuantityDatas is null or empty in ShowAwardedItems");
    return;
  }
  _initialised = true;
  transform().SetAsLastSibling();
  // Resets the previous showing before the new contents go in, so its pending reveal or claim
  // cannot act on them.
  BeginShowing(autoClaimRewards, std::move(onClaimPressed), std::move(onSequenceFinished));
  _resourceQuantityData = resourceQuantityDatas;
  _closeButton->gameObject().SetActive(false);
  const bool single = _resourceQuantityData.size() == 1;
  // This choice also steers the claim later: PlayClaims animates whichever of the two is active.
  // One entry uses the single display, two or more use the row.
  _singleItemDisplay->gameObject().SetActive(single);
  _itemRow->gameObject().SetActive(!single);
  if (single)
    _singleItemDisplay->Init(_resourceQuantityData.front());
  else
    InitRow(_resourceQuantityData);
  RunEnding(offerRV);
}

// The base activates the button first; it then springs from 0.8 of its size to full size.
void AwardItemViewModel::RevealClaimButton() {
  AwardScreenBase::RevealClaimButton();
  UiKit::SetScale(_claimButton->transform(), 0.8f);
  Tween::Scale(_claimButton->transform(), 1.0f, 1.0f).SetEase(Ease::OutElastic).SetUpdate(true);
}

void AwardItemViewModel::ShowDoubled() {
  std::vector<ResourceQuantityData> doubled;
  for (const auto& entry : _resourceQuantityData) doubled.push_back({entry.ResourceConfig, entry.Quantity * 2});
  InitRow(doubled);
}

// The row's routine is awaited, so its claims end before the base starts its closing pause. The
// single display's animation is merely started, and plays during that pause.
Routine AwardItemViewModel::PlayClaims() {
  if (_itemRow->gameObject().activeInHierarchy()) {
    co_await _itemRow->ClaimRewardsVisualRoutine(false);
  } else if (_singleItemDisplay->gameObject().activeInHierarchy()) {
    _singleItemDisplay->PlayClaimAnimation(false);
  }
}

// Appears just before the finished callback and the fade-out; the next ShowAwardedItems hides it
// again.
void AwardItemViewModel::BeforeSequenceFinished() { _closeButton->gameObject().SetActive(true); }

// Needs the rune resource and returns false without it, or when no screen could be pushed. The gem
// is optional: with it the row shows 120 and 5, without it the single display shows 120. No
// callbacks are passed, so a claim here is presentation alone.
bool AwardItemViewModel::OpenForShowing() {
  auto* finder = ConfigFinder::Instance();
  auto* spawnables = finder ? finder->AllSpawnablesConfig() : nullptr;
  if (!spawnables || !spawnables->RuneResourceConfig) return false;
  auto* screen = PushScreenToTop<AwardItemViewModel>();
  if (!screen) return false;
  std::vector<ResourceQuantityData> shown{{spawnables->RuneResourceConfig, 120}};
  if (spawnables->GemResourceConfig) shown.push_back({spawnables->GemResourceConfig, 5});
  screen->ShowAwardedItems(shown, false, false, nullptr, nullptr);
  return true;
}

}  // namespace Quenzo
