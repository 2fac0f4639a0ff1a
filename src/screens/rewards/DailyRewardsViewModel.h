#pragma once
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "shell/ui/Popup.h"

namespace Quenzo {

namespace ClientServerShared {
struct PlayerDataDailyReward;
struct PlayerDataDailyRewardEvent;
}  // namespace ClientServerShared
class DailyRewardTile;

// A short box that slides across before the daily rewards panel comes in.
class DailyRewardsWelcomeBoxViewmodel : public Popup {
 public:
  void Awake() override;
  void Show(PopupLevel level = {}) override;
  void Hide(PopupLevel level = {}) override { Popup::Hide(level); }
};

// The daily-reward event as a path of day tiles: the streak counts up tile by tile (at most
// ten), an unlocked day not yet claimed is claimed with a tap, and a countdown tells the
// next unlock.
class DailyRewardsViewModel : public Popup {
 public:
  static constexpr int cTiles = 10;
  static constexpr float cPitchSemitoneIncrease = 0.0594f;

  void Awake() override;
  void Show(PopupLevel level = {}) override;
  void Show(const std::shared_ptr<ClientServerShared::PlayerDataDailyRewardEvent>& rewardEvent);
  void Hide(PopupLevel level = {}) override;
  void StartStreakCountUpRoutine();
  void RewardClaimed(ClientServerShared::PlayerDataDailyReward& reward, engine::Vector3 buttonPos);
  void WiggleHourGlass();
  // The countdown's text: hours, minutes and seconds of two digits, days not shown.
  static std::string TimeText(long long seconds);

  const std::string& StreakText() const { return _dayStreakNumber->text; }
  const std::string& TimeRemainingText() const { return _timeRemaining->text; }
  bool ComebackTomorrowShown() const;
  const std::vector<engine::Ref<DailyRewardTile>>& Tiles() const { return _dailyRewardSquares; }
  // Pitches played by the count-up, in order.
  const std::vector<float>& PlayedPitches() const { return _playedPitches; }
  bool CountingUp() const { return _countingUp; }

 private:
  engine::Routine CountdownRoutine();
  engine::Routine CountUpRoutine();
  engine::Routine SlideInRoutine();

  engine::Ref<engine::Text> _dayStreakNumber, _timeRemaining;
  engine::Ref<engine::RectTransform> _hourGlass;
  engine::Ref<engine::Image> _tutorialGreyOut;
  engine::Ref<engine::GameObject> _comebackTomorrow;
  std::vector<engine::Ref<DailyRewardTile>> _dailyRewardSquares;
  engine::Vector3 _hourGlassScale{1, 1, 1};
  std::shared_ptr<ClientServerShared::PlayerDataDailyRewardEvent> _dailyRewardEvent;
  bool _tutorialActive = false;
  bool _countingUp = false;
  float _tilePitchIncrease = 1;
  std::vector<float> _playedPitches;
  engine::RoutineHandle _countdown, _countUp, _slideIn;
};

}  // namespace Quenzo
