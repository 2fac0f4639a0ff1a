/*
 * Shows one entry of the level reward track and plays its claim. Init and InitCheckpoint both end
 * in Setup, which stores the quest, number and claimable state, rebuilds the reward tiles and
 * picks the look; it can run again on the same box when the track moves. Claim hands that stored
 * state to LevelRewardTrack first and starts ClaimRoutine if that succeeds, so the animation
 * follows a finished claim. Scale tweens work on the box itself, while Update pulses the inner
 * wave container, so the two don't overwrite each other.
 */
#include "screens/rewards/LevelRewardBox.h"

#include <fmt/format.h>

#include <cmath>

#include "config/QuestConfig.h"
#include "economy/LevelRewardTrack.h"
#include "economy/StoreConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "screens/store/StoreUIItem.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {
constexpr float cTileSize = 170;
}

LevelRewardBox* LevelRewardBox::Create(Transform& parent, const std::string& name) {
  auto* rt = UiKit::Rect(parent, name, {0.5f, 1}, {0, 0}, {cWidth, cHeight});
  auto* box = rt->gameObject().AddComponent<LevelRewardBox>();
  box->Build();
  return box;
}

void LevelRewardBox::Build() {
  _canvasGroup = gameObject().AddComponent<CanvasGroup>();
  _waveContainer = UiKit::Fill(transform(), "Wave");
  auto& wave = _waveContainer->transform();
  // Sixteen units larger than the backgrounds drawn over it, so it shows as a rim 8 wide on each
  // side.
  _glowContainer =
      &UiKit::Panel(wave, "Glow", {0.5f, 0.5f}, {0, 0}, {cWidth + 16, cHeight + 16}, Color{1, 0.85f, 0.3f, 0.6f})
           ->gameObject();
  _claimNowBG = UiKit::Panel(wave, "ClaimNowBG", {0.5f, 0.5f}, {0, 0}, {cWidth, cHeight}, Color{0.2f, 0.5f, 0.3f, 1});
  _normalBG = UiKit::Panel(wave, "NormalBG", {0.5f, 0.5f}, {0, 0}, {cWidth, cHeight}, Color{0.22f, 0.3f, 0.45f, 1});
  _lockedBG = UiKit::Panel(wave, "LockedBG", {0.5f, 0.5f}, {0, 0}, {cWidth, cHeight}, Color{0.2f, 0.2f, 0.25f, 1});
  _headerText = UiKit::Label(UiKit::Rect(wave, "Header", {0.5f, 1}, {60, -36}, {800, 56})->transform(), "", 34);
  auto* badge = UiKit::Panel(wave, "QuestBadge", {0, 0.5f}, {80, 0}, {120, 200}, Color{0.12f, 0.13f, 0.2f, 1});
  _questNumberText =
      UiKit::Label(UiKit::Rect(badge->transform(), "Quest", {0.5f, 1}, {0, -50}, {110, 80})->transform(), "", 56);
  _questLevelText = UiKit::Label(UiKit::Rect(badge->transform(), "Level", {0.5f, 0}, {0, 40}, {110, 60})->transform(),
                                 "", 40, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _rewardRow = UiKit::Rect(wave, "RewardRow", {0.5f, 0.5f}, {80, -24}, {760, cTileSize});
  _claimableContainer = &UiKit::Rect(wave, "Claimable", {1, 1}, {-90, -36}, {160, 50})->gameObject();
  UiKit::Label(_claimableContainer->transform(), "Claim!", 34, TextAnchor::MiddleCenter, Color{1, 0.9f, 0.4f, 1});
  _lockedContainer = &UiKit::Rect(wave, "Locked", {1, 1}, {-90, -36}, {160, 50})->gameObject();
  UiKit::Label(_lockedContainer->transform(), "Locked", 32, TextAnchor::MiddleCenter, Color{0.7f, 0.7f, 0.75f, 1});
}

void LevelRewardBox::Init(const QuestConfig* questConfig, int levelNumber, bool claimable, bool topRewardBox,
                          bool fromAutoClaim, int order) {
  Setup(questConfig, levelNumber, claimable, topRewardBox, fromAutoClaim, order, false);
}

void LevelRewardBox::InitCheckpoint(const QuestConfig* questConfig, int checkPointNumber, bool claimable,
                                    bool topRewardBox, bool fromAutoClaim, int order) {
  Setup(questConfig, checkPointNumber, claimable, topRewardBox, fromAutoClaim, order, true);
}

// A null quest empties the box: it hides, and Quest() returns null, which the owner checks before
// claiming or moving it. Otherwise the state and look are set anew, as a box is reused for another
// entry when the track shifts.
void LevelRewardBox::Setup(const QuestConfig* quest, int number, bool claimable, bool top, bool fromAutoClaim,
                           int order, bool checkpointMode) {
  if (!quest) {
    _quest = nullptr;
    _claimable = false;
    gameObject().SetActive(false);
    return;
  }
  gameObject().SetActive(true);
  _quest = quest;
  _number = number;
  _claimable = claimable;
  _topRewardBox = top;
  _checkpointMode = checkpointMode;
  _canvasGroup->alpha = 1;
  _glowContainer->SetActive(claimable);
  _claimableContainer->SetActive(claimable);
  _lockedContainer->SetActive(!claimable);
  _headerText->text = checkpointMode
                          ? fmt::format("Unlocked at Quest {0}, Checkpoint {1}", quest->QuestNumber(), number)
                          : fmt::format("Unlocked at Quest {0}, Level {1}", quest->QuestNumber(), number);
  _questNumberText->text = std::to_string(quest->QuestNumber());
  _questLevelText->text = std::to_string(number);
  _rewards = checkpointMode ? LevelRewardTrack::CheckpointRewards(*quest, number)
                            : LevelRewardTrack::LevelRewards(*quest, number);
  for (const auto& tile : _tiles)
    if (tile) Destroy(&tile->gameObject());
  _tiles.clear();
  // Centres the row: three rewards start at -(3 - 1) * 184 / 2 = -184 and go on at 0 and 184; a
  // single one sits at 0. The cast to float comes before the subtraction, so an empty list doesn't
  // wrap around.
  float x = -(static_cast<float>(_rewards.size()) - 1) * (cTileSize + 14) / 2;
  for (const auto& reward : _rewards) {
    auto* tile =
        StoreUIItem::Create(_rewardRow->transform(), StoreUIItem::Look::Small, "RewardTile", {cTileSize, cTileSize});
    tile->Init(reward, true, 1);
    tile->RectTransform()->anchoredPosition = {x, 0};
    tile->StoreItemButton()->interactable = false;
    x += cTileSize + 14;
    _tiles.emplace_back(tile);
  }
  // Exactly one background stays on: claim-now for a claimable top box, normal for a claimable
  // lower one, locked for the rest.
  _claimNowBG->gameObject().SetActive(top && claimable);
  _normalBG->gameObject().SetActive(!top && claimable);
  _lockedBG->gameObject().SetActive(!claimable);
  // A scale tween left from the last setup would fight the scale set below.
  Tween::KillTweensOf(&transform());
  if (top) {
    UiKit::SetScale(transform(), 0.89f);
    if (claimable) Tween::Scale(transform(), 1.0f, fromAutoClaim ? 0.2f : 0.6f).SetEase(Ease::OutQuad);
  } else if (_firstInit) {
    UiKit::SetScale(transform(), 0.89f);
  } else {
    // A lower box grows in from half size the first time, and its order staggers the duration: 0.3
    // seconds for box 1, 0.6 for box 2, with a floor of 0.05. Later setups skip this until Reset.
    UiKit::SetScale(transform(), 0.5f);
    Tween::Scale(transform(), 0.89f, fromAutoClaim ? 0.2f : std::max(0.05f, 0.3f * static_cast<float>(order)))
        .SetEase(Ease::OutQuad);
    _firstInit = true;
  }
}

bool LevelRewardBox::ClaimNowBackgroundShown() const { return _claimNowBG->gameObject().activeSelf(); }
bool LevelRewardBox::LockedShown() const { return _lockedContainer->activeSelf(); }

// An empty or refused claim calls onComplete at once, so it may run before Claim returns; a
// granted one calls it after the animation.
void LevelRewardBox::Claim(bool instantClaim, std::function<void()> onComplete) {
  if (_rewards.empty()) {
    if (onComplete) onComplete();
    return;
  }
  LevelRewardTrack::Entry entry{_quest, _number, _claimable, _rewards};
  if (!LevelRewardTrack(_checkpointMode).Claim(entry)) {
    Log::Error("[LevelRewardBox] The reward of this box could not be claimed");
    if (onComplete) onComplete();
    return;
  }
  StartRoutine(ClaimRoutine(instantClaim, std::move(onComplete)));
}

// Takes 0.2 seconds for an instant claim, else 1 second: 0.5 for the tiles, then 0.5 that covers
// the fade's 0.1 delay and 0.4 length. The box is hidden before onComplete runs.
Routine LevelRewardBox::ClaimRoutine(bool instantClaim, std::function<void()> onComplete) {
  if (!instantClaim) Tween::Scale(transform(), 1.2f, 0.75f).SetEase(Ease::OutQuad);
  for (const auto& tile : _tiles)
    if (tile) tile->PlayClaimAnimation(instantClaim);
  co_await WaitForSeconds(instantClaim ? 0.2f : 0.5f);
  if (!instantClaim) {
    UiKit::Fade(*_canvasGroup, 0, 0.4f).SetDelay(0.1f);
    co_await WaitForSeconds(0.5f);
  }
  gameObject().SetActive(false);
  if (onComplete) onComplete();
}

void LevelRewardBox::FadeIn() {
  gameObject().SetActive(true);
  _canvasGroup->alpha = 0;
  UiKit::Fade(*_canvasGroup, 1, 0.5f);
}

// Pulses a claimable top box around full size, towards a target between 0.98 and 1.02. Each frame
// closes a fifth of the gap: from 1 towards 1.02 the first step gives 1.004, so the scale trails
// the sine.
void LevelRewardBox::Update() {
  if (!_topRewardBox || !_claimable) return;
  const float target = 1 + 0.02f * std::sin(2 * Time::time());
  const Vector3 s = _waveContainer->transform().localScale();
  const float x = s.x + (target - s.x) / 5, y = s.y + (target - s.y) / 5;
  _waveContainer->transform().SetLocalScale({x, y, 1});
}

}  // namespace Quenzo
