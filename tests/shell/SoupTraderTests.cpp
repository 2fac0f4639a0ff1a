// The soup traders in the game's main scene with the battle's screens over it: the hero
// walks into the cook's volume, the screen opens, its buttons pour the sips.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "EncounterScene.h"
#include "analytics/MonetizationService.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "foundation/Service.h"
#include "level/objects/placed/MsMammetTraderStand.h"
#include "level/sections/LevelSection.h"
#include "level/sections/ObjectRecordJson.h"
#include "level/sections/SpawnableObjectsData.h"
#include "progression/encounters/MsMammetAttackTrader.h"
#include "progression/encounters/MsMammetHealthTrader.h"
#include "screens/encounters/MsMammetAttackViewModel.h"
#include "screens/encounters/MsMammetHealthViewModel.h"
#include "support/TestAds.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

using TestSupport::TestAds;

class SoupTraderInPlay : public EncounterScene {
 protected:
  void Open(const char* list, bool taken = false) {
    trader = OpenWith<MsMammetTrader>(Stand(list, {{"TakenFreeSip", taken}, {"TraderUnlocked", false}}), true);
    ASSERT_NE(trader, nullptr) << harness.log().Dump();
  }
  static void UseAds(bool watch) {
    if (auto* ads = Service<MonetizationService>::Get()) ads->SetProvider(std::make_shared<TestAds>(watch));
  }
  // Runs the hero into the cook's volume until the screen is up and takes touches.
  template <class Screen>
  Screen* WalkUpTo() {
    WalkIn();
    Screen* screen = Shown<Screen>();
    if (screen) harness.StepUntil([&] { return screen->Interactable(); }, 600);
    return screen;
  }
  // The stand's flags as the section's next snapshot writes them.
  MsMammetTraderData Recorded(const char* list) {
    const SpawnableObjectsData record(*Section().Objects());
    const auto stands = ObjectRecords::KindList<MsMammetTraderData>(record, list);
    return stands.empty() ? MsMammetTraderData{} : stands.front();
  }
  // The encounter is over and the hero walked out past the cook, toward the battle's line,
  // which the walk out cannot pass (the section puts the line just behind the cook).
  bool HandedBack() { return EncounterScene::HandedBack(trader); }

  MsMammetTrader* trader = nullptr;
};

TEST_F(SoupTraderInPlay, TheFreeSipHealsATruncatedShareAndIsSavedWithTheLevel) {
  Open(MsMammetTraderStand::cHealthListName);
  Character* hero = &Hero();
  hero->SetHealthPercentage(0.5f);
  const float before = hero->PlayerHealth();
  auto* screen = WalkUpTo<MsMammetHealthViewModel>();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  EXPECT_EQ(screen->CurrentState(), MsMammetHealthViewModel::State::FreeOffer);
  EXPECT_EQ(screen->FreeShareShown(), "10%");
  ASSERT_TRUE(Press("FreeSipButton"));
  ASSERT_TRUE(harness.StepUntil([&] { return hero->PlayerHealth() > before; }, 600)) << harness.log().Dump();
  EXPECT_FLOAT_EQ(hero->PlayerHealth(), before + static_cast<float>(static_cast<int>(0.1f * hero->MaxHealth())));
  // This build has no videos: the pot offers nothing more.
  EXPECT_EQ(screen->CurrentState(), MsMammetHealthViewModel::State::Empty);
  EXPECT_TRUE(Recorded(MsMammetTraderStand::cHealthListName).TakenFreeSip);
  ASSERT_TRUE(harness.StepUntil([&] { return screen->Interactable(); }, 120));
  ASSERT_TRUE(Press("SoupCloseButton"));
  EXPECT_TRUE(HandedBack()) << harness.log().Dump();
}

// 95 % and a 10 % sip: the health stops at the maximum and nothing more is offered.
TEST_F(SoupTraderInPlay, AFreeSipPastTheMaximumIsCappedAndShowsFullHealth) {
  Open(MsMammetTraderStand::cHealthListName);
  UseAds(true);
  Hero().SetHealthPercentage(0.95f);
  auto* screen = WalkUpTo<MsMammetHealthViewModel>();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  ASSERT_TRUE(Press("FreeSipButton"));
  ASSERT_TRUE(
      harness.StepUntil([&] { return screen->CurrentState() != MsMammetHealthViewModel::State::FreeOffer; }, 600));
  EXPECT_FLOAT_EQ(Hero().PlayerHealth(), Hero().MaxHealth());
  EXPECT_EQ(screen->CurrentState(), MsMammetHealthViewModel::State::FullHealth);
}

// The walk out aims past the battle's line, which the hero cannot cross: it is handed back
// where the walk stops, not held for ever.
TEST_F(SoupTraderInPlay, AtFullHealthNothingIsOfferedAndClosingHandsTheHeroBackThoughTheWayOutIsBlocked) {
  Open(MsMammetTraderStand::cHealthListName);
  auto* screen = WalkUpTo<MsMammetHealthViewModel>();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  EXPECT_EQ(screen->CurrentState(), MsMammetHealthViewModel::State::FullHealth);
  ASSERT_TRUE(Press("SoupCloseButton"));
  EXPECT_TRUE(HandedBack()) << harness.log().Dump();
  EXPECT_TRUE(harness.log().Contains("The way out is blocked; the character is handed back"));
  EXPECT_FALSE(Recorded(MsMammetTraderStand::cHealthListName).TakenFreeSip);
}

// The free sip taken before a quit: the resumed level's trader offers the video sip, and a
// video walked away from leaves the offer with its button back.
TEST_F(SoupTraderInPlay, AResumedTraderRemembersItsFreeSipAndADeclinedVideoKeepsTheOffer) {
  Open(MsMammetTraderStand::cHealthListName, true);
  UseAds(false);
  Character* hero = &Hero();
  hero->SetHealthPercentage(0.5f);
  const float before = hero->PlayerHealth();
  auto* screen = WalkUpTo<MsMammetHealthViewModel>();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  ASSERT_EQ(screen->CurrentState(), MsMammetHealthViewModel::State::RewardedOffer);
  EXPECT_EQ(screen->RVButtonShown(), "+30%");
  ASSERT_TRUE(Press("SoupRVButton"));
  harness.Step(10);
  EXPECT_TRUE(screen->RVButtonShowing());
  EXPECT_EQ(screen->CurrentState(), MsMammetHealthViewModel::State::RewardedOffer);
  EXPECT_FLOAT_EQ(hero->PlayerHealth(), before);
  // Watched this time: the big sip, the pot emptied, the screen closed, the hero on its way.
  UseAds(true);
  ASSERT_TRUE(Press("SoupRVButton"));
  ASSERT_TRUE(harness.StepUntil([&] { return !screen->gameObject().activeSelf(); }, 600)) << harness.log().Dump();
  EXPECT_FLOAT_EQ(hero->PlayerHealth(), before + static_cast<float>(static_cast<int>(0.3f * hero->MaxHealth())));
  EXPECT_TRUE(Recorded(MsMammetTraderStand::cHealthListName).TraderUnlocked);
  EXPECT_TRUE(HandedBack()) << harness.log().Dump();
}

TEST_F(SoupTraderInPlay, TheAttackSipsBoostForAWhileAndTheVideoSipReplacesTheFreeOne) {
  Open(MsMammetTraderStand::cAttackListName);
  UseAds(true);
  auto* screen = WalkUpTo<MsMammetAttackViewModel>();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  EXPECT_EQ(screen->FreeTimeShown(), "1m 00s");
  ASSERT_TRUE(Press("FreeSipButton"));
  CharacterProperties* properties = Hero().CharacterProperties();
  ASSERT_TRUE(harness.StepUntil([&] { return !properties->ActiveAttributeBoosts().empty(); }, 600));
  EXPECT_FLOAT_EQ(properties->ActiveAttributeBoosts().front().BoostPercentage, 0.1f);
  ASSERT_TRUE(harness.StepUntil([&] { return screen->Interactable(); }, 120));
  ASSERT_EQ(screen->CurrentState(), MsMammetAttackViewModel::State::RewardedOffer);
  EXPECT_EQ(screen->RVTimeShown(), "1m 30s");
  ASSERT_TRUE(Press("SoupRVButton"));
  ASSERT_TRUE(harness.StepUntil([&] { return !screen->gameObject().activeSelf(); }, 600)) << harness.log().Dump();
  ASSERT_EQ(properties->ActiveAttributeBoosts().size(), 1U);
  EXPECT_FLOAT_EQ(properties->ActiveAttributeBoosts().front().BoostPercentage, 0.3f);
  EXPECT_TRUE(HandedBack()) << harness.log().Dump();
}

// Without a video the attack screen closes itself after the free sip.
TEST_F(SoupTraderInPlay, TheFreeAttackSipWithoutAVideoClosesTheScreen) {
  Open(MsMammetTraderStand::cAttackListName);
  auto* screen = WalkUpTo<MsMammetAttackViewModel>();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  ASSERT_TRUE(Press("FreeSipButton"));
  ASSERT_TRUE(harness.StepUntil([&] { return !screen->gameObject().activeSelf(); }, 600)) << harness.log().Dump();
  EXPECT_TRUE(Recorded(MsMammetTraderStand::cAttackListName).TakenFreeSip);
  EXPECT_TRUE(HandedBack()) << harness.log().Dump();
}

// The shipped soup parts hold their trader; a resumed level takes the stands' flags from the
// save, not from the part, so the free sip is not poured twice.
TEST(SoupTraderRecord, TheShippedPartsHoldATraderAndAResumeKeepsWhatWasDrunk) {
  const std::vector<std::pair<const char*, const char*>> parts{
      {"levelparts/LevelPart-MsMammet-Soup.json", MsMammetTraderStand::cHealthListName},
      {"levelparts/LevelPart-MsMammetAttack-Soup.json", MsMammetTraderStand::cAttackListName}};
  for (const auto& [file, list] : parts) {
    SCOPED_TRACE(file);
    std::ifstream in(std::filesystem::path(QUENZO_CONTENT_DIR) / file);
    const auto part = nlohmann::ordered_json::parse(in);
    const SpawnableObjectsData generated =
        SpawnableObjectsData::FromJsonValue(part["JSON"]["LevelSectionDatas"][0]["ObjectsData"]);
    auto stands = ObjectRecords::KindList<MsMammetTraderData>(generated, list);
    ASSERT_EQ(stands.size(), 1U);
    EXPECT_FALSE(stands[0].TakenFreeSip);
    stands[0].TakenFreeSip = true;
    SpawnableObjectsData saved = generated;
    ObjectRecords::SetKindList(saved, list, stands);
    const auto read = SpawnableObjectsData::FromJson(saved.ToJson());
    ASSERT_NE(read, nullptr);
    const auto merged = SpawnableObjectsData::MergeSnapshot(generated, *read);
    const auto back = ObjectRecords::KindList<MsMammetTraderData>(merged, list);
    ASSERT_EQ(back.size(), 1U);
    EXPECT_TRUE(back[0].TakenFreeSip);
    EXPECT_FALSE(back[0].TraderUnlocked);
  }
}

TEST(SoupTexts, SharesTimesAndHealthAreWrittenAndCutAsTheScreensShowThem) {
  EXPECT_EQ(MsMammetHealthViewModel::ShareText(0.1f), "10%");
  EXPECT_EQ(MsMammetHealthViewModel::ShareText(0.3f), "30%");
  EXPECT_EQ(MsMammetHealthViewModel::ShareText(0.125f), "12.5%");
  EXPECT_EQ(MsMammetAttackViewModel::TimeText(60), "1m 00s");
  EXPECT_EQ(MsMammetAttackViewModel::TimeText(90), "1m 30s");
  EXPECT_EQ(MsMammetAttackViewModel::TimeText(5), "0m 05s");
  EXPECT_EQ(MsMammetHealthTrader::HealthForShare(0.1f, 255), 25);
  EXPECT_EQ(MsMammetHealthTrader::HealthForShare(0.3f, 99), 29);
}

}  // namespace
}  // namespace ShellTest
