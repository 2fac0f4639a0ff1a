// The special brick kinds in the game's own battle: the main scene builds them from the
// shipped catalogue and templates, and the hero's balls, fired through the touch input,
// meet them as a player's would.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/DamageableStates.h"
#include "combat/Projectile.h"
#include "config/ABGroups.h"
#include "config/AllDamageablesConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "level/objects/BrickKinds.h"
#include "level/objects/WorldResource.h"
#include "level/objects/bricks/BrickPow.h"
#include "level/objects/bricks/BrickSkeletonHead.h"
#include "level/objects/bricks/BrickVaried.h"
#include "level/objects/bricks/Chest.h"
#include "level/objects/bricks/DirectionBrick.h"
#include "level/objects/bricks/FlameThrowerBrick.h"
#include "level/objects/bricks/LaserBrick.h"
#include "level/objects/bricks/LaserBrickV2.h"
#include "level/objects/bricks/RandomizerBrick.h"
#include "level/objects/bricks/RandomizerBrickOneTime.h"
#include "level/objects/bricks/Rocket.h"
#include "level/objects/bricks/RocketBrick.h"
#include "level/objects/bricks/WebBrick.h"
#include "level/objects/effects/EffectComponents.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "level/sections/LevelSectionData.h"
#include "shell/GameController.h"
#include "shell/GameScenes.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// A brick that holds the battle open however long a test plays.
const BrickAt cSpecialAnchor{"brick-standard", 0, 12, 5000};

// Tests lay out bricks with Open, whose last argument is the number of balls, bring the hero up
// with RunToTheLine, then fire with Aim and Release and step the harness. A brick entry gives the
// id, column, row and health, then optionally its rotation in degrees and, as the seventh value,
// its level above the floor.
class SpecialBricksInPlay : public MainSceneFixture {
 protected:
  // References that have gone empty are skipped, so the list holds live balls only.
  std::vector<Projectile*> Balls() const {
    std::vector<Projectile*> out;
    for (const auto& ref : Hero().CharacterProjectiles()->EquipedProjectiles())
      if (auto* b = ref.Get()) out.push_back(b);
    return out;
  }

  // Fires the volley straight up the board and records, for each ball, the first heading it
  // takes after leaving the hero's hands on a new heading (its first contact).
  std::map<Projectile*, engine::Vector3> FireAndRecordFirstTurn(float degrees, int frames) {
    // The first map keeps the heading on a ball's first travelling frame, the second the first
    // heading that differs from it. A ball that never turns is absent from the result, so callers
    // check its size before reading it.
    std::map<Projectile*, engine::Vector3> fired, turned;
    Aim(degrees);
    Release();
    for (int i = 0; i < frames; ++i) {
      harness.Step();
      for (Projectile* b : Balls()) {
        // A ball that has turned once is left alone from then on, so later bounces cannot
        // overwrite its first contact.
        if (!b->IsTraveling() || turned.count(b)) continue;
        const engine::Vector3 d = b->Direction();
        auto it = fired.find(b);
        if (it == fired.end())
          fired[b] = d;
        else if ((d - it->second).Magnitude() > 0.05f)
          turned[b] = d;
      }
    }
    return turned;
  }

  // Changes the catalogue's configuration and not a single brick, so it has to run before the
  // scene builds its bricks; tests pass it in through beforeScene. A failed ASSERT here leaves
  // only this helper, not the test that called it.
  static void SetMaxHealth(const char* id, int health) {
    auto* catalogue = ConfigFinder::Damageables();
    ASSERT_NE(catalogue, nullptr);
    const auto* prefab = catalogue->GetBrickPrefabFromID(id);
    ASSERT_NE(prefab, nullptr) << id;
    prefab->BrickConfig->MaxHealth = health;
  }

  // Looks among the bricks inside the section first and then among those still waiting outside. It
  // compares GridPosition alone, so a brick several cells wide is found at its own position and
  // not at the other cells it covers. Returns null when nothing matches.
  Brick* BrickAtCell3(int x, int y, int z) const {
    auto* bricks = Section().Bricks();
    for (const auto* list : {&bricks->BricksInsideSection(), &bricks->BricksOutsideSection()})
      for (const auto& ref : *list)
        if (Brick* b = ref.Get(); b && b->GridPosition() == engine::Vector3Int(x, y, z)) return b;
    return nullptr;
  }

  // An empty list counts as not home. all_of is true for an empty range, so without the first test
  // a wait on this could end before there were any balls.
  bool AllBallsHome() const {
    const auto balls = Balls();
    return !balls.empty() && std::all_of(balls.begin(), balls.end(), [](Projectile* b) { return b->InBackPack(); });
  }
};

// Degrees from the board's back axis (towards the player), positive turning towards +x.
float DegreesFromBack(engine::Vector3 d) { return std::atan2(-d.x, -d.z) * 180.0f / 3.14159265f; }

// Each kind stands in a column of its own in row 8, so the column number alone says which class to
// expect.
TEST_F(SpecialBricksInPlay, TheGameBuildsEveryKindFromItsCatalogueTemplate) {
  Open({cSpecialAnchor,
        {"direction-straight", 1, 8, 20},
        {"direction-angled", 2, 8, 20},
        {"chest", 3, 8, 30},
        {"web", 4, 8, 6},
        {"randomizer", 5, 8, 1},
        {"randomizer-onetime", 6, 8, 1},
        {"skeleton-head", 7, 8, 12},
        {"pow", 8, 8, 10}},
       1);
  harness.Step(5);
  // A missing brick yields typeid(void), which equals no brick's type: the comparison fails with a
  // message instead of a null pointer being read.
  auto kindAt = [&](int x) -> const std::type_info& {
    Brick* b = BrickAtCell(x, 8);
    EXPECT_NE(b, nullptr) << "no brick at column " << x << "\n" << harness.log().Dump();
    return b ? typeid(*b) : typeid(void);
  };
  EXPECT_EQ(kindAt(1), typeid(DirectionBrick));
  EXPECT_EQ(kindAt(2), typeid(DirectionBrick));
  EXPECT_EQ(kindAt(3), typeid(Chest));
  EXPECT_EQ(kindAt(4), typeid(WebBrick));
  EXPECT_EQ(kindAt(5), typeid(RandomizerBrick));
  EXPECT_EQ(kindAt(6), typeid(RandomizerBrickOneTime));
  EXPECT_EQ(kindAt(7), typeid(BrickSkeletonHead));
  EXPECT_EQ(kindAt(8), typeid(BrickPow));
  // Both direction bricks are of one class, so only this field tells the angled template from the
  // straight one. The cast guards the read, since a wrong kind has already been reported above.
  if (auto* angled = dynamic_cast<DirectionBrick*>(BrickAtCell(2, 8))) {
    EXPECT_EQ(angled->_directionType, DirectionBrick::DirectionType::Angled);
  }
  if (auto* chest = dynamic_cast<Chest*>(BrickAtCell(3, 8))) {
    EXPECT_NE(chest->_lidTransform.Get(), nullptr);
  }
}

TEST_F(SpecialBricksInPlay, ADirectionBrickSendsTheBallAlongItsOwnDirectionFromItsCentre) {
  // Facing +x: a ball fired straight up the board leaves it sideways.
  Open({cSpecialAnchor, {"direction-straight", 4, 8, 5000, 90}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Brick* arrow = BrickAtCell(4, 8);
  ASSERT_NE(arrow, nullptr);
  const auto turned = FireAndRecordFirstTurn(0, 240);
  ASSERT_EQ(turned.size(), 1u) << harness.log().Dump();
  const engine::Vector3 d = turned.begin()->second;
  // A ball that merely bounced back would head along z at about -1. One sent out along the brick's
  // facing has x near 1 and z near 0.
  EXPECT_NEAR(d.x, 1, 0.02f);
  EXPECT_NEAR(d.z, 0, 0.02f);
  // Still true after all 240 frames, so the recorded turn came from the arrow and no other brick
  // was hit afterwards.
  EXPECT_EQ(turned.begin()->first->LastDamageableHit(), arrow);
}

TEST_F(SpecialBricksInPlay, AChestBouncesEveryBallOpensAtZeroAndDropsItsRunesBeforeItBreaks) {
  // The catalogue's chest is set to 2 health before the scene is built. Four balls then outnumber
  // its health, so some of them arrive when it is already open.
  beforeScene = [] { SetMaxHealth("chest", 2); };
  Open({cSpecialAnchor, {"chest", 4, 8, 2}}, 4);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* chest = dynamic_cast<Chest*>(BrickAtCell(4, 8));
  ASSERT_NE(chest, nullptr);
  EXPECT_FLOAT_EQ(chest->Health(), 2) << "the configuration's full health";

  std::set<Projectile*> bounced;
  bool openedAtZero = false, brokeWithRunes = false;
  // -1 means not broken yet; 0 could not serve, as it would be a real count for a chest that broke
  // without dropping runes.
  int runesBeforeBreak = -1, runesOnBoard = 0;
  auto runesAround = [] {
    int n = 0;
    for (auto* pickup : engine::GameObject::FindObjectsOfType<WorldResource>(false))
      if (pickup->GetResourceConfig() && pickup->GetResourceConfig()->UniqueID == "rune") ++n;
    return n;
  };
  Aim(0);
  Release();
  for (int i = 0; i < 900; ++i) {
    harness.Step();
    // A bounce is a travelling ball whose last hit was the chest and which now heads back towards
    // the player. The set counts a ball once, however many frames it is seen in.
    for (Projectile* b : Balls())
      if (b->IsTraveling() && b->LastDamageableHit() == chest && b->Direction().z < -0.5f) bounced.insert(b);
    if (chest->IsOpen() && !openedAtZero) openedAtZero = chest->Health() == 0;
    // The board is counted on the first frame that shows any rune after the drop begins, and not
    // again. The comparison at the end therefore also needs the whole drop to be out by that
    // frame.
    if (chest->RunesDropped() > 0 && runesOnBoard == 0) runesOnBoard = runesAround();
    // Broken is read from the collider being switched off. Health would not do, because it is
    // already zero while the chest stands open and has yet to break.
    const bool broken = chest->Collider() && !chest->Collider()->enabled();
    if (broken && runesBeforeBreak < 0) {
      runesBeforeBreak = chest->RunesDropped();
      brokeWithRunes = true;
    }
  }
  EXPECT_EQ(bounced.size(), 4u) << "every ball, the ones after it opened too";
  EXPECT_TRUE(openedAtZero);
  ASSERT_TRUE(brokeWithRunes) << harness.log().Dump();
  // The number of runes varies, so it is held to the chest's own limits and not to a fixed figure.
  EXPECT_GE(runesBeforeBreak, Chest::cMinRunes);
  EXPECT_LE(runesBeforeBreak, Chest::cMaxRunes);
  EXPECT_EQ(runesOnBoard, runesBeforeBreak) << "the runes lay on the board for the player";
}

TEST_F(SpecialBricksInPlay, AWebCatchesABallSendsItHomeAndFadesWithItsHealth) {
  Open({cSpecialAnchor, {"web", 4, 8, 100}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* web = dynamic_cast<WebBrick*>(BrickAtCell(4, 8));
  ASSERT_NE(web, nullptr);
  // A web left standing does not keep the battle from being complete.
  EXPECT_FALSE(web->IsNeededForComplete());
  Aim(0);
  Release();
  bool caught = false;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        // The catch is noted while waiting, because the web no longer holds the ball by the time
        // it is home.
        caught = caught || !web->ProjectilesInWeb().empty();
        return AllBallsHome();
      },
      600))
      << harness.log().Dump();
  EXPECT_TRUE(caught);
  Projectile* ball = Balls().front();
  EXPECT_FALSE(ball->CrossedBackOverLine()) << "it came home from the web, not over the line";
  // The catch costs the web some of its 100 health but does not break it.
  EXPECT_LT(web->Health(), 100);
  EXPECT_TRUE(web->Alive());
  ASSERT_FALSE(web->RendererAndColor().empty());
  // Once home the ball must not hang under the web's model, or it would be moved and hidden along
  // with it.
  EXPECT_TRUE(ball->transform().parent() == nullptr || ball->transform().parent() != &web->Model()->transform());
}

TEST_F(SpecialBricksInPlay, AWebBrokenWhileItHoldsABallLetsTheBallGoHome) {
  Open({cSpecialAnchor, {"web", 4, 8, 100}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* web = dynamic_cast<WebBrick*>(BrickAtCell(4, 8));
  ASSERT_NE(web, nullptr);
  Aim(0);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return !web->ProjectilesInWeb().empty(); }, 600)) << harness.log().Dump();
  Projectile* ball = Balls().front();
  // Nothing is stepped between the kill and the next three checks, so the web has to let go of its
  // ball within the call itself.
  web->Kill();
  EXPECT_TRUE(web->ProjectilesInWeb().empty());
  EXPECT_EQ(ball->transform().parent(), nullptr) << "left hanging under the hidden model";
  EXPECT_TRUE(ball->gameObject().activeInHierarchy());
  // Being let go is not enough: the freed ball must also find its own way back to the hero.
  EXPECT_TRUE(harness.StepUntil([&] { return AllBallsHome(); }, 300));
}

TEST_F(SpecialBricksInPlay, ThreeBallsLeaveARandomizerAtMinus45Then0ThenPlus45AndALittleMore) {
  Open({cSpecialAnchor, {"randomizer", 4, 8, 1}}, 3);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* bumper = dynamic_cast<RandomizerBrick*>(BrickAtCell(4, 8));
  ASSERT_NE(bumper, nullptr);
  // The starting index is read and not assumed, since the test only needs three send-outs to lead
  // back to it.
  const int first = bumper->ShotDirectionIndex();
  const auto turned = FireAndRecordFirstTurn(0, 300);
  ASSERT_EQ(turned.size(), 3u) << harness.log().Dump();
  std::vector<float> angles;
  for (const auto& [ball, d] : turned) {
    EXPECT_EQ(ball->LastDamageableHit(), bumper);
    angles.push_back(DegreesFromBack(d));
  }
  // The map is ordered by pointer and not by the order of leaving, so the angles are sorted to
  // line up with the bases. The test shows that each direction was used once, not which came
  // first.
  std::sort(angles.begin(), angles.end());
  // Whole degrees: the ball's heading is kept to whole degrees.
  const float bases[] = {-45, 0, 45};
  for (int i = 0; i < 3; ++i) {
    // Each ball leaves 0.5 to 5 degrees past its base, and 0.51 on either side allows for the
    // rounding. For the base of -45 that accepts -45.01 to -39.49, for 0 it accepts -0.01 to 5.51.
    EXPECT_GE(angles[static_cast<std::size_t>(i)], bases[i] + 0.5f - 0.51f) << i;
    EXPECT_LE(angles[static_cast<std::size_t>(i)], bases[i] + 5.0f + 0.51f) << i;
  }
  EXPECT_EQ(bumper->ShotDirectionIndex(), first) << "three send-outs come round to the same index";
  EXPECT_FLOAT_EQ(bumper->Health(), 1) << "it takes no damage";
}

TEST_F(SpecialBricksInPlay, APowSlamThatEmptiesTheBoardDropsTheNextRowsInAtOnce) {
  // A pow alone on the board, one brick waiting beyond it.
  // Many balls: the volley is still out when the pow comes down.
  Open({{"pow", 4, 8, 10}, {"brick-standard", 4, 14, 5}}, 15);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* pow = dynamic_cast<BrickPow*>(BrickAtCell(4, 8));
  ASSERT_NE(pow, nullptr);
  Brick* waiting = BrickAtCell(4, 14);
  ASSERT_NE(waiting, nullptr);
  // Searches for this very brick and not for its cell, because its cell changes when the rows drop
  // in.
  auto inside = [&] {
    const auto& list = Section().Bricks()->BricksInsideSection();
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == waiting; });
  };
  // Row 14 lies outside the section at the start; without this check, finding the brick inside
  // later would prove nothing.
  ASSERT_FALSE(inside());
  Aim(0);
  Release();
  bool held = false;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        // Latched, because the leap is over by the time the pow is dead. Both conditions must hold
        // in the same frame.
        held = held || (pow->IsLeaping() && pow->IsDoingSpecialRoutine());
        return !pow->Alive();
      },
      600))
      << harness.log().Dump();
  EXPECT_TRUE(held) << "the leap holds the turn";
  EXPECT_FLOAT_EQ(pow->Health(), 0);
  // The window is only 30 frames, so the rows have to follow the slam closely and not wait for the
  // volley to end.
  ASSERT_TRUE(harness.StepUntil([&] { return inside(); }, 30)) << harness.log().Dump();
  EXPECT_FALSE(Controller().GameTurnRunning()) << "dropped by the slam, not by the enemy turn";
  EXPECT_FALSE(Section().IsBattleComplete());
}

// The usual anchor is replaced by a brick of 400. With its 5000 health it would be the strongest
// brick and set the beam to 1250, which would break both bricks of the row at the first firing.
TEST_F(SpecialBricksInPlay, ABallThroughALaserFliesOnWhileTheBeamsHurtTheBricksInItsRow) {
  // The strongest brick sets the beam: a quarter of 1000.
  Open({{"brick-standard", 0, 12, 400},
        {"laser", 4, 8, 1},
        {"brick-standard", 1, 8, 1000},
        {"brick-standard", 7, 8, 1000}},
       1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* laser = dynamic_cast<LaserBrick*>(BrickAtCell(4, 8));
  ASSERT_NE(laser, nullptr) << harness.log().Dump();
  Brick* left = BrickAtCell(1, 8);
  Brick* right = BrickAtCell(7, 8);
  Aim(0);
  Release();
  Projectile* ball = nullptr;
  bool flewOn = false;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        // The one ball is picked up on the first frame it exists and followed from there. Row 8
        // ends at 8.5, so 8.6 is just past the laser, and a z heading above 0.9 rules out a ball
        // that was turned aside.
        if (!ball && !Balls().empty()) ball = Balls().front();
        // Past the laser's far face and still heading up the board.
        flewOn = flewOn || (ball && ball->transform().position().z > Section().transform().position().z + 8.6f &&
                            ball->Direction().z > 0.9f);
        // Both facts are awaited, as the beam may fire some frames before the ball has cleared the
        // far face.
        return laser->TimesFired() > 0 && flewOn;
      },
      600))
      << harness.log().Dump();
  EXPECT_FLOAT_EQ(laser->Health(), 1) << "a laser takes no health";
  const float fired = static_cast<float>(laser->TimesFired());
  // Each firing costs 250, so one leaves 750 and two leave 500. Using the count keeps the check
  // right if the ball sets the laser off more than once.
  EXPECT_FLOAT_EQ(left->Health(), 1000 - 250 * fired);
  EXPECT_FLOAT_EQ(right->Health(), 1000 - 250 * fired);
}

TEST_F(SpecialBricksInPlay, TwoLaserKindsInEachOthersBeamsFireOnceEachPerChain) {
  Open({cSpecialAnchor,
        {"laser", 4, 8, 1},
        {"laser-v2", 1, 8, 1},
        {"brick-standard", 2, 8, 100000},
        {"brick-standard", 6, 8, 100000}},
       2);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* first = dynamic_cast<LaserBrick*>(BrickAtCell(4, 8));
  auto* second = dynamic_cast<LaserBrickV2*>(BrickAtCell(1, 8));
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Brick* between = BrickAtCell(2, 8);
  Brick* beyond = BrickAtCell(6, 8);
  // A hit on either sets the other off, which would set the first off again without end.
  first->AddDamage(1, DamageType::Standard, std::nullopt, false);
  // The count is read straight after the call: the whole chain, there and back, runs inside
  // AddDamage and ends with one firing each.
  EXPECT_EQ(first->TimesFired(), 1);
  EXPECT_EQ(second->TimesFired(), 1);
  second->AddDamage(1, DamageType::Standard, std::nullopt, false);
  // Started from the other end, a new chain fires both again. Having fired in the last chain must
  // not keep a laser out of the next one.
  EXPECT_EQ(first->TimesFired(), 2);
  EXPECT_EQ(second->TimesFired(), 2);
  EXPECT_TRUE(second->Activated());
  EXPECT_LT(between->Health(), 100000) << "both kinds' beams cross it";
  EXPECT_LT(beyond->Health(), 100000);

  // Balls fired into the first each start a chain of their own.
  Aim(0);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return AllBallsHome(); }, 900)) << harness.log().Dump();
  // Two firings came from the direct hits above and at least one from each of the two balls, hence
  // 4 or more.
  EXPECT_GE(first->TimesFired(), 4) << "each of the two balls fired it";
  // Whatever the number of chains, each fires both lasers once, so the two counts stay equal.
  EXPECT_EQ(first->TimesFired(), second->TimesFired());
  // The second kind's beams go out a moment after its last firing.
  harness.StepSeconds(0.5f);
  EXPECT_FALSE(second->Activated());
}

TEST_F(SpecialBricksInPlay, TheSecondLaserKindAtThePlayersLineHidesWithoutDyingOrStriking) {
  Open({cSpecialAnchor, {"laser-v2", 4, 8, 1}}, 1);
  harness.Step(5);
  auto* laser = dynamic_cast<LaserBrickV2*>(BrickAtCell(4, 8));
  ASSERT_NE(laser, nullptr);
  const float heroHealth = Hero().Health();
  // The attack is called directly, which spares the test the turns the brick would need to come
  // down to the line.
  laser->AttackPlayer();
  harness.Step(120);
  // Alive stays true while the model and collider are off, so Alive alone does not tell whether
  // this brick is still on the board.
  EXPECT_TRUE(laser->Alive()) << "it hides, as it is meant to, without dying";
  EXPECT_FALSE(laser->Model()->activeSelf());
  EXPECT_FALSE(laser->Collider()->enabled());
  // The routine flag has to be cleared at the end, since a brick that keeps it set would go on
  // holding the turn.
  EXPECT_FALSE(laser->IsDoingSpecialRoutine());
  EXPECT_FLOAT_EQ(Hero().Health(), heroHealth);
}

TEST_F(SpecialBricksInPlay, TheEnemyTurnWaitsForARocketBricksRocketsWhichClearTheirRow) {
  // Facing +x: its rocket sweeps the row to the right.
  Open({cSpecialAnchor,
        {"rocket-onedirectional", 4, 8, 1, 90},
        {"brick-standard", 6, 8, 1000},
        {"brick-standard", 7, 8, 1000}},
       1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* launcher = dynamic_cast<RocketBrick*>(BrickAtCell(4, 8));
  ASSERT_NE(launcher, nullptr) << harness.log().Dump();
  // The one-directional launcher carries a single rocket, which the last check reads as the front
  // of the list.
  ASSERT_EQ(launcher->_rockets.size(), 1u);
  Brick* near = BrickAtCell(6, 8);
  Brick* far = BrickAtCell(7, 8);
  Aim(0);
  Release();
  bool flewWhileHeld = false, turnEndedMidFlight = false, wasRunning = false;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        const bool flying = launcher->RocketsFlying();
        // The launcher is dead as soon as it has fired, yet it must go on reporting its routine
        // while a rocket flies. All three are required in the same frame.
        flewWhileHeld = flewWhileHeld || (flying && launcher->IsDoingSpecialRoutine() && !launcher->Alive());
        const bool running = Controller().GameTurnRunning();
        // Catches the frame in which the turn goes from running to not running with a rocket still
        // in the air. It needs the last frame's value, so wasRunning is updated only afterwards.
        turnEndedMidFlight = turnEndedMidFlight || (wasRunning && !running && flying);
        wasRunning = running;
        // Fired is part of the condition because nothing is flying before the launch either, and
        // the wait could otherwise end too early.
        return launcher->Fired() && !flying && !launcher->IsDoingSpecialRoutine() && AllBallsHome() && !running;
      },
      3000))
      << harness.log().Dump();
  EXPECT_TRUE(flewWhileHeld) << "the rockets' flight holds the turn";
  EXPECT_FALSE(turnEndedMidFlight);
  // Both bricks have 1000 health, far more than a few ball hits would take, so their death is the
  // rocket's work.
  EXPECT_FALSE(near->Alive());
  EXPECT_FALSE(far->Alive());
  EXPECT_FALSE(launcher->IsDoingSpecialRoutine());
  EXPECT_FALSE(launcher->_rockets.front()->_model->activeSelf()) << "exploded";
}

TEST_F(SpecialBricksInPlay, ReArmingOneRocketBrickLeavesAnothersRocketsFlying) {
  Open({cSpecialAnchor, {"rocket-onedirectional", 2, 8, 1, 90}, {"rocket-onedirectional", 6, 6, 1}}, 1);
  harness.Step(5);
  auto* flying = dynamic_cast<RocketBrick*>(BrickAtCell(2, 8));
  auto* other = dynamic_cast<RocketBrick*>(BrickAtCell(6, 6));
  ASSERT_NE(flying, nullptr);
  ASSERT_NE(other, nullptr);
  // The returned value is the damage taken: the launcher's single point of health, whose loss
  // sends its rocket off.
  EXPECT_EQ(flying->AddDamage(1, DamageType::Standard, std::nullopt, false), 1);
  harness.Step(3);
  ASSERT_TRUE(flying->RocketsFlying());
  Rocket* rocket = flying->_rockets.front().Get();
  // The position is kept so that the later check shows the rocket still moving, not merely marked
  // as flying.
  const float x = rocket->transform().position().x;
  // Init is run again on the second launcher with a record for the same cell and health it already
  // has, so re-arming is the only thing that happens to it.
  BrickData record;
  record.Health = 1;
  record.PositionX = 6;
  record.PositionZ = 6;
  other->Init(record, &Section());
  harness.Step(3);
  EXPECT_TRUE(flying->RocketsFlying()) << "its flight was not ended by the other's re-arming";
  EXPECT_GT(rocket->transform().position().x, x);
  // The flights are told apart by their tween ids. With a shared id, ending one launcher's flight
  // would end the other's too.
  EXPECT_NE(rocket->MoveTweenID(), other->_rockets.front()->MoveTweenID());
}

TEST_F(SpecialBricksInPlay, AFlameBurstSparesBricksOnAnotherLevelAndThoseInAState) {
  Open({cSpecialAnchor,
        {"flamethrower", 4, 8, 1},
        {"brick-standard", 3, 8, 500},
        {"brick-standard", 5, 8, 500},
        {"brick-standard", 3, 8, 500, 0, 0, 1},
        {"flamethrower", 6, 8, 1}},
       1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  // Column 3 of row 8 holds two bricks, one on the floor and one on level 1, so the lookups here
  // name the level.
  auto* trap = dynamic_cast<FlameThrowerBrick*>(BrickAtCell3(4, 0, 8));
  auto* other = dynamic_cast<FlameThrowerBrick*>(BrickAtCell3(6, 0, 8));
  Brick* beside = BrickAtCell3(3, 0, 8);
  Brick* stateful = BrickAtCell3(5, 0, 8);
  Brick* above = BrickAtCell3(3, 1, 8);
  ASSERT_TRUE(trap && other && beside && stateful && above) << harness.log().Dump();
  DamageableStateParams slow;
  slow.StateType = StateType::Slow;
  // The state lasts far longer than the 0.3 s given it to take hold, so the brick is still in it
  // when the burst comes.
  slow.Duration = 30;
  stateful->DamagebleStates()->InflictState(slow);
  harness.StepSeconds(0.3f);
  ASSERT_TRUE(stateful->DamagebleStates()->HasAnyState());

  // Any touch sets it off; the burst is over within the call.
  EXPECT_EQ(trap->AddDamage(1, DamageType::Standard, std::nullopt, false), 0);
  ASSERT_TRUE(trap->Activated());
  EXPECT_FLOAT_EQ(trap->Health(), 1);
  EXPECT_LT(beside->Health(), 500);
  EXPECT_TRUE(beside->DamagebleStates()->StateIsActive(StateType::Fire));
  EXPECT_FLOAT_EQ(stateful->Health(), 500) << "already in a state";
  EXPECT_FLOAT_EQ(above->Health(), 500) << "on another level";
  EXPECT_FALSE(other->Activated()) << "another trap is neither set off nor hurt";
  EXPECT_TRUE(trap->Alive());
  // Measured after the burst and compared without a step in between, so the burning itself has no
  // time to take more. The check allows a difference of one point.
  const float burnt = beside->Health();
  trap->AddDamage(1, DamageType::Standard, std::nullopt, false);
  EXPECT_GE(beside->Health(), burnt - 1) << "no second burst";
  // It breaks at the next turn's pre-roll instead of rolling.
  Aim(-35);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return !trap->Alive(); }, 1500)) << harness.log().Dump();
}

// Its spinner turns the model from the moment it is lit until it breaks; its break plays
// its pieces.
TEST_F(SpecialBricksInPlay, AFlameTrapSpinsOnlyWhileLitAndFallsToPiecesWhenItBreaks) {
  Open({cSpecialAnchor, {"flamethrower", 4, 8, 1}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* trap = dynamic_cast<FlameThrowerBrick*>(BrickAtCell3(4, 0, 8));
  ASSERT_NE(trap, nullptr) << harness.log().Dump();
  // The spinner and the break effect must come with the template; the test stops here if they do
  // not, before reading through them.
  ASSERT_TRUE(trap->_simpleRotate);
  ASSERT_TRUE(trap->_breakVFX && trap->_breakVFX->ParticleSystem());
  engine::Transform& model = trap->Model()->transform();
  // The angle between two rotations runs from 0 to 180, so a full turn would read as 0 again. That
  // is why the lit trap is given only 0.25 s before it is measured.
  auto turned = [&] { return engine::Quaternion::Angle(engine::Quaternion::identity, model.localRotation()); };
  harness.StepSeconds(0.5f);
  EXPECT_FALSE(trap->_simpleRotate->enabled());
  EXPECT_LT(turned(), 0.01f) << "an idle trap stands still";
  trap->AddDamage(1, DamageType::Standard, std::nullopt, false);
  ASSERT_TRUE(trap->Activated());
  EXPECT_TRUE(trap->_simpleRotate->enabled());
  harness.StepSeconds(0.25f);
  EXPECT_GT(turned(), 20.0f) << "a lit trap spins";
  // A reference of its own is taken before the trap breaks, so the pieces can be checked
  // afterwards without going through the trap.
  engine::Ref<engine::ParticleSystem> pieces = trap->_breakVFX->ParticleSystem();
  // The count is compared with its earlier value, so the break must play the pieces exactly once,
  // whatever was played before.
  const int played = pieces->timesPlayed();
  Aim(-35);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return !trap->Alive(); }, 1500)) << harness.log().Dump();
  EXPECT_FALSE(trap->_simpleRotate->enabled());
  ASSERT_TRUE(pieces);
  EXPECT_EQ(pieces->timesPlayed(), played + 1);
}

// Column 3 is filled on levels 0, 1 and 2, and the wide brick lies on level 3 across columns 2 and
// 3. With level 2 removed it may fall one level only, from 3 to 2. Looking under column 2 alone
// would let it drop to 0, into the bricks of column 3.
TEST_F(SpecialBricksInPlay, ATumblingBrickFallsOntoTheHighestStackUnderAnyOfItsCells) {
  // Two cells wide, over a column of two on its right and nothing on its left.
  Open({cSpecialAnchor,
        {"brick-standard", 3, 8, 500},
        {"brick-standard", 3, 8, 500, 0, 0, 1},
        {"varied-wide", 2, 8, 500, 0, 0, 3},
        {"brick-standard", 3, 8, 500, 0, 0, 2}},
       1);
  harness.Step(5);
  auto* wide = dynamic_cast<BrickVaried*>(BrickAtCell3(2, 3, 8));
  ASSERT_NE(wide, nullptr) << harness.log().Dump();
  Brick* top = BrickAtCell3(3, 2, 8);
  ASSERT_NE(top, nullptr);
  // Killing the brick directly under its right half is what starts the fall.
  top->Kill();
  harness.StepSeconds(2);
  EXPECT_EQ(wide->GridPosition().y, 2) << "onto the right-hand column, not the empty one under its position";
  EXPECT_FALSE(wide->IsFallingY());
}

TEST_F(SpecialBricksInPlay, ATumblingBrickKilledMidStepGoesBackUnderItsContainer) {
  Open({cSpecialAnchor, {"varied-wide", 3, 9, 500}}, 1);
  harness.Step(5);
  auto* wide = dynamic_cast<BrickVaried*>(BrickAtCell(3, 9));
  ASSERT_NE(wide, nullptr);
  // The parent is noted before the roll, because a tumbling brick hangs under another one while it
  // turns.
  engine::Transform* container = wide->transform().parent();
  wide->RollBrick(1);
  ASSERT_TRUE(harness.StepUntil([&] { return wide->IsTumbling(); }, 10));
  EXPECT_NE(wide->transform().parent(), container);
  // The kill comes in the middle of the step, and the next two checks follow without a frame
  // between: the brick has to be put back within the call.
  wide->Kill();
  EXPECT_FALSE(wide->IsTumbling());
  EXPECT_EQ(wide->transform().parent(), container);
  // Another 60 frames show that nothing left over from the broken-off step moves the brick to
  // another parent later.
  harness.Step(60);
  EXPECT_EQ(wide->transform().parent(), container);
  EXPECT_FALSE(wide->IsDoingSpecialRoutine());
}

// The hand-made section the screenshot of the kinds is taken of holds one of every kind
// the game registers, each built as its kind.
TEST_F(SpecialBricksInPlay, TheShowcaseSectionHoldsEveryRegisteredKind) {
  // This test does the scene's set-up itself and does not use Open, since its bricks come from a
  // section file. The options are set before the load because the scene is built from them.
  engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
  ABGroups::SetCohortProvider(nullptr);
  RegisterGameScenes();
  MainSceneOptions options;
  options.section = "sections/special-bricks.json";
  SetMainSceneOptions(options);
  engine::SceneManager::LoadScene("MainScene");
  harness.Step(5);
  std::set<std::string> kinds;
  for (const auto& ref : Section().Bricks()->BricksInsideSection())
    if (Brick* b = ref.Get()) {
      // A brick does not give its registered name here, so its class is compared with that of a
      // probe built for each name. Names that build the same class would all be counted.
      const std::string shown = typeid(*b).name();
      for (const auto& name : BrickKinds::Names()) {
        auto* probe = engine::GameObject::Create("Probe");
        Brick* made = BrickKinds::AddTo(*probe, name);
        if (made && typeid(*made).name() == shown) kinds.insert(name);
        // Each probe is destroyed once compared, so the probes do not gather in the scene.
        engine::Destroy(probe);
      }
    }
  // The names are written out by hand: a newly registered kind is looked for once it is added to
  // this list.
  for (const char* name :
       {"LaserBrick", "LaserBrickV2", "Chest", "DirectionBrick", "WebBrick", "RandomizerBrick",
        "RandomizerBrickOneTime", "BrickSkeletonHead", "BrickPow", "RocketBrick", "FlameThrowerBrick", "BrickVaried"})
    EXPECT_TRUE(kinds.count(name)) << name << " is missing from the showcase";
  // A kind may be present and still have been built with complaints, so the load must also have
  // logged no errors.
  EXPECT_EQ(harness.log().Count(engine::LogLevel::Error), 0) << harness.log().Dump();
}

}  // namespace
}  // namespace ShellTest
