/*
 * Plays through a section's battle and checks what follows from it: bricks that drop loot, count
 * as kills, show hit markers, turn transparent or roll onto a shield, and a won section that opens
 * its walls and frees its pickups. Tests that need a recorder or a material provider register it
 * as a service, and the bricks reach it there. TearDown clears those services, since the
 * registered objects are locals of the test bodies. BuildWith has to run before anything that uses
 * the section, such as LooseResource.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LevelFixture.h"
#include "combat/BattleServices.h"
#include "combat/CharacterPart.h"
#include "combat/RendererAndColor.h"
#include "combat/ShieldAbility.h"
#include "config/AllSpawnablesConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestLevelData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "foundation/Service.h"
#include "level/generation/Level.h"
#include "level/objects/BrickServices.h"
#include "level/objects/Dropper.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/WorldResource.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionEnviroment.h"
#include "level/sections/LevelSectionHittables.h"
#include "support/battle/ObjectContent.h"

using namespace Quenzo;

namespace {

// Has no behaviour of its own; it gives a routine a component to run on.
class Runner : public engine::Component {};

// Adds up the amounts passed in, so one call for 2 bricks and two calls for 1 read the same.
class NotedCounters : public BrickKillCounters {
 public:
  int broken = 0, progress = 0, skillChoices = 0;
  void AddBricksBrokenFromQuest(int amount) override { broken += amount; }
  void AddSkillProgress(int amount) override { progress += amount; }
  void IncrementSkillsToAwardFromSkillBrickThisTurn(int amount) override { skillChoices += amount; }
};

class NotedMarkers : public HitMarkers {
 public:
  struct Marker {
    Hittable* target;
    float points;
    bool critical;
    DamageType type;
  };
  std::vector<Marker> shown;
  void ShowHitMarker(Hittable& hittable, float hitPoints, bool critical, DamageType damageType) override {
    shown.push_back({&hittable, hitPoints, critical, damageType});
  }
};

// Returns one prepared material whatever the source, so a test can recognise it by its pointer.
// There is no dissolve material, and null is returned for it.
class SeeThroughVariants : public MaterialVariants {
 public:
  std::shared_ptr<engine::Material> seeThrough;
  std::shared_ptr<engine::Material> DeathDissolve(const std::shared_ptr<engine::Material>&) override { return nullptr; }
  std::shared_ptr<engine::Material> Alpha(const std::shared_ptr<engine::Material>&) override { return seeThrough; }
};

// Hands out the shield that the test puts in by hand, and null until then.
class ShieldPart : public CharacterPart {
 public:
  engine::Ref<ShieldAbility> shield;
  ShieldAbility* Shield() const override { return shield.Get(); }
};

std::shared_ptr<ResourceConfig> TurnResource(const std::string& id) {
  return ConfigFinder::Instance()->AllSpawnablesConfig()->GetResourceFromID(id);
}

class SectionTurn : public LevelTest::LevelFixture {
 protected:
  void SetUp() override {
    LevelFixture::SetUp();
    LevelTest::InstallObjectContent();
    auto* services = engine::GameObject::Create("Services");
    services->AddComponent<PlayerResources>();
    services->AddComponent<Dropper>();
  }
  void TearDown() override {
    Service<BrickKillCounters>::Unregister(nullptr, true);
    Service<HitMarkers>::Unregister(nullptr, true);
    Service<MaterialVariants>::Unregister(nullptr, true);
    LevelFixture::TearDown();
  }
  LevelSection& BuildWith(std::vector<BrickData> bricks) {
    LevelSectionData record = LevelTest::Record(10, 14);
    record.BrickData = std::move(bricks);
    return Build(record);
  }
  // The pickup is made transparent before it goes into the cache, the state from which the
  // section's routine turns it solid.
  WorldResource& LooseResource(float worldZ) {
    auto* go = engine::GameObject::Create("Pickup");
    go->transform().SetPosition({3, 0.5f, worldZ});
    auto* resource = go->AddComponent<WorldResource>();
    resource->SetTransparent(true);
    section->AddWorldResourceToCache(*resource);
    return *resource;
  }
  // Counts over the whole scene, so the loot test compares it with a count taken before the kills.
  static int Pickups() { return static_cast<int>(engine::GameObject::FindObjectsOfType<WorldResource>().size()); }
};

}  // namespace

TEST_F(SectionTurn, WinningSwitchesOffTheWallsAndHidesTheRemoveableGround) {
  BuildWith({LevelTest::BrickRecord("standard", 3, 0, 10)});
  auto* go = engine::GameObject::Create("LevelSectionEnviroment", &section->transform());
  auto* enviroment = go->AddComponent<LevelSectionEnviroment>();
  auto* walls =
      engine::GameObject::Create("Walls", &go->transform())->AddComponent<LevelSectionEnviromentContainingColliders>();
  auto* wall = engine::GameObject::Create("Wall", &walls->transform());
  walls->_containingColliders.emplace_back(wall);
  auto* surface =
      engine::GameObject::Create("Surface", &go->transform())->AddComponent<LevelSectionEnviromentSurface>();
  auto* removeable = engine::GameObject::Create("Removeable", &surface->transform());
  surface->_removeableEnviromentSurface = removeable->AddComponent<EnviromentSurfacePart>();
  auto* removeableCollider = engine::GameObject::Create("RemoveableCollider", &surface->transform());
  surface->_removeableEnviromentColliders.emplace_back(removeableCollider);
  enviroment->_enviromentContainingColliders = walls;
  enviroment->_enviromentSurface = surface;
  section->_levelSectionEnviroment = enviroment;

  // Killing the only brick makes the section complete. The walls must still stand at that point:
  // CompleteCheck only answers, and SectionComplete takes them down.
  BrickAt(3, 0, 10)->Kill();
  ASSERT_TRUE(section->CompleteCheck());
  ASSERT_TRUE(wall->activeSelf());
  section->SectionComplete();
  EXPECT_FALSE(wall->activeSelf()) << "the play area's walls stand only during the battle";
  EXPECT_FALSE(removeableCollider->activeSelf()) << "the removeable ground stops colliding at once";
  EXPECT_FALSE(section->GetAimingTrigger()->gameObject().activeSelf());
}

TEST_F(SectionTurn, CachedResourcesTurnSolidRowByRowFromThePlayer) {
  BuildWith({});
  // The farthest pickup is cached first, so the order must come from the rows and not from the
  // cache. 2.0 and 2.7 share a row; 9.2 lies in a later one.
  WorldResource& far = LooseResource(9.2f);
  WorldResource& nearA = LooseResource(2.7f);
  WorldResource& nearB = LooseResource(2.0f);
  WorldResource& gone = LooseResource(4.0f);
  // The pickup is destroyed after it was cached, and the routine has to get past it.
  engine::DestroyImmediate(&gone.gameObject());
  auto* runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
  // The first row turns solid while the routine is being started, before any step has run. The far
  // row follows within 0.1 seconds, although the rows between hold no live pickup.
  auto routine = runner->StartRoutine(section->MakeResourcesCollectableRoutine());
  EXPECT_FALSE(nearA.Transparent());
  EXPECT_FALSE(nearB.Transparent());
  EXPECT_TRUE(far.Transparent()) << "a later row waits for the one before";
  harness.StepSeconds(0.1f);
  EXPECT_FALSE(far.Transparent());
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SectionTurn, AnEmptyResourceCacheEndsAtOnce) {
  BuildWith({});
  auto* runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
  auto routine = runner->StartRoutine(section->MakeResourcesCollectableRoutine());
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(SectionTurn, WinningMakesTheCachedResourcesCollectable) {
  BuildWith({LevelTest::BrickRecord("standard", 3, 0, 10)});
  WorldResource& pickup = LooseResource(3.0f);
  BrickAt(3, 0, 10)->Kill();
  // There is only one row to turn solid, so no step is needed before the check.
  section->SectionComplete();
  EXPECT_FALSE(pickup.Transparent());
}

TEST_F(SectionTurn, AKilledBrickDropsItsResourceAndByChanceAGem) {
  BuildWith({LevelTest::BrickRecord("standard", 3, 0, 10), LevelTest::BrickRecord("standard", 4, 0, 10),
             LevelTest::BrickRecord("standard", 5, 0, 10)});
  auto* game = ConfigFinder::Instance()->GameConfig();
  ConfigFinder::Instance()->AllSpawnablesConfig()->GemResourceConfig = TurnResource("stone");
  // With a chance of 0 the first kill can drop only its wood, so exactly one new pickup is
  // expected.
  game->ChanceOfGemFromBrick = 0;
  Brick* plain = BrickAt(3, 0, 10);
  // The brick gets a changed copy of its config. A change in place would also reach any other
  // brick holding the same pointer.
  auto config = std::make_shared<BrickConfig>(*plain->_brickConfig);
  config->ResourceConfig = TurnResource("wood");
  plain->_brickConfig = config;
  const int before = Pickups();
  plain->Kill();
  EXPECT_EQ(Pickups(), before + 1);

  game->ChanceOfGemFromBrick = 1;
  BrickAt(4, 0, 10)->Kill();
  EXPECT_EQ(Pickups(), before + 2) << "a sure gem";

  Brick* noLoot = BrickAt(5, 0, 10);
  auto closed = std::make_shared<BrickConfig>(*noLoot->_brickConfig);
  // The gem chance is still 1 here, so it is this flag that holds the gem back.
  closed->CanDropResource = false;
  noLoot->_brickConfig = closed;
  noLoot->Kill();
  EXPECT_EQ(Pickups(), before + 2) << "no gem from a brick that drops nothing";
}

TEST_F(SectionTurn, KillsAreCountedOnlyForBricksThatTakeDamage) {
  NotedCounters counters;
  Service<BrickKillCounters>::Register(&counters);
  BuildWith({LevelTest::BrickRecord("standard", 3, 0, 10), LevelTest::BrickRecord("wall", 4, 0, 10),
             LevelTest::BrickRecord("standard", 5, 0, 10)});
  BrickAt(3, 0, 10)->Kill();
  // The wall brick is killed as well but takes no damage, so the totals stay at 1.
  BrickAt(4, 0, 10)->Kill();
  EXPECT_EQ(counters.broken, 1);
  EXPECT_EQ(counters.progress, 1);
  EXPECT_EQ(counters.skillChoices, 0);

  Brick* skill = BrickAt(5, 0, 10);
  auto config = std::make_shared<BrickConfig>(*skill->_brickConfig);
  // The ID alone makes this a skill brick: it counts as broken like the first one and grants one
  // skill choice on top.
  config->ID = Brick::cSkillBrickID;
  skill->_brickConfig = config;
  skill->Kill();
  EXPECT_EQ(counters.broken, 2);
  EXPECT_EQ(counters.skillChoices, 1);
}

TEST_F(SectionTurn, HitsShowTheirFullAmountAsAHitMarker) {
  NotedMarkers markers;
  Service<HitMarkers>::Register(&markers);
  BuildWith({LevelTest::BrickRecord("standard", 3, 0, 10, 4), LevelTest::BrickRecord("wall", 4, 0, 10)});
  Brick* brick = BrickAt(3, 0, 10);
  brick->AddDamage(2, DamageType::Fire, std::nullopt, true);
  // The first hit took 2 of the brick's 4, so 2 are left, yet the marker shows the whole 9.
  brick->AddDamage(9, DamageType::Standard, std::nullopt, false);  // more than is left
  BrickAt(4, 0, 10)->AddDamage(3, DamageType::Standard, std::nullopt, false);
  ASSERT_EQ(markers.shown.size(), 2u) << "a brick that takes no damage shows none";
  EXPECT_EQ(markers.shown[0].target, brick);
  EXPECT_FLOAT_EQ(markers.shown[0].points, 2);
  EXPECT_TRUE(markers.shown[0].critical);
  EXPECT_EQ(markers.shown[0].type, DamageType::Fire);
  EXPECT_FLOAT_EQ(markers.shown[1].points, 9);
  EXPECT_FALSE(brick->Alive());
}

TEST_F(SectionTurn, ATransparentBrickDrawsWithTheSeeThroughMaterialUntilItIsNormalAgain) {
  BuildWith({LevelTest::BrickRecord("standard", 3, 0, 10)});
  Brick* brick = BrickAt(3, 0, 10);
  // Both shaders have the same two properties, so the colour and the texture can be carried from
  // one material to the other.
  auto lit = std::make_shared<engine::Shader>("Lit");
  lit->AddColor("_Color").AddTexture("_BaseTexture");
  auto clear = std::make_shared<engine::Shader>("Clear");
  clear->AddColor("_Color").AddTexture("_BaseTexture");
  auto own = std::make_shared<engine::Material>(lit, "brick");
  auto bark = std::make_shared<engine::Texture>(engine::Texture{"bark", 4, 4, {}});
  // Only the brick's own material is given the texture. Finding it later in the property block
  // shows that it was carried over to the see-through drawing.
  own->SetTexture("_BaseTexture", bark);
  SeeThroughVariants variants;
  variants.seeThrough = std::make_shared<engine::Material>(clear, "brick-alpha");
  Service<MaterialVariants>::Register(&variants);
  auto* renderer = brick->Model()->AddComponent<engine::MeshRenderer>();
  renderer->SetSharedMaterial(own);
  RendererAndColor entry;
  entry.Renderer = renderer;
  // Taken after the material is set, because this is what the brick goes back to in the normal
  // state.
  entry.StoreInitialInfo(brick->gameObject());
  brick->RendererAndColor().push_back(entry);

  brick->ChangeBrickState(BrickState::Transparent);
  EXPECT_EQ(renderer->sharedMaterial(), variants.seeThrough);
  engine::MaterialPropertyBlock block;
  renderer->GetPropertyBlock(block);
  EXPECT_EQ(block.GetTexture("_BaseTexture"), bark);
  EXPECT_FLOAT_EQ(block.GetColor("_Color").a, 0.3f);
  EXPECT_FALSE(brick->IsInflictable());

  brick->ChangeBrickState(BrickState::Normal);
  EXPECT_EQ(renderer->sharedMaterial(), own);
  EXPECT_EQ(brick->BrickState(), BrickState::Normal);
}

TEST_F(SectionTurn, ALevelRecordHoldsEverySectionAsItStandsNow) {
  BuildWith({LevelTest::BrickRecord("standard", 3, 0, 10), LevelTest::BrickRecord("standard", 4, 0, 11)});
  auto* levelObject = engine::GameObject::Create("Level");
  auto* level = levelObject->AddComponent<Level>();
  level->EnviromentOffset = 7;
  auto quest = std::make_shared<QuestLevelData>();
  quest->ID = "quest-1-level-2";
  level->_questLevelData = quest;
  // The level is filled by hand with the section that is already built, and the record then reads
  // that section's live bricks.
  level->_levelSections.emplace_back(section);

  const LevelData record(*level);
  EXPECT_EQ(record.UniqueID, "quest-1-level-2");
  EXPECT_EQ(record.EnviromentOffset, 7);
  ASSERT_EQ(record.LevelSectionDatas.size(), 1u);
  const auto& bricks = record.LevelSectionDatas[0].BrickData;
  ASSERT_EQ(bricks.size(), 2u);
  EXPECT_EQ(bricks[1].PositionX, 4);
  EXPECT_EQ(bricks[1].PositionZ, 11);
}

TEST_F(SectionTurn, ABrickRollingOntoAShieldPieceBreaksIt) {
  BuildWith({LevelTest::BrickRecord("standard", 3, 0, 10)});
  auto* part = character->gameObject().AddComponent<ShieldPart>();
  part->shield = engine::GameObject::Create("Shield")->AddComponent<ShieldAbility>();
  // The shield part was added to a character that already existed, so Awake is called by hand to
  // let it find the part.
  character->Awake();
  auto piece = [&](int x, int z) {
    auto* go = engine::GameObject::Create("Piece", &section->transform());
    go->transform().SetLocalPosition({static_cast<float>(x), 0, static_cast<float>(z)});
    // The model child is needed because breaking a piece hides its first child, which is checked
    // below.
    engine::GameObject::Create("Model", &go->transform());
    auto* p = go->AddComponent<ShieldAbilityPiece>();
    part->shield->_activeShieldAbilityPiecesInSection.emplace_back(p);
    return p;
  };
  ShieldAbilityPiece* hit = piece(3, 9);
  ShieldAbilityPiece* beside = piece(4, 9);
  // Rolling by one row takes the brick from z 10 to z 9, onto the piece at x 3. The piece at x 4
  // is in the same row but another column and must stay whole.
  BrickAt(3, 0, 10)->RollBrick(1);
  harness.StepSeconds(1);
  ASSERT_NE(BrickAt(3, 0, 9), nullptr);
  EXPECT_TRUE(hit->IsKilled());
  EXPECT_FALSE(hit->transform().GetChild(0)->gameObject().activeSelf());
  EXPECT_FALSE(beside->IsKilled());
}
