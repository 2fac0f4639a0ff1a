/*
 * Declares the box that shows one entry of the level reward track and animates its claim. Create
 * comes first, as it builds the children the accessors read; Init or InitCheckpoint then fills the
 * box, repeatedly if needed, before Claim. The claim uses what the last fill stored, so the
 * accessors tell the owner beforehand whether there is anything to claim.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Quenzo {

class QuestConfig;
class StoreUIItem;
struct StoreItemConfig;

// One box of the level reward track: the quest and level it belongs to, its rewards, and
// whether it can be claimed now.
class LevelRewardBox : public engine::Component {
 public:
  static constexpr float cWidth = 980, cHeight = 290;

  static LevelRewardBox* Create(engine::Transform& parent, const std::string& name);
  void Init(const QuestConfig* questConfig, int levelNumber, bool claimable, bool topRewardBox, bool fromAutoClaim,
            int order);
  void InitCheckpoint(const QuestConfig* questConfig, int checkPointNumber, bool claimable, bool topRewardBox,
                      bool fromAutoClaim, int order);
  // Grants and marks the reward claimed (one commit), then animates the box away.
  void Claim(bool instantClaim, std::function<void()> onComplete);
  void FadeIn();
  // Lets the box play its grow-in again at the next fill as a lower box.
  void Reset() { _firstInit = false; }
  void Update() override;

  bool Claimable() const { return _claimable; }
  // Null while the box is empty.
  const QuestConfig* Quest() const { return _quest; }
  int LevelInQuest() const { return _number; }
  bool CheckpointMode() const { return _checkpointMode; }
  const std::vector<std::shared_ptr<StoreItemConfig>>& Rewards() const { return _rewards; }
  const std::string& HeaderText() const { return _headerText->text; }
  bool ClaimNowBackgroundShown() const;
  bool LockedShown() const;

 private:
  void Build();
  void Setup(const QuestConfig* quest, int number, bool claimable, bool top, bool fromAutoClaim, int order,
             bool checkpointMode);
  engine::Routine ClaimRoutine(bool instantClaim, std::function<void()> onComplete);

  // Borrowed, not deleted by the box.
  const QuestConfig* _quest = nullptr;
  // Level or checkpoint number within the quest, depending on _checkpointMode.
  int _number = 0;
  bool _claimable = false;
  bool _topRewardBox = false;
  // Set once the grow-in from half size has started; a fill as the top box leaves it unchanged.
  bool _firstInit = false;
  bool _checkpointMode = false;
  std::vector<std::shared_ptr<StoreItemConfig>> _rewards;
  std::vector<engine::Ref<StoreUIItem>> _tiles;
  engine::Ref<engine::Text> _headerText, _questNumberText, _questLevelText;
  engine::Ref<engine::RectTransform> _rewardRow, _waveContainer;
  engine::Ref<engine::GameObject> _claimableContainer, _glowContainer, _lockedContainer;
  engine::Ref<engine::Image> _claimNowBG, _normalBG, _lockedBG;
  engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace Quenzo
