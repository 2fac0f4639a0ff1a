/*
 * Holds the counters and chances that quest generation carries between levels, with the table that
 * ties each field to its JSON key. The record has no logic of its own: the values start at zero
 * and are changed from outside. The table and the field list have to be kept in step by hand.
 */
#pragma once
#include <optional>
#include <set>
#include <string>

#include "data/RecordMembers.h"

namespace Quenzo::ClientServerShared {

// The progress counters of seeded quest generation, carried from level to level and kept in
// the save. The level generator works on this very record; its keys are the save's.
struct QuestGenerationProgress {
  // Fields come in groups per feature, usually a count, a chance for the next one and the battles
  // since the last one. The groups are not uniform: the ability angel has no battles-since counter
  // and checkpoints have no chance.
  int TotalBattles = 0;
  int BattlesSinceSpecial = 0;
  int BattlesSinceOneShot = 0;
  float NextSpecialLevelChance = 0.0f;
  int SkillChests = 0;
  int BattlesSinceChest = 0;
  float NextSkillChestChance = 0.0f;
  int UpgradeStores = 0;
  float NextUpgradeStoreChance = 0.0f;
  int BattlesSinceUpgradeStore = 0;
  int WheelOfFortuneCount = 0;
  float NextWheelOfFortuneChance = 0.0f;
  int BattlesSinceWheelOfFortune = 0;
  int AbilityAngelCount = 0;
  float NextAbilityAngelChance = 0.0f;
  int TradeOfferCount = 0;
  float NextTradeOfferChance = 0.0f;
  int BattlesSinceTradeOffer = 0;
  int SkillShopCount = 0;
  float NextSkillShopChance = 0.0f;
  int BattlesSinceSkillShop = 0;
  int MsMammetHealthCount = 0;
  float NextMsMammetHealthChance = 0.0f;
  int BattlesSinceMsMammetHealth = 0;
  int MsMammetAttackCount = 0;
  float NextMsMammetAttackChance = 0.0f;
  int BattlesSinceMsMammetAttack = 0;
  int TotalCheckpoints = 0;
  int BattlesSinceCheckpoint = 0;
  // The battle sections used so far, in name order; none before the quest's first level.
  std::optional<std::set<std::string>> BattleSectionsSoFar;

  // Compares the chances as exact floats, so a value recomputed with different rounding makes two
  // records unequal. A missing section set also differs from an empty one.
  bool operator==(const QuestGenerationProgress&) const = default;
  // The return type is deduced, so code that calls this must come after the definition below.
  static constexpr auto Members();
};

inline constexpr auto QuestGenerationProgress::Members() {
  using P = QuestGenerationProgress;
  // A field without a row here still takes part in ==, yet is neither written nor read, so it
  // would fall back to its default after a load. Moving rows changes the order of the keys in the
  // text.
  return MemberTable(
      Field("TotalBattles", &P::TotalBattles), Field("BattlesSinceSpecial", &P::BattlesSinceSpecial),
      Field("BattlesSinceOneShot", &P::BattlesSinceOneShot),
      Field("NextSpecialLevelChance", &P::NextSpecialLevelChance), Field("SkillChests", &P::SkillChests),
      Field("BattlesSinceChest", &P::BattlesSinceChest), Field("NextSkillChestChance", &P::NextSkillChestChance),
      Field("UpgradeStores", &P::UpgradeStores), Field("NextUpgradeStoreChance", &P::NextUpgradeStoreChance),
      Field("BattlesSinceUpgradeStore", &P::BattlesSinceUpgradeStore),
      Field("WheelOfFortuneCount", &P::WheelOfFortuneCount),
      Field("NextWheelOfFortuneChance", &P::NextWheelOfFortuneChance),
      Field("BattlesSinceWheelOfFortune", &P::BattlesSinceWheelOfFortune),
      Field("AbilityAngelCount", &P::AbilityAngelCount), Field("NextAbilityAngelChance", &P::NextAbilityAngelChance),
      Field("TradeOfferCount", &P::TradeOfferCount), Field("NextTradeOfferChance", &P::NextTradeOfferChance),
      Field("BattlesSinceTradeOffer", &P::BattlesSinceTradeOffer), Field("SkillShopCount", &P::SkillShopCount),
      Field("NextSkillShopChance", &P::NextSkillShopChance), Field("BattlesSinceSkillShop", &P::BattlesSinceSkillShop),
      Field("MsMammetHealthCount", &P::MsMammetHealthCount),
      Field("NextMsMammetHealthChance", &P::NextMsMammetHealthChance),
      Field("BattlesSinceMsMammetHealth", &P::BattlesSinceMsMammetHealth),
      Field("MsMammetAttackCount", &P::MsMammetAttackCount),
      Field("NextMsMammetAttackChance", &P::NextMsMammetAttackChance),
      Field("BattlesSinceMsMammetAttack", &P::BattlesSinceMsMammetAttack),
      Field("TotalCheckpoints", &P::TotalCheckpoints), Field("BattlesSinceCheckpoint", &P::BattlesSinceCheckpoint),
      Field("BattleSectionsSoFar", &P::BattleSectionsSoFar));
}

}  // namespace Quenzo::ClientServerShared
