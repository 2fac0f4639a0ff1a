/*
 * Plays the spawn effects for bricks and enemies on a test board and checks when the newcomer
 * shows, where it comes to rest and when its being-spawned state ends. The fixture makes a
 * newcomer, then an effect on an object of its own with four silent particle bursts, and assigns
 * the newcomer to that effect. Each routine test then starts a spawn routine with a duration in
 * seconds and steps the harness through it. Being finished and having landed are separate facts: a
 * dropped brick's effect reports finished while the brick is still in the air.
 */
#include <memory>
#include <optional>
#include <string>

#include "enemies/Enemy.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/ParticleSystem.h"
#include "level/objects/Brick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionEnemies.h"
#include "shell/presentation/SpawnEffect.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using Quenzo::BurstSpawnEffect;
using Quenzo::DropInSpawnEffect;
using Quenzo::SummonFromGroundSpawnEffect;

class SpawnEffects : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    // The board is built only after the base set-up has run, which is why it is held in an
    // optional.
    board.emplace();
  }

  // A newcomer brick as the spawner leaves it: at its cell, model hidden, being spawned.
  Quenzo::Brick& NewBrick(engine::Vector3Int cell) {
    auto& brick = board->AddBrick(cell, 10);
    auto* model = engine::GameObject::Create("Model", &brick.transform());
    // This empty child stands in as the brick's model, so tests can follow the model's height and
    // scale apart from the brick's own transform.
    model->SetActive(false);
    brick._model = model;
    brick.SetBeingSpawnedState(true);
    return brick;
  }

  // With hidden true this is a newcomer: model off and being spawned. With hidden false it is an
  // enemy already standing on the board, such as the one a falling brick lands on.
  Quenzo::EnemyAnimated& NewEnemy(engine::Vector3Int cell, bool hidden) {
    auto* go = engine::GameObject::Create("Enemy", &board->Section().transform());
    go->SetLayer(engine::LayerMask::NameToLayer("AI"));
    go->transform().SetLocalPosition(cell.ToVector3());
    go->AddComponent<engine::BoxCollider>();
    auto* model = engine::GameObject::Create("Model", &go->transform());
    model->SetActive(!hidden);
    auto* enemy = go->AddComponent<Quenzo::EnemyAnimated>();
    Place(*enemy, &board->Section(), 10);
    board->Section().Enemies()->AddEnemy(*enemy);
    if (hidden) enemy->SetBeingSpawnedState(true);
    return *enemy;
  }

  // The effect's object hangs under the section and not under the newcomer, so destroying the
  // effect leaves the newcomer in place.
  template <class Kind, class Newcomer>
  Kind& NewEffect(Newcomer& newcomer) {
    auto* go = engine::GameObject::Create("SpawnEffect", &board->Section().transform());
    auto* effect = go->AddComponent<Kind>();
    auto burst = [&](const char* name) {
      auto* system = engine::GameObject::Create(name, &go->transform())->AddComponent<engine::ParticleSystem>();
      // Without this a burst could start by itself, and a check on isPlaying would no longer show
      // that the effect had started it.
      system->main.playOnAwake = false;
      return system;
    };
    effect->_summonFromGroundVFXOneWide = burst("One");
    effect->_summonFromGroundVFXTwoWide = burst("Two");
    effect->_summonFromGroundVFXThreeWide = burst("Three");
    effect->_summonFromGroundVFXFourWide = burst("Four");
    effect->AssignDamageable(newcomer);
    return *effect;
  }

  // Looks at the whole hierarchy, so a model under an inactive parent counts as not shown.
  static bool Shown(Quenzo::Hittable& newcomer) { return Quenzo::SpawnEffect::ModelOf(newcomer)->activeInHierarchy(); }

  std::optional<Board> board;
};

// The larger of the two sides picks the burst: 2 by 3 gives the three-wide one. Four-wide is the
// largest there is, so 5 by 1 gets it as well.
TEST_F(SpawnEffects, TheBurstFollowsTheWiderSideOfTheFootprint) {
  auto& brick = NewBrick({1, 0, 8});
  auto& effect = NewEffect<DropInSpawnEffect>(brick);
  struct Case {
    int x, z;
    engine::ParticleSystem* burst;
  };
  const Case cases[] = {{1, 1, effect._summonFromGroundVFXOneWide.Get()},
                        {2, 1, effect._summonFromGroundVFXTwoWide.Get()},
                        {2, 3, effect._summonFromGroundVFXThreeWide.Get()},
                        {5, 1, effect._summonFromGroundVFXFourWide.Get()},
                        {1, 4, effect._summonFromGroundVFXFourWide.Get()}};
  for (const Case& c : cases) EXPECT_EQ(effect.BurstFor(c.x, c.z), c.burst) << c.x << " by " << c.z;
}

// The drop takes 0.5 s. The checks fall after one frame, at about 0.55 s and at about 0.8 s.
TEST_F(SpawnEffects, ADroppedBrickFinishesAtOnceThenLandsSquashesBouncesAndOnlyThenIsFree) {
  auto& brick = NewBrick({3, 0, 8});
  // The enemy shares the brick's cell and marks the moment of landing: it lives through the first
  // frame and is dead once the brick is down.
  auto& standing = NewEnemy({3, 0, 8}, false);
  auto& effect = NewEffect<DropInSpawnEffect>(brick);
  effect.StartRoutine(effect.SpawnBrickEffect(0.5f));
  EXPECT_FALSE(effect.IsFinished());
  harness.Step();
  EXPECT_TRUE(effect.IsFinished());
  EXPECT_TRUE(brick.Model()->activeSelf());
  EXPECT_GT(brick.Model()->transform().localPosition().y, 10);
  EXPECT_TRUE(standing.Alive());

  harness.StepSeconds(0.55f);  // landed, bouncing
  EXPECT_FALSE(standing.Alive());
  EXPECT_TRUE(brick.IsBeingSpawned());
  harness.StepSeconds(0.25f);
  EXPECT_FALSE(brick.IsBeingSpawned());
  EXPECT_NEAR(brick.Model()->transform().localPosition().y, 0, 1e-3f);
  EXPECT_NEAR(brick.Model()->transform().localScale().x, 1, 1e-3f);
}

struct EnemyFormCase {
  const char* name;
  bool summon;
};

// Every test of this suite runs once with each effect kind. Both are driven through the shared
// BurstSpawnEffect base.
class SpellSpawnedEnemies : public SpawnEffects, public ::testing::WithParamInterface<EnemyFormCase> {};

// Spells start the brick form for every newcomer; an enemy must still arrive.
TEST_P(SpellSpawnedEnemies, EndVisibleAtTheirCellAndOutOfTheirBeingSpawnedState) {
  auto& enemy = NewEnemy({5, 0, 9}, true);
  Quenzo::BurstSpawnEffect* effect = nullptr;
  if (GetParam().summon)
    effect = &NewEffect<SummonFromGroundSpawnEffect>(enemy);
  else
    effect = &NewEffect<DropInSpawnEffect>(enemy);
  effect->StartRoutine(effect->SpawnBrickEffect(0.5f));
  harness.Step(2);
  EXPECT_TRUE(effect->_summonFromGroundVFXOneWide->isPlaying());
  EXPECT_TRUE(enemy.IsBeingSpawned());

  // The 0.6 s go just past the 0.5 s routine; by then the enemy is shown, free and back at its
  // cell, and the burst has stopped.
  harness.StepSeconds(0.6f);
  EXPECT_TRUE(effect->IsFinished());
  EXPECT_TRUE(Shown(enemy));
  EXPECT_FALSE(enemy.IsBeingSpawned());
  EXPECT_NEAR(engine::Distance(enemy.transform().localPosition(), {5, 0, 9}), 0, 1e-3f);
  EXPECT_FALSE(effect->_summonFromGroundVFXOneWide->isPlaying());
}

// The last argument turns each case's name into the test's suffix; GoogleTest needs these to be
// unique and made of plain letters and digits.
INSTANTIATE_TEST_SUITE_P(Forms, SpellSpawnedEnemies,
                         ::testing::Values(EnemyFormCase{"DropIn", false}, EnemyFormCase{"SummonFromGround", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both bricks are put in the same cell. The newcomer rises from below 0 to 0 and the one already
// there is lifted from 0 to 1.
TEST_F(SpawnEffects, ABrickSummonedFromTheGroundLiftsTheStackAboveIt) {
  auto& above = board->AddBrick({2, 0, 7}, 10);
  auto& brick = NewBrick({2, 0, 7});
  auto& effect = NewEffect<SummonFromGroundSpawnEffect>(brick);
  effect.StartRoutine(effect.SpawnBrickEffect(0.5f));
  harness.Step(2);
  EXPECT_LT(brick.transform().localPosition().y, 0);
  EXPECT_TRUE(brick.Model()->activeSelf());
  // Unlike a drop, a summon is not finished while the brick is still rising.
  EXPECT_FALSE(effect.IsFinished());

  harness.StepSeconds(0.6f);
  EXPECT_TRUE(effect.IsFinished());
  EXPECT_FALSE(brick.IsBeingSpawned());
  EXPECT_NEAR(brick.transform().localPosition().y, 0, 1e-3f);
  EXPECT_NEAR(above.transform().localPosition().y, 1, 1e-3f);
}

// The enemy form moves the enemy's own transform, where the brick form of the drop moves a brick's
// model.
TEST_F(SpawnEffects, AnEnemyGivenTheEnemyFormOfADropInEffectFallsIntoPlace) {
  auto& enemy = NewEnemy({6, 0, 9}, true);
  auto& effect = NewEffect<DropInSpawnEffect>(enemy);
  effect.StartRoutine(effect.SpawnEnemyEffect(0.5f));
  harness.Step(2);
  EXPECT_GT(enemy.transform().localPosition().y, 10);
  harness.StepSeconds(0.6f);
  EXPECT_TRUE(effect.IsFinished());
  EXPECT_FALSE(enemy.IsBeingSpawned());
  EXPECT_NEAR(enemy.transform().localPosition().y, 0, 1e-3f);
}

TEST_F(SpawnEffects, TheEffectIsGoneTwoSecondsAfterItFinishedAndTheNewcomerStays) {
  auto& brick = NewBrick({4, 0, 8});
  auto& effect = NewEffect<DropInSpawnEffect>(brick);
  engine::Ref<engine::GameObject> object(&effect.gameObject());
  // A 3 s drop outlasts the effect: it is finished after one frame, still there 1.9 s later, gone
  // at 2.1 s, and the brick is checked at about 3.3 s.
  effect.StartRoutine(effect.SpawnBrickEffect(3.0f));
  harness.Step();
  ASSERT_TRUE(effect.IsFinished());
  harness.StepSeconds(1.9f);
  EXPECT_TRUE(object);
  harness.StepSeconds(0.2f);
  EXPECT_FALSE(object);
  harness.StepSeconds(1.2f);  // the brick lands after the effect is gone
  EXPECT_TRUE(brick.Alive());
  EXPECT_NEAR(brick.Model()->transform().localPosition().y, 0, 1e-3f);
}

}  // namespace
}  // namespace CombatTest
