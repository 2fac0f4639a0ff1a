/*
 * Pins down what each analytics call sends: the event name, the keys in their order and the kind
 * of each value. A table lists one row per call, and one test runs the whole table through a
 * recording platform that keeps the events it is given. The other tests cover what a table of
 * shapes can't show: events without a map, summed items, the overworld, boss battles, exact values
 * and the super properties. They change the fixture's game context between calls and read the
 * recorded events back by index, so the order of calls matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "analytics/Analytics.h"
#include "analytics/AnalyticsService.h"
#include "analytics/AnalyticsTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "platform/publisher/Orvane.h"

namespace Quenzo::Analytics {
namespace {

using testing::FullContext;
using testing::RecordingPlatform;
using S = AnalyticsService;

// One row of the table. The label only appears in failure messages and tells apart rows that
// expect the same event name, such as the two "Battle Begin" rows.
struct Case {
  const char* label;
  std::function<void()> send;
  const char* name;
  // "Key:kind" in the order the event adds them.
  std::vector<std::string> keys;
};

// Reduces a property map to "key:kind" strings in the map's own order and leaves the values out.
// Two maps with the same keys in another order therefore give different shapes, and a number sent
// as text shows up as a changed kind.
std::vector<std::string> Shape(const AnalyticsProperties& map) {
  std::vector<std::string> out;
  for (const auto& [key, value] : map) out.push_back(key + ":" + KindName(value));
  return out;
}

// Holds id, name and tier. It sits at namespace scope so that the rows' lambdas can use it without
// capturing anything.
const S::Equipment cSword{"sword-1", "Iron Sword", "Rare"};

// Every operation of the catalogue: its name, its keys in order and their kinds.
std::vector<Case> Catalogue() {
  // The eight keys that open the battle begin, turn start and turn end events. Other battle events
  // have nearly the same keys in another order, for example "Battle Complete" with BattleType
  // ahead of Level ID, so those rows spell their lists out. Check the order before replacing such
  // a list with this one.
  const std::vector<std::string> battleHead = {"Quest ID:text",      "Quest Name:text",    "Level ID:text",
                                               "BattleType:text",    "LevelPart:text",     "Battle Section ID:text",
                                               "Level In Quest:int", "Battle In Quest:int"};
  // Takes the head by value, so the shared lists stay as they are. Keys can only be added at the
  // end: with(qll, {"Sell Value:int"}) gives four keys, the three of qll first.
  auto with = [](std::vector<std::string> head, std::initializer_list<std::string> tail) {
    head.insert(head.end(), tail);
    return head;
  };
  // The quest position that many events carry, either as their whole key list or as its beginning.
  const std::vector<std::string> qll = {"Quest ID:text", "Level ID:text", "Level In Quest:int"};
  // Six keys: the quest position first, then the equipment.
  const std::vector<std::string> chest = with(qll, {"Equipment ID:text", "Equipment Name:text", "Equipment Tier:text"});
  // Has the same three equipment keys as the chest list but no quest position, and ends with the
  // equipment's level.
  const std::vector<std::string> screen = {"Equipment ID:text", "Equipment Name:text", "Equipment Tier:text",
                                           "Equipment Level:int"};
  // Basic and super revive expect the same keys, so only the event name tells them apart.
  const std::vector<std::string> revive = {"Quest ID:text",          "Level ID:text",
                                           "Battle Section ID:text", "Level In Quest:int",
                                           "Battle In Quest:int",    "Number Of Revives During Quest:int",
                                           "Hard Currency:int"};
  // Here the offer's own keys come before the quest position, so the list can't be made by adding
  // to qll.
  const std::vector<std::string> devil = {"Resource ID Offered:text", "Health Percengage Forfeit:float",
                                          "Quest ID:text", "Level ID:text", "Level In Quest:int"};
  // Names and keys are compared letter for letter, so each spelling here must be exactly the one
  // that is sent. The three devil rows share one event name: the viewed row carries only the quest
  // position, while accepted and declined add the offer's keys. An empty key list still means that
  // a map is sent, only with nothing in it. A new Track call needs a row of its own here, since
  // nothing else adds it to the check.
  return {
      {"load end", [] { S::TrackLoadEnd(1.5f); }, "Load End", {"Load Time:text"}},
      {"level load end", [] { S::TrackLevelLoadEnd(2.5f); }, "Level Load End", {"Load Time:text"}},
      {"hash mismatch",
       [] { S::TrackSavedLevelHashMismatch("", "abc"); },
       "Saved Level Hash Mismatch",
       {"Saved Parts Hash:text", "Generated Parts Hash:text"}},
      {"opened quest info", [] { S::TrackOpenedQuestInfo("q"); }, "Opened Quest Info", {"Quest ID:text"}},
      {"begin screen", [] { S::TrackQuestBeginScreenShown("q"); }, "Quest Begin Screen Shown", {"Quest ID:text"}},
      {"pressed play", [] { S::TrackPressedPlayInQuestInfo("q"); }, "Pressed Play In Quest Info", {"Quest ID:text"}},
      {"closed info", [] { S::TrackClosedQuestInfo("q"); }, "Closed Quest Info", {"Quest ID:text"}},
      {"quest begin", [] { S::TrackQuestBegin("q"); }, "Quest Begin", {"Quest ID:text"}},
      {"quest complete", [] { S::TrackQuestComplete("q"); }, "Quest Complete", {"Quest ID:text"}},
      {"quest abandoned", [] { S::TrackQuestAbandoned("q", "l", 2); }, "Quest Abandoned", qll},
      {"quest failed", [] { S::TrackQuestFailed("q"); }, "Quest Failed", {"Quest ID:text"}},
      {"checkpoint",
       [] { S::TrackReachedCheckpoint(2); },
       "Reached Checkpoint",
       {"Quest ID:text", "Quest Name:text", "Checkpoint Number:int"}},
      {"level begin", [] { S::TrackLevelBegin(); }, "Level Begin", with(qll, {"Current High Score:int"})},
      {"level complete", [] { S::TrackLevelComplete(); }, "Level Complete",
       with(qll, {"Points:int", "Stars Earned:int", "High Score In Level:int"})},
      {"complete shown",
       [] { S::TrackLevelCompleteScreenShown(); },
       "Level Complete Screen Shown",
       {"Quest ID:text", "Level ID:text", "Average FPS:int"}},
      {"complete continue",
       [] { S::TrackLevelCompleteScreenContinue(); },
       "Level Complete Screen Continue",
       {"Quest ID:text", "Level ID:text", "Average FPS:int"}},
      {"battle begin", [] { S::TrackBattleBegin(); }, "Battle Begin", with(battleHead, {"Current High Score:int"})},
      {"boss battle begin",
       [] { S::TrackBossBattleBegin(); },
       "Battle Begin",
       {"Quest ID:text", "Quest Name:text", "LevelPart:text", "Level ID:text", "Battle Section ID:text",
        "Level In Quest:int", "Battle In Quest:int", "Current High Score:int"}},
      {"turn start", [] { S::TrackBattleTurnStart(); }, "Battle Turn Start",
       with(battleHead, {"Turn:int", "Average FPS:int"})},
      {"turn end", [] { S::TrackBattleTurnEnd(); }, "Battle Turn End",
       with(battleHead, {"Hits:int", "Damageables Destroyed:int", "Damage:float", "Average FPS:int", "Turn:int",
                         "Percentage of Bricks Broken:float"})},
      {"battle complete",
       [] { S::TrackBattleComplete(); },
       "Battle Complete",
       {"Quest ID:text", "Quest Name:text", "BattleType:text", "Level ID:text", "LevelPart:text",
        "Battle Section ID:text", "Level In Quest:int", "Battle In Quest:int", "Points:int", "Stars Earned:int",
        "Turn:int", "Average FPS:int"}},
      {"battle failed",
       [] { S::TrackBattleFailed(); },
       "Battle Failed",
       {"Quest ID:text", "Level ID:text", "Battle Section ID:text", "LevelPart:text", "Level In Quest:int",
        "Battle In Quest:int", "Turn:int", "Current High Score:int"}},
      {"turn too long",
       [] { S::TrackMaxAllowedTimeForTurnExceeded(); },
       "TrackMaxAllowedTimeForTurnExceeded",
       {"Quest ID:text", "Quest Name:text", "BattleType:text", "Level ID:text", "LevelPart:text",
        "Battle Section ID:text", "Level In Quest:int", "Battle In Quest:int", "Points:int", "Stars Earned:int",
        "Turn:int"}},
      {"player died",
       [] { S::TrackPlayerDied(); },
       "Player Died",
       {"Quest ID:text", "Level ID:text", "LevelPart:text", "BattleType:text", "Battle Section ID:text",
        "Level In Quest:int", "Battle In Quest:int", "Turn:int", "Points:int", "Stars Earned:int"}},
      {"recall",
       [] { S::TrackRecallBalls(); },
       "Recall Balls Pressed",
       {"Quest ID:text", "Level ID:text", "Battle Section ID:text", "Level In Quest:int", "Battle In Quest:int",
        "Average FPS:int"}},
      {"basic revive", [] { S::TrackBasicRevive(); }, "Basic Revive", revive},
      {"super revive", [] { S::TrackSuperRevive(); }, "Super Revive", revive},
      {"took damage",
       [] { S::TrackPlayerTookDamage(2, 25.0f); },
       "Took Damage",
       {"Quest ID:text", "Level ID:text", "Battle Section ID:text", "Level In Quest:int", "Battle In Quest:int",
        "Damage Type:text", "Damage:float", "Damage Percent:float", "Average FPS:int"}},
      {"enemy killed",
       [] { S::TrackEnemyKilled("slime", "12", 3); },
       "Enemy Killed",
       {"Enemy ID:text", "Quest ID:text", "Level ID:text", "Battle Section ID:text", "Battle In Quest:int",
        "Level In Quest:int", "Turn:int"}},
      {"enemy drop",
       [] { S::TrackEnemyDrop("slime", "coin", 2, "12"); },
       "Enemy Dropped Item",
       {"Enemy ID:text", "Item ID:text", "Item Quantity:int", "Quest ID:text", "Quest Name:text", "Level ID:text",
        "BattleType:text", "LevelPart:text", "Battle Section ID:text", "Level In Quest:int", "Battle In Quest:int",
        "Current High Score:int"}},
      {"breakable",
       [] { S::TrackBrokeBreakable("vase", ""); },
       "Broke Breakable",
       {"Breakable ID:text", "World Resource:text"}},
      {"music in level",
       [] { S::TrackMusicMuted(true); },
       "Music Muted",
       {"Music Muted:bool", "Quest ID:text", "Level ID:text", "Level In Quest:int", "Battle In Quest:int",
        "In Overworld:bool"}},
      {"sound in level",
       [] { S::TrackSoundMuted(false); },
       "Sound Muted",
       {"Sound Muted:bool", "Quest ID:text", "Level ID:text", "Level In Quest:int", "Battle In Quest:int",
        "In Overworld:bool"}},
      {"card level up",
       [] { S::TrackCardLevelUp("card", 2, true); },
       "Levelled Up Card",
       {"Card ID:text", "Card Level:int", "From RV:bool", "Current Quest:text", "Current Level In Quest:int"}},
      {"card equipped",
       [] { S::TrackCardEquipped("card", 2); },
       "Card Equipped",
       {"Card ID:text", "Card Level:int", "Quest Name:text", "Current Level In Quest:int"}},
      {"card info",
       [] { S::TrackViewedCardInfo("card", 2); },
       "Viewed Card Info",
       {"Card ID:text", "Card Level:int", "Quest Name:text", "Current Level In Quest:int"}},
      {"card pack", [] { S::TrackOpenedCardPack("Best"); }, "Opened Card Pack", {"Pack Tier:text"}},
      {"ball booster",
       [] { S::TrackRedeemedExtraBallBooster(3, false); },
       "Redeemed Ball Booster",
       {"Count Redeemed:int", "From RV:bool"}},
      {"doubled",
       [] { S::TrackDoubledRewards("LevelCompleteNewMeta", 40); },
       "Doubled Rewards",
       {"From View Model:text", "Quest Name:text", "Current Level In Quest:int"}},
      {"armory", [] { S::TrackViewedArmory(); }, "Viewed Armory Screen", {}},
      {"shop", [] { S::TrackViewedShop(); }, "Viewed Armory Shop", {}},
      {"equipment screen", [] { S::TrackViewedEquipmentScreen(); }, "Viewed Equipment Screen", {}},
      {"eq tutorial", [] { S::TrackStartedEquipmentTutorial(); }, "Started Equipment Tutorial", {}},
      {"eq tutorial done", [] { S::TrackCompletedEquipmentTutorial(); }, "Completed Equipment Tutorial", {}},
      {"chest tutorial", [] { S::TrackStartedEquipmentChestKeyTutorial(); }, "Started Equipment Chest Tutorial", {}},
      {"chest tutorial done",
       [] { S::TrackEndedEquipmentChestKeyTutorial(); },
       "Completed Equipment Chest Tutorial",
       {}},
      {"fuse screen", [] { S::TrackViewedEquipmentFuseScreen(); }, "Viewed Fuse Screen", {}},
      {"skill chest",
       [] { S::TrackOfferedSkillItemFromChest("fire"); },
       "Offered Skill Item From Chest",
       {"Skill ID:text", "Quest ID:text", "Quest Name:text", "Level ID:text", "Soft Currency:int",
        "Hard Currency:int"}},
      {"skill selected",
       [] { S::TrackSkillSelected("b", "fire", true, 2); },
       "Skill Selected",
       {"Buindle ID:text", "Skill ID:text", "Quest ID:text", "Level ID:text", "Soft Currency:int", "Hard Currency:int",
        "Is Upgrade:bool", "Skill Level:int"}},
      {"skill upgraded", [] { S::TrackUpgradedSkill("fire", "Fire", 3); }, "Skill Upgraded",
       with(qll, {"Skill ID:text", "Skill Name:text", "Upgraded Level:int"})},
      {"ability earned",
       [] { S::TrackAbilityEarned("bomb"); },
       "Ability Earned",
       {"Ability ID:text", "Soft Currency:int", "Hard Currency:int"}},
      {"ability bought",
       [] { S::TrackAbilityPurchasedInBattleBar("bomb", 5); },
       "Ability Purchased In Battle Bar",
       {"Ability ID:text", "HC Cost:int", "Quest Number:int", "Quest ID:text", "Level ID:text",
        "Battle Section ID:text"}},
      {"ability used",
       [] { S::TrackAbilityUsed("bomb", 0); },
       "Ability Used",
       {"Ability ID:text", "HC Cost:int", "Quest Number:int", "Quest ID:text", "Level ID:text",
        "Battle Section ID:text", "Battle In Quest:int", "Level In Quest:int", "Turn:int"}},
      {"offered equipment", [] { S::TrackOfferedEquipmentFromChest(cSword); }, "Offered Equipment From Chest", chest},
      {"selected equipment", [] { S::TrackSelectedEquipmentFromChest(cSword); }, "Selected Equipment From Chest",
       chest},
      {"equipment info", [] { S::TrackEquipmentInfoOpened(cSword, 3); }, "Equipment Info Popup Opened", screen},
      {"equiped", [] { S::TrackEquipedItem(cSword, 3); }, "Equiped Item", screen},
      {"unequiped", [] { S::TrackUnequipedItem(cSword, 3); }, "Unequiped Item", screen},
      {"upgraded",
       [] { S::TrackUpgradedItem(cSword, 3, 50); },
       "Upgraded Equipment",
       {"Equipment ID:text", "Equipment Name:text", "Equipment Tier:text", "Upgrade Level:int", "Cost:int"}},
      {"recycled",
       [] { S::TrackRecycledItem("sword-1", "Rare", 3); },
       "Recycled Equipment",
       {"Equipment ID:text", "Equipment Tier:text", "Item Level:int"}},
      {"fuse select",
       [] {
         // The inner braces build the item in place: id "u1", level 2 and a tier made of a name
         // and a number. The row expects the tier to arrive as an enum, not as text.
         S::TrackSelectedEquipmentToFuse({"u1", 2, {"Rare", 2}});
       },
       "Selected Equipment To Fuse",
       {"Selected Item ID:text", "Selected Item Level:int", "Selected Item Tier:enum"}},
      {"fused",
       [] {
         // Two items go in, yet each property of the fused items has a single key: ids and levels
         // arrive as text and the tier as one enum. The awarded item has its own three keys after
         // them.
         S::TrackFusedEquipment({{"u1", 2, {"Rare", 2}}, {"u2", 2, {"Rare", 2}}}, {"u3", 1, {"Epic", 4}});
       },
       "Fused Equipment",
       {"Fused Items ID:text", "Fused Items Level:text", "Fused Items Tier:enum", "Awarded Item ID:text",
        "Awarded Item Level:int", "Awarded Item Tier:enum"}},
      {"skill trader", [] { S::TrackVisitedSkillUpgradeTrader(); }, "Visited Skill Upgrade Trader", qll},
      {"health trader", [] { S::TrackVisitedMsMammetHealthTrader(); }, "Visited Ms Mammet Trader", qll},
      {"attack trader", [] { S::TrackVisitedMsMammetAttackTrader(); }, "Visited Ms Mammet Attack Trader", qll},
      {"wheel trader", [] { S::TrackVisitedWheelOfFortuneTrader(); }, "Visited Wheel Of Fortune Trader", qll},
      {"angel", [] { S::TrackViewedAbilityAngel(); }, "Viewed Ability Angel", qll},
      {"wheel", [] { S::TrackViewedWheelOfFortune(); }, "Viewed Wheel Of Fortune", qll},
      {"free spin", [] { S::TrackFreeSpinWheelOfFortune(); }, "Free Spin Wheel Of Fortune", qll},
      {"bonus spin", [] { S::TrackBonuSpinWheelOfFortune(); }, "Bonus Spin Wheel Of Fortune", qll},
      {"wheel won", [] { S::TrackWonWheelOfFortuneReward("gem", 2); }, "Won Wheel Of Fortune",
       with(qll, {"Reward:text", "Reward Quantity:int"})},
      {"sold", [] { S::TrackSoldResourcesToUpgradeTrader(30); }, "Sold Resources To Upgrade Trader",
       with(qll, {"Sell Value:int"})},
      {"closed sell", [] { S::TrackClosedSellResourcesToUpgradeTraderPopup(30); },
       "Closed Sell Resources To Upgrade Trader Popup", with(qll, {"Sell Value:int"})},
      {"devil viewed", [] { S::TrackViewedTradeOfferDevil(); }, "Viewed Trade Offer Devil", qll},
      {"devil accepted", [] { S::TrackAcceptedDevilTradeOffer("gem", 0.3f); }, "Viewed Trade Offer Devil", devil},
      {"devil declined", [] { S::TrackDeclinedDevilTradeOffer("gem", 0.3f); }, "Viewed Trade Offer Devil", devil},
      {"leveled up", [] { S::TrackCharacterLeveledUp(5); }, "Charater Leveled Up", {"New Level:int"}},
      {"migrated",
       [] { S::TrackMigratedCharacterLevel(2, 4); },
       "Migrated Character Level",
       {"Old Character Level:int", "New Character Level:int"}},
      {"cash item",
       [] { S::TrackCashStoreItemPurchased("pack", "$4.99", "Store"); },
       "Store Cash Item Purchased",
       {"Store Item ID:text", "Localized Price:text", "Region:text", "Cost:double", "Purchase ViewModel:text"}},
      {"store item",
       [] { S::TrackStoreItemPurchased("pack", 40, "Store"); },
       "Store Item Purchased",
       {"Store Item ID:text", "HC Cost:double", "Region:text", "Purchase ViewModel:text"}},
      {"hc spent",
       [] { S::TrackHardCurrencySpent("Failed Screen", "Super Revive", 10); },
       "HC Spent",
       {"Item:text", "HC Cost:int", "Region:text", "Purchase ViewModel:text"}},
      {"level rewards",
       [] { S::TrackPressedLevelRewards(true, 2); },
       "Pressed Level Rewards",
       {"Has Rewards To Claim:text", "Rewards To Claim:text"}},
      {"claimed",
       [] {
         // The item names become keys of the event, in list order after the two fixed ones. That
         // is why "coins:int" and "gems:int" are expected although they are not fixed names.
         const std::vector<std::pair<std::string, int>> items{{"coins", 5}, {"gems", 1}};
         S::TrackClaimedLevelReward(1, 2, &items);
       },
       "Claimed Level Reward",
       {"Quest Number:int", "Level In Quest:int", "coins:int", "gems:int"}},
      {"rv watched",
       [] { S::TrackRewardedAdWatched("Failed Screen", "Normal Revive"); },
       "Rewarded Ad Watched",
       {"Reward:text", "Offer Location:text", "Region:text"}},
      {"rv closed",
       [] { S::TrackRewardedAdClosedBeforeReward("Failed Screen", "Normal Revive"); },
       "Rewarded Ad Closed Before Reward",
       {"Reward:text", "Offer Location:text", "Region:text"}},
      {"interstitial",
       [] { S::TrackInterstitialShown("Level Complete"); },
       "Interstitial Ad Watched",
       {"Location:text", "Region:text"}},
      {"revenue",
       [] {
         // One of the two optional ints has no value, yet both keys are expected. A missing number
         // is thus sent as an empty optional under its key and does not shorten the map.
         S::TrackRevenue({"net", "p1", "USD", "c1", 0.01, 3, std::nullopt, std::string("Banner")});
       },
       "Ad Revenue",
       {"Network:text", "Placement:text", "Revenue:optional double", "Currency:text", "AdCount:optional int",
        "AdLoadingTime:optional int", "Creative:text", "AdUnitFormat:text"}},
      {"error", [] { S::TrackError("boom", true); }, "Error", {"Details:text", "Critical:bool"}},
  };
}

// Gives each test a working analytics chain with a recording platform at its end. GoogleTest
// builds a new fixture for each test, so a changed context does not carry over to the next one;
// the rows of the table, however, all share a single fixture.
class AnalyticsCatalogue : public ::testing::Test {
 protected:
  // The Track calls are static, so they reach the recording platform only through the components
  // made here. The platform has to be added to the dispatcher and the context set on the service
  // before a test sends anything.
  void SetUp() override {
    auto* object = engine::GameObject::Create("Analytics");
    dispatcher = object->AddComponent<Analytics>();
    dispatcher->SetConsoleLineEnabled(false);
    platform = object->AddComponent<RecordingPlatform>();
    dispatcher->AddPlatform(platform);
    service = object->AddComponent<AnalyticsService>();
    // The service gets the address of the context, so a test can change a field later and the next
    // event shows it.
    service->SetGameContext(&context);
    // Brings the service to its state after loading. Without this step the super properties hold
    // just two keys, as the last test shows.
    service->PostLoadInit();
    // The hooks are reached through static functions and not through the fixture, so they are
    // reset here to keep the counts of one test out of another.
    platform::publisher::Orvane::Reset();
  }
  // Being a member, the harness exists before SetUp makes the first game object.
  engine::Harness harness;
  FullContext context;
  // The fixture does not delete these three; they are components on the object made in SetUp.
  Analytics* dispatcher = nullptr;
  RecordingPlatform* platform = nullptr;
  AnalyticsService* service = nullptr;
};

// Runs the rows in table order against the same service and context. None of the rows changes the
// context, so a row's result should not depend on its place in the table.
TEST_F(AnalyticsCatalogue, EveryOperationSendsItsNameWithItsKeysInOrderAndTheirKinds) {
  for (const auto& c : Catalogue()) {
    // Without clearing, the count below would include the events of earlier rows.
    platform->events.clear();
    // A new capture for each row, so that an error is blamed on the row that logged it.
    engine::LogCapture log;
    c.send();
    // An assertion, because front() on an empty list is undefined. It also ends the whole loop, so
    // rows after the first one with a wrong count are not checked in that run.
    ASSERT_EQ(platform->events.size(), 1u) << c.label << "\n" << log.Dump();
    const auto& event = platform->events.front();
    EXPECT_EQ(event.name, c.name) << c.label;
    // Tells an empty map from none at all. "Viewed Armory Screen" expects no keys but must still
    // send a map, which the shape alone would not show.
    ASSERT_TRUE(event.present) << c.label;
    EXPECT_EQ(Shape(event.copy), c.keys) << c.label;
    // A call that sends the right event but logs an error on the way still fails its row.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << c.label << "\n" << log.Dump();
  }
}

// These two calls are not in the table because its test demands a map for each row.
TEST_F(AnalyticsCatalogue, LoadStartAndLevelLoadStartSendNoMap) {
  S::TrackLoadStart();
  S::TrackLevelLoadStart();
  ASSERT_EQ(platform->events.size(), 2u);
  EXPECT_EQ(platform->events[0].name, "Load Start");
  // False means that the event came with no map, which is not the same as a map without keys.
  EXPECT_FALSE(platform->events[0].present);
  EXPECT_EQ(platform->events[1].name, "Level Load Start");
  EXPECT_FALSE(platform->events[1].present);
  // Load Start refreshes nothing; Level Load Start hands the super properties over.
  EXPECT_EQ(platform->kept, &service->SuperProperties());
}

// The shape has four entries for three items: the second "coins" adds to the first and does not
// make a new key, and the key keeps its first position ahead of "gems".
TEST_F(AnalyticsCatalogue, ClaimedLevelRewardSumsItemsOfOneStoreId) {
  const std::vector<std::pair<std::string, int>> items{{"coins", 5}, {"gems", 1}, {"coins", 7}};
  S::TrackClaimedLevelReward(1, 2, &items);
  ASSERT_EQ(platform->events.size(), 1u);
  EXPECT_EQ(Shape(platform->events[0].copy),
            (std::vector<std::string>{"Quest Number:int", "Level In Quest:int", "coins:int", "gems:int"}));
  // 5 + 7 = 12. std::get throws if the value is not held as an int32_t, so the kind is checked
  // along with the sum.
  EXPECT_EQ(std::get<int32_t>(*platform->events[0].copy.Find("coins")), 12);
  // A null list is accepted and leaves just the quest number and the level. The events were not
  // cleared in between, so this one is at index 1.
  S::TrackClaimedLevelReward(1, 3, nullptr);
  EXPECT_EQ(platform->events[1].copy.Size(), 2u);
}

// In a level the mute events have six keys. In the overworld there are three, with the furthest
// completed quest in place of the quest, level and battle keys.
TEST_F(AnalyticsCatalogue, MutedInTheOverworldNamesTheFurthestCompletedQuestAndNoLevel) {
  // The flag stays set for both calls, so the two events differ only in whether a furthest quest
  // is known.
  context.overworld = true;
  context.furthest = "quest-1";
  S::TrackMusicMuted(true);
  // Empties the optional between the calls. The first event must keep "quest-1", and the second
  // must fall back to a text and not lose its key.
  context.furthest.reset();
  S::TrackSoundMuted(false);
  ASSERT_EQ(platform->events.size(), 2u);
  EXPECT_EQ(Shape(platform->events[0].copy),
            (std::vector<std::string>{"Music Muted:bool", "Furthest Completed Quest ID:text", "In Overworld:bool"}));
  EXPECT_EQ(std::get<std::string>(*platform->events[0].copy.Find("Furthest Completed Quest ID")), "quest-1");
  // Before the first completed quest there is none to name.
  EXPECT_EQ(std::get<std::string>(*platform->events[1].copy.Find("Furthest Completed Quest ID")), "none");
}

// One call sends two events of the same name. The first has the general battle keys and the second
// the boss keys, and BattleType, found only in the first, tells them apart.
TEST_F(AnalyticsCatalogue, ABossLevelsBattleStartSendsBattleBeginTwiceAndTwoGameHooks) {
  // The table test leaves this flag alone, and there the same call sends a single event.
  context.boss = true;
  S::TrackBattleBegin();
  ASSERT_EQ(platform->events.size(), 2u);
  EXPECT_TRUE(platform->events[0].copy.Contains("BattleType"));
  EXPECT_EQ(platform->events[1].name, "Battle Begin");
  EXPECT_FALSE(platform->events[1].copy.Contains("BattleType"));
  const auto& hooks = platform::publisher::Orvane::GameHooks();
  // Guards the index below. The second hook is only counted; its fields are not looked at.
  ASSERT_EQ(hooks.size(), 2u);
  EXPECT_TRUE(hooks[0].Started);
  // The level number is not passed to the call, so it has to come from the game context.
  EXPECT_EQ(hooks[0].LevelNumber, 12);
}

// Checks values where the table checks only kinds. All the calls come first and the events are
// read by index afterwards: 0 is the damage, 1 the abandoned quest, 2 and 3 the prices, 4 the
// fusing and 5 the damage without a battle section. Add new calls at the end, or the indexes
// shift.
TEST_F(AnalyticsCatalogue, ValuesFollowTheirSources) {
  S::TrackPlayerTookDamage(1, 25.0f);
  S::TrackQuestAbandoned("", "l", 1);
  // The two prices differ in form. The first has a leading currency sign and a thousands comma,
  // the second a trailing currency code.
  S::TrackCashStoreItemPurchased("pack", "$1,204.99", "Store");
  S::TrackCashStoreItemPurchased("pack", "4.99 EUR", "Store");
  // The third item has another level than the first two, so the joined text shows that each item
  // is listed, repeats included.
  S::TrackFusedEquipment({{"u1", 2, {"Rare", 2}}, {"u2", 2, {"Rare", 2}}, {"u3", 3, {"Rare", 2}}},
                         {"u4", 1, {"Epic", 4}});
  // Must stay between the two damage calls: the table expects a section under the normal context,
  // and only the last event should lack one.
  context.section.reset();
  S::TrackPlayerTookDamage(2, 5.0f);
  ASSERT_EQ(platform->events.size(), 6u);
  // A damage of 25 gives 0.25, so the value is a fraction of 1 and not a number out of 100; it
  // matches a full health of 100.
  EXPECT_FLOAT_EQ(std::get<float>(*platform->events[0].copy.Find("Damage Percent")), 0.25f);
  EXPECT_EQ(std::get<std::string>(*platform->events[0].copy.Find("Damage Type")), "Brick");
  // The key stays in the map with the text "null", so the event keeps its full set of keys.
  EXPECT_EQ(std::get<std::string>(*platform->events[1].copy.Find("Quest ID")), "null");
  // The sign and the comma are dropped: "$1,204.99" becomes 1204.99.
  EXPECT_DOUBLE_EQ(std::get<double>(*platform->events[2].copy.Find("Cost")), 1204.99);
  // A price in this form gives 0 and not 4.99. The event is sent all the same, so a cost of 0 does
  // not mean that the item was free.
  EXPECT_DOUBLE_EQ(std::get<double>(*platform->events[3].copy.Find("Cost")), 0.0);
  // The levels are joined with commas in the order of the items.
  EXPECT_EQ(std::get<std::string>(*platform->events[4].copy.Find("Fused Items Level")), "2,2,3");
  // With the section optional emptied, the key is still sent, again as the text "null".
  EXPECT_EQ(std::get<std::string>(*platform->events[5].copy.Find("Battle Section ID")), "null");
}

// Follows one service through both stages. Before PostLoadInit an update fills two keys; after it
// the same call fills twelve, with those two still in front.
TEST_F(AnalyticsCatalogue, SuperPropertiesBeforeAndAfterTheMainSceneIsLoaded) {
  auto* object = engine::GameObject::Create("Second");
  // A fresh service that has not seen PostLoadInit.
  engine::Destroy(&service->gameObject());
  // The step lets the destruction go through before the second service is added.
  harness.Step();
  auto* fresh = object->AddComponent<AnalyticsService>();
  // The new service needs the context set again, as SetUp gave it only to the first one.
  fresh->SetGameContext(&context);
  // The update is called by hand, since no event is sent in this test that could trigger it.
  fresh->UpdateSuperProperties();
  std::vector<std::string> before;
  for (const auto& [key, value] : fresh->SuperProperties()) before.push_back(key + ":" + KindName(value));
  EXPECT_EQ(before, (std::vector<std::string>{"AB Cohort:text", "System Language:enum"}));
  // PostLoadInit alone is not what is tested: the update has to run again to add the ten further
  // keys.
  fresh->PostLoadInit();
  fresh->UpdateSuperProperties();
  std::vector<std::string> after;
  for (const auto& [key, value] : fresh->SuperProperties()) after.push_back(key + ":" + KindName(value));
  // No play-time tracker here: its three keys stay out; the rest follow in the table's order.
  EXPECT_EQ(after, (std::vector<std::string>{"AB Cohort:text", "System Language:enum", "First Time App Version:text",
                                             "Player Health:float", "Character Level:int", "Graphics Level:enum",
                                             "Soft Currency:int", "Hard Currency:int", "Star Currency:int",
                                             "In Quest:text", "Character Max Attack:int", "Character Max Health:int"}));
  // The cohort is named as "none" and not left out, which is why its key is in both lists.
  EXPECT_EQ(std::get<std::string>(*fresh->SuperProperties().Find("AB Cohort")), "none");
}

}  // namespace
}  // namespace Quenzo::Analytics
