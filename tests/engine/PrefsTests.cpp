#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/FileUtil.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct PrefsTest : ::testing::Test {
  fs::path dir;
  fs::path file;
  LogCapture log;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("quenzo-prefs-" + std::to_string(::getpid()) + "-" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.json";
  }
  void TearDown() override {
    PlayerPrefs::ResetInMemory();
    fs::remove_all(dir);
  }
};

TEST_F(PrefsTest, TypedValuesRoundTripThroughTheFile) {
  PlayerPrefs::Open(file);
  PlayerPrefs::SetInt("level", 7);
  PlayerPrefs::SetFloat("volume", 2.0f);
  PlayerPrefs::SetString("name", "Ada \"the\" Brave");
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::ResetInMemory();
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 2.0f);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada \"the\" Brave");
}

TEST_F(PrefsTest, WrongTypeOrMissingKeyGivesTheDefault) {
  PlayerPrefs::Open(file);
  PlayerPrefs::SetString("s", "x");
  PlayerPrefs::SetFloat("f", 1.5f);
  EXPECT_EQ(PlayerPrefs::GetInt("s", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetInt("f", 9), 9);
  EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
  EXPECT_EQ(PlayerPrefs::GetInt("none", -1), -1);
  EXPECT_TRUE(PlayerPrefs::HasKey("s"));
  PlayerPrefs::DeleteKey("s");
  EXPECT_FALSE(PlayerPrefs::HasKey("s"));
  PlayerPrefs::DeleteAll();
  EXPECT_FALSE(PlayerPrefs::HasKey("f"));
}

TEST_F(PrefsTest, CrashBetweenWriteAndRenameKeepsThePreviousFile) {
  PlayerPrefs::Open(file);
  PlayerPrefs::SetInt("coins", 100);
  ASSERT_TRUE(PlayerPrefs::Save());

  PlayerPrefs::SetInt("coins", 999);
  PlayerPrefs::SetBeforeRenameHook([] { return false; });  // the process dies here
  EXPECT_FALSE(PlayerPrefs::Save());
  // What the crashed write left behind is a whole temporary, never the real file.
  EXPECT_TRUE(fs::exists(fs::path(file.string() + ".tmp")));

  PlayerPrefs::ResetInMemory();
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 100);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  {
    std::ofstream out(file);
    out << "{\"coins\": 12, ";  // torn write
  }
  PlayerPrefs::Open(file);
  EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
  EXPECT_TRUE(fs::exists(fs::path(file.string() + ".corrupt")));
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("moved it to"));
  // The next save does not overwrite the evidence.
  PlayerPrefs::SetInt("coins", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  auto aside = ReadTextFile(fs::path(file.string() + ".corrupt"));
  ASSERT_TRUE(aside);
  EXPECT_EQ(*aside, "{\"coins\": 12, ");
}

TEST_F(PrefsTest, MissingFileIsAFirstRunNotAnError) {
  PlayerPrefs::Open(file);
  EXPECT_FALSE(PlayerPrefs::HasKey("anything"));
  EXPECT_EQ(log.Lines().size(), 0u);
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(fs::exists(file));
}

}  // namespace
