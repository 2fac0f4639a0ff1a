#pragma once
#include "data/JsonValues.h"

namespace Quenzo {

// Takes what a quest awarded as the quest is cleared (resource id to count, in the order of
// the first award of each), to show it later. The loot summary registers one as
// `Service<QuestLootReceiver>`.
class QuestLootReceiver {
 public:
  virtual ~QuestLootReceiver() = default;
  virtual void InitResourcesEarnedFromQuest(const ClientServerShared::TextMap<int>& resourceEarned) = 0;
};

}  // namespace Quenzo
