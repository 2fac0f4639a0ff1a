/*
 * Checks which skills a hero is offered, when a choice is earned, and what taking, upgrading and
 * restoring skills does. Catalogue fills the shared skills config and links the hero's skill
 * component to it, so it has to run before Offer; Hold then sets what the hero already has. Draws
 * come from one seeded generator, and the brick counts are read from the fixture's fields. The
 * last test skips Catalogue and restores ball skills from the config as the fixture set it up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/AimingGuide.h"
#include "combat/Character.h"
#include "combat/CharacterProjectiles.h"
#include "combat/CharacterProperties.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillElement.h"
#include "engine/core/GameObject.h"
#include "foundation/QuenzoRandom.h"
#include "loadout/CharacterSkills.h"
#include "support/battle/Board.h"
#include "support/battle/Content.h"
#include "support/battle/Fixture.h"

namespace CombatTest {
namespace {

using Quenzo::CharacterSkills;
using Quenzo::CharacterSkillsAndLevel;
using Quenzo::SkillConfig;

// Levels count from 1, so MakeSkill("a", 3) has the levels 1, 2 and 3. A weight of 0 makes a skill
// that is never drawn.
std::shared_ptr<SkillConfig> MakeSkill(const std::string& id, int levels, float weight = 1) {
  auto skill = std::make_shared<SkillConfig>();
  skill->UniqueID = id;
  skill->ResourceTitle = id;
  skill->AppearWeight = weight;
  std::vector<std::shared_ptr<Quenzo::SkillElement>> elements;
  for (int level = 1; level <= levels; ++level) {
    auto element = std::make_shared<Quenzo::ConsumableSkillConfig>();
    element->ItemLevel = level;
    element->NextUpgradeDescription = id + " " + std::to_string(level);
    elements.push_back(element);
  }
  skill->SetSkillElements(std::move(elements));
  skill->Init();
  return skill;
}

// A hero with skills over a catalogue the test lays out; the offer's draws are seeded.
class Skills : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    RegisterTemplates();
    filler = MakeSkill("bonus-runes", 1);
    auto* go = engine::GameObject::Create("Hero");
    go->AddComponent<Quenzo::CharacterProperties>();
    go->AddComponent<Quenzo::CharacterProjectiles>();
    go->AddComponent<Quenzo::AimingGuide>();
    skills = go->AddComponent<CharacterSkills>();
    // Last: the character finds its companions when it is added.
    hero = go->AddComponent<Quenzo::Character>();
    hero->Init(true, "Hero", 100);
  }
  // May be called again within a test: it replaces the list and puts the filler back as the
  // fallback. The copy in catalogue is taken before the list is moved away, so tests can pass its
  // entries to the skill component.
  void Catalogue(std::vector<std::shared_ptr<SkillConfig>> list) {
    catalogue = list;
    auto* all = Quenzo::ConfigFinder::Skills();
    all->SetAllSkillConfigs(std::move(list));
    all->SetFallbackSkill(filler);
    all->Init(Quenzo::ConfigFinder::Instance()->PlayerConfig(), Quenzo::ConfigFinder::Game());
    CharacterSkills::Links links;
    // Ignores both numbers it is given and draws from the fixture's generator, whose state carries
    // on from one draw to the next.
    links.drawSkill = [this, all](float, float) { return all->GetSkillConfig(&random); };
    // Reads the field at each call, so a test can change bricks after the links are set.
    links.bricksBrokenFromQuest = [this] { return bricks; };
    links.savedBricksBrokenInQuest = [this] { return savedBricks; };
    skills->SetLinks(std::move(links));
  }
  // Replaces what was held before, which lets a loop lay out one case after another on the same
  // hero. Each skill is held once, at the given level.
  void Hold(const std::vector<std::pair<std::string, int>>& held) {
    std::vector<CharacterSkillsAndLevel> list;
    for (const auto& [id, level] : held) list.push_back({id, 1, level, 0});
    skills->SetSkillsFromList(list);
  }
  std::vector<std::string> Offer() const {
    std::vector<std::string> ids;
    for (const auto& skill : skills->GetSkillConfigs()) ids.push_back(skill ? skill->UniqueID : "none");
    return ids;
  }

  Quenzo::QuenzoRandom random{7};
  std::shared_ptr<SkillConfig> filler;
  std::vector<std::shared_ptr<SkillConfig>> catalogue;
  Quenzo::Character* hero = nullptr;
  CharacterSkills* skills = nullptr;
  int bricks = 0, savedBricks = 0;
};

// With c held at its only level, a, b, d and e are left for three places. The draw is random, so
// 20 rounds are checked instead of one.
TEST_F(Skills, TheOfferIsThreeDistinctSkillsTheHeroCanStillTake) {
  Catalogue({MakeSkill("a", 3), MakeSkill("b", 3), MakeSkill("c", 1), MakeSkill("d", 2), MakeSkill("e", 3)});
  Hold({{"c", 1}});
  for (int round = 0; round < 20; ++round) {
    const auto offer = Offer();
    ASSERT_EQ(offer.size(), 3u);
    for (std::size_t i = 0; i < offer.size(); ++i) {
      EXPECT_NE(offer[i], "c") << "a single-level skill once held is never offered again";
      for (std::size_t j = i + 1; j < offer.size(); ++j) EXPECT_NE(offer[i], offer[j]);
    }
  }
}

// Six held skills are the limit: s7 is never held, yet it is not offered. Only upgrades remain, so
// s6 at level 2 of 3 gives one choice, placed after the fillers, and CanOfferNewSkills stays
// false.
TEST_F(Skills, MaxedSkillsLeaveFillersInTheOffer) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int>> held;
    int remaining;
    std::vector<std::string> offer;
  };
  Catalogue({MakeSkill("s1", 3), MakeSkill("s2", 3), MakeSkill("s3", 3), MakeSkill("s4", 3), MakeSkill("s5", 3),
             MakeSkill("s6", 3), MakeSkill("s7", 3)});
  const Case cases[] = {
      {"six maxed skills",
       {{"s1", 3}, {"s2", 3}, {"s3", 3}, {"s4", 3}, {"s5", 3}, {"s6", 3}},
       0,
       {"bonus-runes", "bonus-runes", "bonus-runes"}},
      {"five maxed, one below",
       {{"s1", 3}, {"s2", 3}, {"s3", 3}, {"s4", 3}, {"s5", 3}, {"s6", 2}},
       1,
       {"bonus-runes", "bonus-runes", "s6"}},
  };
  for (const auto& c : cases) {
    Hold(c.held);
    EXPECT_EQ(skills->GetRemainingNumberOfPossibleSkillChoices(), c.remaining) << c.what;
    EXPECT_FALSE(skills->CanOfferNewSkills()) << c.what;
    EXPECT_EQ(Offer(), c.offer) << c.what;
  }
}

TEST_F(Skills, AShortCatalogueGivesWhatItHasAndNeverHangs) {
  // Two unheld skills for three places, one of them never drawn (weight 0).
  Catalogue({MakeSkill("only", 2), MakeSkill("unweighted", 2, 0)});
  EXPECT_EQ(Offer(), (std::vector<std::string>{"only", "bonus-runes", "bonus-runes"}));
  Catalogue({});
  EXPECT_EQ(Offer(), (std::vector<std::string>{"bonus-runes", "bonus-runes", "bonus-runes"}));
  // Without a fallback the empty places are dropped: the result is an empty list, not three null
  // entries.
  Quenzo::ConfigFinder::Skills()->SetFallbackSkill(nullptr);
  EXPECT_TRUE(skills->GetSkillConfigs().empty()) << "nothing at all to offer opens no screen";
}

TEST_F(Skills, BrickThresholdsEarnTheChoices) {
  Catalogue({MakeSkill("a", 3)});
  EXPECT_FLOAT_EQ(skills->GetBricksRequiredForLevel(0), 0);
  EXPECT_FLOAT_EQ(skills->GetBricksRequiredForLevel(1), 10);
  EXPECT_FLOAT_EQ(skills->GetBricksRequiredForLevel(2), 66);
  EXPECT_FLOAT_EQ(skills->GetBricksRequiredForLevel(3), 158);
  EXPECT_FLOAT_EQ(skills->GetBricksRequiredForLevel(5), 342);
  // A threshold still belongs to the level it closes: 10 bricks are level 1 and 11 are level 2,
  // just as 66 are level 2 and 67 are level 3.
  const std::pair<int, int> levels[] = {{0, 1}, {10, 1}, {11, 2}, {66, 2}, {67, 3}, {158, 3}, {159, 4}};
  for (auto [count, level] : levels) EXPECT_EQ(skills->GetSkillLevelForNumberOfBricksBroken(count), level) << count;

  // A quest restored with 66 bricks broken earns its choice at once.
  savedBricks = bricks = 66;
  // 66 bricks fill the bar of level 2 exactly, so a choice is due. Moving on to level 3 raises the
  // requirement to 158, and the same 66 no longer earn one.
  skills->RefreshSkillUpgradeLevelProgressFromQuest();
  EXPECT_EQ(skills->CurrentSkillProgresslevelInQuest(), 2);
  EXPECT_FLOAT_EQ(skills->GetPercentageProgressForNextSkillChoice(), 1);
  EXPECT_TRUE(skills->HasPlayerEarnedSkillChoice());
  skills->IncrementCurrentSkillProgressLevelInQuest();
  EXPECT_FALSE(skills->HasPlayerEarnedSkillChoice());
  skills->IncrementSkillsToAwardFromSkillBrickThisTurn(1);
  EXPECT_TRUE(skills->HasPlayerEarnedSkillChoice()) << "a skill brick owes a choice whatever the bar says";
}

TEST_F(Skills, RecordsUpgradesAndTheAimingGuide) {
  Catalogue({MakeSkill("a", 3), MakeSkill("aiming-guide", 1)});
  auto a = catalogue[0];
  // A skill that is not held also reports level 1, so only PlayerAlreadyHasSkill tells the two
  // apart.
  EXPECT_EQ(skills->GetCurrentLevelOfEquippedSkill(*a), 1);
  EXPECT_FALSE(skills->PlayerAlreadyHasSkill(*a));
  skills->AddOrConsumeSkill(a);
  ASSERT_TRUE(skills->PlayerAlreadyHasSkill(*a));
  ASSERT_TRUE(skills->UpgradeSkill(a));
  EXPECT_EQ(skills->GetCurrentLevelOfEquippedSkill(*a), 2);
  skills->UpgradeSkill(a);
  skills->UpgradeSkill(a);  // past the top: the last level again
  EXPECT_EQ(skills->GetCurrentLevelOfEquippedSkill(*a), 3);

  const int segments = hero->AimingGuide()->LineGuideSegementCount();
  skills->AddOrConsumeSkill(catalogue[1]);
  // Taking the guide twice lengthens the line by 2 segments in total, but the list of unique ids
  // names it once.
  skills->AddOrConsumeSkill(catalogue[1]);
  EXPECT_EQ(hero->AimingGuide()->LineGuideSegementCount(), segments + 2);
  EXPECT_EQ(skills->GetAllUniquePlayerSkillsAsUniqueID(), (std::vector<std::string>{"a", "aiming-guide"}));
}

// The share is of the full 100 health, not of what is left: 10 + 20 = 30, then 30 + 60 = 90.
// MakeSkill sets no healing figure, so the amount follows from the id.
TEST_F(Skills, AHealthSkillHealsItsShareWhenTaken) {
  Catalogue({MakeSkill("more-health-20", 1), MakeSkill("more-health-60", 1)});
  hero->SetHealthPercentage(0.1f);
  skills->AddOrConsumeSkill(catalogue[0]);
  EXPECT_FLOAT_EQ(hero->Health(), 10 + 20);
  skills->AddOrConsumeSkill(catalogue[1]);
  EXPECT_FLOAT_EQ(hero->Health(), 90);
}

TEST_F(Skills, RestoringTheSavedBallsTwiceGivesTheSameVolley) {
  // Fixes one ball per owned unit, so the 4 standard units and 1 fire unit saved below make 5
  // balls. A restore that added to the volley instead of replacing it would give 10 the second
  // time.
  Quenzo::ConfigFinder::Skills()->GetSkillElementConfigLevelFromID("projectile-standard", 1)->QuantityAtLevel = 1;
  const std::vector<CharacterSkillsAndLevel> saved = {{"projectile-standard", 4, 1, 0}, {"projectile-fire", 1, 1, 0}};
  skills->SetSkillsFromList(saved);
  const auto first = skills->ActiveEquipableSkills();
  const std::size_t balls = hero->CharacterProjectiles()->EquipedProjectiles().size();
  skills->SetSkillsFromList(saved);
  EXPECT_EQ(skills->ActiveEquipableSkills(), first);
  EXPECT_EQ(hero->CharacterProjectiles()->EquipedProjectiles().size(), balls);
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].SkillQuantityOwned, 4) << "one standard ball per unit saved";
  EXPECT_EQ(balls, 5u);
}

}  // namespace
}  // namespace CombatTest
