/*
 * Loads the real content directory and checks that its records agree with each other: ids are
 * unique, references resolve, and tables are long enough for the levels that read them. The suite
 * loads and initialises the content once and its tests share the result, so a test that changed a
 * record would affect those after it. Messages from loading and from initialisation are captured
 * separately during setup and judged by two tests of their own. A test outside the suite imports
 * the sample spreadsheets into a temporary copy and compares the outcome with the shipped tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "TempContent.h"
#include "config/AbilityConfig.h"
#include "config/AllAbilitiesConfig.h"
#include "config/AllCardsConfig.h"
#include "config/AllDamageablesConfig.h"
#include "config/AllDamagebleStatesConfig.h"
#include "config/AllEquipmentConfig.h"
#include "config/AllItemsConfig.h"
#include "config/AllResourcesConfig.h"
#include "config/AllSkillsConfig.h"
#include "config/AllSpawnablesConfig.h"
#include "config/BattleFormationConfig.h"
#include "config/BrickConfig.h"
#include "config/BrickStacksConfig.h"
#include "config/CardConfig.h"
#include "config/CharacterAttributeDetailsConfig.h"
#include "config/ComboAttackConfig.h"
#include "config/ConfigAssets.h"
#include "config/EnemyConfig.h"
#include "config/EquipmentConfig.h"
#include "config/GameConfig.h"
#include "config/NPCConfig.h"
#include "config/PlayerConfig.h"
#include "config/PlayerLoadoutBoosterConfig.h"
#include "config/ProjectileConfig.h"
#include "config/SkillConfig.h"
#include "config/SkillElement.h"
#include "config/SplitterBallV2SkillElementConfig.h"
#include "config/TableImport.h"
#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"

namespace Quenzo {
namespace {

using engine::LogCapture;
using engine::LogLevel;

// Every catalogue of the shipped content, loaded as the game loads it.
struct Shipped {
  // Constructing the struct does the loading: the initialisers run in declaration order, so the
  // content root must be set before an instance is made.
  std::shared_ptr<AllResourcesConfig> resources = LoadConfigAsset<AllResourcesConfig>("items/AllResourcesConfig");
  std::shared_ptr<AllItemsConfig> items = LoadConfigAsset<AllItemsConfig>("items/AllItemsConfig");
  std::shared_ptr<AllSpawnablesConfig> spawnables = LoadConfigAsset<AllSpawnablesConfig>("items/AllSpawnablesConfig");
  std::shared_ptr<AllEquipmentConfig> equipment = LoadConfigAsset<AllEquipmentConfig>("equipment/AllEquipmentConfig");
  std::shared_ptr<AllSkillsConfig> skills = LoadConfigAsset<AllSkillsConfig>("skills/AllSkillsConfig-Control");
  std::shared_ptr<AllSkillsConfig> skillsNewMeta = LoadConfigAsset<AllSkillsConfig>("skills/AllSkillsConfig-NewMeta");
  std::shared_ptr<ComboAttackConfig> combo = LoadConfigAsset<ComboAttackConfig>("skills/ComboAttackConfig");
  std::shared_ptr<AllCardsConfig> cards = LoadConfigAsset<AllCardsConfig>("cards/AllCardsConfig");
  std::shared_ptr<AllAbilitiesConfig> abilities = LoadConfigAsset<AllAbilitiesConfig>("abilities/AllAbilitiesConfig");
  std::shared_ptr<PlayerConfig> player = LoadConfigAsset<PlayerConfig>("player/PlayerConfig");
  std::shared_ptr<CharacterAttributeDetailsConfig> attributes =
      LoadConfigAsset<CharacterAttributeDetailsConfig>("player/CharacterAttributeDetailsConfig");
  std::shared_ptr<PlayerLoadoutBoosterConfig> booster =
      LoadConfigAsset<PlayerLoadoutBoosterConfig>("player/PlayerLoadoutBoosterConfig");
  std::shared_ptr<AllDamageablesConfig> damageables =
      LoadConfigAsset<AllDamageablesConfig>("bricks/AllDamageablesConfig");
  std::shared_ptr<BrickStacksConfig> stacks = LoadConfigAsset<BrickStacksConfig>("bricks/BrickStacksConfig");
  std::shared_ptr<AllDamagebleStatesConfig> states =
      LoadConfigAsset<AllDamagebleStatesConfig>("enemies/AllDamagebleStatesConfig");
  std::shared_ptr<AllNPCConfig> npcs = LoadConfigAsset<AllNPCConfig>("enemies/AllNPCConfig");
};

class ShippedContent : public ::testing::Test {
 protected:
  // Runs once, before the first test of the suite. Faults are stored instead of asserted here, so
  // that a named test reports them together with the log text.
  static void SetUpTestSuite() {
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    LogCapture log;
    content = new Shipped();
    loadLog = new std::string(log.Dump());
    // Counted before the Init calls, so a message from initialisation can't be mistaken for a
    // loading fault. Warnings count as well as errors.
    loadFaults = log.Count(LogLevel::Error) + log.Count(LogLevel::Warning);
    // The start-up initialisation, as the loading controller runs it.
    LogCapture initCapture;
    // Static because the catalogues are given its address and the tests query them after this
    // function has returned.
    static GameConfig game;
    content->equipment->Init(&game);
    content->skills->Init(content->player.get(), &game);
    content->skillsNewMeta->Init(content->player.get(), &game);
    content->cards->Init();
    content->damageables->Init();
    content->stacks->Init();
    content->player->Init(&game, content->skills.get(), content->abilities.get());
    content->booster->Init(&game);
    initLog = new std::string(initCapture.Dump());
    // Counts lines whatever their level, which is stricter than the loading check: one info line
    // is enough to fail StartUpInitialisationIsQuiet.
    initLines = static_cast<int>(initCapture.Lines().size());
  }
  static void TearDownTestSuite() {
    delete content;
    delete loadLog;
    delete initLog;
  }
  // Raw pointers give the shared content a fixed lifetime: made in SetUpTestSuite and freed in
  // TearDownTestSuite, not left to static destruction at exit.
  static inline Shipped* content = nullptr;
  static inline std::string* loadLog = nullptr;
  static inline int loadFaults = 0;
  static inline std::string* initLog = nullptr;
  static inline int initLines = 0;
};

TEST_F(ShippedContent, EveryCatalogueLoadsWithoutAnErrorLine) {
  EXPECT_EQ(loadFaults, 0) << *loadLog;
  // Double negation turns each pointer into a bool, so that pointers of different types fit one
  // list. The list repeats the members of Shipped by hand; a new catalogue has to be added here to
  // be checked.
  for (bool loaded : {!!content->resources, !!content->items, !!content->spawnables, !!content->equipment,
                      !!content->skills, !!content->skillsNewMeta, !!content->combo, !!content->cards,
                      !!content->abilities, !!content->player, !!content->attributes, !!content->booster,
                      !!content->damageables, !!content->stacks, !!content->states, !!content->npcs})
    EXPECT_TRUE(loaded);
}

TEST_F(ShippedContent, StartUpInitialisationIsQuiet) {
  EXPECT_EQ(initLines, 0) << *initLog;
  // A total above zero shows that Init has summed the weights; with a zero total, a weighted draw
  // gives the first record.
  EXPECT_GT(content->equipment->TotalEquipmentRarityWeight(), 0);
  EXPECT_FALSE(content->damageables->StandardBricks.empty());
  // The four kinds together must account for the full card list: a card missing from its kind's
  // list, or listed under two kinds, would change the sum.
  EXPECT_EQ(content->cards->AllCards().size(),
            content->cards->AllArmourCards().size() + content->cards->AllSkillCards().size() +
                content->cards->AllBallCards().size() + content->cards->AllSidekickCards().size());
}

TEST_F(ShippedContent, EveryResourceHasAUniqueIdAndEveryOwnableRecordIsListed) {
  std::set<std::string> ids;
  for (const auto& r : content->resources->AllResources) {
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(ids.insert(r->UniqueID).second) << "duplicate id " << r->UniqueID;
  }
  // Looks the record up by its own id and compares pointers, so a different record holding the
  // same id fails, as does a null.
  auto listed = [&](const std::shared_ptr<ResourceConfig>& r) {
    return r && content->resources->GetResourceFromID(r->UniqueID) == r;
  };
  for (const auto& e : content->equipment->AllEquipmentConfigs) EXPECT_TRUE(listed(e)) << e->name();
  for (const auto& a : content->abilities->AllAbilityConfigs) EXPECT_TRUE(listed(a)) << a->name();
  for (const auto& s : content->skills->AllSkillConfigs()) EXPECT_TRUE(listed(s)) << s->name();
  for (const auto& c : content->cards->AllCards()) EXPECT_TRUE(listed(c)) << c->name();
  EXPECT_TRUE(listed(content->resources->RuneResourceConfig));
  EXPECT_TRUE(listed(content->resources->GemResourceConfig));
  // The spawnables must hold the very same rune and gem objects as the resource list, not equal
  // copies. The comparison relies on one asset path giving one shared instance.
  EXPECT_EQ(content->spawnables->RuneResourceConfig, content->resources->RuneResourceConfig);
  EXPECT_EQ(content->spawnables->GemResourceConfig, content->resources->GemResourceConfig);
  for (const char* id : {"rune", "gem", "soft-currency-bag-small", "soft-currency-bag-large", "hard-currency-bag-small",
                         "hard-currency-bag-large", "chestkey-silver", "chestkey-gold", "equipment-scroll-helmet",
                         "equipment-scroll-armour", "equipment-scroll-backpiece"})
    EXPECT_NE(content->spawnables->GetResourceFromID(id), nullptr) << id;
  EXPECT_EQ(content->items->AllEquipmentConfig, content->equipment);
  EXPECT_EQ(content->items->AllAbilityConfig, content->abilities);
}

TEST_F(ShippedContent, EquipmentHasOneRecordPerItemAndTierWithTablesForEveryLevel) {
  const auto& eq = *content->equipment;
  std::set<std::pair<std::string, int>> keys;
  std::set<EquipmentType> slots;
  for (const auto& e : eq.AllEquipmentConfigs) {
    ASSERT_NE(e, nullptr);
    // EquipmentID repeats across tiers, so the key is the pair: an id may appear once per tier.
    EXPECT_TRUE(keys.insert({e->EquipmentID, static_cast<int>(e->ItemTier)}).second) << e->UniqueID;
    EXPECT_EQ(e->UniqueID, e->EquipmentID + "_" + EnumName(e->ItemTier));
    EXPECT_EQ(eq.GetEquipmentConfigFromID(e->EquipmentID, e->ItemTier), e);
    for (const auto& extra : e->ExtraProjectileAttributes) EXPECT_NE(extra.ProjectileConfig, nullptr) << e->UniqueID;
    EXPECT_NE(eq.GetRequiredScrollResourceConfig(e->EquipmentID, e->ItemTier), nullptr);
    slots.insert(e->EquipmentType);
    ASSERT_EQ(eq.UpgradeBoostValuesPerLevel.size(), 5u);
    // Level 1 uses the base stats, so a record needs MaxItemLevel - 1 entries in its tier's row: a
    // maximum of 10 needs 9. A shorter row would send the upper levels back to the base value with
    // an error.
    EXPECT_GE(static_cast<int>(eq.UpgradeBoostValuesPerLevel[static_cast<int>(e->ItemTier)].size()),
              e->MaxItemLevel - 1);
  }
  // Three different slots must be in use, so losing the equipment of a whole slot can't go
  // unnoticed.
  EXPECT_EQ(slots.size(), 3u);
  ASSERT_EQ(eq.UpgradeRuneCostPerLevelUpgradeAB.size(), 5u);
  // Each upgrade is paid in both runes and scrolls, so within a tier the two tables need the same
  // number of steps.
  for (int tier = 0; tier < 5; ++tier)
    EXPECT_EQ(eq.UpgradeRuneCostPerLevelUpgradeAB[tier].size(), eq.UpgradeScrollCostPerLevelUpgradeAB[tier].size());
  // Percentage growth has one row for all tiers, so its length is measured against the cost steps
  // of the first tier.
  EXPECT_GE(eq.UpgradeBoostPercentagesPerLevel.size(), eq.UpgradeRuneCostPerLevelUpgradeAB[0].size());
}

TEST_F(ShippedContent, SkillsHaveLevelsAndTheBallsTheGameNamesExist) {
  for (const auto& catalogue : {content->skills, content->skillsNewMeta}) {
    // Fresh for each catalogue: ids must be unique within one, while the control and new meta
    // catalogues may share them.
    std::set<std::string> ids;
    for (const auto& s : catalogue->AllSkillConfigs()) {
      ASSERT_NE(s, nullptr);
      EXPECT_TRUE(ids.insert(s->UniqueID).second) << s->UniqueID;
      ASSERT_FALSE(s->SkillElements().empty()) << s->UniqueID;
      for (const auto& e : s->SkillElements()) EXPECT_NE(e, nullptr) << s->UniqueID;
    }
    ASSERT_NE(catalogue->SkillConfigToAwardWhenPlayerHasMaxedLevels(), nullptr);
    // The skill awarded once the player has maxed levels must not appear in the regular list as
    // well.
    EXPECT_FALSE(ids.contains(catalogue->SkillConfigToAwardWhenPlayerHasMaxedLevels()->UniqueID));
    ASSERT_NE(catalogue->DefaultProjectileConfig(), nullptr);
    EXPECT_NE(catalogue->MegaBombProjectileConfig(), nullptr);
    // Goes the other way, from an element back to the skill that holds it: the default projectile
    // must belong to projectile-standard.
    EXPECT_EQ(catalogue->GetSkillConfigIDFromSkillElement(catalogue->DefaultProjectileConfig().get()),
              "projectile-standard");
  }
  LogCapture log;
  // The cast gives null for a missing element and for one of another type, so each ball needs a
  // ProjectileConfig at level 1.
  for (const char* ball : {"projectile-standard", "projectile-fire", "projectile-ghost", "projectile-bomb",
                           "projectile-freezeball", "projectile-ink"})
    EXPECT_NE(std::dynamic_pointer_cast<ProjectileConfig>(content->skills->GetSkillElementConfigLevelFromID(ball, 1)),
              nullptr)
        << ball;
  // The first element of each of these must be a ConsumableSkillConfig. Index 0 can be read
  // because the loop above has asserted that the listed skills have elements.
  for (const char* boost : {"more-health-20", "more-health-40", "more-health-60", "aiming-guide"})
    EXPECT_NE(
        dynamic_cast<ConsumableSkillConfig*>(content->skills->GetSkillConfigFromID(boost)->SkillElements()[0].get()),
        nullptr)
        << boost;
  EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

TEST_F(ShippedContent, CardsNameTheirEquipmentAndSkillsAndHaveEveryLevelsValues) {
  const auto& cards = *content->cards;
  for (const auto& c : cards.AllArmourCards()) {
    EXPECT_NE(c->ArmourCardEquipmentItemHelmet, nullptr) << c->UniqueID;
    EXPECT_NE(c->ArmourCardEquipmentItemArmour, nullptr) << c->UniqueID;
    EXPECT_NE(c->ArmourCardEquipmentItemBackpiece, nullptr) << c->UniqueID;
  }
  for (const auto& c : cards.AllBallCards()) {
    ASSERT_NE(c->BallCardSkillConfig, nullptr) << c->UniqueID;
    // The reverse lookup must come back to this card. Two ball cards sharing one skill would fail,
    // since the lookup returns a single card.
    EXPECT_EQ(cards.GetCardConfigFromSkillConfig(c->BallCardSkillConfig.get()), c);
  }
  for (const auto& c : cards.AllSkillCards()) EXPECT_NE(c->SkillConfig, nullptr) << c->UniqueID;
  EXPECT_NE(cards.DefaultArmourCardConfig(), nullptr);
  EXPECT_NE(cards.DefaultBallCardConfig(), nullptr);
  EXPECT_NE(cards.DefaultSkillCardConfig(), nullptr);
  EXPECT_NE(cards.DefaultSidekickCardConfig(), nullptr);
  LogCapture log;
  // The returned values aren't looked at: the check is that asking for each property at levels 1
  // to MaxCardLevel leaves the log empty.
  for (const auto& c : cards.AllCards())
    for (const auto& property : c->CardConfigProperties())
      for (int level = 1; level <= c->MaxCardLevel(); ++level) c->GetCardPropertyForLevel(property.PropertyType, level);
  EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

TEST_F(ShippedContent, TheEnemiesAndBricksTheGameNamesExist) {
  const auto& d = *content->damageables;
  LogCapture log;
  for (const char* id : {"bat", "ghost", "hider", "borg", "archernew", "frog", "oaf", "skeleton-minion"})
    EXPECT_NE(d.GetEnemyFromID(id), nullptr) << id;
  for (const char* id :
       {"enviroment", "enviroment-angled", "skill-brick", "phantombrick", "rocket-onedirectional", "skeleton-head"})
    EXPECT_NE(d.GetDamagableFromID(id), nullptr) << id;
  EXPECT_TRUE(log.Lines().empty()) << log.Dump();
  // Takes addresses so the loop reads the named fields in place instead of copying them. Each
  // named enemy must carry the same config object that its own ID finds in the catalogue.
  for (const auto* named :
       {&d.EnemyStumpyPrefab, &d.EnemyGhostPrefab, &d.EnemyBatPrefab, &d.EnemyBorgPrefab, &d.EnemyArcherPrefab,
        &d.EnemyFrogPrefab, &d.EnemyOafPrefab, &d.EnemySkeletonMinionPrefab}) {
    ASSERT_NE(named->EnemyConfig, nullptr);
    EXPECT_EQ(d.GetEnemyFromID(named->EnemyConfig->ID)->EnemyConfig, named->EnemyConfig);
  }
  EXPECT_EQ(d.BrickSkeletonHeadPrefab.BrickConfig, d.GetBrickPrefabFromID("skeleton-head")->BrickConfig);
  for (const auto& brick : d.AllBricks) {
    ASSERT_NE(brick.BrickConfig, nullptr) << brick.Prefab.name;
    // A brick may have no resource; if it names one, the resource list must know its id.
    if (brick.BrickConfig->ResourceConfig) {
      EXPECT_NE(content->resources->GetResourceFromID(brick.BrickConfig->ResourceConfig->UniqueID), nullptr);
    }
    for (const auto& child : brick.BrickConfig->ChildBricks) EXPECT_NE(child, nullptr);
  }
  for (int state = 1; state <= 8; ++state)
    EXPECT_NE(content->states->GetDamagebleStateConfig(static_cast<StateType>(state)), nullptr) << state;
}

TEST_F(ShippedContent, FormationsAndLevelTablesNameThingsThatExist) {
  LogCapture log;
  for (const auto& f : content->stacks->Formations) {
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->SectionData(), nullptr) << f->name();
    // at throws when BrickData or ID is missing, so a malformed formation fails the test instead
    // of being passed over.
    for (const auto& brick : f->SectionData()->at("BrickData"))
      EXPECT_NE(content->damageables->GetBrickPrefabFromID(brick.at("ID").get<std::string>()), nullptr);
  }
  for (const auto* table : {&content->player->CharacterStatsForLevelControl, &content->player->CharacterStatsForLevelAB,
                            &content->player->CharacterStatsForLevelRebalancedAB}) {
    EXPECT_FALSE(table->empty());
    // An empty AbilityID means that the level names no ability, which is allowed; a filled one
    // must resolve.
    for (const auto& row : *table)
      if (!row.AbilityID.empty()) {
        EXPECT_NE(content->abilities->GetAbilityConfigFromID(row.AbilityID), nullptr) << row.AbilityID;
      }
  }
  for (const auto& level : content->player->CharacterSkillsPerLevelWithLegacyAB)
    for (const auto& skill : level) EXPECT_NE(skill, nullptr);
  for (const char* id : {"ability-bomb", "ability-rocket-clear-row", "ability-shield", "ability-enemy-magic-attack"})
    EXPECT_NE(content->abilities->GetAbilityConfigFromID(id), nullptr) << id;
  for (const auto& npc : content->npcs->AllNPCConfigs) {
    EXPECT_NE(npc->HeadEquipment, nullptr);
    EXPECT_NE(npc->BodyEquipment, nullptr);
    EXPECT_NE(npc->BackPeiceEquipment, nullptr);
  }
  EXPECT_EQ(content->booster->GetMaxPossibleLevel(), 30);
  // Covers the lookups made since the capture at the top of the test, so a logged problem fails it
  // even where a result was returned.
  EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

// The sample spreadsheets are the source the shipped tables were made from: importing them
// into a copy of the content gives the same values.
TEST(ShippedTables, ImportingTheSampleSpreadsheetsReproducesTheShippedValues) {
  TempContent copy;
  // The imports are pointed at this copy, so the shipped files stay as they are. Overwriting is
  // allowed in case the temporary directory already holds a file of the same name.
  std::filesystem::copy(QUENZO_CONTENT_DIR, copy.Root(),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // The shipped records are loaded while the root points at the shipped directory, and the root
  // moves to the copy after the imports, so the same asset paths then stand for the imported
  // tables.
  engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
  auto shippedEquipment = LoadConfigAsset<AllEquipmentConfig>("equipment/AllEquipmentConfig");
  auto shippedPlayer = LoadConfigAsset<PlayerConfig>("player/PlayerConfig");
  const std::filesystem::path tables = std::filesystem::path(QUENZO_CONTENT_DIR) / "tables";
  // The five imports run one after another on the same copy, so the comparison sees their combined
  // effect: a later import that spoiled an earlier one's result would show.
  for (auto [kind, file] : std::vector<std::pair<TableKind, std::string>>{
           {TableKind::EquipmentCoreStats, "equipment_core_stats.csv"},
           {TableKind::EquipmentLevellingCosts, "equipment_levelling_costs.csv"},
           {TableKind::EquipmentLevellingBoosts, "equipment_levelling_boosts.csv"},
           {TableKind::CharacterLevelsControl, "character_levels_control.csv"},
           {TableKind::CharacterLevelsRebalanced, "character_levels_rebalanced.csv"}}) {
    TableImportRequest request;
    request.Kind = kind;
    request.CsvText = *engine::ReadTextFile(tables / file);
    request.CsvName = file;
    request.ContentRoot = copy.Root();
    auto result = RunTableImport(request);
    // A failed import ends the test at once with its file name and error, because comparing
    // half-imported tables would tell little.
    ASSERT_TRUE(result.Succeeded) << file << ": " << result.Error;
  }
  engine::Resources::SetContentRoot(copy.Root());
  auto equipment = LoadConfigAsset<AllEquipmentConfig>("equipment/AllEquipmentConfig");
  auto player = LoadConfigAsset<PlayerConfig>("player/PlayerConfig");
  ASSERT_EQ(equipment->AllEquipmentConfigs.size(), shippedEquipment->AllEquipmentConfigs.size());
  // Records are paired by position, so the imports must keep the catalogue's order as well as its
  // size. The size is asserted first to keep the index in range on both sides.
  for (size_t i = 0; i < equipment->AllEquipmentConfigs.size(); ++i) {
    const auto& a = *equipment->AllEquipmentConfigs[i];
    const auto& b = *shippedEquipment->AllEquipmentConfigs[i];
    EXPECT_EQ(a.UniqueID, b.UniqueID);
    EXPECT_EQ(a.Name, b.Name);
    EXPECT_EQ(a.Description, b.Description);
    EXPECT_EQ(a.HealthValue, b.HealthValue) << a.UniqueID;
    EXPECT_EQ(a.AttackValue, b.AttackValue) << a.UniqueID;
    EXPECT_NEAR(a.HealthPercent, b.HealthPercent, 1e-6) << a.UniqueID;
    EXPECT_NEAR(a.AttackPercent, b.AttackPercent, 1e-6) << a.UniqueID;
    EXPECT_FLOAT_EQ(a.RarityWeight, b.RarityWeight) << a.UniqueID;
  }
  // Whole nested tables are compared at once, so the number of tiers, the steps in each and the
  // values must match.
  EXPECT_EQ(equipment->UpgradeRuneCostPerLevelUpgradeAB, shippedEquipment->UpgradeRuneCostPerLevelUpgradeAB);
  EXPECT_EQ(equipment->UpgradeScrollCostPerLevelUpgradeAB, shippedEquipment->UpgradeScrollCostPerLevelUpgradeAB);
  EXPECT_EQ(equipment->UpgradeBoostValuesPerLevel, shippedEquipment->UpgradeBoostValuesPerLevel);
  ASSERT_EQ(player->CharacterStatsForLevelRebalancedAB.size(),
            shippedPlayer->CharacterStatsForLevelRebalancedAB.size());
  for (size_t i = 0; i < player->CharacterStatsForLevelRebalancedAB.size(); ++i) {
    const auto& a = player->CharacterStatsForLevelRebalancedAB[i];
    const auto& b = shippedPlayer->CharacterStatsForLevelRebalancedAB[i];
    // std::tie compares the listed fields of a row as one tuple; row i is reported as level i + 1.
    EXPECT_EQ(std::tie(a.Health, a.Attack, a.AbilityID, a.AbilityQuantity, a.UpgradeCost, a.XPRequiredForLevel,
                       a.PercentIncreaseFromLevel2),
              std::tie(b.Health, b.Attack, b.AbilityID, b.AbilityQuantity, b.UpgradeCost, b.XPRequiredForLevel,
                       b.PercentIncreaseFromLevel2))
        << "level " << i + 1;
  }
  // For the control table just the number of levels is compared, not the values.
  EXPECT_EQ(player->CharacterStatsForLevelControl.size(), shippedPlayer->CharacterStatsForLevelControl.size());
}

// The splitter ball switches itself on only when the equipped skill card has this id.
TEST_F(ShippedContent, TheSplitterSkillCardTheBallKindsLookForExistsWithItsSplitChances) {
  // The cast gives null both for a missing id and for a card of another kind, so one assertion
  // covers both.
  auto card = std::dynamic_pointer_cast<SkillCardConfig>(content->cards->GetCardConfigFromID("splitter-ball-v2"));
  ASSERT_NE(card, nullptr);
  EXPECT_NE(std::find(content->cards->AllSkillCards().begin(), content->cards->AllSkillCards().end(), card),
            content->cards->AllSkillCards().end());
  ASSERT_NE(card->SkillConfig, nullptr);
  EXPECT_NE(dynamic_cast<SplitterBallV2SkillElementConfig*>(card->SkillConfig->BaseSkillElementNewMetaMode().get()),
            nullptr);
  EXPECT_EQ(content->cards->GetCardConfigFromSkillConfig(card->SkillConfig.get()), card);
  LogCapture log;
  // The chance must grow between level 1 and level 11 while staying above 0 and at most 1, as a
  // probability does. The empty log shows that both levels have a value.
  const float first = card->GetCardPropertyForLevel(CardConfigProperty::CardPropertyType::ChanceToSplit, 1);
  const float last = card->GetCardPropertyForLevel(CardConfigProperty::CardPropertyType::ChanceToSplit, 11);
  EXPECT_GT(first, 0.0f);
  EXPECT_GT(last, first);
  EXPECT_LE(last, 1.0f);
  EXPECT_TRUE(log.Lines().empty()) << log.Dump();
}

}  // namespace
}  // namespace Quenzo
