/*
 * Runs one pinata from opening to claim. Awake builds the widgets once. Show then rebuilds the
 * reward list, lays out one hidden box per reward and puts a fresh pinata on the shared
 * PinataEnvironment stage, whose texture fills the picture. Taps on that picture go to the stage
 * as viewport points, and the tap that bursts the pinata launches the flying rewards and the
 * delayed claim button. Claiming walks the boxes one by one, and Hide claims what that walk had
 * not reached. Both routine handles are stopped on Show and on Hide, so nothing timed in one
 * showing acts in the next.
 */
#include "screens/rewards/PinataViewModel.h"

#include <algorithm>
#include <chrono>
#include <random>

#include "economy/CatalogConfigs.h"
#include "economy/EconomyService.h"
#include "economy/PinataManager.h"
#include "economy/PinatasConfig.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvents.h"
#include "foundation/Service.h"
#include "screens/menu/PopupScrim.h"
#include "screens/rewards/PinataEnvironment.h"
#include "screens/rewards/PinataObject.h"
#include "screens/rewards/RewardBox.h"
#include "screens/store/PurchaseButton.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;
using ClientServerShared::TitleDataReward;

namespace {

constexpr Vector2 cPinataImageAt{0, 230}, cPinataImageSize{860, 860};
constexpr float cRewardRowY = -340, cRewardStep = RewardBox::cSize + 20;

// Taps on the pinata's picture go to the screen.
class PinataTouchArea : public Component, public IPointerDownHandler {
 public:
  Ref<PinataViewModel> Screen;
  void OnPointerDown(const PointerEventData& e) override {
    // The screen is held by Ref and checked on each tap, so a tap that comes after the screen is
    // gone does nothing.
    if (auto* screen = Screen.Get()) screen->OnRenderTextureTouch(e.position);
  }
};

// Box `index` of `count` shown, the row centred.
Vector2 RewardBoxPosition(int index, int count) {
  // Subtracting half of count - 1 puts the middle of the row at x 0. With 3 boxes the factors are
  // -1, 0 and 1 steps; with 2 they are -0.5 and 0.5.
  return {(static_cast<float>(index) - static_cast<float>(count - 1) / 2.0f) * cRewardStep, cRewardRowY};
}

}  // namespace

// Builds the whole widget tree once and ends by switching the popup off, so nothing is seen until
// Show. Show relies on the boxes and buttons made here and only resets their state.
void PinataViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* holder = UiKit::Fill(transform(), "PinataHolder");
  _holder = &holder->gameObject();
  UiKit::Label(UiKit::Rect(holder->transform(), "Title", {0.5f, 0.5f}, {0, 720}, {900, 90})->transform(),
               "Smash the pinata!", 60, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _renderTextureRect =
      UiKit::Rect(holder->transform(), "PinataRenderTexture", {0.5f, 0.5f}, cPinataImageAt, cPinataImageSize);
  _renderTextureImage = _renderTextureRect->gameObject().AddComponent<RawImage>();
  // A plain blue fill stands in until SwitchRenderTexture supplies the stage's picture.
  _renderTextureImage->color = Color{0.36f, 0.62f, 0.86f, 1};
  _renderTextureRect->gameObject().AddComponent<PinataTouchArea>()->Screen = this;
  // Pressable as a button too, so a tap is a press like any other.
  _renderTextureRect->gameObject().AddComponent<Button>();
  _hitEffect =
      UiKit::Icon(_renderTextureRect->transform(), "HitEffect", "chest-glow", {0.5f, 0.5f}, {0, 0}, {200, 200});
  // The effect and the hand lie over the picture as its children. Neither may take raycasts, or
  // they would swallow taps meant for the pinata.
  _hitEffect->raycastTarget = false;
  _hitEffect->color = Color{1, 1, 1, 0};
  _handHint =
      UiKit::Icon(_renderTextureRect->transform(), "HandHint", "tutorial-hand", {0.5f, 0.5f}, {160, -160}, {160, 160});
  _handHint->raycastTarget = false;
  _rewardRow = UiKit::Rect(holder->transform(), "RewardRow", {0.5f, 0.5f}, {0, 0}, {0, 0});
  // Makes the full set of boxes up front, all inactive. Show turns on as many as there are rewards
  // and centres them again for that number.
  for (int i = 0; i < cRewardBoxCount; ++i) {
    auto* box = RewardBox::Create(_rewardRow->transform(), "RewardBox-" + std::to_string(i));
    box->GetComponent<RectTransform>()->anchoredPosition = RewardBoxPosition(i, cRewardBoxCount);
    box->gameObject().SetActive(false);
    _rewardBoxes.emplace_back(box);
  }
  // The button handlers capture a Ref instead of a bare pointer, so they can test that the screen
  // still exists.
  Ref<PinataViewModel> self(this);
  _claimButton = UiKit::MakeButton(holder->transform(), "PinataClaimButton", "Claim", {0.5f, 0.5f}, {0, -540},
                                   {420, 120}, Color{0.2f, 0.65f, 0.3f, 1});
  _claimShine = UiKit::Panel(_claimButton->transform(), "Shine", {0.5f, 1}, {0, -12}, {380, 16}, Color{1, 1, 1, 0.5f});
  _claimShine->raycastTarget = false;
  _claimButton->onClick.Subscribe(*this, [self] {
    if (self) self->OnClaimRewards();
  });
  _closeButton = UiKit::MakeButton(holder->transform(), "PinataCloseButton", "Close", {0.5f, 0.5f}, {0, -690},
                                   {300, 100}, Color{0.55f, 0.25f, 0.25f, 1});
  _closeButton->onClick.Subscribe(*this, [self] {
    if (self) self->Hide();
  });
  gameObject().SetActive(false);
}

bool PinataViewModel::HandHintShown() const { return _handHint->gameObject().activeSelf(); }

std::vector<TitleDataReward> PinataViewModel::BuildRewards(const CatalogContainerConfig& container,
                                                           const std::vector<InventoryItem>& rewards,
                                                           std::optional<uint32_t> seed) {
  // The list is built in a fixed order before the shuffle, so the same seed and the same input
  // give the same result on one standard library.
  std::vector<TitleDataReward> list = PinataCurrencyRewards(container);
  for (const auto& item : rewards) list.push_back(GetAsReward(item));
  std::mt19937 shuffle(seed ? *seed
                            : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  const size_t n = list.size();
  // A Fisher-Yates shuffle: slot i swaps with a random slot from i to the end, itself included.
  // The test is written i + 1 < n because n - 1 would wrap round to a huge value for an empty
  // list.
  for (size_t i = 0; i + 1 < n; ++i) {
    std::uniform_int_distribution<size_t> pick(i, n - 1);
    std::swap(list[i], list[pick(shuffle)]);
  }
  return list;
}

// Resets everything the last showing left behind, then fills the boxes and sets up the stage. The
// claim and close buttons both start out of reach: claim comes back after the burst, close once
// claim is pressed.
void PinataViewModel::Show(const CatalogContainerConfig& containerConfig, const std::vector<InventoryItem>& rewards) {
  Popup::Show();
  transform().SetAsLastSibling();
  _handHint->gameObject().SetActive(true);
  PurchaseButton::SetPressable(*_claimButton, false);
  _claimShine->gameObject().SetActive(false);
  _closeButton->gameObject().SetActive(false);
  SoundManager::PlaySound("GenericWhoosh", 1, 0.7f, 0.1f);
  // A routine left from an earlier showing could light the claim button or claim boxes while this
  // pinata is still whole.
  StopRoutine(_claimButtonRoutine);
  StopRoutine(_claimRoutine);
  for (const auto& box : _rewardBoxes)
    if (box) box->gameObject().SetActive(false);
  _titleDataRewards = BuildRewards(containerConfig, rewards, _shuffleSeed);
  if (_titleDataRewards.size() > _rewardBoxes.size())
    Log::Error("[PinataViewModel] The pinata holds more rewards than the screen has boxes; the last are not shown");
  // The row is centred on the boxes really shown, so the smaller of the two counts is used. With 3
  // rewards and 6 boxes, the boxes sit at -1, 0 and 1 steps and the other three stay off.
  const int shown = static_cast<int>(std::min(_titleDataRewards.size(), _rewardBoxes.size()));
  for (size_t i = 0; i < _titleDataRewards.size() && i < _rewardBoxes.size(); ++i) {
    _rewardBoxes[i]->GetComponent<RectTransform>()->anchoredPosition = RewardBoxPosition(static_cast<int>(i), shown);
    _rewardBoxes[i]->gameObject().SetActive(true);
    // Hidden mode keeps the content secret until the flying copy lands and PopReward calls Init
    // again in Detailed mode.
    _rewardBoxes[i]->Init(_titleDataRewards[i], false, RewardBox::Mode::Hidden);
  }
  // The stage is shared and may already exist, so it is created only when there is none, and
  // switched on before the pinata is made.
  PinataEnvironment* stage = PinataEnvironment::Current();
  if (!stage) stage = PinataEnvironment::Create();
  stage->SetActive(true);
  const PinataConfig* pinata = containerConfig.PinataConfig;
  // Declared outside the if so that it is still alive when CreatePinata reads it through the
  // pointer.
  PinataConfig fallback;
  if (!pinata) {
    Log::Error("[PinataViewModel] '" + containerConfig.ItemId + "' names no pinata; the default one is shown");
    pinata = &fallback;
  }
  stage->CreatePinata(*pinata, *pinata, 4);
  stage->NormalPinataActive();
  stage->DropPinataToPosition();
  stage->UseUpgradeCamera(false);
  if (auto texture = stage->TargetTexture()) SwitchRenderTexture(texture);
  // Each showing starts its claim sounds at normal pitch again, since ClaimRoutine raises it box
  // by box.
  _pitch = 1;
}

// A null texture leaves the current picture as it is. White replaces the blue fill from Awake so
// the picture isn't tinted.
void PinataViewModel::SwitchRenderTexture(const std::shared_ptr<Texture>& texture) {
  if (!texture) return;
  _renderTextureImage->texture = texture;
  _renderTextureImage->color = Color::white;
}

// The inverse of the mapping in OnRenderTextureTouch: a viewport point from 0 to 1 is scaled into
// the picture's screen rectangle. With the left edge at 100, a width of 400 and v.x 0.25, the
// result is x 200. Without a stage it gives the middle of the picture.
Vector2 PinataViewModel::PinataScreenPoint() const {
  const PinataEnvironment* stage = PinataEnvironment::Current();
  const Vector2 v = stage ? stage->ActivePinataViewportPoint() : Vector2{0.5f, 0.5f};
  const Rect r = _renderTextureRect->screenRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height};
}

// Exploded is tested before and after the hit, so only the one tap that bursts the pinata gets
// past both tests. Later taps leave at the first one, and the rewards can't fly twice.
void PinataViewModel::OnRenderTextureTouch(Vector2 screenPoint) {
  PinataEnvironment* stage = PinataEnvironment::Current();
  PinataObject* pinata = stage ? stage->ActivePinata() : nullptr;
  if (!pinata || pinata->Exploded()) return;
  // The hint goes at the first tap on a whole pinata, even one that misses.
  _handHint->gameObject().SetActive(false);
  const Rect r = _renderTextureRect->screenRect();
  // Guards the divisions below against a rectangle that has no size.
  if (r.width <= 0 || r.height <= 0) return;
  const Vector2 tapPos{(screenPoint.x - r.x) / r.width, (screenPoint.y - r.y) / r.height};
  if (stage->HitPinata(tapPos)) {
    auto* effect = _hitEffect->GetComponent<RectTransform>();
    // The effect is placed in the picture's own layout units from its centre, not in screen
    // pixels. A tap at 0.75 across gives 0.25 * 860 = 215 to the right.
    effect->anchoredPosition = {(tapPos.x - 0.5f) * cPinataImageSize.x, (tapPos.y - 0.5f) * cPinataImageSize.y};
    _hitEffect->color = Color{1, 1, 1, 0.9f};
    UiKit::FadeImage(*_hitEffect, 0, 0.25f);
  }
  if (!pinata->Exploded()) return;
  for (size_t i = 0; i < _titleDataRewards.size() && i < _rewardBoxes.size(); ++i) PopReward(static_cast<int>(i));
  StopRoutine(_claimButtonRoutine);
  _claimButtonRoutine = StartRoutine(ClaimButtonRoutine());
}

// Sends a temporary copy of the reward from the pinata to its box in two tweens: a short scatter,
// then an arc to the row. The index must be valid in both the reward list and the boxes, which the
// caller's loop ensures. The real box stays in place and is revealed when the copy lands.
void PinataViewModel::PopReward(int index) {
  auto* flying = RewardBox::Create(_rewardRow->transform(), "FlyingRewardBox");
  flying->Init(_titleDataRewards[index], false, RewardBox::Mode::Detailed);
  auto* rt = flying->GetComponent<RectTransform>();
  const Vector2 start = cPinataImageAt;
  rt->anchoredPosition = start;
  // The scatter reaches at most 0.6 * 300 = 180 units from the start; the depth of the random
  // point is dropped.
  const Vector3 scatter = Random::insideUnitSphere() * 0.6f * 300;
  const Vector2 spread{start.x + scatter.x, start.y + scatter.y};
  const Vector2 target = _rewardBoxes[index]->GetComponent<RectTransform>()->anchoredPosition;
  Ref<RewardBox> flyingRef(flying), box(_rewardBoxes[index].Get());
  Ref<RectTransform> flyingRt(rt);
  // The callbacks run later, so they take their own copy of the reward and don't read the list,
  // which another Show replaces.
  const TitleDataReward reward = _titleDataRewards[index];
  Tween::Vector({start.x, start.y, 0}, {spread.x, spread.y, 0}, 0.4f,
                [flyingRt](Vector3 at) {
                  if (flyingRt) flyingRt->anchoredPosition = {at.x, at.y};
                })
      .SetEase(Ease::OutQuad)
      .SetTarget(rt)
      .OnComplete([flyingRef, flyingRt, box, reward, spread, target, index] {
        if (!flyingRt) return;
        Tween::Float(0, 1, 0.5f,
                     [flyingRt, spread, target](float t) {
                       if (!flyingRt) return;
                       // The sine adds nothing at either end and 120 units at t = 0.5, so the path
                       // bows upward yet ends exactly on the box.
                       const float arc = std::sin(t * Mathf::PI) * 120;
                       flyingRt->anchoredPosition = {spread.x + (target.x - spread.x) * t,
                                                     spread.y + (target.y - spread.y) * t + arc};
                     })
            .SetEase(Ease::InExpo)
            .SetDelay(static_cast<float>(index) * 0.1f)
            .SetTarget(flyingRt.Get())
            .OnComplete([flyingRef, box, reward] {
              if (box) {
                box->Init(reward, false, RewardBox::Mode::Detailed);
                box->PlayAppearVFX();
              }
              SoundManager::PlaySound("GenericWhoosh", 1, Random::Range(1.0f, 1.3f));
              if (flyingRef) Destroy(&flyingRef->gameObject());
            });
      });
}

// Waits for the flights to land before claiming is allowed, because Claim is meant for boxes
// already revealed.
Routine PinataViewModel::ClaimButtonRoutine() {
  co_await WaitForSeconds(cClaimButtonDelay);
  PurchaseButton::SetPressable(*_claimButton, true);
  _claimShine->gameObject().SetActive(true);
}

void PinataViewModel::OnClaimRewards() {
  // SetPressable below turns the button off again, so a second press stops here and the claim
  // can't restart.
  if (!_claimButton->interactable) return;
  StopRoutine(_claimRoutine);
  _claimRoutine = StartRoutine(ClaimRoutine());
  SoundManager::PlaySound("ClaimButton");
  // Closing becomes possible as soon as claiming starts, not when it ends, so Hide has to cope
  // with a half-finished ClaimRoutine.
  _closeButton->gameObject().SetActive(true);
  PurchaseButton::SetPressable(*_claimButton, false);
  _claimShine->gameObject().SetActive(false);
}

Routine PinataViewModel::ClaimRoutine() {
  // The loop stays alive across the co_await, which works because _rewardBoxes is filled in Awake
  // and not resized afterwards.
  for (const auto& box : _rewardBoxes) {
    if (!box || !box->gameObject().activeSelf() || box->Claimed()) continue;
    box->Claim();
    SoundManager::PlaySound("RewardBoxVFX", 1, _pitch);
    // The step is added, not multiplied: the boxes sound at 1, 1.0594, 1.1188 and so on.
    _pitch += cPitchSemitoneIncrease;
    co_await WaitForSeconds(0.1f);
  }
}

// Stops the routines first, then claims the remaining revealed boxes at once, without the pauses.
// Claimed() keeps a box that ClaimRoutine already took from counting twice, and boxes still in
// Hidden mode are passed over.
void PinataViewModel::Hide(PopupLevel) {
  StopRoutine(_claimButtonRoutine);
  StopRoutine(_claimRoutine);
  // A box not claimed yet still shows its counter: what the pinata held is the player's.
  for (const auto& box : _rewardBoxes)
    if (box && box->gameObject().activeSelf() && !box->Claimed() && box->CurrentMode() != RewardBox::Mode::Hidden)
      box->Claim();
  Popup::Hide();
  if (auto* stage = PinataEnvironment::Current()) stage->Hide();
}

}  // namespace Quenzo
