#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Tuning {
  int speed = 0;
  std::string label;
};
void from_json(const nlohmann::json& j, Tuning& t) {
  j.at("speed").get_to(t.speed);
  t.label = j.value("label", "");
}

struct Custom {
  int twice = 0;
  static Custom FromJson(const nlohmann::json& j) { return Custom{j.at("v").get<int>() * 2}; }
};

struct ResourcesTest : ::testing::Test {
  fs::path root;
  fs::path saved;
  LogCapture log;
  void SetUp() override {
    saved = Resources::ContentRoot();
    root = fs::temp_directory_path() / ("quenzo-res-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "nested");
    Write("Good.json", R"({"speed": 3, "label": "fast"})");
    Write("nested/Deep.json", R"({"speed": 5})");
    Write("Broken.json", R"({"speed": )");
    Write("WrongShape.json", R"({"label": "no speed"})");
    Write("Custom.json", R"({"v": 21})");
    Resources::SetContentRoot(root);
  }
  void TearDown() override {
    Resources::SetContentRoot(saved);
    fs::remove_all(root);
  }
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
};

TEST_F(ResourcesTest, LoadsByNameOnceAndCaches) {
  auto a = Resources::Load<Tuning>("Good");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->speed, 3);
  EXPECT_EQ(a->label, "fast");
  EXPECT_EQ(Resources::Load<Tuning>("Good"), a);
  EXPECT_EQ(Resources::Load<Tuning>("nested/Deep")->speed, 5);
  EXPECT_EQ(Resources::Load<Tuning>("Deep")->speed, 5);  // a bare name finds nested assets
  EXPECT_EQ(Resources::Load<Custom>("Custom")->twice, 42);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(ResourcesTest, MalformedOrMissingAssetGivesNullAndNamesTheFile) {
  struct Case {
    const char* name;
    const char* fault;
  };
  for (Case c : {Case{"Broken", "Malformed JSON"}, Case{"WrongShape", "Cannot read 'WrongShape'"},
                 Case{"Absent", "No asset named 'Absent'"}}) {
    log.Clear();
    EXPECT_EQ(Resources::Load<Tuning>(c.name), nullptr) << c.name;
    ASSERT_EQ(log.Count(LogLevel::Error), 1) << c.name;
    EXPECT_TRUE(log.Contains(c.fault)) << log.Dump();
    if (std::string(c.name) != "Absent") {
      EXPECT_TRUE(log.Contains((root / (std::string(c.name) + ".json")).string()));
    }
  }
}

TEST_F(ResourcesTest, NamesCannotLeaveTheContentFolder) {
  std::ofstream(root.parent_path() / "outside.json") << R"({"speed": 1})";
  EXPECT_EQ(Resources::Load<Tuning>("../outside"), nullptr);
  EXPECT_EQ(Resources::Load<Tuning>("/etc/passwd"), nullptr);
  fs::remove(root.parent_path() / "outside.json");
}

}  // namespace
