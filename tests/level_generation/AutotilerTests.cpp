/*
 * Tests the autotiler, which looks at each vertex of a group of typed cells and places the segment
 * whose corner table fits the cells around it, turned about the vertical axis. Most tests use the
 * fixture in a fixed order: Segment adds tables to the configuration, Cell adds cells under the
 * root, Generate registers the templates and runs the tiler, and Placed collects the result. The
 * remaining tests cover the shipped configuration, its JSON round trip and the draw that decides
 * on props.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigFinder.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Harness.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "level/generation/autotile/AutotileConfig.h"
#include "level/generation/autotile/Autotiler.h"

namespace LevelGenerationTest {
namespace {

using namespace Quenzo::QuenzoAutotile;
using Corner = SegmentTemplateData::Corner;

// Lower corners about a vertex: the cells below it.
const engine::Vector3Int cLowA{1, -1, 1}, cLowB{1, -1, -1}, cLowC{-1, -1, -1}, cLowD{-1, -1, 1};
// The matching cell above a vertex. Offsets count in half cells: from the vertex (-0.5, -0.5,
// -0.5) this one leads to the cell centred on the origin.
const engine::Vector3Int cHighA{1, 1, 1};

struct Tiling : ::testing::Test {
  engine::Harness harness;
  std::shared_ptr<AutotileConfig> config = std::make_shared<AutotileConfig>();
  engine::GameObject* root = nullptr;
  // Null until the first Cell call builds the root, so a test must add a cell before it calls
  // Generate.
  Autotiler* tiler = nullptr;
  static inline int unique = 0;
  // Read before SetUp changes the setting, so TearDown can put the old value back for the tests
  // that follow.
  bool wasPlaying = engine::Application::isPlaying();

  void SetUp() override {
    // While not playing, Generate finishes before it returns, so tests can read the result
    // straight away.
    engine::Application::SetPlaying(false);
    // The cell types 1 and 2 used in the tests are the positions of Ground and Water in this list.
    config->CellTypes = {"None", "Ground", "Water"};
  }
  void TearDown() override { engine::Application::SetPlaying(wasPlaying); }

  // Each test's templates get names of their own: templates are registered once per name.
  std::string Segment(const std::string& name, std::vector<Corner> corners) {
    SegmentTemplateData data;
    data.name = "TestSegment-" + std::to_string(++unique) + "-" + name;
    data.pointIndice = std::move(corners);
    // The table goes into one list and its name into the other. The order of the Segment calls is
    // kept, and it decides between two tables with the same corners.
    config->SegmentTemplates.push_back(data);
    config->Segments.push_back(data.name);
    return data.name;
  }
  void Cell(engine::Vector3 at, int type) {
    if (!root) Build();
    // Cells become children of the root in the order of the calls, which the test of overlapping
    // cells depends on.
    auto* go = engine::GameObject::Create("Cell", &root->transform());
    go->transform().SetPosition(at);
    go->AddComponent<AutotileCell>()->SetCellType(type);
  }
  void Build() {
    root = engine::GameObject::Create("Autotiler");
    tiler = root->AddComponent<Autotiler>();
  }
  void Generate() {
    // The templates must be registered before the tiler places segments by their names.
    RegisterSegmentTemplates(*config);
    tiler->Init(config);
    tiler->Generate();
  }
  // Placed segments: template name (without the test's prefix) to count.
  std::vector<AutotileSegment*> Placed() const {
    std::vector<AutotileSegment*> placed;
    for (engine::Transform* child : tiler->_generationContainer->transform().children())
      if (auto* s = child->gameObject().GetComponent<AutotileSegment>()) placed.push_back(s);
    return placed;
  }
};

TEST_F(Tiling, ASingleCellHasEightVerticesAndOnlyOneCornerTablesMatchThere) {
  const std::string two = Segment("two", {{cLowA, 1}, {cLowB, 1}});
  const std::string below = Segment("one-below", {{cLowA, 1}});
  const std::string above = Segment("one-above", {{cHighA, 1}});
  Cell({0, 0, 0}, 1);
  Generate();
  // One cell has eight corners, four on top and four below. Turns are only about the vertical
  // axis, so a table with a lower corner can never fit a vertex under the cell.
  EXPECT_EQ(tiler->GetPointPositions().size(), 8u);
  std::map<std::string, int> names;
  for (AutotileSegment* s : Placed()) ++names[s->_templateName];
  EXPECT_EQ(names[two], 0);
  EXPECT_EQ(names[below], 4);  // the four vertices on top of the cell
  EXPECT_EQ(names[above], 4);  // the four under it
  EXPECT_FALSE(tiler->IsGenerating());
}

TEST_F(Tiling, TheEarlierOfTwoMatchingTestersIsPlacedInTheSmallestTurn) {
  const std::string first = Segment("first", {{cLowA, 1}, {cLowB, 1}, {cLowC, 1}, {cLowD, 1}});
  Segment("second", {{cLowA, 1}, {cLowB, 1}, {cLowC, 1}, {cLowD, 1}});
  // Four cells round the vertex (0.5, 0.5, 0.5) on top: the full table matches in all turns.
  for (float x : {0.0f, 1.0f})
    for (float z : {0.0f, 1.0f}) Cell({x, 0, z}, 1);
  Generate();
  // Of the nine vertices on top only the middle one has all four cells below it, so just one full
  // piece is expected.
  int full = 0;
  for (AutotileSegment* s : Placed()) {
    EXPECT_EQ(s->_templateName.find("second"), std::string::npos);
    if (s->_templateName == first) {
      ++full;
      // With a cell on every side each turn fits, and no turn at all is the smallest.
      EXPECT_NEAR(s->transform().eulerAngles().y, 0, 1e-3f);
    }
  }
  EXPECT_EQ(full, 1);
}

TEST_F(Tiling, AnOuterCornerTakesTheFirstTurnThatFitsIt) {
  Segment("corner", {{cLowA, 1}});
  Cell({0, 0, 0}, 1);
  Generate();
  // Each top vertex sees the cell at a different side; the turns are those that bring the
  // table's corner there.
  std::map<std::pair<int, int>, float> turns;
  for (AutotileSegment* s : Placed()) {
    const engine::Vector3 p = s->transform().position();
    float y = s->transform().eulerAngles().y;
    // Brings negative angles into the range from 0 to 360. The margin leaves a zero that came out
    // slightly negative as it is, instead of turning it into nearly 360.
    if (y < -0.5f) y += 360;
    // The vertices lie at plus and minus 0.5, so the signs of x and z name each of the four.
    turns[{p.x > 0 ? 1 : -1, p.z > 0 ? 1 : -1}] = y;
  }
  ASSERT_EQ(turns.size(), 4u);
  // The corner at (+1, -1, +1) from the vertex (-0.5, 0.5, -0.5) needs no turn.
  EXPECT_NEAR((turns[{-1, -1}]), 0, 0.5f);
  for (const auto& [where, turn] : turns) {
    const float t = turn;
    EXPECT_TRUE(std::abs(t) < 0.5f || std::abs(t - 90) < 0.5f || std::abs(t - 180) < 0.5f || std::abs(t - 270) < 0.5f)
        << t;
  }
  EXPECT_EQ(static_cast<int>(turns.size()), 4);
}

TEST_F(Tiling, OfTwoOverlappingCellsTheEarlierInTheHierarchyDecides) {
  const std::string ground = Segment("ground", {{cLowA, 1}});
  const std::string water = Segment("water", {{cLowA, 2}});
  Cell({0, 0, 0}, 1);
  Cell({0, 0, 0}, 2);
  Generate();
  const auto placed = Placed();
  // Four segments are what one cell alone would get: the second cell adds none of its own and
  // changes none.
  ASSERT_EQ(placed.size(), 4u);
  for (AutotileSegment* s : placed) EXPECT_EQ(s->_templateName, ground);
}

TEST_F(Tiling, CellsOnWholeNumbersKeepEveryVertexAndHalfGridLayoutsGiveTheSameSegments) {
  engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
  auto shipped = engine::Resources::Load<AutotileConfig>("autotile/AutotileConfig");
  ASSERT_NE(shipped, nullptr);
  RegisterSegmentTemplates(*shipped);
  // Each run has a tiler and cells of its own, so the two layouts do not mix. The shift moves the
  // cells on all three axes.
  auto run = [&](float shift) {
    auto* go = engine::GameObject::Create("Autotiler");
    auto* t = go->AddComponent<Autotiler>();
    for (float x : {0.0f, 1.0f})
      for (float z : {0.0f, 1.0f}) {
        auto* cell = engine::GameObject::Create("Cell", &go->transform());
        cell->transform().SetPosition({x + shift, shift, z + shift});
        cell->AddComponent<AutotileCell>()->SetCellType(1);
      }
    t->Init(shipped);
    t->Generate();
    // A multiset compares the runs without regard to the order of placing, yet still notices a
    // segment placed twice.
    std::multiset<std::string> out;
    for (engine::Transform* child : t->_generationContainer->transform().children()) {
      const auto* s = child->gameObject().GetComponent<AutotileSegment>();
      // Taking the shift away makes both runs comparable. What is left lies on halves, -0.5, 0.5
      // and 1.5, so doubling gives the whole numbers -1, 1 and 3 and rounding only removes float
      // noise.
      const engine::Vector3 p = child->position() - engine::Vector3(shift, shift, shift);
      float y = child->eulerAngles().y;
      if (y < -0.5f) y += 360;
      out.insert(s->_templateName + " " + std::to_string(static_cast<int>(std::lround(p.x * 2))) + "," +
                 std::to_string(static_cast<int>(std::lround(p.z * 2))) + " " +
                 std::to_string(static_cast<int>(std::lround(y))));
    }
    return out;
  };
  const auto whole = run(0);
  // The top of a 2 x 2 block: four outer corners, four edges and one full piece.
  EXPECT_EQ(whole.size(), 9u);
  EXPECT_EQ(run(0.5f), whole);
}

TEST_F(Tiling, ARefreshOfOneCellReplacesOnlyTheSegmentsOnItsVertices) {
  const std::string corner = Segment("corner", {{cLowA, 1}});
  const std::string edge = Segment("edge", {{cLowA, 1}, {cLowB, 1}});
  Cell({0, 0, 0}, 1);
  Generate();
  ASSERT_EQ(Placed().size(), 4u);
  Cell({1, 0, 0}, 1);
  // The cell just added is the root's last child, so nothing may be added to the root between that
  // call and this line.
  auto* added =
      root->transform().GetChild(root->transform().childCount() - 1)->gameObject().GetComponent<AutotileCell>();
  tiler->GenerateSingleCell(*added);
  std::map<std::string, int> names;
  for (AutotileSegment* s : Placed()) ++names[s->_templateName];
  // At the shared vertices the corner table's single cell is present too, and that table was added
  // first, but the edge is still expected. The order of adding therefore does not settle a choice
  // between tables with different corners.
  EXPECT_EQ(names[edge], 2);    // the shared top vertices
  EXPECT_EQ(names[corner], 4);  // two kept, two new at the far side
  // The new cell's four are the two edges it shares with the first cell and its own two corners.
  EXPECT_EQ(tiler->GetSegmentsForCell(*added).size(), 4u);
}

TEST_F(Tiling, WhileTheGamePlaysGenerationIsARoutineThatCallsBackAtItsEnd) {
  Segment("corner", {{cLowA, 1}});
  Cell({0, 0, 0}, 1);
  engine::Application::SetPlaying(true);
  RegisterSegmentTemplates(*config);
  tiler->Init(config);
  // The callback holds a reference to this local, so the routine has to finish within this test;
  // the twenty steps give it time to.
  bool done = false;
  tiler->Generate([&] { done = true; });
  harness.Step(20);
  EXPECT_TRUE(done);
  EXPECT_FALSE(tiler->IsGenerating());
  EXPECT_EQ(Placed().size(), 4u);
}

// Numbers are floats: the file's 0.3 and the written float are the same float.
bool SameJson(const nlohmann::json& a, const nlohmann::json& b) {
  // It is enough for one side to be a float, so 1 and 1.0 count as equal, but a number never
  // equals something that is not one.
  if (a.is_number_float() || b.is_number_float())
    return a.is_number() && b.is_number() && static_cast<float>(a.get<double>()) == static_cast<float>(b.get<double>());
  if (a.is_object()) {
    // With equal sizes, finding each key of one object in the other proves that both have the same
    // keys.
    if (!b.is_object() || a.size() != b.size()) return false;
    for (auto it = a.begin(); it != a.end(); ++it)
      if (!b.contains(it.key()) || !SameJson(it.value(), b.at(it.key()))) return false;
    return true;
  }
  if (a.is_array()) {
    if (!b.is_array() || a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!SameJson(a[i], b[i])) return false;
    return true;
  }
  return a == b;
}

TEST(ShippedAutotileConfig, ReadsAndWritesBackUnchangedInTheFilesOrder) {
  std::ifstream in(std::string(QUENZO_CONTENT_DIR) + "/autotile/AutotileConfig.json");
  ASSERT_TRUE(in);
  // The ordered parse keeps the keys as the file has them. The configuration is read from a plain
  // json, which sorts its keys, so the order checked below has to come from ToJson and not from
  // the input. Only the top-level keys are checked for order.
  const auto file = nlohmann::ordered_json::parse(in);
  const auto written = AutotileConfig::FromJson(nlohmann::json::parse(file.dump()))->ToJson();
  EXPECT_TRUE(SameJson(nlohmann::json::parse(file.dump()), nlohmann::json::parse(written.dump())));
  std::vector<std::string> fileKeys, writtenKeys;
  for (auto it = file.begin(); it != file.end(); ++it) fileKeys.push_back(it.key());
  for (auto it = written.begin(); it != written.end(); ++it) writtenKeys.push_back(it.key());
  EXPECT_EQ(writtenKeys, fileKeys);
  EXPECT_GE(file.at("SegmentTemplates").size(), 8u);
}

// The root configuration names the shipped configuration, which the tool takes by default.
TEST(ShippedAutotileConfig, TheRootConfigurationNamesTheShippedOneWithGroundAndWater) {
  // These tests have no fixture, so the harness is made here, before the finder is asked for.
  engine::Harness harness;
  engine::Resources::SetContentRoot(QUENZO_CONTENT_DIR);
  auto* finder = Quenzo::ConfigFinder::Instance();
  ASSERT_NE(finder, nullptr);
  const AutotileConfig* config = finder->AutotileConfig<AutotileConfig>();
  ASSERT_NE(config, nullptr) << harness.log().Dump();
  EXPECT_NE(std::find(config->CellTypes.begin(), config->CellTypes.end(), "Ground"), config->CellTypes.end());
  EXPECT_NE(std::find(config->CellTypes.begin(), config->CellTypes.end(), "Water"), config->CellTypes.end());
  EXPECT_FALSE(config->Segments.empty());
}

TEST(ShippedAutotileConfig, ABadOffsetOrGridSizeIsRefusedWithAReason) {
  // A grid size of zero, an index of two numbers and an offset of one number.
  for (const char* text : {R"({"GridSize": 0})", R"({"Indices": [[1, 2]]})",
                           R"({"SegmentTemplates": [{"Name": "a", "PointIndice": [{"Offset": [1], "Type": 1}]}]})"})
    EXPECT_THROW(AutotileConfig::FromJson(nlohmann::json::parse(text)), std::exception) << text;
}

// The comparison is strict, so a draw equal to the chance hides the prop. The chance is thus that
// of staying hidden: at 1 even a draw of 0.5 shows nothing, and at 0 a draw of exactly 0 still
// hides it.
TEST(SegmentProp, ADrawShowsAPropOnlyAboveTheChance) {
  struct Case {
    float draw, chance;
    bool shows;
  };
  for (const Case& c : {Case{0.3f, 0.3f, false}, Case{0.30001f, 0.3f, true}, Case{0, 0.3f, false}, Case{1, 0.3f, true},
                        Case{0.5f, 1, false}, Case{0, 0, false}})
    EXPECT_EQ(AutotileSegment::DrawShowsProp(c.draw, c.chance), c.shows) << c.draw << " " << c.chance;
}

}  // namespace
}  // namespace LevelGenerationTest
