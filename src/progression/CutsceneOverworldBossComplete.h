#pragma once
#include <functional>
#include <memory>
#include <string>

#include "data/JsonValues.h"
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Quenzo {

class QuestConfig;
class RewardGrants;
class ResourceConfig;

// After the quest's last level, over the overworld: the boss-complete panel, the castle's
// chest opening and the boss reward (500 soft and 3 hard currency) paid, then the next
// quest's overworld. The reward is paid once per quest, committed with the mark that says so:
// a second start, or a start after a quit during the cutscene, pays nothing more.
class CutsceneOverworldBossComplete : public engine::Component {
 public:
  static constexpr int cBossRewardSoftCurrency = 500;
  static constexpr int cBossRewardHardCurrency = 3;

  // What the cutscene drives; each step that has none is skipped.
  struct Steps {
    std::function<void(bool shown)> showBossCompleteScreen;
    std::function<void(bool shown)> showQuestInfo;
    std::function<void()> openChest;
    std::function<void(bool shown)> cloudTransition;
    // Makes the next quest the viewed one and loads its overworld; the cutscene waits on it.
    std::function<engine::Routine()> loadNextQuest;
    std::function<void(bool shown)> showLoadoutAndQuestInfo;
  };

  // The claim mark of a quest's boss reward among the player's claimed rewards.
  static std::string RewardKey(const std::string& questId);
  // Pays the quest's boss reward (as runes and gems, the soft and hard currency's resources)
  // unless `claimed` marks it paid; the pay-out and the mark are one commit of the save.
  // False when it was paid already.
  static bool PayBossReward(const std::string& questId, ClientServerShared::TextSet& claimed, RewardGrants& grants,
                            std::shared_ptr<ResourceConfig> rune, std::shared_ptr<ResourceConfig> gem);

  void SetSteps(Steps steps) { _steps = std::move(steps); }
  // The routine over game time; `onComplete` runs at its end.
  void PlayCutscene(const QuestConfig& quest, std::function<void()> onComplete = {});
  bool IsPlaying() const { return _isPlaying; }
  float TimeSinceCutsceneStart() const;

 private:
  engine::Routine CutsceneRoutine(std::string questId);
  Steps _steps;
  std::function<void()> _onComplete;
  bool _isPlaying = false;
  double _timeOfCutsceneStart = 0;
};

}  // namespace Quenzo
