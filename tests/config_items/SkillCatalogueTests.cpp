/*
 * Checks the skill catalogue against small hand-built skill sets: level lookup, fallback, weighted
 * draws and the offers made to a player. Tests build skills with the helper, pass them to the
 * fixture, which initialises the catalogue, and then query it. Draw counts are checked by running
 * a second generator from the same seed, making the expected draws on it and comparing the next
 * value of both. Error messages are read through a log capture, so its lifetime decides which
 * messages a test sees.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "config/AllSkillsConfig.h"
#include "config/CardDifficulty.h"
#include "config/ProjectileConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillElement.h"
#include "engine/core/Log.h"
#include "foundation/QuenzoRandom.h"
#include "foundation/Service.h"

namespace Quenzo {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// The element type is the template argument because it separates ordinary skills from one-time
// boosts in these tests. Levels are stored in the order given, so a test can pass {2, 1, 3} to see
// what the catalogue makes of an unsorted list.
template <class TElement = ProjectileConfig>
std::shared_ptr<SkillConfig> Skill(const std::string& id, float weight, std::vector<int> levels = {1}) {
  auto skill = std::make_shared<SkillConfig>();
  skill->UniqueID = id;
  skill->AppearWeight = weight;
  std::vector<std::shared_ptr<SkillElement>> elements;
  for (int level : levels) {
    auto element = std::make_shared<TElement>();
    element->ItemLevel = level;
    element->SetName(id + "-" + std::to_string(level));
    elements.push_back(element);
  }
  skill->SetSkillElements(std::move(elements));
  return skill;
}

class SkillCatalogue : public ::testing::Test {
 protected:
  // Both setters run before Init, so the fallback is in place when the catalogue is initialised.
  // The fallback is handed over separately and is not part of the weighted list.
  void Build(std::vector<std::shared_ptr<SkillConfig>> skills) {
    catalogue.SetAllSkillConfigs(std::move(skills));
    catalogue.SetFallbackSkill(Skill<ConsumableSkillConfig>("fallback", 1, {1}));
    catalogue.Init(nullptr, nullptr);
  }
  AllSkillsConfig catalogue;
};

TEST_F(SkillCatalogue, LevelsAreIndexedInLevelOrderAndTheirOwnerIsKnown) {
  Build({Skill("ball", 1, {2, 1, 3})});
  for (int level = 1; level <= 3; ++level) {
    auto element = catalogue.GetSkillElementConfigLevelFromID("ball", level);
    EXPECT_EQ(element->ItemLevel, level);
    EXPECT_EQ(element->SkillConfig(), catalogue.AllSkillConfigs()[0].get());
  }
  EXPECT_EQ(catalogue.GetMaxLevelForSkill("ball"), 3);
}

TEST_F(SkillCatalogue, ALevelBeyondTheLastGivesTheLastAndAnUnknownIdTheFallback) {
  Build({Skill("ball", 1, {1, 2, 3})});
  // Captured only after Build, so the count of one below covers the lookup alone.
  LogCapture log;
  EXPECT_EQ(catalogue.GetSkillElementConfigLevelFromID("ball", 5)->ItemLevel, 3);
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Attempting to get level that doesn't exist!"));
  log.Clear();
  EXPECT_EQ(catalogue.GetSkillElementConfigLevelFromID("nothing", 1),
            catalogue.SkillConfigToAwardWhenPlayerHasMaxedLevels()->SkillElements().front());
  EXPECT_EQ(catalogue.GetSkillConfigFromID("nothing"), catalogue.SkillConfigToAwardWhenPlayerHasMaxedLevels());
  // Both fallback lookups are silent, and this must be checked before the next call, which does
  // log an error.
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_EQ(catalogue.GetMaxLevelForSkill("nothing"), 1);
  EXPECT_TRUE(log.Has(LogLevel::Error, "That skill doesn't seem to exist.."));
}

TEST_F(SkillCatalogue, AnElementNamesItsSkillOrNull) {
  Build({Skill("ball", 1, {1, 2})});
  const auto& element = catalogue.AllSkillConfigs()[0]->SkillElements()[1];
  EXPECT_EQ(catalogue.GetSkillConfigIDFromSkillElement(element.get()), "ball");
  ProjectileConfig stranger;
  stranger.SetName("stranger");
  LogCapture log;
  EXPECT_EQ(catalogue.GetSkillConfigIDFromSkillElement(&stranger), "NULL");
  EXPECT_TRUE(log.Has(LogLevel::Error, "[ALLSKILLSCONFIG] SkillConfig that contains SkillElement stranger not found"));
}

// The player's cards are asked for when needed: the card service comes and goes with its
// scene, and a skill level read before it registered still finds it afterwards.
TEST_F(SkillCatalogue, AnElementReachesThePlayersCardsThatAreRegisteredWhenItAsks) {
  struct Cards : CardDifficulty {
    float DifficultyMultiplier() const override { return 1.5f; }
  } cards;
  Build({Skill("ball", 1, {1})});  // the levels' Init runs with no card service
  EXPECT_EQ(SkillElement::Cards(), nullptr);
  ServiceLocator::Service<CardDifficulty>::Register(&cards);
  EXPECT_EQ(SkillElement::Cards(), &cards);
  // The registered pointer refers to a local object, so it has to be withdrawn before this test
  // returns or later tests would find a dangling service.
  ServiceLocator::Service<CardDifficulty>::Unregister(&cards);
  EXPECT_EQ(SkillElement::Cards(), nullptr);
}

TEST_F(SkillCatalogue, ADrawPicksTheFirstSkillWhoseRunningWeightReachesItWithOneValue) {
  Build({Skill("light", 1), Skill("heavy", 3)});
  bool sawLight = false, sawHeavy = false;
  for (int seed = 1; seed < 30; ++seed) {
    // The weights add up to 4. A draw of 0.7 is reached by light's running weight of 1, while 2.5
    // passes it and is reached by heavy's 1 + 3 = 4.
    QuenzoRandom random(seed), replay(seed);
    const float r = replay.Range(0.0f, 4.0f);
    auto skill = catalogue.GetSkillConfig(&random);
    EXPECT_EQ(skill->UniqueID, r <= 1 ? "light" : "heavy") << "draw " << r;
    EXPECT_EQ(random.Value(), replay.Value());
    (r <= 1 ? sawLight : sawHeavy) = true;
  }
  // Without this the loop could pass with one branch never taken.
  EXPECT_TRUE(sawLight && sawHeavy);
}

TEST_F(SkillCatalogue, AZeroTotalWeightTakesNoValueAndGivesTheFirstSkill) {
  Build({Skill("a", 0), Skill("b", 0)});
  // The replay draws nothing before the comparison, so equal next values mean the catalogue took
  // none either.
  QuenzoRandom random(4), replay(4);
  EXPECT_EQ(catalogue.GetSkillConfig(&random)->UniqueID, "a");
  EXPECT_EQ(random.Value(), replay.Value());
}

TEST_F(SkillCatalogue, AnOfferThatCannotBeFilledTakesTenDraws) {
  Build({Skill("a", 1), Skill("b", 1)});
  LogCapture log;
  QuenzoRandom random(21), replay(21);
  auto offer = catalogue.GetNumberOfWeightedRandomSkillConfigs(3, &random, 50, 100);
  EXPECT_EQ(offer.size(), 2u);
  EXPECT_TRUE(log.Has(LogLevel::Error, "Could not get requested number of items: 2 /3")) << log.Dump();
  // Two skills cannot fill three places, so the offer keeps drawing until its tenth attempt. Each
  // attempt costs one value over the total weight of 2, repeats included.
  for (int i = 0; i < 10; ++i) replay.Range(0.0f, 2.0f);
  EXPECT_EQ(random.Value(), replay.Value()) << "exactly ten draws";
}

TEST_F(SkillCatalogue, AnOfferOfNothingDrawsNothing) {
  Build({Skill("a", 1)});
  LogCapture log;
  QuenzoRandom random(2), replay(2);
  EXPECT_TRUE(catalogue.GetNumberOfWeightedRandomSkillConfigs(0, &random, 50, 100).empty());
  EXPECT_EQ(random.Value(), replay.Value());
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SkillCatalogue, OneTimeBoostsAreOfferedOnlyBelowFullHealthAndAtMostOnce) {
  Build({Skill("ball", 1), Skill<ConsumableSkillConfig>("heal-a", 1), Skill<ConsumableSkillConfig>("heal-b", 1)});
  auto consumables = [](const std::vector<std::shared_ptr<SkillConfig>>& offer) {
    return std::count_if(offer.begin(), offer.end(), [](const auto& s) { return s->UniqueID.rfind("heal", 0) == 0; });
  };
  // Three places can never be filled here, so shortfall errors are expected and are left unread.
  LogCapture quiet;
  int offeredOne = 0;
  for (int seed = 1; seed < 25; ++seed) {
    QuenzoRandom full(seed), hurt(seed);
    EXPECT_EQ(consumables(catalogue.GetNumberOfWeightedRandomSkillConfigs(3, &full, 100, 100)), 0) << "seed " << seed;
    auto offer = catalogue.GetNumberOfWeightedRandomSkillConfigs(3, &hurt, 99.5f, 100);
    EXPECT_LE(consumables(offer), 1) << "seed " << seed;
    EXPECT_LE(offer.size(), 2u) << "the second boost is never offered";
    // Counts the seeds that offered a boost, because the upper limits above would also hold if
    // none ever appeared.
    offeredOne += consumables(offer) == 1;
  }
  EXPECT_GT(offeredOne, 0);
}

TEST(SkillIds, TheFourOneTimeBoostsAreKnownByTheirIds) {
  for (const char* id : {"more-health-60", "more-health-40", "more-health-20", "aiming-guide"}) {
    SkillConfig skill;
    skill.UniqueID = id;
    EXPECT_TRUE(AllSkillsConfig::ItemConfigIsOneTimeConsumable(&skill)) << id;
  }
  SkillConfig other;
  other.UniqueID = "more-health-80";
  EXPECT_FALSE(AllSkillsConfig::ItemConfigIsOneTimeConsumable(&other));
}

}  // namespace
}  // namespace Quenzo
