// The skill trader in the game's main scene with the battle's screens over it: the hero walks
// up, the rows raise the run's skills while choices last, and the bag can be sold after.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "combat/BattleBoard.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "combat/Wallet.h"
#include "config/ABGroups.h"
#include "config/AllSkillsConfig.h"
#include "config/ConfigFinder.h"
#include "config/GameConfig.h"
#include "config/ResourceConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Selectable.h"
#include "foundation/DataStore.h"
#include "foundation/Service.h"
#include "level/objects/PlayerResources.h"
#include "level/objects/placed/SkillUpgradeTrader.h"
#include "loadout/CharacterSkills.h"
#include "progression/encounters/SkillUpgradeTraderEncounter.h"
#include "screens/BattleHudBridge.h"
#include "screens/Screens.h"
#include "screens/encounters/MarketTraderExchangeResourceViewModel.h"
#include "screens/encounters/MarketTraderSkillUpgradeViewModel.h"
#include "shell/GameScenes.h"

namespace quenzo_test {
namespace {

using namespace Quenzo;

// Each test calls Open first, which writes a one-section level with a trader, loads it and fills
// in trader. Skills or loot are handed out next, and only then does WalkUp bring the hero to the
// stand and the screen up. Results are read from the screen, the hero, the wallet and the trader's
// record.
class SkillTraderInPlay : public ::testing::Test {
 protected:
  // The arguments go into the trader's stored record. The defaults describe a first visit;
  // Open(true, 1) describes a trader already unlocked with one choice left.
  void Open(bool unlocked = false, int remaining = 0) {
    engine::PlayerPrefs::ResetInMemory();
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    ABGroups::SetCohortProvider(nullptr);
    // The trade value of 0.5 is the bonus that the selling test sees as "+50%". The stand is at z
    // 1, which HandedBack relies on.
    nlohmann::json stand = {{"ResourceTradeValuePercentage", 0.5},
                            {"Position", {{"x", 4.0}, {"y", 0.0}, {"z", 1.0}}},
                            {"Rotation", {{"x", 0.0}, {"y", 0.0}, {"z", 0.0}}},
                            {"TraderUnlocked", unlocked},
                            {"RVClaimed", false},
                            {"UpgradesRemaining", remaining}};
    nlohmann::json record = {
        {"UniqueID", "skill-trader-test"},
        {"GridSize", {{"x", 9}, {"y", 14}}},
        {"IsBattle", true},
        {"AimingTriggerZPosition", 3},
        {"AttackPlayerZoneDepth", 3},
        {"DamageableEnterSectionOffset", 1},
        {"BrickData",
         {{{"ID", "brick-standard"}, {"Health", 5000}, {"HealthMultiplier", 1}, {"PositionX", 0}, {"PositionZ", 12}}}},
        {"ObjectsData", {{"SkillUpgradeTraderData", {stand}}}}};
    // The process id in the name keeps test processes that run side by side from writing to one
    // another's level.
    _path = (std::filesystem::temp_directory_path() / ("quenzo-skill-trader-" + std::to_string(::getpid()) + ".json"))
                .string();
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the scene reads it.
    std::ofstream(_path) << record.dump(2);
    ConfigFinder::Game()->UseStaticAimingTrigger = true;
    RegisterGameScenes();
    MainSceneOptions options;
    options.section = _path;
    options.balls = 3;
    options.onBuilt = [](engine::Scene&) { AttachBattleScreens(); };
    // Must come before LoadScene, which builds the main scene from these options.
    SetMainSceneOptions(options);
    engine::SceneManager::LoadScene("MainScene");
    // Both the hero and the trader are waited for, since the tests use both without further
    // waiting.
    ASSERT_TRUE(harness.StepUntil(
        [] { return Hero() && engine::GameObject::FindObjectOfType<SkillUpgradeTraderEncounter>(); }, 600))
        << harness.log().Dump();
    this->trader = engine::GameObject::FindObjectOfType<SkillUpgradeTraderEncounter>();
  }
  // Undoes process-wide state that the next test would otherwise inherit: the data store, the
  // scene options, the content root, cached resources and preferences. The file is removed only if
  // Open got as far as naming it.
  void TearDown() override {
    if (auto* store = Service<DataStore>::Get()) Service<DataStore>::Unregister(store, true);
    SetMainSceneOptions({});
    engine::Resources::SetContentRoot(_root);
    // Entries cached so far were loaded under the test's content root, so they are dropped along
    // with it.
    engine::Resources::ClearCache();
    engine::PlayerPrefs::ResetInMemory();
    if (!_path.empty()) std::filesystem::remove(_path);
  }
  // Null until the player controller is registered and has a character, which lets Open poll it
  // from the first frame.
  static Character* Hero() {
    auto* players = Service<PlayerController>::Get();
    return players ? players->Character() : nullptr;
  }
  // Gives the first catalogue skill that can reach level 3, at level 1. That leaves room for both
  // choices of a fresh trader, 1 to 2 and 2 to 3. Returns null when no skill qualifies.
  static std::shared_ptr<SkillConfig> GiveSkill() {
    auto* skills = Hero()->GetPart<CharacterSkills>();
    for (const auto& skill : ConfigFinder::Skills()->AllSkillConfigs())
      if (skill && skill->UniqueID != "projectile-standard" && skills->GetMaxLevelFromItemConfig(*skill) >= 3) {
        skills->AddSkillConfig(skill, 1);
        return skill;
      }
    return nullptr;
  }
  // Drags a finger upwards: on a screen 1000 pixels high it lands at 200, moves to 350 and is then
  // held at 500. The first two positions give the press a distance to travel. With down false only
  // the last position is set, with the button up.
  static void HoldForward(bool down) {
    auto& input = engine::World::Current().Get<engine::InputSystem>();
    const float w = static_cast<float>(engine::Screen::width()), h = static_cast<float>(engine::Screen::height());
    auto finger = [](engine::Vector2 at, bool d) {
      engine::InputState s;
      s.mousePosition = at;
      s.mouseButtons[0] = d;
      return s;
    };
    if (down) {
      input.Push(finger({w * 0.5f, h * 0.2f}, true));
      input.Push(finger({w * 0.5f, h * 0.35f}, true));
    }
    input.SetLive(finger({w * 0.5f, h * 0.5f}, down));
  }
  // A screen may not exist yet, or may exist hidden, so it is looked up again on each step and
  // must be active. The check after the wait turns a timeout into null.
  template <class Screen>
  Screen* Shown() {
    Screen* screen = nullptr;
    harness.StepUntil(
        [&] {
          screen = FindScreen<Screen>();
          return screen && screen->gameObject().activeSelf();
        },
        600);
    return screen && screen->gameObject().activeSelf() ? screen : nullptr;
  }
  MarketTraderSkillUpgradeViewModel* WalkUp() {
    // Holds the drag until the game takes over the hero's movement, then lets go, so the finger no
    // longer steers when the hero is handed back.
    HoldForward(true);
    harness.StepUntil([] { return Hero()->HasMovementOverride(); }, 600);
    HoldForward(false);
    return Shown<MarketTraderSkillUpgradeViewModel>();
  }
  // Invokes the button's handler by object name, without a pointer. It refuses a button that is
  // absent or not interactable, so asserting on the result also checks that the button was
  // enabled.
  static bool Press(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
    if (!button || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    return true;
  }
  bool HandedBack() {
    // Ending the encounter is not enough: the hero must also have moved beyond z 2, past the stand
    // at z 1.
    return harness.StepUntil(
        [&] { return trader && !trader->InEncounter() && Hero()->transform().position().z > 2.0f; }, 600);
  }

  // Read when the fixture is constructed, before Open changes the content root, so TearDown can
  // put the old one back.
  std::string _root = engine::Resources::ContentRoot().string();
  std::string _path;
  engine::testing::Harness harness;
  SkillUpgradeTraderEncounter* trader = nullptr;
};

TEST_F(SkillTraderInPlay, TheChoicesRaiseTheRunsSkillThenTheWayOnShowsAndTheRecordKeepsTheVisit) {
  Open();
  const auto skill = GiveSkill();
  ASSERT_NE(skill, nullptr);
  auto* skills = Hero()->GetPart<CharacterSkills>();
  auto* screen = WalkUp();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  ASSERT_EQ(screen->RowCount(), 1);
  EXPECT_EQ(screen->ChoicesText(), "2");
  EXPECT_EQ(screen->UpgradesText(), "UPGRADES!");
  EXPECT_FALSE(screen->CloseShowing());
  // The number at the end is the row; the one skill given makes row 0 the only one.
  ASSERT_TRUE(Press("SkillUpgradeButton0"));
  EXPECT_EQ(skills->GetCurrentLevelOfEquippedSkill(*skill), 2);
  // One choice is left, so the label turns singular.
  EXPECT_EQ(screen->UpgradesText(), "UPGRADE!");
  ASSERT_TRUE(Press("SkillUpgradeButton0"));
  EXPECT_EQ(skills->GetCurrentLevelOfEquippedSkill(*skill), 3);
  // Spent: the rows go quiet and the way on shows (no video in this build).
  EXPECT_TRUE(screen->NoChoicesShowing());
  EXPECT_FALSE(screen->RowInteractable(0));
  EXPECT_TRUE(screen->CloseShowing());
  EXPECT_FALSE(screen->RVShowing());
  // The record lies on the same object as the encounter; these values are what a later visit
  // resumes from.
  const auto& data = trader->GetComponent<SkillUpgradeTrader>()->GetData();
  EXPECT_TRUE(data.TraderUnlocked);
  EXPECT_EQ(data.UpgradesRemaining, 0);
  ASSERT_TRUE(Press("SkillTraderCloseButton"));
  EXPECT_TRUE(HandedBack()) << harness.log().Dump();
}

// Resumed with one choice left, the trader offers exactly that one.
TEST_F(SkillTraderInPlay, AResumedTraderOffersTheOneChoiceItHadLeft) {
  Open(true, 1);
  ASSERT_NE(GiveSkill(), nullptr);
  auto* screen = WalkUp();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  EXPECT_EQ(screen->ChoicesText(), "1");
  ASSERT_TRUE(Press("SkillUpgradeButton0"));
  EXPECT_TRUE(screen->NoChoicesShowing());
}

// Without skills of the run nothing can be raised: the way on shows at once, no choice spent.
TEST_F(SkillTraderInPlay, WithNothingToRaiseTheWayOnShowsAtOnceAndNoChoiceIsSpent) {
  Open();
  auto* screen = WalkUp();
  ASSERT_NE(screen, nullptr) << harness.log().Dump();
  EXPECT_EQ(screen->RowCount(), 0);
  EXPECT_TRUE(screen->CloseShowing());
  ASSERT_TRUE(Press("SkillTraderCloseButton"));
  // Closing must not use up choices: the count still equals that of a fresh trader.
  EXPECT_EQ(trader->UpgradeChoicesRemaining(), SkillUpgradeTraderEncounter::DefaultChoiceCount());
  EXPECT_TRUE(HandedBack()) << harness.log().Dump();
}

// A bag with loot: closing the trader offers it for coins; selling pays the total with the
// trader's bonus and empties the bag, and the hero walks on.
TEST_F(SkillTraderInPlay, ClosingWithLootOffersItAndSellingPaysTheTotalAndEmptiesTheBag) {
  Open();
  auto* bag = Service<PlayerResources>::Get();
  ASSERT_NE(bag, nullptr);
  auto loot = std::make_shared<ResourceConfig>();
  loot->UniqueID = "test-loot";
  loot->ResourceTitle = "Old Key";
  loot->ItemValue = 10;
  // Three pieces worth 10 make 30; the bonus of one half adds 15, hence the 45 expected below.
  bag->Add(loot, 3);
  auto* wallet = Service<Wallet>::Get();
  ASSERT_NE(wallet, nullptr);
  const int coins = wallet->SoftCurrency();
  // No skill was given, so the close button is there at once and no choice has to be spent first.
  ASSERT_NE(WalkUp(), nullptr) << harness.log().Dump();
  ASSERT_TRUE(Press("SkillTraderCloseButton"));
  auto* exchange = Shown<MarketTraderExchangeResourceViewModel>();
  ASSERT_NE(exchange, nullptr) << harness.log().Dump();
  EXPECT_EQ(exchange->CounterCount(), 1);
  EXPECT_EQ(exchange->BonusShown(), "+50%");
  EXPECT_EQ(exchange->CurrentSoftCurrencyExchangeValue(), 45);
  // The offer to buy the loot is still part of the encounter, so the hero is not released until it
  // is settled.
  EXPECT_TRUE(trader->InEncounter());
  ASSERT_TRUE(Press("ExchangeSellAllButton"));
  EXPECT_EQ(wallet->SoftCurrency(), coins + 45);
  EXPECT_TRUE(bag->GetOwnedResourcesFromDictionary().empty());
  EXPECT_TRUE(HandedBack()) << harness.log().Dump();
}

TEST(TraderExchange, TheBagsWorthAddsTheBonusCutPerResource) {
  auto a = std::make_shared<ResourceConfig>();
  a->ItemValue = 10;
  auto b = std::make_shared<ResourceConfig>();
  b->ItemValue = 25;
  // Three at 10 give 30 plus 15, and one at 25 gives 25 plus 12.5 with the half dropped: 45 + 37 =
  // 82. Rounding up would give 83. An empty bag is worth 0.
  EXPECT_EQ(MarketTraderExchangeResourceViewModel::ExchangeValue({{a, 3}, {b, 1}}, 0.5f), 82);
  EXPECT_EQ(MarketTraderExchangeResourceViewModel::ExchangeValue({}, 0.5f), 0);
  EXPECT_EQ(MarketTraderExchangeResourceViewModel::BonusText(0.5f), "+50%");
  EXPECT_EQ(MarketTraderSkillUpgradeViewModel::UpgradesLabel(1), "UPGRADE!");
  EXPECT_EQ(MarketTraderSkillUpgradeViewModel::UpgradesLabel(2), "UPGRADES!");
}

}  // namespace
}  // namespace quenzo_test
