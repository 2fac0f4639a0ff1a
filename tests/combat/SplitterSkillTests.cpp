// The new meta's splitter skill on the character: turned on by the equipped skill card,
// splitting balls at their hits by chance or once a turn by count, across turns.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "combat/CardData.h"
#include "combat/CharacterProjectiles.h"
#include "combat/SplitterBallv2.h"
#include "config/AllCardsConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigFinder.h"
#include "config/SplitterBallV2SkillElementConfig.h"
#include "economy/CardService.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "support/battle/Board.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using engine::Vector3;
using Quenzo::SplitterBallv2;

class EquippedSkillCards : public Quenzo::CardService {
 public:
  void EquipSkill(const std::string& id, int level) {
    auto data = std::make_shared<Quenzo::CardData>();
    data->CardConfigUniqueID = id;
    data->CardLevel = level;
    data->Owned = true;
    _allCardData.push_back(data);
    _equippedCardData.EquippedSkillCardData = data;
  }
};

class SplitterSkill : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    SetNewMetaMode(true);
    board = std::make_unique<Board>();
    splitter = board->Player().gameObject().AddComponent<SplitterBallv2>();
    cards = engine::GameObject::Create("Cards")->AddComponent<EquippedSkillCards>();
    board->Equip("projectile-standard", 1, 1);
    brick = &board->AddBrick({4, 0, 8}, 100000);
  }
  // The splitter card in the catalogue, with its chance to split at levels 1 and 2.
  static void AddSplitterCard(float chanceAtLevel1, float chanceAtLevel2) {
    auto card = std::make_shared<Quenzo::SkillCardConfig>();
    card->UniqueID = SplitterBallv2::cSplitterCardID;
    Quenzo::CardConfigProperty chance;
    chance.PropertyType = Quenzo::CardConfigProperty::CardPropertyType::ChanceToSplit;
    chance.ValuesPerLevel = {chanceAtLevel1, chanceAtLevel2};
    card->SetCardConfigProperties({chance});
    auto* catalogue = Quenzo::ConfigFinder::Instance()->AllCardsConfig();
    catalogue->AddCardConfig(card);
    catalogue->Init();
  }
  void Settings(bool byChance, int bouncesUntilSplit = 2) {
    auto config = std::make_shared<Quenzo::SplitterBallV2SkillElementConfig>();
    config->Read({{"NumberOfClonesToSpawn", 2},
                  {"AngleArcSizeToAddOnSplit", 80},
                  {"UseRandomChanceToSplit", byChance},
                  {"NumberOfBouncesUntilSplit", bouncesUntilSplit}});
    splitter->_splitterBallConfig = config;
  }
  // The ball hits the brick once, as its movement hands the contact over.
  void Hit(Quenzo::Projectile& ball) {
    engine::RaycastHit hit;
    hit.collider = brick->gameObject().GetComponent<engine::Collider>();
    hit.point = brick->transform().position() - Vector3(0, 0, 0.5f);
    hit.normal = {0, 0, -1};
    hit.distance = 0.1f;
    ball.HandleCollision({0, 0, 1}, hit, {0, 0, 1});
  }
  // Chance mode with the splitter card equipped at the level (a certain chance at level 1,
  // none at level 2), half a second after the start so the first split is not held back.
  bool TurnOnByChanceAtLevel(int level) {
    AddSplitterCard(1.5f, 0);
    cards->EquipSkill(SplitterBallv2::cSplitterCardID, level);
    Settings(true);
    splitter->Init();
    harness.StepSeconds(0.6f);
    return splitter->IsActive();
  }
  size_t Clones() const { return board->Player().CharacterProjectiles()->SpawnedProjectilesInPlay().size(); }

  std::unique_ptr<Board> board;
  SplitterBallv2* splitter = nullptr;
  EquippedSkillCards* cards = nullptr;
  Quenzo::Brick* brick = nullptr;
};

TEST(SplitterLaunchAngles, AlternateSidesInGrowingSteps) {
  struct Case {
    float arc;
    int index, count;
    float expected;
  };
  for (const Case& c : {Case{80, 0, 2, 40}, Case{80, 1, 2, -40}, Case{90, 0, 3, 30}, Case{90, 1, 3, -30},
                        Case{90, 2, 3, 60}, Case{80, 3, 4, -40}, Case{80, 0, 0, 0}})
    EXPECT_FLOAT_EQ(SplitterBallv2::GetLaunchAngle(c.arc, c.index, c.count), c.expected)
        << c.arc << " " << c.index << "/" << c.count;
}

// Only the splitter card as the equipped skill card turns it on, at that card's level.
TEST_F(SplitterSkill, OnlyTheEquippedSplitterCardTurnsItOn) {
  Settings(false);
  splitter->Init();
  EXPECT_FALSE(splitter->IsActive()) << "no skill card equipped";
  cards->EquipSkill("some-other-skill-card", 3);
  splitter->Init();
  EXPECT_FALSE(splitter->IsActive());
  AddSplitterCard(0.2f, 0.3f);
  cards->EquipSkill(SplitterBallv2::cSplitterCardID, 2);
  splitter->Init();
  EXPECT_TRUE(splitter->IsActive());
  EXPECT_EQ(splitter->NewMetaLevel(), 2);
}

// In count mode a ball splits at its third hit of a turn into two clones, once that turn;
// the backpack's reset at the next turn lets it split again at its third hit there.
TEST_F(SplitterSkill, CountModeSplitsEachBallOncePerTurnAcrossTwoTurns) {
  AddSplitterCard(0, 0);
  cards->EquipSkill(SplitterBallv2::cSplitterCardID, 1);
  Settings(false, 2);
  splitter->Init();
  ASSERT_TRUE(splitter->IsActive());
  auto& ball = board->Fire(0, {4, 0, 3});
  Hit(ball);
  Hit(ball);
  EXPECT_EQ(Clones(), 0u) << "two hits are not past the count";
  Hit(ball);
  EXPECT_EQ(Clones(), 2u) << "the third hit splits it into two";
  EXPECT_EQ(splitter->ProjectilesThatHaveSplitThisTurn().size(), 1u);
  for (const auto& clone : board->Player().CharacterProjectiles()->SpawnedProjectilesInPlay()) {
    ASSERT_TRUE(clone);
    EXPECT_TRUE(clone->IsMultipliedClone());
    // The template's scale of 1, times the settings' 0.75.
    EXPECT_FLOAT_EQ(clone->transform().localScale().x, 0.75f);
  }
  Hit(ball);
  Hit(ball);
  EXPECT_EQ(Clones(), 2u) << "a ball splits once a turn";

  board->Player().CharacterProjectiles()->ResetProjectileDamageDelt();
  EXPECT_TRUE(splitter->ProjectilesThatHaveSplitThisTurn().empty()) << "the turn's reset empties the list";
  Hit(ball);
  Hit(ball);
  EXPECT_EQ(Clones(), 2u);
  Hit(ball);
  EXPECT_EQ(Clones(), 4u) << "the next turn's third hit splits it again";
}

// In chance mode a certain chance splits at the first hit, but not again within half a
// second of that split; clones hitting never split; a chance of 0 never splits.
TEST_F(SplitterSkill, ChanceModeSplitsByTheCardsChanceAtMostOnceEveryHalfSecond) {
  ASSERT_TRUE(TurnOnByChanceAtLevel(1));
  auto& ball = board->Fire(0, {4, 0, 3});
  Hit(ball);
  ASSERT_EQ(Clones(), 2u);
  Hit(ball);
  Hit(ball);
  EXPECT_EQ(Clones(), 2u) << "within half a second of the last split";
  auto* clone = board->Player().CharacterProjectiles()->SpawnedProjectilesInPlay()[0].Get();
  ASSERT_NE(clone, nullptr);
  Hit(*clone);
  EXPECT_EQ(Clones(), 2u) << "a clone does not split";
}

TEST_F(SplitterSkill, ChanceModeWithAChanceOfZeroNeverSplits) {
  ASSERT_TRUE(TurnOnByChanceAtLevel(2));
  auto& ball = board->Fire(0, {4, 0, 3});
  for (int i = 0; i < 5; ++i) Hit(ball);
  EXPECT_EQ(Clones(), 0u) << "the level-2 chance is 0";
  EXPECT_EQ(ball.HitsThisTurn(), 5);
}

}  // namespace
}  // namespace CombatTest
