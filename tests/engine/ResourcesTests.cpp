/*
 * Runs the asset loader against real files and checks name lookup, caching, error reports,
 * reference cycles and the test of a content folder. Each test gets a folder of its own under the
 * system's temporary directory, Resources is pointed at it, and the earlier content root is put
 * back afterwards. The small types declared here give Load the different ways of turning JSON into
 * an object. A failed load should show up twice, as a null pointer and as a line in the log
 * capture, so the failure tests look at both.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

struct Tuning {
  int speed = 0;
  std::string label;
};
// The two fields treat absence differently: at() throws when "speed" is missing, while value()
// falls back to an empty label. WrongShape.json depends on that throw.
void from_json(const nlohmann::json& j, Tuning& t) {
  j.at("speed").get_to(t.speed);
  t.label = j.value("label", "");
}

// Converted by a static FromJson instead of a free from_json. The doubling proves that this
// function ran: 21 in the file must come out as 42.
struct Custom {
  int twice = 0;
  static Custom FromJson(const nlohmann::json& j) { return Custom{j.at("v").get<int>() * 2}; }
};

// An asset that may name another of its kind, read while it is being read.
struct Linked {
  std::shared_ptr<Linked> next;
  // Load is entered again here while the outer Load of the same type is still running, so files
  // that name each other become nested loads. This version returns a shared pointer, where Custom
  // returns a plain value.
  static std::shared_ptr<Linked> FromJson(const nlohmann::json& j) {
    auto out = std::make_shared<Linked>();
    if (j.contains("ref")) out->next = Resources::Load<Linked>(j.at("ref").get<std::string>());
    return out;
  }
};

struct ResourcesTest : ::testing::Test {
  fs::path root;
  fs::path saved;
  LogCapture log;
  void SetUp() override {
    saved = Resources::ContentRoot();
    // The process id keeps test processes that run side by side out of each other's folder, and
    // remove_all clears what an earlier run with the same id may have left.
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
  // The temporary stream dies at the end of the statement, so the text is on disk before the test
  // goes on. The parent folder must exist already, since ofstream does not create one.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(root / rel) << text; }
};

TEST_F(ResourcesTest, LoadsByNameOnceAndCaches) {
  auto a = Resources::Load<Tuning>("Good");
  ASSERT_TRUE(a);
  EXPECT_EQ(a->speed, 3);
  EXPECT_EQ(a->label, "fast");
  // Compares pointers, so it asks for the same object and not merely for equal fields.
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
  // WrongShape is valid JSON that fails only in from_json, hence a message other than Broken's.
  // Absent has no file, so no path is expected in its message.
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
  // The file exists and would load well, so a null result shows that the name was refused and not
  // that nothing was found. It lies beside the test's folder, where TearDown does not reach, and
  // so is removed by hand.
  std::ofstream(root.parent_path() / "outside.json") << R"({"speed": 1})";
  EXPECT_EQ(Resources::Load<Tuning>("../outside"), nullptr);
  EXPECT_EQ(Resources::Load<Tuning>("/etc/passwd"), nullptr);
  fs::remove(root.parent_path() / "outside.json");
}

TEST_F(ResourcesTest, OneFileIsOneObjectWhicheverNameReachesIt) {
  auto byPath = Resources::Load<Tuning>("nested/Deep");
  ASSERT_TRUE(byPath);
  EXPECT_EQ(Resources::Load<Tuning>("Deep"), byPath);
}

TEST_F(ResourcesTest, AssetsThatReferenceEachOtherAreReportedAndNoneIsLoaded) {
  Write("Ping.json", R"({"ref": "Pong"})");
  // The third member of the ring lies in a subfolder and is named by its path, and the report must
  // show the names just as the references give them.
  Write("Pong.json", R"({"ref": "nested/Ping2"})");
  Write("nested/Ping2.json", R"({"ref": "Ping"})");
  Write("Self.json", R"({"ref": "Self"})");
  Write("Chain.json", R"({"ref": "Leaf"})");
  Write("Leaf.json", R"({})");
  EXPECT_EQ(Resources::Load<Linked>("Ping"), nullptr);  // used to recurse until the stack ran out
  EXPECT_TRUE(log.Contains("'Ping' -> 'Pong' -> 'nested/Ping2' -> 'Ping'")) << log.Dump();
  log.Clear();
  EXPECT_EQ(Resources::Load<Linked>("Self"), nullptr);
  // Self is entered twice, the second time from inside the first, yet only one Error line may come
  // of it.
  EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
  EXPECT_TRUE(log.Contains("reference each other")) << log.Dump();
  // A plain chain is no cycle, and the leaf it loaded is the cached leaf.
  log.Clear();
  auto chain = Resources::Load<Linked>("Chain");
  ASSERT_TRUE(chain);
  EXPECT_EQ(chain->next, Resources::Load<Linked>("Leaf"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(ResourcesTest, NumbersOutOfRangeAndDeepNestingAreReportedNotThrown) {
  Write("Huge.json", R"({"speed": 1e382})");
  // 1e382 is past the largest double, about 1.8e308. The brackets of the second file are all
  // closed again, so its text is well formed and only the depth can be the reason to refuse it.
  Write("Layered.json", "{\"speed\": 1, \"x\": " + std::string(100000, '[') + std::string(100000, ']') + "}");
  for (const char* name : {"Huge", "Layered"}) {
    log.Clear();
    std::optional<nlohmann::json> json;
    EXPECT_NO_THROW(json = Resources::LoadJson(name)) << name;
    EXPECT_FALSE(json) << name;
    EXPECT_TRUE(log.Contains("Malformed JSON")) << log.Dump();
    EXPECT_EQ(Resources::Load<Tuning>(name), nullptr) << name;
  }
}

TEST_F(ResourcesTest, ContentFolderMustHoldTheRootConfiguration) {
  fs::create_directories(root / "empty");
  Write("nested/Root.json", R"({"a": 1})");
  Write("nested/List.json", R"([])");
  struct Case {
    fs::path dir;
    const char* rootAsset;
    const char* fault;  // empty: accepted
  };
  // The last two cases use the same folder with different root assets, so there the asset alone
  // decides. An accepted folder gives an empty optional; its message is read with *error only if
  // the expectation has failed, when there is one.
  for (const Case& c :
       {Case{root / "absent", "Good", "does not exist"}, Case{root / "Good.json", "Good", "not a folder"},
        Case{root / "empty", "Good", "no readable root configuration"}, Case{root, "Broken", "not valid JSON"},
        Case{root / "nested", "List", "does not hold an object"}, Case{root / "nested", "Root", ""}}) {
    auto error = Resources::CheckContentRoot(c.dir, c.rootAsset);
    if (*c.fault == 0) {
      EXPECT_FALSE(error) << *error;
    } else {
      ASSERT_TRUE(error) << c.dir;
      EXPECT_NE(error->find(c.fault), std::string::npos) << *error;
    }
  }
}

}  // namespace
