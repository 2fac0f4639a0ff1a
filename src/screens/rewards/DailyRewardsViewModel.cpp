/*
 * Plays the opening of the daily rewards panel and handles claims made on its tiles. Show fills
 * the tiles, starts the countdown and sends the welcome box across; SlideInRoutine brings the
 * panel in behind it, and the end of that slide starts the count-up. The count-up settles the
 * tiles one at a time, so a tile it hasn't reached can't be claimed. Currency claims come back
 * through RewardClaimed, which passes them to DailyRewardsService. Hide stops the three routines
 * and clears the path for the next Show.
 */
#include "screens/rewards/DailyRewardsViewModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "data/ClientPlayerData.h"
#include "data/ProfileService.h"
#include "data/ReadOnlyPlayerData.h"
#include "data/SaveRecords.h"
#include "economy/DailyRewardsService.h"
#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/Service.h"
#include "screens/Screens.h"
#include "screens/menu/PopupScrim.h"
#include "screens/rewards/DailyRewardTile.h"
#include "shell/presentation/SoundController.h"
#include "shell/presentation/VibrationController.h"
#include "shell/ui/Widgets.h"

namespace Quenzo {

using namespace engine;

namespace {

void Sound(const char* group) {
  if (auto* sound = Service<SoundController>::Get()) sound->PlaySFXFromString(group);
}

// The build-up is one short cue: it ends on its own, so there is nothing to stop.
void StopSound(const char* /*group*/) {}

// Null when the profile service, the player info or its data is absent, so callers must check.
ClientPlayerData* PlayerData() {
  auto* profile = Service<ProfileService>::Get();
  auto* info = profile ? profile->ClientPlayerInfo() : nullptr;
  return info ? info->ClientPlayerData() : nullptr;
}

constexpr float cPanelWidth = 1000;

}  // namespace

// Parks the box at x -1500 and switches it off. Show moves only x, so the 300 set here remains its
// y.
void DailyRewardsWelcomeBoxViewmodel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  auto* panel =
      UiKit::Panel(transform(), "WelcomeBox", {0.5f, 0.5f}, {-1500, 300}, {800, 220}, Color{0.95f, 0.65f, 0.15f, 1});
  UiKit::Label(panel->transform(), "Daily Rewards!", 64);
  _holder = &panel->gameObject();
  gameObject().SetActive(false);
}

void DailyRewardsWelcomeBoxViewmodel::Show(PopupLevel level) {
  Popup::Show(level);
  auto* panel = _holder->GetComponent<RectTransform>();
  // An earlier run may have been cut off midway, so the box goes back to its start first.
  panel->anchoredPosition = {-1500, panel->anchoredPosition.y};
  Ref<RectTransform> rt(panel);
  // In for 0.5 s, a rest of 0.5 s, out for 0.5 s: 1.5 s in all, which is the wait SlideInRoutine
  // makes before the panel follows. Change one and the other must change too.
  UiKit::AnchorMove(*panel, {0, panel->anchoredPosition.y}, 0.5f).SetEase(Ease::OutElastic).OnComplete([rt] {
    if (!rt) return;
    UiKit::AnchorMove(*rt, {1500, rt->anchoredPosition.y}, 0.5f)
        .SetEase(Ease::InElastic)
        .SetDelay(0.5f)
        .OnComplete([rt] {
          if (rt) rt->anchoredPosition = {-1500, rt->anchoredPosition.y};
        });
  });
}

// The sign is dropped and whole days fall away: 90061 seconds is 25 hours, 1 minute and 1 second,
// shown as 01:01:01, and -5 gives 00:00:05.
std::string DailyRewardsViewModel::TimeText(long long seconds) {
  seconds = seconds < 0 ? -seconds : seconds;
  return fmt::format("{:02d}:{:02d}:{:02d}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

void DailyRewardsViewModel::Awake() {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) rt = gameObject().AddComponent<RectTransform>();
  rt->Stretch();
  _scrimCanvasGroup = AddPopupScrim(transform());
  auto* panel =
      UiKit::Panel(transform(), "Panel", {0.5f, 0.5f}, {0, 0}, {cPanelWidth, 1300}, Color{0.16f, 0.17f, 0.25f, 1});
  _holder = &panel->gameObject();
  auto& p = panel->transform();
  UiKit::Label(UiKit::Rect(p, "Title", {0.5f, 1}, {0, -70}, {900, 90})->transform(), "Daily Rewards", 60);
  UiKit::Label(UiKit::Rect(p, "StreakTitle", {0.5f, 1}, {-150, -170}, {400, 70})->transform(), "Day streak", 40);
  _dayStreakNumber = UiKit::Label(UiKit::Rect(p, "StreakNumber", {0.5f, 1}, {120, -170}, {140, 90})->transform(), "0",
                                  72, TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
  _hourGlass = UiKit::Rect(p, "HourGlass", {0.5f, 1}, {-200, -290}, {90, 90});
  UiKit::Panel(_hourGlass->transform(), "Glass", {0.5f, 0.5f}, {0, 0}, {60, 90}, Color{0.9f, 0.75f, 0.4f, 1});
  // The resting scale, kept so that WiggleHourGlass can return to it after cutting a punch short.
  _hourGlassScale = _hourGlass->transform().localScale();
  _timeRemaining = UiKit::Label(UiKit::Rect(p, "TimeRemaining", {0.5f, 1}, {60, -290}, {400, 70})->transform(), "", 44);
  for (int i = 0; i < cTiles; ++i) {
    auto* tile = DailyRewardTile::Create(p, fmt::format("DailyRewardTile-{0}", i + 1));
    // Two rows of five, 200 apart, which leaves 20 between tiles of 180. Index 7 falls in row 1,
    // column 2, at x 0 and y -70.
    const int row = i / 5, column = i % 5;
    tile->GetComponent<RectTransform>()->anchoredPosition = {-400.0f + 200.0f * static_cast<float>(column),
                                                             170.0f - 240.0f * static_cast<float>(row)};
    _dailyRewardSquares.emplace_back(tile);
  }
  _comebackTomorrow = &UiKit::Rect(p, "ComebackTomorrow", {0.5f, 0}, {0, 260}, {900, 70})->gameObject();
  UiKit::Label(_comebackTomorrow->transform(), "Come back tomorrow for your first reward!", 36);
  Ref<DailyRewardsViewModel> self(this);
  auto* back = UiKit::MakeButton(p, "DailyRewardsBackButton", "Back", {0.5f, 0}, {0, 110}, {360, 100},
                                 Color{0.35f, 0.38f, 0.5f, 1});
  back->onClick.Subscribe(*this, [self] {
    if (self) self->Hide();
  });
  // Starts clear and lets taps through, since the tiles must stay claimable while CountUpRoutine
  // darkens the screen.
  auto* grey = UiKit::Fill(transform(), "TutorialOverlay");
  _tutorialGreyOut = grey->gameObject().AddComponent<Image>();
  _tutorialGreyOut->color = Color{0, 0, 0, 0};
  _tutorialGreyOut->raycastTarget = false;
  grey->gameObject().SetActive(false);
  gameObject().SetActive(false);
}

void DailyRewardsViewModel::Show(PopupLevel level) {
  auto* service = Service<DailyRewardsService>::Get();
  Show(service ? service->ActiveDailyRewardEvent() : nullptr);
  (void)level;
}

void DailyRewardsViewModel::Show(const std::shared_ptr<ClientServerShared::PlayerDataDailyRewardEvent>& rewardEvent) {
  Popup::Show(PopupLevel{});
  Sound("DailyRewardsButton");
  _tilePitchIncrease = 1;
  _playedPitches.clear();
  // A second Show without a Hide would otherwise leave two countdown loops running.
  StopRoutine(_countdown);
  _countdown = StartRoutine(CountdownRoutine());
  auto* panel = _holder->GetComponent<RectTransform>();
  panel->anchoredPosition = {-1500, 0};
  _dayStreakNumber->text = "0";
  if (auto* welcome = PushScreenToTop<DailyRewardsWelcomeBoxViewmodel>()) welcome->Show(PopupLevel{});
  _dailyRewardEvent = rewardEvent;
  // Stops at the shorter of the two lists, so an event with more days than tiles shows its first
  // ten. The index becomes the day number the tile hands to the service.
  if (rewardEvent)
    for (std::size_t i = 0; i < rewardEvent->Days.size() && i < _dailyRewardSquares.size(); ++i)
      _dailyRewardSquares[i]->Init(this, rewardEvent->Days[i], static_cast<int>(i));
  auto* service = Service<DailyRewardsService>::Get();
  // Also shown when there is no service; CountUpRoutine hides it once there is a streak to count.
  _comebackTomorrow->SetActive(!service || service->DayStreak() <= 0);
  StopRoutine(_slideIn);
  _slideIn = StartRoutine(SlideInRoutine());
}

Routine DailyRewardsViewModel::SlideInRoutine() {
  co_await WaitForSeconds(1.5f);
  auto* panel = _holder->GetComponent<RectTransform>();
  // Hide stops this routine but not a tween it has already begun, so the callback checks that the
  // panel still exists and is showing before it counts.
  Ref<DailyRewardsViewModel> self(this);
  UiKit::AnchorMove(*panel, {0, 0}, 0.5f).SetEase(Ease::OutElastic).OnComplete([self] {
    if (self && self->gameObject().activeInHierarchy()) self->StartStreakCountUpRoutine();
  });
}

// Asks the service afresh every frame instead of counting down itself, so the text can't drift.
// The loop has no end of its own and runs until stopped; without a service it shows 00:00:00.
Routine DailyRewardsViewModel::CountdownRoutine() {
  while (true) {
    auto* service = Service<DailyRewardsService>::Get();
    const auto left =
        service ? std::chrono::duration_cast<std::chrono::seconds>(service->TimeUntilNextUnlock()).count() : 0;
    _timeRemaining->text = TimeText(left);
    co_await NextFrame();
  }
}

// Stops a running count first, so two can't work through the tiles at once.
void DailyRewardsViewModel::StartStreakCountUpRoutine() {
  StopRoutine(_countUp);
  _countUp = StartRoutine(CountUpRoutine());
}

// Counts the streak up at 0.4 s a step. A streak of 3 shows 1, 2, 3 and settles tiles 0 to 2 in
// 1.2 s; a streak of 14 is cut to 10. Tiles past the streak get no lock state here, so they stay
// closed to claims.
Routine DailyRewardsViewModel::CountUpRoutine() {
  _countingUp = true;
  auto* service = Service<DailyRewardsService>::Get();
  const int streak = std::min(service ? service->DayStreak() : 0, cTiles);
  Sound("DailyRewardsBuildUp");
  if (streak <= 0) {
    StopSound("DailyRewardsBuildUp");
    _countingUp = false;
    co_return;
  }
  auto* data = PlayerData();
  auto* general = data ? data->PlayerGeneralData().get() : nullptr;
  // The tutorial is marked as done only when the fade ends. If the panel or the player data is
  // gone by then, the mark stays unset and the tutorial plays again next time.
  if (general && !general->TutorialProgress.Contains("DailyRewardsTutorial")) {
    _tutorialGreyOut->gameObject().SetActive(true);
    _tutorialActive = true;
    Ref<DailyRewardsViewModel> self(this);
    UiKit::FadeImage(*_tutorialGreyOut, 0.9f, 1).OnComplete([self] {
      auto* player = PlayerData();
      if (!self || !player) return;
      player->SaveGeneralMark([](ClientServerShared::PlayerGeneralData& general) {
        // Checked again at the moment of saving, because a second has passed since the first test
        // and the entry must not be added twice.
        if (!general.TutorialProgress.Contains("DailyRewardsTutorial"))
          general.TutorialProgress.Add("DailyRewardsTutorial");
      });
    });
  }
  if (_comebackTomorrow->activeSelf()) _comebackTomorrow->SetActive(false);
  for (int i = 0; i < streak; ++i) {
    Tween::KillById("daystreaktitle");
    Tween::PunchScale(_dayStreakNumber->transform(), {0.3f, 0.3f, 0}, 0.4f, 1, 0.1f).SetId("daystreaktitle");
    _dayStreakNumber->text = std::to_string(i + 1);
    if (i < static_cast<int>(_dailyRewardSquares.size())) {
      // The path lights up for claimed and unclaimed days alike; SetLockState then tells them
      // apart.
      _dailyRewardSquares[i]->GoToNextRewardPath();
      _dailyRewardSquares[i]->SetLockState();
    }
    _playedPitches.push_back(_tilePitchIncrease);
    Sound("RewardTile");
    _tilePitchIncrease += cPitchSemitoneIncrease;
    co_await WaitForSeconds(0.4f);
  }
  StopSound("DailyRewardsBuildUp");
  Sound("RegularDailyReward");
  _countingUp = false;
}

// `reward` must be the very object held in the event's list: the day is found by comparing
// addresses, not contents, so a copy would match nothing.
void DailyRewardsViewModel::RewardClaimed(ClientServerShared::PlayerDataDailyReward& reward, Vector3 /*buttonPos*/) {
  // The day is granted and saved by the service before it is marked here.
  auto* service = Service<DailyRewardsService>::Get();
  // The Claimed test keeps a marked day from being claimed again, and it is why the flag is set
  // only after this loop.
  if (_dailyRewardEvent && service)
    for (std::size_t i = 0; i < _dailyRewardEvent->Days.size(); ++i)
      if (_dailyRewardEvent->Days[i].get() == &reward && !reward.Claimed)
        service->ClaimRewardForDay(static_cast<int>(i));
  reward.Claimed = true;
  if (auto* vibration = Service<VibrationController>::Get()) vibration->MediumVibration();
  if (_tutorialActive) UiKit::FadeImage(*_tutorialGreyOut, 0, 1);
  if (service) service->CheckClaimedAmount();
  Sound("DailyRewardClaimed");
}

void DailyRewardsViewModel::WiggleHourGlass() {
  Tween::KillById("hourglasswiggle");
  // Quick taps cut a wiggle midway, and the next would start from a bent shape, so scale and
  // rotation are reset first. Both tweens share one id so that a single kill ends them together.
  _hourGlass->transform().SetLocalScale(_hourGlassScale);
  _hourGlass->transform().SetLocalRotation(Quaternion::identity);
  Tween::PunchScale(_hourGlass->transform(), {0.4f, 0.4f, 0}, 1, 10, 1)
      .SetEase(Ease::OutElastic)
      .SetId("hourglasswiggle");
  Tween::PunchRotation(_hourGlass->transform(), {0, 0, 20}, 2, 10, 1)
      .SetEase(Ease::OutElastic)
      .SetId("hourglasswiggle");
  Sound("HourGlassWiggle");
}

void DailyRewardsViewModel::Hide(PopupLevel level) {
  Popup::Hide(level);
  StopSound("DailyRewardsBuildUp");
  if (auto* welcome = FindScreen<DailyRewardsWelcomeBoxViewmodel>()) welcome->Hide();
  // The countdown would loop on without this, and a count-up in progress would go on opening
  // tiles.
  StopRoutine(_countdown);
  StopRoutine(_countUp);
  StopRoutine(_slideIn);
  // A stopped CountUpRoutine never reaches its own reset of this flag.
  _countingUp = false;
  // Only the path is cleared here; Init resets the claim state when the tiles are filled again.
  for (const auto& tile : _dailyRewardSquares)
    if (tile) tile->ResetRewardPath();
}

bool DailyRewardsViewModel::ComebackTomorrowShown() const { return _comebackTomorrow->activeSelf(); }

}  // namespace Quenzo
