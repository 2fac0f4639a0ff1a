/*
 * Saves level part descriptions, JSON written for authoring, into the text the game ships, and
 * checks that text, the record behind it and the errors for bad input. The fixture sets up the
 * engine, content folder, catalogues and templates with play mode off, then puts the play state
 * back. Small tests build a description with Section and Part and read the result through Saved.
 * Two sweeps instead walk the shipped content: one compares the saved text with the shipped files,
 * the other compares the record in memory with its own text parsed back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "app/GameSettings.h"
#include "config/CatalogueSetup.h"
#include "config/LevelPartConfig.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "level/generation/GenerationSettings.h"
#include "level/generation/authoring/LevelPartAuthoring.h"
#include "level/sections/LevelSection.h"
#include "level/sections/LevelSectionData.h"
#include "shell/GameScenes.h"
#include "shell/boot/PartAuthoring.h"

namespace {

using namespace Quenzo;
using Json = nlohmann::ordered_json;

struct PartAuthoring : ::testing::Test {
  engine::testing::Harness harness{true};
  // Read while the fixture is constructed, before SetUp switches play mode off, so TearDown
  // restores the value from before the test.
  bool wasPlaying = engine::Application::isPlaying();
  void SetUp() override {
    engine::Application::Configure(GameSettings());
    engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
    engine::Application::SetPlaying(false);
    // A failure here is fatal: gtest skips the test body but still runs TearDown, so the play
    // state is restored all the same.
    ASSERT_TRUE(InitCatalogues());
    RegisterGameTemplates();
  }
  void TearDown() override { engine::Application::SetPlaying(wasPlaying); }

  // Bricks fill the grid row by row along x, so Section(4, 5, 3) puts them at (0, 0), (1, 0) and
  // (2, 0), and a fifth brick would start row z = 1. Nothing caps the count at width times depth,
  // so the caller must keep it within the grid. One brick is enough to make the section a battle;
  // zero makes it a plain one.
  static Json Section(int width, int depth, int bricks, engine::Vector3Int at = {}) {
    LevelSectionData record;
    record.GridSize = {width, depth};
    record.Position = at;
    record.IsBattle = bricks > 0;
    for (int i = 0; i < bricks; ++i) {
      BrickData brick;
      brick.ID = "brick-standard";
      brick.Health = 10;
      brick.HealthMultiplier = 1;
      brick.PositionX = i % width;
      brick.PositionZ = i / width;
      record.BrickData.push_back(brick);
    }
    return record.ToJsonValue();
  }
  // A new part description (its asset is not shipped).
  static Json Part(std::vector<Json> sections, const char* type = "Battle", const char* name = "Test") {
    Json d = {
        {"Asset", "levelparts/LevelPart-Authoring-Test"}, {"Kind", "LevelPart"}, {"CustomName", name}, {"Type", type}};
    d["Sections"] = Json::array();
    for (auto& s : sections) d["Sections"].push_back(std::move(s));
    // The extra braces matter: they make an array holding one connector object. The
    // bad-description test relies on this when it edits Connectors[0].
    d["Connectors"] = Json::array({{{"Connector", "Exit"}, {"LocalPosition", {{"x", 0}, {"y", 0}, {"z", 6}}}}});
    return d;
  }
  // Takes the text half of the returned pair; the first half is the asset name.
  static Json Saved(const Json& d) { return Json::parse(SavePartDescription(d).second); }
};

TEST_F(PartAuthoring, ANewPartGetsAUniqueIDItKeepsAndASecondSaveChangesNothing) {
  const Json d = Part({Section(4, 5, 3)});
  const auto [asset, first] = SavePartDescription(d);
  const Json saved = Json::parse(first);
  EXPECT_TRUE(std::regex_match(saved["UniqueID"].get<std::string>(), std::regex("u[0-9a-f]{32}")));
  EXPECT_EQ(saved["JSON"]["UniqueID"], saved["UniqueID"]);
  EXPECT_EQ(saved["Hash"].get<std::string>().size(), 64u);
  EXPECT_EQ(saved["Hash"], saved["JSON"]["Hash"]);
  EXPECT_EQ(saved["JSON"]["OriginalLevelPartHash"], saved["Hash"]);
  // Saved again into the same asset, as an author saves twice: the ID stays, nothing moves.
  auto config = std::make_shared<LevelPartConfig>(*LevelPartConfig::FromJson(nlohmann::json::parse(first)));
  // The same section is now built by hand on live objects, with a config read from the first save,
  // so part->Save() starts from a config that already carries an ID.
  auto* root = engine::GameObject::Create("Part");
  auto* part = root->AddComponent<LevelPart>();
  part->Config = config;
  part->Type = LevelPartType::Battle;
  auto* go = engine::GameObject::Create("Section", &root->transform());
  auto record = std::make_shared<LevelSectionData>(LevelSectionData::FromJsonValue(Section(4, 5, 3)));
  auto* section = go->AddComponent<LevelSection>();
  // Cleared before the section is created and initialised, so both calls find it not playing.
  section->_isPlaying = false;
  section->CreateEmptyFromData(record);
  section->Init(nullptr, record, GenerationSettings{}, nullptr);
  ASSERT_EQ(part->Save(), "");
  EXPECT_EQ(config->UniqueID, saved["UniqueID"].get<std::string>());
  // The baseline is the hash after this first Save, not the one in the description's text, because
  // the hand-built part is given neither the description's connector nor its custom name.
  const std::string hash = config->Hash;
  ASSERT_EQ(part->Save(), "");
  EXPECT_EQ(config->Hash, hash);
  EXPECT_EQ(config->BrickCount, 3);
}

TEST_F(PartAuthoring, APartWithTwoBattleSectionsRecordsTheLaterOnesAreaAndCounts) {
  // Areas are 4x5 = 20, 6x2 = 12 and 3x3 = 9, with 3, 0 and 2 bricks. The expected 9 and 2
  // therefore rule out a sum, the largest area and the first battle; the middle section has no
  // bricks and is not a battle. The z offsets 0, 5 and 7 lay the sections end to end.
  const Json saved = Saved(Part({Section(4, 5, 3), Section(6, 2, 0, {0, 0, 5}), Section(3, 3, 2, {0, 0, 7})}));
  EXPECT_TRUE(saved["IsBattle"].get<bool>());
  EXPECT_EQ(saved["BattleAreaSize"], 9);
  EXPECT_EQ(saved["BrickCount"], 2);
  EXPECT_EQ(saved["EnemyCount"], 0);
  const Json none = Saved(Part({Section(4, 5, 0)}, "Path"));
  EXPECT_FALSE(none["IsBattle"].get<bool>());
  // The section still covers 20 cells, but without a battle none of them count.
  EXPECT_EQ(none["BattleAreaSize"], 0);
}

TEST_F(PartAuthoring, PartsAreNamedByTypeNameAndIDAndABossBattleWithoutABossIsNoName) {
  struct Case {
    LevelPartType type;
    std::string customName, expected;
  };
  LevelPartData empty;
  // An empty custom name keeps its brackets, so the ID stays in the same position. Only the boss
  // battle gains an extra field, which reads NoName here.
  for (const Case& c : {Case{LevelPartType::Battle, "Grove", "LevelPartConfig(Battle)(Grove)(u1)"},
                        Case{LevelPartType::Path, "", "LevelPartConfig(Path)()(u1)"},
                        Case{LevelPartType::BossBattle, "Keep", "LevelPartConfig(BossBattle)(NoName)(Keep)(u1)"}}) {
    LevelPartConfig config;
    config.Type = c.type;
    config.UniqueID = "u1";
    EXPECT_EQ(LevelPart::ObjectName(config, c.customName, empty, nullptr), c.expected);
  }
}

TEST_F(PartAuthoring, APartSnapsDownToWholeCellsAndSideRoutesTakeTheExitMaterial) {
  auto* go = engine::GameObject::Create("Part");
  go->transform().SetPosition({3.7f, 0.2f, -1.5f});
  SnapWorldPositionToGrid(go->transform());
  const engine::Vector3 p = go->transform().position();
  // The negative coordinate tells flooring from truncation: -1.5 goes to -2, where truncation
  // would give -1. Likewise 3.7 goes to 3, where rounding would give 4.
  EXPECT_EQ(p, engine::Vector3(3, 0, -2));
  EXPECT_STREQ(LevelPartConnector::MaterialName(LevelPartConnector::ConnectorType::SideRoute),
               "LevelPartConnectorExitMat");
  EXPECT_STREQ(LevelPartConnector::MaterialName(LevelPartConnector::ConnectorType::Enter),
               "LevelPartConnectorEnterMat");
  auto* connector = engine::GameObject::Create("c")->AddComponent<LevelPartConnector>();
  connector->Connector = LevelPartConnector::ConnectorType::SideRoute;
  connector->ChangedConnectorType();
  connector->Init();
  EXPECT_EQ(connector->gameObject().name(), "Connector(SideRoute)");
  EXPECT_NE(connector->GetComponent<engine::MeshRenderer>(), nullptr);
}

// Every shipped part and formation is saved from its authoring description, as the tool
// saves it, into exactly the text that is shipped: placeholders, object lists, ids and hashes.
TEST_F(PartAuthoring, EveryShippedPartAndFormationSavesFromItsDescriptionByteForByte) {
  const std::filesystem::path content = QUENZO_CONTENT_DIR;
  std::vector<std::string> shipped;
  for (const char* folder : {"levelparts", "formations"})
    for (const auto& entry : std::filesystem::directory_iterator(content / folder)) {
      const std::string name = entry.path().stem().string();
      // Comparing rfind from position 0 is a prefix test: it leaves out the part catalogue, which
      // sits among the parts but is not one.
      if (entry.path().extension() == ".json" && name.rfind("AllLevelPartsConfig", 0) != 0)
        shipped.push_back(std::string(folder) + "/" + name);
    }
  // Without a minimum, an empty or wrong folder would let the loop below pass having compared
  // nothing.
  ASSERT_GT(shipped.size(), 60u);
  for (const std::string& asset : shipped) {
    SCOPED_TRACE(asset);
    const std::filesystem::path description = content / "authoring" / (asset + ".json");
    // A missing description ends the whole test, whereas a text mismatch below is recorded and the
    // loop goes on to the next asset.
    ASSERT_TRUE(std::filesystem::exists(description)) << "no authoring description";
    const auto [saved, text] = SavePartDescription(Json::parse(ReadAuthoringText(description)));
    EXPECT_EQ(saved, asset);
    EXPECT_EQ(text, ReadAuthoringText(content / (asset + ".json")));
  }
}

// Same values of the same JSON types, member order included: a whole number parsed from
// text is unsigned unless negative, so a signed one in its place is a difference here.
bool SameTypedJson(const Json& a, const Json& b, std::string& where) {
  // The types must be compared first because the library's own == treats numbers as equal across
  // types, so a signed 1, an unsigned 1 and 1.0 would all match.
  if (a.type() != b.type()) {
    where += " (" + std::string(a.type_name()) + " " + a.dump() + " against " + b.type_name() + " " + b.dump() + ")";
    return false;
  }
  if (a.is_object()) {
    if (a.size() != b.size()) return false;
    // Ordered JSON iterates in insertion order, so the same members in another order fail on the
    // key check. The size check above keeps j from running past the end of b.
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
      if (i.key() != j.key()) return false;
      // The path grows on the way down and is cut back only after a match, so on failure it still
      // points at the difference, for example /Sections/0/GridSize. A differing size or key leaves
      // the path of the enclosing value.
      const size_t at = where.size();
      where += "/" + i.key();
      if (!SameTypedJson(i.value(), j.value(), where)) return false;
      where.resize(at);
    }
    return true;
  }
  if (a.is_array()) {
    if (a.size() != b.size()) return false;
    for (size_t k = 0; k < a.size(); ++k) {
      const size_t at = where.size();
      where += "/" + std::to_string(k);
      if (!SameTypedJson(a[k], b[k], where)) return false;
      where.resize(at);
    }
    return true;
  }
  return a == b;
}

TEST_F(PartAuthoring, ASavedPartsRecordIsWhatItsTextReadsBackTo) {
  const std::filesystem::path content = QUENZO_CONTENT_DIR;
  int parts = 0;
  for (const auto& entry : std::filesystem::directory_iterator(content / "authoring" / "levelparts")) {
    SCOPED_TRACE(entry.path().filename().string());
    const BuiltPartDescription built = BuildPartDescription(Json::parse(ReadAuthoringText(entry.path())));
    ASSERT_NE(built.part, nullptr);
    ASSERT_EQ(built.part->Save(), "");
    const auto& config = *built.part->Config;
    ASSERT_NE(config.Data, nullptr);
    std::string where;
    // The record in memory can hold a signed number where parsed text gives an unsigned one; a
    // plain comparison would hide that. The message is built after the call, so it shows the path
    // the comparison left in where.
    EXPECT_TRUE(SameTypedJson(*config.Data, LevelPartRecord::parse(config.JSON), where)) << "at " << where;
    // Each part's objects are removed before the next is built. config refers into the part, so it
    // must not be used after this.
    engine::DestroyImmediate(built.root);
    ++parts;
  }
  EXPECT_GT(parts, 40);
}

TEST_F(PartAuthoring, ABadDescriptionSavesNothingAndSaysWhy) {
  Json bad = Part({Section(4, 5, 3)});
  // Each description has one value changed from a form the first test saves successfully, so the
  // throw comes from that value.
  bad["Connectors"][0]["Connector"] = "Sideways";
  EXPECT_THROW(SavePartDescription(bad), std::runtime_error);
  Json kind = Part({Section(4, 5, 3)});
  kind["Kind"] = "Scene";
  EXPECT_THROW(SavePartDescription(kind), std::runtime_error);
  LevelPart* part = engine::GameObject::Create("Part")->AddComponent<LevelPart>();
  // Save on a part reports failure by returning a message, with an empty string for success,
  // unlike SavePartDescription, which throws. This part was never given a Config.
  EXPECT_EQ(part->Save(), "the part has no asset to save into");
}

}  // namespace
