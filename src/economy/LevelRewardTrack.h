#pragma once
#include <memory>
#include <string>
#include <vector>

#include "economy/StoreConfig.h"

namespace Quenzo {

class QuestConfig;

// What the reward track asks of quest progression (which the economy does not see); the
// progression service implements it and registers it as `Service<LevelRewardProgress>`.
class LevelRewardProgress {
 public:
  virtual ~LevelRewardProgress() = default;
  virtual bool CanClaimRewardForLevel(const QuestConfig* quest, int level) const = 0;
  virtual bool CanClaimRewardForCheckpoint(const QuestConfig* quest, int checkpoint) const = 0;
  virtual bool HasPlayerReachedQuestLevel(const QuestConfig* quest, int level) const = 0;
  virtual bool HasPlayerReachedQuestCheckpoint(const QuestConfig* quest, int checkpoint) const = 0;
  // Marks the reward claimed in memory; the grant's commit writes it.
  virtual void SetLevelRewardClaimed(const QuestConfig* quest, int level) = 0;
  virtual void SetCheckpointRewardClaimed(const QuestConfig* quest, int checkpoint) = 0;
  virtual const QuestConfig* NextQuestConfig() const = 0;
};

// The level reward track's rules: which rewards are listed (claimable first, then a few
// upcoming ones) and the claim, which grants and marks the reward claimed in one commit.
class LevelRewardTrack {
 public:
  struct Entry {
    const QuestConfig* Quest = nullptr;
    int Number = 0;  // level, or checkpoint in checkpoint mode
    bool Claimable = false;
    std::vector<std::shared_ptr<StoreItemConfig>> Rewards;
  };

  // `checkpointMode` lists checkpoint rewards instead of level rewards.
  explicit LevelRewardTrack(bool checkpointMode = false) : _checkpointMode(checkpointMode) {}

  // Claimable entries of every quest, then upcoming ones while the list holds at most 3.
  std::vector<Entry> Fill() const;
  // Grants the entry's rewards and marks it claimed, one commit for both. False (nothing
  // granted) for an entry that is not claimable now or has no rewards.
  bool Claim(const Entry& entry) const;
  // Claims every claimable entry; the number claimed.
  int ClaimAll() const;
  // A checkpoint's reward list as store items (in memory only).
  static std::vector<std::shared_ptr<StoreItemConfig>> CheckpointRewards(const QuestConfig& quest, int checkpoint);
  static std::vector<std::shared_ptr<StoreItemConfig>> LevelRewards(const QuestConfig& quest, int level);

 private:
  Entry Make(const QuestConfig* quest, int number, bool claimable) const;
  bool _checkpointMode;
};

}  // namespace Quenzo
