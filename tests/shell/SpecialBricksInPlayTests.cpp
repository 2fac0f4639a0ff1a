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
#include "combat/Projectile.h"
#include "config/AllDamageablesConfig.h"
#include "config/BrickConfig.h"
#include "config/ConfigFinder.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "level/objects/WorldResource.h"
#include "level/objects/bricks/BrickPow.h"
#include "level/objects/bricks/BrickSkeletonHead.h"
#include "level/objects/bricks/Chest.h"
#include "level/objects/bricks/DirectionBrick.h"
#include "level/objects/bricks/RandomizerBrick.h"
#include "level/objects/bricks/RandomizerBrickOneTime.h"
#include "level/objects/bricks/WebBrick.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionBricks.h"
#include "shell/GameController.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

// A brick that holds the battle open however long a test plays.
const BrickAt cAnchor{"brick-standard", 0, 12, 5000};

class SpecialBricksInPlay : public MainSceneFixture {
 protected:
  std::vector<Projectile*> Balls() const {
    std::vector<Projectile*> out;
    for (const auto& ref : Hero().CharacterProjectiles()->EquipedProjectiles())
      if (auto* b = ref.Get()) out.push_back(b);
    return out;
  }

  // Fires the volley straight up the board and records, for each ball, the first heading it
  // takes after leaving the hero's hands on a new heading (its first contact).
  std::map<Projectile*, engine::Vector3> FireAndRecordFirstTurn(float degrees, int frames) {
    std::map<Projectile*, engine::Vector3> fired, turned;
    Aim(degrees);
    Release();
    for (int i = 0; i < frames; ++i) {
      harness.Step();
      for (Projectile* b : Balls()) {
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

  static void SetMaxHealth(const char* id, int health) {
    auto* catalogue = ConfigFinder::Damageables();
    ASSERT_NE(catalogue, nullptr);
    const auto* prefab = catalogue->GetBrickPrefabFromID(id);
    ASSERT_NE(prefab, nullptr) << id;
    prefab->BrickConfig->MaxHealth = health;
  }

  bool AllBallsHome() const {
    const auto balls = Balls();
    return !balls.empty() && std::all_of(balls.begin(), balls.end(), [](Projectile* b) { return b->InBackPack(); });
  }
};

// Degrees from the board's back axis (towards the player), positive turning towards +x.
float DegreesFromBack(engine::Vector3 d) { return std::atan2(-d.x, -d.z) * 180.0f / 3.14159265f; }

TEST_F(SpecialBricksInPlay, TheGameBuildsEveryKindFromItsCatalogueTemplate) {
  Open({cAnchor,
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
  if (auto* angled = dynamic_cast<DirectionBrick*>(BrickAtCell(2, 8)))
    EXPECT_EQ(angled->_directionType, DirectionBrick::DirectionType::Angled);
  if (auto* chest = dynamic_cast<Chest*>(BrickAtCell(3, 8))) EXPECT_NE(chest->_lidTransform.Get(), nullptr);
}

TEST_F(SpecialBricksInPlay, ADirectionBrickSendsTheBallAlongItsOwnDirectionFromItsCentre) {
  // Facing +x: a ball fired straight up the board leaves it sideways.
  Open({cAnchor, {"direction-straight", 4, 8, 5000, 90}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  Brick* arrow = BrickAtCell(4, 8);
  ASSERT_NE(arrow, nullptr);
  const auto turned = FireAndRecordFirstTurn(0, 240);
  ASSERT_EQ(turned.size(), 1u) << harness.log().Dump();
  const engine::Vector3 d = turned.begin()->second;
  EXPECT_NEAR(d.x, 1, 0.02f);
  EXPECT_NEAR(d.z, 0, 0.02f);
  EXPECT_EQ(turned.begin()->first->LastDamageableHit(), arrow);
}

TEST_F(SpecialBricksInPlay, AChestBouncesEveryBallOpensAtZeroAndDropsItsRunesBeforeItBreaks) {
  beforeScene = [] { SetMaxHealth("chest", 2); };
  Open({cAnchor, {"chest", 4, 8, 2}}, 4);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* chest = dynamic_cast<Chest*>(BrickAtCell(4, 8));
  ASSERT_NE(chest, nullptr);
  EXPECT_FLOAT_EQ(chest->Health(), 2) << "the configuration's full health";

  std::set<Projectile*> bounced;
  bool openedAtZero = false, brokeWithRunes = false;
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
    for (Projectile* b : Balls())
      if (b->IsTraveling() && b->LastDamageableHit() == chest && b->Direction().z < -0.5f) bounced.insert(b);
    if (chest->IsOpen() && !openedAtZero) openedAtZero = chest->Health() == 0;
    if (chest->RunesDropped() > 0 && runesOnBoard == 0) runesOnBoard = runesAround();
    const bool broken = chest->Collider() && !chest->Collider()->enabled();
    if (broken && runesBeforeBreak < 0) {
      runesBeforeBreak = chest->RunesDropped();
      brokeWithRunes = true;
    }
  }
  EXPECT_EQ(bounced.size(), 4u) << "every ball, the ones after it opened too";
  EXPECT_TRUE(openedAtZero);
  ASSERT_TRUE(brokeWithRunes) << harness.log().Dump();
  EXPECT_GE(runesBeforeBreak, Chest::cMinRunes);
  EXPECT_LE(runesBeforeBreak, Chest::cMaxRunes);
  EXPECT_EQ(runesOnBoard, runesBeforeBreak) << "the runes lay on the board for the player";
}

TEST_F(SpecialBricksInPlay, AWebCatchesABallSendsItHomeAndFadesWithItsHealth) {
  Open({cAnchor, {"web", 4, 8, 100}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* web = dynamic_cast<WebBrick*>(BrickAtCell(4, 8));
  ASSERT_NE(web, nullptr);
  EXPECT_FALSE(web->IsNeededForComplete());
  Aim(0);
  Release();
  bool caught = false;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        caught = caught || !web->ProjectilesInWeb().empty();
        return AllBallsHome();
      },
      600))
      << harness.log().Dump();
  EXPECT_TRUE(caught);
  Projectile* ball = Balls().front();
  EXPECT_FALSE(ball->CrossedBackOverLine()) << "it came home from the web, not over the line";
  EXPECT_LT(web->Health(), 100);
  EXPECT_TRUE(web->Alive());
  ASSERT_FALSE(web->RendererAndColor().empty());
  EXPECT_TRUE(ball->transform().parent() == nullptr || ball->transform().parent() != &web->Model()->transform());
}

TEST_F(SpecialBricksInPlay, AWebBrokenWhileItHoldsABallLetsTheBallGoHome) {
  Open({cAnchor, {"web", 4, 8, 100}}, 1);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* web = dynamic_cast<WebBrick*>(BrickAtCell(4, 8));
  ASSERT_NE(web, nullptr);
  Aim(0);
  Release();
  ASSERT_TRUE(harness.StepUntil([&] { return !web->ProjectilesInWeb().empty(); }, 600)) << harness.log().Dump();
  Projectile* ball = Balls().front();
  web->Kill();
  EXPECT_TRUE(web->ProjectilesInWeb().empty());
  EXPECT_EQ(ball->transform().parent(), nullptr) << "left hanging under the hidden model";
  EXPECT_TRUE(ball->gameObject().activeInHierarchy());
  EXPECT_TRUE(harness.StepUntil([&] { return AllBallsHome(); }, 300));
}

TEST_F(SpecialBricksInPlay, ThreeBallsLeaveARandomizerAtMinus45Then0ThenPlus45AndALittleMore) {
  Open({cAnchor, {"randomizer", 4, 8, 1}}, 3);
  ASSERT_TRUE(RunToTheLine()) << harness.log().Dump();
  auto* bumper = dynamic_cast<RandomizerBrick*>(BrickAtCell(4, 8));
  ASSERT_NE(bumper, nullptr);
  const int first = bumper->ShotDirectionIndex();
  const auto turned = FireAndRecordFirstTurn(0, 300);
  ASSERT_EQ(turned.size(), 3u) << harness.log().Dump();
  std::vector<float> angles;
  for (const auto& [ball, d] : turned) {
    EXPECT_EQ(ball->LastDamageableHit(), bumper);
    angles.push_back(DegreesFromBack(d));
  }
  std::sort(angles.begin(), angles.end());
  // Whole degrees: the ball's heading is kept to whole degrees.
  const float bases[] = {-45, 0, 45};
  for (int i = 0; i < 3; ++i) {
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
  auto inside = [&] {
    const auto& list = Section().Bricks()->BricksInsideSection();
    return std::any_of(list.begin(), list.end(), [&](const auto& ref) { return ref.Get() == waiting; });
  };
  ASSERT_FALSE(inside());
  Aim(0);
  Release();
  bool held = false;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        held = held || (pow->IsLeaping() && pow->IsDoingSpecialRoutine());
        return !pow->Alive();
      },
      600))
      << harness.log().Dump();
  EXPECT_TRUE(held) << "the leap holds the turn";
  EXPECT_FLOAT_EQ(pow->Health(), 0);
  ASSERT_TRUE(harness.StepUntil([&] { return inside(); }, 30)) << harness.log().Dump();
  EXPECT_FALSE(Controller().GameTurnRunning()) << "dropped by the slam, not by the enemy turn";
  EXPECT_FALSE(Section().IsBattleComplete());
}

}  // namespace
}  // namespace ShellTest
