// A new-meta level of the game booted from its first scene, with the cards a new player
// owns: its bricks are a fight the hero's balls can win, and its end returns to the
// overworld with the next level waiting, not a level of a quest already left.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "MainSceneFixture.h"
#include "combat/CardData.h"
#include "combat/Character.h"
#include "combat/CharacterProperties.h"
#include "combat/PlayerController.h"
#include "config/ABGroups.h"
#include "config/AllCardsConfig.h"
#include "config/CardConfig.h"
#include "config/CardConfigProperty.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/QuestConfig.h"
#include "data/ClientPlayerData.h"
#include "data/ClientPlayerInfo.h"
#include "data/ProfileService.h"
#include "data/SaveRecords.h"
#include "economy/CardService.h"
#include "engine/core/Harness.h"
#include "engine/core/Scene.h"
#include "foundation/Service.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "progression/PlayedLevel.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/BattleHudBridge.h"
#include "screens/level/LevelCompleteNewMetaViewModel.h"
#include "shell/GameController.h"
#include "shell/LevelController.h"

namespace ShellTest {
namespace {

using namespace Quenzo;

class NewMetaLevelInPlay : public BootChainTest {
 protected:
  NewMetaLevelInPlay() : BootChainTest("newmetalevel") {}
  void TearDown() override {
    ABGroups::SetCohortProvider(nullptr);
    BootChainTest::TearDown();
  }

  // The iron armour card, granted at `level` and worn.
  std::shared_ptr<CardData> WearIronArmour(int level) {
    auto* cards = Service<CardService>::Get();
    auto iron = ConfigFinder::Instance()->AllCardsConfig()->GetCardConfigFromID("armourcard-iron");
    if (!cards || !iron) return nullptr;
    cards->GrantCardToPlayer(*iron);
    auto data = cards->GetDataForCard("armourcard-iron");
    if (!data) return nullptr;
    data->CardLevel = level;
    cards->SelectedCardDataToEquip(data);
    return cards->EquippedCardData().EquippedArmourCardData == data ? data : nullptr;
  }

  // The booted game in the new meta, with the default cards the card service equips.
  void BootNewMeta(engine::Harness& harness) {
    engine::SceneManager::LoadScene("PreLoadingScreen");
    ASSERT_TRUE(harness.StepUntil(BootedIntoALevel, 3000)) << harness.log().Dump();
    ABGroups::SetCohortProvider([] { return std::string(ABGroups::cNewMetaAB); });
    ASSERT_TRUE(ConfigFinder::Game()->NewMetaMode());
    auto* cards = Service<CardService>::Get();
    ASSERT_NE(cards, nullptr);
    cards->PostPlayerSetup(1, 1);
    ASSERT_NE(cards->EquippedBallCard(), nullptr);
  }

  static QuestProgression* Progression() {
    auto* service = Service<ProgressionService>::Get();
    return service ? service->QuestProgression() : nullptr;
  }

  static bool EnterLevel(engine::Harness& harness, int levelInQuest) {
    auto* progression = Progression();
    const QuestConfig* quest = progression ? progression->CurrentQuestConfigNewMeta() : nullptr;
    auto* controller = Service<GameController>::Get();
    if (!quest || !controller) return false;
    auto entered = std::make_shared<bool>(false);
    controller->BeginQuestLevel(*quest, levelInQuest, [entered] { *entered = true; });
    return harness.StepUntil([entered] { return *entered; }, 3000);
  }
};

// The difficulty follows the equipped ball card: its bricks take a few of its balls' hits,
// as the classic game's first levels do, and a card level up raises both together.
TEST_F(NewMetaLevelInPlay, TheFirstLevelsBricksTakeAFewHitsOfTheEquippedBall) {
  engine::Harness harness;
  BootNewMeta(harness);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(EnterLevel(harness, 1)) << harness.log().Dump();

  auto* cards = Service<CardService>::Get();
  const auto ball = cards->EquippedBallCard();
  const auto ballCard = ball->CardConfig();
  ASSERT_NE(ballCard, nullptr);
  const float hit = ballCard->GetCardPropertyForLevel(CardConfigProperty::CardPropertyType::HitDamage, ball->CardLevel);
  ASSERT_GT(hit, 0);
  const GameConfig* game = ConfigFinder::Game();
  const float m = cards->GetDifficultyMultiplier();
  // The least brick of the range is broken by a handful of balls, not by a whole volley.
  EXPECT_LE(static_cast<float>(game->NewMetaBrickMin) * m / hit, 4.0f) << "multiplier " << m << ", hit " << hit;

  float strongest = 0;
  int bricks = 0;
  PlayedLevel* level = Service<LevelController>::Get()->ActiveLevel();
  ASSERT_NE(level, nullptr);
  for (LevelSection* section : level->PlayedSections()) {
    const auto& data = section ? section->GetLevelSectionData() : nullptr;
    if (!data || !data->IsBattle) continue;
    for (const auto& brick : data->BrickData) {
      strongest = std::max(strongest, brick.Health);
      ++bricks;
    }
  }
  ASSERT_GT(bricks, 0);
  // Under the hero's health: a brick that reaches the line hurts without killing outright.
  const float heroHealth =
      static_cast<float>(Service<PlayerController>::Get()->Character()->CharacterProperties()->CharacterMaxHealth());
  EXPECT_LT(strongest, heroHealth) << "strongest brick " << strongest;
  EXPECT_LE(strongest / hit, 12.0f) << "strongest brick " << strongest << ", hit " << hit;

  // A level up of the ball card scales the difficulty by about its damage growth.
  const float nextHit =
      ballCard->GetCardPropertyForLevel(CardConfigProperty::CardPropertyType::HitDamage, ball->CardLevel + 1);
  ball->CardLevel += 1;
  const float raised = cards->GenerateDifficultyMultiplier();
  EXPECT_GT(raised, m);
  EXPECT_NEAR(raised / std::max(m, 1.0f), nextHit / hit, 0.15f);
}

// The hero's health is its armour card's: another card, or the same one levelled up, gives
// the hero that card's health at its level when it enters a level.
TEST_F(NewMetaLevelInPlay, TheHerosHealthIsTheEquippedArmourCardsAtItsLevel) {
  engine::Harness harness;
  BootNewMeta(harness);
  if (HasFatalFailure()) return;
  auto* catalogue = ConfigFinder::Instance()->AllCardsConfig();
  auto data = WearIronArmour(3);
  ASSERT_NE(data, nullptr) << "the iron armour card is worn";
  auto iron = data->CardConfig();
  const int health = static_cast<int>(iron->GetCardPropertyForLevel(CardConfigProperty::CardPropertyType::Health, 3));
  const auto& starter = catalogue->DefaultArmourCardConfig();
  ASSERT_NE(starter, nullptr);
  ASSERT_NE(health, static_cast<int>(starter->GetCardPropertyForLevel(CardConfigProperty::CardPropertyType::Health, 1)))
      << "the two cards would not tell apart";

  ASSERT_TRUE(EnterLevel(harness, 1)) << harness.log().Dump();
  Character* hero = Service<PlayerController>::Get()->Character();
  EXPECT_EQ(hero->CharacterProperties()->CharacterMaxHealth(), health);
  EXPECT_FLOAT_EQ(hero->Health(), static_cast<float>(health)) << "a level begins at full health";
  EXPECT_FALSE(harness.log().Contains("No armour card equipped"));
}

// Levelling the worn armour card up raises the hero's health at once; another card's level-up
// leaves it as it is.
TEST_F(NewMetaLevelInPlay, LevellingTheWornArmourCardUpRaisesTheHerosHealthAtOnce) {
  engine::Harness harness;
  BootNewMeta(harness);
  if (HasFatalFailure()) return;
  auto* cards = Service<CardService>::Get();
  auto data = WearIronArmour(1);
  ASSERT_NE(data, nullptr) << "the iron armour card is worn";
  auto iron = data->CardConfig();
  ASSERT_TRUE(EnterLevel(harness, 1)) << harness.log().Dump();
  Character* hero = Service<PlayerController>::Get()->Character();
  const int before = hero->CharacterProperties()->CharacterMaxHealth();
  auto healthAt = [&](int level) {
    return static_cast<int>(iron->GetCardPropertyForLevel(CardConfigProperty::CardPropertyType::Health, level));
  };
  ASSERT_EQ(before, healthAt(data->CardLevel));
  ASSERT_NE(healthAt(data->CardLevel + 1), before) << "the level-up would not show";

  auto levelUp = [&](CardData& card) {
    card.BoosterQuantityForLevelOwned += card.CardConfig()->GetBoosterCardsRequiredForLevel(card.CardLevel);
    return cards->LevelUpCardData(card, false);
  };
  auto ball = cards->EquippedCardData().EquippedBallCardData;
  ASSERT_NE(ball, nullptr);
  ASSERT_TRUE(levelUp(*ball));
  EXPECT_EQ(hero->CharacterProperties()->CharacterMaxHealth(), before) << "a ball card gives no health";

  ASSERT_TRUE(levelUp(*data));
  EXPECT_EQ(hero->CharacterProperties()->CharacterMaxHealth(), healthAt(data->CardLevel));
}

// The level's end in the new meta is its own screen; continuing leaves for the overworld with
// the next level of the same quest waiting, not with the quest finished after its first level.
TEST_F(NewMetaLevelInPlay, AWonLevelsEndReturnsToTheOverworldWithTheNextLevelWaiting) {
  engine::Harness harness;
  BootNewMeta(harness);
  if (HasFatalFailure()) return;
  ASSERT_TRUE(EnterLevel(harness, 1)) << harness.log().Dump();
  auto* progression = Progression();
  const QuestConfig* quest = progression->CurrentQuestConfigNewMeta();
  ASSERT_NE(quest, nullptr);
  ASSERT_GT(quest->TotalLevelsInQuest(), 1);
  ASSERT_EQ(progression->CurrentLevelInQuestNewMeta(), 1);

  // This boot loads no screen scenes: the battle screens join it as the game's own do.
  AttachBattleScreens();
  auto* screens = Service<FlowScreens>::Get();
  ASSERT_NE(screens, nullptr);
  ASSERT_TRUE(screens->ShowLevelCompleteScreen());
  auto* screen = engine::GameObject::FindObjectOfType<LevelCompleteNewMetaViewModel>();
  ASSERT_NE(screen, nullptr) << "the new meta's own end screen shows";

  auto* levels = Service<LevelController>::Get();
  auto left = std::make_shared<int>(-1);
  levels->OnTeleportedToOverworld.Subscribe(*screen, [left](bool complete) { *left = complete ? 1 : 0; });
  screen->Continue(false);
  ASSERT_TRUE(harness.StepUntil([left] { return *left >= 0; }, 3000)) << harness.log().Dump();
  EXPECT_EQ(*left, 0) << "one level of several does not finish the quest";
  EXPECT_EQ(progression->CurrentQuestNumberNewMeta(), quest->QuestNumber());
  EXPECT_EQ(progression->CurrentLevelInQuestNewMeta(), 2);
  EXPECT_FALSE(harness.log().Contains("Level section Init quest config is null")) << harness.log().Dump();
}

}  // namespace
}  // namespace ShellTest
