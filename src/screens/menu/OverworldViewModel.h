#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "shell/ui/ViewModel.h"

namespace Quenzo {

class CheckpointsReachedUI;
class LevelTrails;
class LevelProgressIcons;
class LevelRewardsButton;
class QuestConfig;
class QuestMechanicsUI;
namespace ClientServerShared {
struct QuestCheckpointSnapshot;
}

// The overworld page: the viewed quest's title, number and enemies, its levels, the level
// reward track's button and Play, which begins the quest (between two of its levels: goes on
// into the next). With the checkpoint switch a checkpoint panel stands in its place.
class OverworldViewModel : public ViewModel {
 public:
  static constexpr float cPlayShrinkSeconds = 0.5f;

  void Awake() override;
  // The viewed quest, begun from its first level.
  void Show() override;
  // The running quest between two levels: Play hands over to `onPlay` once the circle has
  // closed.
  void Show(const QuestConfig* quest, std::function<void()> onPlay);
  void Refresh();
  void ShowQuestComplete() {}
  void PlayButtonPressed();
  void OnQuestInfoClosed() {}
  void IslandPressed();
  void OnLevelRewardsPressed();
  void OnDevMessagesPressed();
  void BeginQuest();
  void BeginQuestFromCheckpoint(const ClientServerShared::QuestCheckpointSnapshot& snapshot);
  // Opened from the home: back to it, the overworld put away.
  void OnClosePressed();

  const QuestConfig* Quest() const { return _questConfig; }
  const std::string& QuestTitleText() const { return _questTitleText->text; }
  const std::string& QuestNumberText() const { return _questNumber->text; }
  const std::string& FurthestReachedText() const { return _furthestReachedCheckpointAB->text; }
  bool NormalPanelShown() const;
  bool CheckpointPanelShown() const;
  bool MessagesButtonShown() const;
  int LevelIconCount() const;
  int EnemyIconsShown() const;
  const CheckpointsReachedUI& CheckpointsReached() const { return *_checkpointsReachedUI; }
  const LevelTrails& Trails() const { return *_levelTrails; }
  // The checkpoint switch as the page reads it: the game's (off in this build) unless a test
  // turns it on to reach the checkpoint panel; `std::nullopt` gives the game's back.
  static void SetCheckpointSwitchForTest(std::optional<bool> on) { _checkpointSwitchForTest = on; }

 private:
  static bool CheckpointSwitch();
  void Fill(bool checkpoints);
  void Begin(const ClientServerShared::QuestCheckpointSnapshot* snapshot);
  // Opens the continue-from-checkpoint popup for the quest, or begins at the checkpoint
  // when there is no popup.
  void OfferCheckpoint(const ClientServerShared::QuestCheckpointSnapshot& snapshot);
  const QuestConfig* _questConfig = nullptr;
  std::function<void()> _onPlay;
  inline static std::optional<bool> _checkpointSwitchForTest;
  engine::Ref<engine::RectTransform> _controlContainer, _checkpointABContainer, _screenTransitionPoint;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Ref<engine::Text> _questTitleText, _questNumber, _questTitleCheckpointAB, _questNumberCheckpointAB,
      _furthestReachedCheckpointAB;
  engine::Ref<QuestMechanicsUI> _questEnemiesUI, _questEnemiesUICheckpointAB;
  engine::Ref<LevelProgressIcons> _levelProgressIcons;
  engine::Ref<CheckpointsReachedUI> _checkpointsReachedUI;
  engine::Ref<LevelTrails> _levelTrails;
  engine::Ref<engine::Button> _playButton, _questsButton, _devMailButton, _closeButton;
  engine::Ref<LevelRewardsButton> _levelRewardsButton;
  engine::Vector3 _initialPlayButtonScale = engine::Vector3::one;
  bool _beginning = false;
};

// The quest the home would begin next, over its overworld, with this page (by name).
bool OpenOverworldPageFromHome();

}  // namespace Quenzo
