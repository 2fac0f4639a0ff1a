// The quest's overworld as the game reaches it: between two levels, with the level select
// page or the overworld page over it, on the game's own boot chain, main scene and screens,
// played by the bot.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "config/ABGroups.h"
#include "config/AllQuestsConfig.h"
#include "config/ConfigFinder.h"
#include "config/QuestConfig.h"
#include "data/ClientPlayerData.h"
#include "data/SaveRecords.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "foundation/Service.h"
#include "level/generation/LevelLoader.h"
#include "progression/CutsceneOverworldBossComplete.h"
#include "progression/CutsceneOverworldNextLevel.h"
#include "progression/LevelSpot.h"
#include "progression/LevelSpotBuilding.h"
#include "progression/OverworldLandscape.h"
#include "progression/ProgressionService.h"
#include "progression/QuestProgression.h"
#include "screens/BattleHudBridge.h"
#include "screens/Screens.h"
#include "screens/menu/LevelSelectViewModel.h"
#include "screens/menu/LevelTrail.h"
#include "screens/menu/LevelTrails.h"
#include "screens/menu/MenuScreens.h"
#include "screens/menu/OverworldViewModel.h"
#include "shell/GameScenes.h"
#include "shell/LevelController.h"
#include "shell/OverworldLoader.h"
#include "shell/autoplay/AutoPlayer.h"
#include "shell/ui/HomeScreen.h"

namespace Quenzo {
namespace {

LevelSelectViewModel* ShownLevelSelect() {
  auto* screen = FindScreen<LevelSelectViewModel>();
  return screen && screen->gameObject().activeInHierarchy() ? screen : nullptr;
}

class OverworldInPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    ABGroups::SetCohortProvider(nullptr);
    prefs = std::filesystem::temp_directory_path() / ("quenzo-overworld-" + std::to_string(::getpid()) + ".json");
    std::filesystem::remove(prefs);
    engine::PlayerPrefs::ResetInMemory();
    engine::PlayerPrefs::Open(prefs);
    engine::Application::SetPlaying(true);
    RegisterGameScenes();
    MainSceneOptions options;
    options.onBuilt = [this](engine::Scene&) {
      AttachBattleScreens();
      AttachMenuScreens();
      bot = engine::GameObject::Create("AutoPlayer")->AddComponent<AutoPlayer>();
      bot->SetSeed(5);
      bot->SetQuiet(true);
    };
    SetMainSceneOptions(options);
  }
  void TearDown() override {
    SetMainSceneOptions({});
    engine::PlayerPrefs::ResetInMemory();
    std::filesystem::remove(prefs);
    // Also drops the loaded catalogues, which a test here cuts down: the next test reads the
    // files again.
    engine::Resources::SetContentRoot(_root);
  }

  std::string _root = engine::Resources::ContentRoot().string();
  std::filesystem::path prefs;
  engine::Ref<AutoPlayer> bot;
};

TEST(LevelSelectViewModel, TheLevelNumberCountsOnOverTheQuests) {
  struct Case {
    int questIndex, levelInQuest;
    const char* text;
  };
  for (const Case& c : {Case{0, 1, "LEVEL 1"}, Case{0, 5, "LEVEL 5"}, Case{1, 1, "LEVEL 4"}, Case{1, 5, "LEVEL 8"},
                        Case{2, 1, "LEVEL 9"}})
    EXPECT_EQ(LevelSelectViewModel::LevelNumberText(c.questIndex, c.levelInQuest), c.text)
        << c.questIndex << " " << c.levelInQuest;
}

TEST_F(OverworldInPlay, AWonLevelLeadsThroughTheOverworldIntoTheNextAndTheBossToTheCastleAndHome) {
  // The first quest cut down to two levels: the second is its boss level.
  auto* quest = ConfigFinder::Instance()->AllQuestsConfig()->QuestConfigs.front().get();
  ASSERT_GE(quest->QuestLevelData.size(), 2u);
  quest->QuestLevelData.resize(2);
  quest->LevelCount = 2;
  engine::Harness h;
  engine::SceneManager::LoadScene("PreLoadingScreen");
  ASSERT_TRUE(h.StepUntil([] { return ShownLevelSelect() != nullptr; }, 40000)) << h.log().Dump();
  auto* loader = Service<OverworldLoader>::Get();
  ASSERT_NE(loader, nullptr);
  EXPECT_TRUE(loader->Shown());
  EXPECT_TRUE(h.log().Contains("Loading overworld for quest"));
  // Level 1 was won: the page and the landscape stand on level 2, the built level put away.
  LevelSelectViewModel& page = *ShownLevelSelect();
  EXPECT_EQ(page.LevelInQuest(), 2);
  EXPECT_EQ(page.LevelText(), "LEVEL 2");
  EXPECT_EQ(page.QuestText(), "QUEST 1");
  EXPECT_TRUE(page.BossBannerShown());
  OverworldLandscape* landscape = loader->Landscape();
  ASSERT_NE(landscape, nullptr);
  EXPECT_EQ(landscape->ActiveLevelSpotIndex(), 1);
  ASSERT_NE(landscape->ActiveLevelSpot(), nullptr);
  EXPECT_GT(landscape->Props()->PropCount(), 0);
  auto* level = engine::GameObject::FindObjectOfType<LevelLoader>(true);
  ASSERT_NE(level, nullptr);
  EXPECT_FALSE(level->gameObject().activeSelf());
  EXPECT_EQ(CurrentQuestProgression()->GetCurrentQuestProgression()->CurrentLevel, 2);
  // The won level's tower falls while the page is held still; then Play takes a press.
  ASSERT_NE(loader->NextLevelCutscene(), nullptr);
  EXPECT_TRUE(loader->NextLevelCutscene()->IsPlaying());
  EXPECT_FALSE(page.Interactable());
  LevelSpot* beaten = landscape->SpotAt(0);
  ASSERT_TRUE(h.StepUntil([&] { return beaten->Shown()->Broken(); }, 600));
  // The bot's Play goes on into level 2: the overworld hides and the level shows again.
  ASSERT_TRUE(h.StepUntil(
      [&] {
        auto* levels = Service<LevelController>::Get();
        return !loader->Shown() && !ShownLevelSelect() && levels && levels->ActiveLevel() && !levels->IsLoading();
      },
      3000))
      << h.log().Dump();
  EXPECT_TRUE(level->gameObject().activeSelf());
  const auto& lines = bot->Lines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "overworld: on to level 2 of quest 1"), 1);
  // On to an even level the bot goes by way of the overworld page, which names the quest.
  EXPECT_TRUE(h.log().Has(engine::LogLevel::Info, "[OverworldViewModel] Quest 1 over its overworld, level 2 next"));
  auto* overworldPage = FindScreen<OverworldViewModel>();
  ASSERT_NE(overworldPage, nullptr);
  EXPECT_EQ(overworldPage->QuestNumberText(), "Quest 1");
  EXPECT_EQ(overworldPage->QuestTitleText(), quest->QuestName);
  // Its trail from the won level to the next has filled; the last level has no trail on.
  const LevelTrails& trails = overworldPage->Trails();
  EXPECT_EQ(trails.CurrentLevelNumber(), 2);
  EXPECT_EQ(trails.ShownCount(), 2);
  ASSERT_NE(trails.Trail(0), nullptr);
  EXPECT_EQ(trails.Trail(0)->Clip(), "LevelTrailAnimation");
  EXPECT_FLOAT_EQ(trails.Trail(0)->Filled(), 1.0f);
  EXPECT_FALSE(trails.Trail(1)->gameObject().activeSelf());
  EXPECT_FALSE(overworldPage->gameObject().activeSelf());
  // The boss won: the quest's castle, its panel and the boss reward, then home.
  ASSERT_TRUE(h.StepUntil([&] { return loader->BossCompleteCutscene()->IsPlaying(); }, 40000)) << h.log().Dump();
  EXPECT_TRUE(loader->Shown());
  EXPECT_EQ(landscape->ActiveLevelSpotIndex(), 1);
  ASSERT_TRUE(h.StepUntil([] { return Service<HomeScreen>::Get()->HomeShown(); }, 3000)) << h.log().Dump();
  EXPECT_FALSE(loader->Shown());
  auto* data = Service<ProgressionService>::Get()->PlayerData();
  EXPECT_TRUE(
      data->PlayerGeneralData()->ClaimedLevelRewards.Contains(CutsceneOverworldBossComplete::RewardKey(quest->ID)));
  EXPECT_EQ(h.log().Count(engine::LogLevel::Error), 0) << h.log().Dump();
}

}  // namespace
}  // namespace Quenzo
