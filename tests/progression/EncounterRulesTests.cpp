// The road's encounters by their rules: the wheel's fills and checks, its winner, the
// devil's price.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigAssets.h"
#include "config/ResourceConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "progression/encounters/DevilTradeOfferConfig.h"
#include "progression/encounters/WheelOfFortuneConfig.h"
#include "progression/encounters/WheelOfFortuneSegmentUI.h"
#include "progression/encounters/WheelOfFortuneWheel.h"
#include "progression/encounters/WheelOfFortuneWorldUI.h"

namespace Quenzo {
namespace {

using Type = ResourceConfig::ResourceType;

// The id doubles as the title; the tests tell resources apart by UniqueID or by pointer.
std::shared_ptr<ResourceConfig> Resource(const std::string& id, Type type) {
  auto r = std::make_shared<ResourceConfig>();
  r->UniqueID = id;
  r->ResourceTitle = id;
  r->ResourceConfigType = type;
  return r;
}

ResourceQuantityData Item(const std::shared_ptr<ResourceConfig>& r, int quantity) {
  ResourceQuantityData d;
  d.ResourceConfig = r;
  d.Quantity = quantity;
  return d;
}

class WheelRules : public ::testing::Test {
 protected:
  void SetUp() override {
    // One item per pool leaves nothing to chance within a pool, and the four quantities differ, so
    // a quantity tells which pool a prize came from.
    config.BadItems = {Item(rune, 40)};
    config.MidItems = {Item(rune, 150)};
    config.GreatItems = {Item(gem, 10)};
    config.BestItems = {Item(gem, 25)};
  }
  std::shared_ptr<ResourceConfig> rune = Resource("rune", Type::Currency);
  std::shared_ptr<ResourceConfig> gem = Resource("gem", Type::Currency);
  WheelOfFortuneConfig config;
  // Left empty: no skills unlocked and no abilities owned. The currency prizes above pass such
  // rules unchanged.
  WheelPrizeRules rules;
};

// Keeps the order of the wheel, since the tests compare positions as well as counts.
std::vector<RewardTier> Tiers(const std::vector<WheelRewardEntry>& wheel) {
  std::vector<RewardTier> tiers;
  for (const auto& p : wheel) tiers.push_back(p.Tier);
  return tiers;
}

TEST_F(WheelRules, AFreeWheelAlternatesMidAndBad) {
  const auto wheel = config.GetFreeItemsForWheel(8, rules);
  using T = RewardTier;
  EXPECT_EQ(Tiers(wheel), (std::vector<T>{T::Mid, T::Bad, T::Mid, T::Bad, T::Mid, T::Bad, T::Mid, T::Bad}));
  EXPECT_EQ(wheel[0].ResourceQuantityData->Quantity, 150);
  EXPECT_EQ(wheel[1].ResourceQuantityData->Quantity, 40);
}

TEST_F(WheelRules, ABonusWheelIsTheFixedSequenceRotatedToItsDrawnStart) {
  using T = RewardTier;
  const std::vector<T> sequence{T::Mid, T::Bad, T::Mid, T::Great, T::Bad, T::Great, T::Bad, T::Best};
  for (int h = 0; h < 8; ++h) {
    SCOPED_TRACE(h);
    // A start of 2 gives Mid, Great, Bad, Great, Bad, Best and then the two skipped at the front,
    // Mid and Bad.
    std::vector<T> expected(sequence.begin() + h, sequence.end());
    expected.insert(expected.end(), sequence.begin(), sequence.begin() + h);
    EXPECT_EQ(Tiers(config.GetRVItemsForWheelStartingAt(h, rules)), expected);
  }
  // Drawn: whatever the start, one Best, two Great, two Mid and three Bad.
  for (int spin = 0; spin < 50; ++spin) {
    std::map<T, int> counts;
    for (T t : Tiers(config.GetRVItemsForWheel(8, rules))) ++counts[t];
    EXPECT_EQ(counts, (std::map<T, int>{{T::Bad, 3}, {T::Mid, 2}, {T::Great, 2}, {T::Best, 1}}));
  }
}

TEST_F(WheelRules, ValidationSwapsPrizesThePlayerCannotHaveYetAndKeepsTheTier) {
  auto lockedSkill = Resource("projectile-fire", Type::Skill);
  auto openSkill = Resource("projectile-ink", Type::Skill);
  auto bomb = Resource("ability-bomb", Type::Ability);
  auto shield = Resource("ability-shield", Type::Ability);
  auto helmetRare = Resource("helmet_Rare", Type::Equipment);
  auto helmetUncommon = Resource("helmet_Uncommon", Type::Equipment);
  auto helmetOwn = Resource("helmet_Common", Type::Equipment);
  // One prize and what it must become. A null line means that no error may be logged at all.
  struct Case {
    const char* name;
    std::shared_ptr<ResourceConfig> prize;
    RewardTier tier;
    bool ownsShield;
    std::string becomes;
    int quantity;
    const char* line;
  };
  // Every prize goes in with a quantity of 2. A swap for another skill or ability keeps it, a swap
  // for equipment brings it down to 1. With another ability owned, the swap is made without an
  // error line.
  const Case cases[] = {
      {"skill not unlocked", lockedSkill, RewardTier::Mid, false, "projectile-ink", 2,
       "Skill prize not unlocked yet, swapping for random unlocked skill!"},
      {"unlocked skill stays", openSkill, RewardTier::Mid, false, "projectile-ink", 2, nullptr},
      {"best ability, none owned", bomb, RewardTier::Best, false, "helmet_Rare", 1,
       "Ability prize not unlocked yet, Swapping for random equipment item!"},
      {"great ability, none owned", bomb, RewardTier::Great, false, "helmet_Uncommon", 1,
       "Ability prize not unlocked yet, Swapping for random equipment item!"},
      {"bad ability, none owned", bomb, RewardTier::Bad, false, "helmet_Common", 1,
       "Ability prize not unlocked yet, Swapping for random equipment item!"},
      {"ability not owned, another is", bomb, RewardTier::Best, true, "ability-shield", 2, nullptr},
      {"owned ability stays", shield, RewardTier::Great, true, "ability-shield", 2, nullptr},
      {"currency stays", rune, RewardTier::Bad, false, "rune", 2, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh rules for each case, so a shield owned in one does not carry over to the next.
    WheelPrizeRules r;
    // With a single unlocked skill the random swap has only one possible result.
    r.availableSkills = {openSkill};
    if (c.ownsShield) r.ownedAbilities = {shield};
    // The tier asked for shows in the helmet returned: Best must ask for Rare, Great for another
    // tier, and Bad passes null for no particular tier.
    r.drawEquipment = [&](const ClientServerShared::ItemTier* tier) {
      if (!tier) return helmetOwn;
      return *tier == ClientServerShared::ItemTier::Rare ? helmetRare : helmetUncommon;
    };
    WheelRewardEntry prize;
    prize.ResourceQuantityData = Item(c.prize, 2);
    prize.Tier = c.tier;
    // Opened right before the call, so only lines from this validation are counted.
    engine::LogCapture log;
    const auto out = config.ValidateWheelOfFortuneRewards({prize}, r);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].ResourceQuantityData->ResourceConfig->UniqueID, c.becomes);
    EXPECT_EQ(out[0].ResourceQuantityData->Quantity, c.quantity);
    EXPECT_EQ(out[0].Tier, c.tier);
    if (c.line)
      EXPECT_TRUE(log.Contains(c.line)) << log.Dump();
    else
      EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
    // The prize checked is a copy: the pool's entry is left as it was.
    EXPECT_EQ(prize.ResourceQuantityData->ResourceConfig, c.prize);
  }
}

// A wheel built as the game's template builds it: eight segments, one every 45°.
WheelOfFortuneWheel* BuildWheel() {
  auto* stand = engine::GameObject::Create("Wheel");
  auto* wheel = stand->AddComponent<WheelOfFortuneWheel>();
  auto* container = engine::GameObject::Create("Container", &stand->transform());
  auto* face = container->AddComponent<WheelOfFortuneWorldUI>();
  for (int i = 0; i < 8; ++i) {
    auto* segmentGo = engine::GameObject::Create("Segment", &container->transform());
    // With the container unturned, segment 0 has its marker at the top and segment 4, turned by
    // 180°, at the bottom.
    segmentGo->transform().SetLocalRotation(engine::Quaternion::Euler(0, 0, static_cast<float>(i) * 45.0f));
    auto* segment = segmentGo->AddComponent<WheelOfFortuneSegmentUI>();
    auto* top = engine::GameObject::Create("HighestPoint", &segmentGo->transform());
    top->transform().SetLocalPosition({0, 1, 0});
    segment->_highestPoint = &top->transform();
    // The place in this list is the index that GetWinningSegmentIndex reports, so segments are
    // added in the order of their angles.
    face->_uiSegments.emplace_back(segment);
  }
  wheel->_wheelContainer = &container->transform();
  wheel->_worldUI = face;
  return wheel;
}

TEST(WheelOfFortuneWheel, EachSegmentStepLandsItsOwnSegmentOnTopWhateverTheJitter) {
  engine::testing::Harness harness;
  WheelOfFortuneWheel* wheel = BuildWheel();
  std::vector<int> winners;
  for (int a = 0; a < 8; ++a) {
    std::set<int> seen;
    // Jitter to both sides of zero; all five must give the same winner, which leaves one entry in
    // the set.
    for (int b : {-13, -5, 0, 7, 12}) {
      wheel->SetAngle(WheelOfFortuneWheel::SpinTargetAngle(a, b));
      seen.insert(wheel->GetWinningSegmentIndex());
    }
    EXPECT_EQ(seen.size(), 1u) << "a " << a;
    winners.push_back(*seen.begin());
  }
  // The winners run backwards: a turn by a steps brings segment (8 - a) % 8 to the top, so 1 gives
  // 7 and 7 gives 1.
  EXPECT_EQ(winners, (std::vector<int>{0, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(WheelOfFortuneWheel, ASpinTakesNineSecondsAndLandsOnce) {
  engine::testing::Harness harness;
  WheelOfFortuneWheel* wheel = BuildWheel();
  int landed = 0;
  wheel->Spin([&] { ++landed; });
  EXPECT_TRUE(wheel->IsSpinning());
  // Half a second short of the nine, then half a second past them, so the landing has to fall
  // between the two.
  harness.StepSeconds(8.5f);
  EXPECT_EQ(landed, 0);
  harness.StepSeconds(1.0f);
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(wheel->IsSpinning());
  EXPECT_TRUE(wheel->HasLandedOnPrize());
  // Landed, it stands still until reset; then it idles round again.
  const float at = wheel->Angle();
  harness.Step(10);
  // Ten steps without any change show that the idle turning does not resume by itself.
  EXPECT_FLOAT_EQ(wheel->Angle(), at);
  wheel->Reset();
  harness.Step(10);
  EXPECT_NE(wheel->Angle(), at);
}

TEST(DevilTradeOffer, TheForfeitNeverKills) {
  // What is taken is the smaller of share times maximum and health less 1. A quarter of 200 is 50:
  // with 120 left all 50 go, with 40 left only 39.
  struct Case {
    float share, maxHealth, health, taken;
  };
  const Case cases[] = {
      {0.25f, 200, 120, 50},                     // the share of the maximum
      {0.25f, 200, 40, 39},                      // more than is left: all but 1
      {0.25f, 200, 50, 49},                      // exactly what is left: still all but 1
      {0.25f, 200, 51, 50},  {0.3f, 100, 1, 0},  // nothing left to give
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.health);
    EXPECT_FLOAT_EQ(DevilTradeOfferConfig::HealthForfeit(c.share, c.maxHealth, c.health), c.taken);
    // Checked apart from the exact amounts: at least 1 health is left in every case, even when the
    // hero starts with 1.
    EXPECT_GE(c.health - DevilTradeOfferConfig::HealthForfeit(c.share, c.maxHealth, c.health), 1.0f);
  }
}

TEST(DevilTradeOffer, OnlyWhatThePlayerMayHaveIsOffered) {
  DevilTradeOfferConfig config;
  auto skill = Resource("projectile-fire", Type::Skill);
  auto ability = Resource("ability-bomb", Type::Ability);
  auto gem = Resource("gem", Type::Currency);
  // Neither item passes empty rules, the skill not being unlocked nor the ability owned, so the
  // first request yields no offer and logs why.
  config.DevilTradeOfferItems = {Item(skill, 1), Item(ability, 2)};
  WheelPrizeRules none;
  engine::LogCapture log;
  EXPECT_FALSE(config.GetItemForOffer(none).has_value());
  EXPECT_TRUE(log.Contains("No items available for devil trade offer"));
  WheelPrizeRules owns;
  owns.ownedAbilities = {ability};
  // Owning the ability guarantees an offer, so the optional can be read directly. Twenty draws
  // give the locked skill ample chance to slip through.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(config.GetItemForOffer(owns)->ResourceConfig, ability);
  // Currency needs no unlocking, so under the empty rules it is the one item of three that may be
  // offered.
  config.DevilTradeOfferItems.push_back(Item(gem, 20));
  std::set<std::string> offered;
  for (int i = 0; i < 200; ++i) offered.insert(config.GetItemForOffer(none)->ResourceConfig->UniqueID);
  EXPECT_EQ(offered, (std::set<std::string>{"gem"}));
}

// The shipped pools name only resources the catalogue has, each pool holds something, and
// the forfeit bounds are a range.
TEST(ShippedEncounterPools, EveryEntryNamesAKnownResource) {
  engine::testing::Harness harness;
  // Has to be set before the assets are loaded, because they are looked up under this root.
  engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
  // Opened before loading, so that the count at the end covers whatever errors the loads log.
  engine::LogCapture log;
  auto wheel = LoadConfigAsset<WheelOfFortuneConfig>("encounters/WheelOfFortuneConfig");
  auto devil = LoadConfigAsset<DevilTradeOfferConfig>("encounters/DevilTradeOfferConfig");
  ASSERT_NE(wheel, nullptr) << log.Dump();
  ASSERT_NE(devil, nullptr) << log.Dump();
  for (const auto* pool : {&wheel->BestItems, &wheel->GreatItems, &wheel->MidItems, &wheel->BadItems})
    EXPECT_FALSE(pool->empty());
  EXPECT_FALSE(devil->DevilTradeOfferItems.empty());
  // Strictly less: equal bounds would leave no range to draw from.
  EXPECT_LT(devil->HealthForfeitPercentageMin, devil->HealthForfeitPercentageMax);
  // Entries are not compared with the catalogue here; an unknown name is expected to show up as a
  // logged error.
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0) << log.Dump();
}

}  // namespace
}  // namespace Quenzo
