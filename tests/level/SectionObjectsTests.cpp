/*
 * Builds sections from object records and checks that the live objects, and the records read back
 * from them, agree through creation, play, teardown and resuming. The path is a circle: a
 * SpawnableObjectsData goes in through BuildWith, becomes live objects, and comes out again
 * through Recorded. To resume a level, a snapshot is registered as a service and the section is
 * then built again from its old record. Other tests cover loot, selling, buildable costs and the
 * review request, using the bag and dropper added in SetUp and the fixture's wallet.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "analytics/PlatformManagers.h"
#include "combat/Projectile.h"
#include "config/AllSpawnablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "foundation/Service.h"
#include "level/objects/Buildable.h"
#include "level/objects/Dropper.h"
#include "level/objects/LevelSectionGate.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/WorldResource.h"
#include "level/objects/placed/AbilityAngel.h"
#include "level/objects/placed/AbilityAssignChest.h"
#include "level/objects/placed/Breakable.h"
#include "level/objects/placed/CastleWallDoor.h"
#include "level/objects/placed/CheckpointFireplace.h"
#include "level/objects/placed/DevilTraderOffer.h"
#include "level/objects/placed/EnemyPlaceholder.h"
#include "level/objects/placed/GiftBox.h"
#include "level/objects/placed/GiftPlinth.h"
#include "level/objects/placed/ItemSelectionChest.h"
#include "level/objects/placed/MovingBarrier.h"
#include "level/objects/placed/MultiplicationGateSettings.h"
#include "level/objects/placed/Placeholder.h"
#include "level/objects/placed/PlayerStart.h"
#include "level/objects/placed/SkillSelectionChest.h"
#include "level/objects/placed/SkillUpgradeTrader.h"
#include "level/objects/placed/SpawnablePrefab.h"
#include "level/objects/placed/TeleportGate.h"
#include "level/objects/placed/TutorialActionVolume.h"
#include "level/objects/placed/WheelOfFortuneTrader.h"
#include "level/sections/LevelRecordJson.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionObjects.h"
#include "level/sections/LevelSnapshot.h"
#include "platform/signin/PlatformServices.h"
#include "support/TestWallet.h"
#include "support/battle/ObjectContent.h"

using namespace Quenzo;
using Json = nlohmann::ordered_json;

namespace {

std::shared_ptr<ResourceConfig> Res(const std::string& id) {
  return ConfigFinder::Instance()->AllSpawnablesConfig()->GetResourceFromID(id);
}

// One object of every kind, each as the live object records it back: placement set, the
// fields nothing live keeps left at their defaults.
SpawnableObjectsData EveryKind() {
  SpawnableObjectsData d;
  SpawnablePrefabData tree;
  tree.ID = "tree";
  tree.Position = {1, 0, 2};
  tree.Rotation = {0, 90, 0};
  tree.Scale = {1, 2, 1};
  d.SpawnablePrefabs.push_back(tree);
  GroundProjectileData ball;
  ball.ProjectileID = "projectile-standard";
  ball.Position = {0.5f, 0, 1.25f};
  d.GroundProjectiles.push_back(ball);
  WorldResourceData coin;
  coin.ResourceID = "coin";
  coin.Position = {2, 0.5f, 3};
  d.WorldResources.push_back(coin);
  PlayerStartData start;
  start.ID = "start-a";
  start.Rotation = {0, 270, 0};
  d.PlayerStarts.push_back(start);
  GateData gate;
  gate.Position = {4, 0, 9};
  gate.GateWidthLeft = 2;
  gate.GateWidthRight = 3;
  gate.FullRequiredResourceForUnlock = ObjectRecords::ResourcePairs{{"wood", 5}, {"stone", 2}};
  // 2 of the 5 wood are already paid, so the gate tests that progress comes back and not just the
  // price.
  gate.RemainingResourceForUnlock.Set("wood", 3);
  gate.RemainingResourceForUnlock.Set("stone", 2);
  // The list is set but empty, as the live gate records a list even when it asks for no quest.
  gate.QuestIDsRequiredForUnlock = std::vector<std::string>{};
  d.GateData.push_back(gate);
  TeleportGateData teleport;
  teleport.ID = "gate-teleport";
  teleport.IsLevelExitGate = true;
  teleport.TeleportType = TeleportGateTeleportType::Checkpoint;
  teleport.HideByDefault = true;
  d.TeleportGateData.push_back(teleport);
  MarketStandData stand;
  stand.Position = {6, 0, 1};
  stand.FullRequiredResourceForUnlock = ObjectRecords::ResourcePairs{{"wood", 4}};
  stand.RemainingResourceForUnlock.Set("wood", 4);
  stand.QuestIDsRequiredForUnlock = std::vector<std::string>{};
  d.MarketStandData.push_back(stand);
  GenericBuildableData well;
  well.ID = "well";
  well.FullRequiredResourceForUnlock = ObjectRecords::ResourcePairs{};
  well.QuestIDsRequiredForUnlock = std::vector<std::string>{};
  well.BuildableIsBuilt = true;
  d.GenericBuildableData.push_back(well);
  SkillSelectionChestData skills;
  skills.UseCustomSkills = true;
  skills.SkillBundleIDs = std::vector<std::string>{"fire", "ice"};
  skills.SelectionMade = true;
  d.SkillSelectionChestData.push_back(skills);
  AbilityAssignChestData ability;
  ability.AbilityToAssignID = "bomb";
  d.AbilityAssignChestData.push_back(ability);
  ItemSelectionChestData items;
  items.ItemIDs = std::vector<std::string>{"helmet", "cape"};
  items.ItemTiers = std::vector<ItemTier>{ItemTier::Rare, ItemTier::Epic};
  d.ItemSelectionChestData.push_back(items);
  TutorialActionVolumeData first;
  first.ActiveByDefault = true;
  // Names a volume that comes later in the list, so the link can only be made once both volumes
  // exist.
  first.TutorialVolumeIDToActivate = "second";
  first.ID = "first";
  TutorialActionVolumeData second;
  second.ID = "second";  // waits hidden
  second.Position = {1, 0, 1};
  d.TutorialActionVolumeData = {first, second};
  MultiplicationGateData multiply;
  multiply.Position = {3, 0, 4};
  multiply.Rotation = engine::Quaternion::Euler(0, 90, 0).Normalized();  // as a transform keeps it
  multiply.ProjectileToSpawnUniqueID = "projectile-fire";
  multiply.MultiplicationAmount = -2;
  multiply.Color = {0.25f, 0.5f, 1, 1};
  multiply.Size = {2, 1.5f};
  multiply.SizeMultiplierOnceCloned = 0.5f;
  multiply.ForceOncePhysicsAdded = 12;
  multiply.CustomTextString = "x2";
  d.MultiplicationGateData.push_back(multiply);
  SkillUpgradeTraderData trader;
  trader.ResourceTradeValuePercentage = 0.75f;
  trader.UpgradesRemaining = 2;
  d.SkillUpgradeTraderData.push_back(trader);
  d.AbilityAngelData.emplace_back();
  TradeOfferData offer;
  // The reward has an amount but no resource, so creating and recording an offer has to cope with
  // a null resource.
  offer.Reward = ResourceQuantityData{nullptr, 4};
  d.TradeOfferData.push_back(offer);
  CheckpointFireplaceData fire;
  fire.CheckpointNumber = 2;
  d.CheckpointFireplaceData.push_back(fire);
  WheelOfFortuneTraderData wheel;
  wheel.RVSpinsCount = 1;
  wheel.Rewards = std::vector<WheelRewardEntry>{{ResourceQuantityData{nullptr, 10}, RewardTier::Best}};
  d.WheelOfFortuneTraderData.push_back(wheel);
  BreakableData barrel;
  barrel.ID = "barrel";
  barrel.LocalPosition = {7, 0, 7};
  barrel.WorldResourceID = "coin";
  d.BreakableData.push_back(barrel);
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
  MovingBarrierData barrier(nullptr);
  barrier.ID = "barrier";
  barrier.Distance = 4;
  barrier.Speed = 1.5f;
  barrier.StartPosition = {2, 0, 6};
  d.MovingBarrierData.push_back(barrier);
  return d;
}

class SectionObjects : public LevelTest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    LevelTest::InstallObjectContent();
    auto* services = engine::GameObject::Create("Services");
    bag = services->AddComponent<PlayerResources>();
    dropper = services->AddComponent<Dropper>();
  }
  void TearDown() override {
    // The tests register a snapshot that lives on their own stack and is gone by now. It is
    // cleared before the base teardown so that nothing there can reach it through the service.
    Service<LevelSnapshot>::Unregister(nullptr, true);
    LevelFixture::TearDown();
  }

  LevelSection& BuildWith(const SpawnableObjectsData& objects) {
    LevelSectionData record = LevelTest::Record(10, 12);
    record.ObjectsData = objects;
    return Build(record);
  }
  SpawnableObjectsData Recorded() {
    // The lists are gathered again first, so that the record shows the objects as they stand after
    // play and not as they were when the section was built.
    section->Objects()->FindObjects(section);
    return SpawnableObjectsData(*section->Objects());
  }
  // The section is torn down and built again from the same record, as a resumed level is.
  LevelSection& Rebuild(const SpawnableObjectsData& generated) {
    // Destroyed at once and not at the end of the frame, so that the old section's objects are
    // gone before the new ones are made.
    engine::DestroyImmediate(&section->gameObject());
    return BuildWith(generated);
  }

  PlayerResources* bag = nullptr;
  Dropper* dropper = nullptr;
  TestSupport::TestWallet wallet;
};

}  // namespace

TEST_F(SectionObjects, EveryObjectKindRecordsBackTheRecordItWasCreatedFrom) {
  const SpawnableObjectsData authored = EveryKind();
  BuildWith(authored);
  const Json expected = authored.ToJsonValue();
  const Json recorded = Recorded().ToJsonValue();
  // One list at a time is compared as written text, so a failure names the kind of object that
  // differs. A kind absent from the recorded side also fails, because at() throws on a missing
  // key.
  for (const auto& [key, list] : expected.items()) {
    if (key == "PlaceholderData" || key == "EnemyPlaceholderData") continue;  // generation's markers
    // A chest records the items it found in the equipment catalogue, which this content has
    // none of (the chest tests round-trip one on the shipped catalogue).
    if (key == "ItemSelectionChestData") continue;
    EXPECT_EQ(LevelRecordJson::Write(recorded.at(key)), LevelRecordJson::Write(list)) << key;
  }
}

TEST_F(SectionObjects, CreationPlacesObjectsAndLinksTheTutorialChain) {
  BuildWith(EveryKind());
  const LevelSectionObjects& objects = *section->Objects();
  ASSERT_EQ(objects.TutorialActionVolumes().size(), 2u);
  TutorialActionVolume* first = objects.TutorialActionVolumes()[0].Get();
  TutorialActionVolume* second = objects.TutorialActionVolumes()[1].Get();
  EXPECT_EQ(first->VolumeToActivate(), second);
  EXPECT_EQ(second->VolumeToActivate(), nullptr);
  // The record leaves ActiveByDefault unset for the second volume, so it is created but hidden.
  EXPECT_FALSE(second->gameObject().activeSelf());
  ASSERT_EQ(objects.GiftPlinths().size(), 1u);
  EXPECT_EQ(objects.GiftPlinths()[0]->transform().localScale(), engine::Vector3::one);
  ASSERT_EQ(objects.CheckpointFireplaces().size(), 1u);
  // The record gives the fireplace no gate of its own; it is linked to the section's teleport gate
  // as the section is created.
  EXPECT_EQ(objects.CheckpointFireplaces()[0]->Gate(), objects.TeleportGates()[0].Get());
  EXPECT_EQ(objects.GetLocationMarkerFromID("start-a"), objects.PlayerStarts()[0].Get());
  EXPECT_EQ(objects.GetLocationMarkerFromID("nowhere"), nullptr);
  ASSERT_EQ(objects.Breakables().size(), 1u);
  EXPECT_EQ(objects.Breakables()[0]->DropResource(), Res("coin").get());
}

TEST_F(SectionObjects, MissingTemplatesAreSkippedWithALine) {
  struct Case {
    const char* name;
    // Each case adds one entry with an unknown ID, and line is the text that the log must then
    // contain.
    std::function<void(SpawnableObjectsData&)> fill;
    const char* line;
  };
  const Case cases[] = {
      {"unknown decoration",
       [](SpawnableObjectsData& d) {
         d.SpawnablePrefabs.emplace_back();
         d.SpawnablePrefabs.back().ID = "nope";
       },
       "No template for spawnable object 'nope'"},
      {"unknown breakable",
       [](SpawnableObjectsData& d) {
         d.BreakableData.emplace_back();
         d.BreakableData.back().ID = "nope";
       },
       "Can not find breakable with id 'nope', in LevelPart 'none'"},
      {"unknown pickup resource",
       [](SpawnableObjectsData& d) {
         d.WorldResources.emplace_back();
         d.WorldResources.back().ResourceID = "nope";
       },
       "No template for world resource 'nope'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SpawnableObjectsData d;
    c.fill(d);
    PlayerStartData start;  // the rest of the record is still created
    start.ID = "after";
    d.PlayerStarts.push_back(start);
    engine::LogCapture capture;
    // The first case has no section yet. Later ones must remove the section of the case before, or
    // its objects would still be in the scene.
    if (section) engine::DestroyImmediate(&section->gameObject());
    BuildWith(d);
    EXPECT_TRUE(capture.Contains(c.line)) << capture.Dump();
    const SpawnableObjectsData recorded = Recorded();
    // These lists are checked in every case, so a bad entry may neither leave a half-made object
    // behind nor turn up as one of another kind.
    EXPECT_TRUE(recorded.SpawnablePrefabs.empty());
    EXPECT_TRUE(recorded.BreakableData.empty());
    EXPECT_TRUE(recorded.WorldResources.empty());
    EXPECT_TRUE(recorded.CheckpointFireplaceData.empty());
    EXPECT_EQ(recorded.PlayerStarts.size(), 1u);
  }
}

TEST_F(SectionObjects, AFireplaceWithoutATeleportGateIsKeptWithALine) {
  SpawnableObjectsData d;
  d.CheckpointFireplaceData.emplace_back();
  d.CheckpointFireplaceData.back().CheckpointNumber = 2;
  engine::LogCapture capture;
  BuildWith(d);
  EXPECT_TRUE(capture.Contains("TeleportGate not found for checkpoint!")) << capture.Dump();
  ASSERT_EQ(section->Objects()->CheckpointFireplaces().size(), 1u);
  EXPECT_EQ(section->Objects()->CheckpointFireplaces()[0]->Gate(), nullptr);
  // A fireplace with no gate is still an object of the section, so its record, number included,
  // must not be lost.
  ASSERT_EQ(Recorded().CheckpointFireplaceData.size(), 1u);
  EXPECT_EQ(Recorded().CheckpointFireplaceData[0].CheckpointNumber, 2);
}

TEST_F(SectionObjects, AResumedSectionComesBackAsItWasLeft) {
  // The same record is used for both builds, so whatever differs in the second one comes from the
  // snapshot.
  SpawnableObjectsData generated;
  WorldResourceData coin;
  coin.ResourceID = "coin";
  coin.Position = {2, 0, 2};
  generated.WorldResources.push_back(coin);
  generated.AbilityAssignChestData.emplace_back();
  MarketStandData stand;
  stand.FullRequiredResourceForUnlock = ObjectRecords::ResourcePairs{{"wood", 5}, {"stone", 2}};
  stand.RemainingResourceForUnlock.Set("wood", 5);
  stand.RemainingResourceForUnlock.Set("stone", 2);
  generated.MarketStandData.push_back(stand);
  GroundProjectileData ball;
  ball.ProjectileID = "projectile-standard";
  generated.GroundProjectiles.push_back(ball);
  TutorialActionVolumeData hidden;
  hidden.ID = "later";
  generated.TutorialActionVolumeData.push_back(hidden);
  BuildWith(generated);

  // Play: the coin is taken by a magnet, the chest opened, all the wood handed over.
  LevelSectionObjects& objects = *section->Objects();
  objects.WorldResources()[0]->CollectByMagnet();
  // The wait leaves time for the coin to arrive before the wallet is read.
  harness.StepSeconds(6);
  EXPECT_EQ(wallet.SoftCurrency(), 1);
  objects.AbilityAssignChests()[0]->Open();
  MarketStand* built = objects.MarketStands()[0].Get();
  bag->Add(Res("wood"), 5);
  // Wood and stone make two entries, and an entry goes once nothing of it is owed. One entry left
  // thus means that the wood is paid and the stone remains. 600 frames is the limit if the stand
  // does not take it all.
  for (int frame = 0; frame < 600 && built->RemainingResourcesNeeded().size() > 1; ++frame) {
    built->TakeResourceFromBackpack(built->transform(), nullptr);
    harness.Step();
  }
  ASSERT_EQ(built->RemainingResourcesNeeded().size(), 1u);
  EXPECT_EQ(bag->GetAmount(*Res("wood")), 0);

  MemoryLevelSnapshot snapshot;
  // The snapshot is taken while the section is alive and registered only before the rebuild. The
  // first build therefore ran without it, and the second can find it.
  snapshot.TakeLevelSnapshot({section});
  Service<LevelSnapshot>::Register(&snapshot, true);
  LevelSection& resumed = Rebuild(generated);

  const SpawnableObjectsData after = Recorded();
  EXPECT_TRUE(resumed.Objects()->WorldResources().empty()) << "a collected coin is not handed out again";
  ASSERT_EQ(after.AbilityAssignChestData.size(), 1u);
  EXPECT_TRUE(after.AbilityAssignChestData[0].Opened);
  ASSERT_EQ(after.TutorialActionVolumeData.size(), 1u) << "a hidden tutorial volume survives the snapshot";
  ASSERT_EQ(resumed.Objects()->MarketStands().size(), 1u);
  MarketStand* again = resumed.Objects()->MarketStands()[0].Get();
  EXPECT_FALSE(again->IsBuilt());
  EXPECT_EQ(again->RequiredTotal(), 7);
  // 5 of the 7 units, 5 wood and 2 stone, have been handed over. The progress counts units over
  // all resources and not finished kinds, which would give 1 of 2.
  EXPECT_FLOAT_EQ(again->BuildProgress(), 5.0f / 7.0f);
  // The whole record of the resumed section is compared with what the snapshot holds under "1-0",
  // so a loss in a field not checked above is caught too.
  EXPECT_EQ(SpawnableObjectsData(*resumed.Objects()).ToJson(), snapshot.SectionObjectsData.at("1-0").ToJson());
}

TEST_F(SectionObjects, AWonSectionRestoredFromTheSnapshotKeepsItsGround) {
  LevelSectionData record = LevelTest::Record(6, 8);
  // The holes go at x 0 and x 1 of row 3. The brick added after them in row 5 gives the battle
  // something to win, and must be missing after the restore.
  for (int x = 0; x < 2; ++x) {
    auto hole = std::make_shared<BrickData>();
    hole->ID = "enviroment";
    hole->Type = BrickType::Enviroment;
    hole->EnviromentHoleType = EnviromentBrickHoleType::Hole;
    hole->PositionX = x;
    hole->PositionZ = 3;
    record.EnviromentBrickData.push_back(hole);
  }
  record.BrickData.push_back(LevelTest::BrickRecord("standard", 4, 0, 5));
  Build(record);
  // These values from an ordinary build are the yardstick for the restored one, so the test does
  // not fix how many ground bricks a section has.
  const auto fresh = section->Bricks()->EnviromentBricks().size();
  const bool freshWalkable = section->IsPositionInsideSectionWalkable({0, 0, 3});

  MemoryLevelSnapshot snapshot;
  // The test puts only the won battle's name in the snapshot and no object data, so the ground has
  // to come from the section record again.
  snapshot.CompletedLevelBattles.push_back("1-0");
  Service<LevelSnapshot>::Register(&snapshot, true);
  engine::DestroyImmediate(&section->gameObject());
  Build(record);
  EXPECT_TRUE(section->BattleComplete());
  EXPECT_EQ(section->Bricks()->BricksInsideSection().size(), 0u);
  EXPECT_EQ(section->Bricks()->EnviromentBricks().size(), fresh);
  EXPECT_EQ(section->IsPositionInsideSectionWalkable({0, 0, 3}), freshWalkable);
  EXPECT_FALSE(section->IsPositionInsideSectionWalkable({1, 0, 3}));
}

TEST(Loot, TheCurrencySplitAlwaysAddsUpToTheAmount) {
  struct Case {
    int amount;
    Dropper::Distribution expected;
  };
  // Up to 10 the amount stays in singles; above that it is split by 100, then by 10, then the
  // rest. 10 gives 10 singles, 11 gives 1 single and 1 small bag, and 245 gives 2 large bags, 4
  // small bags and 5 singles. Zero and negative amounts give nothing.
  const Case cases[] = {{7, {7, 0, 0}},   {10, {10, 0, 0}}, {11, {1, 1, 0}},  {18, {8, 1, 0}},  {25, {5, 2, 0}},
                        {100, {0, 0, 1}}, {150, {0, 5, 1}}, {245, {5, 4, 2}}, {250, {0, 5, 2}}, {0, {0, 0, 0}},
                        {-5, {0, 0, 0}},  {999, {9, 9, 9}}, {105, {5, 0, 1}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    const auto d = Dropper::CalculateResourceDistributionFromAmount(c.amount, 10, 100);
    EXPECT_EQ(d, c.expected);
    EXPECT_EQ(d.singles + d.smallBags * 10 + d.largeBags * 100, std::max(c.amount, 0));
  }
}

TEST_F(SectionObjects, APickupTakenByAnotherCharactersMagnetIsCreditedToThePlayer) {
  SpawnableObjectsData d;
  WorldResourceData coin;
  coin.ResourceID = "coin";
  d.WorldResources.push_back(coin);
  BuildWith(d);
  WorldResource* pickup = section->Objects()->WorldResources()[0].Get();
  auto* sidekick = engine::GameObject::Create("SidekickMagnet");
  // The layer marks this object as a character's magnet, and nothing ties it to the player. The
  // credit must reach the player's wallet all the same.
  sidekick->SetLayer(engine::LayerMask::NameToLayer("CharacterMagnet"));
  auto* magnet = sidekick->AddComponent<engine::SphereCollider>();
  // A stay callback repeats for as long as two colliders overlap, so a pickup already taken has to
  // ignore further calls.
  pickup->OnTriggerStay(*magnet);
  pickup->OnTriggerStay(*magnet);  // taken once only
  EXPECT_FALSE(pickup->CanCollect());
  harness.StepSeconds(6);
  EXPECT_EQ(wallet.SoftCurrency(), 1);
}

TEST_F(SectionObjects, HandingOverMoreThanThePickupCapCreditsEveryUnit) {
  bag->Add(Res("wood"), 80);
  auto* target = engine::GameObject::Create("Target");
  target->transform().SetPosition({3, 0, 3});
  // Adds up the amounts and not the calls, so the units may arrive in lots of any size.
  int arrived = 0;
  const int given = dropper->GiveAmountOfResourceToTarget(Res("wood"), target->transform(), 75,
                                                          [&](int amount) { arrived += amount; });
  EXPECT_EQ(given, 75);
  // The bag is charged at once, before the wait for the arrivals: 80 less 75 leaves 5.
  EXPECT_EQ(bag->GetAmount(*Res("wood")), 5);
  harness.StepSeconds(10);
  EXPECT_EQ(arrived, 75);
  // With no stone in the bag nothing is given and 0 is returned, and a null callback is accepted.
  EXPECT_EQ(dropper->GiveAmountOfResourceToTarget(Res("stone"), target->transform(), 3, nullptr), 0);
}

TEST_F(SectionObjects, SellingPaysTheWorthOfEverythingCarried) {
  bag->Add(Res("wood"), 60);  // worth 3 each
  bag->Add(Res("stone"), 2);  // worth 5 each
  auto* target = engine::GameObject::Create("Shop");
  dropper->SellAllResources(target->transform());
  dropper->SellAllResources(target->transform());  // one sale at a time
  harness.StepSeconds(5);
  EXPECT_FALSE(dropper->IsSelling());
  // The sum is 190, and the second call must not add to it.
  EXPECT_EQ(wallet.SoftCurrency(), 60 * 3 + 2 * 5);
  EXPECT_EQ(bag->GetAmount(*Res("wood")), 0);
}

TEST_F(SectionObjects, BuildableRecordsFollowPlayAndAuthoring) {
  SpawnableObjectsData d;
  MarketStandData stand;
  // Wood is named twice, as 5 and 2, and must count as a single need of 7, which is what the
  // remaining amount says.
  stand.FullRequiredResourceForUnlock = ObjectRecords::ResourcePairs{{"wood", 5}, {"wood", 2}, {"stone", 1}};
  stand.RemainingResourceForUnlock.Set("wood", 7);
  stand.RemainingResourceForUnlock.Set("stone", 1);
  d.MarketStandData.push_back(stand);
  BuildWith(d);
  MarketStand* live = section->Objects()->MarketStands()[0].Get();
  live->ResourceArrived(Res("wood"), 2);

  // The second argument picks the state to record: true takes what play has left, 7 less the 2
  // that arrived, and false takes the authored price as if nothing had been paid.
  const MarketStandData playing(live, true);
  EXPECT_EQ(*playing.RemainingResourceForUnlock.Find("wood"), 5);
  const MarketStandData authoring(live, false);
  EXPECT_EQ(*authoring.RemainingResourceForUnlock.Find("wood"), 7) << "a resource named twice is merged";
  EXPECT_EQ(*authoring.RemainingResourceForUnlock.Find("stone"), 1);
  EXPECT_FALSE(authoring.BuildableIsBuilt);

  auto* quest = engine::GameObject::Create("QuestBuildable")->AddComponent<GenericBuildable>();
  // A buildable unlocked by quests records its quest IDs in the place of resources, each with the
  // amount 1, and owes no resources.
  quest->_questUnlocked = true;
  quest->_requiredQuestIDs = {"A", "B"};
  const BuildableData questRecord(*quest, true);
  const ObjectRecords::ResourcePairs pairs{{"A", 1}, {"B", 1}};
  EXPECT_EQ(*questRecord.FullRequiredResourceForUnlock, pairs);
  EXPECT_EQ(*questRecord.QuestIDsRequiredForUnlock, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(questRecord.RemainingQuestsForUnlock, (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(questRecord.RemainingResourceForUnlock.entries.empty());
}

// The review is asked for when a placed buildable is finished, once per installation: not
// while it is still being built, and never again once launched.
TEST_F(SectionObjects, AFinishedBuildableAsksForTheReviewOncePerInstallation) {
  using platform::signin::ReviewClient;
  // The stored key can outlast a test, and one left from earlier would keep the review from being
  // asked for at all. The client's counts are static as well and are cleared for the same reason.
  engine::PlayerPrefs::DeleteKey(Analytics::ReviewManager::cShownKey);
  ReviewClient::Reset();
  engine::GameObject::Create("Review")->AddComponent<Analytics::ReviewManager>();
  SpawnableObjectsData d;
  for (int i = 0; i < 2; ++i) {
    GenericBuildableData well;
    well.ID = "well";
    well.FullRequiredResourceForUnlock = ObjectRecords::ResourcePairs{{"wood", 2}};
    well.RemainingResourceForUnlock.Set("wood", 2);
    well.QuestIDsRequiredForUnlock = std::vector<std::string>{};
    d.GenericBuildableData.push_back(well);
  }
  BuildWith(d);
  const auto& wells = section->Objects()->GenericBuildables();
  ASSERT_EQ(wells.size(), 2u);
  wells[0]->ResourceArrived(Res("wood"), 1);
  EXPECT_EQ(ReviewClient::Requests(), 0) << "half built";
  // The capture starts only now, so the logged line must come from the unit that finishes the
  // well.
  engine::LogCapture log;
  wells[0]->ResourceArrived(Res("wood"), 1);
  EXPECT_TRUE(wells[0]->IsBuilt());
  EXPECT_EQ(ReviewClient::Launches(), 1);
  EXPECT_TRUE(log.Contains("[Review Manager] Android Native review popup triggered"));
  EXPECT_EQ(engine::PlayerPrefs::GetString(Analytics::ReviewManager::cShownKey), "true");
  // Both units come in one call, so the second well is finished in a single step; the key stored
  // by the first keeps even the request from being made.
  wells[1]->ResourceArrived(Res("wood"), 2);
  EXPECT_TRUE(wells[1]->IsBuilt());
  EXPECT_EQ(ReviewClient::Requests(), 1) << "the second buildable finds the key stored";
}

TEST_F(SectionObjects, ABuildableRecordThatDoesNotMatchIsReportedAndNeverDividesByZero) {
  SpawnableObjectsData d;
  MarketStandData stand;
  stand.FullRequiredResourceForUnlock = ObjectRecords::ResourcePairs{{"wood", 2}};
  stand.RemainingResourceForUnlock.Set("stone", 4);  // not what it asks for
  stand.QuestIDsRequiredForUnlock = std::vector<std::string>{};
  d.MarketStandData.push_back(stand);
  engine::LogCapture capture;
  BuildWith(d);
  EXPECT_TRUE(capture.Contains("Unable to find matching required resource configs"));
  MarketStand* live = section->Objects()->MarketStands()[0].Get();
  // As stone matches nothing in the full price, no requirement is left and the total is 0.
  // Progress must then be 0 rather than 0 divided by 0, and having nothing to pay must not count
  // as built.
  EXPECT_EQ(live->RequiredTotal(), 0);
  EXPECT_FLOAT_EQ(live->BuildProgress(), 0.0f);
  EXPECT_FALSE(live->IsBuilt());
}
