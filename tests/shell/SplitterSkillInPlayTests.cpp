// The new meta's splitter skill on the hero of the game booted from its first scene: off
// until its skill is granted while the splitter card is the equipped skill card.
#include <gtest/gtest.h>

#include <memory>

#include "MainSceneFixture.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "combat/SplitterBallv2.h"
#include "config/ABGroups.h"
#include "config/AllCardsConfig.h"
#include "config/CardConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "economy/CardService.h"
#include "engine/core/Harness.h"
#include "engine/core/Scene.h"
#include "foundation/Service.h"
#include "loadout/CharacterSkills.h"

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
};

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
