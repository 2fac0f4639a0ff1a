/*
 * Loads the game's real content through ConfigFinder and tests that its catalogues agree with each
 * other. The fixture fetches the root and the damageables catalogue; the tests then walk level
 * parts, quests, visuals, formations and small records, following ids and pointers from one
 * catalogue to another. Three sets of level parts and three of quests are covered, one per game
 * mode. Many faults only show up as log lines, so most tests end by requiring that no error was
 * logged, which includes anything logged while the fixture loaded.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ConfigTestContent.h"
#include "config/AllDamageablesConfig.h"
#include "config/AllLevelPartsConfig.h"
#include "config/AllQuestsConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/BattleFormationConfig.h"
#include "config/BrickConfig.h"
#include "config/BrickStacksConfig.h"
#include "config/ConfigFinder.h"
#include "config/ConfigJsonTree.h"
#include "config/EnemyConfig.h"
#include "config/EnviromentPropsConfig.h"
#include "config/EnviromentSurfaceConfig.h"
#include "config/FlagsConfig.h"
#include "config/GameConfig.h"
#include "config/GraphicsConfig.h"
#include "config/ItemConfig.h"
#include "config/LevelPartConfig.h"
#include "config/LoadingScreenConfig.h"
#include "config/LocalFeatureLocksConfig.h"
#include "config/MonetizationConfig.h"
#include "config/PrefabsConfig.h"
#include "config/QuestConfig.h"
#include "config/ResourceConfig.h"
#include "config/SkillConfig.h"
#include "engine/core/Log.h"

namespace Quenzo {
namespace {

using engine::LogLevel;

// The content the game ships, loaded the way the game loads it.
class ShippedContentTest : public ::testing::Test {
 protected:
  // Damageables are fetched here because several tests resolve brick and enemy ids through them.
  // If either assertion fails, gtest skips the test body.
  void SetUp() override {
    finder = ConfigFinder::Instance();
    ASSERT_NE(finder, nullptr) << log.Dump();
    damageables = finder->AllDamageablesConfig();
    ASSERT_NE(damageables, nullptr);
  }

  // Asks the finder for the three catalogues by name instead of through the cohort, so tests cover
  // the modes without switching cohort. Entries may be null if a catalogue failed to load.
  std::vector<AllLevelPartsConfig*> PartCatalogues() const {
    return {finder->AllLevelPartsConfigLegacy(), finder->AllLevelPartsConfigNewMetaMode(),
            finder->AllLevelPartsConfigNewMetaMoreBattlesAB()};
  }
  std::vector<AllQuestsConfig*> QuestCatalogues() const {
    return {finder->AllQuestsConfigControl(), finder->AllQuestsConfigNewMeta(),
            finder->AllQuestsConfigNewMetaMoreBattles()};
  }
  // Compares addresses, so a part counts only if it is the catalogue's own object. A second copy
  // with the same id would not be found.
  static bool InCatalogue(const AllLevelPartsConfig& catalogue, const LevelPartConfig* part) {
    return std::any_of(catalogue.AllParts.begin(), catalogue.AllParts.end(),
                       [part](const auto& p) { return p.get() == part; });
  }

  // Comes before the content so that it is already capturing when the content is set up, and still
  // is when the content is torn down.
  engine::LogCapture log;
  testing::ShippedContent content;
  ConfigFinder* finder = nullptr;
  AllDamageablesConfig* damageables = nullptr;
};

TEST_F(ShippedContentTest, RootLoadsEveryCatalogueWithoutAnErrorLine) {
  // Taken before the accessors below are called, so it speaks for the setup and root load.
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
  EXPECT_NE(finder->GameConfig(), nullptr);
  EXPECT_NE(finder->AnalyticsConfig(), nullptr);
  EXPECT_NE(finder->DefaultGraphicsConfig(), nullptr);
  EXPECT_NE(finder->PlayerConfig(), nullptr);
  EXPECT_NE(finder->PrefabsConfig(), nullptr);
  EXPECT_NE(finder->UIColorConfig(), nullptr);
  EXPECT_NE(finder->FlagsConfig(), nullptr);
  EXPECT_NE(finder->AllSpawnablesConfig(), nullptr);
  EXPECT_NE(finder->AllResourcesConfig(), nullptr);
  EXPECT_NE(finder->AllAbilitiesConfig(), nullptr);
  EXPECT_NE(finder->AllItemsConfig(), nullptr);
  EXPECT_NE(finder->AllEquipmentConfig(), nullptr);
  EXPECT_NE(finder->MonetizationConfig(), nullptr);
  EXPECT_NE(finder->CharacterAttributesDetialsConfig(), nullptr);
  EXPECT_NE(finder->MultiplicationGateConfig(), nullptr);
  EXPECT_NE(finder->AllDamagebleStatesConfig(), nullptr);
  EXPECT_NE(finder->HitPointUIConfig(), nullptr);
  EXPECT_NE(finder->HealthBarConfig(), nullptr);
  EXPECT_NE(finder->AllBrickStacksConfig(), nullptr);
  EXPECT_NE(finder->AllNPCConfig(), nullptr);
  EXPECT_NE(finder->LoadingScreenConfig(), nullptr);
  EXPECT_NE(finder->AllCardsConfig(), nullptr);
  EXPECT_NE(finder->PlayerLoadoutBoosterConfig(), nullptr);
  // These three accessors pick a catalogue by cohort, so they are asked again under each one. The
  // other accessors above are asked just once.
  for (const char* cohort : {"", "NewMetaAB", "NewMetaMoreBattlesAB"}) {
    testing::SetCohort(cohort);
    EXPECT_NE(finder->AllLevelPartsConfig(), nullptr) << cohort;
    EXPECT_NE(finder->AllQuestsConfig(), nullptr) << cohort;
    EXPECT_NE(finder->AllSkillsConfig(), nullptr) << cohort;
  }
  for (auto* catalogue : PartCatalogues()) ASSERT_NE(catalogue, nullptr);
  for (auto* catalogue : QuestCatalogues()) ASSERT_NE(catalogue, nullptr);
}

TEST_F(ShippedContentTest, EnemyTurnsRunBecauseTheGameIsTurnBased) {
  EXPECT_TRUE(finder->GameConfig()->TurnBased);
  for (const auto& coin : finder->GameConfig()->CoinCurrencyResources) EXPECT_NE(coin, nullptr);
  // The loop above passes on an empty list, so the list must also be shown to hold something.
  EXPECT_FALSE(finder->GameConfig()->CoinCurrencyResources.empty());
}

TEST_F(ShippedContentTest, EveryLevelPartParsesAndNamesOnlyKnownBricksAndEnemies) {
  // Filled across the three catalogues. Being sets, they count a part that appears in more than
  // one catalogue once.
  std::set<std::string> ids, hashes;
  for (auto* catalogue : PartCatalogues()) {
    catalogue->Init();
    ASSERT_NE(catalogue->BlankPart, nullptr);
    ASSERT_NE(catalogue->MiniBossCutsceneTriggerPart, nullptr);
    // A copy, so adding the two special parts, which are held outside AllParts, leaves the
    // catalogue unchanged.
    std::vector<std::shared_ptr<LevelPartConfig>> all = catalogue->AllParts;
    all.push_back(catalogue->BlankPart);
    all.push_back(catalogue->MiniBossCutsceneTriggerPart);
    for (const auto& part : all) {
      ASSERT_NE(part, nullptr);
      SCOPED_TRACE(part->name());
      // Parts that already have their parsed data after Init() are not read again.
      if (!part->Data) part->LoadDataFromJSON();
      ASSERT_NE(part->Sections(), nullptr);
      EXPECT_FALSE(part->UniqueID.empty());
      // The id and hash are stored both on the asset and inside its JSON text, and the two must
      // not drift apart.
      EXPECT_EQ((*part->Data)["UniqueID"], part->UniqueID);
      EXPECT_EQ((*part->Data)["Hash"], part->Hash);
      ids.insert(part->UniqueID);
      hashes.insert(part->Hash);

      int bricks = 0, enemies = 0;
      for (const auto& section : *part->Sections()) {
        for (const auto& brick : section["BrickData"]) {
          EXPECT_NE(damageables->GetBrickPrefabFromID(brick["ID"]), nullptr) << brick["ID"];
          ++bricks;
        }
        for (const auto& enemy : section["EnemyData"]) {
          EXPECT_NE(damageables->GetEnemyFromID(enemy["ID"]), nullptr) << enemy["ID"];
          ++enemies;
        }
      }
      // A part is a battle exactly when it holds at least one brick or enemy, so both a battle
      // with nothing in it and a quiet part with a stray brick fail.
      EXPECT_EQ(part->IsBattle, bricks + enemies > 0);
      EXPECT_EQ(part->BrickCount, bricks);
      EXPECT_EQ(part->EnemyCount, enemies);

      // The counts stored with the part are the ones a recount gives.
      auto stored = part->BrickCounts;
      auto storedEnemies = part->EnemyCounts;
      part->UpdateBrickAndEnemyCounts();
      // Takes the list by value and sorts that copy by id, so a difference in order alone is not a
      // mismatch and the part keeps its own order.
      auto sorted = [](auto counts) {
        std::sort(counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return counts;
      };
      EXPECT_EQ(sorted(stored), sorted(part->BrickCounts));
      EXPECT_EQ(sorted(storedEnemies), sorted(part->EnemyCounts));
    }
  }
  // Distinct ids and distinct hashes must be equal in number. Two parts with different ids but the
  // same hash, for example, would leave fewer hashes than ids.
  EXPECT_EQ(ids.size(), hashes.size());
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(ShippedContentTest, GenerationFindsAPartOfEveryKindItAsksFor) {
  for (auto* catalogue : PartCatalogues()) {
    catalogue->Init();
    for (auto kind :
         {LevelPartType::LevelBegin, LevelPartType::Path, LevelPartType::Battle, LevelPartType::LevelEnd,
          LevelPartType::LevelEndBossGate, LevelPartType::Placeholder4x4, LevelPartType::RiverCrossing,
          LevelPartType::LongBridge, LevelPartType::Gate, LevelPartType::SkillChest, LevelPartType::EquipmentChest,
          LevelPartType::SkillUpgrade, LevelPartType::MsMammet, LevelPartType::Checkpoint}) {
      SCOPED_TRACE(EnumName(kind));
      ASSERT_NE(catalogue->GetLevelPartConfigList(kind), nullptr);
      EXPECT_FALSE(catalogue->GetLevelPartConfigList(kind)->empty());
      // A weighted pick needs a positive total, so a list that has parts but only zero weights
      // fails here as well.
      EXPECT_GT(catalogue->GetTotalWeightForType(kind), 0);
    }

    // Every part a level is joined from has an entrance, and every part it goes on from an exit.
    for (const auto& part : catalogue->AllParts) {
      SCOPED_TRACE(part->name());
      std::set<std::string> connectors;
      for (const auto& c : (*part->Data)["LevelPartConnectorDatas"]) connectors.insert(c["Connector"]);
      // A level starts with its LevelBegin part, so nothing leads into it and it needs no
      // entrance. The two kinds of level end are excused from an exit in the same way.
      if (part->Type != LevelPartType::LevelBegin) {
        EXPECT_TRUE(connectors.count("Enter"));
      }
      if (part->Type != LevelPartType::LevelEnd && part->Type != LevelPartType::LevelEndBossGate) {
        EXPECT_TRUE(connectors.count("Exit"));
      }
    }

    // Gates behind battles are six cells wide.
    bool sixWideGate = false;
    // One such gate per catalogue is enough. The width is read from the gate's first section only.
    for (const auto& gate : *catalogue->GetLevelPartConfigList(LevelPartType::Gate))
      sixWideGate |= (*gate->Sections())[0]["GridSize"]["x"] == 6;
    EXPECT_TRUE(sixWideGate);

    // The first battle of a quest has a budget of 20 bricks.
    bool firstBattle = false;
    // The conditions must hold together in one part: an area of at least 10, no more than 20
    // bricks, no enemies and a fitting battle type. Different parts that each meet some of them
    // don't help.
    for (const auto& battle : *catalogue->GetLevelPartConfigList(LevelPartType::Battle))
      firstBattle |=
          battle->BattleAreaSize >= 10 && battle->BrickCount <= 20 && !battle->DoesPartHaveEnemies() &&
          (battle->BattleType == LevelPartBattleType::BrickBreaker || battle->BattleType == LevelPartBattleType::None);
    EXPECT_TRUE(firstBattle);

    // The opening clearing of the first level holds the gift plinth's 4 x 4 place.
    bool area4x4 = false;
    // Sections without PlaceholderData get an empty array as the default, so they are passed over
    // instead of causing an error.
    for (const auto& clearing : *catalogue->GetLevelPartConfigList(LevelPartType::Placeholder4x4))
      for (const auto& section : *clearing->Sections())
        for (const auto& placeholder : section["ObjectsData"].value("PlaceholderData", nlohmann::ordered_json::array()))
          area4x4 |= placeholder["Type"] == "Area4x4";
    EXPECT_TRUE(area4x4);
  }
}

TEST_F(ShippedContentTest, QuestsNameOnlyContentThatExists) {
  const auto* spawnables = finder->AllSpawnablesConfig();
  for (auto* catalogue : QuestCatalogues()) {
    ASSERT_FALSE(catalogue->QuestConfigs.empty());
    EXPECT_EQ(catalogue->QuestConfigs[0]->ID, "quest-1");
    // Declared inside the loop, so ids must be unique within a catalogue while different
    // catalogues may share quests and levels.
    std::set<std::string> questIds, levelIds;
    // Reports quests short of level entries through the log only, so its result is picked up by
    // the error count at the end.
    catalogue->ValidateQuests();
    for (const auto& quest : catalogue->QuestConfigs) {
      ASSERT_NE(quest, nullptr);
      SCOPED_TRACE(quest->ID);
      // The second value from insert is false when the id was already present, which makes a
      // repeated quest id fail.
      EXPECT_TRUE(questIds.insert(quest->ID).second);
      EXPECT_FALSE(quest->EnemyConfigs.empty());
      for (const auto& enemy : quest->EnemyConfigs) {
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(damageables->GetEnemyFromID(enemy->ID), nullptr);
        // The id must lead back to the very config object the quest refers to, not merely to an
        // enemy with the same id.
        EXPECT_EQ(damageables->GetEnemyFromID(enemy->ID)->EnemyConfig, enemy);
      }
      for (const auto& include : quest->IncludeBrickConfigs) {
        ASSERT_NE(include.BrickConfig, nullptr);
        EXPECT_NE(damageables->GetBrickPrefabFromID(include.BrickConfig->ID), nullptr);
      }
      ASSERT_NE(quest->MainVisualsConfig, nullptr);
      ASSERT_NE(quest->EndBossPartConfig, nullptr);
      // The boss part must belong to all three part catalogues, whichever one lists the quest.
      for (auto* parts : PartCatalogues()) EXPECT_TRUE(InCatalogue(*parts, quest->EndBossPartConfig.get()));
      for (const auto& breakable : quest->Breakables) EXPECT_NE(spawnables->GetBreakableFromID(breakable.ID), nullptr);
      for (const auto& [resource, count] : quest->Rewards) {
        EXPECT_NE(resource, nullptr);
        EXPECT_GT(count, 0);
      }
      for (const auto& row : quest->LevelRewardsPerCheckpoint)
        for (const auto& reward : row) EXPECT_NE(reward.ResourceConfig, nullptr);
      // Rows may outnumber checkpoints but not fall short, or a checkpoint would have no reward
      // row. The size is cast to int to match the signed checkpoint count.
      EXPECT_GE(static_cast<int>(quest->LevelRewardsPerCheckpoint.size()), quest->TotalCheckpointsInQuest());
      for (const auto& item : quest->ChestRewardItems) EXPECT_NE(item, nullptr);
      for (const auto& row : quest->CustomSkillsPerLevel)
        for (const auto& skill : row) EXPECT_NE(skill, nullptr);

      // Stricter than ValidateQuests() needs to be for the loop below: with the sizes equal, the
      // last entry is also the last level, where the boss flag belongs.
      ASSERT_EQ(static_cast<int>(quest->QuestLevelData.size()), quest->LevelCount);
      for (size_t i = 0; i < quest->QuestLevelData.size(); ++i) {
        const auto& level = quest->QuestLevelData[i];
        EXPECT_TRUE(levelIds.insert(level.ID).second) << level.ID;
        EXPECT_EQ(level.IsBossLevel, i + 1 == quest->QuestLevelData.size());
        // The thresholds must rise strictly. Equal ones would hand out two stars at the same
        // score.
        EXPECT_LT(level.PointsForStar1, level.PointsForStar2);
        EXPECT_LT(level.PointsForStar2, level.PointsForStar3);
        for (const auto& part : level.SetLevelParts) EXPECT_NE(part, nullptr);
        for (const auto& part : level.SetBattleParts) EXPECT_NE(part, nullptr);
      }
      // Fills Data from the quest's JSON text, which must agree with the id and name kept on the
      // quest itself.
      quest->LoadDataFromJSON();
      EXPECT_EQ(quest->Data.UniqueID, quest->ID);
      EXPECT_EQ(quest->Data.Name, quest->QuestName);
    }
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(ShippedContentTest, LooksNameTheirPartsSurfacesAndProps) {
  for (auto* catalogue : QuestCatalogues())
    for (const auto& quest : catalogue->QuestConfigs)
      for (const auto& visuals : {quest->MainVisualsConfig, quest->BossVisualsConfig}) {
        // A quest may do without boss visuals, in which case its boss level uses the main ones.
        if (!visuals) continue;
        SCOPED_TRACE(visuals->name());
        for (const auto& part : {visuals->BridgeLevelPart, visuals->CastleWallWithDoor, visuals->CastleWallNoDoor}) {
          ASSERT_NE(part, nullptr);
          // An exception from bad JSON becomes a failure of this one part, and the remaining parts
          // are still visited.
          EXPECT_NO_THROW(part->LoadDataFromJSON());
          for (auto* parts : PartCatalogues()) EXPECT_TRUE(InCatalogue(*parts, part.get()));
        }
        ASSERT_NE(visuals->OverworldGraphicsConfig, nullptr);
        ASSERT_NE(visuals->EnviromentPropsConfig, nullptr);
        ASSERT_NE(visuals->EnviromentSurfaceConfig, nullptr);
        // Binding this reference is valid only because the assertion above has ruled out null.
        const auto& surface = *visuals->EnviromentSurfaceConfig;
        EXPECT_NE(surface.SurroundedMeshConfig, nullptr);
        // Pointers to the lists avoid copying them. An empty list fails by itself, since the inner
        // loop would have nothing to reject.
        for (const auto* list : {&surface.EnviromentMeshes, &surface.HoleMeshes, &surface.HoleLiquidMeshes}) {
          EXPECT_FALSE(list->empty());
          for (const auto& mesh : *list) EXPECT_NE(mesh, nullptr);
        }
      }
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(ShippedContentTest, FormationsParseAndHoldKnownBricks) {
  // A copy, so the three formations added below don't end up in the shared catalogue. Those are
  // loaded by name, and a name that doesn't load gives a null that the assertion in the loop stops
  // at.
  std::vector<std::shared_ptr<BattleFormationConfig>> formations = finder->AllBrickStacksConfig()->Formations;
  for (const char* name :
       {"formations/Formation-SlamRing", "formations/Formation-SpellLine", "formations/Formation-SpellWedge"})
    formations.push_back(LoadConfigAsset<BattleFormationConfig>(name));
  for (const auto& formation : formations) {
    ASSERT_NE(formation, nullptr);
    SCOPED_TRACE(formation->name());
    formation->LoadDataFromJSON();
    ASSERT_NE(formation->SectionData(), nullptr);
    int bricks = 0;
    for (const auto& brick : (*formation->SectionData())["BrickData"]) {
      EXPECT_NE(damageables->GetBrickPrefabFromID(brick["ID"]), nullptr) << brick["ID"];
      ++bricks;
    }
    // The count kept on the formation must equal the bricks found in its section data.
    EXPECT_EQ(formation->BrickCount, bricks);
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(ShippedContentTest, SmallRecordsHoldWhatTheirLookupsNeed) {
  const auto* prefabs = finder->PrefabsConfig();
  ASSERT_NE(prefabs->RuneWorldResourceConfig, nullptr);
  ASSERT_NE(prefabs->GemResourceConfig, nullptr);
  // Both configs must point to one and the same rune resource, so code that compares pointers gets
  // the same answer from either.
  EXPECT_EQ(prefabs->RuneWorldResourceConfig, finder->AllSpawnablesConfig()->RuneResourceConfig);
  EXPECT_EQ(prefabs->DefaultOverworldGraphicsConfig,
            LoadConfigAsset<GraphicsConfig>("presentation/GraphicsConfig-Overworld"));

  const auto* tips = finder->LoadingScreenConfig();
  for (const auto* list : {&tips->LoadingScreenTips, &tips->LoadingScreenTipsNewMeta}) {
    EXPECT_FALSE(list->empty());
    // A set drops repeats, so a tip listed twice makes it smaller than the list.
    EXPECT_EQ(std::set<std::string>(list->begin(), list->end()).size(), list->size());
  }
  EXPECT_FALSE(finder->MonetizationConfig()->SuperReviveCosts.empty());
  // A language counts as covered only if its flag differs from UnknownFlag. The codes are mostly
  // bare languages, but French carries a region.
  for (const char* language : {"fr-FR", "id", "en", "ko", "pl", "zh", "es", "it", "ru", "de", "pt", "ja"})
    EXPECT_NE(finder->FlagsConfig()->GetFlagFromLanguageCode(language), finder->FlagsConfig()->UnknownFlag) << language;
  EXPECT_TRUE(LoadConfigAsset<LocalFeatureLocksConfig>("presentation/LocalFeatureLocksConfig") != nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

// The catalogues loaded on first use are named by resource name only, so a name with no file
// behind it would be found out only when some screen first asks for it.
TEST_F(ShippedContentTest, EveryCatalogueTheRootLoadsOnFirstUseIsAShippedFile) {
  const auto& names = finder->LazyCatalogueNames();
  // Proves that the map is filled, since the loop below would pass without testing anything if it
  // were empty.
  ASSERT_TRUE(names.contains("_localQuenzoTitleData"));
  // Only resolves the name to a file and doesn't load it, so a file that exists but can't be
  // parsed is not noticed here.
  for (const auto& [field, name] : names)
    EXPECT_TRUE(engine::Resources::Resolve(name).has_value()) << field << " names '" << name << "'";
}

}  // namespace
}  // namespace Quenzo
