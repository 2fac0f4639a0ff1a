/*
 * Checks how SpawnableObjectsData, the set of object lists a level section carries, is written,
 * read back, merged with a save and loaded from malformed input. FilledRecord puts one entry in
 * each list and AwkwardRecord puts edge values in a few, and the tests compare their text with
 * golden files and with texts kept in a table here. The merge test takes the filled record as its
 * generated side, so a change to that builder can alter the golden files, the inline texts and the
 * merge expectations together. Golden files are only read here, never rewritten.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "level/sections/LevelRecordJson.h"
#include "level/sections/ObjectRecordJson.h"
#include "level/sections/SpawnableObjectsData.h"

using namespace Quenzo;
using Json = nlohmann::ordered_json;

namespace {

// One record of every kind with every field away from its default.
SpawnableObjectsData FilledRecord() {
  // Each of the 25 lists gets exactly one entry, and the read-back test counts on that: it expects
  // a size of 1 for every key. A new kind of object needs an entry here as well as a new golden
  // text.
  SpawnableObjectsData d;
  SpawnablePrefabData tree;
  tree.ID = "tree";
  tree.Position = {1, 0, 2};
  tree.Rotation = {0, 90, 0};
  tree.Scale = {1, 2, 1};
  d.SpawnablePrefabs.push_back(tree);
  GroundProjectileData ball;
  ball.ProjectileID = "projectile-standard";
  ball.ProjectileLevel = 3;
  ball.Position = {0.5f, 0, 1.25f};
  ball.IsCollected = true;
  d.GroundProjectiles.push_back(ball);
  WorldResourceData coin;
  coin.ResourceID = "coin";
  coin.Position = {2, 0, 3};
  coin.IsCollected = true;
  d.WorldResources.push_back(coin);
  PlayerStartData start;
  start.ID = "start-a";
  d.PlayerStarts.push_back(start);
  GateData gate;
  gate.GateWidthLeft = 2;
  gate.GateWidthRight = 3;
  // The full price and the remaining price are different types with different written forms. The
  // full price becomes a list of Item1/Item2 pairs, the remaining one an object keyed by resource
  // name. The amounts differ too, with wood at 5 in full and 3 remaining, so mixing up the two
  // fields would show in the text.
  gate.FullRequiredResourceForUnlock = ObjectRecords::ResourcePairs{{"wood", 5}, {"stone", 2}};
  gate.RemainingResourceForUnlock.Set("wood", 3);
  gate.RemainingResourceForUnlock.Set("stone", 2);
  // An assigned list without entries is written as [], as the gate's golden text below shows.
  gate.QuestIDsRequiredForUnlock = std::vector<std::string>{};
  d.GateData.push_back(gate);
  TeleportGateData teleport;
  teleport.ID = "gate-exit";
  teleport.IsLevelExitGate = true;
  teleport.TeleportType = TeleportGateTeleportType::Checkpoint;
  teleport.LinkedLevelIDs = std::vector<std::string>{"l1", "l2"};
  teleport.ProgressionType = TeleportGateProgressionType::LevelEnd;
  teleport.HideByDefault = true;
  d.TeleportGateData.push_back(teleport);
  MarketStandData stand;
  stand.PositionMarkerID = "m";
  stand.BuildableIsBuilt = true;
  d.MarketStandData.push_back(stand);
  GenericBuildableData buildable;
  buildable.ID = "well";
  buildable.RemainingQuestsForUnlock = {"q1"};
  d.GenericBuildableData.push_back(buildable);
  SkillSelectionChestData skills;
  skills.UseCustomSkills = true;
  skills.SkillBundleIDs = std::vector<std::string>{"fire", "ice"};
  skills.SelectionMade = true;
  d.SkillSelectionChestData.push_back(skills);
  AbilityAssignChestData ability;
  ability.AbilityToAssignID = "bomb";
  ability.Opened = true;
  d.AbilityAssignChestData.push_back(ability);
  ItemSelectionChestData items;
  items.ItemIDs = std::vector<std::string>{"helmet", "cape"};
  items.ItemTiers = std::vector<ItemTier>{ItemTier::Rare, ItemTier::Epic};
  d.ItemSelectionChestData.push_back(items);
  TutorialActionVolumeData tutorial;
  tutorial.ActiveByDefault = true;
  tutorial.TutorialVolumeIDToActivate = "next";
  tutorial.ID = "first";
  d.TutorialActionVolumeData.push_back(tutorial);
  MultiplicationGateData multiply;
  // A rotation of this type is written as x, y, z and w and again as eulerAngles, so both forms of
  // this quarter turn end up in the golden file. The gate and teleport rotations, in contrast, are
  // written as x, y and z alone.
  multiply.Rotation = engine::Quaternion::Euler(0, 90, 0);
  multiply.ProjectileToSpawnUniqueID = "projectile-fire";
  multiply.MultiplicationAmount = -2;
  multiply.Color = {0.25f, 0.5f, 1, 1};
  multiply.Size = {2, 1.5f};
  multiply.LaunchAngleMaxWidth = 30;
  multiply.CustomTextString = "x2";
  d.MultiplicationGateData.push_back(multiply);
  SkillUpgradeTraderData trader;
  trader.ResourceTradeValuePercentage = 0.75f;
  trader.UpgradesRemaining = 2;
  d.SkillUpgradeTraderData.push_back(trader);
  AbilityAngelData angel;
  angel.AbilityGranted = true;
  d.AbilityAngelData.push_back(angel);
  TradeOfferData offer;
  offer.TradeComplete = true;
  // The null resource config is written as null beside its quantity, so an offer does not need a
  // config to be recorded.
  offer.Reward = ResourceQuantityData{nullptr, 4};
  d.TradeOfferData.push_back(offer);
  CheckpointFireplaceData fire;
  fire.CheckpointActive = true;
  fire.CheckpointNumber = 2;
  d.CheckpointFireplaceData.push_back(fire);
  WheelOfFortuneTraderData wheel;
  wheel.RVSpinsCount = 1;
  wheel.Rewards = std::vector<WheelRewardEntry>{{ResourceQuantityData{nullptr, 10}, RewardTier::Best}};
  d.WheelOfFortuneTraderData.push_back(wheel);
  BreakableData prop;
  prop.ID = "barrel";
  prop.IsBroken = true;
  prop.WorldResourceID = "coin";
  d.BreakableData.push_back(prop);
  PlaceholderData area;
  area.Type = PlaceholderType::Area3x3;
  d.PlaceholderData.push_back(area);
  EnemyPlaceholderData enemy;
  enemy.EnemyType = EnemyPlaceholderType::Ranged;
  enemy.EnemySize = EnemyPlaceholderSize::Large;
  d.EnemyPlaceholderData.push_back(enemy);
  GiftPlinthData plinth;
  plinth.AllCollected = true;
  d.GiftPlinthData.push_back(plinth);
  GiftBoxData box;
  box.CustomStoreIDs = std::vector<std::string>{"store-1"};
  box.UseCustomItems = true;
  d.GiftBoxData.push_back(box);
  CastleWallDoorData door;
  door.ID = "door";
  door.DoorOpen = true;
  d.CastleWallDoorData.push_back(door);
  // Constructed with a null argument, after which the fields of interest are set by hand.
  // StartPosition is not touched and is written as zeros in the golden text below.
  MovingBarrierData barrier(nullptr);
  barrier.ID = "spikes";
  barrier.Distance = 4;
  barrier.Speed = 1.5f;
  d.MovingBarrierData.push_back(barrier);
  return d;
}

// Values at the edges of their written forms: odd floats, text that needs escaping, names
// that are not there, numbers no enumeration name fits.
SpawnableObjectsData AwkwardRecord() {
  SpawnableObjectsData d;
  MultiplicationGateData multiply;
  // Negative zero, a very small number and one close to the largest float: the first shows whether
  // the sign is kept, the others how exponents are written.
  multiply.Position = {-0.0f, 1e-7f, 3.4e38f};
  multiply.Rotation = engine::Quaternion::Euler(30, 45, 60);
  // JSON has no number for NaN or infinity, so the golden file fixes what is written in their
  // place. Neither 0.1f nor a third is exact in binary, which brings out how many digits the
  // writer prints.
  multiply.Color = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 0.1f, 1.0f / 3};
  multiply.Size = {123456789.0f, -2.5e-20f};
  // Together with the amount below, this covers both ends of the int range.
  multiply.ProjectileToSpawnLevel = std::numeric_limits<int>::min();
  multiply.MultiplicationAmount = std::numeric_limits<int>::max();
  // Quotes, backslashes and control characters must be escaped for the text to be valid JSON. The
  // last bytes are multi-byte UTF-8 characters, so the golden also settles whether such text is
  // written raw or escaped.
  multiply.CustomTextString = std::string("quote \" back \\ tab \t bell \x07 \xc3\xa9 \xe2\x82\xac");
  d.MultiplicationGateData.push_back(multiply);
  TeleportGateData teleport;
  // The cast makes a value for which the enumeration has no name, so the writer cannot fall back
  // on a name lookup alone. The item tier of 9 below does the same inside a list.
  teleport.TeleportType = static_cast<TeleportGateTeleportType>(7);
  teleport.LinkedLevelIDs = std::vector<std::string>{};
  d.TeleportGateData.push_back(teleport);
  ItemSelectionChestData items;
  items.ItemTiers = std::vector<ItemTier>{static_cast<ItemTier>(9)};
  d.ItemSelectionChestData.push_back(items);
  MarketStandData stand;
  stand.RemainingResourceForUnlock.Set("\xc3\xa9t\xc3\xa9", -1);
  stand.FullRequiredResourceForUnlock = ObjectRecords::ResourcePairs{{"", 0}};
  d.MarketStandData.push_back(stand);
  return d;
}

// Takes the name without its extension. It never writes, so after an intended change of format the
// golden files have to be replaced by other means. A missing file gives a text no record matches,
// and the failure then shows the path.
std::string ObjectGolden(const std::string& name) {
  const auto path = std::filesystem::path(__FILE__).parent_path() / "golden" / (name + ".json");
  auto text = engine::ReadTextFile(path);
  return text ? *text : "<missing golden " + path.string() + ">";
}

}  // namespace

TEST(ObjectRecords, ARecordWithoutObjectsWritesTwentyFiveEmptyListsInOrder) {
  // Json is the ordered variant, so keys stay in the order they were written. With plain
  // nlohmann::json they would be sorted by name, and the checks on the first and last key would
  // say nothing about the record.
  const Json j = SpawnableObjectsData().ToJsonValue();
  ASSERT_EQ(j.size(), 25u);
  EXPECT_EQ(j.begin().key(), "SpawnablePrefabs");
  EXPECT_EQ((--j.end()).key(), "MovingBarrierData");
  // A list without entries is written as [], not as null and not left out, so a reader finds all
  // the keys in any record.
  for (const auto& [key, value] : j.items()) EXPECT_EQ(value, Json::array()) << key;
}

TEST(ObjectRecords, TheWholeRecordWritesItsGoldenTextByteForByte) {
  EXPECT_EQ(FilledRecord().ToJson(), ObjectGolden("object_records_filled"));
  EXPECT_EQ(AwkwardRecord().ToJson(), ObjectGolden("object_records_awkward"));
  EXPECT_EQ(SpawnableObjectsData().ToJson(), ObjectGolden("object_records_empty"));
}

TEST(ObjectRecords, EveryKindReadsBackToTheSameText) {
  const std::string text = FilledRecord().ToJson();
  auto read = SpawnableObjectsData::FromJson(text);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->ToJson(), text);
  // The value is kept in a variable because items() only refers to it. Iterating over a temporary
  // here would leave the loop reading a destroyed object.
  const Json lists = read->ToJsonValue();
  // Equal text alone would not notice a list that is empty on both sides. Requiring one entry per
  // key proves that each kind was both filled and read back.
  for (const auto& [key, value] : lists.items()) EXPECT_EQ(value.size(), 1u) << key;
}

TEST(ObjectRecords, GoldenTextsPinTheWrittenFormsOfTheRecordKinds) {
  const SpawnableObjectsData d = FilledRecord();
  // The raw strings are compared byte for byte, so their two-space indentation and line breaks are
  // part of the expectation and must not be reformatted. Number forms matter as well: the
  // barrier's Distance is an int and is written as 4, while float zeros are written as 0.0.
  const std::pair<Json, const char*> table[] = {
      {ObjectRecords::ToJsonValue(d.GateData[0]), R"({
  "Position": {
    "x": 0.0,
    "y": 0.0,
    "z": 0.0
  },
  "Rotation": {
    "x": 0.0,
    "y": 0.0,
    "z": 0.0
  },
  "GateWidthLeft": 2,
  "GateWidthRight": 3,
  "FullRequiredResourceForUnlock": [
    {
      "Item1": "wood",
      "Item2": 5
    },
    {
      "Item1": "stone",
      "Item2": 2
    }
  ],
  "RemainingResourceForUnlock": {
    "wood": 3,
    "stone": 2
  },
  "RemainingQuestsForUnlock": [],
  "QuestIDsRequiredForUnlock": [],
  "BuildableIsBuilt": false
})"},
      {ObjectRecords::ToJsonValue(d.TeleportGateData[0]), R"({
  "ID": "gate-exit",
  "IsLevelEntranceGate": false,
  "IsLevelExitGate": true,
  "Position": {
    "x": 0.0,
    "y": 0.0,
    "z": 0.0
  },
  "Rotation": {
    "x": 0.0,
    "y": 0.0,
    "z": 0.0
  },
  "TeleportType": "Checkpoint",
  "PositionMarkerID": null,
  "LinkedLevelIDs": [
    "l1",
    "l2"
  ],
  "QuestConfigID": null,
  "ProgressionType": "LevelEnd",
  "HideByDefault": true
})"},
      {ObjectRecords::ToJsonValue(MultiplicationGateData()), R"({
  "Position": {
    "x": 0.0,
    "y": 0.0,
    "z": 0.0
  },
  "Rotation": {
    "x": 0.0,
    "y": 0.0,
    "z": 0.0,
    "w": 0.0,
    "eulerAngles": {
      "x": 0.0,
      "y": 0.0,
      "z": 0.0
    }
  },
  "ProjectileToSpawnUniqueID": null,
  "ProjectileToSpawnLevel": 1,
  "MultiplicationAmount": 0,
  "Color": {
    "r": 0.0,
    "g": 0.0,
    "b": 0.0,
    "a": 0.0
  },
  "Size": {
    "x": 0.0,
    "y": 0.0
  },
  "LaunchAngleMaxWidth": 0.0,
  "ForceOncePhysicsAdded": 0.0,
  "SizeMultiplierOnceCloned": 0.0,
  "SetTextToMultiplicationAmount": false,
  "AddPhysicsToProjectilesOnceMultiplied": false,
  "LaunchInBursts": false,
  "CustomTextString": null
})"},
      {ObjectRecords::ToJsonValue(d.WheelOfFortuneTraderData[0])["Rewards"], R"([
  {
    "ResourceQuantityData": {
      "ResourceConfig": null,
      "Quantity": 10
    },
    "Tier": "Best"
  }
])"},
      {ObjectRecords::ToJsonValue(d.MovingBarrierData[0]), R"({
  "ID": "spikes",
  "Distance": 4,
  "Speed": 1.5,
  "StartPosition": {
    "x": 0.0,
    "y": 0.0,
    "z": 0.0
  }
})"},
  };
  for (const auto& [written, golden] : table) {
    // Rows have no name, so the expected text itself identifies the one that failed.
    SCOPED_TRACE(golden);
    EXPECT_EQ(LevelRecordJson::Write(written), golden);
  }
}

TEST(ObjectRecords, TheSaveOverwritesExactlyTheMarkedListsIncludingCollectedPickups) {
  // The names come in the order in which the record writes its lists, and the vector comparison is
  // sensitive to that order. Of the 25 lists 18 are marked. The other seven are SpawnablePrefabs,
  // PlayerStarts, GateData, TeleportGateData, MultiplicationGateData, PlaceholderData and
  // EnemyPlaceholderData.
  const std::vector<std::string> marked = SpawnableObjectsData::SaveOverwritableFields();
  const std::vector<std::string> expected = {
      "GroundProjectiles",        "WorldResources",         "MarketStandData",        "GenericBuildableData",
      "SkillSelectionChestData",  "AbilityAssignChestData", "ItemSelectionChestData", "TutorialActionVolumeData",
      "SkillUpgradeTraderData",   "AbilityAngelData",       "TradeOfferData",         "CheckpointFireplaceData",
      "WheelOfFortuneTraderData", "BreakableData",          "GiftPlinthData",         "GiftBoxData",
      "CastleWallDoorData",       "MovingBarrierData"};
  EXPECT_EQ(marked, expected);
}

TEST(ObjectRecords, RestoringTakesMarkedListsFromTheSaveAndTheRestFromGeneration) {
  SpawnableObjectsData generated = FilledRecord();
  // Three generated projectiles against none saved: the merged list can only be empty if the save
  // replaced it.
  generated.GroundProjectiles.resize(3);
  SpawnableObjectsData saved;  // every list empty
  // TeleportGateData is not a marked list, so this saved gate has to be dropped in favour of the
  // generated one.
  TeleportGateData other;
  other.ID = "saved-gate";
  saved.TeleportGateData.push_back(other);
  WorldResourceData taken;
  taken.ResourceID = "coin";
  taken.IsCollected = true;
  saved.WorldResources.push_back(taken);

  const SpawnableObjectsData merged = SpawnableObjectsData::MergeSnapshot(generated, saved);
  EXPECT_TRUE(merged.GroundProjectiles.empty());  // an empty saved list wins too
  // Both sides hold one resource. A size of 1 and not 2 shows that a marked list is replaced as a
  // whole, not appended to.
  ASSERT_EQ(merged.WorldResources.size(), 1u);
  EXPECT_TRUE(merged.WorldResources[0].IsCollected);
  ASSERT_EQ(merged.TeleportGateData.size(), 1u);
  EXPECT_EQ(merged.TeleportGateData[0].ID, "gate-exit");  // unmarked: generation's
  // The save has no gates or placeholders, yet the generated ones stay, because an empty saved
  // list wins only where the list is marked.
  EXPECT_EQ(merged.GateData.size(), 1u);
  EXPECT_EQ(merged.PlaceholderData.size(), 1u);
  EXPECT_TRUE(merged.CastleWallDoorData.empty());
  EXPECT_TRUE(merged.BreakableData.empty());
}

TEST(ObjectRecords, AHostileRecordLoadsWhatIsSoundAndLogsTheRest) {
  // The capture has to exist before the record is read, or the messages checked below would be
  // missed.
  engine::LogCapture capture;
  auto read = SpawnableObjectsData::FromJson(R"({
    "GroundProjectiles": [ {"ProjectileLevel": "high", "IsCollected": true}, 7 ],
    "TeleportGateData": [ {"TeleportType": "Sideways", "ID": "t"} ],
    "GateData": {"not": "a list"},
    "MovingBarrierData": [ {"Speed": 2.5} ],
    "Unknown": 1
  })");
  ASSERT_NE(read, nullptr);
  // Damage is contained at the smallest level. The entry 7 is no object and is skipped, while the
  // first entry survives its bad ProjectileLevel: that field keeps its default of 1 and
  // IsCollected is still read.
  ASSERT_EQ(read->GroundProjectiles.size(), 1u);
  EXPECT_EQ(read->GroundProjectiles[0].ProjectileLevel, 1);
  EXPECT_TRUE(read->GroundProjectiles[0].IsCollected);
  ASSERT_EQ(read->TeleportGateData.size(), 1u);
  // An unknown name leaves the field at Level, and the ID that follows it in the same entry is
  // still taken.
  EXPECT_EQ(read->TeleportGateData[0].TeleportType, TeleportGateTeleportType::Level);
  EXPECT_EQ(read->TeleportGateData[0].ID, "t");
  // A list field that holds an object is treated as having no entries, and the lists after it are
  // still loaded.
  EXPECT_TRUE(read->GateData.empty());
  ASSERT_EQ(read->MovingBarrierData.size(), 1u);
  EXPECT_EQ(read->MovingBarrierData[0].ID, "");
  EXPECT_FLOAT_EQ(read->MovingBarrierData[0].Speed, 2.5f);
  EXPECT_TRUE(capture.Contains("'ProjectileLevel' has the wrong form"));
  // Entries are counted from 0, so the second entry, the 7, is reported as entry 1.
  EXPECT_TRUE(capture.Contains("entry 1 has the wrong form and is skipped"));
  EXPECT_TRUE(capture.Contains("'TeleportType' has the wrong form"));
  EXPECT_TRUE(capture.Contains("'GateData' has the wrong form"));

  // Only a text whose root is not an object, or that does not parse, gives no record at all.
  // Callers therefore have to check for null even though bad fields are tolerated.
  EXPECT_EQ(SpawnableObjectsData::FromJson("[1, 2]"), nullptr);
  EXPECT_EQ(SpawnableObjectsData::FromJson("{"), nullptr);
}
