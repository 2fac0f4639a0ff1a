/*
 * Builds and runs one square of the daily path, from plain to claimable to claimed. Create makes
 * the widgets once; Init then fills them for a showing and leaves the tile closed to claims. When
 * the streak count-up reaches the tile, SetLockState picks Unlock or Lock from the reward's
 * Claimed flag. A tap goes through OnClick, which claims an open day and otherwise wiggles the
 * view model's hourglass. The reward object is shared with the view model, so a Claimed mark made
 * on either side is seen by both.
 */
#include "screens/rewards/DailyRewardTile.h"

#include "data/NetworkService.h"
#include "data/ReadOnlyPlayerData.h"
#include "data/TitleData.h"
#include "economy/DailyRewardsService.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/rewards/DailyRewardsViewModel.h"
#include "shell/presentation/SoundController.h"
#include "shell/ui/Localization.h"
#include "shell/ui/UIService.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
const Color cCompletePathColour{1, 0.8f, 0.25f, 1};
const Color cDefaultPathColour{0.35f, 0.37f, 0.5f, 1};

// Currencies use fixed sprites and an item takes its catalogue id, so an id of "chest" gives
// "icon-chest". A null reward, or a currency other than HC and SC, gives an empty name.
std::string IconForReward(const ClientServerShared::TitleDataReward* reward) {
  if (!reward) return "";
  if (reward->IsCurrency)
    return reward->CurrencyType == CurrencyType::HC   ? "icon-gem"
           : reward->CurrencyType == CurrencyType::SC ? "icon-rune"
                                                      : "";
  return "icon-" + reward->CatalogItemID.value_or("");
}
}  // namespace

DailyRewardTile* DailyRewardTile::Create(Transform& parent, const std::string& name) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 0.5f}, {0, 0}, {cSize, cSize});
  auto* tile = rt->gameObject().AddComponent<DailyRewardTile>();
  tile->Build();
  return tile;
}

void DailyRewardTile::Build() {
  _nextRewardPath = UiKit::Panel(transform(), "NextRewardPath", {1, 0.5f}, {20, 0}, {40, 16}, cDefaultPathColour);
  gameObject().AddComponent<Image>()->color = Color{0.22f, 0.24f, 0.35f, 1};
  // The click handler tests this Ref before use, so a click after the tile is gone does nothing.
  Ref<DailyRewardTile> self(this);
  gameObject().AddComponent<Button>()->onClick.Subscribe(*this, [self] {
    if (self) self->OnClick();
  });
  _claimableBackgroundImage = UiKit::Panel(transform(), "Claimable", {0.5f, 0.5f}, {0, 0}, {cSize - 10, cSize - 10},
                                           Color{0.25f, 0.6f, 0.35f, 1});
  _rewardImage = UiKit::Icon(transform(), "RewardImage", "", {0.5f, 0.5f}, {0, 18}, {100, 100});
  _rewardValueText =
      UiKit::Label(UiKit::Rect(transform(), "Value", {0.5f, 0}, {0, 34}, {cSize, 40})->transform(), "", 30);
  auto* claimed = UiKit::Panel(transform(), "Claimed", {0.5f, 0.5f}, {0, 0}, {cSize - 10, cSize - 10},
                               Color{0.12f, 0.12f, 0.16f, 0.8f});
  _rewardClaimedGroup = claimed->gameObject().AddComponent<CanvasGroup>();
  _rewardClaimedGroup->alpha = 0;
  _claimRewardText = UiKit::Label(UiKit::Rect(transform(), "ClaimText", {0.5f, 1}, {0, -22}, {cSize, 40})->transform(),
                                  "", 28, TextAnchor::MiddleCenter, Color{1, 0.9f, 0.4f, 1});
  // Runs last so that it covers the graphics built above, inactive ones included. Only the graphic
  // beside the Button stays a raycast target, so the icon, labels and overlays can't take the tap
  // from it.
  for (auto* graphic : gameObject().GetComponentsInChildren<Graphic>(true))
    if (graphic->gameObject().GetComponent<Button>() == nullptr) graphic->raycastTarget = false;
}

// `day` is the zero-based index that ClaimRewardForDay later receives. The resets undo what Unlock
// and FadeToClaimed left from an earlier showing; without them a claimed tile would keep its icon
// faded out.
void DailyRewardTile::Init(DailyRewardsViewModel* viewModel,
                           const std::shared_ptr<ClientServerShared::PlayerDataDailyReward>& reward, int day) {
  _rewardsViewmodel = viewModel;
  _reward = reward;
  _day = day;
  _canClaimReward = false;
  _claimRewardText->gameObject().SetActive(false);
  _claimableBackgroundImage->gameObject().SetActive(false);
  _rewardClaimedGroup->alpha = 0;
  _rewardImage->color.a = 1;
  const auto* data = reward ? reward->Reward.get() : nullptr;
  _rewardImage->spriteName = IconForReward(data);
  // Items show no number; a currency reward of 50 shows "50".
  _rewardValueText->text = data && data->IsCurrency ? std::to_string(data->Amount) : "";
}

// A day the count-up hasn't reached and a day already claimed both end in the hourglass wiggle.
void DailyRewardTile::OnClick() {
  if (_canClaimReward)
    ClaimReward();
  else if (_rewardsViewmodel)
    _rewardsViewmodel->WiggleHourGlass();
}

void DailyRewardTile::SetLockState() {
  if (_reward && _reward->Claimed)
    Lock();
  else
    Unlock();
}

void DailyRewardTile::Unlock() {
  _claimableBackgroundImage->gameObject().SetActive(true);
  _claimRewardText->gameObject().SetActive(true);
  _claimRewardText->text = Tr("claim");
  Tween::PunchScale(transform(), {0.1f, 0.1f, 0}, 0.4f, 1, 0.1f).SetId("rewardtile");
  _canClaimReward = true;
}

void DailyRewardTile::FadeToClaimed(const std::string& text) {
  _claimableBackgroundImage->gameObject().SetActive(false);
  _claimRewardText->gameObject().SetActive(true);
  _claimRewardText->text = text;
  UiKit::Fade(*_rewardClaimedGroup, 1, 0.1f);
  UiKit::FadeImage(*_rewardImage, 0, 0.1f);
}

void DailyRewardTile::Lock() {
  _canClaimReward = false;
  Tween::PunchScale(transform(), {0.1f, 0.1f, 0}, 0.4f, 1, 0.1f);
  FadeToClaimed(Tr("claimed"));
}

void DailyRewardTile::ClaimReward() {
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString("RewardClaimed");
  auto* network = Service<NetworkService>::Get();
  // Offline, the tile returns with _canClaimReward still true, so the player can tap again once
  // connected.
  if (!network || !network->HasConnectivity()) {
    if (auto* ui = Service<UIService>::Get()) ui->ShowFeedbackNotification(Tr("offline"));
    return;
  }
  Tween::KillById("rewardtile");
  // A punch killed halfway leaves the tile off its size, so the scale goes back to 1 before the
  // next punch starts.
  UiKit::SetScale(transform(), 1);
  Tween::PunchScale(transform(), {0.1f, 0.1f, 0}, 0.4f, 1, 0.1f);
  FadeToClaimed(Tr("claimed"));
  const auto* data = _reward ? _reward->Reward.get() : nullptr;
  // The view model claims a currency day only while Claimed is still false, so the flag must not
  // be set here first. Other rewards go straight to the service and are marked afterwards.
  if (data && data->IsCurrency) {
    if (_rewardsViewmodel) _rewardsViewmodel->RewardClaimed(*_reward, transform().position());
  } else if (auto* service = Service<DailyRewardsService>::Get()) {
    service->ClaimRewardForDay(_day);
    if (_reward) _reward->Claimed = true;
  }
  _canClaimReward = false;
}

void DailyRewardTile::GoToNextRewardPath() {
  _nextRewardPath->color = cCompletePathColour;
  _pathComplete = true;
}
// Called from the view model's Hide, so the next count-up starts over an uncoloured path.
void DailyRewardTile::ResetRewardPath() {
  _nextRewardPath->color = cDefaultPathColour;
  _pathComplete = false;
}
bool DailyRewardTile::ClaimTextShown() const { return _claimRewardText->gameObject().activeSelf(); }
bool DailyRewardTile::PathComplete() const { return _pathComplete; }

}  // namespace Quenzo
