/*
 * Gathers enemy ids from the shipped JSON files and from the enemy catalogue, then instantiates
 * the prefab behind each id and checks the enemy it yields. The fixture points the resource root
 * at the shipped content while the test runs and puts the former root back afterwards. Templates
 * are registered once the ids are known and before the first prefab is instantiated.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "config/AllDamageablesConfig.h"
#include "config/ConfigFinder.h"
#include "config/DamageablePrefab.h"
#include "config/EnemyConfig.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAttack.h"
#include "enemies/EnemyKinds.h"
#include "enemies/EnemyTemplates.h"
#include "engine/core/FileUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/physics/LayerMask.h"
#include "platform/behaviour/BehaviourGraph.h"

using namespace Quenzo;

namespace {

// Every enemy id a level record of the shipped content names.
void CollectEnemyIds(const nlohmann::json& node, std::set<std::string>& ids) {
  if (node.is_object()) {
    for (auto it = node.begin(); it != node.end(); ++it) {
      if (it.key() == "EnemyData" && it->is_array())
        for (const auto& record : *it)
          if (record.contains("ID") && record["ID"].is_string()) ids.insert(record["ID"].get<std::string>());
      // The walk also enters the "EnemyData" array just read, so records nested deeper are found
      // too. The set absorbs an id that is met again.
      CollectEnemyIds(*it, ids);
    }
  } else if (node.is_array()) {
    for (const auto& item : node) CollectEnemyIds(item, ids);
  }
}

class ShippedEnemies : public ::testing::Test {
 protected:
  void SetUp() override {
    _previousRoot = engine::Resources::ContentRoot();
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    // Emptied after the root has changed, so that nothing loaded under the former root answers for
    // the shipped content.
    engine::Resources::ClearCache();
  }
  void TearDown() override {
    engine::Resources::ClearCache();
    engine::Resources::SetContentRoot(_previousRoot);
  }

  engine::testing::Harness harness;

 private:
  std::filesystem::path _previousRoot;
};

TEST_F(ShippedEnemies, EveryEnemyTheContentNamesHasATemplateWithItsKindAndAGraph) {
  std::set<std::string> ids;
  const std::filesystem::path root = QUENZO_CONTENT_DIR;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.path().extension() != ".json") continue;
    const auto text = engine::ReadTextFile(entry.path());
    ASSERT_TRUE(text.has_value()) << entry.path();
    CollectEnemyIds(nlohmann::json::parse(*text), ids);
  }
  auto* catalogue = ConfigFinder::Instance()->AllDamageablesConfig();
  ASSERT_NE(catalogue, nullptr);
  for (const auto& entry : catalogue->AllEnemies)
    if (entry.EnemyConfig) ids.insert(entry.EnemyConfig->ID);
  // Guards the loop below, which would pass almost unchecked if the walk found hardly any ids.
  ASSERT_GE(ids.size(), 8u);
  RegisterEnemyTemplates(catalogue);

  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(EnemyKinds().Contains(id)) << "no enemy kind is registered for it";
    const DamageablePrefab* prefab = catalogue->GetEnemyFromID(id);
    // The lines below dereference the prefab, so a missing one ends the whole test, while an
    // unregistered kind above only marks this id as failed.
    ASSERT_NE(prefab, nullptr);
    ASSERT_TRUE(engine::Templates::Exists(prefab->Prefab.name)) << prefab->Prefab.name;
    engine::GameObject* go = prefab->Prefab.Instantiate();
    ASSERT_NE(go, nullptr);
    auto* enemy = go->GetComponent<Enemy>();
    ASSERT_NE(enemy, nullptr);
    ASSERT_NE(enemy->Config(), nullptr);
    EXPECT_EQ(enemy->Config()->ID, id);
    EXPECT_EQ(go->layer(), engine::LayerMask::NameToLayer("AI"));
    EnemyData record;
    record.ID = id;
    enemy->Init(record, nullptr);
    // The record carries an id and no level, and the health expected of it is that of level 1.
    EXPECT_EQ(enemy->StartingHealth(), enemy->Config()->StartingHealthForLevel(1));
    EXPECT_GT(enemy->StartingHealth(), 0);
    EXPECT_NE(enemy->BehaviourGraph(), nullptr);
    EXPECT_NE(enemy->MainAttack(), nullptr);
    engine::DestroyImmediate(go);
  }
}

}  // namespace
