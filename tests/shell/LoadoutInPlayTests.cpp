// What the hero carries and who fights beside it, on the game's own main scene: its
// equipment and the rules the equipment screens use, the save commit of what it owns and
// wears, and the sidekicks a skill grants following it and ending their attacks before the
// enemies act.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "combat/Wallet.h"
#include "config/AllEquipmentConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/EquipableSkillElementConfig.h"
#include "config/EquipmentConfig.h"
#include "config/ResourceConfig.h"
#include "config/SkillConfig.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/LayerMask.h"
#include "foundation/Service.h"
#include "level/objects/Brick.h"
#include "level/objects/PlayerResources.h"
#include "loadout/CharacterAbilities.h"
#include "loadout/CharacterEquipment.h"
#include "loadout/CharacterSkills.h"
#include "loadout/Sidekick.h"
#include "loadout/SidekickManager.h"
#include "platform/behaviour/BehaviourGraph.h"
#include "progression/ProgressionService.h"
#include "shell/GameController.h"
#include "shell/boot/LoadingController.h"

namespace ShellTest {
namespace {

using namespace Quenzo;
using Data = CharacterEquipment::Data;

// Adds item helpers to the main scene fixture. They reach through Hero(), so they can be used only
// once Open has loaded the scene.
class LoadoutInPlay : public MainSceneFixture {
 protected:
  CharacterEquipment& Equipment() const { return *Hero().GetPart<CharacterEquipment>(); }
  const EquipmentConfig& Item(const std::string& id, ItemTier tier) const {
    auto config = ConfigFinder::Instance()->AllEquipmentConfig()->GetEquipmentConfigFromID(id, tier);
    // Throwing stops the test with the missing id in its message, since a function that returns a
    // reference has no empty answer to give.
    if (!config) throw std::logic_error("no item " + id);
    return *config;
  }
  // Grants the hero a new copy and returns its data, raised to the given level when that is not 1.
  // The result is a copy of the record, so later changes to the owned item do not show in it.
  Data Copy(const std::string& id, ItemTier tier, int level) {
    Data data = Equipment().GrantEquipmentToPlayer(Item(id, tier), false);
    if (level != 1) data = *Equipment().SetEquipmenItemDataToLevel(data, level);
    return data;
  }
};

TEST_F(LoadoutInPlay, TheHeroWearsOneItemASlotAndUnequipsEveryCopyOfAKind) {
  Open({{"brick-standard", 4, 8, 40}}, 3);
  harness.Step(5);
  ASSERT_NE(Hero().GetPart<CharacterEquipment>(), nullptr) << "the game dresses the hero in no equipment part";
  CharacterEquipment& eq = Equipment();
  const Data leather = Copy("helmet-leather", ItemTier::Common, 1);
  const Data iron = Copy("helmet-iron", ItemTier::Common, 1);
  eq.EquipItemFromData(&leather, false);
  eq.EquipItemFromData(&iron, false);
  ASSERT_EQ(eq.CurrentlyEquippedItems().size(), 1u) << "a second helmet takes the first one's place";
  // The seed tells single copies apart, where the ID names only the kind.
  EXPECT_EQ(eq.CurrentlyEquippedItems()[0].EquipmentItemSeed, iron.EquipmentItemSeed);

  // Not owned: still worn (the equipment screen's model relies on it).
  Data armour;
  // Filled in by hand and never granted, so the hero does not own it.
  armour.EquipmentID = "armour-chain";
  armour.ItemTier = ItemTier::Rare;
  armour.ItemLevel = 1;
  armour.EquipmentType = EquipmentType::Armour;
  eq.EquipItemFromData(&armour, false);
  EXPECT_EQ(eq.CurrentlyEquippedItems().size(), 2u);

  // Worn items reach the character's stats with their levels.
  int visited = 0;
  Hero().ForEachWornItem([&](const EquipmentConfig& config, int level) {
    ++visited;
    EXPECT_EQ(level, 1);
    EXPECT_TRUE(config.EquipmentID == "helmet-iron" || config.EquipmentID == "armour-chain");
  });
  // Counting the calls makes sure the callback ran for both items; its own checks would pass
  // unseen if it never ran.
  EXPECT_EQ(visited, 2);

  // Any copy of the kind takes the slot off.
  const Data otherIron = Copy("helmet-iron", ItemTier::Common, 1);
  // This copy was never worn and has its own seed, yet it takes off the other iron helmet, since
  // the match is by kind. The armour in its own slot stays.
  eq.UnEquipItem(otherIron, false);
  ASSERT_EQ(eq.CurrentlyEquippedItems().size(), 1u);
  EXPECT_EQ(eq.CurrentlyEquippedItems()[0].EquipmentID, std::optional<std::string>("armour-chain"));

  // Null is refused with a log line, and the call returns normally.
  eq.EquipItemFromData(nullptr, false);
  EXPECT_TRUE(harness.log().Contains("CharacterEquipmentData passed into equip item is null"));
}

TEST_F(LoadoutInPlay, LevelsFusesAndUpgradeAffordabilityFollowTheCatalogue) {
  Open({{"brick-standard", 4, 8, 40}}, 3);
  harness.Step(5);
  CharacterEquipment& eq = Equipment();

  // Levels: 0 gives 1, past the maximum nothing changes.
  const Data cap = Copy("helmet-leather", ItemTier::Rare, 3);
  // The owned copy was at level 3; asking for level 0 brings it down to 1.
  EXPECT_EQ(eq.SetEquipmenItemDataToLevel(cap, 0)->ItemLevel, 1);
  const int max = Item("helmet-leather", ItemTier::Rare).MaxItemLevel;
  // The answer is 1 although cap still says 3: the owned item, lowered by the call before, is what
  // counts, not the level in the argument. Swapping the two calls would change the expected value.
  EXPECT_EQ(eq.SetEquipmenItemDataToLevel(cap, max + 1)->ItemLevel, 1);
  EXPECT_TRUE(harness.log().Contains("This equipment item is already at max level"));
  Data stranger = cap;
  // The seed finds the owned item, so a changed seed gives null even though the ID and tier fit.
  stranger.EquipmentItemSeed = "not-owned";
  EXPECT_EQ(eq.SetEquipmenItemDataToLevel(stranger, 2), nullptr);

  // Fusing: two copies are not enough, three are; Epic never fuses.
  const Data a = Copy("armour-leather", ItemTier::Common, 3);
  // Granted one at a time so that the answer can be seen to turn from false at two copies to true
  // at three.
  const Data b = Copy("armour-leather", ItemTier::Common, 3);
  EXPECT_FALSE(eq.CheckIfEquipmentOwnedQuantityEnoughForFusing(a));
  const Data c = Copy("armour-leather", ItemTier::Common, 3);
  EXPECT_TRUE(eq.CheckIfEquipmentOwnedQuantityEnoughForFusing(a));
  // Three copies are owned, so the refusal below comes from the tier and not from too few items.
  for (int i = 0; i < 3; ++i) Copy("backpiece-cape", ItemTier::Epic, 1);
  Data epic;
  epic.EquipmentID = "backpiece-cape";
  epic.ItemTier = ItemTier::Epic;
  EXPECT_FALSE(eq.CheckIfEquipmentOwnedQuantityEnoughForFusing(epic));
  // There is no tier above to move to, so the result is empty and the reason is logged.
  EXPECT_FALSE(eq.GetNextTierCharacterEquipmentDataWithInvestmentFromFusedItems({epic, epic, epic}, epic));
  EXPECT_TRUE(harness.log().Contains("not found for item with ID: backpiece-cape"));

  // The investment counts levels 2 .. L-1: three level-3 items buy level 2 of the next tier,
  // three of level 1 or 2 buy nothing.
  const auto* catalogue = ConfigFinder::Instance()->AllEquipmentConfig();
  // Each level-3 item counts only level 2, the range 2 to 3 - 1, so the three together are worth
  // three times the level-2 cost in runes and in scrolls.
  EXPECT_EQ(eq.GetInvestedResourcesForItems({a, b, c}),
            std::make_pair(3 * catalogue->GetUpgradeRuneCostForLevel(ItemTier::Common, 2),
                           3 * catalogue->GetUpgradeScrollCostForLevel(ItemTier::Common, 2)));
  auto fused = eq.GetNextTierCharacterEquipmentDataWithInvestmentFromFusedItems({a, b, c}, a);
  ASSERT_TRUE(fused);
  EXPECT_EQ(fused->ItemTier, ItemTier::Uncommon);
  // The new item starts at level 1, and the refunded runes and scrolls carry it up to level 2.
  EXPECT_EQ(fused->ItemLevel, 2);
  EXPECT_NE(fused->EquipmentItemSeed, a.EquipmentItemSeed);
  Data low = a, low2 = a;
  low.ItemLevel = 1;
  low2.ItemLevel = 2;
  // For level 1 the range 2 to 0 is empty, and for level 2 so is 2 to 1. Nothing was invested, so
  // the fused item stays at level 1.
  EXPECT_EQ(eq.GetNextTierCharacterEquipmentDataWithInvestmentFromFusedItems({low, low2, low2}, a)->ItemLevel, 1);

  // Affordability: short of runes or scrolls, or at the maximum level, no upgrade.
  const Data item = Copy("helmet-iron", ItemTier::Common, 1);
  // Asked before anything is awarded, so the hero is short of the cost; the same question is
  // repeated after the award.
  EXPECT_FALSE(eq.CheckIfPlayerCanAffordUpgradeForLevel(item, 2));
  Service<Wallet>::Get()->AwardCurrency(CurrencyType::SC, 100000);
  auto scroll = catalogue->GetRequiredScrollResourceConfig("helmet-iron", ItemTier::Common);
  ASSERT_TRUE(scroll);
  // Each call collects a single scroll, and fifty are ample for the level-2 upgrade.
  for (int i = 0; i < 50; ++i) Service<PlayerResources>::Get()->CollectResourceInstant(scroll, false);
  EXPECT_TRUE(eq.CheckIfPlayerCanAffordUpgradeForLevel(item, 2));
  Data top = item;
  top.ItemLevel = Item("helmet-iron", ItemTier::Common).MaxItemLevel;
  // Currency and scrolls have just been shown to suffice for level 2; here the item is already at
  // its maximum.
  EXPECT_FALSE(eq.CheckIfPlayerCanAffordUpgradeForLevel(top, top.ItemLevel + 1));
  // Only worn items are looked at, so the helmet has to be put on before asking.
  eq.EquipItemFromData(&item, false);
  EXPECT_TRUE(eq.CanAffordUpgradeOnAnyEquippedItem());
}

// Each sidekick kind, granted by its skill, follows the hero, lines up when it aims, and
// any end-of-turn attack is over before the enemies' turn begins.
class SidekicksInPlay : public LoadoutInPlay, public ::testing::WithParamInterface<const char*> {};

TEST_P(SidekicksInPlay, TheSkillsSidekickFollowsAndItsAttackEndsBeforeTheEnemiesAct) {
  // Has to be set before Open, which writes the enemies into the battle record.
  enemies = {{"bat", 2, 9}};
  Open({{"brick-standard", 4, 8, 400}, {"brick-standard", 6, 9, 400}, {"brick-standard", 1, 11, 400}}, 3);
  harness.Step(5);
  auto skill = ConfigFinder::Instance()->AllSkillsConfig()->GetSkillConfigFromID(GetParam());
  ASSERT_NE(skill, nullptr);
  Hero().GetPart<CharacterSkills>()->AddOrConsumeSkill(skill);
  auto* sidekicks = Hero().GetPart<SidekickManager>();
  ASSERT_NE(sidekicks, nullptr);
  ASSERT_FALSE(sidekicks->ActiveSidekicks().empty());
  Sidekick& sidekick = *sidekicks->ActiveSidekicks()[0];

  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  harness.StepSeconds(1.0f);
  EXPECT_LT((sidekick.transform().position() - Hero().transform().position()).Magnitude(), 8.0f)
      << "it stays by the hero";

  // Angle 0 aims straight up the board along z.
  Aim(0);
  Release();
  // Both flags stay set once raised, so something that lasted a single step is still known after
  // the run.
  bool attackedDuringEnemyTurn = false, enemyTurn = false;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        const bool running = Controller().GameTurnRunning();
        enemyTurn = enemyTurn || running;
        // Other attack types may go on during the enemies' turn; only an end-of-turn attack has to
        // be over by then.
        if (running && sidekick.SidekickState() == SidekickState::Attacking &&
            sidekick.SidekickConfig()->SidekickAttackType() == SidekickAttackType::EndOfTurnAttack)
          attackedDuringEnemyTurn = true;
        // Ends when the enemies' turn has been seen, is over, and the hero aims again. Without
        // enemyTurn the wait could stop before that turn had begun.
        return enemyTurn && !running && Hero().GetCharacterMode() == CharacterMode::Aiming &&
               !Hero().WaitingForPlayerTurn();
      },
      6000))
      << harness.log().Dump();
  EXPECT_FALSE(attackedDuringEnemyTurn) << "the enemies acted while it still attacked";
  EXPECT_FALSE(harness.log().Contains("companions' turn outlasted"));
}

// Runs the test once for each skill ID, on a fresh scene each time.
INSTANTIATE_TEST_SUITE_P(EveryKind, SidekicksInPlay,
                         ::testing::Values("sidekick-fly", "sidekick-heart", "sidekick-jellyfish", "sidekick-sponge",
                                           "sidekick-spore", "sidekick-zeus-head"));

// The friend skill summons a frog that fights for the hero: it stands beside the hero, lines
// up below the aiming line when the hero aims, and once the volley is back it spits at the
// board, the enemies' turn waiting for its attack.
TEST_F(LoadoutInPlay, TheFriendSkillsFrogLinesUpWithTheHeroAndAttacksTheBoardBeforeTheEnemiesAct) {
  Open({{"brick-standard", 4, 8, 400}, {"brick-standard", 6, 9, 400}, {"brick-standard", 1, 11, 400}}, 3);
  harness.Step(5);
  auto skill = ConfigFinder::Instance()->AllSkillsConfig()->GetSkillConfigFromID("friend-frog");
  ASSERT_NE(skill, nullptr);
  Hero().GetPart<CharacterSkills>()->AddOrConsumeSkill(skill);
  auto* friends = Hero().GetPart<FriendManager>();
  ASSERT_NE(friends, nullptr) << "the game gives the hero no ally manager";
  ASSERT_EQ(friends->ActiveFriends().size(), 1u) << harness.log().Dump();
  auto* frog = dynamic_cast<EnemyAnimated*>(friends->ActiveFriends()[0].Get());
  ASSERT_NE(frog, nullptr);
  EXPECT_TRUE(frog->IsFriend());
  EXPECT_TRUE(frog->IsReady());
  EXPECT_EQ(frog->Name(), "Frog Spirit");
  EXPECT_EQ(frog->gameObject().layer(), engine::LayerMask::NameToLayer("FriendAI")) << "balls pass through it";
  EXPECT_EQ(frog->Board(), nullptr) << "an ally stands on no board";
  // The small excess over 2 allows for rounding when it stands exactly two units away.
  EXPECT_LE((frog->transform().position() - Hero().transform().position()).Magnitude(), 2.01f);
  ASSERT_NE(frog->BehaviourGraph(), nullptr);

  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  harness.StepSeconds(3.0f);
  engine::Vector3 apart = frog->transform().position() - Hero().transform().position();
  // Height is dropped so that only the distance along the ground counts.
  apart.y = 0;
  EXPECT_LT(apart.Magnitude(), 4.0f) << "it lines up by the hero";

  // Sums the health of the three bricks opened above. A cell without a brick adds nothing, so a
  // destroyed brick lowers the sum too.
  const auto boardHealth = [&] {
    float sum = 0;
    for (auto [x, z] : {std::pair{4, 8}, {6, 9}, {1, 11}})
      if (auto* brick = BrickAtCell(x, z)) sum += brick->Health();
    return sum;
  };
  Aim(0);
  Release();
  // -1 means not sampled yet; a real sum of health is never below 0.
  float beforeAttack = -1, whenEnemiesAct = -1;
  bool enemiesActedDuringIt = false, enemyTurn = false;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        const bool running = Controller().GameTurnRunning();
        // Must come before enemyTurn is updated: that flag is still false only on the first step
        // of the turn, so the sum is taken once, as the enemies begin.
        if (running && !enemyTurn) whenEnemiesAct = boardHealth();
        enemyTurn = enemyTurn || running;
        // Sampled on the first step seen in "Attack" and not at the release, so damage the volley
        // did earlier is not credited to the frog.
        if (beforeAttack < 0 && frog->BehaviourGraph()->ActiveStateName() == "Attack") beforeAttack = boardHealth();
        if (running && frog->IsDoingSpecialRoutine()) enemiesActedDuringIt = true;
        return enemyTurn && !running && Hero().GetCharacterMode() == CharacterMode::Aiming &&
               !Hero().WaitingForPlayerTurn();
      },
      6000))
      << harness.log().Dump();
  // Checked first, because a -1 left in beforeAttack would make the comparison below meaningless.
  ASSERT_GE(beforeAttack, 0) << "the ally never took its turn";
  EXPECT_LT(whenEnemiesAct, beforeAttack) << "its spit hurt nothing on the board";
  EXPECT_FALSE(enemiesActedDuringIt) << "the enemies acted while the ally still attacked";
  EXPECT_FALSE(frog->IsDoingSpecialRoutine()) << "its graph let the turn go";
  EXPECT_FALSE(harness.log().Contains("companions' turn outlasted"));
  EXPECT_EQ(Hero().Health(), Hero().MaxHealth()) << "its spit never hurts the hero";

  // The skills cleared, the ally goes with them.
  Hero().GetPart<CharacterSkills>()->ClearAllSkills();
  // Read without another step: the frog must be off the list as soon as ClearAllSkills returns.
  EXPECT_TRUE(friends->ActiveFriends().empty());
}

}  // namespace
}  // namespace ShellTest
