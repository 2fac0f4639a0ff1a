// The new meta's splitter skill on the hero of the game booted from its first scene: off
// until its skill is granted while the splitter card is the equipped skill card, and
// rebuilt from the equipped cards whenever the hero enters a quest level.
#include <gtest/gtest.h>

#include <memory>

#include "MainSceneFixture.h"
#include "combat/CardData.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "combat/Projectile.h"
#include "combat/SplitterBallv2.h"
#include "config/ABGroups.h"
#include "config/AllCardsConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ProjectileConfig.h"
#include "config/QuestConfig.h"
#include "config/SkillConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "economy/CardService.h"
#include "engine/core/Harness.h"
#include "engine/core/Scene.h"
#include "foundation/Service.h"
#include "loadout/CharacterSkills.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "shell/GameController.h"
#include "shell/LevelController.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class SplitterSkillInPlay : public BootChainTest {
 protected:
  SplitterSkillInPlay() : BootChainTest("splitterskill") {}
  void TearDown() override {
    ABGroups::SetCohortProvider(nullptr);
    BootChainTest::TearDown();
  }

  // The booted game switched to the new meta, with these cards owned and equipped.
  void BootNewMetaWithCards(engine::Harness& harness, const std::string& ballCardID, const std::string& skillCardID) {
    engine::SceneManager::LoadScene("PreLoadingScreen");
    ASSERT_TRUE(harness.StepUntil(BootedIntoALevel, 3000)) << harness.log().Dump();
    ABGroups::SetCohortProvider([] { return std::string(ABGroups::cNewMetaAB); });
    ASSERT_TRUE(ConfigFinder::Game()->NewMetaMode());
    auto* cards = Service<CardService>::Get();
    ASSERT_NE(cards, nullptr);
    auto* catalogue = ConfigFinder::Instance()->AllCardsConfig();
    for (const std::string& id : {ballCardID, skillCardID}) {
      auto card = catalogue->GetCardConfigFromID(id);
      ASSERT_NE(card, nullptr) << id;
      cards->GrantCardToPlayer(*card);
      auto data = cards->GetDataForCard(id);
      ASSERT_NE(data, nullptr) << id;
      cards->SelectedCardDataToEquip(data);
    }
    ASSERT_EQ(cards->EquippedBallCard()->CardConfigUniqueID, ballCardID);
    ASSERT_EQ(cards->EquippedSkillCard()->CardConfigUniqueID, skillCardID);
  }

  // The first level of the running quest entered again through its gate, as the level
  // select starts it; false when the teleport never ends.
  static bool EnterFirstQuestLevel(engine::Harness& harness) {
    auto* progression = Service<ProgressionService>::Get();
    const QuestConfig* quest = progression && progression->QuestProgression()
                                   ? progression->QuestProgression()->GetCurrentQuestConfig()
                                   : nullptr;
    auto* controller = Service<GameController>::Get();
    if (!quest || !controller) return false;
    auto entered = std::make_shared<bool>(false);
    controller->BeginQuestLevel(*quest, 1, [entered] { *entered = true; });
    return harness.StepUntil([entered] { return *entered; }, 3000);
  }

  static std::shared_ptr<SkillConfig> BallSkillOf(const std::string& ballCardID) {
    auto card = std::dynamic_pointer_cast<BallCardConfig>(
        ConfigFinder::Instance()->AllCardsConfig()->GetCardConfigFromID(ballCardID));
    return card ? card->BallCardSkillConfig : nullptr;
  }
};

// Entering a quest level through its gate rebuilds the hero from the equipped cards: the
// splitter card's skill is held and on, and the ball card gives every ball, counting the
// redeemed extra balls.
TEST_F(SplitterSkillInPlay, EnteringAQuestLevelGivesTheHeroTheEquippedCardsSkillsAndBalls) {
  engine::Harness harness;
  BootNewMetaWithCards(harness, "ballcard-fire", SplitterBallv2::cSplitterCardID);
  if (HasFatalFailure()) return;
  Service<ProfileService>::Get()->ClientPlayerInfo()->ClientPlayerData()->PlayerGeneralData()->RedeemedExtraBallCount =
      2;
  Character* hero = Service<PlayerController>::Get()->Character();
  ASSERT_NE(hero, nullptr);
  ASSERT_EQ(hero->CharacterProperties()->RedeemedExtraBallCount(), 2);
  auto* skills = hero->GetPart<CharacterSkills>();
  auto* splitter = hero->GetComponent<SplitterBallv2>();
  ASSERT_TRUE(skills && splitter);
  auto splitterCard = std::dynamic_pointer_cast<SkillCardConfig>(
      ConfigFinder::Instance()->AllCardsConfig()->GetCardConfigFromID(SplitterBallv2::cSplitterCardID));
  ASSERT_TRUE(splitterCard && splitterCard->SkillConfig);
  auto ballSkill = BallSkillOf("ballcard-fire");
  ASSERT_NE(ballSkill, nullptr);
  ASSERT_FALSE(skills->PlayerAlreadyHasSkill(*splitterCard->SkillConfig)) << "held before the level is entered";

  ASSERT_TRUE(EnterFirstQuestLevel(harness)) << harness.log().Dump();

  EXPECT_TRUE(skills->PlayerAlreadyHasSkill(*splitterCard->SkillConfig));
  EXPECT_TRUE(splitter->IsActive()) << harness.log().Dump();
  EXPECT_TRUE(skills->PlayerAlreadyHasSkill(*ballSkill));
  const int expected = ConfigFinder::Game()->DefaultBallsEquippedFromBallCard + 2;
  EXPECT_EQ(hero->CharacterProperties()->TotalBallsToEquip(), expected);
  const auto& balls = hero->CharacterProjectiles()->EquipedProjectiles();
  EXPECT_EQ(static_cast<int>(balls.size()), expected);
  for (const auto& ball : balls) {
    const auto* config = ball ? ball->ProjectilesConfig() : nullptr;
    ASSERT_TRUE(config && config->SkillConfig());
    EXPECT_EQ(config->SkillConfig()->UniqueID, ballSkill->UniqueID);
  }
}

// A skill card whose skill is missing gives no skill and says so; the ball card's balls
// still come.
TEST_F(SplitterSkillInPlay, AnEquippedSkillCardWithoutItsSkillIsLoggedAndGivesNothing) {
  engine::Harness harness;
  BootNewMetaWithCards(harness, "ballcard-standard", SplitterBallv2::cSplitterCardID);
  if (HasFatalFailure()) return;
  auto splitterCard = std::dynamic_pointer_cast<SkillCardConfig>(
      ConfigFinder::Instance()->AllCardsConfig()->GetCardConfigFromID(SplitterBallv2::cSplitterCardID));
  ASSERT_TRUE(splitterCard && splitterCard->SkillConfig);
  auto skill = splitterCard->SkillConfig;
  splitterCard->SkillConfig = nullptr;
  Character* hero = Service<PlayerController>::Get()->Character();
  auto* skills = hero->GetPart<CharacterSkills>();
  skills->SetSkillsFromEquippedCardData();
  splitterCard->SkillConfig = skill;

  EXPECT_TRUE(harness.log().Has(engine::LogLevel::Error, "skill card config is null")) << harness.log().Dump();
  EXPECT_FALSE(skills->PlayerAlreadyHasSkill(*skill));
  EXPECT_FALSE(hero->GetComponent<SplitterBallv2>()->IsActive());
  EXPECT_EQ(static_cast<int>(hero->CharacterProjectiles()->EquipedProjectiles().size()),
            hero->CharacterProperties()->TotalBallsToEquip());
}

TEST_F(SplitterSkillInPlay, TheHerosSplitterTurnsOnWhenItsSkillIsGrantedWithItsCardEquipped) {
  engine::Harness harness;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  ASSERT_TRUE(harness.StepUntil(BootedIntoALevel, 3000)) << harness.log().Dump();
  ABGroups::SetCohortProvider([] { return std::string(ABGroups::cNewMetaAB); });
  ASSERT_TRUE(ConfigFinder::Game()->NewMetaMode());
  Character* hero = Service<PlayerController>::Get()->Character();
  ASSERT_NE(hero, nullptr);
  auto* splitter = hero->GetComponent<SplitterBallv2>();
  ASSERT_NE(splitter, nullptr) << "the hero carries no splitter skill";
  auto* skills = hero->GetPart<CharacterSkills>();
  ASSERT_NE(skills, nullptr);
  auto card = std::dynamic_pointer_cast<SkillCardConfig>(
      ConfigFinder::Instance()->AllCardsConfig()->GetCardConfigFromID(SplitterBallv2::cSplitterCardID));
  ASSERT_NE(card, nullptr) << "the shipped splitter card";
  ASSERT_NE(card->SkillConfig, nullptr);

  // Granted while another card (or none) is the skill card, it stays off.
  skills->AddSkillFromSkillCard(card->SkillConfig);
  EXPECT_FALSE(splitter->IsActive());

  auto* cards = Service<CardService>::Get();
  ASSERT_NE(cards, nullptr);
  cards->GrantCardToPlayer(*card);
  auto data = cards->GetDataForCard(SplitterBallv2::cSplitterCardID);
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(cards->EquipSkillData(data));
  skills->AddSkillFromSkillCard(card->SkillConfig);
  EXPECT_TRUE(splitter->IsActive()) << harness.log().Dump();
  EXPECT_EQ(splitter->NewMetaLevel(), data->CardLevel);

  // Clearing the skills turns it off again.
  skills->ClearAllSkills();
  EXPECT_FALSE(splitter->IsActive());
}

}  // namespace
}  // namespace ShellTest
