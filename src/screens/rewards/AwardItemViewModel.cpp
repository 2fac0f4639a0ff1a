#include "screens/rewards/AwardItemViewModel.h"

#include <utility>

#include "analytics/MonetizationService.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/rewards/ItemDisplay.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr float cRowWidth = 780, cGap = 16;
}

void AwardItemViewModel::Awake() {
  if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>()->Stretch();
  _canvasGroup = UiKit::Group(gameObject());
  UiKit::Panel(transform(), "Scrim", {0.5f, 0.5f}, {0, 0}, {1080, 1920}, Color{0, 0, 0, 0.7f});
  Image* panel = UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {860, 900}, Color{0.13f, 0.15f, 0.26f, 1});
  Transform& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -80}, {800, 90})->transform(), "REWARD", 64,
               TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _singleItemDisplay = ItemDisplay::Create(p, "SingleItemDisplay");
  _singleItemDisplay->RectTransform()->anchoredPosition = {0, 60};
  _itemRow = UiKit::Rect(p, "ItemRow", {0.5f, 0.5f}, {0, 60}, {cRowWidth, ItemDisplay::cSize});
  Ref<AwardItemViewModel> self(this);
  _claimButton = UiKit::MakeButton(p, "AwardItemClaimButton", "CLAIM", {0.5f, 0}, {0, 120}, {480, 130},
                                   Color{0.2f, 0.65f, 0.3f, 1});
  _claimButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnClaimPressed();
  });
  _doubleRewardsButton = UiKit::MakeButton(p, "AwardItemDoubleRewardsButton", "DOUBLE x2", {0.5f, 0}, {0, 270},
                                           {480, 110}, Color{0.85f, 0.5f, 0.1f, 1});
  _doubleRewardsButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnRewardedAdClaimPressed();
  });
  _closeButton =
      UiKit::MakeButton(p, "AwardItemCloseButton", "X", {1, 1}, {-60, -60}, {80, 80}, Color{0.55f, 0.25f, 0.25f, 1});
  _closeButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnClosePressed();
  });
  for (Button* b : {_claimButton.Get(), _doubleRewardsButton.Get(), _closeButton.Get()})
    b->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

bool AwardItemViewModel::ClaimButtonShowing() const { return _claimButton->gameObject().activeSelf(); }
bool AwardItemViewModel::DoubleRewardsButtonShowing() const { return _doubleRewardsButton->gameObject().activeSelf(); }
bool AwardItemViewModel::CloseButtonShowing() const { return _closeButton->gameObject().activeSelf(); }
bool AwardItemViewModel::RowShown() const { return _itemRow->gameObject().activeSelf(); }

void AwardItemViewModel::InitRow(const std::vector<ResourceQuantityData>& entries) {
  for (const auto& display : _rowDisplays)
    if (display) Destroy(&display->gameObject());
  _rowDisplays.clear();
  const float count = static_cast<float>(entries.size());
  const float natural = count * ItemDisplay::cSize + std::max(0.0f, count - 1) * cGap;
  const float scale = natural > cRowWidth ? cRowWidth / natural : 1;
  float x = (-natural / 2 + ItemDisplay::cSize / 2) * scale;
  for (const auto& entry : entries) {
    auto* display = ItemDisplay::Create(_itemRow->transform(), "ItemDisplay");
    display->Init(entry);
    display->RectTransform()->anchoredPosition = {x, 0};
    UiKit::SetScale(display->transform(), scale);
    x += (ItemDisplay::cSize + cGap) * scale;
    _rowDisplays.emplace_back(display);
  }
}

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
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 0;
  _canvasGroup->interactable = true;
  UiKit::Fade(*_canvasGroup, 1, cFadeSeconds);
  _resourceQuantityData = resourceQuantityDatas;
  _autoClaimRewards = autoClaimRewards;
  _onClaimedButtonPressed = std::move(onClaimPressed);
  _onSequenceFinished = std::move(onSequenceFinished);
  _closeButton->gameObject().SetActive(false);
  const bool single = _resourceQuantityData.size() == 1;
  _singleItemDisplay->gameObject().SetActive(single);
  _itemRow->gameObject().SetActive(!single);
  if (single)
    _singleItemDisplay->Init(_resourceQuantityData.front());
  else
    InitRow(_resourceQuantityData);
  _claimButton->gameObject().SetActive(false);
  _doubleRewardsButton->gameObject().SetActive(false);
  StopRoutine(_reveal);
  StopRoutine(_claim);
  if (_autoClaimRewards) {
    _claim = StartRoutine(ClaimRewardsVisualRoutine(cAutoClaimDelay));
    return;
  }
  auto* ads = Service<MonetizationService>::Get();
  _reveal = StartRoutine(RevealClaimButtonRoutine(offerRV && ads && ads->IsRewardedAdReady()));
}

Routine AwardItemViewModel::RevealClaimButtonRoutine(bool offerVideo) {
  if (offerVideo) {
    co_await NextFrame();
    _doubleRewardsButton->gameObject().SetActive(true);
  } else {
    co_await WaitForSecondsRealtime(cClaimButtonDelay);
  }
  _claimButton->gameObject().SetActive(true);
  UiKit::SetScale(_claimButton->transform(), 0.8f);
  Tween::Scale(_claimButton->transform(), 1.0f, 1.0f).SetEase(Ease::OutElastic).SetUpdate(true);
  _reveal.Reset();
}

void AwardItemViewModel::OnClaimPressed() {
  if (!ClaimButtonShowing() || _claim.IsRunning()) return;
  _claimButton->gameObject().SetActive(false);
  _doubleRewardsButton->gameObject().SetActive(false);
  _claim = StartRoutine(ClaimRewardsVisualRoutine(0));
  if (auto claimed = std::move(_onClaimedButtonPressed)) claimed();
}

void AwardItemViewModel::OnRewardedAdClaimPressed() {
  if (!DoubleRewardsButtonShowing() || _claim.IsRunning()) return;
  _doubleRewardsButton->gameObject().SetActive(false);
  auto* ads = Service<MonetizationService>::Get();
  if (!ads) return;
  Ref<AwardItemViewModel> self(this);
  ads->ShowRewardedAd("GiftBox", "Double rewards", [self](bool watched) {
    // A video closed early doubles nothing: the claim button is still the way on.
    if (!watched || !self || self->_claim.IsRunning()) return;
    self->_claimButton->gameObject().SetActive(false);
    std::vector<ResourceQuantityData> doubled;
    for (const auto& entry : self->_resourceQuantityData) doubled.push_back({entry.ResourceConfig, entry.Quantity * 2});
    self->InitRow(doubled);
    if (auto claimed = std::move(self->_onClaimedButtonPressed)) claimed();
    self->_claim = self->StartRoutine(self->ClaimRewardsVisualRoutine(0));
  });
}

Routine AwardItemViewModel::ClaimRewardsVisualRoutine(float delay) {
  if (delay > 0) co_await WaitForSecondsRealtime(delay);
  if (_itemRow->gameObject().activeInHierarchy()) {
    for (const auto& display : _rowDisplays) {
      if (!display) continue;
      display->PlayClaimAnimation(false);
      co_await WaitForSecondsRealtime(0.15f);
    }
  } else if (_singleItemDisplay->gameObject().activeInHierarchy()) {
    _singleItemDisplay->PlayClaimAnimation(false);
  }
  co_await WaitForSecondsRealtime(cClaimPresentationSeconds);
  _closeButton->gameObject().SetActive(true);
  if (auto finished = std::move(_onSequenceFinished)) finished();
  _claim.Reset();
  Hide();
}

void AwardItemViewModel::Hide() {
  _canvasGroup->interactable = false;
  Tween::KillTweensOf(_canvasGroup.Get());
  _canvasGroup->alpha = 1;
  Ref<AwardItemViewModel> self(this);
  UiKit::Fade(*_canvasGroup, 0, cFadeSeconds).OnComplete([self] {
    if (self) self->ViewModel::Hide();
  });
}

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
