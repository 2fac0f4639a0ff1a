/*
 * Checks how a config type finds, loads and caches its single instance from a JSON file named
 * after the type. The fixture points the engine's content root at a private temporary folder,
 * tests write assets there, and Instance is expected to load them through FromJson. A load counter
 * on the root probe separates a cached answer from a second load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "foundation/SingletonConfigAsset.h"

namespace fs = std::filesystem;

namespace Quenzo {

// At the top of the game's namespace, as the root configuration is.
struct ProbeRootConfig : SingletonConfigAsset<ProbeRootConfig> {
  int value = 0;
  // Shared by all instances and tests, so SetUp sets it back to zero.
  inline static int loads = 0;
  static ProbeRootConfig FromJson(const nlohmann::json& j) {
    ++loads;
    ProbeRootConfig c;
    c.value = j.at("value").get<int>();
    return c;
  }
};

namespace Tuning {
// Lives one namespace deeper, so its resource name gains a "Tuning." prefix.
struct ProbeNestedConfig : SingletonConfigAsset<ProbeNestedConfig> {
  std::string label;
  static ProbeNestedConfig FromJson(const nlohmann::json& j) {
    ProbeNestedConfig c;
    c.label = j.at("label").get<std::string>();
    return c;
  }
};
}  // namespace Tuning

namespace {

class SingletonConfigAssetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Remembered so that TearDown can put it back; tests that run later in this process depend on
    // the original root.
    saved = engine::Resources::ContentRoot();
    // The process id keeps test programs running side by side out of each other's folder.
    // Leftovers from an earlier process with the same id are deleted first.
    root = fs::temp_directory_path() / ("foundation_config_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    engine::Resources::SetContentRoot(root);
    ProbeRootConfig::loads = 0;
  }
  void TearDown() override {
    engine::Resources::SetContentRoot(saved);
    fs::remove_all(root);
  }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the next call reads it.
  void WriteAsset(const std::string& name, const std::string& json) { std::ofstream(root / (name + ".json")) << json; }

  fs::path root, saved;
};

TEST_F(SingletonConfigAssetTest, ResourceNameIsTheDottedTypeNameWithoutTheGameRoot) {
  EXPECT_EQ(ProbeRootConfig::ResourceName(), "ProbeRootConfig");
  EXPECT_EQ(Tuning::ProbeNestedConfig::ResourceName(), "Tuning.ProbeNestedConfig");
}

TEST_F(SingletonConfigAssetTest, InstanceLoadsOnceAndCaches) {
  WriteAsset("ProbeRootConfig", R"({"value": 12})");
  ProbeRootConfig* first = ProbeRootConfig::Instance();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->value, 12);
  // The same pointer and a count of 1 together show that the second call neither rebuilt nor
  // reparsed the asset.
  EXPECT_EQ(ProbeRootConfig::Instance(), first);
  EXPECT_EQ(ProbeRootConfig::loads, 1);
}

TEST_F(SingletonConfigAssetTest, NestedTypeLoadsUnderItsDottedName) {
  WriteAsset("Tuning.ProbeNestedConfig", R"({"label": "deep"})");
  ASSERT_NE(Tuning::ProbeNestedConfig::Instance(), nullptr);
  EXPECT_EQ(Tuning::ProbeNestedConfig::Instance()->label, "deep");
}

TEST_F(SingletonConfigAssetTest, MissingAssetGivesNullAndIsTriedAgainLater) {
  engine::LogCapture log;
  // A failed load must not be remembered, otherwise the file written below would never be picked
  // up.
  EXPECT_EQ(ProbeRootConfig::Instance(), nullptr);
  EXPECT_TRUE(log.Contains("ProbeRootConfig")) << log.Dump();
  WriteAsset("ProbeRootConfig", R"({"value": 3})");
  ASSERT_NE(ProbeRootConfig::Instance(), nullptr);
  EXPECT_EQ(ProbeRootConfig::Instance()->value, 3);
}

TEST_F(SingletonConfigAssetTest, AssetDroppedByTheEngineIsLoadedAgain) {
  WriteAsset("ProbeRootConfig", R"({"value": 1})");
  ASSERT_NE(ProbeRootConfig::Instance(), nullptr);
  WriteAsset("ProbeRootConfig", R"({"value": 2})");
  // After this, the pointer from the first load must not be used again. The rewritten file makes
  // the reload visible: 1 would mean a stale instance, 2 a fresh one.
  engine::Resources::ClearCache();
  ASSERT_NE(ProbeRootConfig::Instance(), nullptr);
  EXPECT_EQ(ProbeRootConfig::Instance()->value, 2);
  EXPECT_EQ(ProbeRootConfig::loads, 2);
}

}  // namespace
}  // namespace Quenzo
