#pragma once
#include "engine/core/Component.h"

namespace Quenzo {

// Free card packs earned at a level's end, waiting to be opened. The count is written to the
// preferences store and flushed at once, so a pack already paid for (maybe with a watched
// advert) survives the game closing before the next screen opens it.
class CardPackService : public engine::Component {
 public:
  static constexpr const char* cWaitingCardPacksKey = "WaitingCardPacks";

  ~CardPackService() override;
  void Awake() override;
  void OnDestroy() override;

  void AddWaitingCardPack();
  bool HasWaitingCardPacks() const { return _waitingCardPacks > 0; }
  int WaitingCardPacks() const { return _waitingCardPacks; }
  // Takes one waiting pack; false when none waits.
  bool OpenWaitingCardPack();

  // False below the armory unlock level minus 1; else true for even overall levels, for
  // overall level 3 and for the fifth level of a quest.
  bool GetHasCardPackRewardForLevel(int overallLevelNumber, int levelInQuest) const;
  int ArmoryUnlockLevel = 2;

 private:
  void Store();
  int _waitingCardPacks = 0;
};

}  // namespace Quenzo
