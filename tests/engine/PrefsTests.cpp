/*
 * Tests the preferences store and the file helpers beneath it against real files in a temporary
 * folder. The store is shared by the whole process, so a test opens a file, sets values, saves,
 * and often resets the memory and opens the file again to prove that the values came from disk.
 * Much of the rest damages the file, its path or the save itself, and checks that old data
 * survives and that the log says what happened. The last tests cover the folder lock and the
 * choice of data folder.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/FileUtil.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "support/TempPath.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct PrefsTest : ::testing::Test {
  fs::path dir;
  fs::path file;
  LogCapture log;
  // The folder is removed before it is created, so leftovers of an interrupted run cannot pass for
  // files of this test.
  void SetUp() override {
    dir = quenzo_test::ThisTestsTempPath("quenzo-prefs");
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "prefs.json";
  }
  // The in-memory store outlives the fixture; without the reset its values and open path would
  // reach the next test.
  void TearDown() override {
    PlayerPrefs::ResetInMemory();
    fs::remove_all(dir);
  }
  void WriteFile(const fs::path& p, const std::string& text) const { std::ofstream(p, std::ios::binary) << text; }
  // Lists what atomic writes have left beside the real file; an empty result means each one was
  // renamed or cleaned up.
  std::vector<fs::path> Temporaries() const {
    std::vector<fs::path> out;
    for (auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".tmp") out.push_back(e.path());
    return out;
  }
};

TEST_F(PrefsTest, TypedValuesRoundTripThroughTheFile) {
  PlayerPrefs::Open(file);
  PlayerPrefs::SetInt("level", 7);
  // A whole-numbered float is the delicate case: written as a plain 2 it must still read back
  // through GetFloat.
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
  // A stored 1.5 is not cut down to 1: a value that is not an integer gives the caller's default.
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
  // The hook runs once the temporary is written and before it replaces the real file; returning
  // false makes Save stop there and report failure.
  PlayerPrefs::SetBeforeRenameHook([] { return false; });  // the process dies here
  EXPECT_FALSE(PlayerPrefs::Save());
  // What the crashed write left behind is a whole temporary, never the real file.
  auto temporaries = Temporaries();
  ASSERT_EQ(temporaries.size(), 1u);
  EXPECT_NE(ReadTextFile(temporaries[0])->find("999"), std::string::npos);

  PlayerPrefs::ResetInMemory();
  PlayerPrefs::Open(file);
  // Opening reads only the real file, so the unfinished save's 999 is dropped and not picked up
  // from the temporary.
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 100);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
  EXPECT_TRUE(Temporaries().empty()) << "the next start clears what the crash left";
}

TEST_F(PrefsTest, CorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  {
    std::ofstream out(file);
    out << "{\"coins\": 12, ";  // torn write
  }
  PlayerPrefs::Open(file);
  // The text holds a complete coins entry before it breaks off, yet nothing of a damaged file is
  // kept.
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
  // Nothing was set, but with no file on disk the save still creates one.
  EXPECT_TRUE(PlayerPrefs::Save());
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(PrefsTest, NestingPastTheLimitIsTreatedAsCorrupt) {
  struct Case {
    int depth;
    bool accepted;
  };
  // With the store's own object counted, the first case sits exactly on the limit and the second
  // is one level past it.
  for (Case c : {Case{cMaxJsonDepth - 1, true}, Case{cMaxJsonDepth, false}, Case{100000, false}}) {
    PlayerPrefs::ResetInMemory();
    // Emptying the folder keeps one case's .corrupt file from being taken for the next one's.
    fs::remove_all(dir);
    fs::create_directories(dir);
    log.Clear();
    // The store's own object is one level; the value adds `depth` more.
    WriteFile(file, "{\"deep\": " + std::string(c.depth, '[') + std::string(c.depth, ']') + ", \"coins\": 3}");
    PlayerPrefs::Open(file);
    EXPECT_EQ(PlayerPrefs::HasKey("coins"), c.accepted) << c.depth;
    EXPECT_EQ(fs::exists(fs::path(file.string() + ".corrupt")), !c.accepted) << c.depth;
    PlayerPrefs::SetInt("coins", 4);
    EXPECT_TRUE(PlayerPrefs::Save()) << c.depth;  // used to overflow the stack in the writer
    if (!c.accepted) {
      // A short file shows that the refused nesting was not carried into the new store; only coins
      // is written.
      EXPECT_LT(fs::file_size(file), 100u) << c.depth;
    }
  }
}

TEST_F(PrefsTest, EachCorruptFileKeepsItsOwnBackup) {
  // The middle text is valid JSON but not an object, and a store must be one, so it counts as
  // corrupt too.
  const std::vector<std::string> torn = {"{\"a\": ", "[1, 2]", "{\"b\": "};
  for (const std::string& text : torn) {
    WriteFile(file, text);
    PlayerPrefs::Open(file);
  }
  EXPECT_EQ(*ReadTextFile(file.string() + ".corrupt"), torn[0]);
  EXPECT_EQ(*ReadTextFile(file.string() + ".corrupt.1"), torn[1]);
  // Each open moves the bad file away under the first free name, so a later failure never replaces
  // an earlier backup.
  EXPECT_EQ(*ReadTextFile(file.string() + ".corrupt.2"), torn[2]);
  EXPECT_EQ(log.Count(LogLevel::Error), 3) << log.Dump();
}

TEST_F(PrefsTest, CorruptFileThatCannotBeMovedStaysUntouchedAndIsNeverOverwritten) {
  // A name so long that no backup name fits beside it: the move aside must fail.
  fs::path longFile = dir / (std::string(250, 'p') + ".json");
  WriteFile(longFile, "{\"coins\": 12, ");
  PlayerPrefs::Open(longFile);
  // The store still opens, but read-only: values can be set in memory, while Save refuses so that
  // the only copy of the damaged data stays on disk.
  EXPECT_TRUE(PlayerPrefs::IsReadOnly());
  EXPECT_TRUE(log.Contains("could not be moved aside")) << log.Dump();
  EXPECT_FALSE(log.Contains("moved it to")) << log.Dump();
  PlayerPrefs::SetInt("coins", 1);
  EXPECT_FALSE(PlayerPrefs::Save());
  EXPECT_EQ(*ReadTextFile(longFile), "{\"coins\": 12, ");
}

TEST_F(PrefsTest, SomethingOtherThanAFileIsRefusedWithoutBlocking) {
  // Opening a named pipe for reading normally waits until somebody opens it for writing, so the
  // kind of file has to be dealt with without such a wait.
  ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  EXPECT_FALSE(PlayerPrefs::Open(file));  // used to wait for a writer for ever
  EXPECT_TRUE(log.Contains("is not a regular file")) << log.Dump();
  EXPECT_FALSE(PlayerPrefs::Save());
  fs::remove(file);
  fs::create_directory(file);
  log.Clear();
  EXPECT_FALSE(PlayerPrefs::Open(file));
  EXPECT_TRUE(log.Contains("is not a regular file")) << log.Dump();
}

TEST_F(PrefsTest, SymlinkedFileIsWrittenThroughToItsTarget) {
  fs::path target = dir / "real-prefs.json";
  WriteFile(target, "{\"coins\": 1}");
  fs::create_symlink(target, file);
  PlayerPrefs::Open(file);
  EXPECT_EQ(PlayerPrefs::GetInt("coins"), 1);
  PlayerPrefs::SetInt("coins", 2);
  ASSERT_TRUE(PlayerPrefs::Save());
  // Renaming a temporary onto the link itself would swap the link for a plain file and leave the
  // target stale, so the write has to land on the target.
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_NE(ReadTextFile(target)->find("2"), std::string::npos);
}

TEST_F(PrefsTest, FileTextIsTheLibrarysOwnDumpByteForByte) {
  // The store writes its text itself for speed; old and new builds must write the same bytes.
  const std::vector<std::pair<std::string, std::string>> texts = {
      {"empty", ""},
      {"json", R"({"a":[1,2.5,"x\\y"],"b":null})"},
      {"controls", std::string("tab\tnl\ncr\rbs\bff\f\x01\x1f\x7f end") + std::string(1, '\0')},
      {"unicode", "\xc3\xa9t\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xae"},
      {"quote \"key\"", "\\"},
  };
  PlayerPrefs::Open(file);
  nlohmann::json expected = nlohmann::json::object();
  for (const auto& [key, text] : texts) {
    PlayerPrefs::SetString(key, text);
    expected[key] = text;
  }
  PlayerPrefs::SetInt("level", -7);
  expected["level"] = -7;
  PlayerPrefs::SetFloat("volume", 0.1f);
  // Widening the float gives about 0.10000000149, and those are the digits the store writes; a
  // double 0.1 here would not match.
  expected["volume"] = static_cast<double>(0.1f);
  ASSERT_TRUE(PlayerPrefs::Save());
  std::ifstream in(file, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The library's object sorts its keys, so the store must write them sorted as well, with an
  // indent of one space and non-ASCII text left unescaped.
  EXPECT_EQ(written, expected.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
}

TEST_F(PrefsTest, UnchangedStoreIsNotRewritten) {
  WriteFile(file, "{\"coins\": 5}");
  // A save puts a new file in place by renaming, which changes the inode number, so an equal
  // number means that nothing was written.
  auto inode = [&] {
    struct stat st {};
    ::stat(file.c_str(), &st);
    return st.st_ino;
  };
  const auto before = inode();
  PlayerPrefs::Open(file);
  PlayerPrefs::SetInt("coins", 5);  // the same value again
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_EQ(inode(), before);
  PlayerPrefs::SetInt("coins", 6);
  ASSERT_TRUE(PlayerPrefs::Save());
  EXPECT_NE(inode(), before);
}

TEST_F(PrefsTest, FailedWriteLeavesNoTemporary) {
  fs::path blocked = dir / "blocked";
  fs::create_directories(blocked / "inside");  // a non-empty folder cannot be renamed over
  // The temporary is written but the rename onto the folder fails, so the function has to remove
  // it before it returns false.
  EXPECT_FALSE(WriteFileAtomic(blocked, "{}"));
  EXPECT_TRUE(Temporaries().empty());
}

TEST_F(PrefsTest, KnownKeyOfTheWrongTypeOrRangeLogsAndGivesTheDefault) {
  WriteFile(file, R"({"level": "seven", "vibration": true, "coins": 99999999999, "debt": -99999999999,
                      "volume": 1e39, "speed": 2, "name": 12})");
  PlayerPrefs::Open(file);
  struct Case {
    const char* key;
    int defaultValue;
  };
  // The two large numbers do not fit an int and are not clamped or wrapped. The boolean is not
  // taken as 1 either: its default is also 1, so the log line is what shows the refusal.
  for (Case c : {Case{"level", 1}, Case{"vibration", 1}, Case{"coins", 7}, Case{"debt", 7}}) {
    log.Clear();
    EXPECT_EQ(PlayerPrefs::GetInt(c.key, c.defaultValue), c.defaultValue) << c.key;
    EXPECT_TRUE(log.Contains(std::string("'") + c.key + "'")) << log.Dump();
  }
  log.Clear();
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume", 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("speed", 0.5f), 2.0f);  // a whole number is a number
  EXPECT_EQ(PlayerPrefs::GetString("name", "x"), "x");
  // The two warnings come from volume, where 1e39 is beyond the largest float, and from name,
  // which holds a number; speed adds none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2) << log.Dump();
  log.Clear();
  EXPECT_EQ(PlayerPrefs::GetInt("absent", 3), 3);
  EXPECT_TRUE(log.Lines().empty()) << "a missing key is no fault";
}

TEST_F(PrefsTest, TextThatIsNotUtf8IsRefusedAndTheSaveStillWorks) {
  PlayerPrefs::Open(file);
  PlayerPrefs::SetString("name", "Ada");
  // The bytes FF and FE never occur in UTF-8; the whole call is refused, so the earlier value
  // stays.
  PlayerPrefs::SetString("name", "bad \xff\xfe");
  // Keys are held to the same rule: C3 announces a second byte, and the bracket is not one.
  PlayerPrefs::SetInt("\xc3(", 1);
  EXPECT_EQ(PlayerPrefs::GetString("name"), "Ada");
  EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Dump();
  EXPECT_TRUE(PlayerPrefs::Save());  // used to throw out of the writer
}

TEST_F(PrefsTest, SecondLockOnADataFolderIsRefusedUntilTheFirstEnds) {
  std::string error;
  auto first = FolderLock::Acquire(dir, error);
  ASSERT_TRUE(first) << error;
  // The second attempt comes from the same process, so the lock must also keep out its own process
  // while the first is held.
  EXPECT_FALSE(FolderLock::Acquire(dir, error));
  EXPECT_NE(error.find("another instance"), std::string::npos) << error;
  first.reset();
  EXPECT_TRUE(FolderLock::Acquire(dir, error)) << error;
}

TEST_F(PrefsTest, DataFolderFollowsTheXdgRule) {
  struct Case {
    const char* xdg;
    const char* home;
    std::optional<std::string> expected;
  };
  const std::string savedXdg = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
  const std::string savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  // A relative or empty XDG_DATA_HOME is ignored in favour of .local/share under HOME. HOME must
  // be absolute too, and with neither usable there is no folder, only an error.
  for (const Case& c :
       {Case{"/x/data", "/h", "/x/data/game"}, Case{"rel/data", "/h", "/h/.local/share/game"},
        Case{"", "/h", "/h/.local/share/game"}, Case{"", "", std::nullopt}, Case{"rel", "also-rel", std::nullopt}}) {
    ::setenv("XDG_DATA_HOME", c.xdg, 1);
    ::setenv("HOME", c.home, 1);
    std::string error;
    auto got = DefaultDataDirectory("game", error);
    EXPECT_EQ(got.has_value(), c.expected.has_value()) << c.xdg << " " << c.home;
    if (got && c.expected) {
      EXPECT_EQ(got->string(), *c.expected);
    }
    if (!got) {
      EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
    }
  }
  ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
  ::setenv("HOME", savedHome.c_str(), 1);
}

TEST_F(PrefsTest, DataFolderMustBeAWritableFolder) {
  // The function returns an error text or nothing, so false means the folder is usable, even
  // though neither of its two levels existed before.
  EXPECT_FALSE(CheckWritableDirectory(dir / "new" / "folder"));
  WriteFile(dir / "plain", "x");
  auto error = CheckWritableDirectory(dir / "plain");
  ASSERT_TRUE(error);
}

}  // namespace
